// A rod's life of one slice: the case's rod stepped through a pasted power
// history with the life quantities; the library runs it when asked, not at
// every keystroke. The life's values, and its history when short, are kept
// in the address.
import { quantityRow } from './elements.js';
import { historyInputs, readHistory } from './life_history.js';
import { lifeResults } from './life_results.js';
import { fieldNumber } from './numbers.js';
import { addressHistoryLength, requestOf } from './state.js';

// The library's life request: the history read, and every life quantity as
// a number (an optional one left empty keeps the library's default).
function lifeRequest(quantities, life, history) {
  const values = {};
  for (const quantity of quantities) {
    const text = life.values[quantity.name];
    if (!(quantity.optional && text.trim() === '')) values[quantity.name] = fieldNumber(text);
  }
  return { times: history.times, inputs: history.inputs, values };
}

// The life of the page's case, or the reading's error as the library's
// errors come: {error, errorQuantity}. Whatever the module throws becomes
// the life's error.
function runLife(rodheat, state, quantities) {
  const history = readHistory(state.life.history);
  if (history.error) return { error: history.error, errorQuantity: 'history' };
  try {
    return rodheat.runLife(requestOf(state), lifeRequest(quantities, state.life, history));
  } catch (thrown) {
    return { error: thrown instanceof Error ? thrown.message : `the life failed (${String(thrown)})`, errorQuantity: '' };
  }
}

export function lifePanel(rodheat, state, remember) {
  const quantities = rodheat.lifeQuantities();
  const inputs = document.getElementById('life-inputs');
  for (const quantity of quantities) {
    inputs.append(quantityRow('life', quantity, state.life.values[quantity.name], "the library's default"));
  }
  const history = document.getElementById('life-history');
  const longNote = document.getElementById('life-history-long');
  const results = lifeResults(rodheat);
  const showLength = () => (longNote.hidden = state.life.history.length <= addressHistoryLength);
  const fill = () => {
    for (const [name, text] of Object.entries(state.life.values)) document.getElementById(`life-${name}`).value = text;
    history.value = state.life.history;
    showLength();
  };
  fill();
  document.getElementById('life-form').addEventListener('input', (event) => {
    if (event.target === history) state.life.history = history.value;
    else state.life.values[event.target.name] = event.target.value;
    showLength();
    remember();
  });
  const mark = (quantity) => {
    for (const field of inputs.querySelectorAll('input')) field.setAttribute('aria-invalid', String(field.name === quantity));
    history.setAttribute('aria-invalid', String(['history', 'times', ...historyInputs].includes(quantity)));
  };
  document.getElementById('life-run').addEventListener('click', () => {
    results.running();
    // The status is painted before the life holds the page.
    setTimeout(() => {
      const answer = runLife(rodheat, state, quantities);
      mark(answer.errorQuantity);
      results.show(answer, state.units);
    }, 20);
  });

  // After a change of units: the values and history converted, and the
  // answer shown, in the old units, cleared.
  return () => {
    fill();
    mark('');
    results.clear();
  };
}
