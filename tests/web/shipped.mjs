// The page as players get it (build-web/, without the test hooks), in the system's Chromium as a
// phone in landscape: it loads without errors, publishes no test object, draws its first frame
// (the page's own "ironhold-first-frame" mark, and a canvas that is not one flat colour), gives
// way from the splash to the title, and a real tap on Play changes most of what is drawn. Only
// where Play lies is asked of the test build (same objects, same layout). Both pages run as the
// desktop device, which has no ads over the title.
//
//   node tests/web/shipped.mjs SHIPPED_URL TEST_URL SHOTS_DIR
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/package.json'));
const { chromium } = require('playwright-core');

const [shippedUrl, testUrl, shots] = process.argv.slice(2);
if (!shippedUrl || !testUrl || !shots) {
  console.error('usage: node shipped.mjs SHIPPED_URL TEST_URL SHOTS_DIR');
  process.exit(2);
}
const query = '?device=desktop';
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run'],
});
const phone = { viewport: { width: 800, height: 400 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, locale: 'en-US' };
const problems = [];
let failed = false;

const step = async (what, fn) => {
  process.stdout.write(`web (shipped page): ${what} ... `);
  await fn();
  process.stdout.write('ok\n');
};

// A sample of the stage's pixels (a 64 by 32 grid): its distinct colours and the colours themselves.
const sample = (page) => page.evaluate(() => {
  const c = document.getElementById('stage'), g = c.getContext('2d');
  const px = [];
  for (let j = 0; j < 32; j++)
    for (let i = 0; i < 64; i++) {
      const d = g.getImageData(Math.floor((i + 0.5) * c.width / 64), Math.floor((j + 0.5) * c.height / 32), 1, 1).data;
      px.push((d[0] << 24 | d[1] << 16 | d[2] << 8 | d[3]) >>> 0);
    }
  return px;
});
const distinct = (px) => new Set(px).size;
const differing = (a, b) => a.filter((v, i) => v !== b[i]).length / a.length;

try {
  let play;
  await step('the test build says where Play is on the title', async () => {
    const context = await browser.newContext(phone);
    await context.route(/^http:\/\/127\.0\.0\.1:8377\//, (route) => route.abort());
    const page = await context.newPage();
    await page.goto(testUrl + query, { waitUntil: 'load' });
    await page.waitForFunction(() => {
      const s = window.ironhold && window.ironhold.state();
      if (!s || s.label !== 'start' || s.stage.includes('splash')) return false;
      const r = window.ironhold.rect('gameMc.playbtn');
      return r && r.reachable;
    }, undefined, { timeout: 20000, polling: 50 });
    play = await page.evaluate(() => window.ironhold.rect('gameMc.playbtn'));
    await context.close();
  });

  const context = await browser.newContext(phone);
  // The settings' sample server is not asked: the page goes on without it.
  await context.route(/^http:\/\/127\.0\.0\.1:8377\//, (route) => route.abort());
  const page = await context.newPage();
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  let first, title;
  await step('loads, publishes no test object and draws its first frame', async () => {
    await page.goto(shippedUrl + query, { waitUntil: 'load' });
    await page.waitForFunction(() => performance.getEntriesByName('ironhold-first-frame').length === 1 &&
      document.documentElement.classList.contains('drawn'), undefined, { timeout: 20000, polling: 20 });
    const hooks = await page.evaluate(() => Object.keys(window).filter((k) => /^ironhold$|^_?ihw_/.test(k)));
    if (hooks.length) throw new Error(`the shipped page publishes ${hooks.join(', ')}`);
    first = await sample(page);
    if (distinct(first) < 8) throw new Error(`the first frame has ${distinct(first)} colours`);
  });
  await step('the splash gives way to a settled title', async () => {
    let last = first;
    for (let t = 0; t < 100; t++) {
      await page.waitForTimeout(300);
      const now = await sample(page);
      if (differing(now, first) > 0 && differing(now, last) === 0) { title = now; break; }
      last = now;
    }
    if (!title) throw new Error('the picture did not settle on something other than the splash in 30 s');
    await page.waitForTimeout(1000);
    if (differing(await sample(page), title) !== 0) throw new Error('the title kept changing with nothing tapped');
    await page.screenshot({ path: path.join(shots, 'shipped-title.png') });
  });
  await step('a tap on Play changes most of what is drawn', async () => {
    await page.touchscreen.tap(play.x + play.width / 2, play.y + play.height / 2);
    let share = 0;
    for (let t = 0; t < 50 && share < 0.5; t++) {
      await page.waitForTimeout(100);
      share = differing(await sample(page), title);
    }
    if (share < 0.5) throw new Error(`after the tap ${(share * 100).toFixed(1)} % of the sampled pixels changed`);
    await page.screenshot({ path: path.join(shots, 'shipped-after-play.png') });
  });
  await context.close();
} catch (e) {
  failed = true;
  console.log('FAILED');
  console.error(`web (shipped page): ${e.message}`);
} finally {
  await browser.close();
}
for (const p of problems) console.error(`web (shipped page): ${p}`);
if (failed || problems.length) process.exit(1);
console.log('web (shipped page): passed');
