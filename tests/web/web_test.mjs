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
import { existsSync, readFileSync } from 'node:fs';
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
  check(readFileSync(`${site}/dartley.wasm`).includes(about),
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

// Ctrl+S, then Return in the save dialog: the browser's download, as text.
async function downloadCsv(page) {
  await page.keyboard.press('Control+s');
  // Enter once the dialog has the keyboard (a browser's Qt activates it a moment after
  // it shows).
  await waitFor('the save dialog', async () => (await windowsOf(page))?.windows.find(
    (w) => w.class === 'QFileDialog' && w.active));
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.keyboard.press('Enter')]);
  return { name: download.suggestedFilename(), text: readFileSync(await download.path(), 'utf8') };
}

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

function desktop(program, presses) {
  return execFileSync(desktopCsv, [program, String(presses)], {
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
    check(csv.name === `${program}.csv`, `${program}: the download is named ${csv.name}`);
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
} finally {
  await browser.close();
  await server.close();
}
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
