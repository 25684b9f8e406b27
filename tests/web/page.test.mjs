// The page on a phone held either way, as a player meets it: the game's picture fills the screen,
// the splash draws in the game's colours, taps on the widgets lead from the main menu through the
// level and the character into a duel, and the duel is played to its end by taps. Pictures of the
// menu, the duel and the dialog at its end, then turned the other way, are kept in /tmp to be
// looked at. The first frame's
// time is printed as a figure, never asserted.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {colourCount, freshProfile, GamePage, kPageDir, kPhones, launchBrowser, loadAverage, shareNear, sleep} from './support/phone.mjs';
import {serve} from './support/server.mjs';

// The splash's background and its title, as the native build draws them.
const kSplashRed = [230, 76, 51];
const kTitleWhite = [253, 245, 244];

let server;
before(async () => {
  assert.ok(fs.existsSync(path.join(kPageDir, 'index.html')), `no page in ${kPageDir}: build it first`);
  server = await serve(kPageDir);
});
after(() => server?.close());

for (const [held, phone] of Object.entries(kPhones)) {
  test(`held ${held}: the splash draws, taps lead into a duel and a slap lands`, async (t) => {
    const profile = freshProfile();
    const browser = await launchBrowser(profile);
    try {
      const game = await GamePage.open(browser, server.url, phone);
      await game.page.waitForFunction('window.slapduelReady === true', {timeout: 90_000});
      const {match} = await game.waitForLine(/^first frame (\d+(?:\.\d+)?) ms$/);
      t.diagnostic(
          `figure first_frame_ms=${Number(match[1]).toFixed(0)} phone=${phone.width}x${phone.height}@` +
          `${phone.deviceScaleFactor}x load_1min=${loadAverage()}`);

      // The canvas is the whole screen, and so is the game's picture on it: the splash's colour
      // reaches every edge. The loading card, made to look like the splash, fades out over it: the
      // picture counts only once nothing of the page covers it.
      const shown = await game.page.evaluate(() => {
        const r = document.querySelector('canvas').getBoundingClientRect();
        return {x: r.x, y: r.y, w: r.width, h: r.height};
      });
      assert.deepEqual(shown, {x: 0, y: 0, w: phone.width, h: phone.height}, 'the canvas fills the screen');
      const scale = phone.deviceScaleFactor;
      const picture = {x: 0, y: 0, w: shown.w * scale, h: shown.h * scale};
      let red = 0, white = 0, looks = 0, covering = [];
      while ((await game.scene()) === 'Splash') {
        covering = await game.coveringCanvas(shown);
        if (covering.length) {
          await sleep(50);
          continue;
        }
        const splash = await game.screenshot(`/tmp/webtests-${held}-splash.png`);
        red = shareNear(splash, kSplashRed, 40, picture);
        white = shareNear(splash, kTitleWhite, 30, picture);
        ++looks;
        if (red > 0.7 && white > 0.005) break;
      }
      t.diagnostic(
          `splash: ${(red * 100).toFixed(1)}% background, ${(white * 100).toFixed(1)}% title ` +
          `(${looks} looks)`);
      assert.ok(looks > 0, `the splash ended with ${covering.join(', ')} over the canvas`);
      assert.ok(red > 0.7, `the splash's background covers ${(red * 100).toFixed(1)}% of the picture`);
      assert.ok(white > 0.005, `the splash's title covers ${(white * 100).toFixed(2)}% of the picture`);

      await game.waitForScene('MainMenu');
      assert.equal(await game.scene(), 'MainMenu');
      await game.restingWidget('PlayButton');
      await game.screenshot(`/tmp/webtests-${held}-menu.png`);
      const from = game.lines.length;
      await game.tap('PlayButton');  // the level selection opens over the menu
      await game.tap('StartButton');
      await game.waitForScene('CarSelection', from);
      assert.equal(await game.scene(), 'CarSelection');
      await game.tap('PlayButton');
      const room = await game.waitForScene('GamePlay\\w*', from);  // one of the duel's rooms, drawn at random
      assert.equal(await game.scene(), room);
      await game.tap('OKButton');  // the objective dialog greets every duel
      await game.widgetGone('OKButton');

      // Held on the pad, lifted: the aim's accuracy and the power band, then the slap's sound.
      const before = game.lines.length;
      await game.hold('AimControl', 700);
      const accuracy = await game.waitForLine(/^\d+\.\d{3} log (Good|Meh|Poor) Accuracy$/, before);
      const power = await game.waitForLine(/^\d+\.\d{3} log (Low|Med|High|Ultra)$/, accuracy.index);
      await game.waitForLine(/^\d+\.\d{3} sound hornStart$/, power.index);
      t.diagnostic(`slap: ${accuracy.match[1]} accuracy, ${power.match[1]} power`);
      const duel = await game.screenshot(`/tmp/webtests-${held}.png`);
      assert.ok(colourCount(duel) > 50, `the duel's picture has ${colourCount(duel)} colours`);

      // On to the end by taps: a slap whenever the pad is there, no to a revive.
      const ending = await game.playToTheEnd(power.index);
      t.diagnostic(`the duel ended: ${ending}`);
      await game.screenshot(`/tmp/webtests-${held}-end.png`);

      // Turned the other way, the same dialog is laid out again for the new shape at once.
      const turned = held === 'portrait' ? kPhones.landscape : kPhones.portrait;
      const scene = await game.scene();
      await game.turn(turned);
      const restart = await game.restingWidget('RestartButton');
      assert.equal(await game.scene(), scene, 'turning the phone keeps the scene');
      assert.ok(restart.x + restart.w <= turned.width && restart.y + restart.h <= turned.height,
                `the dialog's button ${JSON.stringify(restart)} is on the turned screen`);
      await game.screenshot(`/tmp/webtests-${held}-turned.png`);

      assert.deepEqual(game.errors, [], 'errors on the page');
      assert.deepEqual(server.missing, [], 'files the page asked for and the build does not have');
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  });
}
