// The page in Debian's chromium, driven by Playwright, served on 127.0.0.1:
// its values are those of `rodheat solve --format json` for the reference rod
// and for cases typed in; an input change redraws the results and the
// profile; an impossible input shows its error; the sweep draws and
// downloads; the uncertainty study gives the numbers of `rodheat
// uncertainty` and shows its errors as the command words them; a life pasted
// in gives the steps of `rodheat life` and its errors; the rod as
// built is offered, and a case, a rod and a study entered as fabricated show
// the gap at power of the commands; the case is
// kept in the address; the controls are labelled and the page fits a phone's
// width; the first load is under 1 MB.
// Environment: RODHEAT_PAGE (the served address), RODHEAT_BINARY;
// RODHEAT_WEB_SCREENSHOT, when set, is where the reference rod's screenshot goes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';

const page_address = process.env.RODHEAT_PAGE;
const binary = process.env.RODHEAT_BINARY;
let browser;

before(async () => {
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
});
after(async () => browser?.close());

// The page after its first solve, with the bytes it took to load.
async function openPage(search = '', viewport = { width: 1200, height: 1000 }) {
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const page = await context.newPage();
  let bytes = 0;
  page.on('response', async (response) => {
    bytes += (await response.body().catch(() => Buffer.alloc(0))).length;
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(page_address + search);
  await page.waitForSelector('body[data-solved]');
  return { page, errors, bytes: () => bytes };
}

// Does `action` and waits for the page to solve the case again.
async function afterSolve(page, action) {
  const count = await page.evaluate(() => document.body.dataset.solved);
  await action();
  await page.waitForFunction((n) => document.body.dataset.solved !== n, count);
}

async function typeInto(page, values) {
  for (const [name, value] of Object.entries(values)) {
    await afterSolve(page, () => page.fill(`#input-${name}`, String(value)));
  }
}

// The case as `rodheat solve` gives it; its exit status tells of an error.
function commandResult(args) {
  const run = spawnSync(binary, ['solve', '--format', 'json', ...args]);
  return JSON.parse(run.stdout.toString()).cases[0];
}

// The rod as `rodheat rod --summary` gives it.
function commandRod(args) {
  const run = spawnSync(binary, ['rod', '--summary', '--format', 'json', ...args]);
  return JSON.parse(run.stdout.toString());
}

// Every result the page shows, by gap model and result column, as floats.
async function shownResults(page) {
  return page.$$eval('#result-table td[data-model]', (cells) =>
    cells.filter((c) => c.textContent !== '' && c.textContent !== '–').map((c) => [c.dataset.model, c.dataset.result, c.textContent]),
  );
}

// The rows of TS and HGAP, shown beside gapcon, are the gapcon block's TSG
// and HGAPM4 and repeat each classic block's own.
const gapconNames = { TS: 'TSG', HGAP: 'HGAPM4' };

async function assertSameAsCommand(page, args) {
  const expected = commandResult(args);
  const shown = await shownResults(page);
  let compared = 0;
  assert.equal(shown.some(([m]) => m === 'gapcon'), 'gapcon' in expected, 'gapcon shown');
  for (const model of ['dean', 'ross_stoute', 'weisman_mcdonald', 'gapcon']) {
    if (!(model in expected)) continue;
    const block = expected[model];
    const cells = shown
      .filter(([m, r]) => m === model && (model === 'gapcon' || !(r in gapconNames)))
      .map(([m, r, text]) => [m, model === 'gapcon' ? (gapconNames[r] ?? r) : r, text]);
    if (block === null) {
      assert.equal(cells.filter(([, r]) => r !== 'TCO' && r !== 'TCI').length, 0, `${model} shown`);
      continue;
    }
    // With the fuel physics the melting point is the case's, and the profile is drawn, not tabled.
    const { profile, ...own } = block;
    const values = { ...expected.cladding, ...own, ...(expected.TMELT === undefined ? {} : { TMELT: expected.TMELT }) };
    assert.deepEqual(cells.map(([, r]) => r).sort(), Object.keys(values).sort(), `${model} columns`);
    for (const [, result, text] of cells) {
      assert.equal(Math.fround(Number(text)), Math.fround(values[result]), `${model} ${result}`);
      ++compared;
    }
  }
  const warnings = expected.warnings.join('; ');
  assert.equal(await page.textContent('#case-warnings'), warnings ? `Warning: ${warnings}` : '');
  return compared;
}

// The values the page holds, as the command's options, as they are shown; an
// empty field (TWALL) is an input not given.
function shownInputs(page) {
  return page.$$eval('#input-groups [name]', (fields) =>
    fields.filter((field) => field.value !== '').flatMap((field) => [`--${field.name}`, field.value]),
  );
}

test('the page warns as the commands do: a fuel input the physics ignores, an unusual input in SI', async () => {
  const { page, errors } = await openPage();
  await typeInto(page, { BURNUP: 40 });
  await assertSameAsCommand(page, ['--BURNUP', '40']);
  assert.match(await page.textContent('#case-warnings'), /BURNUP 40 GWd\/tU is ignored by the classic fuel conductivity/);
  await afterSolve(page, () => page.check('input[name="units"][value="si"]'));
  await typeInto(page, { TBULK: 580 });
  assert.match(await page.textContent('#case-warnings'), /TBULK 580 C lies outside its usual range 0 to 538 C/);
  assert.deepEqual(errors, []);
});

test('the reference rod shows the values of rodheat solve, in under 1 MB', async () => {
  const { page, errors, bytes } = await openPage();
  // The cladding's two results and each model's own: 8, 9 and 9.
  assert.equal(await assertSameAsCommand(page, []), 3 * 2 + 8 + 9 + 9);
  assert.ok(bytes() < 1_000_000, `first load ${bytes()} bytes`);
  assert.deepEqual(errors, []);
  if (process.env.RODHEAT_WEB_SCREENSHOT) {
    await page.screenshot({ path: process.env.RODHEAT_WEB_SCREENSHOT, fullPage: true });
  }
});

const typedCases = [
  { values: { QLIN: 12, GAP: 0.004 }, args: ['--QLIN', '12', '--GAP', '0.004'] },
  { values: { PCON: 1000, ISS: 1 }, args: ['--PCON', '1000', '--ISS', '1'] },
  { values: { XHE: 0.7, XXE: 0.3, FDF: 0.9 }, args: ['--XHE', '0.7', '--XXE', '0.3', '--FDF', '0.9'] },
];

test('cases typed in show the values of rodheat solve', async () => {
  const { page } = await openPage();
  for (const typed of typedCases) {
    await afterSolve(page, () => page.click('#reference'));
    for (const [name, value] of Object.entries(typed.values)) {
      const field = `#input-${name}`;
      await afterSolve(page, () =>
        name === 'ISS' ? page.selectOption(field, String(value)) : page.fill(field, String(value)),
      );
    }
    await assertSameAsCommand(page, typed.args);
  }
});

test('SI units and the opt-in physics show the values of rodheat solve', async () => {
  const { page } = await openPage();
  await afterSolve(page, () => page.check('input[name="units"][value="si"]'));
  assert.equal(await page.inputValue('#input-DPEL'), '9.144');
  await afterSolve(page, () => page.selectOption('#physics-interior', 'integral'));
  await typeInto(page, { QLIN: 30 });
  await assertSameAsCommand(page, ['--units', 'si', '--interior', 'integral', ...(await shownInputs(page))]);
  // The reference rod comes back in the units shown.
  await afterSolve(page, () => page.click('#reference'));
  assert.equal(await page.inputValue('#input-QLIN'), commandResult(['--units', 'si']).inputs.QLIN.toString());
  assert.equal(await page.inputValue('#physics-interior'), 'classic');
});

test('the fuel physics at burnup show the values of rodheat solve', async () => {
  const { page } = await openPage();
  await afterSolve(page, () => page.click('[data-preset="modern"]'));
  assert.equal(await page.inputValue('#physics-fuel_conductivity'), 'nfi');
  await typeInto(page, { BURNUP: 30, GADOLINIA: 2 });
  const args = ['--physics', 'modern', '--BURNUP', '30', '--GADOLINIA', '2'];
  // Each model's own results and its TMELT, TAVG, TEFF and MARGIN.
  assert.equal(await assertSameAsCommand(page, args), 3 * 2 + 8 + 9 + 9 + 3 * 4);
  assert.match(page.url(), /fuel_conductivity=nfi/);
  // Stainless cladding keeps the classic cladding line under the preset, as in the commands.
  await afterSolve(page, () => page.selectOption('#input-ISS', '1'));
  await afterSolve(page, () => page.click('[data-preset="modern"]'));
  assert.equal(await page.inputValue('#physics-cladding_conductivity'), 'classic');
  await assertSameAsCommand(page, [...args, '--ISS', '1']);
});

test('an input change updates the results and the profile', async () => {
  const { page } = await openPage();
  const centre = () => page.textContent('td[data-model="dean"][data-result="TO"]');
  const profile = () => page.$eval('#profile-chart canvas', (canvas) => canvas.toDataURL());
  const [centreBefore, profileBefore] = [await centre(), await profile()];
  await typeInto(page, { QLIN: 9 });
  assert.notEqual(await centre(), centreBefore);
  assert.notEqual(await profile(), profileBefore);
  assert.match(page.url(), /QLIN=9/);
});

test('an impossible input shows its error as the commands word it', async () => {
  const { page } = await openPage();
  await typeInto(page, { DPEL: 0.5 });
  const expected = commandResult(['--DPEL', '0.5']).error.text;
  assert.equal(await page.textContent('#case-error'), `Error: ${expected}`);
  assert.equal(await page.getAttribute('#input-DPEL', 'aria-invalid'), 'true');
  await typeInto(page, { DPEL: '' });
  assert.match(await page.textContent('#case-error'), /^Error: DPEL /);
});

test('the sweep draws a line per gap model and downloads its CSV', async () => {
  const { page } = await openPage();
  const points = () => page.$eval('#sweep-chart', (chart) => Number(chart.dataset.points));
  assert.equal(await points(), 3 * 41);
  await afterSolve(page, () => page.selectOption('#sweep-result', 'HGAPM1'));
  assert.equal(await points(), 41);  // a Dean result only
  const pixels = await page.$eval('#sweep-chart canvas', (canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let coloured = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i + 3] > 0 && data[i] < 100 && data[i + 2] > 150) ++coloured;
    return coloured;
  });
  assert.ok(pixels > 100, 'the Dean line is drawn');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#sweep-csv')]);
  const csv = readFileSync(await download.path(), 'utf8').trimEnd().split('\n');
  assert.equal(csv.length, 42);
  assert.equal(csv[0], 'QLIN (kW/ft),dean HGAPM1 (BTU/hr-ft2-F),ross_stoute HGAPM1 (BTU/hr-ft2-F),weisman_mcdonald HGAPM1 (BTU/hr-ft2-F),warnings,error');
  const first = commandResult(['--QLIN', '2']).dean.HGAPM1;
  assert.equal(Math.fround(Number(csv[1].split(',')[1])), Math.fround(first));
});

