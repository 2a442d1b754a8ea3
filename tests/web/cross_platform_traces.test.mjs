// The web build's headless runner (WebAssembly, under node) against the desktop's: the bot
// playing from every level of the table, with two seeds each, writes byte-identical traces.
// scripts/test-web builds both runners first.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const NATIVE = path.join(ROOT, 'build/app/sim/sim');
const WEB = path.join(ROOT, 'build-web/app/sim/sim.js');
const LEVELS = JSON.parse(fs.readFileSync(path.join(ROOT, 'assets/levels.json'), 'utf8')).length;
const SEEDS = [1, 2];
// 80 s of play from the level's start: the bot's first game of every level ends within it (the
// longest takes about 69 s) and the next one begins.
const FRAMES = 4800;

const run = promisify(execFile);

// Runs `jobs` one after another on each of `width` lanes.
async function inLanes(jobs, width) {
  const queue = [...jobs];
  await Promise.all(Array.from({ length: width }, async () => {
    while (queue.length) {
      await queue.shift()();
    }
  }));
}

// The first line where two traces part, for the message.
function firstDifference(a, b) {
  const left = a.split('\n');
  const right = b.split('\n');
  const line = left.findIndex((text, i) => text !== right[i]);
  const at = line < 0 ? left.length : line;
  return `line ${at + 1}: desktop ${left[at] ?? '(end)'} / web ${right[at] ?? '(end)'}`;
}

test('the desktop and the web runner give byte-identical bot traces on every level', async () => {
  for (const [what, file] of [['the desktop runner', NATIVE], ['the web runner', WEB]]) {
    assert.ok(fs.existsSync(file), `${what} is not built (${path.relative(ROOT, file)})`);
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'merge-cars-traces-'));
  const differences = [];
  const plays = [];
  for (let level = 0; level < LEVELS; ++level) {
    for (const seed of SEEDS) {
      plays.push(async () => {
        const args = ['--bot', '--level', `${level}`, '--seed', `${seed}`, '--frames', `${FRAMES}`,
          '--today', '2026-12-22', '--trace'];
        const desktop = path.join(dir, `desktop-${level}-${seed}.jsonl`);
        const web = path.join(dir, `web-${level}-${seed}.jsonl`);
        await run(NATIVE, [...args, desktop]);
        await run(process.execPath, [WEB, ...args, web]);
        const a = fs.readFileSync(desktop);
        const b = fs.readFileSync(web);
        assert.match(a.toString(), /"(victory|fail)"/, `level ${level} seed ${seed} ends a game`);
        if (!a.equals(b)) {
          differences.push(`level ${level} seed ${seed}, ${firstDifference(`${a}`, `${b}`)}`);
        }
      });
    }
  }
  try {
    // At most six at once on a machine shared with other builds.
    await inLanes(plays, Math.min(6, os.availableParallelism()));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  assert.deepEqual(differences, [], `traces differ:\n${differences.join('\n')}`);
});
