// The sweep: one input varied over a range, any result plotted against it,
// one line per gap model, with the melting temperature TMELT of each point
// when a temperature is plotted and TMELT reaches into the temperatures
// shown; the points can be downloaded as CSV.
import { lineChart, meltingSeries, redraw, showModels } from './charts.js';
import { modelsShown, option } from './elements.js';
import { fieldNumber, floatText } from './numbers.js';
import { requestOf } from './state.js';

function fill(select, rows, describe) {
  select.replaceChildren(...rows.map((row) => option(row.name, describe(row))));
}

// The varied values: `steps` points evenly from `from` to `to`.
function sweepValues(sweep) {
  const from = fieldNumber(sweep.from);
  const to = fieldNumber(sweep.to);
  const steps = Math.round(fieldNumber(sweep.steps));
  if (![from, to].every(Number.isFinite) || !(steps >= 2 && steps <= 1000)) return null;
  return Array.from({ length: steps }, (_, i) => from + ((to - from) * i) / (steps - 1));
}

// The melting line for the plotted points `series`, or null: each point's
// TMELT when some lies within the plotted temperatures.
function meltingLine(tmelt, series) {
  const plotted = series.flat().filter((p) => p !== null);
  if (plotted.length === 0) return null;
  const low = plotted.reduce((least, p) => Math.min(least, p));
  const high = plotted.reduce((most, p) => Math.max(most, p));
  return tmelt.some((t) => t !== null && t >= low && t <= high) ? tmelt : null;
}

function csvCell(text) {
  return /[",\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

export function sweepPanel(rodheat, state, changed) {
  const inputs = rodheat.inputs().filter((input) => !input.flag);
  const results = rodheat.results();
  const models = rodheat.models();
  const field = (id) => document.getElementById(`sweep-${id}`);
  const describe = (row) => `${row.name}: ${row.label}`;
  fill(field('input'), inputs, describe);
  fill(field('result'), results, describe);
  for (const key of Object.keys(state.sweep)) field(key).value = state.sweep[key];
  for (const key of Object.keys(state.sweep)) {
    field(key).addEventListener('input', () => {
      state.sweep[key] = field(key).value;
      changed();
    });
  }
  const chart = lineChart(document.getElementById('sweep-chart'), {
    xLabel: state.sweep.input,
    yLabel: state.sweep.result,
    seriesLabels: models.map((model) => model.title),
  });
  let rows = [];
  // The gap models the sweep's cases have: the physics is the same for all.
  let shown = models.map((model) => model.classic);
  // Whether the chart has the melting line's series after the gap models'.
  let melting = false;

  const withUnits = (name, table) => {
    const units = table.find((row) => row.name === name)?.units[state.units];
    return units ? `${name} (${units})` : name;
  };

  field('csv').addEventListener('click', () => {
    const header = [withUnits(state.sweep.input, inputs), ...models.filter((_, i) => shown[i]).map((m) => `${m.name} ${withUnits(state.sweep.result, results)}`), 'warnings', 'error'];
    const lines = [header, ...rows].map((cells) => cells.map((cell) => csvCell(String(cell))).join(','));
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([lines.join('\n') + '\n'], { type: 'text/csv' }));
    link.download = 'rodheat-sweep.csv';
    link.click();
    URL.revokeObjectURL(link.href);
  });

  return () => {
    const values = sweepValues(state.sweep);
    const error = document.getElementById('sweep-error');
    error.hidden = values !== null;
    error.textContent = values ? '' : 'The sweep needs a finite range and 2 to 1000 points.';
    const { input, result } = state.sweep;
    const series = models.map(() => []);
    const tmelt = [];
    rows = [];
    shown = models.map((model) => model.classic);
    for (const value of values ?? []) {
      const answer = rodheat.solve(requestOf(state, { [input]: value }), true);
      shown = modelsShown(models, answer.models);
      const points = answer.models.map((model) => (model.applies ? model.values[result] : null));
      points.forEach((point, i) => series[i].push(point));
      // TMELT is the pellet's, the same under every gap model.
      tmelt.push(answer.models.find((model) => model.applies && model.values.TMELT !== null)?.values.TMELT ?? null);
      const cells = points.filter((_, i) => shown[i]).map((p) => (p === null ? '' : floatText(p)));
      rows.push([floatText(Math.fround(value)), ...cells, answer.warningsLine, answer.error ? answer.error.line : '']);
    }
    showModels(chart, shown);
    const chartElement = document.getElementById('sweep-chart');
    chartElement.dataset.points = String(series.flat().filter((p) => p !== null).length);
    const line = results.find((row) => row.name === result).temperature ? meltingLine(tmelt, series) : null;
    chartElement.dataset.melting = String(line ? line.filter((t) => t !== null).length : 0);
    if (Boolean(line) !== melting) {
      if (line) chart.addSeries({ ...meltingSeries, points: { ...meltingSeries.points } });
      else chart.delSeries(models.length + 1);
      melting = Boolean(line);
    }
    redraw(chart, [values ?? [], ...series, ...(line ? [line] : [])], withUnits(input, inputs), withUnits(result, results));
  };
}
