// The answer of an uncertainty study: its error as the commands word it; the
// statistics of the output under each gap model (each number to six
// significant figures, the exact double on the cell's data-value); the
// Spearman rank correlation of the output with each input, and the Sobol
// indices when asked; a histogram of the output, one outline per gap model.
import { lineChart, redraw } from './charts.js';
import { headingTitle } from './elements.js';

const statistics = [
  ['count', 'runs'],
  ['mean', 'mean'],
  ['std', 'standard deviation'],
  ['p05', '5th percentile'],
  ['p50', 'median'],
  ['p95', '95th percentile'],
  ['upper_95_95', '95/95 upper limit (Wilks)'],
];

const shortText = (value) => (value === null ? '–' : String(Number(value.toPrecision(6))));

function numberCell(row, value, data) {
  const cell = row.insertCell();
  Object.assign(cell.dataset, data, { value: value === null ? '' : String(value) });
  cell.textContent = shortText(value);
  return cell;
}

function heading(row, text, scope) {
  const cell = document.createElement('th');
  cell.scope = scope;
  cell.textContent = text;
  row.append(cell);
}

// Even bins over every model's values, about the square root of a model's
// sample count (10 to 60); the counts of each model, the last repeated so
// that the outline closes at the top edge.
function histogram(samplesByModel) {
  const all = samplesByModel.flat();
  if (all.length === 0) return { edges: [], counts: samplesByModel.map(() => []) };
  // A loop, not Math.min(...all): a large study has more values than a call has arguments.
  const low = all.reduce((least, value) => Math.min(least, value));
  const high = all.reduce((most, value) => Math.max(most, value));
  const largest = Math.max(...samplesByModel.map((values) => values.length));
  const bins = low === high ? 1 : Math.min(60, Math.max(10, Math.round(Math.sqrt(largest))));
  const width = low === high ? 1 : (high - low) / bins;
  const start = low === high ? low - 0.5 : low;
  const edges = Array.from({ length: bins + 1 }, (_, i) => start + i * width);
  const counts = samplesByModel.map((values) => {
    const count = Array(bins).fill(0);
    for (const value of values) ++count[Math.min(bins - 1, Math.floor((value - start) / width))];
    return [...count, count[bins - 1]];
  });
  return { edges, counts };
}

export function studyResults(rodheat) {
  const models = rodheat.models();
  const section = document.getElementById('uncertainty');
  const error = document.getElementById('study-error');
  const status = document.getElementById('study-status');
  const summary = document.getElementById('study-summary');
  const sensitivity = document.getElementById('study-sensitivity');
  const histogramElement = document.getElementById('study-histogram');
  const chart = lineChart(histogramElement, {
    xLabel: 'output',
    yLabel: 'runs',
    seriesLabels: models.map((model) => model.title),
    stepped: true,
  });
  const titleOf = (name) => headingTitle(models.find((model) => model.name === name));

  function clear(message = '') {
    error.hidden = true;
    status.textContent = message;
    for (const table of [summary, sensitivity]) {
      table.tHead.replaceChildren();
      table.tBodies[0].replaceChildren();
      table.hidden = true;
    }
    histogramElement.dataset.counted = '0';
    redraw(chart, [[], ...models.map(() => [])], 'output', 'runs');
  }

  function showSummary(answer, caption) {
    summary.caption.textContent = caption;
    heading(summary.tHead.insertRow(), 'Statistic', 'col');
    for (const name of answer.models) heading(summary.tHead.rows[0], titleOf(name), 'col');
    for (const [key, label] of statistics) {
      const row = summary.tBodies[0].insertRow();
      heading(row, label, 'row');
      for (const name of answer.models) {
        const entry = answer.summary.find((s) => s.model === name);
        numberCell(row, entry ? entry[key] : null, { model: name, statistic: key });
      }
    }
    summary.hidden = false;
  }

  // A row per input and gap model: its Spearman correlation, and S1 and ST
  // (their bootstrap intervals in the cells' titles) when the study has them.
  function showSensitivity(answer) {
    const measures = [['spearman', 'Spearman']];
    if (answer.sobolRuns > 0) measures.push(['first', 'S1'], ['total', 'ST']);
    const head = sensitivity.tHead.insertRow();
    for (const text of ['Input', 'Gap model', ...measures.map(([, label]) => label)]) heading(head, text, 'col');
    const byInput = [...answer.sensitivity].sort((a, b) => answer.inputs.indexOf(a.input) - answer.inputs.indexOf(b.input));
    for (const entry of byInput) {
      const row = sensitivity.tBodies[0].insertRow();
      heading(row, entry.input, 'row');
      heading(row, titleOf(entry.model), 'row');
      for (const [key] of measures) {
        const value = key === 'spearman' ? entry.spearman : (entry.sobol?.[key] ?? null);
        const cell = numberCell(row, value, { model: entry.model, input: entry.input, measure: key });
        if (key !== 'spearman' && entry.sobol) {
          cell.title = `95% bootstrap interval ${shortText(entry.sobol[`${key}Low`])} to ${shortText(entry.sobol[`${key}High`])}`;
        }
      }
    }
    sensitivity.hidden = false;
  }

  function showHistogram(answer, output, label) {
    const samples = models.map((model) => answer.samples[model.name]?.[output] ?? []);
    const { edges, counts } = histogram(samples);
    histogramElement.dataset.counted = String(samples.flat().length);
    redraw(chart, [edges, ...counts], label, 'runs');
  }

  return {
    clear,
    running() {
      clear('Running the study…');
    },
    show(answer, output, units) {
      clear();
      section.dataset.studies = String(Number(section.dataset.studies ?? 0) + 1);
      if (answer.error) {
        error.textContent = `Error: ${answer.error}`;
        error.hidden = false;
        return;
      }
      const column = rodheat.results().find((c) => c.name === output);
      const unit = column.units[units];
      const label = unit ? `${output} (${unit})` : output;
      const runs = answer.summary.reduce((most, s) => Math.max(most, s.count), 0);
      status.textContent = `${runs} runs per gap model; ${answer.redrawn} draws refused by the input checks and drawn again; ${answer.failed} runs failed` +
        (answer.sobolRuns > 0 ? `; ${answer.sobolRuns} runs for the Sobol indices` : '');
      showSummary(answer, `${label}, ${column.label}`);
      showSensitivity(answer);
      showHistogram(answer, output, label);
    },
  };
}
