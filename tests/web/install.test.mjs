// The web game as an installed app: its manifest, offline play after one visit, a new version
// taking over with the save kept, and full screen at the first tap.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { PHONE, SITE, button, launchOptions, openPage, probe, serve, tap, tapSettingUntil,
  waitFirstFrame } from './browser.mjs';

let site;
let server;

// A copy of the site, so that a test can publish a new version of it.
before(async () => {
  site = fs.mkdtempSync(path.join(os.tmpdir(), 'merge-cars-site-'));
  fs.cpSync(SITE, site, { recursive: true });
  server = await serve(site);
});

after(() => {
  server?.stop();
  fs.rmSync(site, { recursive: true, force: true });
});

// The browser's own profile (an incognito one is never installable), on the phone.
async function openProfile() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'merge-cars-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...PHONE, ...launchOptions() });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page: await openPage(context), close };
}

const kept = (page) => page.evaluate(() => caches.keys());

async function until(done, what) {
  for (let tries = 0; tries < 600; ++tries) {
    if (await done()) {
      return;
    }
    await new Promise((wake) => setTimeout(wake, 100));
  }
  throw new Error(`never happened: ${what}`);
}

test('after one visit the game is installable and plays offline; a new version takes over and ' +
  'keeps the save', async () => {
  const { context, page, close } = await openProfile();
  try {
    await page.goto(server.url);
    await waitFirstFrame(page);

    const { data, errors } = await page.touch.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Merge Cars');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
    for (const icon of ['192x192 any', '512x512 any', '512x512 maskable']) {
      assert.ok(icons.includes(icon), `an icon ${icon}: ${icons}`);
    }
    for (const icon of manifest.icons) {
      const response = await page.request.get(new URL(icon.src, server.url).href);
      const png = await response.body();
      assert.equal(png.readUInt32BE(16), Number(icon.sizes.split('x')[0]), `${icon.src} width`);
    }

    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual((await page.touch.send('Page.getInstallabilityErrors')).installabilityErrors,
      [], 'the browser would install it');
    const first = await kept(page);
    assert.equal(first.length, 1, 'one version is kept');

    const fresh = await probe(page);
    await tapSettingUntil(page, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
    const saved = (await probe(page)).music;

    await context.setOffline(true);
    await page.reload();
    await waitFirstFrame(page);
    const offline = await probe(page);
    assert.equal(offline.music, saved, 'offline, the save is there');
    assert.ok((await button(page, 'playBtn')).interactable, 'and PLAY can be tapped');
    assert.deepEqual(page.problems, []);
    await context.setOffline(false);

    // A new version: its service worker and page differ.
    const worker = path.join(site, 'service-worker.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8')
      .replace(/const VERSION = "[^"]*"/, 'const VERSION = "next"'));
    const index = path.join(site, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
      .replace('<title>', '<meta name="version" content="next"><title>'));
    for (const file of [worker, index]) {
      fs.rmSync(`${file}.br`);
      fs.rmSync(`${file}.gz`);
    }
    await page.reload();
    await waitFirstFrame(page);
    await until(async () => (await kept(page)).join() === 'merge-cars-next',
      'the new version is kept in place of the old one');
    await page.reload();
    await waitFirstFrame(page);
    assert.equal(await page.evaluate(() => document.querySelector('meta[name=version]')?.content),
      'next', 'the new version runs');
    assert.equal((await probe(page)).music, saved, 'with the save it had');
    assert.deepEqual(page.problems, []);
  } finally {
    await close();
  }
});

test('the first tap asks for full screen', async () => {
  const { page, close } = await openProfile();
  try {
    await page.goto(server.url);
    await waitFirstFrame(page);
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    await tap(page, { x: 20, y: 420 });  // on the board, where nothing is pressed
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement,
      null, { timeout: 10000 });
    assert.deepEqual(page.problems, []);
  } finally {
    await close();
  }
});
