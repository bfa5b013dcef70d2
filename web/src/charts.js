// Line charts with uPlot, sized to their container and redrawn in place;
// stepped, they draw histograms (each count held from its bin's left edge).
import uPlot from 'uplot';
import 'uplot/dist/uPlot.min.css';

export const modelColours = ['#1b6ac9', '#c0392b', '#2e8b57', '#b8860b'];

// The melting line's series: a dashed line, beside the gap models' colours.
export const meltingSeries = { label: 'melting TMELT', stroke: '#7b2d8e', width: 1.5, dash: [8, 4], points: { show: false } };

// Each series takes its colour from `colours`, the gap models' by default.
export function lineChart(container, { xLabel, yLabel, seriesLabels, draw, stepped = false, height = 320, colours = modelColours }) {
  const width = () => Math.max(280, container.clientWidth);
  const options = {
    width: width(),
    height,
    scales: { x: { time: false } },
    series: [
      { label: xLabel },
      ...seriesLabels.map((label, i) => ({
        label,
        stroke: colours[i],
        width: 2,
        points: { show: !stepped },
        ...(stepped ? { paths: uPlot.paths.stepped({ align: 1 }), fill: `${colours[i]}22` } : {}),
      })),
    ],
    axes: [{ label: xLabel }, { label: yLabel, size: 70 }],
    hooks: draw ? { drawClear: [draw] } : {},
  };
  const chart = new uPlot(options, [[], ...seriesLabels.map(() => [])], container);
  new ResizeObserver(() => chart.setSize({ width: width(), height })).observe(container);
  return chart;
}

// Shows or hides the series of each gap model, its legend entry with it:
// a model the case has no row of has no line.
export function showModels(chart, shown) {
  const legend = chart.root.querySelectorAll('.u-legend .u-series');
  shown.forEach((show, i) => {
    if (chart.series[i + 1].show !== show) chart.setSeries(i + 1, { show });
    if (legend[i + 1]) legend[i + 1].hidden = !show;
  });
}

// New data and axis labels; the axis labels follow the units.
export function redraw(chart, data, xLabel, yLabel) {
  chart.axes[0].label = xLabel;
  chart.axes[1].label = yLabel;
  chart.series[0].label = xLabel;
  chart.setData(data);
}
