// Frames of the web game in headless chromium (SwiftShader's WebGL2, frame rate not capped) on a
// phone of 390 x 844 CSS pixels at 3 device pixels each: the home screen, then 40 vehicles
// moving on the first map (--bench-vehicles), each at the adaptive render scale and held at the
// device's own 3. The figures come from the browser's own timeline (its trace), not from the
// interval between frames, which headless chromium does not pace: the main thread's work per
// animation frame (the game's Update and Draw and the GL calls that wait on the GPU process) and
// the frames whose main-thread work passed 50 ms. Beside them, the desktop game on Mesa at the
// same drawn size, and a bare WebGL2 page that only clears its canvas at the device's density
// each frame: what the browser and the machine cost without the game.
//   node tests/web/bench.mjs [FRAMES]   (after scripts/web --build-only and the native build)
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { PHONE, ROOT, launchOptions, serve } from './browser.mjs';

const FRAMES = Number(process.argv[2] || 1000);
const WARM_UP = 60;

async function readTrace(cdp) {
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.end');
  const { stream } = await done;
  let text = '';
  for (;;) {
    const chunk = await cdp.send('IO.read', { handle: stream });
    text += chunk.base64Encoded ? Buffer.from(chunk.data, 'base64').toString() : chunk.data;
    if (chunk.eof) {
      break;
    }
  }
  await cdp.send('IO.close', { handle: stream });
  return JSON.parse(text).traceEvents ?? JSON.parse(text);
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))] ?? 0;
};

// A page that clears its whole canvas, at the device's density, each animation frame.
const BARE_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<style>body { margin: 0; overflow: hidden; }</style>
<canvas id="c" style="display:block;width:100vw;height:100vh"></canvas><script>
const canvas = document.getElementById('c');
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext('webgl2');
window.cleared = 0;
function frame() {
  gl.clearColor(0.55, 0.74, (window.cleared % 60) / 60, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  window.cleared += 1;
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script>`;

// The main thread's work in each of FRAMES animation frames of the page, after WARM_UP frames,
// from the browser's trace; the page's window.benchFrames() says how many it has drawn.
async function traceFrames(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  const frameOf = () => window.benchFrames();
  const until = (count) => page.waitForFunction((frames) => window.benchFrames() >= frames,
    count, { timeout: 600000, polling: 100 });
  await until(WARM_UP);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Tracing.start', { transferMode: 'ReturnAsStream',
    traceConfig: { includedCategories: ['devtools.timeline'] } });
  const start = await page.evaluate(frameOf);
  await until(start + FRAMES);
  const events = await readTrace(cdp);
  const scale = await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return canvas.width / canvas.clientWidth;
  });
  const work = events.filter((event) => event.name === 'FireAnimationFrame' && event.ph === 'X')
    .map((event) => event.dur / 1000);
  return { frames: work.length, median: percentile(work, 0.5), p99: percentile(work, 0.99),
    long: work.filter((ms) => ms > 50).length, scale };
}

const fastBrowser = () => chromium.launch({ ...launchOptions(),
  args: [...launchOptions().args, '--disable-gpu-vsync', '--disable-frame-rate-limit'] });

async function webFrames(url, vehicles, fixedScale) {
  const browser = await fastBrowser();
  const context = await browser.newContext(PHONE);
  await context.addInitScript(([count, scale]) => {
    window.mergeCarsArgs = ['--bench-frames', '1000000', '--bench-vehicles', String(count)];
    window.mergeCarsRenderScale = scale;
    window.benchFrames = () => (window.mergeCars && window.mergeCars.firstFrameTime !== null
      ? JSON.parse(UTF8ToString(Module._merge_cars_probe())).frame : 0);
  }, [vehicles, fixedScale]);
  try {
    return await traceFrames(context, url);
  } finally {
    await browser.close();
  }
}

async function bareFrames(url) {
  const browser = await fastBrowser();
  const context = await browser.newContext(PHONE);
  await context.route('**/bare.html', (route) => route.fulfill({ contentType: 'text/html',
    body: BARE_PAGE }));
  await context.addInitScript(() => {
    window.benchFrames = () => window.cleared || 0;
  });
  try {
    return await traceFrames(context, `${url}bare.html`);
  } finally {
    await browser.close();
  }
}

function desktopFrames(vehicles, size) {
  const output = execFileSync(path.join(ROOT, 'build/app/desktop/merge-cars'), ['--bench-frames',
    String(Math.min(FRAMES, 300)), '--bench-vehicles', String(vehicles), '--no-vsync', '--size',
    size], { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen',
    SDL_AUDIODRIVER: 'dummy' } });
  return Number(/mean ([\d.]+) ms/.exec(output)[1]);
}

const server = await serve();
try {
  console.log(`| 390 x 844 @3, ${FRAMES} frames | render scale | main thread a frame: median | ` +
    'p99 | frames over 50 ms | desktop on Mesa at that size: frame |');
  console.log('|---|---|---|---|---|---|');
  const bare = await bareFrames(server.url);
  console.log(`| a bare WebGL2 page, clearing | ${bare.scale.toFixed(2)} | ` +
    `${bare.median.toFixed(1)} ms | ${bare.p99.toFixed(1)} ms | ${bare.long} of ${bare.frames} | |`);
  for (const vehicles of [0, 40]) {
    for (const fixed of [0, 3]) {
      const web = await webFrames(server.url, vehicles, fixed);
      const size = `${Math.round(390 * web.scale)}x${Math.round(844 * web.scale)}`;
      const desktop = desktopFrames(vehicles, size);
      console.log(`| ${vehicles ? `${vehicles} vehicles` : 'home screen'}, ` +
        `${fixed ? 'held at 3' : 'adaptive'} | ${web.scale.toFixed(2)} | ` +
        `${web.median.toFixed(1)} ms | ${web.p99.toFixed(1)} ms | ${web.long} of ${web.frames} | ` +
        `${desktop.toFixed(1)} ms (${size}) |`);
    }
  }
} finally {
  server.stop();
}
