// Exactness: the WebAssembly module and the native library solve the same
// generated cases, faults included, and run the same few lives of one slice,
// and every result float, error number, error line and warning line must be
// identical.
// Usage: node exactness.mjs SOLVED_CASES_PROGRAM MODULE_DIR [COUNT] [SEED]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [program, moduleDir, count = '5000', seed = '20261213'] = process.argv.slice(2);
const { default: createRodheat } = await import(pathToFileURL(join(moduleDir, 'rodheat.mjs')));
const rodheat = await createRodheat({ wasmBinary: readFileSync(join(moduleDir, 'rodheat.wasm')) });
const inputs = rodheat.inputs();
const results = rodheat.results();
const physics = rodheat.physics();
const lifeQuantities = rodheat.lifeQuantities();
const lifeColumns = rodheat.lifeColumns();

const floatBits = (value) => {
  const view = new DataView(new ArrayBuffer(4));
  view.setFloat32(0, value);
  return view.getUint32(0).toString(16).padStart(8, '0');
};

// The answers with a gap at power, of a case entered as fabricated.
let hotGaps = 0;

// The module's answer worded as solved_cases words the native one.
function answerLine(answer) {
  if (answer.models.some((model) => model.values.GAP_HOT !== null)) ++hotGaps;
  const error = answer.error;
  let line = error ? `${error.number} ${error.line}` : 'none';
  line += ` | ${answer.warningsLine}`;
  for (const model of answer.models) {
    line += ` | ${model.name}${model.applies ? '' : '*'} (${model.warningsLine})`;
    for (const column of results) {
      const value = model.values[column.name];
      line += ' ' + (value === null ? '-' : floatBits(value));
    }
  }
  return line;
}

// The request of a case's words: the choice of every physics option, then
// every input.
function requestOf(words) {
  const choices = words.slice(0, physics.length);
  const values = words.slice(physics.length);
  const request = { units: 'us', values: {}, physics: {} };
  physics.forEach((option, i) => (request.physics[option.name] = choices[i]));
  inputs.forEach((input, i) => (request.values[input.name] = Number(values[i])));
  return request;
}

function solvedHere(caseText) {
  const [mode, ...words] = caseText.split(' ');
  return answerLine(rodheat.solve(requestOf(words), mode === 'checked'));
}

// The lives that ran steps, and those whose gap closed.
let livesRun = 0;
let gapsClosed = 0;

// The module's life worded as solved_cases words the native one: the error,
// the warnings, the day the gap closes, then each step's row in the order of
// lifeColumns (time, BURNUP, QLIN, FGR, ROD_PRESSURE, XHE, TO, GAP_HOT,
// CREEP_STRAIN).
function lifeLine(answer) {
  const steps = answer.columns.time.length;
  if (steps) ++livesRun;
  if (answer.closure !== null) ++gapsClosed;
  let line = `${answer.error ?? 'none'} | ${answer.warnings.join('; ')} | ${answer.closure === null ? '-' : floatBits(answer.closure)}`;
  for (let step = 0; step < steps; ++step) {
    line += ' |';
    for (const column of lifeColumns) line += ` ${floatBits(answer.columns[column.name][step])}`;
  }
  return line;
}

// A life's text: the base case's words, then the life quantities (NaN where
// not given), the times and the QLIN and TWALL lists ('-' for none).
function livedHere(caseText) {
  const [caseWords, quantityWords, times, ...lists] = caseText.split(' / ');
  const numbers = (text) => (text === '-' ? undefined : text.split(',').map(Number));
  const values = {};
  quantityWords.split(' ').forEach((word, i) => {
    if (word !== 'NaN') values[lifeQuantities[i].name] = Number(word);
  });
  const given = {};
  ['QLIN', 'TWALL'].forEach((name, i) => {
    if (numbers(lists[i])) given[name] = numbers(lists[i]);
  });
  const request = requestOf(caseWords.split(' ').slice(1));
  return lifeLine(rodheat.runLife(request, { times: numbers(times), inputs: given, values }));
}

const lines = execFileSync(program, [count, seed], { maxBuffer: 1 << 28 })
  .toString()
  .trimEnd()
  .split('\n');
const errorsMet = new Map();
let differences = 0;
for (const line of lines) {
  // The case has no ' = '; an error line may ("interior = integral").
  const split = line.indexOf(' = ');
  const [caseText, native] = [line.slice(0, split), line.slice(split + 3)];
  const life = caseText.startsWith('life ');
  const here = life ? livedHere(caseText) : solvedHere(caseText);
  const number = life ? 'life' : native.split(' ')[0];
  errorsMet.set(number, (errorsMet.get(number) ?? 0) + 1);
  if (here !== native) {
    if (++differences <= 10) console.log(`case:   ${caseText}\nnative: ${native}\nwasm:   ${here}`);
  }
}
console.log(`${lines.length} cases and lives (${hotGaps} with a gap at power, ${livesRun} lives run, ${gapsClosed} closing their gap); answers by error number:`, Object.fromEntries(errorsMet));
const missing = ['none', '0', '6101', '6103', '6104', '6201'].filter((n) => !errorsMet.has(n));
if (!hotGaps) missing.push('a gap at power');
if (!gapsClosed) missing.push('a life whose gap closes');
if (missing.length) console.log('no case met:', missing.join(', '));
if (differences) console.log(`${differences} cases differ`);
process.exit(differences || missing.length ? 1 : 0);