test('the whole rod shows the summary of rodheat rod and draws its slices', async () => {
  const { page } = await openPage();
  const summaryCells = () =>
    page.$$eval('#rod-summary td[data-model]', (cells) => cells.map((c) => [c.dataset.model, c.dataset.result, c.textContent]));
  const assertSameAsRod = async (args) => {
    const expected = commandRod(args);
    const cells = (await summaryCells()).filter(([, , text]) => text !== '');
    for (const [model, column, text] of cells) {
      const row = expected.summary.find((entry) => entry.model === model);
      assert.equal(Math.fround(Number(text)), Math.fround(row[column]), `${model} ${column}`);
    }
    assert.equal(cells.length, expected.summary.length * 7);
    const warnings = expected.warnings.join('; ');
    assert.equal(await page.textContent('#rod-warnings'), warnings ? `Warning: ${warnings}` : '');
  };
  await assertSameAsRod([]);
  // 24 slices, a line per gap model.
  assert.equal(await page.$eval('#rod-chart', (chart) => Number(chart.dataset.points)), 3 * 24);
  // The rod's own quantities, the case's inputs and the shape.
  await typeInto(page, { GAP: 0.005 });
  for (const [name, value] of Object.entries({ SLICES: 6, PEAKING: 1.3, TSAT: 600 })) {
    await afterSolve(page, () => page.fill(`#rod-${name}`, String(value)));
  }
  await assertSameAsRod(['--GAP', '0.005', '--SLICES', '6', '--PEAKING', '1.3', '--TSAT', '600']);
  await afterSolve(page, () => page.selectOption('#rod-shape', 'flat'));
  await afterSolve(page, () => page.check('#rod-burnup'));
  await typeInto(page, { BURNUP: 20 });
  await afterSolve(page, () => page.selectOption('#physics-fuel_conductivity', 'nfi'));
  const args = ['--GAP', '0.005', '--BURNUP', '20', '--fuel-conductivity', 'nfi', '--SLICES', '6',
    '--PEAKING', '1.3', '--TSAT', '600', '--shape', 'flat', '--burnup-follows-power'];
  await assertSameAsRod(args);
  // In SI units the quantities are converted, and the summary is the command's in SI.
  await afterSolve(page, () => page.check('input[name="units"][value="si"]'));
  assert.equal(await page.inputValue('#rod-LENGTH'), '3657.6');
  // Each slice sets its own QLIN and TBULK.
  const caseInputs = await page.$$eval('#input-groups [name]', (fields) =>
    fields.filter((f) => f.name !== 'QLIN' && f.name !== 'TBULK' && f.value !== '').flatMap((f) => [`--${f.name}`, f.value]));
  const rodQuantities = await page.$$eval('#rod-inputs [name]', (fields) => fields.flatMap((f) => [`--${f.name}`, f.value]));
  await assertSameAsRod(['--units', 'si', ...caseInputs, ...rodQuantities, '--fuel-conductivity', 'nfi',
    '--shape', 'flat', '--burnup-follows-power']);
  // An impossible rod quantity shows its error and marks it.
  await afterSolve(page, () => page.fill('#rod-SLICES', '2.5'));
  assert.match(await page.textContent('#rod-error'), /^Error: SLICES must be a whole number/);
  assert.equal(await page.getAttribute('#rod-SLICES', 'aria-invalid'), 'true');
});

