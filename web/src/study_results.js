// The answer of an uncertainty study: its error as the commands word it; the
// statistics of the output under each gap model (each number to six
// significant figures, the exact double on the cell's data-value); the
// Spearman rank correlation of the output with each input, and the Sobol
// indices with their bootstrap intervals when asked (an index that shows
// sampling noise marked and explained); a histogram of the output, one
// outline per gap model, with its percentiles (dotted) and the 95/95 limit
// that matters (dashed); the study's warnings.
import { lineChart, modelColours, redraw, showModels } from './charts.js';
import { headingTitle } from './elements.js';

const statistics = [
  ['count', 'runs'],
  ['mean', 'mean'],
  ['std', 'standard deviation'],
  ['p05', '5th percentile'],
  ['p50', 'median'],
  ['p95', '95th percentile'],
  ['lower_95_95', '95/95 lower limit (Wilks)'],
  ['upper_95_95', '95/95 upper limit (Wilks)'],
];

const shortText = (value) => (value === null ? '–' : String(Number(value.toPrecision(6))));

function numberCell(row, value, data) {
  const cell = row.insertCell();
  Object.assign(cell.dataset, data, { value: value === null ? '' : String(value) });
  cell.textContent = shortText(value);
  return cell;
}

function textCell(row, text, data) {
  const cell = row.insertCell();
  Object.assign(cell.dataset, data);
  cell.textContent = text;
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
  const notes = document.getElementById('study-notes');
  const warnings = document.getElementById('study-warnings');
  const histogramElement = document.getElementById('study-histogram');
  // The marks of each gap model's histogram: {model slot: {p05, p50, p95, limit}}.
  let marks = [];
  const drawMarks = (u) => {
    const { ctx } = u;
    const { top, height } = u.bbox;
    ctx.save();
    ctx.lineWidth = devicePixelRatio;
    marks.forEach((mark, i) => {
      if (!mark) return;
      ctx.strokeStyle = modelColours[i];
      for (const [value, dash] of [[mark.p05, [2, 3]], [mark.p50, [2, 3]], [mark.p95, [2, 3]], [mark.limit, [8, 4]]]) {
        if (value === null || !Number.isFinite(value)) continue;
        const x = u.valToPos(value, 'x', true);
        ctx.setLineDash(dash.map((d) => d * devicePixelRatio));
        ctx.beginPath();
        ctx.moveTo(x, top);
        ctx.lineTo(x, top + height);
        ctx.stroke();
      }
    });
    ctx.restore();
  };
  const chart = lineChart(histogramElement, {
    xLabel: 'output',
    yLabel: 'runs',
    seriesLabels: models.map((model) => model.title),
    stepped: true,
    draw: drawMarks,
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
    notes.replaceChildren();
    notes.hidden = true;
    warnings.replaceChildren();
    warnings.hidden = true;
    histogramElement.dataset.counted = '0';
    histogramElement.dataset.marks = '[]';
    marks = [];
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
        const cell = numberCell(row, entry ? entry[key] : null, { model: name, statistic: key });
        if (entry && key === `${entry.side}_95_95`) cell.classList.add('limit-that-matters');
      }
    }
    const sides = summary.tBodies[0].insertRow();
    heading(sides, '95/95 limit that matters', 'row');
    for (const name of answer.models) {
      const entry = answer.summary.find((s) => s.model === name);
      textCell(sides, entry ? entry.side : '–', { model: name, statistic: 'side' });
    }
    summary.hidden = false;
  }

  // A row per input and gap model: its Spearman correlation, and S1 and ST
  // with their 95 % bootstrap intervals when the study has them; an index
  // that shows sampling noise (S1 < 0 or S1 > ST) is marked, and explained
  // below the table.
  function showSensitivity(answer) {
    const measures = [['spearman', 'Spearman']];
    if (answer.sobolRuns > 0) measures.push(['first', 'S1'], ['total', 'ST']);
    const intervals = answer.sobolRuns > 0 ? ['S1 95% interval', 'ST 95% interval'] : [];
    const head = sensitivity.tHead.insertRow();
    for (const text of ['Input', 'Gap model', ...measures.map(([, label]) => label), ...intervals]) heading(head, text, 'col');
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
        if (key === 'first' && entry.sobol?.samplingNoise) {
          cell.classList.add('sampling-noise');
          cell.textContent += ' *';
        }
      }
      if (answer.sobolRuns === 0) continue;
      for (const key of ['first', 'total']) {
        const interval = entry.sobol ? `${shortText(entry.sobol[`${key}Low`])} to ${shortText(entry.sobol[`${key}High`])}` : '–';
        textCell(row, interval, { interval: key, of: `${entry.model} ${entry.input}` });
      }
    }
    if (answer.sensitivity.some((entry) => entry.sobol?.samplingNoise)) {
      notes.textContent = `* ${answer.sobolNoiseNote}`;
      notes.hidden = false;
    }
    sensitivity.hidden = false;
  }

  function showWarnings(answer) {
    for (const text of answer.warnings) {
      const item = document.createElement('li');
      item.textContent = `Warning: ${text}`;
      warnings.append(item);
    }
    warnings.hidden = answer.warnings.length === 0;
  }

  function showHistogram(answer, output, label) {
    const samples = models.map((model) => answer.samples[model.name]?.[output] ?? []);
    const { edges, counts } = histogram(samples);
    histogramElement.dataset.counted = String(samples.flat().length);
    const shown = models.map((model) => model.classic || answer.models.includes(model.name));
    showModels(chart, shown);
    marks = models.filter((_, i) => shown[i]).map((model) => {
      const entry = answer.summary.find((s) => s.model === model.name && s.output === output);
      if (!entry) return null;
      return { p05: entry.p05, p50: entry.p50, p95: entry.p95, side: entry.side, limit: entry[`${entry.side}_95_95`] };
    });
    histogramElement.dataset.marks = JSON.stringify(marks);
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
      showWarnings(answer);
      showSensitivity(answer);
      showHistogram(answer, output, label);
    },
  };
}
