// A popup dims the whole screen, the notch and home-bar bands included, not only the safe area.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PNG } from 'pngjs';
import { PHONE, button, frames, openPage, siteAndBrowser, tapButtonUntil,
  waitFirstFrame } from './browser.mjs';

const site = siteAndBrowser();

// Mean brightness (0-255) of the rows from `top` to `bottom` CSS pixels, across the screen.
function brightness(png, top, bottom) {
  const scale = png.width / PHONE.viewport.width;
  let sum = 0;
  let count = 0;
  for (let y = Math.round(top * scale); y < Math.round(bottom * scale); ++y) {
    for (let x = 0; x < png.width; ++x) {
      const i = (png.width * y + x) * 4;
      sum += (png.data[i] + png.data[i + 1] + png.data[i + 2]) / 3;
      count += 1;
    }
  }
  return sum / count;
}

test('the buy-power popup dims the notch and home-bar bands as well as the safe area', async () => {
  const context = await site.browser.newContext(PHONE);
  const page = await openPage(context);
  await page.touch.send('Emulation.setSafeAreaInsetsOverride',
    { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  await page.goto(site.server.url);
  await waitFirstFrame(page);
  await frames(page, 30);
  const bands = { notch: [2, 45], middle: [400, 440], homeBar: [812, 842] };
  const shot = async () => PNG.sync.read(await page.screenshot());
  const before = await shot();
  await tapButtonUntil(page, 'buyPowerBtn', () => true, 'the buy-power popup opens');
  for (let i = 0; i < 60 && !(await button(page, 'buyPowerCloseBtn'))?.interactable; ++i) {
    await frames(page, 5);
  }
  await frames(page, 30);
  const dimmed = await shot();
  for (const [band, [top, bottom]] of Object.entries(bands)) {
    const was = brightness(before, top, bottom);
    const now = brightness(dimmed, top, bottom);
    assert.ok(now < was * 0.75, `the ${band} band is dimmed: ${was.toFixed(0)} to ${now.toFixed(0)}`);
  }
  assert.deepEqual(page.problems, []);
  await context.close();
});