test('a rod under a tabulated power shape shows the summary of rodheat rod', async () => {
  const { page } = await openPage();
  assert.equal(await page.isVisible('#rod-table'), false);
  await afterSolve(page, () => page.selectOption('#rod-shape', 'table'));
  await afterSolve(page, () => page.fill('#rod-table', '0:1, 1:3'));
  await afterSolve(page, () => page.fill('#rod-SLICES', '8'));
  const expected = commandRod(['--shape', '0:1,1:3', '--SLICES', '8']);
  const cells = await page.$$eval('#rod-summary td[data-model]', (all) =>
    all.filter((c) => c.textContent !== '').map((c) => [c.dataset.model, c.dataset.result, c.textContent]));
  assert.equal(cells.length, expected.summary.length * 7);
  for (const [model, column, text] of cells) {
    const row = expected.summary.find((entry) => entry.model === model);
    assert.equal(Math.fround(Number(text)), Math.fround(row[column]), `${model} ${column}`);
  }
  assert.match(page.url(), /rod-shape=table&rod-table=0%3A1%2C\+?1%3A3/);
  // A table the library refuses, or cannot read, shows the error and marks the field.
  await afterSolve(page, () => page.fill('#rod-table', '0:1,0:2'));
  assert.equal(await page.textContent('#rod-error'), 'Error: shape heights z/L must increase');
  assert.equal(await page.getAttribute('#rod-table', 'aria-invalid'), 'true');
  await afterSolve(page, () => page.fill('#rod-table', '0:1,x'));
  assert.match(await page.textContent('#rod-error'), /^Error: shape must be flat, cosine or a table/);
});

test('the sweep chart draws the melting line of a temperature that reaches it', async () => {
  const { page } = await openPage('?physics=modern&BURNUP=40&sweep-to=8');
  const melting = () => page.$eval('#sweep-chart', (chart) => Number(chart.dataset.melting));
  // 2 to 8 kW/ft keeps the centre below melting (2897 F at most, TMELT 5108 F); up to 40 kW/ft reaches it.
  assert.equal(await melting(), 0);
  await afterSolve(page, () => page.fill('#sweep-to', '40'));
  assert.equal(await melting(), 41);
  const series = await page.$$eval('#sweep .u-legend .u-series', (rows) => rows.map((r) => r.textContent));
  assert.ok(series.some((text) => text.includes('melting TMELT')), series.join());
  await afterSolve(page, () => page.selectOption('#sweep-result', 'TCO'));
  assert.equal(await melting(), 0);
});

test('the address may name the physics preset and spell options as the commands do', async () => {
  const { page } = await openPage('?physics=modern&BURNUP=30&Gas-Conductivity=CLASSIC&heat_rate=8' +
    '&Sweep-Result=tavg&sweep_input=film-coefficient&study-method=LHS&ROD-SHAPE=Flat&rod-result=margin');
  assert.equal(await page.inputValue('#physics-fuel_conductivity'), 'nfi');
  const chosen = { '#sweep-result': 'TAVG', '#sweep-input': 'HFILM', '#study-method': 'lhs', '#rod-shape': 'flat', '#rod-result': 'MARGIN' };
  for (const [control, value] of Object.entries(chosen)) assert.equal(await page.inputValue(control), value, control);
  assert.equal(await page.inputValue('#physics-interior'), 'integral');
  assert.equal(await page.inputValue('#physics-gas_conductivity'), 'classic');
  assert.equal(await page.inputValue('#input-QLIN'), '8');
  await assertSameAsCommand(page, ['--physics', 'modern', '--gas-conductivity', 'classic', '--BURNUP', '30', '--QLIN', '8']);
});

test('a link reproduces the case', async () => {
  const { page } = await openPage();
  await typeInto(page, { GAP: 0.003, TBULK: 600 });
  const link = new URL(page.url()).search;
  const { page: again } = await openPage(link);
  assert.equal(await again.inputValue('#input-GAP'), '0.003');
  assert.deepEqual(await shownResults(again), await shownResults(page));
});

test('every control is labelled, and the page fits a phone', async () => {
  const { page } = await openPage('', { width: 390, height: 800 });
  const unlabelled = await page.$$eval('input, select, button', (controls) =>
    controls.filter((c) => !(c.labels?.length || c.closest('label') || c.textContent.trim())).map((c) => c.id),
  );
  assert.deepEqual(unlabelled, []);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
  // The results come before the inputs.
  const top = (id) => page.$eval(id, (node) => node.getBoundingClientRect().top);
  assert.ok((await top('#results')) < (await top('#case')));
  // The inputs are reached by keyboard, in order.
  await page.focus('#input-QLIN');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input-HFILM');
});

test("at a phone's width every table shows each gap model without scrolling sideways", async () => {
  const { page, errors } = await openPage('?physics=modern&BURNUP=30&GAP=0.004', { width: 390, height: 800 });
  await setStudy(page, [], { samples: '100', sobol: '20' });
  await runStudy(page);
  assert.deepEqual(errors.map(String), []);
  // The tables with a column per gap model fit; the sensitivities, a row per
  // gap model, show each model's name. The life's steps, a column per
  // quantity, scroll sideways.
  const tables = await page.$$eval('.table-scroll', (boxes) =>
    boxes.filter((box) => !box.querySelector('#life-steps')).map((box) => {
      const table = box.querySelector('table');
      const right = box.getBoundingClientRect().right;
      const names = [...table.querySelectorAll('tbody th:nth-child(2)')].filter((th) => th.getBoundingClientRect().right > right);
      return [table.id, box.scrollWidth, box.clientWidth, table.hidden, names.length];
    }));
  assert.deepEqual(tables.map(([id]) => id), ['result-table', 'rod-summary', 'study-summary', 'study-sensitivity']);
  const status = `${await page.textContent('#study-error')} ${await page.textContent('#study-status')}`;
  for (const [id, scrolled, shown, hidden, namesBeyond] of tables) {
    assert.equal(hidden, false, `${id}: ${status}`);
    if (id === 'study-sensitivity') assert.equal(namesBeyond, 0);
    else assert.ok(scrolled <= shown, `${id}: ${scrolled} px wide in ${shown} px`);
  }
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
});

