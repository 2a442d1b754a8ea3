// The web game in headless chromium at a phone's viewport, played by touch.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { test } from 'node:test';
import { PNG } from 'pngjs';
import { PHONE, ROOT, SCREENSHOTS, SITE, button, frames, openPage, probe, siteAndBrowser, tap,
  tapButtonUntil, tapSettingUntil, touch, until, waitFirstFrame } from './browser.mjs';

const TIPS = ['stepTipSure', 'columnTipSure', 'goldTipSure', 'golderTipSure', 'dragTipSure',
  'angleTipSure', 'tipSure'];

const site = siteAndBrowser();

// The game on a fresh phone (nothing saved), once its first frame is drawn.
async function openGame() {
  const context = await site.browser.newContext(PHONE);
  const page = await openPage(context);
  await page.goto(site.server.url);
  await waitFirstFrame(page);
  return { context, page };
}

// The share of pixels in the box (CSS pixels around a centre) that pass the test.
function share(png, scale, centre, half, pass) {
  let hits = 0;
  let all = 0;
  for (let y = Math.round((centre.y - half.y) * scale); y < (centre.y + half.y) * scale; ++y) {
    for (let x = Math.round((centre.x - half.x) * scale); x < (centre.x + half.x) * scale; ++x) {
      const i = (png.width * y + x) * 4;
      hits += pass(png.data[i], png.data[i + 1], png.data[i + 2]) ? 1 : 0;
      all += 1;
    }
  }
  return hits / all;
}

const green = (r, g, b) => g > r + 40 && g > b + 20;
const white = (r, g, b) => r > 225 && g > 225 && b > 225;

