// The service worker that keeps the page working offline after its first visit. It is registered once the
// page has loaded: installing fetches every file of the site, which would compete with the first screen.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  window.addEventListener("load", function () {
    navigator.serviceWorker.register("sw.js").catch(function () {});
  });
}
