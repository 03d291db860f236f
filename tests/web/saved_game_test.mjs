// The game the page keeps, in headless Chromium: a game played past its first turn goes on
// after a reload, when the player says so, on the very picture it was left at, its screen
// said by the live region; no starts anew at the title; a won game is forgotten at the win;
// a fixed ?time= game is never kept; the question is a modal dialog; a game is kept whole
// or not at all, and a kept game too long to go on with is refused with a word.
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
// A short game at the crossroads, as the page keeps it.
const AT_THE_CROSSROADS = '<time=1766419200>\n<+300ms> <Space>\n<+30000ms> <Enter>\n<+3000ms> s\n';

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
  await theQuestionIsAModalDialog();
  await keptFromTheFirstTurn();
  await aWonGameIsForgotten();
  await keptWholeOrNotAtAll();
  await noKeptGameStopsThePage();
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, {recursive: true});
}
finish();

async function newPage(options = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 700}, locale: 'cs-CZ', ...options});
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  page.on('pageerror', (error) => check(false, `no error on the page: ${error.message}`));
  return page;
}

// The last key's line of a recording, the checks of its turn screens passed over.
function lastKey(recording) {
  return recording.trim().split('\n').filter((line) => !line.startsWith('<screen=')).pop();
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
  check(recording !== null && /^<version=[^>]+>$/m.test(recording) && /^<time=\d+>$/m.test(recording) &&
        lastKey(recording).endsWith('ms> z'), 'the page keeps the game as it is played');

  await reloadToTheQuestion(page);
  const asked = Date.now();
  await page.keyboard.press('a');
  await page.waitForFunction(() => kronobal.waitingForKey && kronobal.frames > 0);
  console.log(`figure: a kept game of ${recording.match(/ms> /g).length} keys is back on the canvas ` +
              `${Date.now() - asked} ms after A`);
  check(differing(await canvasPixels(page), before) === 0, 'A: the canvas is the one before the reload, pixel for pixel');
  const told = await page.evaluate(() => document.getElementById('news').textContent);
  check(['Došel jsi do hlubokého lesa.', 'Věci, které vidíš:', 'Lopata', 'Můžeš jít na:', 'Východ'].every(
    (line) => told.includes(line)), `A: the live region says the screen the game goes on from (${JSON.stringify(told)})`);
  await press(page, 'v');
  const both = await kept(page);
  check(both.startsWith(recording) && lastKey(both).endsWith('ms> v') && both.match(/<time=/g).length === 1,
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
  check(await kept(page) === null, 'at the winning text the won game is no longer kept');
  await page.keyboard.press('Enter');     // the credits fly: the tab closes during them
  await page.reload();
  await page.waitForFunction(() => kronobal.state === 'running');
  check(await page.locator(QUESTION).count() === 0, 'a reload during the credits does not ask');
  check(await kept(page) === null, 'nor is anything kept then');
  await page.context().close();
}

// A page with `recording` kept, at its question.
async function withKept(recording, options = {}) {
  const page = await newPage(options);
  await page.goto(`${address}?time=0`);
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [STORAGE_KEY, recording]);
  await page.goto(address);
  return page;
}

async function focused(page) {
  return page.evaluate(() => document.activeElement?.textContent ?? null);
}