// A page that only clears a WebGL2 canvas once: the yardstick of the game's start-up.
const BARE_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="width:100vw;height:100vh"></canvas><script>
const canvas = document.getElementById('c');
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext('webgl2');
requestAnimationFrame(() => {
  gl.clearColor(0.55, 0.74, 0.9, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  window.firstFrameTime = performance.now();
});
</script>`;

// Milliseconds from navigation to the first frame in a fresh profile (nothing cached), and the
// bytes of every response, as the browser received them.
async function coldStart(url, firstFrame) {
  const context = await site.browser.newContext(PHONE);
  await context.route('**/bare.html', (route) => route.fulfill({ contentType: 'text/html',
    body: BARE_PAGE }));
  const page = await context.newPage();
  const bodies = [];
  page.on('response', (response) => bodies.push(response.body().then((body) =>
    ({ file: new URL(response.url()).pathname, body }), () => null)));
  await page.goto(url);
  await page.waitForFunction(firstFrame, null, { timeout: 120000 });
  const time = await page.evaluate(firstFrame);
  const files = (await Promise.all(bodies)).filter(Boolean);
  await context.close();
  return { time, files };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('the page\'s transfer size and start-up time beside a bare WebGL2 page (printed)',
  async (t) => {
    const game = [];
    const bare = [];
    let files = [];
    for (let run = 0; run < 3; ++run) {
      const started = await coldStart(site.server.url, () => window.mergeCars.firstFrameTime);
      game.push(started.time);
      files = started.files;
      bare.push((await coldStart(`${site.server.url}bare.html`, () => window.firstFrameTime)).time);
    }
    const sizes = files.map(({ file, body }) => ({ file, raw: body.length,
      gzip: zlib.gzipSync(body).length }));
    const sum = (key) => sizes.reduce((total, size) => total + size[key], 0);
    const mb = (bytes) => (bytes / 1048576).toFixed(2);
    for (const size of sizes) {
      t.diagnostic(`${size.file}: ${mb(size.raw)} MB, ${mb(size.gzip)} MB gzipped`);
    }
    t.diagnostic(`total transfer: ${mb(sum('raw'))} MB, ${mb(sum('gzip'))} MB gzipped`);
    t.diagnostic(`first home frame ${median(game).toFixed(0)} ms after navigation, a bare WebGL2 ` +
      `page ${median(bare).toFixed(0)} ms: ${(median(game) / median(bare)).toFixed(1)} x ` +
      '(medians of 3 cold starts)');
    assert.ok(sizes.some(({ file }) => file.endsWith('.wasm')), 'the game was loaded');
  });

// The loading bar counts every byte the game loads, the code as well as the data: held before
// the code arrives, it stands at the share the other files make, not at the end.
test('the loading bar counts the bytes of all three files the game loads', async () => {
  const context = await site.browser.newContext(PHONE);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route('**/merge-cars.wasm', async (route) => {
    await held;
    await route.continue();
  });
  const page = await openPage(context);
  await page.goto(site.server.url);
  const size = (file) => fs.statSync(path.join(SITE, file)).size;
  const expected = 100 * (size('merge-cars.js') + size('merge-cars.data')) /
    (size('merge-cars.js') + size('merge-cars.data') + size('merge-cars.wasm'));
  const bar = () => page.evaluate(() => parseFloat(document.getElementById('fill').style.width) || 0);
  await page.waitForFunction((share) => parseFloat(document.getElementById('fill').style.width) >=
    share - 0.01, expected, { timeout: 60000 });
  // A few frames of the page's own: nothing more arrives while the code is held.
  await page.evaluate(() => new Promise((done) => {
    let count = 0;
    const frame = () => (++count >= 10 ? done() : requestAnimationFrame(frame));
    requestAnimationFrame(frame);
  }));
  const standing = await bar();
  assert.ok(Math.abs(standing - expected) < 0.01, `the bar stands at ${standing} %, the script and ` +
    `the data being ${expected.toFixed(2)} % of the bytes`);
  release();
  await waitFirstFrame(page);
  assert.ok(Math.abs((await bar()) - 100) < 0.01, 'full once everything is in');
  assert.deepEqual(page.problems, []);
  await context.close();
});

// Each new size of a canvas with a WebGL context allocates its buffers again: at start-up the
// context is made at the size the first frame draws, and it is not sized again before that frame.
test('the game\'s canvas gets its drawing size once, before its context is made', async () => {
  const context = await site.browser.newContext(PHONE);
  await context.addInitScript(() => {
    window.resizedAfterContext = [];
    const proto = HTMLCanvasElement.prototype;
    const getContext = proto.getContext;
    proto.getContext = function (...args) {
      const made = getContext.apply(this, args);
      this.hasContext = this.hasContext || (made !== null && this.id === 'canvas');
      return made;
    };
    for (const side of ['width', 'height']) {
      const property = Object.getOwnPropertyDescriptor(proto, side);
      Object.defineProperty(proto, side, { get: property.get, set(value) {
        if (this.hasContext && value !== property.get.call(this) && window.mergeCars &&
            window.mergeCars.firstFrameTime === null) {
          window.resizedAfterContext.push(`${side} ${property.get.call(this)} to ${value}`);
        }
        property.set.call(this, value);
      } });
    }
  });
  const page = await openPage(context);
  await page.goto(site.server.url);
  await waitFirstFrame(page);
  assert.deepEqual(await page.evaluate(() => window.resizedAfterContext), []);
  await context.close();
});

// What the first frame has no use for stays out of the game's start-up: the sound's context is
// made by the page while the files arrive (made by the game, it held up the first frame), one
// only, and the game turns on none of the WebGL extensions it does not draw with.
test('the game\'s start-up leaves out the sound\'s context and WebGL\'s extensions', async () => {
  const context = await site.browser.newContext(PHONE);
  await context.addInitScript(() => {
    window.soundContexts = [];
    const Made = window.AudioContext;
    window.AudioContext = function (...args) {
      window.soundContexts.push(window.Module && window.Module.calledRun ? 'in the game' : 'before');
      return new Made(...args);
    };
    window.extensionsAsked = [];
    const getExtension = WebGL2RenderingContext.prototype.getExtension;
    WebGL2RenderingContext.prototype.getExtension = function (name) {
      if (!window.mergeCars || window.mergeCars.firstFrameTime === null) {
        window.extensionsAsked.push(name);
      }
      return getExtension.call(this, name);
    };
  });
  const page = await openPage(context);
  await page.goto(site.server.url);
  await waitFirstFrame(page);
  assert.deepEqual(await page.evaluate(() => window.soundContexts), ['before']);
  assert.ok(await page.evaluate(() => Module.SDL2.audioContext instanceof BaseAudioContext),
    'the game plays through it');
  assert.deepEqual(await page.evaluate(() => window.extensionsAsked), []);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the first home frame shows the PLAY button and the top bar, with no console error',
  async () => {
    const { context, page } = await openGame();
    await until(page, (state) => state.frame >= 30, 'the home screen settles');
    // At most 2 drawn pixels per CSS pixel, fewer while frames run long, never under 1.
    const scale = await page.evaluate(() => Module.canvas.width / Module.canvas.clientWidth);
    assert.ok(scale >= 1 && scale <= 2, `the render scale ${scale}`);
    const height = await page.evaluate(() => Module.canvas.height / Module.canvas.clientHeight);
    assert.ok(Math.abs(height - scale) < 0.01, `the same along both sides: ${height}`);

    fs.mkdirSync(SCREENSHOTS, { recursive: true });
    const file = path.join(SCREENSHOTS, 'web-home-390x844@3.png');
    fs.writeFileSync(file, await page.screenshot());
    const png = PNG.sync.read(fs.readFileSync(file));
    assert.equal(png.width, 1170);

    assert.equal(await page.isVisible('#notice'), false, 'the loading bar is gone');
    const play = await button(page, 'playBtn');
    assert.ok(play && play.interactable, 'PLAY is there to tap');
    assert.ok(share(png, 3, play, { x: 60, y: 12 }, green) > 0.6, 'the PLAY button is drawn');
    assert.ok(share(png, 3, play, { x: 50, y: 10 }, white) > 0.05, 'with its label');
    const buy = await button(page, 'buyPowerBtn');
    assert.ok(buy, 'the top bar has its + button');
    assert.ok(share(png, 3, buy, { x: 18, y: 18 }, green) > 0.3, 'the top bar is drawn');
    assert.ok(share(png, 3, { x: 195, y: buy.y }, { x: 180, y: 14 }, white) > 0.02,
      'with its counts');
    assert.deepEqual(page.problems, []);
    await context.close();
  });

// Taps PLAY and confirms the tips until a vehicle waits on the launch area.
async function startLevel(page) {
  await tapButtonUntil(page, 'playBtn', (state) => state.levelRunning, 'a level starts');
  for (let i = 0; i < 600; ++i) {
    const state = await probe(page);
    let tip = null;
    for (const name of TIPS) {
      const shown = await button(page, `${name}Btn`);
      if (shown && shown.interactable) {
        tip = name;
      }
    }
    if (tip) {
      await tapButtonUntil(page, `${tip}Btn`, () => true, `${tip} is tapped`);
      await frames(page, 30);
    } else if (state.state === 'UpdateSMFindShootVehicle' && state.controlled) {
      return state;
    } else {
      await frames(page, 2);
    }
  }
  throw new Error(`no vehicle to shoot: ${JSON.stringify(await probe(page))}`);
}

// A finger down on the waiting vehicle until the touch takes it (it may still be arriving).
async function takeVehicle(page, from) {
  for (let tries = 0; tries < 20; ++tries) {
    await touch(page, 'touchStart', from);
    await frames(page, 2);
    if ((await probe(page)).state === 'UpdateSMDragShootVehicle') {
      break;
    }
    await touch(page, 'touchEnd', from);
    await frames(page, 10);
  }
  assert.equal((await probe(page)).state, 'UpdateSMDragShootVehicle', 'the touch took the vehicle');
}

// Touches the waiting vehicle, pulls it back toward the bottom over a few frames, lets go.
async function shoot(page, state) {
  const from = state.controlled;
  await takeVehicle(page, from);
  const to = { x: from.x, y: 844 - 10 };
  for (let i = 1; i <= 8; ++i) {
    await touch(page, 'touchMove', { x: from.x, y: from.y + ((to.y - from.y) * i) / 8 });
    await frames(page, 1);
  }
  await touch(page, 'touchEnd', to);
}

test('a touch drag shoots the vehicle: the step counter drops and the vehicle flies', async () => {
  const { context, page } = await openGame();
  const ready = await startLevel(page);
  const shot = ready.vehicles.find((vehicle) => vehicle.id === ready.controlled.id);
  await shoot(page, ready);
  const next = await until(page, (state) => state.state === 'UpdateSMFindShootVehicle' &&
    state.controlled && state.controlled.id !== ready.controlled.id, 'the next vehicle waits');
  assert.equal(next.step, ready.step - 1);
  const flown = next.vehicles.find((vehicle) => vehicle.id === shot.id);
  assert.ok(flown, 'the shot vehicle is on the board');
  assert.ok(Math.hypot(flown.x - shot.x, flown.z - shot.z) > 1,
    `the shot vehicle left the launch area: ${JSON.stringify([shot, flown])}`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the phone buzzes at the release of a shot, and a browser without vibration plays on', async () => {
  for (const hasMotor of [true, false]) {
    const context = await site.browser.newContext(PHONE);
    await context.addInitScript((motor) => {
      window.buzzes = [];
      if (motor) {
        navigator.vibrate = (pattern) => { window.buzzes.push(pattern); return true; };
      } else {
        delete Navigator.prototype.vibrate;
      }
    }, hasMotor);
    const page = await openPage(context);
    await page.goto(site.server.url);
    await waitFirstFrame(page);
    const ready = await startLevel(page);
    await shoot(page, ready);
    await until(page, (state) => state.step === ready.step - 1, 'the shot is taken');
    const buzzes = await page.evaluate(() => window.buzzes);
    if (hasMotor) {
      assert.ok(buzzes.length >= 1, 'the release buzzes');
      assert.ok(buzzes.every((pattern) => Array.isArray(pattern) && pattern.length >= 1 &&
        pattern.every((ms) => Number.isInteger(ms) && ms > 0 && ms < 200)),
        `short buzzes in milliseconds: ${JSON.stringify(buzzes)}`);
    } else {
      assert.deepEqual(buzzes, []);
    }
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

// Down on the waiting vehicle and a pull toward the bottom, held; the finger is left down.
async function pullAndHold(page, state) {
  const from = state.controlled;
  await takeVehicle(page, from);
  for (let i = 1; i <= 8; ++i) {
    await touch(page, 'touchMove', { x: from.x, y: from.y + 20 * i });
    await frames(page, 1);
  }
  await frames(page, 20);
  assert.equal((await probe(page)).state, 'UpdateSMDragShootVehicle', 'the pull is held');
}

test('a touch the browser cancels mid-pull, or a second finger, is no shot', async () => {
  const { context, page } = await openGame();
  const ready = await startLevel(page);
  const waiting = (state) => state.state === 'UpdateSMFindShootVehicle' &&
    state.controlled && state.controlled.id === ready.controlled.id;

  await pullAndHold(page, ready);
  await page.touch.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  let after = await until(page, waiting, 'the cancelled pull leaves the vehicle waiting', 60);
  await frames(page, 30);
  after = await probe(page);
  assert.ok(waiting(after), `no shot: ${JSON.stringify(after)}`);
  assert.equal(after.step, ready.step, 'no step spent');

  await pullAndHold(page, ready);
  const from = ready.controlled;
  await page.touch.send('Input.dispatchTouchEvent', { type: 'touchStart',
    touchPoints: [{ x: from.x, y: from.y + 160, id: 1 }, { x: from.x + 80, y: from.y, id: 2 }] });
  await frames(page, 5);
  await touch(page, 'touchEnd', from);
  await frames(page, 30);
  after = await probe(page);
  assert.ok(waiting(after), `a pinch is no shot: ${JSON.stringify(after)}`);
  assert.equal(after.step, ready.step);

  await shoot(page, await probe(page));
  await until(page, (state) => state.step === ready.step - 1, 'a real pull still shoots');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the progress and the volumes are still there after a reload', async () => {
  const { context, page } = await openGame();
  const fresh = await probe(page);
  await tapSettingUntil(page, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
  await tapSettingUntil(page, 'soundBtn', (state) => state.sound !== fresh.sound, 'sound steps');
  await startLevel(page);
  const played = await probe(page);
  assert.notEqual(played.power, fresh.power, 'starting a level spends gasoline');

  await page.reload();
  await waitFirstFrame(page);
  const reloaded = await probe(page);
  for (const key of ['power', 'gold', 'level', 'music', 'sound']) {
    assert.equal(reloaded[key], played[key], key);
  }
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a damaged save is set aside and play starts from defaults', async () => {
  const { context, page } = await openGame();
  const fresh = await probe(page);
  await tapSettingUntil(page, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
  await page.evaluate(() => localStorage.setItem('merge-cars.save', '{"layout": 1, "entr'));

  await page.reload();
  await waitFirstFrame(page);
  const reloaded = await probe(page);
  assert.equal(reloaded.music, fresh.music, 'the volume is back at its default');
  const aside = await page.evaluate(() => Object.keys(localStorage)
    .filter((key) => key.startsWith('merge-cars.save.damaged-'))
    .map((key) => localStorage.getItem(key)));
  assert.deepEqual(aside, ['{"layout": 1, "entr'], 'the damaged save was kept aside');
  assert.ok(page.lines.some((line) => /could not be read \(it is not JSON\)/.test(line)),
    'the player is told');
  // A new save is written from then on.
  await tapSettingUntil(page, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('merge-cars.save')));
  assert.equal(saved.entries['music volume'], (await probe(page)).music);
  await context.close();
});

// Two tabs once each wrote the progress they held over the other's: a win was lost and spent
// gasoline came back.
test('a second tab says the game is open elsewhere, writes nothing, and can take it over',
  async () => {
    const { context, page: first } = await openGame();
    const fresh = await probe(first);
    const second = await openPage(context);
    await second.goto(site.server.url);
    await second.waitForSelector('#notice.elsewhere #takeOver', { state: 'visible' });
    assert.match(await second.textContent('#message'), /open in another tab or window/);

    await tapSettingUntil(first, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
    const played = await probe(first);
    assert.equal(await second.evaluate(() => window.mergeCars.firstFrameTime), null,
      'the second tab started no game');

    await second.tap('#takeOver');
    await waitFirstFrame(second);
    assert.equal((await probe(second)).music, played.music, 'the progress came along');
    await first.waitForSelector('#notice.elsewhere', { state: 'visible' });
    assert.match(await first.textContent('#message'), /now played in another tab/);
    const stopped = (await probe(first)).frame;
    await tapSettingUntil(second, 'soundBtn', (state) => state.sound !== played.sound,
      'sound steps');
    assert.equal((await probe(first)).frame, stopped, 'the first tab runs no more frames');
    const saved = await second.evaluate(() => JSON.parse(localStorage.getItem('merge-cars.save')));
    assert.equal(saved.entries['sound volume'], (await probe(second)).sound);
    assert.deepEqual([...first.problems, ...second.problems], []);
    await context.close();
  });

// Storage that is full, refused or throwing once went unseen: play went on and a reload brought
// back old progress.
test('a save the browser refuses is shown on screen and tried again', async () => {
  const cases = [
    { name: 'setItem throwing', told: 'the browser refused to store it',
      init: () => { Storage.prototype.setItem = () => { throw new Error('broken'); }; } },
    { name: 'storage refused', told: 'the browser does not let the game use its storage',
      init: () => Object.defineProperty(window, 'localStorage', {
        get: () => { throw new DOMException('denied', 'SecurityError'); } }) },
  ];
  for (const { name, told, init } of cases) {
    const context = await site.browser.newContext(PHONE);
    await context.addInitScript(init);
    const page = await openPage(context);
    await page.goto(site.server.url);
    await waitFirstFrame(page);
    const fresh = await probe(page);
    await tapSettingUntil(page, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
    await until(page, (state) => state.saveWarning === `Progress can't be saved: ${told}`, name);
    await context.close();
  }

  // A full storage, filled for real: the save fails until there is room again, and a damaged
  // save that cannot be kept aside is never written over.
  const { context, page } = await openGame();
  // Fills the storage to its last byte, in ever smaller items.
  const fill = () => {
    for (const size of [1 << 20, 1 << 10, 1 << 4, 1]) {
      try {
        for (let i = 0; ; ++i) {
          localStorage.setItem(`filler-${size}-${i}`, 'x'.repeat(size));
        }
      } catch {
        // full at this size: go on with smaller ones
      }
    }
  };
  const room = () => Object.keys(localStorage).filter((key) => key.startsWith('filler-'))
    .forEach((key) => localStorage.removeItem(key));
  const fresh = await probe(page);
  // Without its item the save needs room of its own, however its values change.
  await page.evaluate(() => localStorage.removeItem('merge-cars.save'));
  await page.evaluate(fill);
  await tapSettingUntil(page, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
  await until(page, (state) => state.saveWarning ===
    'Progress can\'t be saved: the browser\'s storage is full', 'the storage is full');
  const wanted = (await probe(page)).music;
  await page.evaluate(room);
  await until(page, (state) => state.saveWarning === '', 'saved again within 3 s', 400);
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('merge-cars.save')));
  assert.equal(saved.entries['music volume'], wanted);

  await page.evaluate(() => localStorage.setItem('merge-cars.save', '{"layout": 1, "entr'));
  await page.evaluate(fill);
  await page.reload();
  await waitFirstFrame(page);
  await until(page, (state) => /the damaged save cannot be kept aside/.test(state.saveWarning),
    'the damaged save is waiting');
  await tapSettingUntil(page, 'musicBtn', (state) => state.music !== fresh.music, 'music steps');
  assert.equal(await page.evaluate(() => localStorage.getItem('merge-cars.save')),
    '{"layout": 1, "entr', 'the damaged save is left as it was');
  await page.evaluate(room);
  await context.close();
});

