// The radial temperature profile of the case: for each gap model the pellet
// centre, quarter, half, three-quarter radius and surface (or, with the
// integral interior, the library's finer profile of the pellet), the
// cladding inner and outer surfaces and the coolant, against radius; the
// pellet, gap, cladding and film drawn as bands behind the lines. A case
// given the cladding's outer surface temperature TWALL has no film: its
// lines end at that wall.
import { lineChart, redraw, showModels } from './charts.js';
import { modelsShown } from './elements.js';
import { fieldNumber } from './numbers.js';

const bandColours = ['#fbe9d0', '#eeeeee', '#dfe6ee', '#e4f1fb'];
const bandNames = ['pellet', 'gap', 'cladding', 'film'];

// Radii of the profile's points, from the case's diameters: `pelletPoints`
// radii equally spaced over the pellet, then the cladding's inner and outer
// surfaces and the coolant, drawn a tenth of the rod's radius outside it.
function radii(values, pelletPoints) {
  const pellet = fieldNumber(values.DPEL) / 2;
  const rod = fieldNumber(values.DROD) / 2;
  const claddingInner = rod - fieldNumber(values.CLTHK);
  const inPellet = Array.from({ length: pelletPoints }, (_, i) => (pellet * i) / (pelletPoints - 1));
  return [...inPellet, claddingInner, rod, rod * 1.1];
}

// A model's pellet temperatures from the centre out: its profile, or the
// five points (TS, each model's own pellet surface temperature).
function pelletTemperatures(model) {
  const v = model.values;
  return model.profile ?? [v.TO, v.T14, v.T12, v.T34, v.TS];
}

function temperatures(model, coolant, pelletPoints) {
  const v = model.values;
  if (!model.applies || v.TO === null) return Array(pelletPoints + 3).fill(null);
  return [...pelletTemperatures(model), v.TCI, v.TCO, coolant];
}

export function profileChart(rodheat) {
  let x = [];
  let film = true;
  const drawBands = (u) => {
    if (x.length === 0 || !x.every(Number.isFinite)) return;
    // Centre, pellet surface, cladding inner and outer surfaces, coolant.
    const edges = [x[0], ...x.slice(-4)];
    const { ctx } = u;
    const { top, height } = u.bbox;
    ctx.save();
    ctx.font = `${12 * devicePixelRatio}px sans-serif`;
    bandNames.slice(0, film ? 4 : 3).forEach((name, i) => {
      const left = u.valToPos(edges[i], 'x', true);
      const right = u.valToPos(edges[i + 1], 'x', true);
      ctx.fillStyle = bandColours[i];
      ctx.fillRect(left, top, right - left, height);
      ctx.fillStyle = '#555';
      if (right - left > ctx.measureText(name).width) ctx.fillText(name, left + 2, top + 14 * devicePixelRatio);
    });
    ctx.restore();
  };
  const titles = rodheat.models().map((model) => model.title);
  const chartElement = document.getElementById('profile-chart');
  const chart = lineChart(chartElement, {
    xLabel: 'radius',
    yLabel: 'temperature',
    seriesLabels: titles,
    draw: drawBands,
  });
  return (state, answer) => {
    const length = rodheat.inputs().find((input) => input.name === 'DROD').units[state.units];
    const temperature = rodheat.results().find((column) => column.name === 'TO').units[state.units];
    const pelletPoints = Math.max(5, ...answer.models.map((model) => model.profile?.length ?? 0));
    x = radii(state.values, pelletPoints);
    film = !Number.isFinite(fieldNumber(state.values.TWALL));
    const coolant = film ? fieldNumber(state.values.TBULK) : null;
    const valid = x.every(Number.isFinite) && x.every((r, i) => i === 0 || r >= x[i - 1]);
    const data = valid
      ? [x, ...answer.models.map((model) => temperatures(model, coolant, pelletPoints))]
      : [[], ...answer.models.map(() => [])];
    if (!valid) x = [];
    chartElement.dataset.points = String(data.slice(1).flat().filter(Number.isFinite).length);
    showModels(chart, modelsShown(rodheat.models(), answer.models));
    redraw(chart, data, `radius (${length})`, `temperature (${temperature})`);
  };
}
