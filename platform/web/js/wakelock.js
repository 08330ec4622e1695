// Keep-awake in the browser: the page's screen wake lock, held while the game wants it and the
// page is visible. The browser drops the lock whenever the page is hidden; it is asked for
// again when the page shows. A refusal (no support, no permission) is one console line.
mergeInto(LibraryManager.library, {
  $IHWAwake: {
    wanted: false,
    lock: null,
    asking: false,
    hooked: false,
    update: function () {
      var A = IHWAwake;
      if (!A.hooked) {
        A.hooked = true;
        document.addEventListener('visibilitychange', A.update);
        // What the browser test reads.
        window['ironholdKeepAwake'] = function () { return { 'wanted': A.wanted, 'held': !!A.lock }; };
      }
      if (!A.wanted) {
        if (A.lock) {
          var l = A.lock;
          A.lock = null;
          l.release().catch(function () {});
        }
        return;
      }
      if (A.lock || A.asking || document.hidden) return;
      if (!navigator.wakeLock) {
        console.log('keep-awake: this browser has no screen wake lock');
        return;
      }
      A.asking = true;
      navigator.wakeLock.request('screen').then(function (lock) {
        A.asking = false;
        A.lock = lock;
        lock.addEventListener('release', function () { if (A.lock === lock) A.lock = null; });
        if (!A.wanted || document.hidden) A.update();
      }, function (e) {
        A.asking = false;
        console.log('keep-awake: the screen wake lock was refused (' + (e && e.name) + ')');
      });
    },
  },
  ihw_keep_awake__deps: ['$IHWAwake'],
  ihw_keep_awake: function (on) {
    IHWAwake.wanted = !!on;
    IHWAwake.update();
  },
});
