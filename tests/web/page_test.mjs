// The browser page in headless Chromium, played as a player would: by keys, by the touch
// screen's buttons and by taps on the picture. Every picture on the canvas must equal, pixel
// for pixel, the one kronobal-script draws for the same keys.
//
// usage: node page_test.mjs PAGE_FOLDER KRONOBAL_SCRIPT
// The page folder is what scripts/web builds (build-web/). Prints the figures it measured.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {check, finish, pixelsDiffering, servePage, settled} from './page_support.mjs';

const [pageFolder, scriptBinary] = process.argv.slice(2);
const TIMEOUT_MS = 15000;

// The page's files from 127.0.0.1, and every request the page made.
const {server, address} = await servePage(pageFolder);

// What kronobal-script draws at the end of these keys, as PNG bytes; it runs beside the
// page's copy of the font.
const scratch = mkdtempSync(join(tmpdir(), 'kronobal-web-'));
function scriptPicture(keys) {
  const file = join(scratch, 'expected.png');
  try {
    execFileSync(scriptBinary, ['--time', '0', '--picture', file, keys], {cwd: pageFolder, stdio: 'ignore'});
  } catch (error) {
    if (error.status !== 2) throw error;  // 2: the keys ran out while the game waited, as meant
  }
  return readFileSync(file).toString('base64');
}

const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true});
const requests = [];
try {
  await firstFrameAndTitle();
  await playedByKeysAndTaps();
  await clockFromTheAddress();
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, {recursive: true});
}
check(requests.length > 0 && requests.every((url) => new URL(url).hostname === '127.0.0.1'),
      `every request stays on 127.0.0.1 (${requests.length} made)`);
finish();

async function newPage(options = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 700}, ...options});
  context.on('request', (request) => requests.push(request.url()));
  const page = await context.newPage();
  page.setDefaultTimeout(TIMEOUT_MS);
  page.on('pageerror', (error) => check(false, `no error on the page: ${error.message}`));
  return page;
}

// The title's animation runs while the page keeps drawing: animation frames come between
// its steps, and the canvas changes between them.
async function firstFrameAndTitle() {
  const page = await newPage();
  await page.goto(`${address}?time=0`);
  await page.waitForFunction(() => kronobal.frames > 0);
  const firstFrame = await page.evaluate(() => kronobal.firstFrameMs);
  const title = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const shown = [];
    const step = (now) => {
      times.push(now);
      shown.push(kronobal.frames);
      if (now - times[0] < 2000) requestAnimationFrame(step);
      else resolve({times, shown});
    };
    requestAnimationFrame(step);
  }));
  const gaps = title.times.slice(1).map((t, i) => t - title.times[i]).sort((a, b) => a - b);
  const changed = title.shown.slice(1).filter((n, i) => n > title.shown[i]).length;
  const updates = title.shown[title.shown.length - 1] - title.shown[0];
  console.log(`figure: first frame on the canvas ${firstFrame.toFixed(0)} ms after the page's start`);
  console.log(`figure: during the title ${title.times.length} animation frames in 2 s, ` +
              `median ${gaps[gaps.length >> 1].toFixed(1)} ms, longest ${gaps[gaps.length - 1].toFixed(1)} ms apart; ` +
              `the canvas changed in ${changed} of them, ${updates} times in all`);
  check(title.times.length >= 20 && gaps[gaps.length - 1] < 1000, 'the page keeps answering during the title');
  check(changed >= 10, 'the title animates between animation frames');
  await page.context().close();
}

async function matchesScript(page, keys, what) {
  const expected = scriptPicture(keys);
  const differing = await pixelsDiffering(page, expected);
  check(differing === 0, `${what}: the canvas is kronobal-script's picture of ${keys} (${differing} pixels differ)`);
  // KRONOBAL_WEB_DUMP=FOLDER keeps the pictures that differ, to look at.
  if (differing !== 0 && process.env.KRONOBAL_WEB_DUMP) {
    const name = join(process.env.KRONOBAL_WEB_DUMP, what.replace(/[^a-z]+/gi, '-'));
    writeFileSync(`${name}.expected.png`, Buffer.from(expected, 'base64'));
    await page.locator('#screen').screenshot({path: `${name}.canvas.png`});
  }
}

async function press(page, key) {
  await page.keyboard.press(key);
  await settled(page);
}

// Where a cell of the picture is on the page, its centre (columns and rows from 1).
async function cellCentre(page, column, row) {
  const box = await page.locator('#screen').boundingBox();
  return {x: box.x + (column - 0.5) * box.width / 80, y: box.y + (row - 0.5) * box.height / 25};
}

