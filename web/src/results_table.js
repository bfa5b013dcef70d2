// The results of the three gap models as a table, a row per result quantity
// that any model has (TS and HGAP, which repeat each model's own, left out;
// the fuel columns only when the case uses the fuel physics, as in the
// commands; the hot gap's when the case is entered as fabricated, the only
// cases that have them), with the case's error and warnings as the commands
// word them.
import { headingTitle } from './elements.js';
import { floatText } from './numbers.js';

function show(node, text) {
  node.textContent = text;
  node.hidden = text === '';
}

export function showResults(rodheat, answer, units) {
  const models = rodheat.models();
  const head = document.querySelector('#result-table thead');
  const headings = models.map((model) => `<th scope="col">${headingTitle(model)}</th>`).join('');
  head.innerHTML = `<tr><th scope="col">Quantity</th>${headings}</tr>`;
  const body = document.querySelector('#result-table tbody');
  body.replaceChildren();
  const shown = (column) => !column.repeats && (answer.fuelPhysics || !column.fuel);
  for (const column of rodheat.results().filter(shown)) {
    const values = answer.models.map((model) => model.values[column.name]);
    if (values.every((value) => value === null)) continue;
    const row = body.insertRow();
    const heading = document.createElement('th');
    heading.scope = 'row';
    const unit = column.units[units];
    heading.title = column.label;
    heading.innerHTML = `<span class="quantity">${column.name}</span><span class="what"> ${column.label}</span>`;
    if (unit) heading.append(` (${unit})`);
    row.append(heading);
    answer.models.forEach((model, i) => {
      const cell = row.insertCell();
      cell.dataset.model = model.name;
      cell.dataset.result = column.name;
      cell.textContent = model.applies ? floatText(values[i]) : '';
    });
  }
  show(document.getElementById('case-error'), answer.error ? `Error: ${answer.error.line}` : '');
  show(
    document.getElementById('case-warnings'),
    answer.warningsLine ? `Warning: ${answer.warningsLine}` : '',
  );
}
