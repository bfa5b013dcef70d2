// The page: the case form, its results and profile redrawn as an input
// changes, the sweep, the whole rod, a rod's life and the uncertainty study;
// the case kept in the address.
import './style.css';
import createRodheat from './rodheat.mjs';
import { buildCaseForm, fillCaseForm, markInvalid, showUnits } from './case_form.js';
import { lifePanel } from './life_panel.js';
import { profileChart } from './profile_chart.js';
import { showResults } from './results_table.js';
import { rodPanel } from './rod_panel.js';
import { addressOf, convertUnits, referenceState, requestOf, stateFromAddress } from './state.js';
import { sweepPanel } from './sweep_panel.js';
import { uncertaintyPanel } from './uncertainty_panel.js';

const rodheat = await createRodheat();
const state = stateFromAddress(rodheat, location.search);
buildCaseForm(rodheat, state);
const drawProfile = profileChart(rodheat);

// An input change redraws the case's results and profile in the next frame,
// and the sweep and the rod, each many solves, in the frame after; a change
// that comes meanwhile starts the round again once it ends.
let drawing = false;
let changedMeanwhile = false;
function update() {
  if (drawing) {
    changedMeanwhile = true;
    return;
  }
  drawing = true;
  requestAnimationFrame(() => {
    const answer = rodheat.solve(requestOf(state), true);
    showResults(rodheat, answer, state.units);
    markInvalid(answer.error?.quantity ?? '');
    drawProfile(state, answer);
    history.replaceState(null, '', addressOf(state));
    requestAnimationFrame(() => {
      drawSweep();
      drawRod();
      drawing = false;
      if (changedMeanwhile) {
        changedMeanwhile = false;
        update();
      } else {
        document.body.dataset.solved = String(Number(document.body.dataset.solved ?? 0) + 1);
      }
    });
  });
}
const drawSweep = sweepPanel(rodheat, state, update);
const drawRod = rodPanel(rodheat, state, update);
const remember = () => history.replaceState(null, '', addressOf(state));
const lifeConverted = lifePanel(rodheat, state, remember);
const convertStudy = uncertaintyPanel(rodheat, state, remember);
// The panels' labels, built after the case form, show their units too.
showUnits(state.units);

document.getElementById('input-groups').addEventListener('input', (event) => {
  state.values[event.target.name] = event.target.value;
  update();
});
document.getElementById('physics').addEventListener('input', (event) => {
  state.physics[event.target.name] = event.target.value;
  update();
});
// A preset sets every physics option (modern keeps classic cladding for stainless steel).
for (const button of document.querySelectorAll('[data-preset]')) {
  button.addEventListener('click', () => {
    state.physics = rodheat.preset(button.dataset.preset, Number(state.values.ISS));
    fillCaseForm(state);
    update();
  });
}

// A change of units converts every input, the sweep's range, the rod's
// values, the life's values and history and the study's widths and bounds to
// the new units.
document.getElementById('units').addEventListener('change', (event) => {
  const from = state.units;
  const to = event.target.value;
  convertUnits(rodheat, state, to);
  convertStudy(from, to);
  fillCaseForm(state);
  drawRod.fill();
  lifeConverted();
  document.getElementById('sweep-from').value = state.sweep.from;
  document.getElementById('sweep-to').value = state.sweep.to;
  update();
});

// The reference rod, in the units shown; the sweep stays as it is.
document.getElementById('reference').addEventListener('click', () => {
  const reference = referenceState(rodheat, state.units);
  Object.assign(state.values, reference.values);
  state.physics = reference.physics;
  fillCaseForm(state);
  update();
});

update();
