// The game the page keeps, in headless Chromium: a game played past its first turn goes on
// after a reload, when the player says so, on the very picture it was left at, its screen
// said by the live region; no starts
// anew at the title; a won game is forgotten; a fixed ?time= game is never kept.
//
// usage: node saved_game_test.mjs PAGE_FOLDER KRONOBAL_SCRIPT
// The page folder is what scripts/web builds (build-web/). Prints the figures it measured.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {check, finish, pixelsDiffering, servePage, settled} from './page_support.mjs';

const [pageFolder, scriptBinary] = process.argv.slice(2);
const STORAGE_KEY = 'kronobal.game';
const QUESTION = '#saved-game';
const {server, address} = await servePage(pageFolder);
const scratch = mkdtempSync(join(tmpdir(), 'kronobal-web-saved-'));

// The walkthrough as a recording, a key every 3 s of game time (the title's and the
// intro's keys when those are over), without its last `left` keys.
function walkthroughRecording(left) {
  const text = readFileSync(new URL('../../scripts/walkthrough.keys', import.meta.url), 'utf8');
  const keys = text.split('\n').flatMap((line) => line.replace(/#.*/, '').match(/<[^>]+>|\S/g) ?? []);
  const delays = keys.map((_, i) => (i === 0 ? 300 : i === 1 ? 30000 : 3000));
  return '<time=1766419200>\n' +
         keys.slice(0, keys.length - left).map((key, i) => `<+${delays[i]}ms> ${key}\n`).join('');
}

const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true});
try {
  await aGameGoesOnAfterAReload();
  await aWonGameIsForgotten();
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, {recursive: true});
}
finish();

async function newPage(options = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 700}, ...options});
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  page.on('pageerror', (error) => check(false, `no error on the page: ${error.message}`));
  return page;
}

async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await settled(page);
  }
}

async function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data).join(',');
  });
}

function differing(a, b) {
  const x = a.split(','), y = b.split(',');
  let count = x.length === y.length ? 0 : Math.max(x.length, y.length);
  for (let i = 0; i < Math.min(x.length, y.length); i += 4)
    if (x[i] !== y[i] || x[i + 1] !== y[i + 1] || x[i + 2] !== y[i + 2]) ++count;
  return count;
}

async function kept(page) {
  return page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
}

// kronobal-script's picture at the end of the kept recording, against the canvas.
async function matchesReplay(page, recording, what) {
  writeFileSync(join(scratch, 'kept.keys'), recording);
  const picture = join(scratch, 'replay.png');
  try {
    execFileSync(scriptBinary, ['-f', join(scratch, 'kept.keys'), '--picture', picture], {cwd: pageFolder, stdio: 'ignore'});
  } catch (error) {
    if (error.status !== 2) throw error;  // 2: the keys ran out while the game waited, as meant
  }
  const count = await pixelsDiffering(page, readFileSync(picture).toString('base64'));
  check(count === 0, `${what}: the canvas is kronobal-script's picture of the kept game (${count} pixels differ)`);
}

// Reloads; the question comes up before the game starts.
async function reloadToTheQuestion(page) {
  await page.reload();
  await page.waitForSelector(QUESTION);
  check((await page.textContent(QUESTION)).includes('Pokračovat ve hře?'), 'a kept game asks "Pokračovat ve hře?"');
}

