// Bundles the page into OUT_DIR with esbuild: the page's script and styles
// (uPlot included) minified, and beside them the module built by emscripten.
// Usage: node bundle.mjs MODULE_DIR OUT_DIR
import { copyFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const [moduleDir, outDir] = process.argv.slice(2);
const source = join(dirname(fileURLToPath(import.meta.url)), 'src');
mkdirSync(outDir, { recursive: true });
await build({
  entryPoints: [join(source, 'main.js')],
  bundle: true,
  format: 'esm',
  target: 'es2022',
  minify: true,
  external: ['./rodheat.mjs'],
  outdir: outDir,
  logLevel: 'warning',
});
copyFileSync(join(source, 'index.html'), join(outDir, 'index.html'));
for (const file of ['rodheat.mjs', 'rodheat.wasm']) copyFileSync(join(moduleDir, file), join(outDir, file));