// The study of the reference rod as `rodheat uncertainty` runs it from a case
// file with the [uncertainty] table `table`: its JSON, or its error line.
function commandStudy(table) {
  const folder = mkdtempSync(join(tmpdir(), 'rodheat-study-'));
  try {
    const file = join(folder, 'study.toml');
    writeFileSync(file, `[[case]]\ntitle = "study"\n\n${table}`);
    const run = spawnSync(binary, ['uncertainty', file, '--format', 'json']);
    if (run.status === 0) return JSON.parse(run.stdout.toString());
    return { error: run.stderr.toString().trim().replace(`rodheat: ${file}: `, '') };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// Sets the page's study: spreads by row (each row's parts), then the draws.
async function setStudy(page, spreads, draws) {
  for (const [row, parts] of spreads.entries()) {
    for (const [part, value] of Object.entries(parts)) {
      const control = `.spread-row:nth-child(${row + 1}) [data-part="${part}"]`;
      if (part === 'input' || part === 'shape') await page.selectOption(control, value);
      else await page.fill(control, value);
    }
  }
  for (const [key, value] of Object.entries(draws)) {
    if (key === 'method' || key === 'output') await page.selectOption(`#study-${key}`, value);
    else await page.fill(`#study-${key}`, value);
  }
}

// Runs the study and waits for the page to show it: the next count of
// studies shown (a page has no data-studies before its first).
async function runStudy(page) {
  const count = await page.evaluate(() => Number(document.getElementById('uncertainty').dataset.studies ?? 0));
  await page.click('#study-run');
  await page.waitForSelector(`#uncertainty[data-studies="${count + 1}"]`, { state: 'attached' });
}

// The exact numbers of the page's study cells, keyed as `key` names them.
async function studyCells(page, table, key) {
  return page.$$eval(`#${table} td[data-model]`, (cells, k) => cells.map((c) => [`${c.dataset.model} ${c.dataset[k]}`, c.dataset.value]), key);
}

const studyTable = `[uncertainty]
samples = 200
seed = 7
method = "lhs"
outputs = ["TO"]
sobol = 40

[uncertainty.spread]
QLIN = { normal = 0.3 }
HFILM = { normal = "10%" }
`;

test('the uncertainty study shows the numbers of rodheat uncertainty, and its histogram', async () => {
  const { page, errors } = await openPage();
  await setStudy(page, [{ input: 'QLIN', shape: 'normal', width: '0.3' }, { input: 'HFILM', shape: 'normal', width: '10%' }], {
    samples: '200', seed: '7', method: 'lhs', sobol: '40', output: 'TO',
  });
  await runStudy(page);
  const expected = commandStudy(studyTable);
  const summary = new Map(await studyCells(page, 'study-summary', 'statistic'));
  const statistics = ['count', 'mean', 'std', 'p05', 'p50', 'p95', 'lower_95_95', 'upper_95_95'];
  // The numbers, and the side whose 95/95 limit matters (a text cell).
  assert.equal(summary.size, 3 * (statistics.length + 1));
  for (const entry of expected.summary) {
    for (const statistic of statistics) {
      assert.equal(Number(summary.get(`${entry.model} ${statistic}`)), entry[statistic], `${entry.model} ${statistic}`);
    }
    assert.equal(await page.$eval(`#study-summary td[data-model="${entry.model}"][data-statistic="side"]`, (c) => c.textContent), entry.side);
  }
  // The histogram marks each model's percentiles and its 95/95 limit that matters (TO: the upper).
  const marks = JSON.parse(await page.$eval('#study-histogram', (chart) => chart.dataset.marks));
  for (const [i, entry] of expected.summary.entries()) {
    assert.deepEqual([marks[i].p05, marks[i].p50, marks[i].p95, marks[i].side, marks[i].limit],
      [entry.p05, entry.p50, entry.p95, 'upper', entry.upper_95_95]);
  }
  const sensitivity = await page.$$eval('#study-sensitivity td[data-model]', (cells) =>
    cells.map((c) => [`${c.dataset.model} ${c.dataset.input} ${c.dataset.measure}`, c.dataset.value]),
  );
  const measures = new Map(sensitivity);
  assert.equal(measures.size, 3 * 2 * 3);
  for (const entry of expected.sensitivity) {
    const key = `${entry.model} ${entry.input}`;
    assert.equal(Number(measures.get(`${key} spearman`)), entry.spearman, `${key} spearman`);
    assert.equal(Number(measures.get(`${key} first`)), entry.S1, `${key} S1`);
    assert.equal(Number(measures.get(`${key} total`)), entry.ST, `${key} ST`);
  }
  // Sampling noise (S1 below 0 or above ST) is marked and explained beside the table,
  // with the bootstrap intervals shown.
  const noisy = expected.sensitivity.filter((entry) => entry.sampling_noise);
  assert.equal(await page.isVisible('#study-notes'), noisy.length > 0);
  if (noisy.length > 0) assert.match(await page.textContent('#study-notes'), /0 <= S1 <= ST/);
  for (const entry of noisy) {
    const cell = `#study-sensitivity td[data-model="${entry.model}"][data-input="${entry.input}"][data-measure="first"]`;
    assert.ok((await page.textContent(cell)).endsWith(' *'), `${entry.model} ${entry.input} marked`);
  }
  const intervals = await page.$$eval('#study-sensitivity td[data-interval]', (cells) => cells.length);
  assert.equal(intervals, 3 * 2 * 2);
  // Every sample of every model is in the histogram, and its outlines are drawn.
  assert.equal(await page.$eval('#study-histogram', (chart) => Number(chart.dataset.counted)), 3 * 200);
  const pixels = await page.$eval('#study-histogram canvas', (canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let coloured = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i + 3] > 200 && data[i] > 150 && data[i + 1] < 100) ++coloured;
    return coloured;
  });
  assert.ok(pixels > 100, 'the Ross/Stoute outline is drawn');
  // The study's settings are in the address, and a link brings them back.
  const { page: again } = await openPage(new URL(page.url()).search);
  assert.equal(await again.inputValue('.spread-row:nth-child(1) [data-part="width"]'), '0.3');
  assert.equal(await again.inputValue('#study-method'), 'lhs');
  assert.equal(await again.inputValue('#study-sobol'), '40');
  // In SI units the width is in kW/m (1 ft = 0.3048 m), to the float's precision; a per cent stays.
  await afterSolve(again, () => again.check('input[name="units"][value="si"]'));
  const width = Number(await again.inputValue('.spread-row:nth-child(1) [data-part="width"]'));
  assert.ok(Math.abs(width - 0.3 / 0.3048) < 1e-6 * width, `width ${width} kW/m`);
  assert.equal(await again.inputValue('.spread-row:nth-child(2) [data-part="width"]'), '10%');
  assert.deepEqual(errors, []);
});

