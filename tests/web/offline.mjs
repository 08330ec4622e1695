// The installable page in the system's Chromium (a persistent profile, as an installing
// browser has): the worker keeps the game on the first visit and the page meets Chromium's own
// installability checks; offline, a reload starts the game from the worker and Continue
// restores the item taken online; a second tab says the game is open in another tab and can
// take it over, after which the first tab stops. Page errors fail the run, and so do console
// errors other than the failed downloads of the offline part.
//
//   node tests/web/offline.mjs BASE_URL
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../web/package.json'));
const { chromium } = require('playwright-core');

const [base] = process.argv.slice(2);
if (!base) {
  console.error('usage: node offline.mjs BASE_URL');
  process.exit(2);
}
const profile = mkdtempSync(path.join(os.tmpdir(), 'ironhold-profile-'));
const problems = [];
let offline = false;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run'],
  viewport: { width: 800, height: 400 },
  isMobile: true,
  hasTouch: true,
  locale: 'en-US',
});
const watch = (page, name) => {
  page.on('pageerror', (e) => problems.push(`${name}: page error: ${e.message}`));
  page.on('console', (m) => {
    if (process.env.WEB_TEST_VERBOSE) console.log(`  [${name} ${m.type()}] ${m.text()}`);
    // Offline, the studio's manifest and promotion list cannot be fetched: the browser says so.
    if (m.type() === 'error' && !(offline && /Failed to load resource|ERR_INTERNET_DISCONNECTED|Failed to fetch/.test(m.text())))
      problems.push(`${name}: console error: ${m.text()}`);
  });
};
const step = async (what, fn) => {
  process.stdout.write(`web offline: ${what} ... `);
  await fn();
  process.stdout.write('ok\n');
};
const waitFor = (page, fn, what, timeout = 15000) =>
  page.waitForFunction(fn, undefined, { timeout, polling: 50 }).catch(async () => {
    const s = await page.evaluate(() => window.ironhold ? JSON.stringify(window.ironhold.state()).slice(0, 400) : 'no game');
    throw new Error(`${what} did not happen; state: ${s}`);
  });
const waitTitle = (page) => waitFor(page, () => {
  const s = window.ironhold && window.ironhold.state();
  return s && s.label === 'start' && !s.stage.includes('splash');
}, 'the title after the splash');
const state = (page) => page.evaluate(() => window.ironhold.state());
const tap = async (page, objPath) => {
  await waitFor(page, new Function(`const r = window.ironhold.rect(${JSON.stringify(objPath)}); return r && r.reachable`),
    `${objPath} tappable`);
  const r = await page.evaluate((p) => window.ironhold.rect(p), objPath);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
};
const closeAds = async (page) => {
  for (let i = 0; i < 3; i++) {
    const ads = (await state(page)).overlay.filter((n) => n.startsWith('testAd') && n !== 'testAdBanner');
    if (!ads.length) return;
    await tap(page, `overlay.${ads[0]}.close`);
    await page.waitForTimeout(100);
  }
};
const noticeShown = (page) => page.evaluate(() => !document.getElementById('elsewhere').hidden);

