// The page on an emulated phone in headless Chromium: launching it, reading the game's trace off
// the console, finding widgets through the page's test hook and touching them as a finger would.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

import {decodePng} from './png.mjs';

export const kRepo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const kWebBuild = process.env.SLAPDUEL_WEB_BUILD ?? path.join(kRepo, 'build/web');
export const kPageDir = path.join(kWebBuild, 'page');
export const kChromium = process.env.SLAPDUEL_CHROMIUM ?? '/usr/bin/chromium';

// A phone of today held either way; touch only, and CSS pixels two or three device pixels wide.
export const kPhones = {
  portrait:
      {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false},
  landscape:
      {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true},
};

// Not a limit on the game's speed: only how long a step may take before the test gives up instead
// of hanging, generous for a loaded machine and a software renderer.
const kPatience = 90_000;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function freshProfile() { return fs.mkdtempSync(path.join(os.tmpdir(), 'slapduel-webtests-')); }

export function launchBrowser(userDataDir) {
  return puppeteer.launch({
    executablePath: kChromium,
    userDataDir,
    args: ['--headless=new', '--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader'],
    protocolTimeout: 180_000,
  });
}

// One trace line: "<t> <kind> <text>".
const kTraceLine = /^(\d+\.\d{3}) (\S+)(?: (.*))?$/;

export class GamePage {
  constructor(page, phone) {
    this.page = page;
    this.phone = phone;
    this.lines = [];
    this.errors = [];
    page.on('console', (message) => {
      for (const line of message.text().split('\n')) this.lines.push(line);
    });
    page.on('pageerror', (error) => this.errors.push(String(error?.message ?? error)));
  }

  static async open(browser, url, phone) {
    const page = await browser.newPage();
    await page.setViewport(phone);
    const game = new GamePage(page, phone);
    await page.goto(url, {waitUntil: 'load', timeout: kPatience});
    return game;
  }

  // The trace lines seen so far, from line index `from`, parsed; other console lines left out.
  trace(from = 0) {
    const out = [];
    for (let i = from; i < this.lines.length; ++i) {
      const m = kTraceLine.exec(this.lines[i]);
      if (m) out.push({index: i, t: Number(m[1]), kind: m[2], text: m[3] ?? ''});
    }
    return out;
  }

  // What the game did lately, for a failure's message; the aim state it logs every frame left out.
  recent(count = 40) {
    return this.lines.filter((line) => !/ log (True|False)Aim$/.test(line)).slice(-count).join('\n');
  }

  // Waits for a console line matching `pattern` at index `from` or later; returns its match and index.
  async waitForLine(pattern, from = 0) {
    const deadline = Date.now() + kPatience;
    for (let i = from;;) {
      for (; i < this.lines.length; ++i) {
        const m = pattern.exec(this.lines[i]);
        if (m) return {match: m, index: i};
      }
      if (this.errors.length)
        throw new Error(`page error while waiting for ${pattern}: ${this.errors.join('; ')}`);
      if (Date.now() > deadline)
        throw new Error(
            `no console line ${pattern}; in scene ${await this.scene()}; lately:\n${this.recent()}`);
      await sleep(50);
    }
  }

  // Waits for the trace line of a scene whose name matches `name` (a pattern); returns the name.
  async waitForScene(name, from = 0) {
    const {match} = await this.waitForLine(new RegExp(`^\\d+\\.\\d{3} scene (${name})$`), from);
    return match[1];
  }

  scene() { return this.page.evaluate(() => Module.ccall('slapduel_scene', 'string', [], [])); }

  async widgetRect(name) {
    const json = await this.page.evaluate(
        (n) => Module.ccall('slapduel_widget_rect', 'string', ['string'], [n]), name);
    return json ? JSON.parse(json) : null;
  }

  // The widget's rect once it is on screen and has come to rest (screens slide in).
  async restingWidget(name) {
    const deadline = Date.now() + kPatience;
    let last = null;
    for (;;) {
      const rect = await this.widgetRect(name);
      const onScreen = rect && rect.w > 0 && rect.h > 0 && rect.x >= 0 && rect.y >= 0 &&
          rect.x + rect.w <= this.phone.width + 0.5 && rect.y + rect.h <= this.phone.height + 0.5;
      if (onScreen && last && ['x', 'y', 'w', 'h'].every((k) => Math.abs(rect[k] - last[k]) < 0.5))
        return rect;
      last = onScreen ? rect : null;
      if (Date.now() > deadline)
        throw new Error(
            `widget ${name} never rested on screen (last ${JSON.stringify(rect)}) in scene ` +
            `${await this.scene()}; lately:\n${this.recent()}`);
      await sleep(150);
    }
  }

