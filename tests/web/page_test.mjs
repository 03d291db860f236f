// The browser page in headless Chromium, played as a player would: by keys, by the touch
// screen's buttons and by taps on the picture, on a desktop and on a phone, and as a screen
// reader hears it. Every picture on the canvas must equal, pixel for pixel, the one
// kronobal-script draws for the same keys, at the canvas's whole scale; what the page shows
// of it, the rest of the way smoothed.
//
// usage: node page_test.mjs PAGE_FOLDER KRONOBAL_SCRIPT [desktop | phone | scaling | clock | worker | ending]
// The page folder is what scripts/web builds (build-web/); without a group all run. Prints the figures it measured.
// KRONOBAL_WEB_SHOTS=FOLDER saves screenshots of the phone's views there.
import {execFileSync} from 'node:child_process';
import {copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, unlinkSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {chromium} from 'playwright-core';
import {check, finish, pixelsDiffering, servePage, settled} from './page_support.mjs';

const [pageFolder, scriptBinary, group] = process.argv.slice(2);
const TIMEOUT_MS = 15000;

// The page's files from 127.0.0.1; the names it asked for and did not get.
const {server, address, missing} = await servePage(pageFolder);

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
// The groups of checks, each a test of its own that runs beside the others.
const GROUPS = {
  desktop: [pageSize, firstFrameAndTitle, playedByKeysAndTaps, takenBackWithZpet, helpTextViewAndFocus],
  clock: [clockFromTheAddress],
  phone: [onAPhoneUpright, onAPhoneSideways],
  scaling: [sharpAtEveryScale, offlineAfterOneVisit],  // offline the last: it stops the server
  worker: [oneBuildAtATime],
  ending: [aNewGameAfterTheEnd],
};
const chosen = group ? GROUPS[group] : Object.values(GROUPS).flat();
if (chosen === undefined) throw new Error(`no group ${group}: ${Object.keys(GROUPS).join(', ')}`);
try {
  for (const checks of chosen) await checks();
} finally {
  await browser.close();
  if (server.listening) server.close();
  rmSync(scratch, {recursive: true});
}
check(requests.length > 0 && requests.every((url) => new URL(url).hostname === '127.0.0.1'),
      `every request stays on 127.0.0.1 (${requests.length} made)`);
check(missing.length === 0, `no request is answered 404 (${missing.join(' ') || 'none'})`);
finish();

async function newPage(options = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 700}, locale: 'cs-CZ', ...options});
  context.on('request', (request) => requests.push(request.url()));
  const page = await context.newPage();
  page.setDefaultTimeout(TIMEOUT_MS);
  page.on('pageerror', (error) => check(false, `no error on the page: ${error.message}`));
  return page;
}