// Studies the library refuses: bounds that leave nothing of a normal spread
// (one spread only: the second row removed), and neither samples nor Sobol rows.
const impossibleStudies = [
  {
    spreads: [{ width: '0.3', low: '20', high: '30' }],
    draws: {},
    table: '[uncertainty.spread]\nQLIN = { normal = 0.3, bounds = [20, 30] }',
  },
  {
    spreads: [],
    draws: { samples: '0', sobol: '0' },
    table: 'samples = 0\n[uncertainty.spread]\nQLIN = { normal = "2%" }\nHFILM = { normal = "10%" }',
  },
];

test('an impossible study shows its error as the command words it', async () => {
  for (const study of impossibleStudies) {
    const { page } = await openPage();
    await setStudy(page, study.spreads, study.draws);
    if (study.spreads.length === 1) {
      await page.click('.spread-row:nth-child(2) button');
      assert.equal(await page.locator('.spread-row').count(), 1);
    }
    await runStudy(page);
    const { error } = commandStudy(`[uncertainty]\n${study.table}\n`);
    assert.ok(error, 'the command refuses the study');
    assert.equal(await page.textContent('#study-error'), `Error: ${error}`);
    assert.equal(await page.isVisible('#study-summary'), false);
  }
});

// Sizes the page's 32-bit WebAssembly cannot hold, from the address and from
// the panel: each gives its message, and the page keeps working.
const studySizes = [
  // d = 2: N (d + 2) runs times 3 gap models wraps a 32-bit size_t.
  { draws: { samples: '0', sobol: '715827883' }, error: 'the most this computer can count' },
  { draws: { samples: '1431655766', sobol: '0' }, error: 'the most this computer can count' },
  { draws: { samples: '1000000000', sobol: '0' }, error: 'would need about' },
  { draws: { samples: '-1', sobol: '0' }, error: 'samples must be a whole number' },
  { draws: { samples: '4294967296', sobol: '0' }, error: 'samples must be a whole number' },
];

test('a study of any size gives a message and the page keeps working', async () => {
  const spreads = 'spread=QLIN+normal+2%25&spread=HFILM+normal+10%25';
  const { page, errors } = await openPage(`?study-samples=0&study-sobol=715827883&${spreads}`);
  await runStudy(page);
  assert.match(await page.textContent('#study-error'), /the most this computer can count/);
  for (const size of studySizes) {
    await setStudy(page, [], size.draws);
    await runStudy(page);
    const shown = await page.textContent('#study-error');
    assert.ok(shown.includes(size.error), shown);
    assert.equal(await page.isVisible('#study-summary'), false);
  }
  await setStudy(page, [], { samples: '100', sobol: '0' });
  await runStudy(page);
  assert.equal(await page.isVisible('#study-error'), false);
  assert.equal(await page.isVisible('#study-summary'), true);
  assert.deepEqual(errors, []);
});

// An annular pellet with its wall temperature given, entered as fabricated:
// the cold gap of 0.003 in closes at power under Ross/Stoute in the rod's
// middle slices.
const asFabricated = {
  physics: { interior: 'integral', gap_state: 'as-fabricated' },
  values: { HOLE: 0.1, TWALL: 600, GAP: 0.003, DPEL: 0.369, QLIN: 10 },
};
const asFabricatedArgs = Object.entries(asFabricated.physics)
  .flatMap(([name, choice]) => [`--${name.replace('_', '-')}`, choice])
  .concat(Object.entries(asFabricated.values).flatMap(([name, value]) => [`--${name}`, String(value)]));

test('the page offers the rod as built, and shows the gap at power of rodheat solve, rod and uncertainty', async () => {
  const { page, errors } = await openPage();
  for (const name of ['HOLE', 'TWALL', 'FUEL_K', 'HGAP_FIXED']) assert.ok(await page.isVisible(`#input-${name}`), name);
  const choices = (name) => page.$$eval(`#physics-${name} option`, (options) => options.map((o) => o.value));
  assert.deepEqual(await choices('fuel_conductivity'), ['classic', 'nfi', 'constant']);
  assert.deepEqual(await choices('gap_conductance'), ['classic', 'fixed']);
  assert.deepEqual(await choices('gap_state'), ['hot', 'as-fabricated']);
  const hotGapOffered = () => page.$eval('#rod-result option[value="GAP_HOT"]', (option) => !option.hidden);
  assert.equal(await hotGapOffered(), false);
  for (const [name, choice] of Object.entries(asFabricated.physics)) {
    await afterSolve(page, () => page.selectOption(`#physics-${name}`, choice));
  }
  await typeInto(page, asFabricated.values);
  // Every result of each model, GAP_HOT, U_FUEL, U_CLAD, U_RELOC and GAP_CLOSED among them.
  await assertSameAsCommand(page, asFabricatedArgs);
  const hotGapCells = (await shownResults(page)).filter(([, result]) => ['GAP_HOT', 'GAP_CLOSED'].includes(result));
  assert.equal(hotGapCells.length, 3 * 2);

  // The rod's summary, the narrowest gap at power and the slices closed included.
  await afterSolve(page, () => page.fill('#rod-QAVG', '8'));
  const rod = commandRod([...asFabricatedArgs.slice(0, -2), '--QAVG', '8']);
  const cells = await page.$$eval('#rod-summary td[data-model]', (all) =>
    all.filter((c) => c.textContent !== '').map((c) => [c.dataset.model, c.dataset.result, c.textContent]));
  assert.equal(cells.length, rod.summary.length * 10);
  for (const [model, column, text] of cells) {
    const row = rod.summary.find((entry) => entry.model === model);
    assert.equal(Math.fround(Number(text)), Math.fround(row[column]), `${model} ${column}`);
  }
  assert.equal(rod.summary.find((entry) => entry.model === 'ross_stoute').SLICES_CLOSED, 10);
  assert.equal(await page.textContent('#rod-warnings'), `Warning: ${rod.warnings.join('; ')}`);
  assert.equal(await hotGapOffered(), true);
  await afterSolve(page, () => page.selectOption('#rod-result', 'GAP_HOT'));
  assert.equal(await page.$eval('#rod-chart', (chart) => Number(chart.dataset.points)), 3 * 24);

  // The study of the gap at power, with the upper limit that matters.
  await setStudy(page, [{ input: 'QLIN', shape: 'normal', width: '1.5' }], {
    samples: '60', seed: '3', method: 'random', sobol: '0', output: 'GAP_HOT',
  });
  await page.click('.spread-row:nth-child(2) button');
  await runStudy(page);
  const caseLines = Object.entries(asFabricated.physics).map(([name, choice]) => `${name} = "${choice}"`)
    .concat(Object.entries(asFabricated.values).map(([name, value]) => `${name} = ${value}`));
  const study = commandStudy(`${caseLines.join('\n')}\n\n[uncertainty]\nsamples = 60\nseed = 3\n` +
    'method = "random"\noutputs = ["GAP_HOT"]\n\n[uncertainty.spread]\nQLIN = { normal = 1.5 }\n');
  const summary = new Map(await studyCells(page, 'study-summary', 'statistic'));
  for (const entry of study.summary) {
    for (const statistic of ['count', 'mean', 'std', 'p05', 'p50', 'p95', 'lower_95_95', 'upper_95_95']) {
      assert.equal(Number(summary.get(`${entry.model} ${statistic}`)), entry[statistic], `${entry.model} ${statistic}`);
    }
    assert.equal(entry.side, 'upper');
    assert.equal(await page.$eval(`#study-summary td[data-model="${entry.model}"][data-statistic="side"]`, (c) => c.textContent), 'upper');
  }
  assert.deepEqual(errors, []);
});

