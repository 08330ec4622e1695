// Start, frame cost and idle cost of the web build next to a minimal Phaser page and an empty
// Emscripten page, in the same headless Chromium as a phone in landscape, over several loads
// of each page (min / median / max). Prints one table; with BENCH_RESULTS set, also appends the
// headline figures to that file ("name value" lines) for ./dev bench's summary.
//
//   node bench/web/measure.mjs GAME_URL PHASER_URL EMPTY_URL [LOADS]
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/package.json'));
const { chromium } = require('playwright-core');

const [gameUrl, phaserUrl, emptyUrl, loadsArg] = process.argv.slice(2);
const loads = Number(loadsArg || 5);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run'],
});
const phone = { viewport: { width: 800, height: 400 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const sorted = (xs) => [...xs].filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
const median = (xs) => { const s = sorted(xs); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
const spread = (xs, digits) => {
  const s = sorted(xs);
  if (!s.length) return 'n/a';
  return `${s[0].toFixed(digits)} / ${median(s).toFixed(digits)} / ${s[s.length - 1].toFixed(digits)}`;
};

// Main-thread task time and script time (CDP Performance metrics), in ms.
async function metrics(cdp) {
  const m = (await cdp.send('Performance.getMetrics')).metrics;
  const get = (n) => m.find((x) => x.name === n)?.value ?? 0;
  return { task: get('TaskDuration') * 1000, script: get('ScriptDuration') * 1000 };
}

async function open(kind, url) {
  const context = await browser.newContext(phone);
  // The game's settings name the sample server at 127.0.0.1:8377; its files are served here.
  const served = new URL(url);
  await context.route(/^http:\/\/127\.0\.0\.1:8377\//, async (route) => {
    const u = new URL(route.request().url());
    u.port = served.port;
    try {
      const response = await route.fetch({ url: u.href });
      await route.fulfill({ response, headers: { ...response.headers(), 'access-control-allow-origin': '*' } });
    } catch (e) {
      // The page went away while the answer was on its way.
    }
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });
  await page.goto(url, { waitUntil: 'load' });
  const api = kind === 'game' ? 'ironhold' : 'bench';
  await page.waitForFunction((a) => window[a] && window[a].firstFrameMs !== null, api, { timeout: 30000, polling: 10 });
  const first = await page.evaluate((a) => window[a].firstFrameMs, api);
  // The browser's own first contentful paint (the drawing rasterised and on screen).
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, undefined,
    { timeout: 30000, polling: 10 });
  const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  return { context, page, cdp, api, first, paint, errors };
}

async function tapAt(page, p) {
  const r = await page.evaluate((x) => window.ironhold.rect(x), p);
  if (r && r.visible) await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

// The game on its title: past the splash, the start ad (if any) closed, settled.
async function toTitle(page) {
  await page.waitForFunction(() => { const s = window.ironhold.state(); return s.label === 'start' && !s.stage.includes('splash'); },
    undefined, { timeout: 20000, polling: 50 });
  await page.waitForTimeout(500);
  for (const n of (await page.evaluate(() => window.ironhold.state().overlay)))
    if (n.startsWith('testAd') && n !== 'testAdBanner') await tapAt(page, `overlay.${n}.close`);
  await page.waitForTimeout(1500);  // the banner and any title work settle
}

// From the title to the first wall: Play tapped.
async function toPlayView(page) {
  await tapAt(page, 'gameMc.playbtn');
  await page.waitForFunction(() => window.ironhold.state().label === 'main1', undefined, { timeout: 10000 });
  await page.waitForTimeout(1500);  // arrival work settles
}

async function frameCost(o) {
  await o.page.evaluate((a) => window[a].benchTween(4), o.api);
  await o.page.waitForTimeout(500);
  const f0 = await o.page.evaluate((a) => window[a].frames(), o.api);
  const m0 = await metrics(o.cdp);
  await o.page.waitForTimeout(2500);
  const m1 = await metrics(o.cdp);
  const f1 = await o.page.evaluate((a) => window[a].frames(), o.api);
  const frames = f1 - f0;
  return { msPerFrame: frames > 0 ? (m1.task - m0.task) / frames : NaN,
    scriptPerFrame: frames > 0 ? (m1.script - m0.script) / frames : NaN, fps: frames / 2.5 };
}

// Main-thread share over a few seconds in which nothing is asked of the page. The probe's own
// evaluate calls are excluded by reading metrics only at the ends.
async function idleCost(o, seconds) {
  const m0 = await metrics(o.cdp);
  const t0 = Date.now();
  await o.page.waitForTimeout(seconds * 1000);
  const m1 = await metrics(o.cdp);
  const s = (Date.now() - t0) / 1000;
  return { cpuPercent: (m1.task - m0.task) / (s * 10), scriptPercent: (m1.script - m0.script) / (s * 10) };
}

const kinds = { game: gameUrl, phaser: phaserUrl, empty: emptyUrl };
const out = {};
for (const k of Object.keys(kinds))
  out[k] = { first: [], paint: [], frame: [], script: [], fps: [], idle: [], idleScript: [] };
for (let i = 0; i < loads; i++) {
  for (const [kind, url] of Object.entries(kinds)) {
    const o = await open(kind, url);
    const r = out[kind];
    r.first.push(o.first);
    r.paint.push(o.paint);
    if (kind !== 'empty') {
      if (kind === 'game') await toTitle(o.page);
      else await o.page.waitForTimeout(1500);
      const idle = await idleCost(o, 4);  // the game on its title, Phaser on its scene
      r.idle.push(idle.cpuPercent);
      r.idleScript.push(idle.scriptPercent);
      if (kind === 'game') await toPlayView(o.page);
      const f = await frameCost(o);
      r.frame.push(f.msPerFrame);
      r.script.push(f.scriptPerFrame);
      r.fps.push(f.fps);
      r.backing = await o.page.evaluate(() => { const c = document.querySelector('canvas'); return `${c.width}x${c.height}`; });
    }
    if (o.errors.length) console.error(`${kind}: page errors: ${o.errors.join(' | ')}`);
    await o.context.close();
  }
}
await browser.close();

const phaserVersion = require('phaser/package.json').version;
const W = 24;
const row = (name, g, p, e) => console.log(`${name.padEnd(44)}${String(g).padStart(W)}${String(p).padStart(W)}${String(e).padStart(W)}`);
console.log(`\nweb bench: ${loads} loads of each page, phone landscape 800x400 CSS px at 2.625 device pixels per px; min / median / max`);
row('', 'ironhold', `phaser ${phaserVersion}`, 'empty emscripten');
row('canvas backing store', out.game.backing, out.phaser.backing, '');
row('navigation to first drawn frame, ms', spread(out.game.first, 0), spread(out.phaser.first, 0), spread(out.empty.first, 0));
const gFirst = median(out.game.first), pFirst = median(out.phaser.first), eFirst = median(out.empty.first);
row('  median ratio to the empty page', (gFirst / eFirst).toFixed(2), (pFirst / eFirst).toFixed(2), '1.00');
row('navigation to first contentful paint, ms', spread(out.game.paint, 0), spread(out.phaser.paint, 0), spread(out.empty.paint, 0));
row('main thread per frame during a tween, ms', spread(out.game.frame, 2), spread(out.phaser.frame, 2), '');
row('  of it script, ms', spread(out.game.script, 2), spread(out.phaser.script, 2), '');
row('  frames per second during the tween', spread(out.game.fps, 1), spread(out.phaser.fps, 1), '');
row('main thread idle (title / scene), % of core', spread(out.game.idle, 2), spread(out.phaser.idle, 2), '');
row('  of it script, % of a core', spread(out.game.idleScript, 2), spread(out.phaser.idleScript, 2), '');

if (process.env.BENCH_RESULTS) {
  const lines = [
    ['web.first.game', gFirst], ['web.first.empty', eFirst], ['web.first.phaser', pFirst],
    ['web.loads', loads], ['web.frame.game', median(out.game.frame)], ['web.frame.phaser', median(out.phaser.frame)],
    ['web.idle.game', median(out.game.idle)], ['web.idle.phaser', median(out.phaser.idle)],
  ];
  fs.appendFileSync(process.env.BENCH_RESULTS, lines.map(([k, v]) => `${k} ${v}\n`).join(''));
}
