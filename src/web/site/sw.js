// Keeps every file of the site, so that the page works offline after its first visit. A new build (its
// version and a hash of these files in the cache's name) replaces the old files on the next visit; they are
// fetched past the browser's own cache, which could still hold the old ones.
var CACHE = "zanbarud-@ZANBARUD_WEB_VERSION@-@ZANBARUD_WEB_BUILD@";
var FILES = [@ZANBARUD_WEB_FILES@];

self.addEventListener("install", function (event) {
  var requests = FILES.map(function (file) { return new Request(file, { cache: "reload" }); });
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(requests); }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n !== CACHE; }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then(function (hit) {
    return hit || fetch(event.request);
  }));
});
