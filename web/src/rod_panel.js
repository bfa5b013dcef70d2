// The whole rod of the page's case: the rod quantities and power shape, the
// summary of each gap model, and any slice result against height, one line
// per gap model; redrawn with the case. A rod entered as fabricated adds the
// narrowest gap at power to the summary and its gap at power to the slices.
import { lineChart, redraw, showModels } from './charts.js';
import { element, headingTitle, modelCell, modelsShown, option, quantityRow, unitText } from './elements.js';
import { fieldNumber, floatText } from './numbers.js';
import { requestOf } from './state.js';

// The rod request of the page's state: every quantity as a number (TSAT
// empty is none), and the shape as the commands write it: flat, cosine or a
// table Z:P,Z:P,...
export function rodRequestOf(state) {
  const values = {};
  for (const [name, text] of Object.entries(state.rod.values)) values[name] = fieldNumber(text);
  const shape = state.rod.shape === 'table' ? state.rod.table.replaceAll(' ', '') : state.rod.shape;
  return { values, shape, burnupFollowsPower: state.rod.burnupFollowsPower };
}

function showSummary(rodheat, answer, summaryColumns, units) {
  const shown = modelsShown(rodheat.models(), answer.models);
  const models = rodheat.models().filter((_, i) => shown[i]);
  const table = document.getElementById('rod-summary');
  table.tHead.innerHTML = `<tr><th scope="col">Quantity</th>${models.map((m) => `<th scope="col">${headingTitle(m)}</th>`).join('')}</tr>`;
  const body = table.tBodies[0];
  body.replaceChildren();
  summaryColumns.forEach((column, c) => {
    const row = body.insertRow();
    const unit = column.units[units];
    row.append(element('th', { scope: 'row', textContent: `${column.name}${unit ? ` (${unit})` : ''}` }));
    answer.models.filter((_, i) => shown[i]).forEach((model, i) => {
      const cell = modelCell(row, models[i]);
      cell.dataset.result = column.name;
      cell.textContent = model.applies && model.summary ? floatText(model.summary[c]) : '';
    });
  });
}

function show(id, text) {
  const node = document.getElementById(id);
  node.textContent = text;
  node.hidden = text === '';
}

export function rodPanel(rodheat, state, changed) {
  const columns = rodheat.rodColumns();
  const inputs = document.getElementById('rod-inputs');
  for (const quantity of rodheat.rodQuantities()) inputs.append(quantityRow('rod', quantity, state.rod.values[quantity.name], 'none'));
  const result = document.getElementById('rod-result');
  const plotted = [...columns.slice.filter((column) => column.name !== 'z'), ...columns.hotGap];
  result.replaceChildren(...plotted.map((c) => option(c.name, c.name)));
  const hotGapOptions = [...result.options].filter((o) => columns.hotGap.some((c) => c.name === o.value));
  const shape = document.getElementById('rod-shape');
  const table = document.getElementById('rod-table');
  const burnup = document.getElementById('rod-burnup');
  const fill = () => {
    for (const [name, text] of Object.entries(state.rod.values)) document.getElementById(`rod-${name}`).value = text;
    shape.value = state.rod.shape;
    table.value = state.rod.table;
    document.getElementById('rod-table-row').hidden = state.rod.shape !== 'table';
    burnup.checked = state.rod.burnupFollowsPower;
    result.value = state.rod.result;
  };
  fill();
  document.getElementById('rod-form').addEventListener('input', (event) => {
    const field = event.target;
    if (field === shape) {
      state.rod.shape = field.value;
      document.getElementById('rod-table-row').hidden = field.value !== 'table';
    } else if (field === table) state.rod.table = field.value;
    else if (field === burnup) state.rod.burnupFollowsPower = field.checked;
    else if (field === result) state.rod.result = field.value;
    else state.rod.values[field.name] = field.value;
    changed();
  });
  const chart = lineChart(document.getElementById('rod-chart'), {
    xLabel: 'z',
    yLabel: state.rod.result,
    seriesLabels: rodheat.models().map((model) => model.title),
  });
  const withUnits = (column) => `${column.name}${unitText(column.units[state.units])}`;

  const draw = () => {
    const answer = rodheat.solveRod(requestOf(state), rodRequestOf(state));
    show('rod-error', answer.error ? `Error: ${answer.error}` : '');
    show('rod-warnings', answer.warnings.length ? `Warning: ${answer.warnings.join('; ')}` : '');
    for (const field of inputs.querySelectorAll('input')) {
      field.setAttribute('aria-invalid', String(field.name === answer.errorQuantity));
    }
    table.setAttribute('aria-invalid', String(answer.errorQuantity === 'shape'));
    showSummary(rodheat, answer, answer.hotGap ? [...columns.summary, ...columns.hotGapSummary] : columns.summary, state.units);
    // The gap at power is offered for a rod entered as fabricated only.
    for (const hotGapOption of hotGapOptions) hotGapOption.hidden = !answer.hotGap;
    const z = answer.models[0].slices.z;
    const series = answer.models.map((model) => (model.applies ? (model.slices[state.rod.result] ?? z.map(() => null)) : z.map(() => null)));
    const column = plotted.find((c) => c.name === state.rod.result);
    const chartElement = document.getElementById('rod-chart');
    chartElement.dataset.points = String(series.flat().filter((p) => p !== null).length);
    showModels(chart, modelsShown(rodheat.models(), answer.models));
    redraw(chart, [z, ...series], withUnits(columns.slice[0]), withUnits(column));
  };
  draw.fill = fill;
  return draw;
}
