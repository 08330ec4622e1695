// The web build in the system's Chromium, as a phone in landscape with touch: waits out the
// splash, taps Play, goes to the next wall, takes an item, reloads, taps Continue and finds the
// item in its slot. Any page error or console error fails the run.
//
//   node tests/web/flow.mjs BASE_URL SHOTS_DIR
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/package.json'));
const { chromium } = require('playwright-core');

const [base, shots] = process.argv.slice(2);
if (!base || !shots) {
  console.error('usage: node flow.mjs BASE_URL SHOTS_DIR');
  process.exit(2);
}
mkdirSync(shots, { recursive: true });

const problems = [];
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--autoplay-policy=user-gesture-required'],
});
let failed = false;
try {
  const context = await browser.newContext({
    viewport: { width: 800, height: 400 },  // a phone's landscape viewport, not 5:3
    deviceScaleFactor: 2.625,
    isMobile: true,
    hasTouch: true,
    locale: 'en-US',
  });
  // The build's settings name the sample server at 127.0.0.1:8377 (./dev serve puts the page on
  // the same server); here the server runs on a free port, so those requests go to it.
  const served = new URL(base);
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
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (process.env.WEB_TEST_VERBOSE) console.log(`  [${m.type()}] ${m.text()}`);
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
  });
  // A transfer the game gives up (ERR_ABORTED) is no fault; any other failed request is.
  page.on('requestfailed', (r) => {
    if (r.failure()?.errorText !== 'net::ERR_ABORTED') problems.push(`request failed: ${r.url()} (${r.failure()?.errorText})`);
  });

  const step = async (what, fn) => {
    process.stdout.write(`web: ${what} ... `);
    await fn();
    process.stdout.write('ok\n');
  };
  const state = () => page.evaluate(() => window.ironhold.state());
  const label = async () => (await state()).label;
  const waitFor = (fn, what, timeout = 10000) =>
    page.waitForFunction(fn, undefined, { timeout, polling: 50 }).catch(async () => {
      throw new Error(`${what} did not happen; state: ${JSON.stringify(await state())}`);
    });
  const waitTitle = (timeout) =>
    waitFor(() => {
      const s = window.ironhold && window.ironhold.state();
      return s && s.label === 'start' && !s.stage.includes('splash');
    }, 'the title after the splash', timeout);
  const waitLabel = (l, timeout) =>
    waitFor(new Function(`return window.ironhold && window.ironhold.state().label === ${JSON.stringify(l)}`),
      `label ${l}`, timeout);
  // Taps the centre of the named object as a finger would (touch events, no mouse).
  const tap = async (objPath) => {
    await waitFor(new Function(`const r = window.ironhold.rect(${JSON.stringify(objPath)}); return r && r.visible && r.width > 0`),
      `${objPath} on screen`);
    const r = await page.evaluate((p) => window.ironhold.rect(p), objPath);
    await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  // A test ad over the game is closed with its close button, as a player would.
  const closeAds = async () => {
    for (let i = 0; i < 3; i++) {
      const ads = (await state()).overlay.filter((n) => n.startsWith('testAd') && n !== 'testAdBanner');
      if (!ads.length) return;
      await tap(`overlay.${ads[0]}.close`);
      await page.waitForTimeout(100);
    }
  };
  const shot = (name) => page.screenshot({ path: path.join(shots, name) });
  const slotOf = (inv, id) => inv.find((s) => s.id === id || s.item === id);

  await step('page loads and draws', async () => {
    await page.goto('about:blank');  // the page before the game, where quitting returns
    await page.goto(`${base}`, { waitUntil: 'load' });
    await waitFor(() => window.ironhold && window.ironhold.firstFrameMs !== null, 'first frame');
    // The stage covers the viewport exactly, at device resolution.
    const box = await page.evaluate(() => {
      const c = document.getElementById('stage');
      const r = c.getBoundingClientRect();
      return { w: r.width, h: r.height, bw: c.width, bh: c.height, vw: innerWidth, vh: innerHeight };
    });
    if (box.w !== box.vw || box.h !== box.vh) throw new Error(`stage ${box.w}x${box.h} in a ${box.vw}x${box.vh} viewport`);
    if (box.bw !== Math.round(box.w * 2.625) || box.bh !== Math.round(box.h * 2.625))
      throw new Error(`backing store ${box.bw}x${box.bh} for ${box.w}x${box.h} CSS pixels`);
    await shot('01-splash.png');
    const s = await state();
    if (s.device !== 'android-phone' || s.language !== 'en')
      throw new Error(`default device and language: ${s.device}, ${s.language} (browser locale en-US)`);
  });
  await step('the splash gives way to the title', async () => {
    await waitTitle(15000);
    await page.waitForTimeout(300);
    await shot('02-title.png');
    const audio = await page.evaluate(() => window.ironhold.audio());
    if (audio.state !== 'none') throw new Error(`audio started before any tap: ${JSON.stringify(audio)}`);
    await closeAds();
  });
  let picked;
  await step('Play, the next wall, an item', async () => {
    await tap('gameMc.playbtn');
    await waitLabel('main1');
    // The first tap opened Web Audio, and the game's music plays through it.
    await waitFor(() => { const a = window.ironhold.audio(); return a.state === 'running' && a.playing > 0; },
      'music on running audio after the first tap');
    await tap('gameMc.bmain2');
    await waitLabel('main2');
    await shot('03-main2.png');
    await tap('gameMc.zoom58');
    await waitLabel('zoom58');
    const before = (await state()).inventory.length;
    await tap('gameMc.jhi_91.oc');
    await waitFor(new Function(`return window.ironhold.state().inventory.length > ${before}`), 'the item in the inventory');
    picked = (await state()).inventory.at(-1);
    await page.waitForTimeout(900);  // the item's flight into its slot
    await shot('04-item-taken.png');
    // Every store is one localStorage entry holding its JSON document.
    const stored = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('ironhold.'))
      .map((k) => [k, JSON.parse(localStorage.getItem(k))]));
    if (!stored.length || !stored.every(([, v]) => v && typeof v === 'object' && !Array.isArray(v)))
      throw new Error(`stores in localStorage: ${JSON.stringify(stored).slice(0, 300)}`);
  });
  await step('after a reload, Continue restores the item in its slot', async () => {
    await page.reload({ waitUntil: 'load' });
    await waitTitle(15000);
    await page.waitForTimeout(300);
    await closeAds();
    const fresh = await state();
    if (fresh.inventory.length !== 0) throw new Error(`inventory before Continue: ${JSON.stringify(fresh.inventory)}`);
    await tap('gameMc.continuebtn');
    await waitFor(() => window.ironhold.state().inventory.length > 0, 'the restored inventory');
    const inv = (await state()).inventory;
    const found = slotOf(inv, picked.id);
    if (!found || found.slot !== picked.slot || found.item !== picked.item)
      throw new Error(`expected ${JSON.stringify(picked)} in ${JSON.stringify(inv)}`);
    await page.waitForTimeout(300);
    await shot('05-continued.png');
  });
  // The back key opens the quit dialog; "No" keeps the game where it was.
  const answerNo = async () => {
    await waitFor(() => { const d = window.ironhold.state().dialog; return d && d.title === 'Quit Game'; }, 'the quit dialog');
    const d = (await state()).dialog;
    await tap(`overlay.dialog.button${d.buttons.indexOf('No')}`);
    await waitFor(() => !window.ironhold.state().dialog, 'the dialog closing');
  };
  await step('Escape and the browser back gesture are the back key', async () => {
    const where = await label();
    await page.keyboard.press('Escape');
    await answerNo();
    await page.goBack();
    await answerNo();
    if ((await label()) !== where) throw new Error(`the view changed from ${where} to ${await label()}`);
    if (!page.url().startsWith(base)) throw new Error(`the page left for ${page.url()}`);
    await shot('06-after-back.png');
  });
  await step('?device= and ?lang= override the defaults', async () => {
    const other = await context.newPage();
    await other.goto(`${base}?device=ios-phone&lang=zh_TW`, { waitUntil: 'load' });
    await other.waitForFunction(() => window.ironhold && window.ironhold.firstFrameMs !== null, undefined, { timeout: 10000 });
    const s = await other.evaluate(() => window.ironhold.state());
    await other.close();
    if (s.device !== 'ios-phone' || s.language !== 'zh-TW') throw new Error(`got ${s.device}, ${s.language}`);
  });
  await step('"Yes" in the quit dialog leaves the page', async () => {
    const before = await state();
    await page.keyboard.press('Escape');
    await waitFor(() => { const d = window.ironhold.state().dialog; return d && d.title === 'Quit Game'; }, 'the quit dialog');
    await tap(`overlay.dialog.button${(await state()).dialog.buttons.indexOf('Yes')}`);
    await page.waitForURL((u) => !u.href.startsWith(base), { timeout: 5000 }).catch(() => {
      throw new Error(`still on ${page.url()} after quitting from ${before.label}`);
    });
  });
  await context.close();

  // The end view's share panel, on a phone whose browser has its own share sheet: nothing is
  // shared or copied until the player taps, and a tap on Share hands the text to the sheet.
  await step('the end view offers the share panel; Share starts the browser\'s sheet', async () => {
    const phone = await browser.newContext({ viewport: { width: 800, height: 400 }, isMobile: true, hasTouch: true, locale: 'en-US' });
    await phone.route(/^http:\/\/127\.0\.0\.1:8377\//, (route) => route.abort());
    await phone.addInitScript(() => {
      window.shared = [];
      window.copied = [];
      navigator.share = (data) => { window.shared.push(data); return Promise.resolve(); };
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: (t) => { window.copied.push(t); return Promise.resolve(); } } });
      // A game saved with the exit taken: Continue leads to the ending and the end view.
      if (!localStorage.getItem('ironhold.abcd'))
        localStorage.setItem('ironhold.abcd', JSON.stringify({ saved: 'saved', labelname: 'main2', D4_move: true, timeCount: 100 }));
    });
    const p = await phone.newPage();
    p.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    await p.goto(base, { waitUntil: 'load' });
    const st = () => p.evaluate(() => window.ironhold.state());
    const until = (fn, what, timeout = 15000) => p.waitForFunction(fn, undefined, { timeout, polling: 50 }).catch(async () => {
      throw new Error(`${what} did not happen; state: ${JSON.stringify(await st())}`);
    });
    const tapOn = async (objPath) => {
      await until(new Function(`const r = window.ironhold.rect(${JSON.stringify(objPath)}); return r && r.visible && r.width > 0`), `${objPath} on screen`);
      const r = await p.evaluate((q) => window.ironhold.rect(q), objPath);
      await p.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    };
    await until(() => { const s = window.ironhold && window.ironhold.state(); return s && s.label === 'start' && !s.stage.includes('splash'); }, 'the title');
    for (const n of (await st()).overlay.filter((n) => n.startsWith('testAd') && n !== 'testAdBanner'))
      await tapOn(`overlay.${n}.close`);
    await tapOn('gameMc.continuebtn');
    await until(() => window.ironhold.state().label === 'cong', 'the end view');
    await until(() => window.ironhold.state().overlay.includes('sharePanel'), 'the share panel');
    // An interstitial of the end view lies over the panel until it is closed.
    for (let i = 0; i < 3; i++) {
      const ads = (await st()).overlay.filter((n) => n.startsWith('testAd') && n !== 'testAdBanner');
      if (!ads.length) break;
      await tapOn(`overlay.${ads[0]}.close`);
      await p.waitForTimeout(100);
    }
    await p.waitForTimeout(300);
    await p.screenshot({ path: path.join(shots, '07-share-panel.png') });
    if ((await p.evaluate(() => window.shared.length + window.copied.length)) !== 0) throw new Error('shared or copied before any tap');
    await tapOn('overlay.sharePanel.share');
    await until(() => window.shared.length === 1, 'the browser\'s share sheet');
    const data = await p.evaluate(() => window.shared[0]);
    if (!data.text.startsWith('Try to beat my Highscore in: ') || (await p.evaluate(() => window.copied.length)) !== 0)
      throw new Error(`shared ${JSON.stringify(data)}`);
    await phone.close();
  });
} catch (e) {
  failed = true;
  console.log('FAILED');
  console.error(`web: ${e.message}`);
} finally {
  await browser.close();
}
const errors = problems;
for (const p of problems) console.error(`web: ${p}`);
if (failed || errors.length) {
  console.error(`web: browser test failed (${errors.length} page or console errors)`);
  process.exit(1);
}
console.log(`web: browser test passed; screenshots in ${shots}`);
