// SPDX-License-Identifier: MIT
// The web site in Debian's Chromium, headless, served on 127.0.0.1: each page opened
// on a desktop's, a projector's and a Chromebook's page size and walked from its title
// window to its main window, every window on the page; batches run there, the results
// CSV downloaded and compared with the desktop program's for the same presses; the
// clipboard and its fallback; the statistics window beside the main window; the page's
// menu button; EXIT; Rhunel's histogram in the page's pixels; English by the browser's
// language and the menu's choice kept; the keyboard alone, and fingers alone; each
// page's transfer within 8 MB.
// usage: node web_test.mjs SITE_DIR DESKTOP_CSV DATA_DIR
// Exits 77 (skipped) when the site has not been built (./dev web) or Chromium is missing.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { PNG } from './png.mjs';
import { click, control, launchChromium, screenRect, serveSite, waitFor, windowsOf }
  from './browser.mjs';

const [site, desktopCsv, dataDir] = process.argv.slice(2).map((p) => resolve(p));
const chromium = process.env.MCT_CHROMIUM || '/usr/bin/chromium';
const driver = new URL('./node_modules/playwright-core', import.meta.url).pathname;
if (!existsSync(`${site}/index.html`) || !existsSync(chromium) || !existsSync(driver)) {
  console.log(`skipped: no ${site}/index.html (./dev web builds it), no ${chromium} or no ` +
              `${driver} (npm ci in tests/web)`);
  process.exit(77);
}

let failures = 0;
function check(ok, what) {
  if (!ok) { failures++; console.log(`FAIL: ${what}`); } else console.log(`ok: ${what}`);
}

// Qt inside the pages is Debian's qt6-base of the host Qt's revision, its patch series
// (the security fixes) applied, and the licence file and the About box say so.
{
  const revision = execFileSync('dpkg-query', ['-W', '-f=${source:Version}', 'libqt6core6'])
    .toString();
  const licence = readFileSync(`${site}/LICENSE.txt`, 'utf8');
  check(licence.includes(`Built from Debian's qt6-base ${revision} source package with its patch series applied`)
        && ['cve-2023-32762', 'cve-2023-32763', 'cve-2023-33285', 'cve-2023-24607']
          .every((patch) => licence.includes(patch)),
        `LICENSE.txt names qt6-base ${revision} and its security patches`);
  const about = Buffer.from(`(Debian qt6-base ${revision})`, 'utf16le');
  // The program's files are named by their content: dartley.<hash>.wasm.
  const wasm = readdirSync(site).find((f) => /^dartley(\.[0-9a-f]+)?\.wasm$/.test(f));
  check(wasm && readFileSync(`${site}/${wasm}`).includes(about),
        `the About box names qt6-base ${revision}`);
}

// A page's window of a class, once it shows.
async function windowOf(page, cls) {
  return waitFor(`${cls}`, async () => {
    const state = await windowsOf(page);
    return state && state.windows.find((w) => w.kind === 'window' && w.class === cls);
  });
}

// Whether a window, frame and title bar included, lies wholly on the page's screen.
async function onScreen(page, w) {
  const screen = await screenRect(page);
  const f = w.frame;
  return f.x >= screen.x && f.y >= screen.y && f.x + f.width <= screen.x + screen.width &&
    f.y + f.height <= screen.y + screen.height;
}

// From the title window to the main window, each window checked to lie on the page.
async function openMain(page, program, checkPlaces = false) {
  const title = await windowOf(page, `${program}::Form2`);
  if (checkPlaces)
    check(await onScreen(page, title), `${program}: the title window lies within the page`);
  await click(page, control(title, 'Command1'));
  if (program !== 'dartley') {
    const info = await windowOf(page, `${program}::Form3`);
    if (checkPlaces)
      check(await onScreen(page, info), `${program}: the information window lies within the page`);
    await click(page, control(info, 'Command1'));
  }
  const main = await windowOf(page, `${program}::Form1`);
  if (checkPlaces)
    check(await onScreen(page, main), `${program}: the main window lies within the page (${main.x},${main.y} ${main.width}x${main.height})`);
  return main;
}

