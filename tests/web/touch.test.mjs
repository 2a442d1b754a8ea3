// What a finger meets at each phone and tablet shape the game is played at, portrait and
// landscape: every button of every screen (home, level map, play, popups, pause) at least a
// fingertip on its shorter side and every text large enough to read, measured from the game's own
// layout (Module._merge_cars_layout) in CSS pixels.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PHONE, frames, openPage, siteAndBrowser, waitFirstFrame } from './browser.mjs';

const SHAPES = [[390, 844, 3], [360, 800, 3], [412, 915, 2.6], [375, 667, 2], [844, 390, 3],
  [768, 1024, 2]];
const FINGER = 44;  // CSS pixels
const SMALLEST_TEXT = 12;

const site = siteAndBrowser();

async function layoutAt(width, height, scale) {
  const context = await site.browser.newContext({ ...PHONE, viewport: { width, height },
    deviceScaleFactor: scale });
  const page = await openPage(context);
  await page.goto(site.server.url);
  await waitFirstFrame(page);
  await frames(page, 2);
  const layout = await page.evaluate(() => JSON.parse(UTF8ToString(Module._merge_cars_layout())));
  await context.close();
  return layout;
}

// The buttons under a fingertip and the texts too small to read at one shape, and a line of its
// smallest of each.
async function faultsAt([width, height, scale]) {
  const shape = `${width}x${height}@${scale}`;
  const { buttons, texts } = await layoutAt(width, height, scale);
  for (const name of ['playBtn', 'dailyBtn', 'buyPowerBtn', 'mapBackBtn', 'pauseBtn',
    'buyPowerCloseBtn', 'winShareBtn', 'finishShareBtn']) {
    assert.ok(buttons.some((b) => b.name === name), `${shape}: ${name} is measured`);
  }
  const side = (b) => Math.min(b.width, b.height);
  const small = buttons.filter((b) => side(b) < FINGER).map((b) => `${b.name} ${side(b).toFixed(1)}`);
  const tiny = texts.filter((t) => t.size < SMALLEST_TEXT).map((t) => `"${t.text}" ${t.size.toFixed(1)}`);
  console.log(`${shape}: smallest button ${Math.min(...buttons.map(side)).toFixed(1)}, ` +
    `smallest text ${Math.min(...texts.map((t) => t.size)).toFixed(1)} CSS px`);
  // The first few of each, and how many more.
  const listed = (all) => all.slice(0, 8).join(', ') + (all.length > 8 ? ` and ${all.length - 8} more` : '');
  const faults = [];
  if (small.length) {
    faults.push(`${shape}: buttons under ${FINGER} px: ${listed(small)}`);
  }
  if (tiny.length) {
    faults.push(`${shape}: texts under ${SMALLEST_TEXT} px: ${listed([...new Set(tiny)])}`);
  }
  return faults;
}

test('every button is a fingertip and every text readable on phones and tablets upright',
  async () => {
    const faults = [];
    for (const shape of SHAPES.filter(([width, height]) => width < height)) {
      faults.push(...await faultsAt(shape));
    }
    assert.deepEqual(faults, []);
  });

// A phone on its side gets the landscape arrangement, drawn at its own scale.
test('every button is a fingertip and every text readable on a phone on its side', async () => {
  const faults = [];
  for (const shape of SHAPES.filter(([width, height]) => width > height)) {
    faults.push(...await faultsAt(shape));
  }
  assert.deepEqual(faults, []);
});