test('the best-estimate preset adds the gapcon model, as rodheat solve gives it', async () => {
  const { page, errors } = await openPage();
  assert.equal(await page.$$eval('#result-table thead th', (cells) => cells.length), 4);
  await afterSolve(page, () => page.click('[data-preset="best-estimate"]'));
  assert.equal(await page.$eval('#physics-gap_models', (select) => select.value), 'all');
  await typeInto(page, { GAS_PRESSURE: 290 });
  assert.equal(await page.$$eval('#result-table thead th', (cells) => cells.length), 5);
  const compared = await assertSameAsCommand(page, ['--physics', 'best-estimate', '--GAS_PRESSURE', '290']);
  assert.ok(compared > 4 * 10, String(compared));
  // The sweep draws gapcon's line and the rod its summary column.
  assert.equal(await page.$eval('#sweep-chart', (chart) => chart.querySelectorAll('.u-legend .u-series:not([hidden])').length), 5);
  assert.ok(await page.$('#rod-summary td[data-model="gapcon"]'));
  assert.deepEqual(errors, []);
});

// Addresses in SI: every input, rod quantity and sweep bound not named is the
// reference's in SI, as the units' radio button converts it, and the case is
// that of `rodheat solve --units si` with the inputs named: the same
// temperatures, and with the values shown, the same results and warnings.
const siAddresses = [
  { search: '?units=si', named: {}, physics: [] },
  { search: '?units=SI&QLIN=30&gap=0.1', named: { QLIN: '30', GAP: '0.1' }, physics: [] },
  { search: '?units=si&physics=modern&BURNUP=40', named: { BURNUP: '40' }, physics: ['--physics', 'modern'] },
];

test('an address in SI takes the reference rod in SI for every input it does not name', async () => {
  const fields = (page) => page.$$eval('#input-groups [name], #rod-inputs [name], #sweep-form input', (all) => all.map((f) => [f.id, f.value]));
  const { page: switched } = await openPage();
  await afterSolve(switched, () => switched.check('input[name="units"][value="si"]'));
  const reference = new Map(await fields(switched));
  for (const { search, named, physics } of siAddresses) {
    const { page, errors } = await openPage(search);
    for (const [id, value] of await fields(page)) {
      assert.equal(value, named[id.replace(/^input-/, '')] ?? reference.get(id), `${search} ${id}`);
    }
    const args = Object.entries(named).flatMap(([name, value]) => [`--${name}`, value]);
    const expected = commandResult(['--units', 'si', ...physics, ...args]);
    for (const result of ['TCO', 'TCI']) {
      assert.equal(Number(await page.textContent(`td[data-model="dean"][data-result="${result}"]`)), expected.cladding[result], result);
    }
    // The warnings too are the command's: none about RPEL.
    await assertSameAsCommand(page, ['--units', 'si', ...physics, ...(await shownInputs(page))]);
    assert.deepEqual(errors, []);
  }
});

// Cases at a phone's width: three gap models, and four, with the long numbers
// of the gap at power, in US and SI units.
const phoneCases = [
  { search: '?physics=best-estimate&gap_models=classic', models: 'Dean, Ross/Stoute and Weisman/McDonald' },
  { search: '?physics=best-estimate&GAS_PRESSURE=290', models: 'Dean, Ross/Stoute, Weisman/McDonald and GAPCON' },
  { search: '?physics=best-estimate&units=si&BURNUP=15&CREEP_STRAIN=-0.01', models: 'Dean, Ross/Stoute, Weisman/McDonald and GAPCON' },
];

test("at a phone's width four gap models show without scrolling sideways, each value under its model's title", async () => {
  for (const { search, models } of phoneCases) {
    const { page, errors } = await openPage(search, { width: 390, height: 800 });
    assert.equal(await page.textContent('#result-table caption'), `Results of the ${models} gap models`);
    // No cell of a table by gap model lies beyond the page's width, and each names its model.
    const cells = await page.$$eval('.by-model td', (all) => all.map((cell) => [
      cell.getBoundingClientRect().right <= document.documentElement.clientWidth,
      getComputedStyle(cell, '::before').content.replaceAll('\u200b', ''),
      cell.dataset.model,
    ]));
    const titles = { dean: '"Dean"', ross_stoute: '"Ross/Stoute"', weisman_mcdonald: '"Weisman/McDonald"', gapcon: '"GAPCON"' };
    assert.ok(cells.some(([, , model]) => model === 'gapcon') === models.includes('GAPCON'), search);
    for (const [inside, title, model] of cells) assert.deepEqual([inside, title], [true, titles[model]], `${search} ${model}`);
    const boxes = await page.$$eval('.table-scroll', (all) => all.map((box) => box.scrollWidth <= box.clientWidth));
    assert.ok(boxes.every(Boolean), search);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth), search);
    // The whole page's screenshot is the phone's width: nothing reaches beyond it.
    const screenshot = await page.screenshot({ fullPage: true });
    assert.equal(screenshot.readUInt32BE(16), 390, search);
    assert.deepEqual(errors, []);
  }
});

// The pellet at burnup, entered as fabricated with the best-estimate preset:
// typed in US units, and by address in SI with a contact pressure given. The
// cladding crept down closes the mechanical gap, so that the contact
// pressure, the hoop stress and gapcon's solid conductance all show.
const pelletAtBurnup = [
  { search: '', typed: { BURNUP: 15, CREEP_STRAIN: -0.01, QLIN: 8, RESINTERING: 150, COOLANT_PRESSURE: 2000 }, args: [] },
  { search: '?units=si&physics=best-estimate&BURNUP=15&CREEP_STRAIN=-0.01&QLIN=25&P_CONTACT_GIVEN=30', typed: {}, args: ['--units', 'si'] },
];
const burnupInputs = ['RESINTERING', 'CREEP_STRAIN', 'COOLANT_PRESSURE', 'P_CONTACT_GIVEN'];
const burnupOutputs = ['GAP_MECH', 'U_DENS', 'U_SWELL', 'U_GSWELL', 'U_ELASTIC', 'U_CREEP', 'P_CONTACT', 'SIGMA_HOOP'];

