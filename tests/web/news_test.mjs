// One rule for what is new, heard two ways: the walkthrough's keys, up to the win, played
// in plain lines (the terminal game with --plain, its keys from a file, its time virtual)
// and on the page in headless Chromium, one key at a time as the game waits for it. What
// the page's live region says is what plain lines write, line for line, in the same order.
//
// usage: node news_test.mjs PAGE_FOLDER KRONOBAL_SCRIPT
// KRONOBAL_TEST_DRIVER names the terminal tests' driver, whose quick mode is the game with
// its time virtual.
import {execFileSync} from 'node:child_process';
import {closeSync, copyFileSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {check, finish, servePage, settled} from './page_support.mjs';

const [pageFolder] = process.argv.slice(2);
const driver = process.env.KRONOBAL_TEST_DRIVER;
const {server, address} = await servePage(pageFolder);
const scratch = mkdtempSync(join(tmpdir(), 'kronobal-web-news-'));

// The walkthrough without its last two keys: the one that shows the credits and the one
// that ends them, which fly as long as the player takes.
const text = readFileSync(new URL('../../scripts/walkthrough.keys', import.meta.url), 'utf8');
const keys = text.split('\n').flatMap((line) => line.replace(/#.*/, '').match(/<[^>]+>|\S/g) ?? []).slice(0, -2);
const BYTES = {'<Space>': ' ', '<Enter>': '\n'};
const PAGE_KEYS = {'<Space>': 'Space', '<Enter>': 'Enter'};

// The keys from a file, which holds them all from the start: its first ends the title at
// the title's first look.
function plainLines() {
  copyFileSync(join(pageFolder, 'zodid.fnt'), join(scratch, 'zodid.fnt'));
  writeFileSync(join(scratch, 'keys'), keys.map((key) => BYTES[key] ?? key.toLowerCase()).join(''));
  const input = openSync(join(scratch, 'keys'), 'r');
  try {
    const written = execFileSync(driver, ['quick', '--plain'], {
      cwd: scratch, stdio: [input, 'pipe', 'inherit'], env: {...process.env, TERM: 'dumb'}, timeout: 60000,
    });
    return written.toString('utf8').split('\n').filter((line) => line !== '');
  } finally {
    closeSync(input);
  }
}

async function liveRegion() {
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true});
  try {
    const page = await browser.newPage({locale: 'cs-CZ'});
    page.setDefaultTimeout(30000);
    page.on('pageerror', (error) => check(false, `no error on the page: ${error.message}`));
    // The font is held back until the first key waits, so that it ends the title at its
    // first look, as the first byte of the pipe does.
    let releaseFont;
    const fontHeld = new Promise((resolve) => { releaseFont = resolve; });
    await page.route('**/zodid.fnt', async (route) => {
      await fontHeld;
      await route.continue();
    });
    await page.goto(`${address}?time=0`);
    await page.waitForFunction(() => kronobal.state === 'ready');
    await page.evaluate(() => {
      window.told = [];
      window.listening = new MutationObserver((changes) => {
        for (const change of changes) for (const node of change.addedNodes) window.told.push(node.textContent);
      });
      window.listening.observe(document.getElementById('news'), {childList: true});
    });
    await page.keyboard.press(PAGE_KEYS[keys[0]]);
    releaseFont();
    for (const key of keys.slice(1)) {
      await settled(page);
      await page.keyboard.press(PAGE_KEYS[key] ?? key.toLowerCase());
    }
    await settled(page);
    return await page.evaluate(() => {
      for (const change of window.listening.takeRecords())
        for (const node of change.addedNodes) window.told.push(node.textContent);
      return window.told.flatMap((said) => said.split('\n'));
    });
  } finally {
    await browser.close();
  }
}

try {
  const written = plainLines();
  const heard = await liveRegion();
  // KRONOBAL_NEWS_DUMP=FOLDER keeps both, to read.
  if (process.env.KRONOBAL_NEWS_DUMP) {
    writeFileSync(join(process.env.KRONOBAL_NEWS_DUMP, 'plain-lines.txt'), written.join('\n') + '\n');
    writeFileSync(join(process.env.KRONOBAL_NEWS_DUMP, 'live-region.txt'), heard.join('\n') + '\n');
  }
  const first = written.findIndex((line, i) => line !== heard[i]);
  check(first === -1 && written.length === heard.length,
        `the live region says what plain lines write, ${written.length} lines against ${heard.length}` +
        (first === -1 ? '' : `; from line ${first + 1}: plain lines ${JSON.stringify(written.slice(first, first + 3))}, ` +
                             `the page ${JSON.stringify(heard.slice(first, first + 3))}`));
  check(written.filter((line) => line === 'Můžeš jít na:').length > 40, 'every turn screen with its exits heading');
} finally {
  server.close();
  rmSync(scratch, {recursive: true});
}
finish();
