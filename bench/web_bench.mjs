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
const { serveSite, launchChromium, windowsOf, waitFor } =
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
await browser.close();
await server.close();
