// The page's two editions in headless Chromium: a browser preferring English opens the
// game in English, one preferring Czech or Slovak in Czech, ?lang= chooses either, and the
// language button switches to the other and the page remembers it. In English the page's
// buttons, help and live region are English, the touch buttons carry the English keys,
// and the canvas shows, pixel for pixel, what kronobal-script --language en draws.
//
// usage: node language_test.mjs PAGE_FOLDER KRONOBAL_SCRIPT
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {check, finish, pixelsDiffering, servePage, settled} from './page_support.mjs';

const [pageFolder, scriptBinary] = process.argv.slice(2);
const {server, address} = await servePage(pageFolder);
const scratch = mkdtempSync(join(tmpdir(), 'kronobal-web-'));
const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true});

// What kronobal-script draws at the end of these keys in this edition, as base64 PNG.
function scriptPicture(language, keys) {
  const file = join(scratch, 'expected.png');
  try {
    execFileSync(scriptBinary, ['--language', language, '--time', '0', '--picture', file, keys],
                 {cwd: pageFolder, stdio: 'ignore'});
  } catch (error) {
    if (error.status !== 2) throw error;  // 2: the keys ran out while the game waited, as meant
  }
  return readFileSync(file).toString('base64');
}

async function newPage(locale, options = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 700}, locale, ...options});
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  page.on('pageerror', (error) => check(false, `no error on the page: ${error.message}`));
  return page;
}

// Loads `path` with the font held back until Space is pressed, so that the key ends the
// title at its first look, as in kronobal-script; then the intro's key: the first turn.
async function toTheFirstTurn(page, path) {
  let releaseFont;
  const fontHeld = new Promise((resolve) => { releaseFont = resolve; });
  await page.route('**/zodid.fnt', async (route) => {
    await fontHeld;
    await route.continue();
  });
  await page.goto(`${address}${path}`);
  await page.waitForFunction(() => kronobal.state === 'ready');
  await page.keyboard.press('Space');
  releaseFont();
  await page.waitForFunction(() => kronobal.waitingForKey && /Po letech|After years/.test(kronobal.text()));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => kronobal.waitingForKey && /Take   EXamine|VEzmi   Prozkoumej/.test(kronobal.text()));
}

const language = (page) => page.evaluate(() => document.documentElement.lang);
const menuLine = async (page) => (/Take {3}EXamine/.test(await page.evaluate(() => kronobal.text())) ? 'en' : 'cs');

try {
  // Which edition a page opens in, by the browser's language and the address.
  for (const c of [
    {locale: 'en-US', path: '?time=0', want: 'en'},
    {locale: 'de-DE', path: '?time=0', want: 'en'},
    {locale: 'cs-CZ', path: '?time=0', want: 'cs'},
    {locale: 'sk-SK', path: '?time=0', want: 'cs'},
    {locale: 'cs-CZ', path: '?time=0&lang=en', want: 'en'},
    {locale: 'en-GB', path: '?time=0&lang=cs', want: 'cs'},
    {locale: 'en-GB', path: '?time=0&lang=xx', want: 'en'},
  ]) {
    const page = await newPage(c.locale);
    await toTheFirstTurn(page, c.path);
    const [html, game] = [await language(page), await menuLine(page)];
    check(html === c.want && game === c.want, `a ${c.locale} browser at ${c.path} plays in ${c.want} (${html}, ${game})`);
    await page.context().close();
  }

  // In English: the page's own texts, the touch buttons' keys, the live region, the picture.
  const page = await newPage('en-US', {hasTouch: true, isMobile: true, viewport: {width: 800, height: 900}});
  await toTheFirstTurn(page, '?time=0');
  const named = async (name) => page.locator(`#buttons button[aria-label="${name}"]`).count();
  check(await page.getByRole('button', {name: 'Undo', exact: true}).count() === 1 &&
        await page.getByRole('button', {name: 'Help', exact: true}).count() === 1,
        'the tools are named in English');
  check(await named('Take (T)') === 1 && await named('North (N)') === 1 && await named('Yes (Y)') === 1 &&
        await named('Down (O)') === 1 && await named('Anti-Boss (B)') === 1 && await named('Vezmi (E)') === 0,
        'the touch buttons carry the English labels and keys');
  const items = await page.$$eval('#buttons button.letter', (buttons) => buttons.map((b) => b.dataset.key).join(''));
  check(items === 'acfghjkl', `the item letters are those no English key has (${items})`);
  await page.tap('#buttons button[aria-label="Take (T)"]');
  await settled(page);
  await page.tap('#buttons button[aria-label="Item A"]');
  await settled(page);
  check((await page.evaluate(() => kronobal.text())).includes('Cigarettes'), 'Take and A take the cigarettes');
  await page.tap('#buttons button[aria-label="Enter key"]');
  await settled(page);
  const expected = scriptPicture('en', '<Space> <Enter> t a <Enter>');
  const {across, down} = await page.evaluate(() => kronobal.scale());
  const differing = await pixelsDiffering(page, expected, across, down);
  check(differing === 0, `the canvas is kronobal-script --language en's picture (${differing} pixels differ)`);
  const live = await page.evaluate(() => document.getElementById('news').textContent);
  check(live.includes('You can go:') && !/[ěščřžýáíé]/.test(live), 'the live region says the English turn');
  check(await page.evaluate(() => document.getElementById('news').lang) === 'en', 'the live region is marked English');
  await page.click('#help-button');
  const help = await page.locator('#help').innerText();
  check(help.includes('EXamine') && help.includes('Anti-Boss!') && !help.includes('Prozkoumej'), 'the help is English');
  await page.keyboard.press('Escape');

  // The button switches to Czech and the page remembers it, in this English browser too.
  await page.click('#language-button');
  await page.waitForFunction(() => document.documentElement.lang === 'cs' && kronobal.state !== 'loading');
  check(await page.evaluate(() => window.localStorage.getItem('kronobal.language')) === 'cs',
        'the switch is remembered');
  await page.goto(`${address}`);
  await page.waitForFunction(() => kronobal.state !== 'loading');
  check(await language(page) === 'cs' && await page.getByRole('button', {name: 'Zpět', exact: true}).count() === 1,
        'opened again, the English browser\'s page is Czech');
  await page.click('#language-button');
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  check(await page.evaluate(() => window.localStorage.getItem('kronobal.language')) === 'en', 'and back to English');
  await page.context().close();
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, {recursive: true});
}
finish();