async function playedByKeysAndTaps() {
  const page = await newPage({hasTouch: true, isMobile: true, viewport: {width: 800, height: 900}});
  // The font is held back until a key waits, so that the key is there at the title's first
  // test of the keyboard and ends it at once, as in kronobal-script.
  let releaseFont;
  const fontHeld = new Promise((resolve) => { releaseFont = resolve; });
  await page.route('**/zodid.fnt', async (route) => {
    await fontHeld;
    await route.continue();
  });
  await page.goto(`${address}?time=0`);
  await page.waitForFunction(() => kronobal.state === 'ready');
  await page.keyboard.press('Space');
  releaseFont();
  await settled(page);

  check(await page.locator('#buttons').isVisible(), 'a touch screen shows the buttons');
  await page.tap('#buttons button[data-key=Enter]');
  await settled(page);
  let keys = '<Space> <Enter>';
  await matchesScript(page, keys, 'the Enter button ends the intro');

  const north = await cellCentre(page, 5, 22);  // the middle of "Sever", the exits' first
  await page.touchscreen.tap(north.x, north.y);
  await settled(page);
  await matchesScript(page, keys += ' S', 'a tap on "Sever" walks north');

  await press(page, 'ArrowDown');
  keys += ' <Down>';
  // The walkthrough's first moves: the cigarettes, the matches and the watch, then west.
  for (const key of ['e', 'a', 'Enter', 'e', 'a', 'Enter', 'e', 'a', 'Enter', 'z']) await press(page, key);
  await matchesScript(page, keys += ' E A <Enter> E A <Enter> E A <Enter> Z', 'typed keys play the walkthrough');

  // The boss key: no shell in a browser, so the game says so and only C goes on.
  // The message is shown in the PC's own font, which the boss key puts back: there ě and č
  // look like ê and ç.
  const message = /^Není dostatek pam.ti\. Pokud je to nutné, pokra.uj Alt-Ctrl-Del nebo 'C'\. *$/m;
  await press(page, 'a');
  check(message.test(await page.evaluate(() => kronobal.text())), 'the boss key tells it has no shell');
  await press(page, 'x');
  check(message.test(await page.evaluate(() => kronobal.text())), 'a key other than C leaves the message');
  await press(page, 'c');
  await matchesScript(page, keys + ' A', 'C returns from the boss key to the turn');

  // Esc and A end the game: its last screen, blank, reaches the canvas too.
  await press(page, 'Escape');
  check((await page.evaluate(() => kronobal.text())).includes('Opravdu chceš zkončit'), 'Esc asks whether to quit');
  await page.keyboard.press('a');
  await page.waitForFunction(() => kronobal.text() !== '' && kronobal.text().trim() === '');
  const lit = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 0) ++count;
    return count;
  });
  check(lit <= 9 * 2, `the game's blank last screen is on the canvas (${lit} pixels lit, the cursor at most)`);
  await page.context().close();
}

// The watch read after a start at ?time=QUERY in UTC, and what the page warned of.
async function watchAt(query) {
  const page = await newPage({timezoneId: 'UTC'});
  const warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  let releaseFont;  // a key waiting at the title's first test ends it at once
  const fontHeld = new Promise((resolve) => { releaseFont = resolve; });
  await page.route('**/zodid.fnt', async (route) => {
    await fontHeld;
    await route.continue();
  });
  await page.goto(`${address}?time=${query}`);
  await page.waitForFunction(() => kronobal.state === 'ready');
  await page.keyboard.press('Space');
  releaseFont();
  await settled(page);
  for (const key of ['Enter', 'e', 'a', 'Enter', 'e', 'a', 'Enter', 'e', 'a', 'Enter', 'u', 'c']) await press(page, key);
  const watch = (await page.evaluate(() => kronobal.text())).match(/Je právě: +([0-9]+:[0-9]+):[0-9]+/);
  await page.context().close();
  return {shown: watch === null ? null : watch[1], warnings};
}

// ?time= takes what kronobal-script's --time takes, and the watch is right past 2038.
async function clockFromTheAddress() {
  const past2038 = await watchAt('2147490000');
  check(past2038.shown === '5:00' && past2038.warnings.length === 0,
        `?time=2147490000, past 2038, sets the watch to 5:00 (shown: ${past2038.shown})`);
  const last = await watchAt('253402300799');  // the watch is read a few seconds later: 10000
  check(last.shown === '0:00' && last.warnings.length === 0,
        `?time=253402300799, the last second of 9999, is taken (shown: ${last.shown})`);
  for (const bad of ['-1', '18446744073709551617', '253402300800', '1e30', 'abc', '', '%2B5']) {
    const now = new Date();
    const {shown, warnings} = await watchAt(bad);
    const then = new Date();
    const times = [now, then].map((t) => `${t.getUTCHours()}:${String(t.getUTCMinutes()).padStart(2, '0')}`);
    check(times.includes(shown) && warnings.length === 1 && warnings[0].includes('ignored'),
          `?time=${bad} is ignored with one warning (${warnings.length}), the watch shows now (${shown})`);
  }
}
