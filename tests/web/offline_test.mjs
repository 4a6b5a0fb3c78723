// SPDX-License-Identifier: MIT
// The web site offline and across an update, in Debian's Chromium headless on a phone's
// page: Stelmo visited once, the server then shut down, and the page reloaded still
// walks to its main window and runs a batch; then a new version of Stelmo's program is
// served at the same address, and once the old page has closed, the page loads the new
// program and the browser keeps the new version's files alone. Beforehand, without a
// browser: tools/web/finish_site.py names a changed program anew and leaves no file of
// the old name, a second run changes nothing, and each page's manifest names icons that
// are there in the sizes it says.
// usage: node offline_test.mjs SITE_DIR   (a site that ./dev web built and finished)
// Exits 77 (skipped) when the site, its service worker, Chromium or the driver is missing.
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync,
         appendFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { click, control, launchChromium, serveSite, waitFor, windowsOf } from './browser.mjs';

const site = resolve(process.argv[2] || '');
const chromium = process.env.MCT_CHROMIUM || '/usr/bin/chromium';
const driver = new URL('./node_modules/playwright-core', import.meta.url).pathname;
const finish = new URL('../../tools/web/finish_site.py', import.meta.url).pathname;
if (!existsSync(`${site}/sw.js`) || !existsSync(chromium) || !existsSync(driver)) {
  console.log(`skipped: no ${site}/sw.js (./dev web builds and finishes the site), no ` +
              `${chromium} or no ${driver} (npm ci in tests/web)`);
  process.exit(77);
}

let failures = 0;
function check(ok, what) {
  if (!ok) { failures++; console.log(`FAIL: ${what}`); } else console.log(`ok: ${what}`);
}

const versionOf = (dir) => readFileSync(`${dir}/sw.js`, 'utf8').match(/"version": "([0-9a-f]+)"/)[1];
const stelmoOf = (dir) =>
  readFileSync(`${dir}/stelmo.html`, 'utf8').match(/loadEmscriptenModule\('(stelmo\.[0-9a-f]{10})'\)/)[1];
const filesOf = (dir) => readdirSync(dir).sort();

// A new version: Stelmo's program changed by a comment at the end of its .js, as an
// install brings it (plain names), finished again beside the earlier version's files.
const scratch = mkdtempSync(join(tmpdir(), 'mct-offline-'));
const updated = join(scratch, 'site');
cpSync(site, updated, { recursive: true });
const oldStelmo = stelmoOf(site);
renameSync(`${updated}/${oldStelmo}.js`, `${updated}/stelmo.js`);
renameSync(`${updated}/${oldStelmo}.wasm`, `${updated}/stelmo.wasm`);
appendFileSync(`${updated}/stelmo.js`, '\n// the next version\n');
const python = process.env.MCT_PYTHON || 'python3';
execFileSync(python, [finish, updated]);
const newStelmo = stelmoOf(updated);
const stelmoFiles = filesOf(updated).filter((f) => /^stelmo\.[0-9a-f]{10}\.(js|wasm)$/.test(f));
check(newStelmo !== oldStelmo && stelmoFiles.join(' ') === `${newStelmo}.js ${newStelmo}.wasm`,
      `finish_site names the changed program ${newStelmo} and keeps no other (${stelmoFiles.join(', ')})`);
{
  const files = () => filesOf(updated).filter((f) => f !== 'icons' && f !== 'pictures');
  const before = new Map(files().map((f) => [f, readFileSync(join(updated, f)).toString('base64')]));
  execFileSync(python, [finish, updated]);
  const after = files();
  check(after.length === before.size &&
        after.every((f) => before.get(f) === readFileSync(join(updated, f)).toString('base64')),
        'finish_site run again on a finished site changes nothing');
}

