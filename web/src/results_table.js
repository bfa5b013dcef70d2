// The results of the gap models as a table (gapcon where the case has it),
// captioned with the models it shows: a row per result quantity that any
// model has (TS and HGAP, which repeat each classic model's own, left out
// unless gapcon is shown; the fuel columns only when the case uses the fuel
// physics, as in the commands; the hot gap's when the case is entered as
// fabricated, the only cases that have them), with the case's error and
// warnings as the commands word them.
import { headingTitle, modelCell, modelsShown, titleList } from './elements.js';
import { floatText } from './numbers.js';

function show(node, text) {
  node.textContent = text;
  node.hidden = text === '';
}

export function showResults(rodheat, answer, units) {
  const shown = modelsShown(rodheat.models(), answer.models);
  const models = rodheat.models().filter((_, i) => shown[i]);
  const answerModels = answer.models.filter((_, i) => shown[i]);
  document.querySelector('#result-table caption').textContent = `Results of the ${titleList(models)} gap models`;
  const head = document.querySelector('#result-table thead');
  const headings = models.map((model) => `<th scope="col">${headingTitle(model)}</th>`).join('');
  head.innerHTML = `<tr><th scope="col">Quantity</th>${headings}</tr>`;
  const body = document.querySelector('#result-table tbody');
  body.replaceChildren();
  // TS and HGAP repeat each classic model's own (TSD, HGAPM1 ...); gapcon
  // has no rows of its own for them, so they are listed when it is shown.
  const everyModel = shown.every(Boolean);
  const listed = (column) => (everyModel || !column.repeats) && (answer.fuelPhysics || !column.fuel);
  for (const column of rodheat.results().filter(listed)) {
    const values = answerModels.map((model) => model.values[column.name]);
    if (values.every((value) => value === null)) continue;
    const row = body.insertRow();
    const heading = document.createElement('th');
    heading.scope = 'row';
    const unit = column.units[units];
    heading.title = column.label;
    heading.innerHTML = `<span class="quantity">${column.name}</span><span class="what"> ${column.label}</span>`;
    if (unit) heading.append(` (${unit})`);
    row.append(heading);
    answerModels.forEach((model, i) => {
      const cell = modelCell(row, models[i]);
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
