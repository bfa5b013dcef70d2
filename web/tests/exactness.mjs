// Exactness: the WebAssembly module and the native library solve the same
// generated cases, faults included, and every result float, error number,
// error line and warning line must be identical.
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

function solvedHere(caseText) {
  const [mode, ...words] = caseText.split(' ');
  const choices = words.slice(0, physics.length);
  const values = words.slice(physics.length);
  const request = { units: 'us', values: {}, physics: {} };
  physics.forEach((option, i) => (request.physics[option.name] = choices[i]));
  inputs.forEach((input, i) => (request.values[input.name] = Number(values[i])));
  return answerLine(rodheat.solve(request, mode === 'checked'));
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
  const here = solvedHere(caseText);
  const number = native.split(' ')[0];
  errorsMet.set(number, (errorsMet.get(number) ?? 0) + 1);
  if (here !== native) {
    if (++differences <= 10) console.log(`case:   ${caseText}\nnative: ${native}\nwasm:   ${here}`);
  }
}
console.log(`${lines.length} cases (${hotGaps} with a gap at power); answers by error number:`, Object.fromEntries(errorsMet));
const missing = ['none', '0', '6101', '6103', '6104', '6201'].filter((n) => !errorsMet.has(n));
if (!hotGaps) missing.push('a gap at power');
if (missing.length) console.log('no case met:', missing.join(', '));
if (differences) console.log(`${differences} cases differ`);
process.exit(differences || missing.length ? 1 : 0);
