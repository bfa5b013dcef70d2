// The case on the page and its place in the address: units, every input as
// typed, the physics, the sweep, the whole rod, the life (its history when
// short) and the uncertainty study, so that a link reproduces the case.
import { convertedHistory } from './life_history.js';
import { fieldNumber, floatText } from './numbers.js';

// A field's text in the unit system `to` from `from`: the float the model
// would hold, shown as the outputs show it; a text that is no number stays.
export function convertedInput(rodheat, name, text, from, to) {
  const number = fieldNumber(text);
  return Number.isFinite(number) ? floatText(rodheat.convertInput(name, number, from, to)) : text;
}

// A rod's or a life's quantity, held as a double, converted by `convert`
// (the module's convertRodValue or convertLifeValue) and shown as its float.
function convertedDouble(convert, name, text, from, to) {
  const number = fieldNumber(text);
  return Number.isFinite(number) ? floatText(Math.fround(convert(name, number, from, to))) : text;
}

function convertValues(values, convert) {
  for (const name of Object.keys(values)) values[name] = convert(name, values[name]);
}

// The case's inputs, the sweep's range, the rod's values and the life's
// values and history converted to the unit system `to`, which the state then
// is in.
export function convertUnits(rodheat, state, to) {
  const from = state.units;
  const input = (name, text) => convertedInput(rodheat, name, text, from, to);
  convertValues(state.values, input);
  for (const key of ['from', 'to']) state.sweep[key] = input(state.sweep.input, state.sweep[key]);
  convertValues(state.rod.values, (name, text) => convertedDouble(rodheat.convertRodValue, name, text, from, to));
  convertValues(state.life.values, (name, text) => convertedDouble(rodheat.convertLifeValue, name, text, from, to));
  state.life.history = convertedHistory(state.life.history, input);
  state.units = to;
}

// The page's first history, in US units: days and QLIN (kW/ft).
const lifeHistory = '0 6\n100 6\n300 7\n600 7\n1000 5';
// A history is kept in the address up to this length: a longer one would
// make a link too long to pass around.
export const addressHistoryLength = 2000;

// The reference rod and the page's first sweep, rod, life and study, in the
// unit system `units`.
export function referenceState(rodheat, units = 'us') {
  const state = { units: 'us', values: {}, physics: {}, sweep: {} };
  // An input without a reference value (TWALL) starts empty: none.
  for (const input of rodheat.inputs()) {
    state.values[input.name] = input.reference === null ? '' : floatText(input.reference);
  }
  for (const option of rodheat.physics()) state.physics[option.name] = option.choices[0];
  state.sweep = { input: 'QLIN', from: '2', to: '16', steps: '41', result: 'TO' };
  state.rod = { values: {}, shape: 'cosine', table: '0:0.5,0.5:1.5,1:0.5', burnupFollowsPower: false, result: 'TO' };
  for (const quantity of rodheat.rodQuantities()) {
    state.rod.values[quantity.name] = quantity.reference === null ? '' : floatText(quantity.reference);
  }
  state.life = { values: {}, history: lifeHistory };
  for (const quantity of rodheat.lifeQuantities()) {
    state.life.values[quantity.name] = quantity.reference === null ? '' : floatText(quantity.reference);
  }
  state.study = {
    spread: [
      { input: 'QLIN', shape: 'normal', width: '2%', low: '', high: '' },
      { input: 'HFILM', shape: 'normal', width: '10%', low: '', high: '' },
    ],
    samples: '1000', seed: '1', method: 'random', output: 'TO', sobol: '0',
  };
  if (units !== state.units) convertUnits(rodheat, state, units);
  return state;
}

const studyKeys = ['samples', 'seed', 'method', 'output', 'sobol'];
// A spread in the address: "QLIN normal 0.3", with " LOW HIGH" when bounded.
const spreadParts = ['input', 'shape', 'width', 'low', 'high'];
const spreadText = (spread) => spreadParts.map((part) => String(spread[part]).replaceAll(' ', '')).join(' ').trim();
function spreadOf(text) {
  const words = text.split(' ');
  return Object.fromEntries(spreadParts.map((part, i) => [part, words[i] ?? '']));
}

const sweepKeys = ['input', 'from', 'to', 'steps', 'result'];
const rodShapes = ['cosine', 'flat', 'table'];

// A name or a choice as an address may spell it, as the commands take them:
// any case, '-' or '_' alike ("fuel_conductivity", "Fuel-Conductivity").
const spelling = (name) => name.toLowerCase().replaceAll('_', '-');

// The address's values by their spelling; the last of a name given twice.
function addressValues(params) {
  const values = new Map();
  for (const [name, value] of params) values.set(spelling(name), value);
  return values;
}

