// How long the page takes to redraw after an input changes: the solve, the
// results table, the profile and the 41-point sweep, which the page does in
// the next animation frame; timed from that frame's start to the end of its
// callbacks, against the 16.7 ms of a frame at 60 Hz. The page is served by `scripts/web` (default address below).
// Usage: node bench/web_redraw.mjs [ADDRESS] [CHANGES]
import { chromium } from '../web/node_modules/playwright-core/index.mjs';

const [address = 'http://127.0.0.1:8000/', changes = '200'] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: 1200, height: 1000 } });
await page.goto(address);
await page.waitForSelector('body[data-solved]');
const times = await page.evaluate(
  (count) =>
    new Promise((resolve) => {
      const field = document.getElementById('input-QLIN');
      const times = [];
      const change = () => {
        field.value = String(4 + (times.length % 10));
        field.dispatchEvent(new Event('input', { bubbles: true }));
        // Called after the page's own frame callback, which redraws.
        requestAnimationFrame((frameStart) => {
          times.push(performance.now() - frameStart);
          if (times.length < count) setTimeout(change, 0);
          else resolve(times);
        });
      };
      change();
    }),
  Number(changes),
);
await browser.close();
times.sort((a, b) => a - b);
const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(2);
console.log(`${times.length} input changes, ms of the frame that redraws: median ${at(0.5)}, 90% ${at(0.9)}, max ${at(1)}`);