let failed = false;
try {
  const page = context.pages()[0] || await context.newPage();
  watch(page, 'tab 1');
  let picked;
  await step('online: the worker keeps the game and the page is installable', async () => {
    await page.goto(base, { waitUntil: 'load' });
    await waitFor(page, () => navigator.serviceWorker.controller !== null, 'the worker controlling the page');
    const kept = await page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('ironhold-'));
      const files = names.length ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
      return { names, files };
    });
    if (kept.names.length !== 1 || !/^ironhold-[0-9a-f]{16}$/.test(kept.names[0]))
      throw new Error(`caches: ${JSON.stringify(kept.names)}`);
    for (const f of ['index.html', 'ironhold.js', 'ironhold.wasm', 'manifest.webmanifest', 'icons/icon-512.png'])
      if (!kept.files.some((p) => p.endsWith('/' + f))) throw new Error(`${f} is not kept: ${JSON.stringify(kept.files)}`);
    const manifest = await page.evaluate(async () => {
      const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = [];
      for (const i of m.icons) {
        const img = new Image();
        img.src = new URL(i.src, document.querySelector('link[rel=manifest]').href).href;
        await img.decode();
        icons.push({ sizes: i.sizes, w: img.naturalWidth, h: img.naturalHeight, purpose: i.purpose });
      }
      return { name: m.name, display: m.display, orientation: m.orientation, theme: m.theme_color, icons };
    });
    if (manifest.name !== 'Ironhold: Cell Block Escape' || manifest.display !== 'fullscreen' ||
        manifest.orientation !== 'landscape' || !manifest.theme)
      throw new Error(`manifest: ${JSON.stringify(manifest)}`);
    for (const size of [192, 512])
      if (!manifest.icons.some((i) => i.w === size && i.h === size && i.sizes === `${size}x${size}`))
        throw new Error(`no ${size} pixel icon: ${JSON.stringify(manifest.icons)}`);
    // Chromium's own verdict (manifest, icons, a worker that serves the page offline).
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);
  });
  await step('online: play and take an item', async () => {
    await waitTitle(page);
    // The start is an activation: the game asked for the screen to stay awake.
    const awake = await page.evaluate(() => window.ironholdKeepAwake && window.ironholdKeepAwake());
    if (!awake || !awake.wanted) throw new Error(`keep-awake after the start: ${JSON.stringify(awake)}`);
    if (process.env.WEB_TEST_VERBOSE) console.log(`  keep-awake: ${JSON.stringify(awake)}`);
    await closeAds(page);
    await tap(page, 'gameMc.playbtn');
    await waitFor(page, () => window.ironhold.state().label === 'main1', 'the first room');
    await tap(page, 'gameMc.bmain2');
    await waitFor(page, () => window.ironhold.state().label === 'main2', 'the next wall');
    await tap(page, 'gameMc.zoom58');
    await waitFor(page, () => window.ironhold.state().label === 'zoom58', 'the close-up');
    await tap(page, 'gameMc.jhi_91.oc');
    await waitFor(page, () => window.ironhold.state().inventory.length > 0, 'the item in the inventory');
    picked = (await state(page)).inventory.at(-1);
    await page.waitForTimeout(900);
  });
  await step('online: the hint button opens the walkthrough page of this server', async () => {
    const popup = context.waitForEvent('page', { timeout: 5000 });
    await tap(page, 'gameMc.HintBtn');
    const walk = await popup;
    await walk.waitForLoadState('load');
    const want = new URL('/walkthrough.html', base).href;
    if (walk.url() !== want) throw new Error(`opened ${walk.url()}, not ${want}`);
    const title = await walk.title();
    await walk.close();
    if (!title) throw new Error('the walkthrough page has no title (not served?)');
  });
  await step('offline: a reload starts the game and Continue restores the item', async () => {
    offline = true;
    await context.setOffline(true);
    await page.reload({ waitUntil: 'load' });
    await waitTitle(page);
    await closeAds(page);
    await tap(page, 'gameMc.continuebtn');
    await waitFor(page, () => window.ironhold.state().inventory.length > 0, 'the restored inventory');
    const inv = (await state(page)).inventory;
    if (!inv.some((s) => s.slot === picked.slot && s.item === picked.item))
      throw new Error(`expected ${JSON.stringify(picked)} in ${JSON.stringify(inv)}`);
  });
  await step('a second tab says the game is open elsewhere and can take it over', async () => {
    const second = await context.newPage();
    watch(second, 'tab 2');
    await second.goto(base, { waitUntil: 'load' });
    await waitFor(second, () => !document.getElementById('elsewhere').hidden, 'the notice in the second tab');
    const text = await second.evaluate(() => document.getElementById('elsewhere').textContent);
    if (!text.includes('open in another tab')) throw new Error(`notice: ${text}`);
    if (await second.evaluate(() => !!window.ironhold)) throw new Error('the second tab started the game');
    if (await noticeShown(page)) throw new Error('the first tab shows the notice too');
    await second.click('#elsewhere-play');
    await waitFor(second, () => window.ironhold && window.ironhold.firstFrameMs !== null, 'the game in the second tab');
    await waitFor(page, () => !document.getElementById('elsewhere').hidden, 'the notice in the first tab');
    if (!(await page.evaluate(() => window.ironholdHandedOver === true))) throw new Error('the first tab still writes');
    await waitTitle(second);
    await closeAds(second);
    await tap(second, 'gameMc.continuebtn');
    await waitFor(second, () => window.ironhold.state().inventory.length > 0, 'the item in the second tab');
  });
} catch (e) {
  failed = true;
  console.log('FAILED');
  console.error(`web offline: ${e.message}`);
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
for (const p of problems) console.error(`web offline: ${p}`);
if (failed || problems.length) {
  console.error(`web offline: test failed (${problems.length} page or console errors)`);
  process.exit(1);
}
console.log('web offline: passed');
