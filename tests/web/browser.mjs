// What the browser tests share: the static server over the built site, Debian's chromium at a
// phone's viewport, touches through the DevTools protocol and the game's probe.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(here, '../..');
export const SITE = process.env.MERGE_CARS_SITE || path.join(ROOT, 'build-web/site');
export const SCREENSHOTS = path.join(ROOT, 'build/screenshots');

// A phone in portrait: 390 x 844 CSS pixels at 3 device pixels each, touch only.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };

// The site's server (scripts/web-server: precompressed files, as a host sends them) on a free
// port of the loopback address; stop() ends it.
export async function serve(directory = SITE) {
  const server = spawn(path.join(ROOT, 'scripts/web-server'), [directory, '0', '127.0.0.1'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  server.stdout.setEncoding('utf8');
  while (!/port (\d+)/.test(output)) {
    const [chunk] = await Promise.race([once(server.stdout, 'data'),
      once(server, 'exit').then(() => { throw new Error('the static server did not start'); })]);
    output += chunk;
  }
  const port = Number(/port (\d+)/.exec(output)[1]);
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

// Debian's chromium with WebGL2 on the CPU through SwiftShader: headless machines have no GPU.
export function launchOptions() {
  return { executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] };
}

export function launch() {
  return chromium.launch(launchOptions());
}

// One server and one browser for a test file, made before its first test and closed after its
// last: the tests read `site.server` and `site.browser`.
export function siteAndBrowser() {
  const site = { server: null, browser: null };
  before(async () => {
    site.server = await serve();
    site.browser = await launch();
  });
  after(async () => {
    await site.browser?.close();
    site.server?.stop();
  });
  return site;
}

// A page that keeps every console error and uncaught exception in page.problems, and every
// console line in page.lines.
export async function openPage(context) {
  const page = await context.newPage();
  page.problems = [];
  page.lines = [];
  page.on('console', (message) => {
    page.lines.push(message.text());
    if (message.type() === 'error') {
      page.problems.push(message.text());
    }
  });
  page.on('pageerror', (error) => page.problems.push(error.message));
  page.touch = await context.newCDPSession(page);
  return page;
}

export async function waitFirstFrame(page) {
  await page.waitForFunction(() => window.mergeCars && window.mergeCars.firstFrameTime !== null,
    null, { timeout: 120000 });
}

export async function probe(page) {
  return page.evaluate(() => JSON.parse(UTF8ToString(Module._merge_cars_probe())));
}

export async function button(page, name) {
  return page.evaluate((buttonName) => {
    const text = UTF8ToString(Module.ccall('merge_cars_button', 'number', ['string'],
      [buttonName]));
    return JSON.parse(text);
  }, name);
}

// Waits until the game has drawn `count` more frames.
export async function frames(page, count) {
  const start = (await probe(page)).frame;
  await page.waitForFunction((until) => JSON.parse(UTF8ToString(Module._merge_cars_probe()))
    .frame >= until, start + count, { timeout: 60000, polling: 'raf' });
}

// Polls the probe once a frame until done(probe) holds; fails after `limit` frames.
export async function until(page, done, what, limit = 1200) {
  for (let i = 0; i < limit; ++i) {
    const state = await probe(page);
    if (done(state)) {
      return state;
    }
    await frames(page, 1);
  }
  throw new Error(`never happened: ${what}; last state ${JSON.stringify(await probe(page))}`);
}

export async function touch(page, type, point) {
  await page.touch.send('Input.dispatchTouchEvent', { type,
    touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1 }] });
}

// A finger down and up on the point, a few frames apart.
export async function tap(page, point) {
  await touch(page, 'touchStart', point);
  await frames(page, 2);
  await touch(page, 'touchEnd', point);
  await frames(page, 2);
}

// Taps the named button of the settings screen until done(probe) holds: the home screen's
// SETTINGS opens the screen first, and its BACK closes it after.
export async function tapSettingUntil(page, name, done, what) {
  for (let taps = 0; taps < 20 && !(await button(page, name))?.interactable; ++taps) {
    const open = await button(page, 'settingsBtn');
    if (open && open.interactable) {
      await tap(page, open);
    } else {
      await frames(page, 5);
    }
  }
  const state = await tapButtonUntil(page, name, done, what);
  await tap(page, await button(page, 'settingsBackBtn'));
  return state;
}

// Taps the named button until done(probe) holds within 20 frames of a tap (a popup takes taps
// only once it has come in).
export async function tapButtonUntil(page, name, done, what) {
  for (let taps = 0; taps < 20; ++taps) {
    const target = await button(page, name);
    if (target && target.interactable) {
      await tap(page, target);
      try {
        return await until(page, done, what, 20);
      } catch {
        // not yet: tap again
      }
    } else {
      await frames(page, 5);
    }
  }
  throw new Error(`tapping ${name} never led to: ${what}`);
}
