// A win shared as a link: a code won by the desktop's runner plays back on the web page opened
// with #replay=CODE to the same result, on a save of its own, and the page then goes on to the
// game; a code won on the web plays back natively; a tampered code is refused, on the page in
// words (and the game starts as usual) and natively with exit status 2.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';
import { PHONE, ROOT, openPage, siteAndBrowser, waitFirstFrame } from './browser.mjs';

const NATIVE = path.join(ROOT, 'build/app/sim/sim');
const run = promisify(execFile);
// The bot wins level 4 of the table as a fresh save's first level.
const WIN = ['--bot', '--level', '3', '--seed', '7', '--frames', '2400', '--today', '2026-12-22'];

const site = siteAndBrowser();

function codeIn(lines) {
  const line = lines.find((text) => text.startsWith('{"f":') && text.includes('"replay":'));
  assert.ok(line, 'the run wrote a replay code');
  return JSON.parse(line).replay;
}

// A small page: a replay does not depend on the screen, and SwiftShader draws it quickly.
async function smallPage(init, arg) {
  const context = await site.browser.newContext({ ...PHONE, viewport: { width: 135, height: 240 },
    deviceScaleFactor: 1 });
  await context.addInitScript(init, arg);
  return { context, page: await openPage(context) };
}

async function nativeCode() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'merge-cars-replay-'));
  const { stdout } = await run(NATIVE, [...WIN, '--save', path.join(folder, 'save.db'),
    '--trace', '-'], { encoding: 'utf8' });
  fs.rmSync(folder, { recursive: true, force: true });
  return codeIn(stdout.trim().split('\n'));
}

function tampered(code) {
  const at = Math.floor(code.length / 2);
  return code.slice(0, at) + (code[at] === 'A' ? 'B' : 'A') + code.slice(at + 1);
}

test('a code won natively plays back on the web page to the same result, then the game goes on',
  async () => {
    const code = await nativeCode();
    const { context, page } = await smallPage(() => { window.mergeCarsReplayLinger = 1000; });
    await page.goto(`${site.server.url}#replay=${code}`);
    await page.waitForFunction(() => window.mergeCars.ended !== null, null, { timeout: 300000 });
    assert.equal(await page.evaluate(() => window.mergeCars.ended), 0);
    const reports = await page.evaluate(() => window.mergeCars.replayReports);
    assert.match(reports[0], /^replay: the code claims level 4 \(tier 1, seed \d+\) won in/);
    assert.match(reports.at(-1), /replay: reproduced: the same win, shot for shot/);
    assert.match(await page.textContent('#replay'), /reproduced: the same win/);
    // Nothing of it was saved as the player's.
    assert.equal(await page.evaluate(() => localStorage.getItem('merge-cars.save')), null);
    // Then the page loads again as the game itself, from home.
    await page.waitForFunction(() => window.mergeCars && window.mergeCars.firstFrameTime !== null &&
      window.mergeCars.replayReports.length === 0, null, { timeout: 120000 });
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.equal(await page.evaluate(() => window.mergeCars.ended), null);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

test('a code won on the web plays back natively; tampered, natively it is refused', async () => {
  const { context, page } = await smallPage((args) => {
    window.mergeCarsArgs = [...args, '--trace', '-'];
  }, WIN);
  await page.goto(site.server.url);
  await page.waitForFunction(() => window.mergeCars.ended !== null, null, { timeout: 300000 });
  const code = codeIn(page.lines);
  await context.close();
  const { stderr } = await run(NATIVE, ['--replay', code], { encoding: 'utf8' });
  assert.match(stderr, /replay: reproduced: the same win/);
  await assert.rejects(run(NATIVE, ['--replay', tampered(code)], { encoding: 'utf8' }),
    (error) => error.code === 2 && /does not check out/.test(error.stderr));
});

test('a tampered code is refused on the page in words, and the game starts as usual', async () => {
  const code = tampered(await nativeCode());
  const { context, page } = await smallPage(() => {});
  await page.goto(`${site.server.url}#replay=${code}`);
  await waitFirstFrame(page);
  assert.match(await page.textContent('#replay'),
    /^replay refused: the replay code does not check out/);
  assert.ok(await page.isVisible('#replay'));
  assert.equal(await page.evaluate(() => location.hash), '');
  assert.equal(await page.evaluate(() => window.mergeCars.ended), null);
  assert.deepEqual(page.problems, []);
  await context.close();
});
