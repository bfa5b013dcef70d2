// Small builders of the page's elements, shared by its panels.
export const element = (tag, properties = {}, children = []) => {
  const node = Object.assign(document.createElement(tag), properties);
  node.append(...children);
  return node;
};

export const option = (value, text) => element('option', { value, textContent: text });

// A gap model's title as a table's heading: it may break after its slash
// ("Weisman/McDonald") where a column is narrow.
export const headingTitle = (model) => model.title.replaceAll('/', '/\u200b');

// The titles of gap models as a sentence lists them: "Dean, Ross/Stoute and
// Weisman/McDonald".
export function titleList(models) {
  const titles = models.map((model) => model.title);
  return titles.length < 2 ? titles.join('') : `${titles.slice(0, -1).join(', ')} and ${titles.at(-1)}`;
}

// A cell of a gap model's column, named for the model: at a phone's width,
// where the columns stack, it shows the model's title beside its value.
export function modelCell(row, model) {
  const cell = row.insertCell();
  cell.dataset.model = model.name;
  cell.dataset.title = headingTitle(model);
  return cell;
}

// Whether each gap model is shown for an answer: the classic three always
// (Weisman/McDonald's empty column says a closed gap has none), gapcon only
// where the case has its row.
export const modelsShown = (models, answerModels) => models.map((model, i) => model.classic || Boolean(answerModels[i]?.applies));

// " (kW/ft)" after a quantity's name, or nothing for a ratio.
export function unitText(units) {
  return units ? ` (${units})` : '';
}

// The label of a quantity's field: its name, what it is, and its units in
// the unit system shown (every such span follows a change of units).
export function quantityLabel(id, quantity, note = '') {
  const unit = element('span', { className: 'unit' });
  unit.dataset.unitsUs = unitText(quantity.units.us);
  unit.dataset.unitsSi = unitText(quantity.units.si);
  return element('label', { htmlFor: id }, [
    element('span', { className: 'quantity', textContent: quantity.name }),
    ` ${quantity.label}${note}`,
    unit,
  ]);
}

// A quantity's row: its label and a text field holding `value`, the field's
// id `${prefix}-${name}`. `emptyNote` tells what an optional quantity left
// empty is.
export function quantityRow(prefix, quantity, value, emptyNote) {
  const id = `${prefix}-${quantity.name}`;
  const label = quantityLabel(id, quantity, quantity.optional ? ` (empty: ${emptyNote})` : '');
  const field = element('input', { id, name: quantity.name, type: 'text', autocomplete: 'off' });
  field.inputMode = quantity.whole ? 'numeric' : 'decimal';
  field.value = value;
  return element('div', { className: 'input-row' }, [label, field]);
}
