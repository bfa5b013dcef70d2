// How long the page takes to redraw after an input changes. The page redraws
// the case (the solve, the results table and the profile) in the next
// animation frame and the panels (the 41 solves of the sweep and the 24
// slices of the rod) in the frame after; each frame is timed from its start
// to the end of its callbacks, against the 16.7 ms of a frame at 60 Hz. The
// page is served by `scripts/web` (default address below).
// Usage: node bench/web_redraw.mjs [ADDRESS] [CHANGES]
import { chromium } from '../web/node_modules/playwright-core/index.mjs';

const [address = 'http://127.0.0.1:8000/', changes = '200'] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: 1200, height: 1000 } });
await page.goto(address);
await page.waitForSelector('body[data-solved]');
const frames = await page.evaluate(
  (count) =>
    new Promise((resolve) => {
      const field = document.getElementById('input-QLIN');
      const frames = { case: [], panels: [] };
      const change = () => {
        field.value = String(4 + (frames.case.length % 10));
        field.dispatchEvent(new Event('input', { bubbles: true }));
        // Each called after the page's own callback of the same frame.
        requestAnimationFrame((caseStart) => {
          frames.case.push(performance.now() - caseStart);
          requestAnimationFrame((panelsStart) => {
            frames.panels.push(performance.now() - panelsStart);
            if (frames.case.length < count) setTimeout(change, 0);
            else resolve(frames);
          });
        });
      };
      change();
    }),
  Number(changes),
);
await browser.close();
for (const [name, times] of Object.entries(frames)) {
  times.sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(2);
  console.log(`${times.length} input changes, ms of the ${name} frame: median ${at(0.5)}, 90% ${at(0.9)}, max ${at(1)}`);
}
