// The web game on a phone's changing screen: a notch that moves to the side when it turns.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PHONE, button, frames, openPage, probe, siteAndBrowser,
  waitFirstFrame } from './browser.mjs';

const site = siteAndBrowser();

// The screen's safe area as a phone reports it, CSS pixels.
async function setSafeArea(page, insets) {
  await page.touch.send('Emulation.setSafeAreaInsetsOverride', { insets });
}

const near = (actual, expected) => Math.abs(actual - expected) < 1;

test('turned to landscape, the game keeps clear of the notch at its side, and back', async () => {
  const context = await site.browser.newContext(PHONE);
  const page = await openPage(context);
  await setSafeArea(page, { top: 47, bottom: 34, left: 0, right: 0 });
  await page.goto(site.server.url);
  await waitFirstFrame(page);
  await frames(page, 5);
  const portrait = await probe(page);
  assert.ok([47, 34, 0, 0].every((side, i) => near(portrait.insets[i], side)),
    `portrait insets ${portrait.insets}`);
  const upright = await button(page, 'settingsBtn');

  // Turned: the notch is at the left, the home bar shorter.
  await setSafeArea(page, { top: 0, bottom: 21, left: 47, right: 47 });
  await page.setViewportSize({ width: 844, height: 390 });
  await frames(page, 5);
  const landscape = await probe(page);
  assert.ok([0, 21, 47, 47].every((side, i) => near(landscape.insets[i], side)),
    `landscape insets ${landscape.insets}`);
  // SETTINGS stands in the middle of the column, which is about 220 CSS pixels wide here: its
  // middle is 90 past the notch only when the column keeps clear of it.
  const settings = await button(page, 'settingsBtn');
  assert.ok(settings.x > 47 + 90,
    `SETTINGS stands clear of the notch: ${JSON.stringify(settings)}`);

  await setSafeArea(page, { top: 47, bottom: 34, left: 0, right: 0 });
  await page.setViewportSize({ width: 390, height: 844 });
  await frames(page, 5);
  const back = await probe(page);
  assert.ok([47, 34, 0, 0].every((side, i) => near(back.insets[i], side)),
    `portrait again: ${back.insets}`);
  // Upright again, the home screen's own arrangement too: SETTINGS back under PLAY.
  const again = await button(page, 'settingsBtn');
  assert.ok(near(again.x, upright.x) && near(again.y, upright.y),
    `SETTINGS upright ${JSON.stringify(upright)}, after turning back ${JSON.stringify(again)}`);
  assert.deepEqual(page.problems, []);
  await context.close();
});