test('the page offers the inputs of the pellet at burnup and shows its outputs as rodheat solve gives them', async () => {
  for (const { search, typed, args } of pelletAtBurnup) {
    const { page, errors } = await openPage(search);
    const group = await page.$$eval('#input-groups fieldset', (sets) => sets
      .filter((set) => set.querySelector('legend').textContent === 'The pellet at burnup and the cladding under pressure')
      .flatMap((set) => [...set.querySelectorAll('[name]')].map((field) => field.name)));
    assert.deepEqual(group, burnupInputs);
    if (search === '') await afterSolve(page, () => page.click('[data-preset="best-estimate"]'));
    await typeInto(page, typed);
    // Every result of each gap model, the pellet at burnup's and gapcon's HSOLID among them.
    await assertSameAsCommand(page, [...args, '--physics', 'best-estimate', ...(await shownInputs(page))]);
    const shown = await shownResults(page);
    for (const model of ['dean', 'ross_stoute', 'weisman_mcdonald', 'gapcon']) {
      const results = shown.filter(([m]) => m === model).map(([, result]) => result);
      for (const name of burnupOutputs) assert.ok(results.includes(name), `${search} ${model} ${name}`);
    }
    const cell = (model, result) => page.textContent(`td[data-model="${model}"][data-result="${result}"]`);
    assert.ok(Number(await cell('gapcon', 'HSOLID')) > 0, 'the closed gap conducts through the solid');
    if (search !== '') assert.equal(await cell('gapcon', 'P_CONTACT'), '30');
    // The rod's slices and the study offer them, and a study may spread the new inputs.
    for (const name of burnupOutputs) {
      assert.equal(await page.$eval(`#rod-result option[value="${name}"]`, (option) => option.hidden), false, name);
      assert.ok(await page.$(`#study-output option[value="${name}"]`), name);
    }
    const spreadable = await page.$$eval('.spread-row:nth-child(1) [data-part="input"] option', (options) => options.map((o) => o.value));
    assert.ok(['RESINTERING', 'CREEP_STRAIN'].every((name) => spreadable.includes(name)));
    assert.deepEqual(errors, []);
  }
});

// The profile's points of every gap model: the pellet's (five, or the
// integral interior's 21), the cladding's two surfaces and the coolant's,
// none where TWALL gives the wall (then there is no film); gapcon's too.
const profiles = [
  { search: '', points: 3 * (5 + 3) },
  { search: '?TWALL=600', points: 3 * (5 + 2) },
  { search: '?gap_models=all', points: 4 * (5 + 3) },
  { search: '?TWALL=600&interior=integral&gap_models=all', points: 4 * (21 + 2) },
];

test('the profile draws the coolant only where there is a film, and every gap model', async () => {
  for (const { search, points } of profiles) {
    const { page, errors } = await openPage(search);
    assert.equal(await page.$eval('#profile-chart', (chart) => Number(chart.dataset.points)), points, search);
    assert.deepEqual(errors, []);
  }
});

