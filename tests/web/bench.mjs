// Frame times of the web game in headless chromium (SwiftShader's WebGL2, frame rate not capped)
// beside the desktop game in an offscreen window on Mesa, in the same run, at the same 540 x 960
// pixels: the home screen, then 40 vehicles moving on the first map (--bench-vehicles).
//   node tests/web/bench.mjs      (after scripts/web --build-only and the native build)
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { ROOT, serve } from './browser.mjs';

const FRAMES = 300;

// Mean milliseconds between animation frames, and the game's own mean Update + Draw time.
async function webFrames(url, vehicles) {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-vsync',
      '--disable-frame-rate-limit'] });
  const context = await browser.newContext({ viewport: { width: 540, height: 960 },
    deviceScaleFactor: 1 });
  await context.addInitScript((count) => {
    window.mergeCarsArgs = ['--bench-frames', '1000000', '--bench-vehicles', String(count)];
  }, vehicles);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.mergeCars.firstFrameTime !== null, null,
    { timeout: 120000 });
  const result = await page.evaluate((frames) => new Promise((done) => {
    const probe = () => JSON.parse(UTF8ToString(Module._merge_cars_probe()));
    let count = 0;
    let start = 0;
    const step = (now) => {
      if (count === 30) {
        start = now;
      }
      if (count === 30 + frames) {
        done({ interval: (now - start) / frames, update: probe().frameMs });
        return;
      }
      count += 1;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }), FRAMES);
  await browser.close();
  return result;
}

function desktopFrames(vehicles) {
  const output = execFileSync(path.join(ROOT, 'build/app/desktop/merge-cars'), ['--bench-frames',
    String(FRAMES), '--bench-vehicles', String(vehicles), '--no-vsync'],
  { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  return Number(/mean ([\d.]+) ms/.exec(output)[1]);
}

const server = await serve();
try {
  console.log('| 540 x 960 | web: frame interval | web: Update + Draw | desktop on Mesa: frame |');
  console.log('|---|---|---|---|');
  for (const vehicles of [0, 40]) {
    const web = await webFrames(server.url, vehicles);
    const desktop = desktopFrames(vehicles);
    console.log(`| ${vehicles ? `${vehicles} vehicles` : 'home screen'} | ${web.interval.toFixed(1)} ms |` +
      ` ${web.update.toFixed(1)} ms | ${desktop.toFixed(1)} ms |`);
  }
} finally {
  server.stop();
}
