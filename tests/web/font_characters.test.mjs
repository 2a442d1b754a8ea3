// The web game's typeface keeps only the characters of app/web/font_characters.txt: every
// character the game can draw (its texts in the code, the levels, the credits) must be among them,
// or it would show as an empty box on the phone.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { ROOT } from './browser.mjs';

const KEPT_FILE = path.join(ROOT, 'app/web/font_characters.txt');
const TEXT_FOLDERS = ['game', 'engine', 'app', 'assets'];
const TEXT_FILE = /\.(cpp|h|json|txt)$/;

// [first, last] code points, from lines such as "U+00A0-017F  # Latin-1" and "U+20AC U+2122".
function keptRanges(listing) {
  const ranges = [];
  for (const line of listing.split('\n')) {
    for (const item of line.split('#')[0].split(/[\s,]+/).filter(Boolean)) {
      const match = /^U\+([0-9A-F]+)(?:-([0-9A-F]+))?$/i.exec(item);
      assert.ok(match, `not a range of code points: "${item}"`);
      ranges.push([parseInt(match[1], 16), parseInt(match[2] ?? match[1], 16)]);
    }
  }
  return ranges;
}

function* textFiles(folder) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      yield* textFiles(file);
    } else if (TEXT_FILE.test(entry.name) && file !== KEPT_FILE) {
      yield file;
    }
  }
}

// A source's text with its runs of "\xHH" escapes read as the UTF-8 bytes they spell, as the
// compiler reads them: the sprite painter writes the infinity sign so.
function withEscapesDecoded(text) {
  return text.replace(/(?:\\x[0-9A-Fa-f]{2})+/g, (run) =>
    Buffer.from(run.split('\\x').slice(1).map((hex) => parseInt(hex, 16))).toString('utf8'));
}

test('the web game\'s typeface keeps every character of its texts', () => {
  const ranges = keptRanges(fs.readFileSync(KEPT_FILE, 'utf8'));
  const kept = (code) => ranges.some(([first, last]) => code >= first && code <= last);
  const missing = new Map();
  for (const folder of TEXT_FOLDERS) {
    for (const file of textFiles(path.join(ROOT, folder))) {
      for (const character of withEscapesDecoded(fs.readFileSync(file, 'utf8'))) {
        const code = character.codePointAt(0);
        if (code >= 0x20 && !kept(code) && !missing.has(character)) {
          missing.set(character, path.relative(ROOT, file));
        }
      }
    }
  }
  assert.deepEqual([...missing].map(([character, file]) =>
    `U+${character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')} in ${file}`), []);
});