// A press of GO: done when the result boxes have changed and no batch runs.
async function press(page, main) {
  const texts = (w) => JSON.stringify(w.controls.map((c) => c.text));
  const before = texts(main);
  await click(page, control(main, 'Command1'));
  return waitFor('the batch to end', async () => {
    const state = await windowsOf(page);
    const now = state && state.windows.find((w) => w.class === main.class);
    return state && !state.running && now && texts(now) !== before && now;
  }, 120000);
}

// Ctrl+S: the browser's download at once, no dialog; as text.
async function downloadCsv(page) {
  return downloadOf(page, () => page.keyboard.press('Control+s'));
}

async function downloadOf(page, act) {
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 20000 }), act()]);
  return { name: download.suggestedFilename(), text: readFileSync(await download.path(), 'utf8') };
}

// A download's name: program, what and when.
const downloadName = (program, what, suffix) =>
  new RegExp(`^${program}-${what}-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.${suffix}$`);

// The same table: text equal, numbers within 1e-12 (the browser's C library may round
// the last bit of a logarithm or a cosine otherwise).
// A cell: the same words, the numbers in it within 1e-12.
function sameCell(web, desktop) {
  const number = /-?\d+(?:\.\d+)?(?:e[-+]?\d+)?/gi;
  const words = (t) => t.replace(number, '#');
  const numbers = (t) => (t.match(number) || []).map(Number);
  if (web === desktop) return true;
  if (words(web) !== words(desktop)) return false;
  const x = numbers(web), y = numbers(desktop);
  return x.length === y.length &&
    x.every((v, k) => Math.abs(v - y[k]) <= 1e-12 * Math.max(1, Math.abs(y[k])));
}

function sameCsv(web, desktop) {
  const rows = (t) => t.trim().split(/\r?\n/).map((l) => l.split(','));
  const a = rows(web), b = rows(desktop);
  if (a.length !== b.length) return `rows ${a.length} against ${b.length}`;
  for (let i = 0; i < a.length; i++) {
    if (a[i].length !== b[i].length) return `row ${i}: ${a[i].length} cells against ${b[i].length}`;
    for (let j = 0; j < a[i].length; j++)
      if (!sameCell(a[i][j], b[i][j])) return `row ${i} cell ${j}: ${a[i][j]} against ${b[i][j]}`;
  }
  return '';
}

function desktop(program, presses, ...seedAndEnergy) {
  return execFileSync(desktopCsv, [program, String(presses), ...seedAndEnergy.map(String)], {
    cwd: dataDir, encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8' },
  });
}

