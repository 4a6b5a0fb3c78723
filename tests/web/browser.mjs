// SPDX-License-Identifier: MIT
// What the web test and the web benchmark share: the site served on 127.0.0.1 as a web
// server sends it (gzip when the browser accepts it, every byte counted), Debian's
// Chromium headless, and a page's windows read through the page's own hook.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.txt': 'text/plain; charset=utf-8', '.svg': 'image/svg+xml',
  '.csv': 'text/csv', '.webmanifest': 'application/manifest+json',
};

// A static server for the site; `sent` counts the bytes of bodies sent, by path, and
// `requests` the requests answered. On a given port, a site can be served again at the
// same origin (a browser keeps a site's service worker and caches by origin).
export async function serveSite(root, port = 0) {
  const gzipped = new Map();
  const sent = new Map();
  const requests = new Map();
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (path.includes('..')) { res.writeHead(400).end(); return; }
    const file = join(root, path.endsWith('/') ? path + 'index.html' : path);
    let body;
    try { body = await readFile(file); } catch { res.writeHead(404).end(); return; }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache' };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      if (!gzipped.has(file)) gzipped.set(file, gzipSync(body, { level: 9 }));
      body = gzipped.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    sent.set(path, (sent.get(path) || 0) + body.length);
    requests.set(path, (requests.get(path) || 0) + 1);
    res.writeHead(200, headers).end(body);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    sent,
    requests,
    // Closed at once, the browser's kept-alive connections too: the site is gone.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Debian's Chromium, headless, with nothing reaching out of the machine.
export async function launchChromium() {
  const { chromium } = require('playwright-core');
  return chromium.launch({
    executablePath: process.env.MCT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-quic', '--no-first-run'],
  });
}

// The page's windows and whether a batch runs (the program's mctWindows hook); null
// until the program runs.
export async function windowsOf(page) {
  return page.evaluate(() => {
    const module = window.mctLoader && window.mctLoader.module();
    return module && module.mctWindows ? JSON.parse(module.mctWindows()) : null;
  });
}

export async function waitFor(what, check, timeoutMs = 60000) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export function control(window, name) {
  const c = window.controls.find((c) => c.name === name);
  if (!c) throw new Error(`no ${name} in "${window.title}"`);
  return c;
}

// The program's screen is its canvas, and Qt places it where the canvas lies in the
// page: a window's place on that screen is its place in the page.
export async function screenRect(page) {
  return page.$eval('#screen', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
}

export async function click(page, c) {
  await page.mouse.click(c.x + c.width / 2, c.y + c.height / 2);
}
