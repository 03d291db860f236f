// Keeps the page's own files, so that after one visit the game plays offline, and so that
// the files a page loads are always of one build: kronobal.js of one build with
// kronobal.wasm of another fails to link.
//
// scripts/web writes the build's version into VERSION, so that every build has a service
// worker of its own. It installs its build's files as one set, fetched past the browser's
// HTTP cache, all of them or none (an install that fails leaves the old set in use), takes
// over at once, and removes every older set. The page's files are answered from the set;
// the browser looks for a new service worker at every visit, so a new build reaches the
// page at the visit after the one that found it.
'use strict';
const VERSION = 'unbuilt';
const CACHE = `kronobal-${VERSION}`;
const FILES = ['./', 'index.html', 'kronobal.js', 'kronobal.wasm', 'zodid.fnt', 'kronobal.webmanifest',
               'icon-64.png', 'icon-192.png'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      await cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})));
    } catch (error) {
      await caches.delete(CACHE);   // half a set is never used
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name !== CACHE && (name === 'kronobal' || name.startsWith('kronobal-'))) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // One copy of a file, whatever its query (?time=... is for the game, not the file).
  const key = url.origin + url.pathname;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(key))
                        .then((kept) => kept || fetch(request))
                        .catch(() => Response.error()));
});
