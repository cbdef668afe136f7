// SPDX-License-Identifier: MIT
// The game in a real browser: serves build/web/site on localhost, opens it in headless Chromium
// (the installed one; the driver downloads none), waits for the game scene, taps the food through
// the page, checks a screenshot, opens a menu, reloads the page and checks that the coins were
// kept. Screenshots go to OUT. Exit status 0 when every check held.
//   node web/browser-test.mjs --site DIR --out DIR --modules NODE_MODULES [--seconds S]
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {serve} from './serve.mjs';

const args = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, word, i, all) =>
        word.startsWith('--') ? [...pairs, [word.slice(2), all[i + 1]]] : pairs, []));
const tapSeconds = Number(args.seconds ?? 60);
const puppeteer = createRequire(join(resolve(args.modules), 'x.js'))('puppeteer-core');

// The HUD's coin and cube counters; both show from the first frame of the game scene.
const kHudColours = {coins: [255, 255, 85], cubes: [224, 71, 224]};
// Design units: 1000 wide, y up. The food stands here; the option menu's button is at the right
// of the HUD's row, 95 in from the edge and 160 below the top.
const kFood = {x: 500, y: 450};
const kOptionButton = {x: 905, fromTop: 160};
// In the option menu: the cloud save and cloud load cells, and a popup's OK button.
const kCloudSave = {x: 250, fromTop: 889};
const kCloudLoad = {x: 500, fromTop: 889};
const kPopupOk = {x: 644, fromTop: 1148};
const kViewport = {width: 540, height: 960};
// Every coin of a beaten food reaches the counter within this long without a tap.
const kCoinsSettle = 10000;

