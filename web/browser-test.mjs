// The game in a real browser: serves build/web/site on localhost, opens it in headless Chromium
// (the installed one; the driver downloads none), waits for the game scene, taps the food through
// the page, checks a screenshot, opens a menu, reloads the page and checks that the coins were
// kept. Screenshots go to OUT. Exit status 0 when every check held.
//   node web/browser-test.mjs --site DIR --out DIR --modules NODE_MODULES [--seconds S]
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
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
const kViewport = {width: 540, height: 960};

const started = Date.now();
const say = (text) => console.log(`[web test ${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
let failures = 0;
const check = (ok, text) => {
  say(`${ok ? 'ok  ' : 'FAIL'} ${text}`);
  if (!ok) failures += 1;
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
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 30000});
  const loaded = (Date.now() - started) / 1000;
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

const coinsOf = (line) => (line.match(/coins ([^,]+)/) || [])[1];

async function main() {
  mkdirSync(args.out, {recursive: true});
  const profile = mkdtempSync(join(tmpdir(), 'yarvel-chromium-'));
  const {server, address} = await serve(args.site, 0);
  say(`serving ${args.site} at ${address}`);
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required'];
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

    const loaded = await openGame(page, address, lines);
    say(`the page loaded and the game started after ${loaded.toFixed(1)} s; the game scene is up`);
    // The logo: a second run of the loading scene is not to be had, so its picture is taken
    // at the next start (below); here the field as it opens.
    const first = await hudColourShares(page, await shoot(page, 'field-start.png'));
    check(first.distinct > 8, `the field is no blank picture (${first.distinct} colours)`);

    const food = await pagePoint(page, kFood);
    const taps = Math.round(tapSeconds * 8);
    for (let i = 0; i < taps; ++i) {
      // Mouse and touch both reach the game: every fourth tap is a finger.
      if (i % 4 === 3) await page.touchscreen.tap(food.x, food.y);
      else await page.mouse.click(food.x, food.y);
      await new Promise((r) => setTimeout(r, 125));
    }
    say(`${taps} taps on the food in ${tapSeconds} s`);
    // Every coin reaches the counter.
    await new Promise((r) => setTimeout(r, 4000));
    const field = await hudColourShares(page, await shoot(page, 'field-after-taps.png'));
    check(field.coins > 0.0005 && field.cubes > 0.0005,
          `the HUD's coin and cube colours show (${(field.coins * 100).toFixed(2)}% and ` +
          `${(field.cubes * 100).toFixed(2)}% of the top)`);
    const before = await savedGame(page);
    say(`saved before the reload: ${before}`);
    check(coinsOf(before) && coinsOf(before) !== '0', 'the taps earned coins and they are saved');

    const option = await pagePoint(page, kOptionButton);
    await page.mouse.click(option.x, option.y);
    await new Promise((r) => setTimeout(r, 1500));
    const menu = await hudColourShares(page, await shoot(page, 'menu-option.png'));
    check(menu.distinct > 8, 'the option menu is drawn');
    await page.keyboard.press('Escape');
    await new Promise((r) => setTimeout(r, 1000));

    const reloadedAt = Date.now();
    const logoShot = (async () => {
      await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, {timeout: 30000});
      await new Promise((r) => setTimeout(r, 1600));
      await shoot(page, 'logo.png');
    })();
    await openGame(page, address, lines);
    await logoShot;
    say(`the reloaded page reached the game scene in ${((Date.now() - reloadedAt) / 1000).toFixed(1)} s`);
    await new Promise((r) => setTimeout(r, 1000));
    const again = await hudColourShares(page, await shoot(page, 'field-after-reload.png'));
    check(again.coins > 0.0005, 'the HUD shows after the reload');
    const after = await savedGame(page);
    say(`saved after the reload: ${after}`);
    check(coinsOf(after) === coinsOf(before), `the coins are kept (${coinsOf(before)} before, ` +
          `${coinsOf(after)} after)`);
    const errors = lines.filter((l) => /page error|Aborted|RuntimeError/.test(l));
    check(errors.length === 0, `no error in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    writeFileSync(join(args.out, 'console.log'), lines.join('\n') + '\n');
    await browser.close();
    server.close();
    rmSync(profile, {recursive: true, force: true});
  }
  say(failures === 0 ? 'every check held' : `${failures} check(s) failed`);
  return failures === 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (error) => {
  console.error(`[web test] ${error.stack || error}`);
  process.exit(1);
});