// Everything the page loads, as a server would send it compressed.
function pageSize() {
  const files = readdirSync(pageFolder).filter((name) => statSync(join(pageFolder, name)).isFile());
  const packed = files.reduce((sum, name) => sum + gzipSync(readFileSync(join(pageFolder, name)), {level: 9}).length, 0);
  console.log(`figure: the page's ${files.length} files ${(packed / 1024).toFixed(0)} KB gzipped`);
  check(packed < 300 * 1024, 'the whole page is under 300 KB compressed');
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

// The canvas holds the picture at its whole scale: each of kronobal-script's pixels as a
// block of across x down pixels, exactly.
async function matchesScript(page, keys, what) {
  const expected = scriptPicture(keys);
  const scale = await page.evaluate(() => kronobal.scale());
  const differing = await pixelsDiffering(page, expected, scale.across, scale.down);
  check(differing === 0, `${what}: the canvas is kronobal-script's picture of ${keys} at ${scale.across}x${scale.down} ` +
                         `(${differing} pixels differ)`);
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
  await pastTheTitle(page);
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
  // The page puts the picture on the canvas at the next animation frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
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

// After a quit (K, A) the page says the game has ended; one key starts a new game, at its
// title, the world as at the start; so do a tap and the button.
async function aNewGameAfterTheEnd() {
  const page = await newPage({hasTouch: true, isMobile: true, viewport: {width: 800, height: 900}});
  await toTheFirstTurn(page);
  await press(page, 'e');
  await press(page, 'a');
  await press(page, 'Enter');   // the cigarettes taken: the new game must have them back
  await press(page, 'k');
  await page.keyboard.press('a');
  for (const how of ['a key', 'a tap', 'the button']) {
    await page.waitForSelector('#game-over');
    check((await page.locator('#game-over').innerText()).includes('Hra skončila.'),
          `after a quit the page says that the game has ended (${how})`);
    const heard = await heardByAScreenReader(page);
    check(heard.live?.includes('Hra skončila.') && await page.evaluate(() => document.activeElement.id) === 'new-game',
          `a screen reader hears it, and the focus is on "Nová hra" (${JSON.stringify(heard.live)})`);
    if (how === 'a key') await page.keyboard.press('x');
    else if (how === 'a tap') await page.touchscreen.tap(20, 20);
    else await page.tap('#new-game');
    await page.waitForFunction(() => kronobal.text().includes('Kronobal'));
    check(await page.locator('#game-over').isHidden() && !(await page.evaluate(() => kronobal.text())).includes('Po letech'),
          `${how} starts a new game at its title, and is not taken by it`);
    await press(page, 'Space');
    await waitsWith(page, 'Po letech bádání');
    await press(page, 'Enter');
    await matchesScript(page, '<Space> <Enter>', `the new game started by ${how}`);
    await press(page, 'Escape');
    await page.keyboard.press('a');
  }
  await page.context().close();
}

// The Zpět button is Backspace: at a turn screen it takes back the last turn, as far as
// the first turn, and there it changes nothing; the game goes on as kronobal-script's does.
async function takenBackWithZpet() {
  const page = await newPage();
  await toTheFirstTurn(page);
  await settled(page);
  const zpet = page.getByRole('button', {name: 'Zpět', exact: true});
  const shown = () => page.evaluate(() => kronobal.text());
  const first = await shown();
  await press(page, 'v');
  check((await shown()).includes('malebná loučka'), 'east of the landing place is the meadow');
  await zpet.click();
  await settled(page);
  check(await shown() === first, 'Zpět in the meadow shows the first turn again');
  for (const key of ['e', 'a', 'Enter']) await press(page, key);
  const taken = await shown();
  check(taken !== first, 'the cigarettes taken are no longer listed');
  await press(page, 's');
  await zpet.click();
  await settled(page);
  check(await shown() === taken, 'Zpět at the fork goes back to the landing place, the cigarettes carried');
  await zpet.click();
  await settled(page);
  check(await shown() === first, 'Zpět again lays the cigarettes down where they were');
  await zpet.click();
  await settled(page);
  check(await shown() === first, 'Zpět at the first turn changes nothing');
  await press(page, 'z');
  await matchesScript(page, '<Space> <Enter> v <Backspace> E A <Enter> S <Backspace> <Backspace> <Backspace> Z',
                      'the game goes on after Zpět as after Backspace in kronobal-script');
  await page.context().close();
}

// Until the game waits for a key with this text on its screen.
async function waitsWith(page, text) {
  await page.waitForFunction((wanted) => kronobal.waitingForKey && kronobal.text().includes(wanted), text);
}

// Loads the page and presses Space. The font is held back until then, so that the key is
// there at the title's first test of the keyboard and ends it at once, as in kronobal-script.
async function pastTheTitle(page) {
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
}

// Past the title to the intro, then the first turn.
async function toTheFirstTurn(page) {
  await pastTheTitle(page);
  await waitsWith(page, 'Po letech bádání');
  await page.keyboard.press('Enter');
  await waitsWith(page, 'Ocitl ses');
}

// What a screen reader is given: the texts of the accessibility tree, and those under the
// live region, from Chromium's own tree.
async function heardByAScreenReader(page) {
  const session = await page.context().newCDPSession(page);
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const texts = (node) => node.ignored ? [] : [
    ...(node.role?.value === 'StaticText' ? [node.name?.value ?? ''] : []),
    ...(node.childIds ?? []).flatMap((id) => (byId.has(id) ? texts(byId.get(id)) : [])),
  ];
  const live = nodes.find((node) => !node.ignored && (node.properties ?? []).some(
    (property) => property.name === 'live' && property.value.value === 'polite') && node.role?.value !== 'StaticText');
  return {
    all: nodes.filter((node) => !node.ignored && node.role?.value === 'StaticText').map((node) => node.name.value).join('\n'),
    live: live ? texts(live).join('\n') : null,
    buttons: nodes.filter((node) => !node.ignored && node.role?.value === 'button').map((node) => node.name?.value ?? ''),
    canvas: nodes.some((node) => !node.ignored && node.role?.value === 'canvas'),
  };
}

// The key buttons lie in rows of one length.
async function buttonRows(page) {
  return page.evaluate(() => {
    const rows = new Map();
    for (const button of document.querySelectorAll('#buttons button')) {
      const top = Math.round(button.getBoundingClientRect().top);
      rows.set(top, (rows.get(top) ?? 0) + 1);
    }
    return [...rows.values()];
  });
}

async function screenshotFor(page, name) {
  if (process.env.KRONOBAL_WEB_SHOTS) await page.screenshot({path: join(process.env.KRONOBAL_WEB_SHOTS, name)});
}

async function onAPhoneUpright() {
  const page = await newPage({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await page.goto(`${address}?time=0`);
  await page.waitForFunction(() => kronobal.frames > 0);
  const box = await page.locator('#screen').boundingBox();
  check(box.width >= 0.95 * 390 && Math.abs(box.width / box.height - 4 / 3) < 0.01,
        `upright on a phone the picture is 4:3 and spans the width (${box.width.toFixed(0)}x${box.height.toFixed(0)} px)`);

  // While the title's letters fly, the live region hears each landed line once.
  const title = await page.evaluate(() => new Promise((resolve) => {
    const news = document.getElementById('news');
    const said = [];
    const frames = kronobal.frames;
    new MutationObserver(() => { if (news.textContent !== '') said.push(news.textContent); })
      .observe(news, {childList: true, characterData: true, subtree: true});
    setTimeout(() => resolve({said, frames: kronobal.frames - frames}), 3500);
  }));
  check(title.frames >= 50 && title.said.length >= 1 && title.said.length <= 3 && title.said[0] === 'Kronobal' &&
        title.said.every((text) => !text.includes('\n')),
        `during the title the live region changes only when a line has landed (${title.frames} frames, ` +
        `heard ${JSON.stringify(title.said)})`);

  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 10);
  await waitsWith(page, 'Po letech bádání');
  check(true, 'a tap on the picture during the title brings the intro');
  await page.tap('#buttons button[aria-label="Nahoru (N)"]');
  await waitsWith(page, 'Ocitl ses');
  check(true, 'the N button ends the intro');
  check(JSON.stringify(await buttonRows(page)) === '[6,6,6,6]', 'upright the buttons fill four rows of six');

  let heard = await heardByAScreenReader(page);
  check(heard.all.includes('Ocitl ses v neznámém čase na neznámém místě.') && heard.all.includes('Můžeš jít na:'),
        'the accessibility tree holds the first turn\'s text');
  check(!heard.canvas, 'the canvas is hidden from assistive technology');
  check(heard.live !== null && heard.live.includes('Ocitl ses v neznámém') && heard.live.includes('Sever'),
        'the live region tells the first turn');
  const names = heard.buttons.filter((name) => name !== '');
  check(names.length === heard.buttons.length && new Set(names).size === names.length && names.includes('Sever (S)'),
        `every button has a name of its own (${names.length}: ${names.join(', ')})`);
  await screenshotFor(page, 'page-phone-upright.png');

  await press(page, 's');
  heard = await heardByAScreenReader(page);
  check(heard.live !== null && heard.live.includes('Tady se cesta rozbočuje') && !heard.live.includes('Ocitl'),
        `after s the live region tells the next location (${JSON.stringify(heard.live?.slice(0, 60))}…)`);
  await page.tap('#buttons button[aria-label="Vezmi (E)"]');
  await settled(page);
  heard = await heardByAScreenReader(page);
  check(heard.live === 'Není co vzít!', `a command's answer is all the live region tells (${JSON.stringify(heard.live)})`);
  await page.tap('#text-button');
  await page.waitForFunction(() => document.getElementById('text').innerText.includes('Není co vzít!'));
  const textView = await page.evaluate(() => {
    const text = document.getElementById('text');
    return {width: text.scrollWidth, shown: innerWidth, size: parseFloat(getComputedStyle(text).fontSize),
            canvas: document.getElementById('screen').getBoundingClientRect().width};
  });
  check(textView.canvas === 0 && textView.size >= 16 && textView.width <= textView.shown,
        `the text view replaces the picture, ${textView.size} px letters, wrapped to the width`);
  await screenshotFor(page, 'page-phone-text.png');

  // Keys typed ahead, both there before the game looks: E, whose answer is one line, and
  // the key that reads it. Each screen they pass is told, in the order played.
  await press(page, 'Space');  // the answer read, back at the crossroads
  await page.evaluate(() => {
    window.toldTexts = [];
    new MutationObserver((changes) => {
      for (const change of changes) for (const node of change.addedNodes) window.toldTexts.push(node.textContent);
    }).observe(document.getElementById('news'), {childList: true});
    for (const [key, code] of [['e', 'KeyE'], [' ', 'Space']])
      window.dispatchEvent(new KeyboardEvent('keydown', {key, code, bubbles: true}));
  });
  await page.waitForFunction(() => kronobal.waitingForKey && kronobal.text().includes('Tady se cesta'));
  await page.waitForTimeout(300);  // the live region's last word
  const told = await page.evaluate(() => window.toldTexts);
  check(told.length === 2 && told[0] === 'Není co vzít!' && told[1].includes('Tady se cesta rozbočuje'),
        `keys typed ahead: the live region tells each screen they pass, in order (${JSON.stringify(told)})`);
  await page.context().close();
}

async function onAPhoneSideways() {
  const page = await newPage({viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await toTheFirstTurn(page);
  const picture = await page.locator('#screen').boundingBox();
  const buttons = await page.locator('#buttons').boundingBox();
  check(picture.height >= 0.95 * 390 && picture.x + picture.width <= buttons.x + 1,
        `sideways the picture takes the height, the buttons beside it (${picture.width.toFixed(0)}x${picture.height.toFixed(0)} px)`);
  check(JSON.stringify(await buttonRows(page)) === '[4,4,4,4,4,4]', 'sideways the buttons fill six rows of four');
  await screenshotFor(page, 'page-phone-sideways.png');
  await page.context().close();
}

// At a scale that is not whole the picture on the screen is the canvas's whole-scale
// picture smoothed the rest of the way, as computed here from kronobal-script's: nearest
// pixels to the whole scale, then bilinear, between pixel centres, to the size shown.
async function sharpAtEveryScale() {
  const keys = '<Space> <Enter>';
  const expected = scriptPicture(keys);
  for (const c of [{width: 1280, height: 800, ratio: 1, across: 1, down: 2},
                   {width: 1000, height: 720, ratio: 2, across: 2, down: 3}]) {
    const page = await newPage({viewport: {width: c.width, height: c.height}, deviceScaleFactor: c.ratio});
    await toTheFirstTurn(page);
    const scale = await page.evaluate(() => kronobal.scale());
    check(scale.across === c.across && scale.down === c.down,
          `at ${c.width}x${c.height}, ${c.ratio} pixels a point, the canvas is drawn at ${scale.across}x${scale.down}`);
    await matchesScript(page, keys, `at ${c.width}x${c.height}`);
    const shown = (await page.locator('#screen').screenshot()).toString('base64');
    const result = await page.evaluate(async ({want, got, across, down}) => {
      const pixels = async (png) => {
        const bytes = Uint8Array.from(atob(png), (ch) => ch.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                               {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
        const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        scratch.drawImage(bitmap, 0, 0);
        return {width: bitmap.width, height: bitmap.height, data: scratch.getImageData(0, 0, bitmap.width, bitmap.height).data};
      };
      const source = await pixels(want);
      const screen = await pixels(got);
      const wholeWidth = source.width * across, wholeHeight = source.height * down;
      const at = (x, y, channel) => source.data[(Math.floor(y / down) * source.width + Math.floor(x / across)) * 4 + channel];
      const along = (d, size, whole) => {
        const s = Math.min(Math.max((d + 0.5) * whole / size - 0.5, 0), whole - 1);
        const first = Math.floor(s);
        return [first, Math.min(first + 1, whole - 1), s - first];
      };
      let total = 0, off = 0;
      for (let y = 0; y < screen.height; ++y) {
        const [y0, y1, fy] = along(y, screen.height, wholeHeight);
        for (let x = 0; x < screen.width; ++x) {
          const [x0, x1, fx] = along(x, screen.width, wholeWidth);
          let worst = 0;
          for (let channel = 0; channel < 3; ++channel) {
            const top = at(x0, y0, channel) * (1 - fx) + at(x1, y0, channel) * fx;
            const bottom = at(x0, y1, channel) * (1 - fx) + at(x1, y1, channel) * fx;
            const difference = Math.abs(top * (1 - fy) + bottom * fy - screen.data[(y * screen.width + x) * 4 + channel]);
            total += difference;
            worst = Math.max(worst, difference);
          }
          if (worst > 32) ++off;
        }
      }
      return {width: screen.width, height: screen.height, mean: total / (screen.width * screen.height * 3),
              off: off / (screen.width * screen.height)};
    }, {want: expected, got: shown, ...scale});
    check(Math.abs(result.width / result.height - 4 / 3) < 0.01 && result.mean < 2 && result.off < 0.01,
          `at ${c.width}x${c.height} the ${result.width}x${result.height} picture shown is the two-step scaling ` +
          `(mean difference ${result.mean.toFixed(2)} of 255, ${(100 * result.off).toFixed(2)}% of pixels off by more than 32)`);
    await page.context().close();
  }
}

async function helpTextViewAndFocus() {
  const page = await newPage();
  await toTheFirstTurn(page);
  await page.keyboard.press('Tab');
  check(await page.evaluate(() => document.activeElement.id) === 'help-button', 'Tab reaches the page\'s controls');
  await page.keyboard.press('Enter');
  check(await page.locator('#help').isVisible(), 'Enter on "Nápověda" opens the help');
  check((await page.locator('#help').innerText()).includes('Prozkoumej'), 'the help tells the keys');
  await page.keyboard.press('Escape');
  check(!(await page.locator('#help').isVisible()) && !(await page.evaluate(() => kronobal.text())).includes('Opravdu'),
        'Esc closes the help, and the game does not take it');
  check(await page.waitForFunction(() => document.activeElement.id === 'stage', null, {timeout: 3000}).then(() => true, () => false),
        'the focus is back on the game');
  await page.click('#help-button');
  await page.mouse.click(20, 20);
  check(!(await page.locator('#help').isVisible()), 'a tap closes the help');

  await page.click('#text-button');
  await press(page, 's');
  await page.waitForFunction(() => document.getElementById('text').innerText.includes('Tady se cesta'));
  const key = await page.evaluate(() => {
    const span = [...document.querySelectorAll('#text span')].find((element) => element.textContent === 'E');
    return span ? getComputedStyle(span).color : null;
  });
  check(key === 'rgb(255, 255, 85)', `the text view keeps the highlights: VEzmi's E is yellow (${key})`);
  await page.locator('#text span', {hasText: /^ih\b/}).click({position: {x: 2, y: 8}});
  await waitsWith(page, 'Ocitl ses');
  check(true, 'a tap on "Jih" in the text view walks south');

  // A tap in the text view off any letter of a key is Space: it reads the answer and goes on.
  await press(page, 's');
  const answer = () => page.locator('#text div', {hasText: 'Není co vzít!'});
  const offAKey = [
    {where: 'on a word that is no key', at: async () => answer().click({position: {x: 30, y: 8}})},
    {where: 'past the end of a row', at: async () => {
      const box = await answer().boundingBox();
      await answer().click({position: {x: box.width - 4, y: box.height / 2}});
    }},
    {where: 'on a blank row', at: async () => page.locator('#text div.blank').first().click({position: {x: 40, y: 2}})},
  ];
  for (const c of offAKey) {
    await press(page, 'e');
    await waitsWith(page, 'Není co vzít!');
    await c.at();
    const pressed = await page.waitForFunction(() => kronobal.waitingForKey && !kronobal.text().includes('Není co vzít!'),
                                               null, {timeout: 5000}).then(() => true, () => false);
    check(pressed, `a tap in the text view ${c.where} presses Space`);
    if (!pressed) await press(page, 'Space');
  }
  await page.click('#text-button');
  check(await page.locator('#screen').isVisible(), 'the picture comes back');
  await page.context().close();
}

// After one visit the service worker has the page's files: with the server stopped, a
// reload still plays the title.
async function offlineAfterOneVisit() {
  const page = await newPage();
  await page.goto(`${address}?time=0`);
  await page.waitForFunction(() => navigator.serviceWorker.ready.then((registration) => registration.active !== null));
  await page.waitForFunction(() => kronobal.frames > 0);
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.reload();
  await page.waitForFunction(() => kronobal.frames > 10 && kronobal.state === 'running');
  check(true, 'with the server stopped, a reload plays the title');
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
  // Side by side: each is a page of its own.
  const bads = ['-1', '18446744073709551617', '253402300800', '1e30', 'abc', '', '%2B5'];
  const now = new Date();
  const seen = await Promise.all(bads.map((bad) => watchAt(bad)));
  const then = new Date();
  const times = [now, then].map((t) => `${t.getUTCHours()}:${String(t.getUTCMinutes()).padStart(2, '0')}`);
  bads.forEach((bad, i) => {
    const {shown, warnings} = seen[i];
    check(times.includes(shown) && warnings.length === 1 && warnings[0].includes('ignored'),
          `?time=${bad} is ignored with one warning (${warnings.length}), the watch shows now (${shown})`);
  });
}

// A build of the page in `folder`, every file of the set marked with `name` (kronobal.wasm
// by a custom section, which the module ignores), its service worker of a version of its
// own, as scripts/web makes it; `without` a file, as a deploy cut short.
function markedBuild(folder, name, without = null) {
  const html = readFileSync(join(pageFolder, 'index.html'), 'utf8');
  writeFileSync(join(folder, 'index.html'), html.replace('<head>', `<head>\n<meta name="build" content="${name}">`));
  writeFileSync(join(folder, 'kronobal.js'), `${readFileSync(join(pageFolder, 'kronobal.js'), 'utf8')}\n//# build ${name}\n`);
  const label = Buffer.from(`build ${name}`);
  const section = Buffer.concat([Buffer.from([0, label.length + 1, label.length]), label]);
  writeFileSync(join(folder, 'kronobal.wasm'), Buffer.concat([readFileSync(join(pageFolder, 'kronobal.wasm')), section]));
  const worker = readFileSync(join(pageFolder, 'sw.js'), 'utf8');
  check(/^const VERSION = '[0-9a-f]{16}';$/m.test(worker), 'scripts/web gives the service worker its build\'s version');
  writeFileSync(join(folder, 'sw.js'), worker.replace(/^const VERSION = '[^']*';$/m, `const VERSION = '${name}';`));
  if (without !== null) unlinkSync(join(folder, without));
}

// Which build each of the set's files the page has is of, through its service worker.
async function buildsSeen(page) {
  return page.evaluate(async () => {
    const js = await (await fetch('kronobal.js')).text();
    const wasm = new TextDecoder().decode(new Uint8Array(await (await fetch('kronobal.wasm')).arrayBuffer()).slice(-40));
    return {
      html: document.querySelector('meta[name=build]')?.content ?? 'first',
      js: js.match(/\/\/# build (\S+)\n$/)?.[1] ?? 'first',
      wasm: wasm.match(/build (\S+)$/)?.[1] ?? 'first',
      running: kronobal.state === 'running',
      caches: await caches.keys(),
    };
  });
}

// Until `condition` (a function's source, run in the page, that may be async) holds, for
// at most TIMEOUT_MS; whether it did.
async function until(page, condition) {
  return page.evaluate(async ({condition, timeout}) => {
    const holds = eval(condition);
    for (const end = performance.now() + timeout; performance.now() < end;) {
      if (await holds()) return true;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return false;
  }, {condition, timeout: TIMEOUT_MS});
}

// Until the service worker's registration has no new worker installing or waiting.
async function noWorkerInstalling(page) {
  check(await until(page, `async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.installing === null && registration.waiting === null;
  }`), 'the service worker is done installing');
}

// A new build reaches the page whole and only whole: the service worker keeps one build's
// files as one set, takes a new set only when it has all of it, and removes the old set
// when the new one takes over; a reload then has the new build, online and offline.
async function oneBuildAtATime() {
  const folder = mkdtempSync(join(tmpdir(), 'kronobal-web-build-'));
  for (const name of readdirSync(pageFolder))
    if (statSync(join(pageFolder, name)).isFile()) copyFileSync(join(pageFolder, name), join(folder, name));
  const site = await servePage(folder);
  const page = await newPage();
  try {
    await page.goto(`${site.address}?time=0`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null && kronobal.state === 'running');
    const first = await buildsSeen(page);
    check(first.caches.length === 1 && first.caches[0].startsWith('kronobal-'),
          `one visit keeps one set of the page's files (${first.caches.join(', ')})`);

    // A deploy cut short: the new build's kronobal.wasm is missing. Its set is never used.
    markedBuild(folder, 'cut', 'kronobal.wasm');
    await page.reload();
    await page.waitForFunction(() => kronobal.state === 'running');
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()))
      .catch(() => {});
    await new Promise((resolve) => {
      const look = () => (site.missing.includes('/kronobal.wasm') ? resolve() : setTimeout(look, 20));
      look();
    });
    await noWorkerInstalling(page);
    await page.reload();
    await page.waitForFunction(() => kronobal.state === 'running');
    const cut = await buildsSeen(page);
    check(cut.html === 'first' && cut.js === 'first' && cut.wasm === 'first' && cut.running &&
          JSON.stringify(cut.caches) === JSON.stringify(first.caches),
          `a build whose set cannot be had whole is not used, nor any of its files (${JSON.stringify(cut)})`);

    // The whole new build: it takes over, the old set goes, and a reload has it.
    markedBuild(folder, 'next');
    await page.reload();
    check(await until(page, `async () => JSON.stringify(await caches.keys()) === '["kronobal-next"]'`),
          'the new build\'s set replaces the old one');
    await noWorkerInstalling(page);
    await page.reload();
    await page.waitForFunction(() => kronobal.state === 'running');
    const next = await buildsSeen(page);
    check(next.html === 'next' && next.js === 'next' && next.wasm === 'next' && next.running,
          `a new build takes over whole, the old set removed, and the reloaded page has it (${JSON.stringify(next)})`);

    site.server.closeAllConnections();
    await new Promise((resolve) => site.server.close(resolve));
    await page.reload();
    await page.waitForFunction(() => kronobal.state === 'running');
    const offline = await buildsSeen(page);
    check(offline.html === 'next' && offline.js === 'next' && offline.wasm === 'next' && offline.running,
          `offline the page is the new build, whole (${JSON.stringify(offline)})`);
  } finally {
    await page.context().close();
    if (site.server.listening) site.server.close();
    rmSync(folder, {recursive: true});
  }
}
