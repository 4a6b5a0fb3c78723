// SPDX-License-Identifier: MIT
// The web pages, first load: what each program's page transfers, compressed as the
// test server sends it (gzip), and the time from navigation to its title window drawn,
// in Debian's Chromium headless on this machine: the first navigation of a fresh
// browser, then the same page again (everything transferred anew: the server forbids
// HTTP caching, so only the machine's disk cache is warm). Prints figures; passes or
// fails on nothing.
// usage: node bench/web_bench.mjs SITE_DIR   (./dev web builds the site)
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
console.log('| page | transferred (gzip) | title window drawn: first navigation | again |');
console.log('|---|---|---|---|');
for (const program of ['dartley', 'stelmo', 'rhunel']) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1200 } });
  const page = await context.newPage();
  const times = [];
  for (const run of ['cold', 'warm']) {
    server.sent.clear();
    const start = Date.now();
    await page.goto(`${server.url}${program}.html`);
    await waitFor('the title window', async () => {
      const state = await windowsOf(page);
      return state && state.windows.some((w) => w.kind === 'window');
    }, 60000);
    // Drawn: the frame after the window showed.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    times.push(Date.now() - start);
    if (run === 'cold') {
      const bytes = [...server.sent.values()].reduce((a, b) => a + b, 0);
      times.push(bytes);
    }
  }
  console.log(`| ${program}.html | ${(times[1] / 1e6).toFixed(2)} MB | ${times[0]} ms | ${times[2]} ms |`);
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