async function aGameGoesOnAfterAReload() {
  const page = await newPage();
  // The font is held back until a key waits, so that the key ends the title at once.
  let releaseFont;
  const fontHeld = new Promise((resolve) => { releaseFont = resolve; });
  await page.route('**/zodid.fnt', async (route) => {
    await fontHeld;
    await route.continue();
  });
  await page.goto(address);
  await page.waitForFunction(() => kronobal.state === 'ready');
  check(await page.locator(QUESTION).count() === 0, 'with nothing kept the page asks nothing');
  await page.keyboard.press('Space');
  releaseFont();
  await page.waitForFunction(() => kronobal.text().includes('jen ticho.'));
  await page.waitForTimeout(500);      // keys while the intro rolls are thrown away
  await press(page, 'Enter', 'e', 'a', 'Enter', 'z');
  const before = await canvasPixels(page);
  const recording = await kept(page);
  check(recording !== null && /^<time=\d+>$/m.test(recording) && recording.trim().endsWith('ms> z'),
        'the page keeps the game as it is played');

  await reloadToTheQuestion(page);
  const asked = Date.now();
  await page.keyboard.press('a');
  await page.waitForFunction(() => kronobal.waitingForKey && kronobal.frames > 0);
  console.log(`figure: a kept game of ${recording.split('\n').length - 2} keys is back on the canvas ` +
              `${Date.now() - asked} ms after A`);
  check(differing(await canvasPixels(page), before) === 0, 'A: the canvas is the one before the reload, pixel for pixel');
  const told = await page.evaluate(() => document.getElementById('news').textContent);
  check(['Došel jsi do hlubokého lesa.', 'Věci, které vidíš:', 'Lopata', 'Můžeš jít na:', 'Východ'].every(
    (line) => told.includes(line)), `A: the live region says the screen the game goes on from (${JSON.stringify(told)})`);
  await press(page, 'v');
  const both = await kept(page);
  check(both.startsWith(recording) && both.trim().endsWith('ms> v') && both.match(/<time=/g).length === 1,
        'the game goes on into the same recording');
  await matchesReplay(page, both, 'after going on');

  await reloadToTheQuestion(page);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => kronobal.state === 'running' && kronobal.frames > 0);
  check(await page.locator(QUESTION).count() === 0, 'Esc answers no');
  check(await kept(page) === null, 'no forgets the kept game');
  check(!(await page.evaluate(() => kronobal.text())).includes('Můžeš jít na:'), 'no: a new game, at the title');
  await page.context().close();

  // A tap answers too, on a touch screen; and a fixed ?time= game is not kept.
  const touch = await newPage({hasTouch: true, isMobile: true, viewport: {width: 800, height: 900}});
  await touch.goto(`${address}?time=0`);
  await touch.evaluate(([key, text]) => localStorage.setItem(key, text), [STORAGE_KEY, recording]);
  await touch.reload();
  await touch.waitForFunction(() => kronobal.state === 'running');
  check(await touch.locator(QUESTION).count() === 0, '?time= starts a new game without asking');
  await touch.goto(address);
  await touch.waitForSelector(QUESTION);
  await touch.tap(`${QUESTION} button[data-answer=yes]`);
  await touch.waitForFunction(() => kronobal.waitingForKey && kronobal.frames > 0);
  check(differing(await canvasPixels(touch), before) === 0, 'a tap on Ano goes on, on the same picture');
  await press(touch, 'Escape');
  await touch.keyboard.press('a');  // the game quit
  await touch.waitForFunction((key) => localStorage.getItem(key) === null, STORAGE_KEY);
  check(true, 'a quit game is forgotten');
  await touch.context().close();
}

async function aWonGameIsForgotten() {
  const page = await newPage();
  await page.goto(`${address}?time=0`);
  const recording = walkthroughRecording(5);  // at the west wall, the end in hand
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [STORAGE_KEY, recording]);
  await page.goto(address);
  await page.waitForSelector(QUESTION);
  const asked = Date.now();
  await page.keyboard.press('A');
  await page.waitForFunction(() => kronobal.waitingForKey && kronobal.frames > 0);
  console.log(`figure: the walkthrough up to its last turn (${recording.split('\n').length - 2} keys) ` +
              `goes on ${Date.now() - asked} ms after A`);
  await matchesReplay(page, recording, 'the walkthrough gone on with');
  await press(page, 'u', 'g', 'Enter');  // the end used at the west wall: won, the winning text
  await page.keyboard.press('Enter');     // the credits fly
  await page.waitForTimeout(300);
  await page.keyboard.press('Space');
  await page.waitForFunction((key) => localStorage.getItem(key) === null, STORAGE_KEY);
  await page.reload();
  await page.waitForFunction(() => kronobal.state === 'running');
  check(await page.locator(QUESTION).count() === 0, 'after a win a reload does not ask');
  await page.context().close();
}
