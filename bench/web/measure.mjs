// Start, frame cost and idle cost of the web build next to a minimal Phaser page, in the same
// headless Chromium as a phone in landscape. Prints one table.
//
//   node bench/web/measure.mjs GAME_URL PHASER_URL [RUNS]
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/package.json'));
const { chromium } = require('playwright-core');

const [gameUrl, phaserUrl, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run'],
});
const phone = { viewport: { width: 800, height: 400 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Main-thread task time (CDP Performance metrics) and the renderer's CPU time.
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

// The game on a play view: past the splash, the start ad closed, Play tapped.
async function toPlayView(page) {
  await page.waitForFunction(() => { const s = window.ironhold.state(); return s.label === 'start' && !s.stage.includes('splash'); },
    undefined, { timeout: 20000, polling: 50 });
  await page.waitForTimeout(500);
  const tapAt = async (p) => {
    const r = await page.evaluate((x) => window.ironhold.rect(x), p);
    if (r && r.visible) await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  for (const n of (await page.evaluate(() => window.ironhold.state().overlay)))
    if (n.startsWith('testAd') && n !== 'testAdBanner') await tapAt(`overlay.${n}.close`);
  await page.waitForTimeout(200);
  await tapAt('gameMc.playbtn');
  await page.waitForFunction(() => window.ironhold.state().label === 'main1', undefined, { timeout: 10000 });
  await page.waitForTimeout(1500);  // the banner and any arrival work settle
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
  return { frames, msPerFrame: frames > 0 ? (m1.task - m0.task) / frames : NaN,
    scriptPerFrame: frames > 0 ? (m1.script - m0.script) / frames : NaN, fps: frames / 2.5 };
}

async function idleCost(o) {
  await o.page.waitForTimeout(4200);  // the tween is over
  const m0 = await metrics(o.cdp);
  const t0 = Date.now();
  await o.page.waitForTimeout(5000);
  const m1 = await metrics(o.cdp);
  const s = (Date.now() - t0) / 1000;
  // The probe's own evaluate calls are excluded by reading metrics only at the ends.
  return { cpuPercent: (m1.task - m0.task) / (s * 10), scriptPercent: (m1.script - m0.script) / (s * 10) };
}

const out = { game: { first: [], paint: [] }, phaser: { first: [], paint: [] } };
for (let i = 0; i < runs; i++) {
  for (const kind of ['game', 'phaser']) {
    const o = await open(kind, kind === 'game' ? gameUrl : phaserUrl);
    out[kind].first.push(o.first);
    out[kind].paint.push(o.paint);
    if (i === runs - 1) {
      if (kind === 'game') await toPlayView(o.page);
      else await o.page.waitForTimeout(1500);
      out[kind].frame = await frameCost(o);
      out[kind].idle = await idleCost(o);
      out[kind].backing = await o.page.evaluate(() => { const c = document.querySelector('canvas'); return `${c.width}x${c.height}`; });
    }
    if (o.errors.length) console.error(`${kind}: page errors: ${o.errors.join(' | ')}`);
    await o.context.close();
  }
}
await browser.close();

const row = (name, g, p) => console.log(`${name.padEnd(42)}${String(g).padStart(14)}${String(p).padStart(14)}`);
console.log(`\nweb bench: ${runs} loads each, phone landscape 800x400 CSS px at 2.625 device pixels per px`);
row('', 'ironhold', 'phaser');
row('canvas backing store', out.game.backing, out.phaser.backing);
const g1 = median(out.game.first), p1 = median(out.phaser.first);
row('navigation to first drawn frame, ms (median)', g1.toFixed(0), p1.toFixed(0));
row('  ratio to phaser', (g1 / p1).toFixed(2), '1.00');
const g2 = median(out.game.paint), p2 = median(out.phaser.paint);
row('navigation to first contentful paint, ms', g2.toFixed(0), p2.toFixed(0));
row('  ratio to phaser', (g2 / p2).toFixed(2), '1.00');
row('main thread per frame during a tween, ms', out.game.frame.msPerFrame.toFixed(2), out.phaser.frame.msPerFrame.toFixed(2));
row('  of it script, ms', out.game.frame.scriptPerFrame.toFixed(2), out.phaser.frame.scriptPerFrame.toFixed(2));
row('  frames per second during the tween', out.game.frame.fps.toFixed(1), out.phaser.frame.fps.toFixed(1));
row('main thread over 5 idle s, % of a core', out.game.idle.cpuPercent.toFixed(2), out.phaser.idle.cpuPercent.toFixed(2));
row('  of it script, % of a core', out.game.idle.scriptPercent.toFixed(2), out.phaser.idle.scriptPercent.toFixed(2));
