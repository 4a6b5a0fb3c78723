// SPDX-License-Identifier: MIT
// The web pages, first and repeat visit: what each program's page transfers, compressed
// as the test server sends it (gzip), and the time from navigation to its title window
// drawn, in Debian's Chromium headless on this machine. The first visit is a fresh
// browser's (the service worker installing meanwhile counts too); the repeat visit is a
// reload once the worker controls the page and keeps its files (the server forbids HTTP
// caching, so what is not transferred came from the worker's cache). Then Dartley's page
// through a long lesson: its WebAssembly memory. Prints figures; passes or fails on
// nothing.
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../tests/web/package.json'));
const { serveSite, launchChromium, windowsOf, waitFor, control } =
  await import(join(here, '../tests/web/browser.mjs'));
require('playwright-core'); // installed with the web test (npm ci in tests/web)

const site = process.argv[2] || join(here, '../build/web');
const server = await serveSite(site);
const browser = await launchChromium();
const total = () => [...server.sent.values()].reduce((a, b) => a + b, 0);
// Navigation to the title window drawn (the frame after it showed), in ms.
async function titleDrawn(page, navigate) {
  const start = Date.now();
  await navigate();
  await waitFor('the title window', async () => {
    const state = await windowsOf(page);
    return state && state.windows.some((w) => w.kind === 'window');
  }, 60000);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  return Date.now() - start;
}
console.log('| page | first visit: transferred (gzip) | title window drawn | ' +
            'repeat visit: transferred | title window drawn |');
console.log('|---|---|---|---|---|');
for (const program of ['dartley', 'stelmo', 'rhunel', 'kinel']) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1200 } });
  const page = await context.newPage();
  server.sent.clear();
  const firstMs = await titleDrawn(page, () => page.goto(`${server.url}${program}.html`));
  // The first visit ends when the worker keeps what the page loaded (a site without a
  // worker: at once).
  await waitFor('the program kept', () => page.evaluate(async () => {
    const registration = navigator.serviceWorker && await navigator.serviceWorker.getRegistration();
    if (!registration) return true;
    if (!navigator.serviceWorker.controller) return false;
    const files = performance.getEntriesByType('resource').map((e) => e.name)
      .filter((name) => /\.(js|wasm)$/.test(name));
    for (const file of files)
      if (!(await caches.match(file))) return false;
    return true;
  }), 30000).catch(() => {});
  const firstBytes = total();
  server.sent.clear();
  const repeatMs = await titleDrawn(page, () => page.reload());
  const repeatBytes = total();
  console.log(`| ${program}.html | ${(firstBytes / 1e6).toFixed(2)} MB | ${firstMs} ms | ` +
              `${(repeatBytes / 1e3).toFixed(1)} kB | ${repeatMs} ms |`);
  await context.close();
}

// Dartley's page through a long lesson: "100 回" (Ctrl+F5, 100 000 dots) pressed again
// and again, the WebAssembly memory (which only grows, so it is the peak) after the
// first batch and at each tenfold up to MCT_WEB_LESSON_DOTS (10^8 by default).
{
  const lastDots = Number(process.env.MCT_WEB_LESSON_DOTS || 1e8);
  const context = await browser.newContext({ viewport: { width: 1600, height: 1200 } });
  const page = await context.newPage();
  await page.goto(`${server.url}dartley.html`);
  const state = async () => (await windowsOf(page)) || { windows: [] };
  const active = (cls) => waitFor(`${cls} active`, async () =>
    (await state()).windows.find((w) => w.class === cls && w.active));
  await active('dartley::Form2');
  await page.keyboard.press('Enter');
  await active('dartley::Form1');
  const dots = async () => {
    const s = await state();
    const main = s.windows.find((w) => w.class === 'dartley::Form1');
    return { running: s.running, dots: Number(control(main, 'Text2').text || 0) };
  };
  const heapMiB = () => page.evaluate(() => {
    const module = window.mctLoader.module();
    const heap = module && (module.HEAP8 || (module.wasmMemory && module.wasmMemory));
    return heap ? (heap.buffer || heap).byteLength / 1048576 : NaN;
  });
  console.log('\n| Dartley\'s page | dots | WebAssembly memory MiB | / after the first batch |');
  console.log('|---|---|---|---|');
  await page.keyboard.press('F5');
  await waitFor('the first batch', async () => (await dots()).dots >= 1000 && !(await dots()).running);
  const first = await heapMiB();
  console.log(`| | 1000 | ${first.toFixed(1)} | 1.00 |`);
  for (let next = 1e6; next <= lastDots; next *= 10) {
    for (;;) {
      const now = await dots();
      if (now.dots >= next) break;
      if (!now.running) await page.keyboard.press('Control+F5');
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
    await waitFor('the run to end', async () => !(await dots()).running, 600000);
    const heap = await heapMiB();
    console.log(`| | ${(await dots()).dots} | ${heap.toFixed(1)} | ${(heap / first).toFixed(2)} |`);
  }
  await context.close();
}
await browser.close();
await server.close();
