// A purchase survives closing the browser: the player spends the starting cash on the duel's
// +10 POWER upgrade, the browser closes once the store's file has reached IndexedDB, and the same
// profile opened again finds the cash spent and none of a first launch's starting values.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {freshProfile, GamePage, kPageDir, kPhones, launchBrowser, sleep} from './support/phone.mjs';
import {serve} from './support/server.mjs';

// Whether any file of the IndexedDB file system mounted at /persist holds `word`: the store's
// file, or its write-ahead log, once a sync has carried a write there.
function storedInBrowser(page, word) {
  return page.evaluate(async (word) => {
    const request = (r) => new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    const names = (await indexedDB.databases()).map((d) => d.name);
    if (!names.includes('/persist')) return `no database /persist (there are: ${names.join(', ')})`;
    const db = await request(indexedDB.open('/persist'));
    try {
      if (!db.objectStoreNames.contains('FILE_DATA')) return 'no FILE_DATA in /persist';
      const records = await request(db.transaction('FILE_DATA').objectStore('FILE_DATA').getAll());
      const wanted = new TextEncoder().encode(word);
      for (const record of records) {
        if (!record?.contents) continue;
        const bytes = new Uint8Array(
            record.contents.buffer ?? record.contents, record.contents.byteOffset ?? 0,
            record.contents.byteLength);
        outer: for (let i = 0; i + wanted.length <= bytes.length; ++i) {
          for (let j = 0; j < wanted.length; ++j)
            if (bytes[i + j] !== wanted[j]) continue outer;
          return true;
        }
      }
      return `${records.length} files, none holds "${word}"`;
    } finally {
      db.close();
    }
  }, word);
}

async function waitUntilStored(page, word) {
  const deadline = Date.now() + 90_000;
  for (;;) {
    const found = await storedInBrowser(page, word);
    if (found === true) return;
    if (Date.now() > deadline) throw new Error(`the store never reached IndexedDB: ${found}`);
    await sleep(200);
  }
}

let server;
before(async () => {
  assert.ok(fs.existsSync(path.join(kPageDir, 'index.html')), `no page in ${kPageDir}: build it first`);
  server = await serve(kPageDir);  // one origin for both visits: IndexedDB belongs to it
});
after(() => server?.close());

// One visit of the page in `profile`: the browser opens, `play` runs, the browser closes.
async function visit(profile, play) {
  const browser = await launchBrowser(profile);
  try {
    const game = await GamePage.open(browser, server.url, kPhones.landscape);
    await play(game);
    assert.deepEqual(game.errors, [], 'errors on the page');
  } finally {
    await browser.close();
  }
}

// The taps every visit starts with: main menu, level, the character screen.
async function toCharacters(game) {
  await game.waitForScene('MainMenu');
  await game.tap('PlayButton');
  await game.tap('StartButton');
  await game.waitForScene('CarSelection');
}

test('a purchase in a duel survives closing the browser', async (t) => {
  const profile = freshProfile();
  try {
    await visit(profile, async (game) => {
      await game.waitForLine(/^\d+\.\d{3} pref cash=100$/);  // a first launch: the starting cash
      await toCharacters(game);
      await game.tap('PlayButton');
      await game.waitForScene('GamePlay\\w*');  // one of the duel's rooms
      await game.tap('OKButton');
      await game.widgetGone('OKButton');
      const from = game.lines.length;
      await game.tap('HandPowerButton');
      await game.waitForLine(/^\d+\.\d{3} sound powerSound$/, from);
      await game.waitForLine(/^\d+\.\d{3} pref cash=0$/, from);
      await game.waitForLine(/^\d+\.\d{3} pref handPower=10$/, from);
      await waitUntilStored(game.page, 'handPower');
    });
    await visit(profile, async (game) => {
      await toCharacters(game);
      await game.tap('NextButton');  // the second fighter, locked: its price shows on the buy button
      await game.tap('BuyButton');
      const {match} = await game.waitForLine(/^\d+\.\d{3} log total Cash: (-?\d+)$/);
      assert.equal(match[1], '0', 'the cash the upgrade left');
      const firstLaunch = game.lines.filter((line) => / pref (InitialValue|cash)=/.test(line));
      assert.deepEqual(firstLaunch, [], 'the second visit wrote starting values again');
      t.diagnostic(`after the reopening: ${match[0]}`);
    });
  } finally {
    fs.rmSync(profile, {recursive: true, force: true});
  }
});