// A life as `rodheat life` runs it from a case file: the case's lines (a
// best-estimate case), the [life] table's lines and the units: its JSON, or
// its error line.
function commandLife(caseLines, lifeLines, units = 'us') {
  const folder = mkdtempSync(join(tmpdir(), 'rodheat-life-'));
  try {
    const file = join(folder, 'life.toml');
    writeFileSync(file, `units = "${units}"\n\n[[case]]\ntitle = "life"\nphysics = "best-estimate"\n${caseLines.join('\n')}\n\n[life]\n${lifeLines.join('\n')}\n`);
    const run = spawnSync(binary, ['life', file, '--format', 'json']);
    if (run.status === 0) return JSON.parse(run.stdout.toString());
    return { error: run.stderr.toString().trim().replace('rodheat: life: error: ', '') };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// The [life] table's lines of a history as the page reads it: `days QLIN
// [TWALL]` a line, '#' a comment.
function historyLines(text) {
  const rows = text.split('\n').map((line) => line.split('#')[0].split(/[\s,]+/).filter(Boolean)).filter((words) => words.length);
  const list = (column) => `[${rows.filter((words) => words.length > column).map((words) => words[column]).join(', ')}]`;
  const lines = [`times = ${list(0)}`, `QLIN = ${list(1)}`];
  if (rows.some((words) => words.length > 2)) lines.push(`TWALL = ${list(2)}`);
  return lines;
}

// Pastes a history, fills the life's quantities and runs the life.
async function runLife(page, history, values = {}) {
  await page.fill('#life-history', history);
  for (const [name, value] of Object.entries(values)) await page.fill(`#life-${name}`, String(value));
  const count = await page.evaluate(() => Number(document.getElementById('life').dataset.lives ?? 0));
  await page.click('#life-run');
  await page.waitForSelector(`#life[data-lives="${count + 1}"]`, { state: 'attached' });
}

// The page's life against the command's JSON: a row per step, each number
// the command's (TO and GAP_HOT gapcon's), FGR shown in per cent, the day the
// gap closes and the warnings; both charts draw a point per step.
async function assertSameAsLife(page, expected) {
  const rows = await page.$$eval('#life-steps tbody tr', (all) =>
    all.map((row) => Object.fromEntries([...row.cells].map((cell) => [cell.dataset.column, [cell.dataset.value, cell.textContent]]))));
  assert.equal(rows.length, expected.steps.length);
  rows.forEach((row, i) => {
    const step = expected.steps[i];
    const values = { ...step, time: step.time_days, TO: step.models.gapcon.TO, GAP_HOT: step.models.gapcon.GAP_HOT };
    assert.deepEqual(Object.keys(row), ['time', 'BURNUP', 'QLIN', 'FGR', 'ROD_PRESSURE', 'XHE', 'TO', 'GAP_HOT', 'CREEP_STRAIN']);
    for (const [column, [value]] of Object.entries(row)) assert.equal(Math.fround(Number(value)), Math.fround(values[column]), `step ${i + 1} ${column}`);
    assert.equal(Math.fround(Number(row.FGR[1])), Math.fround(Math.fround(step.FGR) * 100), `step ${i + 1} FGR in per cent`);
  });
  const closure = expected.gap_closure_days === null ? 'the gap stays open' : `the gap closes at day ${expected.gap_closure_days}`;
  assert.equal(await page.textContent('#life-status'), `${expected.steps.length} steps run: ${closure}`);
  assert.deepEqual(await page.$$eval('#life-warnings li', (items) => items.map((item) => item.textContent)), expected.warnings.map((w) => `Warning: ${w}`));
  for (const chart of ['#life-centre-chart', '#life-release-chart']) {
    assert.equal(await page.$eval(chart, (node) => Number(node.dataset.points)), expected.steps.length, chart);
  }
}

const lifeHistory = `# days  QLIN  TWALL
0, 6, 620
100, 6, 620
300  7  625   # a step up
600  7  625
1000 5  610`;

test('a history pasted in runs a life with the steps of rodheat life, in US and SI units', async () => {
  const { page, errors } = await openPage('?physics=best-estimate');
  await runLife(page, lifeHistory, { FILL_PRESSURE: 290, GRAIN_SIZE: 12 });
  const expected = commandLife([], [...historyLines(lifeHistory), 'FILL_PRESSURE = 290', 'GRAIN_SIZE = 12']);
  assert.equal(expected.gap_closure_days, 600);
  await assertSameAsLife(page, expected);
  assert.equal(await page.textContent('#life-steps thead'), 'time (days)BURNUP (GWd/tU)QLIN (kW/ft)FGR (%)ROD_PRESSURE (psia)XHEgapcon TO (F)gapcon GAP_HOT (in)CREEP_STRAIN');
  const pixels = await page.$eval('#life-centre-chart canvas', (canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let coloured = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i + 3] > 0 && data[i] > 150 && data[i + 2] < 100) ++coloured;
    return coloured;
  });
  assert.ok(pixels > 50, "gapcon's centre temperature is drawn");

  // In SI the history's heat rates and wall temperatures, and the life's
  // quantities, are converted; the comments and separators stay; the answer
  // in US units is cleared.
  await afterSolve(page, () => page.check('input[name="units"][value="si"]'));
  const history = await page.inputValue('#life-history');
  assert.match(history, /^# days {2}QLIN {2}TWALL\n0, 19\.68504, 326\.66666\n/);
  assert.match(history, /\n300 {2}22\.96588 {2}329\.44443 {3}# a step up\n/);
  assert.equal(await page.inputValue('#life-STACK_LENGTH'), '3657.6');
  assert.equal(await page.$$eval('#life-steps tbody tr', (rows) => rows.length), 0);
  await runLife(page, history);
  const caseLines = await page.$$eval('#input-groups [name]', (fields) => fields.filter((f) => f.value !== '').map((f) => `${f.name} = ${f.value}`));
  const lifeLines = await page.$$eval('#life-inputs [name]', (fields) => fields.filter((f) => f.value !== '').map((f) => `${f.name} = ${f.value}`));
  await assertSameAsLife(page, commandLife(caseLines, [...historyLines(history), ...lifeLines], 'si'));
  assert.deepEqual(errors, []);
});

// Histories no life can have: the library's error as `rodheat life` words
// it, naming the quantity, and the history marked; a line the page cannot
// read as numbers is named by the page.
const impossibleLives = [
  { history: '0 6\n100 6\n50 7', error: 'times must increase: 50 follows 100' },
  { history: '0 6 600\n100 6\n200 7 610', error: 'TWALL must give one value per time: 2 values for 3 times' },
  { history: '0 6\n100 -2\n200 6', error: 'QLIN must be finite and not negative: -2 at time 2' },
  { history: '0\n100 6', error: 'QLIN must give one value per time: 1 values for 2 times' },
];

test("an impossible history shows the library's error naming the quantity, as rodheat life words it", async () => {
  const { page, errors } = await openPage('?physics=best-estimate');
  for (const { history, error } of impossibleLives) {
    await runLife(page, history);
    assert.equal(commandLife([], historyLines(history)).error, error);
    assert.equal(await page.textContent('#life-error'), `Error: ${error}`);
    assert.equal(await page.getAttribute('#life-history', 'aria-invalid'), 'true');
    assert.equal(await page.$$eval('#life-steps tbody tr', (rows) => rows.length), 0);
  }
  await runLife(page, '0 6\n100 six\n200 6');
  assert.equal(await page.textContent('#life-error'), 'Error: line 2 of the history: "six" is not a number');
  assert.equal(await page.getAttribute('#life-history', 'aria-invalid'), 'true');
  // An impossible life quantity marks its field, not the history.
  await runLife(page, '0 6\n100 6', { FILL_PRESSURE: 0 });
  assert.equal(await page.textContent('#life-error'), 'Error: FILL_PRESSURE must be greater than 0');
  assert.equal(await page.getAttribute('#life-FILL_PRESSURE', 'aria-invalid'), 'true');
  assert.equal(await page.getAttribute('#life-history', 'aria-invalid'), 'false');
  // A case without the best-estimate physics: the library says what to choose.
  await page.fill('#life-FILL_PRESSURE', '290');
  await afterSolve(page, () => page.click('[data-preset="classic"]'));
  await runLife(page, '0 6\n100 6');
  assert.match(await page.textContent('#life-error'), /^Error: a life is driven by the gapcon model .*choose physics = best-estimate/);
  assert.deepEqual(errors, []);
});

test("a link holds the life's values and a short history; a long history stays out of the address", async () => {
  const { page } = await openPage('?physics=best-estimate');
  await page.fill('#life-history', lifeHistory);
  await page.fill('#life-FREE_VOLUME', '1.5');
  await page.fill('#life-FAST_FLUX', '3e13');
  assert.equal(await page.isVisible('#life-history-long'), false);
  const { page: again, errors } = await openPage(new URL(page.url()).search);
  assert.equal(await again.inputValue('#life-history'), lifeHistory);
  assert.equal(await again.inputValue('#life-FREE_VOLUME'), '1.5');
  assert.equal(await again.inputValue('#life-FAST_FLUX'), '3e13');
  await runLife(again, lifeHistory);
  await assertSameAsLife(again, commandLife([], [...historyLines(lifeHistory), 'FREE_VOLUME = 1.5', 'FAST_FLUX = 3e13']));
  // A history of 300 steps is too long for an address: the page says so, and a link keeps the first history.
  const long = Array.from({ length: 300 }, (_, i) => `${i * 5} ${6 + (i % 7) / 10}`).join('\n');
  await page.fill('#life-history', long);
  assert.equal(await page.isVisible('#life-history-long'), true);
  assert.ok(!new URL(page.url()).searchParams.has('life-history'));
  const { page: third } = await openPage(new URL(page.url()).search);
  const { page: first } = await openPage();
  assert.equal(await third.inputValue('#life-history'), await first.inputValue('#life-history'));
  // It runs all the same, step by step as the command runs it.
  await runLife(page, long);
  await assertSameAsLife(page, commandLife([], [...historyLines(long), 'FREE_VOLUME = 1.5', 'FAST_FLUX = 3e13']));
  assert.deepEqual(errors, []);
});