  async widgetGone(name) {
    const deadline = Date.now() + kPatience;
    while (await this.widgetRect(name)) {
      if (Date.now() > deadline) throw new Error(`widget ${name} stays on screen; lately:\n${this.recent()}`);
      await sleep(100);
    }
  }

  // What of the page shows over `area` of the canvas (CSS pixels; the loading card as it fades,
  // say): none once the player sees only the game's own picture there.
  coveringCanvas(area) {
    return this.page.evaluate((area) => {
      const canvas = document.querySelector('canvas');
      const c = {left: area.x, top: area.y, right: area.x + area.w, bottom: area.y + area.h};
      const over = [];
      for (const element of document.body.querySelectorAll('*')) {
        if (element === canvas || element.contains(canvas) || element.tagName === 'SCRIPT') continue;
        if (!element.checkVisibility({opacityProperty: true, visibilityProperty: true})) continue;
        const r = element.getBoundingClientRect();
        if (r.right > c.left && r.left < c.right && r.bottom > c.top && r.top < c.bottom)
          over.push(element.id ? `#${element.id}` : element.tagName.toLowerCase());
      }
      return over;
    }, area);
  }

  static centre(rect) { return {x: rect.x + rect.w / 2, y: rect.y + rect.h / 2}; }

  async tap(name) {
    const {x, y} = GamePage.centre(await this.restingWidget(name));
    await this.page.touchscreen.tap(x, y);
  }

  // A finger down on the widget, kept there `ms`, lifted.
  async hold(name, ms) {
    const {x, y} = GamePage.centre(await this.restingWidget(name));
    await this.page.touchscreen.touchStart(x, y);
    await sleep(ms);
    await this.page.touchscreen.touchEnd();
  }

  // Slaps by holding the pad whenever it shows and turns down a revive, until the duel's end is
  // booked (its sound, from trace line `from` on); then waits for the dialog's buttons to rest.
  // Returns which end it was.
  async playToTheEnd(from) {
    const deadline = Date.now() + 4 * kPatience;
    for (;;) {
      const end = this.trace(from).find((l) => l.kind === 'sound' && /^level(Complete|Failed)$/.test(l.text));
      if (end) {
        await this.restingWidget('RestartButton');
        // The advert that the end may bring up covers the dialog until its close box is tapped.
        await sleep(1000);
        if (this.trace(end.index).some((l) => l.kind === 'ad' && l.text.startsWith('Show_interstitial')))
          await this.closeAdvert();
        return end.text;
      }
      if (Date.now() > deadline) throw new Error(`the duel never ended; lately:\n${this.recent()}`);
      const revive = await this.widgetRect('NoButton');
      const pad = await this.widgetRect('AimControl');
      if (revive) {
        await this.tap('NoButton');
      } else if (pad && pad.y >= 0 && pad.y + pad.h <= this.phone.height + 0.5) {
        await this.hold('AimControl', 700);
      }
      await sleep(400);
    }
  }

  // The phone turned: the page's size and shape change, as a turn does.
  async turn(phone) {
    this.phone = phone;
    await this.page.setViewport(phone);
  }

  // A tap in an open advert's close box: at the top right of the game's frame, 90 of its reference
  // pixels in from both edges (1080 of them across the short side, as the game lays it out).
  async closeAdvert() {
    const {width, height} = this.phone;
    const frameWidth = height > width ? Math.max(1080, (1920 * width) / height) : Math.max(1920, (1080 * width) / height);
    const u = width / frameWidth;
    await this.page.touchscreen.tap(width - 90 * u, 90 * u);
  }

  async screenshot(file) {
    const png = Buffer.from(await this.page.screenshot({type: 'png'}));
    if (file) fs.writeFileSync(file, png);
    return decodePng(png);
  }
}

export function shareNear(image, rgb, tolerance, area = {
  x: 0,
  y: 0,
  w: image.width,
  h: image.height
}) {
  let near = 0, all = 0;
  for (let y = Math.ceil(area.y); y < Math.floor(area.y + area.h); ++y) {
    for (let x = Math.ceil(area.x); x < Math.floor(area.x + area.w); ++x) {
      const at = (y * image.width + x) * 4;
      const d = Math.max(...[0, 1, 2].map((c) => Math.abs(image.rgba[at + c] - rgb[c])));
      if (d <= tolerance) ++near;
      ++all;
    }
  }
  return all ? near / all : 0;
}

// How many different colours the picture has, counted coarsely (four bits a channel).
export function colourCount(image) {
  const seen = new Set();
  for (let at = 0; at < image.rgba.length; at += 4)
    seen.add(((image.rgba[at] >> 4) << 8) | ((image.rgba[at + 1] >> 4) << 4) | (image.rgba[at + 2] >> 4));
  return seen.size;
}

export function loadAverage() { return os.loadavg()[0].toFixed(1); }