// The question takes the focus on its first answer; Tab and Shift+Tab go round its two
// answers only; Enter and Space answer the one with the focus.
async function theQuestionIsAModalDialog() {
  for (const c of [{moves: [], answer: 'Enter', yes: true}, {moves: ['Tab'], answer: 'Enter', yes: false},
                   {moves: ['Tab', 'Tab'], answer: 'Space', yes: true}, {moves: ['Shift+Tab'], answer: 'Space', yes: false}]) {
    const page = await withKept(AT_THE_CROSSROADS);
    await page.waitForSelector(QUESTION);
    const what = `${[...c.moves, c.answer].join(', ')} on the question`;
    check(await focused(page) === '[A] Ano', `the question has the focus on "Ano" (${await focused(page)})`);
    const seen = [];
    for (const key of c.moves) {
      await page.keyboard.press(key);
      seen.push(await focused(page));
    }
    check(seen.every((text) => text === '[A] Ano' || text === '[N] Ne') &&
          await page.evaluate(() => document.getElementById('stage').inert),
          `${what}: the focus stays on the answers (${JSON.stringify(seen)}), the page behind is inert`);
    await page.keyboard.press(c.answer);
    if (c.yes) {
      await page.waitForFunction(() => kronobal.waitingForKey && kronobal.text().includes('Tady se cesta'));
      check(await page.locator(QUESTION).count() === 0, `${what}: the kept game goes on`);
    } else {
      await page.waitForFunction(() => kronobal.state === 'running' && kronobal.frames > 0);
      check(await page.locator(QUESTION).count() === 0 && await kept(page) === null, `${what}: a new game`);
    }
    check(await page.evaluate(() => document.activeElement.id) === 'stage', `${what}: the focus is back on the game`);
    await page.context().close();
  }
}

// A reload at the title or the intro keeps nothing: there is nothing to go on with. From
// the first turn the game is kept.
async function keptFromTheFirstTurn() {
  const cases = [
    {at: 'the title', keys: [], until: () => kronobal.frames > 20, asks: false},
    {at: 'the intro', keys: ['Space'], until: () => kronobal.waitingForKey && kronobal.text().includes('Po letech'), asks: false},
    {at: 'the first turn', keys: ['Space', 'Enter'], until: () => kronobal.waitingForKey && kronobal.text().includes('Ocitl ses'),
     asks: true},
  ];
  for (const c of cases) {
    const page = await newPage();
    let releaseFont;  // a key waiting at the title's first look ends it at once
    const fontHeld = new Promise((resolve) => { releaseFont = resolve; });
    await page.route('**/zodid.fnt', async (route) => {
      await fontHeld;
      await route.continue();
    });
    await page.goto(address);
    await page.waitForFunction(() => kronobal.state === 'ready');
    if (c.keys.length > 0) await page.keyboard.press(c.keys[0]);
    releaseFont();
    await page.waitForFunction(() => kronobal.state === 'running');
    if (c.keys.length > 1) {
      await page.waitForFunction(() => kronobal.waitingForKey && kronobal.text().includes('Po letech'));
      await page.keyboard.press(c.keys[1]);
    }
    await page.waitForFunction(c.until);
    await page.reload();
    await page.waitForFunction(() => kronobal.state !== 'loading');
    const asks = await page.locator(QUESTION).count() > 0;
    check(asks === c.asks, `a reload at ${c.at} ${c.asks ? 'asks' : 'does not ask'} whether to go on`);
    await page.context().close();
  }
}

