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

// Serves `folder` (what scripts/web builds); resolves to the server, its address and the
// names it was asked for and did not have.
export async function servePage(folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                 '.webmanifest': 'application/manifest+json'};
  const missing = [];
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/^\/$/, '/index.html');
    try {
      const body = readFileSync(join(folder, name.slice(1).replace(/\.\.+/g, '')));
      response.writeHead(200, {'Content-Type': types[extname(name)] ?? 'application/octet-stream'});
      response.end(body);
    } catch {
      missing.push(name);
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, address: `http://127.0.0.1:${server.address().port}/`, missing};
}

// Waits until the game has taken every key and waits for the next.
export async function settled(page) {
  await page.waitForFunction(() => kronobal.waitingForKey);
}

// How many of the canvas's pixels differ from the PNG's (base64), -1 when the sizes do. At
// `across` x `down` each of the PNG's pixels stands for a block of that many on the canvas.
export async function pixelsDiffering(page, png, across = 1, down = 1) {
  return page.evaluate(async ({png, across, down}) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                           {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const want = scratch.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = document.getElementById('screen');
    if (canvas.width !== bitmap.width * across || canvas.height !== bitmap.height * down) return -1;
    const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const i = (y * canvas.width + x) * 4;
        const j = (Math.floor(y / down) * bitmap.width + Math.floor(x / across)) * 4;
        if (got[i] !== want[j] || got[i + 1] !== want[j + 1] || got[i + 2] !== want[j + 2] || got[i + 3] !== 255) ++count;
      }
    }
    return count;
  }, {png, across, down});
}
