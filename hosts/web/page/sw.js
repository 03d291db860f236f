// Keeps the page's own files, so that after one visit the game plays offline. Each file
// comes from the network while there is one, and its copy is kept for when there is not.
'use strict';
const CACHE = 'kronobal';
const FILES = ['./', 'index.html', 'kronobal.js', 'kronobal.wasm', 'zodid.fnt', 'kronobal.webmanifest',
               'icon-64.png', 'icon-192.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // One copy of a file, whatever its query (?time=... is for the game, not the file).
  const key = url.origin + url.pathname;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(key, copy)));
    }
    return response;
  }).catch(() => caches.match(key).then((kept) => kept || Response.error())));
});
