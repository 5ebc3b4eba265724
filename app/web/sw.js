// Keeps one build of the game for offline play. Each build has its own cache, filled whole when
// this worker installs; a page is served from one cache only, so it never runs half of one
// build and half of another. A new build's worker waits until no page uses the old one, then
// deletes the old cache.
'use strict';
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = `gridlight-${BUILD}`;

self.addEventListener('install', (event) => {
  // 'reload': straight from the server, never from the browser's HTTP cache of an older build.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('gridlight-') && name !== CACHE) await caches.delete(name);
    }
    // The page of the first visit, which loaded without a worker, is served from now on.
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  // The page under any address (?level=NAME) is index.html.
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '' || event.request.mode === 'navigate') name = 'index.html';
  if (!FILES.includes(name)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) ?? fetch(event.request);
  })());
});