const started = Date.now();
const say = (text) => console.log(`[web test ${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
let failures = 0;
let passes = 0;
const check = (ok, text) => {
  say(`${ok ? 'ok  ' : 'FAIL'} ${text}`);
  if (ok) passes += 1;
  else failures += 1;
};

function findBrowser() {
  for (const name of [process.env.CHROMIUM, 'chromium', 'chromium-browser'].filter(Boolean)) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found: install the chromium package or set CHROMIUM=PATH');
}

/// The canvas point of a design point.
async function pagePoint(page, at) {
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  const scale = box.width / 1000;
  const designHeight = box.height / scale;
  const y = at.fromTop !== undefined ? designHeight - at.fromTop : at.y;
  return {x: box.x + at.x * scale, y: box.y + (designHeight - y) * scale};
}

/// Share of the top tenth of the picture near each HUD colour, measured in the page itself.
async function hudColourShares(page, png) {
  return page.evaluate(async (data, colours) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const all = context.getImageData(0, 0, image.width, image.height).data;
    const top = Math.floor(image.height / 10);
    const shares = {};
    const seen = new Set();
    for (const [name, [r, g, b]] of Object.entries(colours)) {
      let near = 0;
      for (let i = 0; i < image.width * top * 4; i += 4)
        if (Math.abs(all[i] - r) + Math.abs(all[i + 1] - g) + Math.abs(all[i + 2] - b) < 30) near += 1;
      shares[name] = near / (image.width * top);
    }
    for (let i = 0; i < all.length; i += 4 * 97) seen.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    shares.distinct = seen.size;
    return shares;
  }, png, kHudColours);
}

async function shoot(page, name) {
  const file = join(args.out, name);
  const png = await page.screenshot({encoding: 'base64'});
  writeFileSync(file, Buffer.from(png, 'base64'));
  say(`screenshot ${file}`);
  return png;
}

/// Waits for the page's game to reach its game scene (the game service signs in there).
async function openGame(page, address, lines) {
  const from = lines.length;
  const asked = Date.now();
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun,
                             {timeout: 30000, polling: 20});
  const loaded = (Date.now() - asked) / 1000;
  const until = Date.now() + 30000;
  while (!lines.slice(from).some((l) => l.includes('signed in with the local profile'))) {
    if (Date.now() > until) throw new Error('the game scene did not start within 30 s');
    await new Promise((r) => setTimeout(r, 100));
  }
  // The hand-over's fade.
  await new Promise((r) => setTimeout(r, 800));
  return loaded;
}

/// The saved coins once every write has reached the browser's storage.
async function savedGame(page) {
  await page.waitForFunction(() => Module.savesSynced() >= 0, {timeout: 10000});
  return page.evaluate(() => Module.savedGame());
}

/// The file's text once it is complete, or null after `ms`.
async function waitForFile(file, ms) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    try {
      const text = readFileSync(file, 'utf8');
      if (text.trim().endsWith('}')) return text;
    } catch {
      // not there yet
    }
    await new Promise((r) => setTimeout(r, 200));
  }
  return null;
}

const coinsOf = (line) => (line.match(/coins ([^,]+)/) || [])[1];

async function main() {
  mkdirSync(args.out, {recursive: true});
  const profile = mkdtempSync(join(tmpdir(), 'yarvel-chromium-'));
  const {server, address} = await serve(args.site, 0);
  say(`serving ${args.site} at ${address}`);
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findBrowser(), headless: true, userDataDir: profile, args: flags,
    defaultViewport: kViewport,
  });
  const lines = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => lines.push(m.text()));
    page.on('pageerror', (e) => lines.push(`page error: ${e.message}`));

    // The first load at about 8 MB/s, to see the progress bar while the assets arrive.
    const network = await page.createCDPSession();
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', {offline: false, latency: 20,
      downloadThroughput: 8 * 1024 * 1024, uploadThroughput: 1024 * 1024});
    const loadingShot = (async () => {
      await page.waitForFunction(() => {
        const fill = document.getElementById('fill');
        return fill && parseFloat(fill.style.width) > 20;
      }, {timeout: 30000, polling: 50});
      await shoot(page, 'loading.png');
    })();
    const loaded = await openGame(page, address, lines);
    await loadingShot;
    await network.send('Network.emulateNetworkConditions', {offline: false, latency: 0,
      downloadThroughput: -1, uploadThroughput: -1});
    say(`the page (at 8 MB/s) was loaded and the game running ${loaded.toFixed(1)} s after it ` +
        'was asked for; the game scene is up');
    // The logo: a second run of the loading scene is not to be had, so its picture is taken
    // at the next start (below); here the field as it opens.
    const first = await hudColourShares(page, await shoot(page, 'field-start.png'));
    check(first.distinct > 8, `the field is no blank picture (${first.distinct} colours)`);

    const food = await pagePoint(page, kFood);
    const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ?
                                             Module.SDL2.audioContext.state : 'none'));
    const silent = await audio();
    await page.mouse.click(food.x, food.y);
    await new Promise((r) => setTimeout(r, 300));
    const playing = await audio();
    // A player's browser holds the sound until the page is touched (SDL resumes it on the first
    // touch, click or key); headless Chromium lets it play from the start.
    check(playing === 'running', `the sound plays after the first tap (${silent}, then ${playing})`);

    // Eight taps a second for the whole time, whatever each tap takes to deliver.
    const tapsFrom = Date.now();
    let taps = 0;
    while (Date.now() - tapsFrom < tapSeconds * 1000) {
      // Mouse and touch both reach the game: every fourth tap is a finger.
      if (taps % 4 === 3) await page.touchscreen.tap(food.x, food.y);
      else await page.mouse.click(food.x, food.y);
      taps += 1;
      const next = tapsFrom + taps * 125;
      await new Promise((r) => setTimeout(r, Math.max(0, next - Date.now())));
    }
    say(`${taps} taps on the food in ${tapSeconds} s`);
    await new Promise((r) => setTimeout(r, kCoinsSettle));
    const field = await hudColourShares(page, await shoot(page, 'field-after-taps.png'));
    check(field.coins > 0.0005 && field.cubes > 0.0005,
          `the HUD's coin and cube colours show (${(field.coins * 100).toFixed(2)}% and ` +
          `${(field.cubes * 100).toFixed(2)}% of the top)`);
    const tap = async (at, wait) => {
      const point = await pagePoint(page, at);
      await page.mouse.click(point.x, point.y);
      await new Promise((r) => setTimeout(r, wait));
    };
    const closeMenu = async () => {
      await page.keyboard.press('Escape');
      await new Promise((r) => setTimeout(r, 1000));
    };
    await tap(kOptionButton, 1500);
    const menu = await hudColourShares(page, await shoot(page, 'menu-option.png'));
    check(menu.distinct > 8, 'the option menu is drawn');

    // The options' cloud save downloads the save document.
    const documentFile = join(args.out, 'yarvel-save.json');
    rmSync(documentFile, {force: true});
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: resolve(args.out)});
    await tap(kCloudSave, 800);
    await shoot(page, 'popup-cloud-save.png');
    await tap(kPopupOk, 0);
    const downloaded = await waitForFile(documentFile, 10000);
    const document = downloaded ? JSON.parse(downloaded) : {};
    check(typeof document.vux_CoinData === 'string',
          `the cloud save downloaded the save document (coins ${document.vux_CoinData})`);
    await closeMenu();

    const before = await savedGame(page);
    say(`saved before the reload: ${before}`);
    check(coinsOf(before) && coinsOf(before) !== '0', 'the taps earned coins and they are saved');
    const reloadedAt = Date.now();
    const logoShot = (async () => {
      await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 30000});
      await new Promise((r) => setTimeout(r, 1600));
      await shoot(page, 'logo.png');
    })();
    const reloaded = await openGame(page, address, lines);
    await logoShot;
    say(`the reloaded page was running after ${reloaded.toFixed(1)} s and reached the game scene ` +
        `in ${((Date.now() - reloadedAt) / 1000).toFixed(1)} s`);
    await new Promise((r) => setTimeout(r, 1000));
    const again = await hudColourShares(page, await shoot(page, 'field-after-reload.png'));
    check(again.coins > 0.0005, 'the HUD shows after the reload');
    const after = await savedGame(page);
    say(`saved after the reload: ${after}`);
    check(coinsOf(after) === coinsOf(before), `the coins are kept (${coinsOf(before)} before, ` +
          `${coinsOf(after)} after)`);

    // More taps until the coins have grown, then the options' cloud load takes the downloaded
    // document back.
    let grown = before;
    for (let second = 0; second < 40 && coinsOf(grown) === coinsOf(before); ++second) {
      for (let i = 0; i < 8; ++i) {
        await page.mouse.click(food.x, food.y);
        await new Promise((r) => setTimeout(r, 125));
      }
      grown = await savedGame(page);
    }
    await new Promise((r) => setTimeout(r, kCoinsSettle));
    grown = await savedGame(page);
    say(`saved after more taps: ${grown}`);
    await tap(kOptionButton, 1500);
    await tap(kCloudLoad, 800);
    await shoot(page, 'popup-cloud-load.png');
    const chooser = page.waitForFileChooser({timeout: 5000});
    await tap(kPopupOk, 0);
    await (await chooser).accept([documentFile]);
    // The load closes the menu itself.
    await new Promise((r) => setTimeout(r, 2500));
    const restored = await savedGame(page);
    say(`saved after the upload: ${restored}`);
    check(coinsOf(restored) === coinsOf(before) && coinsOf(grown) !== coinsOf(before),
          `the uploaded document put the coins back (${coinsOf(grown)} to ${coinsOf(restored)})`);
    await shoot(page, 'field-after-upload.png');

    // A tab behind another and back: the game goes to the background and, on return, counts
    // the time away by the browser's clock.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', {value: h, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible',
                                                          configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const awayFrom = lines.length;
    await setHidden(true);
    await new Promise((r) => setTimeout(r, 3000));
    await setHidden(false);
    await new Promise((r) => setTimeout(r, 1000));
    const away = lines.slice(awayFrom).map((l) => l.match(/offline: (\d+) s away/)).find(Boolean);
    check(away && Number(away[1]) >= 2, `back from a hidden tab the game counts the time away ` +
          `(${away ? away[1] + ' s' : 'nothing'})`);

    // A wider page: the game keeps its shape in the middle and is drawn at the new size.
    await page.setViewport({width: 1280, height: 720});
    await new Promise((r) => setTimeout(r, 1000));
    const wide = await page.$eval('#canvas', (c) => ({css: c.getBoundingClientRect().width,
                                                      pixels: c.width, height: c.height}));
    await shoot(page, 'resized-1280x720.png');
    check(Math.abs(wide.css * 16 / 9 - 720) < 2 && wide.pixels === Math.round(wide.css),
          `after a resize the canvas is ${wide.pixels} x ${wide.height} in the middle of 1280 x 720`);

    const errors = lines.filter((l) => /page error|Aborted|RuntimeError/.test(l));
    check(errors.length === 0, `no error in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    writeFileSync(join(args.out, 'console.log'), lines.join('\n') + '\n');
    await browser.close();
    server.close();
    rmSync(profile, {recursive: true, force: true});
  }
  console.log(`${passes} passed, ${failures} failed`);
  return failures === 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (error) => {
  console.error(`[web test] ${error.stack || error}`);
  process.exit(1);
});