// One odd value once threw the whole save away: level 20 became 0.
test('a save with odd values keeps the rest of the progress', async () => {
  const { context, page } = await openGame();
  await page.evaluate(() => localStorage.setItem('merge-cars.save',
    '{"layout": 7, "entries": {"level": 5, "gold": 3e9, "power": 1.5, "music volume": 50}}'));
  await page.reload();
  await waitFirstFrame(page);
  const state = await probe(page);
  assert.equal(state.level, 5);
  assert.equal(state.music, 50);
  assert.equal(state.saveWarning, '');
  assert.ok(page.lines.some((line) => /"gold" \(3000000000\.0\)/.test(line)), 'the player is told');
  await context.close();
});

test('a browser without WebGL2 gets a sentence instead of a blank page', async () => {
  const context = await site.browser.newContext(PHONE);
  await context.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  const page = await openPage(context);
  await page.goto(site.server.url);
  const notice = page.locator('#message');
  assert.match(await notice.textContent(), /needs WebGL2/);
  assert.equal(await page.isVisible('#message'), true);
  assert.equal(await page.evaluate(() => typeof window.Module), 'undefined', 'the game is not loaded');
  await context.close();
});

// Tells the page it was hidden or shown, as switching tabs or apps does.
async function setHidden(page, hidden) {
  await page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', { value: isHidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: isHidden ? 'hidden' : 'visible',
      configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Headless chromium lets sound start without a gesture, so this shows the sound running after
// the first tap, not that the tap was needed.
test('the sound runs after the first tap; a hidden page pauses the game', async () => {
  const { context, page } = await openGame();
  const audio = () => page.evaluate(() => Module.SDL2.audioContext.state);
  await tap(page, { x: 20, y: 420 });  // on the board, where nothing is pressed
  assert.equal(await audio(), 'running');

  await setHidden(page, true);
  assert.equal((await probe(page)).away, true);
  await setHidden(page, false);
  const shown = await probe(page);
  assert.equal(shown.away, false);
  await frames(page, 10);
  assert.deepEqual(page.problems, []);
  await context.close();
});

// The trace lines of a scripted run with a fixed seed, read from the console. A watched run does
// not depend on the screen: a small one keeps SwiftShader's drawing short.
async function tracedRun(script) {
  const context = await site.browser.newContext({ ...PHONE, viewport: { width: 135, height: 240 },
    deviceScaleFactor: 1 });
  await context.addInitScript((text) => {
    window.mergeCarsFiles = { '/run/script.jsonl': text };
    window.mergeCarsArgs = ['--script', '/run/script.jsonl', '--seed', '5', '--today',
      '2026-12-22', '--trace', '-'];
  }, script);
  const page = await openPage(context);
  await page.goto(site.server.url);
  await page.waitForFunction(() => window.mergeCars.ended !== null, null, { timeout: 300000 });
  assert.equal(await page.evaluate(() => window.mergeCars.ended), 0);
  assert.deepEqual(page.problems, []);
  await context.close();
  return page.lines.filter((line) => line.startsWith('{"f":'));
}

const SCRIPT = path.join(ROOT, 'tests/fixtures/web/two_shots.jsonl');

test('the same script and seed give the same trace twice', async (t) => {
  const script = fs.readFileSync(SCRIPT, 'utf8');
  const first = await tracedRun(script);
  const second = await tracedRun(script);
  assert.ok(first.filter((line) => line.includes('UpdateSMSpawnShootVehicle')).length >= 2,
    'both shots are taken');
  assert.deepEqual(second, first);

  // Told, not required: the native runner's trace of the same run, where it is built.
  const sim = path.join(ROOT, 'build/app/sim/sim');
  if (fs.existsSync(sim)) {
    const native = execFileSync(sim, ['--script', SCRIPT, '--seed', '5', '--today', '2026-12-22',
      '--trace', '-'], { encoding: 'utf8' }).trim().split('\n');
    const differ = native.findIndex((line, i) => line !== first[i]);
    t.diagnostic(differ < 0 && native.length === first.length
      ? `native and web traces match (${native.length} lines)`
      : `native and web traces first differ at line ${differ + 1}: ${native[differ]} / ${first[differ]}`);
  }
});