// Local storage nearly full: the game that no longer fits is not kept at all, and the
// page says so; once there is room again it is kept whole again.
async function keptWholeOrNotAtAll() {
  const page = await newPage();
  await page.goto(`${address}?time=0`);
  const room = 300;  // the first turn's lines (with its screen check) fit, a few keys more do not
  const filled = await page.evaluate((room) => {
    const fits = (length) => {
      try {
        localStorage.setItem('filler', 'x'.repeat(length));
        return true;
      } catch (error) {
        return false;
      }
    };
    let low = 0, high = 1;
    while (fits(high)) low = high, high *= 2;
    while (high - low > 1) {
      const middle = Math.floor((low + high) / 2);
      if (fits(middle)) low = middle; else high = middle;
    }
    fits(low - room);
    return low - room;
  }, room);
  await page.goto(address);
  await page.waitForFunction(() => kronobal.state === 'running');
  await press(page, 'Space');
  await page.waitForFunction(() => kronobal.waitingForKey && kronobal.text().includes('Po letech'));
  await press(page, 'Enter');
  check((await kept(page))?.includes('<Enter>'), `with ${room} characters of room the first turn is kept`);
  check(await page.locator('#keeping').isHidden(), 'and the page says nothing of it');
  for (let i = 0; i < 14; ++i) await press(page, i % 2 ? 'j' : 's');
  check(await kept(page) === null, 'with the storage full no older state of the game stays kept');
  const said = await page.locator('#keeping').innerText().catch(() => '');
  check(await page.locator('#keeping').isVisible() && said.includes('úložiště prohlížeče je plné'),
        `the page says the game cannot be kept (${JSON.stringify(said)})`);
  const another = await page.context().newPage();
  await another.goto(address);
  await another.waitForFunction(() => kronobal.state !== 'loading');
  check(await another.locator(QUESTION).count() === 0, 'another visit meanwhile is offered nothing');
  await another.close();
  await page.evaluate(() => localStorage.removeItem('filler'));
  await press(page, 's');
  const whole = await page.evaluate(() => FS.readFile('/game.keys', {encoding: 'utf8'}));
  check(await kept(page) === whole && await page.locator('#keeping').isHidden(),
        'with room again the whole game is kept, and the page no longer warns');
  console.log(`figure: local storage held ${filled + room} characters`);
  await page.context().close();
}

// A recording of at most `bytes` in the densest form a recording takes: no delays, lines of 64 keys.
function denseRecording(bytes) {
  let text = '<time=1766419200>\n<Space><Enter>\n';
  const line = 'sj'.repeat(32) + '\n';
  while (text.length + line.length <= bytes) text += line;
  return text;
}

// A game far too long to go on with, put in the storage by whatever means, is refused
// with a word and forgotten: the page starts a new game, at this visit and the next. One
// at the page's limit, in the densest form, goes on; one that grows past it is no longer
// kept, and the page says so.
async function noKeptGameStopsThePage() {
  const long = '<time=1766419200>\n<+300ms> <Space>\n<+30000ms> <Enter>\n' +
               Array.from({length: 140000}, (_, i) => `<+3000ms> ${i % 2 ? 'j' : 's'}\n`).join('');
  let page = await withKept(long);
  await page.waitForFunction(() => kronobal.state === 'running' && kronobal.frames > 0);
  const said = await page.locator('#keeping').innerText().catch(() => '');
  check(await page.locator(QUESTION).count() === 0 && said.includes('příliš dlouhá'),
        `a kept game of 140,000 keys is refused with a word (${JSON.stringify(said)})`);
  check(await kept(page) === null, 'and forgotten');
  await page.reload();
  await page.waitForFunction(() => kronobal.state === 'running' && kronobal.frames > 0);
  check(await page.locator(QUESTION).count() === 0 && await page.locator('#keeping').isHidden(),
        'the next visit starts a new game without a word');
  await page.context().close();

  const limit = 1024 * 1024;
  const dense = denseRecording(limit);
  page = await withKept(dense);
  await page.waitForSelector(QUESTION);
  const asked = Date.now();
  await page.keyboard.press('a');
  await page.waitForFunction(() => kronobal.waitingForKey && kronobal.text().includes('Ocitl ses'), null, {timeout: 60000});
  const heap = await page.evaluate(() => HEAPU8.length);
  const keys = dense.split('\n').slice(2).join('').length + 2;
  console.log(`figure: a kept game of ${dense.length} bytes, ${keys} keys, goes on ` +
              `${Date.now() - asked} ms after A; the module's memory then ${(heap / 1048576).toFixed(0)} MB`);
  check(true, `a kept game at the limit (${dense.length} bytes, the densest keys) goes on`);
  for (const key of ['s', 'j', 's', 'j']) await press(page, key);
  const grown = await page.locator('#keeping').innerText().catch(() => '');
  check(await kept(page) === null && grown.includes('příliš dlouhá'),
        `a game grown past the limit is no longer kept, and the page says so (${JSON.stringify(grown)})`);
  await page.context().close();
}