const server = await serveSite(site);
const browser = await launchChromium();
try {
  const presses = { dartley: 37, stelmo: 2, rhunel: 2, kinel: 2 };
  // A desktop's screen, a projector's or a tablet's, a Chromebook's.
  const viewports = { dartley: [1600, 1200], stelmo: [1024, 768], rhunel: [1366, 768],
                      kinel: [1024, 768] };
  for (const program of ['dartley', 'stelmo', 'rhunel', 'kinel']) {
    const [width, height] = viewports[program];
    const context = await browser.newContext({ locale: 'ja-JP', viewport: { width, height } });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'],
                                   { origin: server.url.replace(/\/$/, '') });
    // Dartley's page in a browser without pictures on the clipboard.
    if (program === 'dartley')
      await context.addInitScript(() => { delete window.ClipboardItem; });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    server.sent.clear();
    await page.goto(`${server.url}${program}.html`);
    let main = await openMain(page, program, true);
    const transferred = [...server.sent.values()].reduce((a, b) => a + b, 0);
    check(transferred < 8e6, `${program}: ${(transferred / 1e6).toFixed(2)} MB transferred, under 8 MB`);

    for (let n = 0; n < presses[program]; n++)
      main = await press(page, main);
    // The page's state reads the results' summary the statistics window shows: its
    // count is the count box's.
    const counted = (main.summary || []).find((l) => /^(光子数|点の数)$/.test(l.name));
    check(counted && counted.value === control(main, 'Text2').text,
          `${program}: the page's summary counts ${counted ? counted.value : 'nothing'} ` +
          `as the window's box ${control(main, 'Text2').text}`);
    const csv = await downloadCsv(page);
    check(downloadName(program, 'results', 'csv').test(csv.name),
          `${program}: Ctrl+S downloads at once, named ${csv.name}`);
    const diff = sameCsv(csv.text, desktop(program, presses[program]));
    check(diff === '', `${program}: the CSV after ${presses[program]} presses is the desktop's${diff ? ': ' + diff : ''}`);

    if (program === 'rhunel') {
      // The histogram: the lower plot, with the sample's red bars in it.
      const plots = main.controls.filter((c) => /^Picture/.test(c.name)).sort((a, b) => b.y - a.y);
      const shot = PNG.decode(await page.screenshot({ clip: { x: plots[0].x, y: plots[0].y,
        width: plots[0].width, height: plots[0].height } }));
      let red = 0;
      for (let i = 0; i < shot.data.length; i += 4)
        if (shot.data[i] > 180 && shot.data[i + 1] < 90 && shot.data[i + 2] < 90) red++;
      check(red > 200, `rhunel: the histogram is drawn (${red} red pixels in ${plots[0].name})`);
    }

    if (program === 'dartley') {
      // Where the browser takes no pictures on its clipboard, the copy comes as a download.
      const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }),
                                            page.keyboard.press('Control+Shift+C')]).catch(() => [null]);
      check(download && download.suggestedFilename() === 'dartley.png',
            `dartley without a picture clipboard: Ctrl+Shift+C downloads ${download ? download.suggestedFilename() : 'nothing'}`);
    }

    if (program === 'rhunel') {
      // Ctrl+Shift+C: the window, at twice its size, on the browser's clipboard (a page
      // from 127.0.0.1 may write pictures there).
      await page.keyboard.press('Control+Shift+C');
      const copied = await waitFor('the picture on the clipboard', () => page.evaluate(async () => {
        const items = await navigator.clipboard.read().catch(() => []);
        const item = items.find((i) => i.types.includes('image/png'));
        return item && [...new Uint8Array(await (await item.getType('image/png')).arrayBuffer())];
      }), 10000).catch(() => null);
      const picture = copied && PNG.decode(Buffer.from(copied));
      check(picture && Math.abs(picture.width - 2 * main.width) <= 2,
            `rhunel: Ctrl+Shift+C puts the window on the clipboard at twice its width ` +
            `(${picture ? picture.width : 'nothing'} for ${main.width})`);
    }

    if (program === 'stelmo') {
      // Ctrl+T: the statistics window beside the main window, both on the page.
      await page.keyboard.press('Control+t');
      const both = await waitFor('the statistics window', async () => {
        const state = await windowsOf(page);
        const stats = state.windows.find((w) => w.kind === 'window' && w.class === 'common::StatisticsWindow');
        const now = state.windows.find((w) => w.class === main.class);
        return stats && now && [now, stats];
      });
      const [m, t] = both;
      const apart = m.frame.x + m.frame.width <= t.frame.x || t.frame.x + t.frame.width <= m.frame.x;
      check(apart && await onScreen(page, t) && await onScreen(page, m),
            `stelmo on a ${width}x${height} page: the statistics window (${t.frame.x}+${t.frame.width}) ` +
            `stands beside the main window (${m.frame.x}+${m.frame.width})`);
      await page.keyboard.press('Control+t');
    }

    // The page's menu button opens the window's menu, as a right click does.
    await page.click('#menu');
    const menu = await waitFor('the menu', async () =>
      (await windowsOf(page)).windows.find((w) => w.kind === 'menu'), 10000).catch(() => null);
    check(menu !== null, `${program}: the page's menu button opens the menu`);
    await page.keyboard.press('Escape');

    // EXIT: the program ends and the page says so, with how to start again.
    const last = (await windowsOf(page)).windows.find((w) => w.class === main.class);
    await click(page, control(last, 'Command2'));
    const said = await waitFor('the page to say the program ended', async () => {
      const text = await page.$eval('#message', (m) => m.offsetParent !== null && m.textContent);
      return text && /終了しました/.test(text) && text;
    }, 10000).catch(() => null);
    check(said !== null, `${program}: after EXIT the page says "${said}"`);
    check(errors.length === 0, `${program}: no script errors${errors.length ? ': ' + errors.join('; ') : ''}`);
    await context.close();
  }

  // English by the browser's language.
  for (const [locale, english] of [['en-US', true], ['ja-JP', false]]) {
    const context = await browser.newContext({ locale, viewport: { width: 1600, height: 1200 } });
    const page = await context.newPage();
    await page.goto(`${server.url}stelmo.html`);
    const main = await openMain(page, 'stelmo');
    const name = control(main, 'Picture1').accessibleName;
    check(english === /^[\x20-\x7e]+$/.test(name),
          `stelmo in a ${locale} browser: the track plot is named "${name}"`);
    await context.close();
  }

  // The language chosen in the menu (the page's button, then L, E) is kept in the browser:
  // after a reload the Japanese browser's page opens in English.
  {
    const context = await browser.newContext({ locale: 'ja-JP', viewport: { width: 1600, height: 1200 } });
    const page = await context.newPage();
    await page.goto(`${server.url}stelmo.html`);
    await openMain(page, 'stelmo');
    await page.click('#menu');
    await waitFor('the menu', async () => (await windowsOf(page)).windows.find((w) => w.kind === 'menu'));
    await page.keyboard.press('l');
    await page.keyboard.press('e');
    const switched = await waitFor('English', async () => {
      const main = (await windowsOf(page)).windows.find((w) => w.class === 'stelmo::Form1');
      return main && /^[\x20-\x7e]+$/.test(control(main, 'Picture1').accessibleName) && main;
    }, 10000).catch(() => null);
    check(switched !== null, 'stelmo: the menu switches a Japanese page to English');
    await page.reload();
    const main = await openMain(page, 'stelmo');
    const name = control(main, 'Picture1').accessibleName;
    check(/^[\x20-\x7e]+$/.test(name), `stelmo after a reload: still English ("${name}")`);
    await context.close();
  }

  // The keyboard alone, from the first window on, without a click into the page: Tab
  // to each window's button and Space, then F5 runs a batch in the main window.
  {
    const context = await browser.newContext({ locale: 'ja-JP', viewport: { width: 1600, height: 1200 } });
    const page = await context.newPage();
    const pressButton = async () => {
      for (let i = 0; i < 10 && (await windowsOf(page)).focus !== 'Command1'; i++)
        await page.keyboard.press('Tab');
      await page.keyboard.press('Space');
    };
    // Keys go to the window in front once a browser's Qt has activated it, a moment
    // after it shows.
    const active = (cls) => waitFor(`${cls} active`, async () => {
      const state = await windowsOf(page);
      return state && state.windows.find((w) => w.class === cls && w.active);
    });
    await page.goto(`${server.url}rhunel.html`);
    await active('rhunel::Form2');
    await pressButton();
    await active('rhunel::Form3');
    await pressButton();
    const main = await active('rhunel::Form1');
    await page.keyboard.press('F5');
    const ran = await waitFor('a batch started by F5', async () => {
      const state = await windowsOf(page);
      const now = state.windows.find((w) => w.class === 'rhunel::Form1');
      return !state.running && control(now, 'Text2').text !== control(main, 'Text2').text;
    }, 30000).catch(() => false);
    check(ran, 'rhunel by the keyboard alone: Tab and Space to the main window, F5 runs a batch');
    await context.close();
  }

  // A tablet: fingers only. Taps walk from the title window to a batch, and holding a
  // finger on a plot opens its menu.
  {
    const context = await browser.newContext({ locale: 'ja-JP', viewport: { width: 1024, height: 768 },
                                               hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const touch = await context.newCDPSession(page);
    const hold = async (c, ms) => {
      const at = { x: c.x + c.width / 2, y: c.y + c.height / 2 };
      await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
      await new Promise((resolve) => setTimeout(resolve, ms));
      await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    await page.goto(`${server.url}stelmo.html`);
    await hold(control(await windowOf(page, 'stelmo::Form2'), 'Command1'), 50);
    await hold(control(await windowOf(page, 'stelmo::Form3'), 'Command1'), 50);
    const main = await windowOf(page, 'stelmo::Form1');
    await hold(control(main, 'Command1'), 50);
    const ran = await waitFor('a batch started by a tap', async () => {
      const now = (await windowsOf(page)).windows.find((w) => w.class === 'stelmo::Form1');
      return now && control(now, 'Text2').text !== control(main, 'Text2').text;
    }, 20000).catch(() => false);
    check(ran, 'stelmo on a tablet: a tap on GO runs a batch');
    await hold(control(main, 'Picture2'), 1200);
    const menu = await waitFor('the menu', async () =>
      (await windowsOf(page)).windows.find((w) => w.kind === 'menu'), 5000).catch(() => null);
    check(menu !== null, 'stelmo on a tablet: holding a finger on a plot opens its menu');
    await context.close();
  }

  // Phones and tablets, fingers only, each with its browser's user agent and platform:
  // every program walked through the page's own strip, an energy typed there, its other
  // controls driving the window and following it, what a screen reader hears, saves as
  // downloads, and the windows within the page in either orientation.
  {
    const devices = {
      android: { viewport: { width: 360, height: 640 }, isMobile: true, platform: 'Linux armv8l',
                 userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36' },
      iphone: { viewport: { width: 640, height: 360 }, isMobile: true, platform: 'iPhone',
                userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1' },
      ipad: { viewport: { width: 1024, height: 768 }, isMobile: true, platform: 'MacIntel',
              userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Safari/605.1.15' },
      chromebook: { viewport: { width: 1024, height: 768 }, isMobile: false, platform: 'Linux x86_64',
                    userAgent: 'Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36' },
    };
    const touchContext = async (device, viewport) => {
      const d = devices[device];
      const context = await browser.newContext({
        locale: 'ja-JP', viewport: viewport || d.viewport, hasTouch: true, isMobile: d.isMobile,
        userAgent: d.userAgent, acceptDownloads: true });
      await context.addInitScript((platform) => {
        Object.defineProperty(Navigator.prototype, 'platform', { get: () => platform });
      }, d.platform);
      return context;
    };
    const stripState = (page) => page.evaluate(() => {
      const module = window.mctLoader && window.mctLoader.module();
      return module && module.mctStrip ? JSON.parse(module.mctStrip()) : null;
    });
    const mainOf = async (page, program) =>
      (await windowsOf(page)).windows.find((w) => w.class === `${program}::Form1`);
    // The strip's way on, tapped until the main window shows.
    const walkByStrip = async (page, program, places) => {
      for (const cls of ['Form2', ...(program === 'dartley' ? [] : ['Form3'])]) {
        const w = await windowOf(page, `${program}::${cls}`);
        if (places) places.push([cls, w, await onScreen(page, w)]);
        await page.locator('#strip button[data-name="Command1"]').tap();
      }
      const main = await windowOf(page, `${program}::Form1`);
      if (places) places.push(['Form1', main, await onScreen(page, main)]);
      return main;
    };
    const idle = (page, program, changedFrom) => waitFor('the batch to end', async () => {
      const state = await windowsOf(page);
      const main = state.windows.find((w) => w.class === `${program}::Form1`);
      return !state.running && main && control(main, 'Text2').text !== changedFrom && main;
    }, 120000);

    // Whole on the page: every window of every program, on a phone either way round and
    // on a tablet; the strip's controls a finger's size.
    for (const program of ['dartley', 'stelmo', 'rhunel', 'kinel']) {
      for (const viewport of [{ width: 360, height: 640 }, { width: 640, height: 360 },
                              { width: 1024, height: 768 }]) {
        const context = await touchContext(viewport.width < 1000 ? 'android' : 'ipad', viewport);
        const page = await context.newPage();
        await page.goto(`${server.url}${program}.html`);
        const places = [];
        await walkByStrip(page, program, places);
        const off = places.filter(([, , on]) => !on).map(([cls, w]) =>
          `${cls} ${w.frame.x},${w.frame.y} ${w.frame.width}x${w.frame.height}`);
        check(off.length === 0, `${program} at ${viewport.width}x${viewport.height}: every window within the page${off.length ? ' (off: ' + off.join('; ') + ')' : ''}`);
        const small = await page.$$eval('#strip button, #strip input, #strip select', (all) =>
          all.filter((c) => c.offsetParent !== null && c.getBoundingClientRect().height < 44)
            .map((c) => c.id || c.dataset.name));
        check(small.length === 0, `${program} at ${viewport.width}x${viewport.height}: the strip's controls are 44 px high${small.length ? ' (not: ' + small.join(', ') + ')' : ''}`);
        await context.close();
      }
    }

    // Each program on its device, driven through the strip alone.
    const lessons = [
      { program: 'dartley', device: 'android' },
      { program: 'stelmo', device: 'iphone', energy: '60' },
      { program: 'rhunel', device: 'ipad', energy: '30' },
      { program: 'kinel', device: 'chromebook', energy: '200' },
    ];
    for (const { program, device, energy } of lessons) {
      const context = await touchContext(device);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      const what = `${program} on ${device}`;
      await page.goto(`${server.url}${program}.html`);
      const platform = await page.evaluate(() => navigator.platform);
      check(platform === devices[device].platform, `${what}: the page sees platform ${platform}`);
      let main = await walkByStrip(page, program);
      const tap = (name) => page.locator(`#strip button[data-name="${name}"]`).tap();
      const seed = 1234;

      // A seed out of range, or not a number, is refused and said to be wrong; the run
      // keeps its seed.
      const seedBefore = (await stripState(page)).seed;
      for (const wrong of ['99999', '1e3']) {
        await page.locator('#seed').fill(wrong);
        await page.locator('#seed').press('Enter');
        const refused = await page.$eval('#seed', (e) => e.getAttribute('aria-invalid'));
        check(refused === 'true' && (await stripState(page)).seed === seedBefore,
              `${what}: the strip refuses the seed "${wrong}" and says so`);
      }
      // A seed typed in the strip starts the run again from it.
      await page.locator('#seed').tap();
      await page.locator('#seed').fill(String(seed));
      await page.keyboard.press('Enter');
      const seeded = await waitFor('the seed', async () => (await stripState(page)).seed === seed, 5000)
        .catch(() => false);
      check(seeded, `${what}: the strip's seed field reseeds the window`);

      // The energy typed in the strip's field, Return: a batch at that energy; then the
      // strip's GO once more.
      if (energy) {
        await page.locator('#energy').tap();
        await page.locator('#energy').fill(energy);
        const keyboard = await page.$eval('#energy', (e) => [e.inputMode, e.enterKeyHint]);
        check(keyboard[0] === 'decimal', `${what}: the energy field asks for the number keyboard (${keyboard})`);
        await page.keyboard.press('Enter');
      } else {
        await tap('Command1');
      }
      main = await idle(page, program, control(main, 'Text2').text);
      if (energy)
        check(control(main, 'Text1').text === energy,
              `${what}: the window's energy box follows the strip (${control(main, 'Text1').text})`);
      const before = control(main, 'Text2').text;
      await tap('Command1');
      main = await idle(page, program, before);
      const csv = await downloadOf(page, () => tap('csv'));
      check(downloadName(program, 'results', 'csv').test(csv.name), `${what}: the strip's CSV downloads as ${csv.name}`);
      const diff = sameCsv(csv.text, desktop(program, 2, seed, ...(energy ? [energy] : [])));
      check(diff === '', `${what}: the CSV after the seed, the typed energy and two batches is the desktop's${diff ? ': ' + diff : ''}`);
      for (const suffix of ['png', 'svg']) {
        const picture = await downloadOf(page, () => tap(suffix));
        check(downloadName(program, 'window', suffix).test(picture.name) &&
              (suffix === 'svg' ? /<svg/.test(picture.text) : picture.text.startsWith('\ufffdPNG')),
              `${what}: the strip saves the window as ${suffix.toUpperCase()}, downloaded as ${picture.name}`);
      }

      // The strip's GO reads as the window's (Continue once a batch has run).
      const goText = await page.$eval('#strip button[data-name="Command1"]', (b) => b.textContent);
      check(goText === control(main, 'Command1').text, `${what}: the strip's GO reads "${goText}" as the window's`);

      // What a screen reader hears: the strip as a landmark with named controls, and the
      // live region's sentence after the batch, the window's own announcement.
      const cdp = await context.newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const named = (role, name) => nodes.some((n) => n.role?.value === role &&
        (name instanceof RegExp ? name.test(n.name?.value || '') : n.name?.value === name));
      const sentence = main.description;
      check(named('navigation', '操作') && named('button', goText) &&
            (!energy || named('textbox', /keV|エネルギー/)) && named('textbox', /^乱数の種/),
            `${what}: the accessibility tree names the strip and its controls`);
      const heard = nodes.some((n) => n.role?.value === 'status' &&
        nodes.some((c) => c.parentId === n.nodeId && (c.name?.value || '').includes(sentence.slice(0, 40))));
      check(sentence && heard, `${what}: the live region says "${sentence.slice(0, 70)}…"`);
      const reading = await page.$eval('#reading', (r) => r.textContent);
      const plots = main.controls.filter((c) => /^Picture/.test(c.name));
      check(plots.length > 0 && plots.every((c) => c.accessibleDescription &&
                                                   reading.includes(c.accessibleDescription)),
            `${what}: the results region holds each plot's description`);

      if (program !== 'dartley') {
        // Speed, pause and one step through the strip, during a slow batch.
        await page.locator('#speed').selectOption('speedSlow');
        await waitFor('slow', async () => (await stripState(page)).entries.speedSlow.checked, 5000);
        const n = control(main, 'Text2').text;
        await tap('Command1');
        await waitFor('running', async () => (await stripState(page)).running, 5000);
        await tap('pause');
        const paused = await waitFor('paused', async () => {
          const st = await stripState(page);
          const m = await mainOf(page, program);
          return st.paused && m.controls.some((c) => c.name === 'PauseBanner') && st;
        }, 5000).catch(() => null);
        check(paused && paused.entries.step.enabled, `${what}: the strip's pause holds the batch and offers one step`);
        await tap('step');
        await tap('pause');
        await page.locator('#speed').selectOption('speedFast');
        main = await idle(page, program, n);
        // A key in the window moves the strip's choice: Ctrl+2 is Normal (the window
        // tapped first, on its title bar: the keys go to the window in front). Where
        // the browser says it is a Mac (an iPad's), Qt reads Ctrl as the Command key.
        await page.touchscreen.tap(main.frame.x + main.frame.width / 2, main.frame.y + 8);
        await page.keyboard.press(/Mac/.test(devices[device].platform) ? 'Meta+2' : 'Control+2');
        const followed = await waitFor('the strip to follow', async () =>
          await page.$eval('#speed', (s) => s.value) === 'speedNormal', 5000).catch(() => false);
        check(followed, `${what}: Ctrl+2 (⌘2 on a Mac's keyboard) in the window moves the strip's speed to Normal`);
        await page.locator('#speed').selectOption('speedFast');

        // Another material: the window's results start afresh, the energy kept.
        const options = await page.$$eval('#material option', (o) => o.map((x) => x.value));
        await page.locator('#material').selectOption(options[1]);
        const changed = await waitFor('the material', async () => {
          const m = await mainOf(page, program);
          return control(m, 'Text2').text === '' && (await stripState(page)).entries[options[1]].checked;
        }, 5000).catch(() => false);
        check(changed, `${what}: the strip's material list switches the window's material`);
      }

      // 10 回 through the strip: ten more batches, then the sentence once.
      const count = control(await mainOf(page, program), 'Text2').text;
      await tap('run10');
      main = await idle(page, program, count);
      check(main.description !== sentence, `${what}: 10 回 from the strip runs, announced at its end`);

      // Reset from the strip empties the window's boxes.
      await tap('Command3');
      const cleared = await waitFor('reset', async () =>
        control(await mainOf(page, program), 'Text2').text === '', 5000).catch(() => false);
      check(cleared, `${what}: the strip's Reset clears the window`);

      // Two fingers on the windows pinch the page for a closer look, and pinching back
      // returns; the window's results stay as they were (the fingers were not taps).
      const box = await screenRect(page);
      const pinch = async (from, to) => {
        const cx = Math.round(box.x + box.width / 2), cy = Math.round(box.y + box.height / 2);
        const fingers = (d) => [{ x: cx - d, y: cy, id: 0 }, { x: cx + d, y: cy, id: 1 }];
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(from) });
        for (let i = 1; i <= 10; i++)
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(from + (to - from) * i / 10) });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await new Promise((resolve) => setTimeout(resolve, 300));
        return page.evaluate(() => window.visualViewport.scale);
      };
      const closer = await pinch(30, 120);
      const back = await pinch(120, 30);
      const untouched = control(await mainOf(page, program), 'Text2').text === '';
      check(closer > 1.5 && back < 1.1 && untouched,
            `${what}: two fingers zoom the page to ${closer.toFixed(2)} and back to ${back.toFixed(2)}, the window untouched`);
      check(errors.length === 0, `${what}: no script errors${errors.length ? ': ' + errors.join('; ') : ''}`);
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
