// The answer of a life: its error as the library words it (the steps before
// it stay), how many steps ran and the day gapcon's gap closes, a row per
// step (each number as the commands write it, FGR in per cent, the exact
// number on the cell's data-value), the warnings, and gapcon's centre
// temperature and the fission gas release against time.
import { lineChart, modelColours, redraw } from './charts.js';
import { unitText } from './elements.js';
import { floatText } from './numbers.js';

// FGR, a fraction, is shown in per cent.
const inPercent = (column) => column.name === 'FGR';
const shownNumber = (column, value) => (value !== null && inPercent(column) ? Math.fround(value * 100) : value);

export function lifeResults(rodheat) {
  const columns = rodheat.lifeColumns();
  const models = rodheat.models();
  const gapcon = models.find((model) => model.name === 'gapcon');
  const section = document.getElementById('life');
  const error = document.getElementById('life-error');
  const status = document.getElementById('life-status');
  const warnings = document.getElementById('life-warnings');
  const table = document.getElementById('life-steps');
  const chartOf = (id, seriesLabel, colour) => {
    const container = document.getElementById(id);
    return { container, chart: lineChart(container, { xLabel: 'time', yLabel: '', seriesLabels: [seriesLabel], height: 240, colours: [colour] }) };
  };
  const centre = chartOf('life-centre-chart', `${gapcon.title} TO`, modelColours[models.indexOf(gapcon)]);
  const release = chartOf('life-release-chart', 'FGR', '#444');
  const heading = (column, units) => {
    const unit = inPercent(column) ? '%' : column.units[units];
    return `${column.model ? `${column.model} ` : ''}${column.name}${unitText(unit)}`;
  };
  const columnNamed = (name) => columns.find((column) => column.name === name);

  function draw({ container, chart }, answer, name, units) {
    const column = columnNamed(name);
    const values = answer.columns[name].map((value) => shownNumber(column, value));
    container.dataset.points = String(values.filter((value) => value !== null).length);
    redraw(chart, [answer.columns.time, values], heading(columnNamed('time'), units), heading(column, units));
  }

  function showSteps(answer, units) {
    const head = table.tHead.insertRow();
    for (const column of columns) {
      const cell = document.createElement('th');
      Object.assign(cell, { scope: 'col', title: column.label, textContent: heading(column, units) });
      head.append(cell);
    }
    answer.columns.time.forEach((_, step) => {
      const row = table.tBodies[0].insertRow();
      for (const column of columns) {
        const value = answer.columns[column.name][step];
        const cell = document.createElement(column.name === 'time' ? 'th' : 'td');
        if (column.name === 'time') cell.scope = 'row';
        Object.assign(cell.dataset, { column: column.name, value: floatText(value) });
        cell.textContent = floatText(shownNumber(column, value));
        row.append(cell);
      }
    });
    table.hidden = false;
  }

  function clear(message = '') {
    error.hidden = true;
    status.textContent = message;
    warnings.replaceChildren();
    warnings.hidden = true;
    table.tHead.replaceChildren();
    table.tBodies[0].replaceChildren();
    table.hidden = true;
    for (const { container, chart } of [centre, release]) {
      container.dataset.points = '0';
      redraw(chart, [[], []], 'time', '');
    }
  }

  return {
    clear,
    running() {
      clear('Running the life…');
    },
    show(answer, units) {
      clear();
      section.dataset.lives = String(Number(section.dataset.lives ?? 0) + 1);
      if (answer.error) {
        error.textContent = `Error: ${answer.error}`;
        error.hidden = false;
      }
      const steps = answer.columns?.time.length ?? 0;
      if (steps === 0) return;
      const closure = answer.closure === null ? 'the gap stays open' : `the gap closes at day ${floatText(answer.closure)}`;
      status.textContent = `${steps} steps run: ${closure}`;
      for (const text of answer.warnings) warnings.append(Object.assign(document.createElement('li'), { textContent: `Warning: ${text}` }));
      warnings.hidden = answer.warnings.length === 0;
      showSteps(answer, units);
      draw(centre, answer, 'TO', units);
      draw(release, answer, 'FGR', units);
    },
  };
}
