// The uncertainty study of the case: a spread on each chosen input (normal
// or uniform, a width in the input's units or in per cent of its value,
// optional bounds), the draws and the output; the library runs it when asked,
// not at every keystroke. The study's settings are kept in the address.
import { element, option } from './elements.js';
import { fieldNumber, floatText } from './numbers.js';
import { convertedInput, requestOf } from './state.js';
import { studyResults } from './study_results.js';


// The library's study: the spreads (bounds only where one is typed; an empty
// bound leaves that side open), the draws and the one output.
function studyRequest(study) {
  const bound = (text, open) => (String(text).trim() === '' ? open : fieldNumber(text));
  return {
    spread: study.spread.map(({ input, shape, width, low, high }) => ({
      input,
      shape,
      width: String(width).trim(),
      ...(`${low}${high}`.trim() === '' ? {} : { bounds: [bound(low, -Infinity), bound(high, Infinity)] }),
    })),
    samples: fieldNumber(study.samples),
    seed: fieldNumber(study.seed),
    method: study.method,
    outputs: [study.output],
    sobol: fieldNumber(study.sobol),
  };
}

export function uncertaintyPanel(rodheat, state, remember) {
  const inputs = rodheat.inputs().filter((input) => !input.flag);
  const rows = document.getElementById('spread-rows');
  const field = (key) => document.getElementById(`study-${key}`);
  const results = studyResults(rodheat);
  let made = 0;

  const unitOf = (name) => inputs.find((input) => input.name === name)?.units[state.units] ?? '';
  // A control of a spread row with its label.
  function part(key, text, control, spread) {
    control.id = `spread-${key}-${made}`;
    control.dataset.part = key;
    control.value = spread[key];
    return element('span', { className: 'spread-part' }, [element('label', { htmlFor: control.id, textContent: text }), control]);
  }
  function spreadRow(spread) {
    ++made;
    const unit = element('span', { className: 'unit' });
    const text = () => element('input', { type: 'text', inputMode: 'decimal', size: 7, autocomplete: 'off' });
    const remove = element('button', { type: 'button', textContent: 'Remove' });
    const showInput = (input) => {
      unit.textContent = unitOf(input);
      remove.setAttribute('aria-label', `Remove the spread of ${input}`);
    };
    remove.addEventListener('click', () => {
      remove.closest('.spread-row').remove();
      changed();
    });
    const row = element('div', { className: 'spread-row' }, [
      part('input', 'Input', element('select', {}, inputs.map((input) => option(input.name, `${input.name}: ${input.label}`))), spread),
      part('shape', 'shape', element('select', {}, [option('normal', 'normal (sigma)'), option('uniform', 'uniform (half-width)')]), spread),
      part('width', 'width, or %', text(), spread),
      unit,
      part('low', 'low bound', text(), spread),
      part('high', 'high bound', text(), spread),
      remove,
    ]);
    showInput(spread.input);
    row.querySelector('[data-part="input"]').addEventListener('change', (event) => showInput(event.target.value));
    return row;
  }
  function fill() {
    rows.replaceChildren(...state.study.spread.map(spreadRow));
    for (const key of ['samples', 'seed', 'method', 'output', 'sobol']) field(key).value = state.study[key];
  }
  function changed() {
    state.study.spread = [...rows.children].map((row) =>
      Object.fromEntries([...row.querySelectorAll('[data-part]')].map((control) => [control.dataset.part, control.value])),
    );
    for (const key of ['samples', 'seed', 'method', 'output', 'sobol']) state.study[key] = field(key).value;
    remember();
  }

  field('output').replaceChildren(
    ...rodheat.results().map((column) => option(column.name, `${column.name}: ${column.label}`)),
  );
  fill();
  document.getElementById('study-form').addEventListener('input', changed);
  field('add').addEventListener('click', () => {
    const unused = inputs.find((input) => !state.study.spread.some((spread) => spread.input === input.name));
    rows.append(spreadRow({ input: unused?.name ?? inputs[0].name, shape: 'normal', width: '10%', low: '', high: '' }));
    changed();
    rows.lastElementChild.querySelector('select').focus();
  });
  field('run').addEventListener('click', () => {
    results.running();
    // The status is painted before the study holds the page.
    // Whatever the module throws becomes the study's error, so the page never
    // stays on "Running the study…".
    setTimeout(() => {
      let answer;
      try {
        answer = rodheat.uncertainty(requestOf(state), studyRequest(state.study));
      } catch (thrown) {
        answer = { error: thrown instanceof Error ? thrown.message : `the study failed (${String(thrown)})` };
      }
      results.show(answer, state.study.output, state.units);
    }, 20);
  });

  // A change of units converts the widths (but not the per cents) and the
  // bounds; the answer shown, in the old units, is cleared.
  return (from, to) => {
    for (const spread of state.study.spread) {
      if (!String(spread.width).trim().endsWith('%')) {
        const width = fieldNumber(spread.width);
        if (Number.isFinite(width)) spread.width = floatText(Math.fround(rodheat.convertWidth(spread.input, width, from, to)));
      }
      for (const key of ['low', 'high']) if (String(spread[key]).trim() !== '') spread[key] = convertedInput(rodheat, spread.input, spread[key], from, to);
    }
    fill();
    results.clear();
  };
}
