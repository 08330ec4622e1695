// The web build in the system's Chromium, as a phone in landscape with touch: waits out the
// splash, taps Play, goes to the next wall, takes an item, reloads, taps Continue and finds the
// item in its slot, holds two fingers and the H key for the hotspot reveal. Any page error or
// console error fails the run.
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
  const consoleLines = [];
  page.on('console', (m) => {
    if (process.env.WEB_TEST_VERBOSE) console.log(`  [${m.type()}] ${m.text()}`);
    consoleLines.push(`${m.type()} ${m.text()}`);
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
    await waitFor(new Function(`const r = window.ironhold.rect(${JSON.stringify(objPath)}); return r && r.reachable`),
      `${objPath} tappable`);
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
    // The splash is drawn before the game is built; the game's state follows a turn later.
    await waitFor(() => window.ironhold.state().device !== undefined, 'the game built');
    const s = await state();
    if (s.device !== 'android-phone' || s.language !== 'en')
      throw new Error(`default device and language: ${s.device}, ${s.language} (browser locale en-US)`);
  });
  await step('a trace with the console switch on reaches the page console', async () => {
    await page.evaluate(() => window.ironhold.debugTrace('console probe'));
    for (let i = 0; i < 40 && !consoleLines.includes('log [WEB]console probe'); i++) await page.waitForTimeout(50);
    if (!consoleLines.includes('log [WEB]console probe'))
      throw new Error('the trace line "[WEB]console probe" did not reach the console');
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
  await step('two fingers held, or H held, outline the hotspots and tap nothing', async () => {
    const before = await state();
    const down = await page.evaluate(() => window.ironhold.rect('gameMc.downbtn'));
    if (!down || !down.visible) throw new Error(`no way back in ${before.label} to press on`);
    const cdp = await context.newCDPSession(page);
    const first = { x: down.x + down.width / 2, y: down.y + down.height / 2, id: 1 };
    const second = { x: 400, y: 150, id: 2 };
    const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    const unchanged = async (what) => {
      const s = await state();
      if (s.label !== before.label || JSON.stringify(s.inventory) !== JSON.stringify(before.inventory))
        throw new Error(`${what} changed the game: ${before.label} -> ${s.label}`);
    };
    // Lifted before the half second: no reveal, and the first finger's press taps nothing.
    await touch('touchStart', [first]);
    await touch('touchStart', [first, second]);
    await page.waitForTimeout(200);
    await touch('touchEnd', []);
    await page.waitForTimeout(700);
    if ((await state()).reveal) throw new Error('a short two-finger touch showed the reveal');
    await unchanged('a short two-finger touch');
    // H held: a tap meanwhile reaches nothing.
    await page.keyboard.down('h');
    await waitFor(() => window.ironhold.state().reveal === true, 'the reveal while H is held');
    await tap('gameMc.downbtn');
    await page.waitForTimeout(300);
    await page.keyboard.up('h');
    await waitFor(() => window.ironhold.state().reveal === false, 'the reveal ending when H is released');
    await unchanged('a tap while H was held');
    // Held, the first finger on a held item (a press there starts its drag): the reveal shows
    // until both fingers lift, and the picture is drawn again both ways.
    const slot = await page.evaluate(() => window.ironhold.rect('gameMc.mcContent.mcContainer.i1'));
    const onItem = { x: slot.x + slot.width / 2, y: slot.y + slot.height / 2, id: 1 };
    const drawn = (await state()).drawn;
    await touch('touchStart', [onItem]);
    await touch('touchStart', [onItem, second]);
    await waitFor(() => window.ironhold.state().reveal === true, 'the reveal after a two-finger hold');
    await waitFor(new Function(`return window.ironhold.state().drawn > ${drawn}`), 'a frame with the outlines');
    await shot('05b-reveal.png');
    const shown = (await state()).drawn;
    await touch('touchEnd', []);
    await waitFor(() => window.ironhold.state().reveal === false, 'the reveal ending when the fingers lift');
    await waitFor(new Function(`return window.ironhold.state().drawn > ${shown}`), 'a frame without the outlines');
    await unchanged('a two-finger hold');
    await cdp.detach();
    // The item's drag ended with the gesture: the next tap is the player's again.
    await tap('gameMc.downbtn');
    await waitFor(new Function(`return window.ironhold.state().label !== ${JSON.stringify(before.label)}`),
      'the way back after the reveal');
  });
  await step('with eight items, the wheel and a swipe on the column scroll it', async () => {
    // The save slot of a player holding eight items, in the view they left. It is written as the
    // reloaded page starts, before the game runs: the running game writes its slot at the end of
    // any turn that changed it (the play time, every second), and would undo an edit made earlier.
    // (It runs in every document the page opens later; only the game's own page may take it.)
    await page.addInitScript(() => {
      try {
        if (sessionStorage.getItem('eight items written')) return;
        const text = localStorage.getItem('ironhold.abcd');
        if (!text) return;
        sessionStorage.setItem('eight items written', '1');
        const slot = JSON.parse(text);
        [1, 2, 3, 12, 4, 19, 18, 23].forEach((item, i) => { slot[`inven${i + 1}`] = [true, true, item, `i${item}`]; });
        // Reals in a form of their own: the game writes them back in its own (the browser's digits).
        slot.numbers = 'NUMBERS';
        localStorage.setItem('ironhold.abcd', JSON.stringify(slot).replace('"NUMBERS"',
          '[1e-1,-0e0,0.30000000000000004e0,4.9406564584124654e-324,1E21,0.0000001,123456789012345680.0,' +
          '1.7976931348623157e308,100.00,2.5e0,1e15,999999999999999e0]'));
      } catch (e) {
        // A document without storage (a worker's or an opaque one) is not the game's page.
      }
    });
    await page.reload({ waitUntil: 'load' });
    await waitTitle(15000);
    await page.waitForTimeout(300);
    await closeAds();
    await tap('gameMc.continuebtn');
    await waitFor(() => window.ironhold.state().inventory.length === 8, 'the eight items');
    // Real numbers are written with the shortest digits that read back exactly, as natively.
    const numbers = '"numbers":[0.1,-0.0,0.30000000000000004,5e-324,1e+21,1e-07,1.2345678901234568e+17,' +
      '1.7976931348623157e+308,100.0,2.5,1e+15,999999999999999.0]';
    await waitFor(new Function(`return localStorage.getItem('ironhold.abcd').includes(${JSON.stringify(numbers)})`),
      'the save written with its reals in the game\'s form').catch(async (e) => {
      const saved = await page.evaluate(() => (localStorage.getItem('ironhold.abcd') || '').match(/"numbers":[^\]]*\]/));
      throw new Error(`${e.message}\nwanted: ${numbers}\nsaved:  ${saved && saved[0]}`);
    });
    // The stage is stretched over the canvas: CSS pixels per stage unit, across and down.
    const box = await page.evaluate(() => {
      const r = document.getElementById('stage').getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    });
    const kx = box.w / 800, ky = box.h / 480;
    const windowTop = box.y + 110 * ky, windowBottom = box.y + 390 * ky;  // the column's window
    const shows = async (n) => {
      const r = await page.evaluate((p) => window.ironhold.rect(p), `gameMc.mcContent.mcContainer.i${n}`);
      const mid = r.y + r.height / 2;
      return mid > windowTop && mid < windowBottom;
    };
    if (await shows(8)) throw new Error('the eighth item shows before any scrolling');
    const x = box.x + 80 * kx, y = box.y + 250 * ky;
    await page.mouse.move(x, y);
    await page.mouse.wheel(0, 1000);  // toward the user, more than the column holds
    await page.waitForTimeout(700);
    if (!(await shows(8)) || (await shows(1))) throw new Error('the wheel did not scroll to the eighth item');
    await shot('06-inventory-wheel.png');
    // A finger drawn down the column brings the first item back.
    const cdp = await context.newCDPSession(page);
    const touch = (type, ty) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: ty }] });
    await touch('touchStart', y - 100 * ky);
    for (let d = 20; d <= 200; d += 20) await touch('touchMove', y + (d - 100) * ky);
    await touch('touchEnd');
    await page.waitForTimeout(700);
    if (!(await shows(1))) throw new Error('the swipe did not bring the first item back');
    const inv = (await state()).inventory;
    if (inv.length !== 8) throw new Error(`the swipe changed the inventory: ${JSON.stringify(inv)}`);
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
    await shot('07-after-back.png');
  });
  await step('?device= and ?lang= override the defaults', async () => {
    // A context of its own: a second tab of the same origin would find the game open here.
    const otherContext = await browser.newContext({ viewport: { width: 800, height: 400 }, isMobile: true, hasTouch: true });
    const other = await otherContext.newPage();
    await other.goto(`${base}?device=ios-phone&lang=zh_TW`, { waitUntil: 'load' });
    await other.waitForFunction(() => window.ironhold && window.ironhold.state().device !== undefined, undefined, { timeout: 10000 });
    const s = await other.evaluate(() => window.ironhold.state());
    await otherContext.close();
    if (s.device !== 'ios-phone' || s.language !== 'zh-TW') throw new Error(`got ${s.device}, ${s.language}`);
  });
  await step('the first frame, drawn before the game is built, is the game\'s own splash', async () => {
    const splashContext = await browser.newContext({ viewport: { width: 800, height: 400 }, deviceScaleFactor: 2.625,
      isMobile: true, hasTouch: true });
    await splashContext.addInitScript(() => {
      // A checksum of the canvas at the page's first frame and at the game's own first frame.
      const sum = () => {
        const c = document.getElementById('stage'), d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let a = 1, b = 0;
        for (let i = 0; i < d.length; i++) { a = (a + d[i]) % 65521; b = (b + a) % 65521; }
        return b * 65536 + a;
      };
      window.splashCheck = {};
      new MutationObserver((_, watcher) => {
        if (!document.documentElement.classList.contains('drawn')) return;
        watcher.disconnect();
        window.splashCheck.first = sum();
        window.splashCheck.gameBuilt = window.ironhold.state().drawn !== undefined;
        const poll = () => {
          const s = window.ironhold.state();
          if (!(s.drawn >= 2)) { requestAnimationFrame(poll); return; }
          window.splashCheck.game = sum();
          window.splashCheck.shown = { stage: s.stage, overlay: s.overlay };
        };
        requestAnimationFrame(poll);
      }).observe(document, { attributes: true, subtree: true });
    });
    const tab = await splashContext.newPage();
    let check;
    // The game's first frame counts when nothing but the splash is up (a start ad may come first).
    for (let i = 0; i < 3; i++) {
      await tab.goto(base, { waitUntil: 'load' });
      await tab.waitForFunction(() => window.splashCheck.shown, undefined, { timeout: 10000 });
      check = await tab.evaluate(() => window.splashCheck);
      if (!check.shown.overlay.length && check.shown.stage.includes('splash')) break;
    }
    await splashContext.close();
    if (check.gameBuilt) throw new Error('the game was built before the first frame');
    if (!check.shown.stage.includes('splash') || check.shown.overlay.length)
      throw new Error(`the game's first frame shows more than the splash: ${JSON.stringify(check.shown)}`);
    if (check.first !== check.game) throw new Error(`the first frame (${check.first}) is not the game's splash (${check.game})`);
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
      await until(new Function(`const r = window.ironhold.rect(${JSON.stringify(objPath)}); return r && r.reachable`), `${objPath} tappable`);
      const r = await p.evaluate((q) => window.ironhold.rect(q), objPath);
      await p.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    };
    await until(() => { const s = window.ironhold && window.ironhold.state(); return s && s.label === 'start' && !s.stage.includes('splash'); }, 'the title');
    for (const n of (await st()).overlay.filter((n) => n.startsWith('testAd') && n !== 'testAdBanner'))
      await tapOn(`overlay.${n}.close`);
    await tapOn('gameMc.continuebtn');
    await until(() => window.ironhold.state().label === 'cong', 'the end view');
    await until(() => window.ironhold.state().overlay.includes('sharePanel'), 'the share panel');
    // The end view's interstitial comes once loaded, over the panel, which waits under it until
    // it is closed (the panel may show first: wait for the ad rather than for a moment).
    const fullScreenAds = async () => (await st()).overlay.filter((n) => n.startsWith('testAd') && n !== 'testAdBanner');
    // The end view also offers the sequel in a dialog above everything: it is answered first.
    await until(() => window.ironhold.state().dialog, 'the sequel prompt');
    const d = (await st()).dialog;
    if (d.title !== 'Try Our New Game !' || d.buttons.indexOf('No') < 0) throw new Error(`the end view's dialog: ${JSON.stringify(d)}`);
    await tapOn(`overlay.dialog.button${d.buttons.indexOf('No')}`);
    await until(() => !window.ironhold.state().dialog, 'the dialog closing');
    await until(() => window.ironhold.state().overlay.some((n) => n.startsWith('testAd') && n !== 'testAdBanner'),
      'the end view\'s interstitial');
    for (let i = 0; i < 5 && (await fullScreenAds()).length; i++) {
      await tapOn(`overlay.${(await fullScreenAds())[0]}.close`);
      await p.waitForTimeout(300);
    }
    if ((await fullScreenAds()).length) throw new Error('a full-screen ad stays over the share panel');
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
