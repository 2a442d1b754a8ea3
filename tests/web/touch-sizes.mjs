// Measures what a finger meets on the home screen at the phone and tablet shapes the game is
// played at, from the game's own layout (Module._merge_cars_layout): the buttons whose shorter
// side is under 44 CSS pixels and the texts under 12, the smallest of each per shape.
//   node tests/web/touch-sizes.mjs   (after scripts/web --build-only)
import { PHONE, launch, openPage, serve, waitFirstFrame } from './browser.mjs';

const SHAPES = [[390, 844, 3], [360, 800, 3], [412, 915, 2.6], [375, 667, 2], [844, 390, 3],
  [768, 1024, 2]];
const FINGER = 44;  // CSS pixels
const SMALLEST_TEXT = 12;

const server = await serve();
const browser = await launch();
try {
  console.log('| shape | smallest button (CSS px) | buttons under 44 | smallest text | texts under 12 |');
  console.log('|---|---|---|---|---|');
  for (const [width, height, scale] of SHAPES) {
    const context = await browser.newContext({ ...PHONE, viewport: { width, height },
      deviceScaleFactor: scale });
    const page = await openPage(context);
    await page.goto(server.url);
    await waitFirstFrame(page);
    const layout = await page.evaluate(() => JSON.parse(UTF8ToString(Module._merge_cars_layout())));
    const side = (button) => Math.min(button.width, button.height);
    const buttons = layout.buttons.sort((a, b) => side(a) - side(b));
    const texts = layout.texts.sort((a, b) => a.size - b.size);
    const small = buttons.filter((button) => side(button) < FINGER)
      .map((button) => `${button.name} ${side(button).toFixed(0)}`);
    const tiny = texts.filter((text) => text.size < SMALLEST_TEXT)
      .map((text) => `"${text.text}" ${text.size.toFixed(1)}`);
    console.log(`| ${width}x${height}@${scale} | ${side(buttons[0]).toFixed(1)} | ` +
      `${small.join(', ') || 'none'} | ${texts[0].size.toFixed(1)} | ${tiny.join(', ') || 'none'} |`);
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
