// What the page's tests in headless Chromium share: the page's files served from
// 127.0.0.1, checks that are counted, a game waiting for its next key, and the canvas
// compared pixel for pixel with a PNG that kronobal-script drew.
import {createServer} from 'node:http';
import {readFileSync} from 'node:fs';
import {extname, join} from 'node:path';

export const failures = [];

export function check(condition, what) {
  console.log(`${condition ? 'ok' : 'FAILED'}: ${what}`);
  if (!condition) failures.push(what);
}

// Ends the test: its status says whether every check held.
export function finish() {
  if (failures.length > 0) {
    console.log(`${failures.length} failed`);
    process.exit(1);
  }
}

// Serves `folder` (what scripts/web builds); resolves to the server and its address.
export async function servePage(folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/^\/$/, '/index.html');
    try {
      const body = readFileSync(join(folder, name.slice(1).replace(/\.\.+/g, '')));
      response.writeHead(200, {'Content-Type': types[extname(name)] ?? 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, address: `http://127.0.0.1:${server.address().port}/`};
}

// Waits until the game has taken every key and waits for the next.
export async function settled(page) {
  await page.waitForFunction(() => kronobal.waitingForKey);
}

// How many of the canvas's pixels differ from the PNG's (base64), -1 when the sizes do.
export async function pixelsDiffering(page, png) {
  return page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                           {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const want = scratch.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = document.getElementById('screen');
    if (canvas.width !== bitmap.width || canvas.height !== bitmap.height) return -1;
    const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < got.length; i += 4)
      if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2] || got[i + 3] !== 255) ++count;
    return count;
  }, png);
}
