// The inputs of the case, built from the library's table of quantities:
// grouped as the report groups them, each labelled with its name,
// description and units; the unit system and the physics options.
import { element, option, quantityLabel } from './elements.js';

function inputRow(input, state) {
  const id = `input-${input.name}`;
  const label = quantityLabel(id, input);
  const field = input.flag
    ? element('select', { id }, ['0', '1'].map((v) => option(v, v)))
    : element('input', { id, type: 'text', inputMode: 'decimal', autocomplete: 'off' });
  field.name = input.name;
  field.value = state.values[input.name];
  return element('div', { className: 'input-row' }, [label, field]);
}

export function buildCaseForm(rodheat, state) {
  const groups = document.getElementById('input-groups');
  const fieldsets = new Map();
  for (const input of rodheat.inputs()) {
    if (!fieldsets.has(input.group)) {
      const fieldset = element('fieldset', {}, [element('legend', { textContent: input.group })]);
      fieldsets.set(input.group, fieldset);
      groups.append(fieldset);
    }
    fieldsets.get(input.group).append(inputRow(input, state));
  }
  const physics = document.getElementById('physics');
  for (const setting of rodheat.physics()) {
    const id = `physics-${setting.name}`;
    const select = element(
      'select',
      { id, name: setting.name },
      setting.choices.map((choice) => option(choice, choice)),
    );
    select.value = state.physics[setting.name];
    physics.append(
      element('div', { className: 'input-row' }, [
        element('label', { htmlFor: id, textContent: setting.label }),
        select,
      ]),
    );
  }
  document.querySelector(`input[name="units"][value="${state.units}"]`).checked = true;
  showUnits(state.units);
}

// Every unit shown on the page follows the unit system.
export function showUnits(units) {
  for (const node of document.querySelectorAll('[data-units-us]')) {
    node.textContent = units === 'si' ? node.dataset.unitsSi : node.dataset.unitsUs;
  }
}

export function fillCaseForm(state) {
  for (const [name, text] of Object.entries(state.values)) {
    document.getElementById(`input-${name}`).value = text;
  }
  for (const [name, choice] of Object.entries(state.physics)) {
    document.getElementById(`physics-${name}`).value = choice;
  }
  document.querySelector(`input[name="units"][value="${state.units}"]`).checked = true;
  showUnits(state.units);
}

// Marks the input an error names, and only that one.
export function markInvalid(quantity) {
  for (const field of document.querySelectorAll('#input-groups [name]')) {
    field.setAttribute('aria-invalid', String(field.name === quantity));
  }
}