// The name of the row of `rows` that `text` names by any spelling of its name
// or alias; undefined for none.
function named(rows, text) {
  const given = spelling(text ?? '');
  return rows.find((row) => spelling(row.name) === given || (row.alias && spelling(row.alias) === given))?.name;
}

// The physics of the address: the preset `physics` (classic, modern or best-estimate) for
// the case's cladding, then each option given, by any spelling of its
// choices.
function physicsOf(rodheat, state, values) {
  const preset = values.has('physics') ? rodheat.preset(spelling(values.get('physics')), Number(fieldNumber(state.values.ISS))) : null;
  if (preset) Object.assign(state.physics, preset);
  for (const option of rodheat.physics()) {
    const given = values.get(spelling(option.name));
    const choice = option.choices.find((c) => given !== undefined && spelling(c) === spelling(given));
    if (choice) state.physics[option.name] = choice;
  }
}

// The state of an address: what it names, in its units, and the reference
// state in those units for the rest.
export function stateFromAddress(rodheat, search) {
  const params = new URLSearchParams(search);
  const values = addressValues(params);
  const state = referenceState(rodheat, spelling(values.get('units') ?? '') === 'si' ? 'si' : 'us');
  // An input by its report name or its alias.
  for (const input of rodheat.inputs()) {
    const text = values.get(spelling(input.name)) ?? values.get(spelling(input.alias));
    if (text !== undefined) state.values[input.name] = text;
  }
  physicsOf(rodheat, state, values);
  for (const key of ['from', 'to', 'steps']) {
    if (values.has(`sweep-${key}`)) state.sweep[key] = values.get(`sweep-${key}`);
  }
  // A sweep names a quantity the library has, or the reference sweep's is kept.
  state.sweep.input = named(rodheat.inputs().filter((row) => !row.flag), values.get('sweep-input')) ?? state.sweep.input;
  state.sweep.result = named(rodheat.results(), values.get('sweep-result')) ?? state.sweep.result;
  for (const name of Object.keys(state.rod.values)) {
    if (values.has(`rod-${spelling(name)}`)) state.rod.values[name] = values.get(`rod-${spelling(name)}`);
  }
  const shape = spelling(values.get('rod-shape') ?? '');
  if (rodShapes.includes(shape)) state.rod.shape = shape;
  if (values.has('rod-table')) state.rod.table = values.get('rod-table');
  state.rod.burnupFollowsPower = spelling(values.get('rod-burnup-follows-power') ?? '') === 'true';
  for (const name of Object.keys(state.life.values)) {
    if (values.has(`life-${spelling(name)}`)) state.life.values[name] = values.get(`life-${spelling(name)}`);
  }
  if (values.has('life-history')) state.life.history = values.get('life-history');
  const rodColumns = rodheat.rodColumns();
  const sliceColumns = [...rodColumns.slice.filter((c) => c.name !== 'z'), ...rodColumns.hotGap];
  state.rod.result = named(sliceColumns, values.get('rod-result')) ?? state.rod.result;
  for (const key of ['samples', 'seed', 'sobol']) {
    if (values.has(`study-${key}`)) state.study[key] = values.get(`study-${key}`);
  }
  state.study.method = named([{ name: 'random' }, { name: 'lhs' }], values.get('study-method')) ?? state.study.method;
  state.study.output = named(rodheat.results(), values.get('study-output')) ?? state.study.output;
  // An address with a study holds all its spreads, none perhaps.
  if (values.has('study-samples')) {
    state.study.spread = [...params].filter(([name]) => spelling(name) === 'spread').map(([, text]) => spreadOf(text));
  }
  return state;
}

export function addressOf(state) {
  const params = new URLSearchParams({ units: state.units, ...state.values, ...state.physics });
  for (const key of sweepKeys) params.set(`sweep-${key}`, state.sweep[key]);
  for (const [name, text] of Object.entries(state.rod.values)) params.set(`rod-${name}`, text);
  params.set('rod-shape', state.rod.shape);
  if (state.rod.shape === 'table') params.set('rod-table', state.rod.table);
  params.set('rod-burnup-follows-power', String(state.rod.burnupFollowsPower));
  params.set('rod-result', state.rod.result);
  for (const [name, text] of Object.entries(state.life.values)) params.set(`life-${name}`, text);
  if (state.life.history.length <= addressHistoryLength) params.set('life-history', state.life.history);
  for (const spread of state.study.spread) params.append('spread', spreadText(spread));
  for (const key of studyKeys) params.set(`study-${key}`, state.study[key]);
  return `?${params}`;
}

// The library's request for the case, with one input replaced if asked.
export function requestOf(state, replaced = {}) {
  const values = {};
  for (const [name, text] of Object.entries(state.values)) values[name] = fieldNumber(text);
  return { units: state.units, values: { ...values, ...replaced }, physics: state.physics };
}
