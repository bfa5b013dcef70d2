// The case on the page and its place in the address: units, every input as
// typed, the physics, the sweep, the whole rod and the uncertainty study, so
// that a link reproduces the case.
import { fieldNumber, floatText } from './numbers.js';

export function referenceState(rodheat) {
  const state = { units: 'us', values: {}, physics: {}, sweep: {} };
  for (const input of rodheat.inputs()) state.values[input.name] = floatText(input.reference);
  for (const option of rodheat.physics()) state.physics[option.name] = option.choices[0];
  state.sweep = { input: 'QLIN', from: '2', to: '16', steps: '41', result: 'TO' };
  state.rod = { values: {}, shape: 'cosine', burnupFollowsPower: false, result: 'TO' };
  for (const quantity of rodheat.rodQuantities()) {
    state.rod.values[quantity.name] = quantity.reference === null ? '' : floatText(quantity.reference);
  }
  state.study = {
    spread: [
      { input: 'QLIN', shape: 'normal', width: '2%', low: '', high: '' },
      { input: 'HFILM', shape: 'normal', width: '10%', low: '', high: '' },
    ],
    samples: '1000', seed: '1', method: 'random', output: 'TO', sobol: '0',
  };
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

export function stateFromAddress(rodheat, search) {
  const state = referenceState(rodheat);
  const params = new URLSearchParams(search);
  if (params.get('units') === 'si') state.units = 'si';
  for (const name of Object.keys(state.values)) {
    if (params.has(name)) state.values[name] = params.get(name);
  }
  for (const option of rodheat.physics()) {
    const choice = params.get(option.name);
    if (option.choices.includes(choice)) state.physics[option.name] = choice;
  }
  for (const key of sweepKeys) {
    if (params.has(`sweep-${key}`)) state.sweep[key] = params.get(`sweep-${key}`);
  }
  for (const name of Object.keys(state.rod.values)) {
    if (params.has(`rod-${name}`)) state.rod.values[name] = params.get(`rod-${name}`);
  }
  if (params.get('rod-shape') === 'flat') state.rod.shape = 'flat';
  state.rod.burnupFollowsPower = params.get('rod-burnup-follows-power') === 'true';
  if (rodheat.rodColumns().slice.some((c) => c.name === params.get('rod-result') && c.name !== 'z')) {
    state.rod.result = params.get('rod-result');
  }
  for (const key of studyKeys) {
    if (params.has(`study-${key}`)) state.study[key] = params.get(`study-${key}`);
  }
  // An address with a study holds all its spreads, none perhaps.
  if (params.has('study-samples')) state.study.spread = params.getAll('spread').map(spreadOf);
  // A sweep names a quantity the library has, or the reference sweep is kept.
  const known = (table, name) => table.some((row) => row.name === name && !row.flag);
  if (!known(rodheat.inputs(), state.sweep.input)) state.sweep.input = 'QLIN';
  if (!known(rodheat.results(), state.sweep.result)) state.sweep.result = 'TO';
  return state;
}

export function addressOf(state) {
  const params = new URLSearchParams({ units: state.units, ...state.values, ...state.physics });
  for (const key of sweepKeys) params.set(`sweep-${key}`, state.sweep[key]);
  for (const [name, text] of Object.entries(state.rod.values)) params.set(`rod-${name}`, text);
  params.set('rod-shape', state.rod.shape);
  params.set('rod-burnup-follows-power', String(state.rod.burnupFollowsPower));
  params.set('rod-result', state.rod.result);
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