// Installable: each page's manifest names icons the site has, of the sizes it says, one
// at least 192 px for a phone's home screen.
for (const page of filesOf(site).filter((f) => f.endsWith('.html'))) {
  const html = readFileSync(`${site}/${page}`, 'utf8');
  const link = html.match(/<link rel="manifest" href="([^"]+)">/);
  const manifest = link && JSON.parse(readFileSync(`${site}/${link[1]}`, 'utf8'));
  const wrong = [];
  let largest = 0;
  for (const icon of (manifest && manifest.icons) || []) {
    if (icon.type !== 'image/png') continue;
    const png = existsSync(`${site}/${icon.src}`) && readFileSync(`${site}/${icon.src}`);
    const size = png && `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    if (size !== icon.sizes) wrong.push(`${icon.src} ${size || 'missing'} against ${icon.sizes}`);
    else largest = Math.max(largest, png.readUInt32BE(16));
  }
  check(manifest && manifest.start_url === page && wrong.length === 0 && largest >= 192,
        `${page}: its manifest starts it and names its icons rightly, up to ${largest} px` +
        `${wrong.length ? ': ' + wrong.join('; ') : ''}`);
}

// A page's window of a class, once it shows.
const windowOf = (page, cls) => waitFor(cls, async () => {
  const state = await windowsOf(page);
  return state && state.windows.find((w) => w.kind === 'window' && w.class === cls);
});

// Every URL the browser's caches hold, by cache.
const cached = (page) => page.evaluate(async () => {
  const all = {};
  for (const name of await caches.keys())
    all[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
  return all;
});

let server = await serveSite(site);
const port = server.port;
const browser = await launchChromium();
try {
  // A phone's browser, fresh.
  const context = await browser.newContext({ locale: 'ja-JP', viewport: { width: 360, height: 640 },
                                             isMobile: true, hasTouch: true });
  const errors = [];
  const open = async () => {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(`${server.url}stelmo.html`);
    return page;
  };

  // The first visit: the program's files pass through the worker into its cache,
  // downloaded once.
  let page = await open();
  check(await page.evaluate(() => typeof window.mctWhenOfflineReady === 'function'),
        'stelmo.html loads offline.js');
  await windowOf(page, 'stelmo::Form2');
  const kept = await waitFor('the program in the cache', () => page.evaluate(async (files) => {
    for (const file of files)
      if (!(await caches.match(file))) return false;
    return true;
  }, ['stelmo.html', `${oldStelmo}.js`, `${oldStelmo}.wasm`]), 30000).catch(() => false);
  check(kept, `the first visit keeps stelmo.html, ${oldStelmo}.js and .wasm in the cache`);
  check(server.requests.get(`/${oldStelmo}.wasm`) === 1,
        `the first visit downloads ${oldStelmo}.wasm once (${server.requests.get(`/${oldStelmo}.wasm`)})`);

  // The network cut: the server gone, the page reloaded, a batch run.
  await server.close();
  await page.reload();
  const ran = await (async () => {
    await click(page, control(await windowOf(page, 'stelmo::Form2'), 'Command1'));
    await click(page, control(await windowOf(page, 'stelmo::Form3'), 'Command1'));
    const main = await windowOf(page, 'stelmo::Form1');
    await click(page, control(main, 'Command1'));
    return waitFor('the batch to end', async () => {
      const state = await windowsOf(page);
      const now = state && state.windows.find((w) => w.class === 'stelmo::Form1');
      return now && !state.running && control(now, 'Text2').text !== control(main, 'Text2').text;
    }, 120000);
  })().catch(() => false);
  check(ran, 'offline, the reloaded page walks to its main window and runs a batch');
  await page.close();

  // The update, at the same address, found from the index page: the new worker keeps
  // the program visited before (downloaded once), copies what did not change from the
  // old cache, and waits while a page of the old worker is open.
  server = await serveSite(updated, port);
  const index = await context.newPage();
  await index.goto(`${server.url}index.html`);
  const waiting = await waitFor('the new worker installed', () => index.evaluate(async () =>
    !!(await navigator.serviceWorker.getRegistration()).waiting), 120000).catch(() => false);
  check(waiting, 'the new worker is installed and waits while an old page is open');
  check(server.requests.get(`/${newStelmo}.wasm`) === 1,
        `the new worker downloads ${newStelmo}.wasm once for the program visited before ` +
        `(${server.requests.get(`/${newStelmo}.wasm`)})`);
  const qtloader = readFileSync(`${updated}/stelmo.html`, 'utf8').match(/qtloader\.[0-9a-f]{10}\.js/)[0];
  check(!server.requests.has(`/${qtloader}`),
        `${qtloader}, unchanged, is copied from the old cache, not downloaded again`);
  // A program page opened meanwhile, under the old worker, gets the new program whole.
  page = await open();
  await windowOf(page, 'stelmo::Form2');
  const loaded = await page.evaluate(() => performance.getEntriesByType('resource')
    .map((e) => new URL(e.name).pathname).filter((p) => /\/stelmo\./.test(p)));
  check(loaded.includes(`/${newStelmo}.wasm`) && loaded.includes(`/${newStelmo}.js`) &&
        !loaded.some((p) => p.includes(oldStelmo)),
        `beside the old worker's page the new page loads ${newStelmo} (${loaded.join(', ')})`);
  // ... and the old worker's cache keeps the old page that names its own files: offline
  // before the new worker takes over, the old version still opens whole.
  const oldPage = await page.evaluate(async (name) => {
    const hit = await (await caches.open(name)).match('stelmo.html');
    return hit ? hit.text() : '';
  }, `mct-${versionOf(site)}`);
  check(oldPage.includes(oldStelmo), `the old cache's stelmo.html still names ${oldStelmo}`);
  await page.close();
  await index.close();

  // Next time the new version alone: its cache, with the program visited before it.
  page = await open();
  const version = `mct-${versionOf(updated)}`;
  const stored = await waitFor('the old cache gone', async () => {
    const all = await cached(page);
    return Object.keys(all).join() === version && all;
  }, 30000).catch(() => cached(page));
  const urls = Object.values(stored).flat();
  check(Object.keys(stored).join() === version, `the caches are ${Object.keys(stored).join(', ')}, ` +
        `only ${version}`);
  check(!urls.some((u) => u.includes(oldStelmo)) &&
        [`/${newStelmo}.js`, `/${newStelmo}.wasm`, '/stelmo.html'].every((u) => urls.includes(u)),
        `the cache holds ${newStelmo}'s files and none of ${oldStelmo}`);
  // And offline again, on the new version.
  await windowOf(page, 'stelmo::Form2');
  await server.close();
  await page.reload();
  const title = await windowOf(page, 'stelmo::Form2').catch(() => null);
  check(title !== null, 'offline after the update, the page shows its title window');
  check(errors.length === 0, `no script errors${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
} finally {
  await browser.close();
  await server.close();
  rmSync(scratch, { recursive: true, force: true });
}
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
