// SPDX-License-Identifier: MIT
// The pages work offline once visited: this registers the site's service worker (sw.js,
// which tools/web/finish_site.py writes), and window.mctWhenOfflineReady() tells a page
// when to load its program: once the worker controls the page, so that the program's
// files pass through the worker into its cache on the first visit instead of being
// downloaded a second time for it. Without service workers (an old browser, a page not
// served over https or from localhost) it answers at once, and never later than 4 s.
'use strict';
(function () {
  const workers = navigator.serviceWorker;
  const longest = 4000;
  let waitedOut = false;
  let registered = Promise.resolve(null);
  let controlled = Promise.resolve();
  if (workers) {
    registered = workers.register('sw.js').catch(function () { return null; });
    controlled = new Promise(function (resolve) {
      if (workers.controller) resolve();
      else workers.addEventListener('controllerchange', function () { resolve(); }, { once: true });
    });
    // A program that had to load without the worker is kept once the worker is there.
    controlled.then(function () {
      if (waitedOut && workers.controller)
        workers.controller.postMessage({ mctKeep: location.href });
    });
  }
  window.mctWhenOfflineReady = function () {
    if (!workers || workers.controller) return Promise.resolve();
    // An active worker that does not control the page (a reload that bypassed it) and
    // none on its way will not take it over: no wait.
    const never = registered.then(function (registration) {
      if (!registration || (registration.active && !registration.installing && !registration.waiting))
        return 'never';
      return new Promise(function () {});
    });
    const late = new Promise(function (resolve) { setTimeout(resolve, longest, 'late'); });
    return Promise.race([controlled, never, late]).then(function (how) {
      if (how === 'late') waitedOut = true;
    });
  };
})();
