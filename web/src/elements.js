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
