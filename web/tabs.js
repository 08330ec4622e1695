// One game per origin: the tabs of this page share one save, so only the tab that holds the
// lock "ironhold-save" runs the game. A second tab says that the game is open in another tab and
// offers to play there; taking over stops the first tab at once (it writes nothing more) and
// shows it the same offer, which reloads it to play from the saved state. The game's code
// downloads and compiles while the lock is asked for; only its main waits for the lock (the
// page's library asks Module.untilHeld). Also registers the page's worker (offline play).
(function () {
  'use strict';
  var LOCK = 'ironhold-save';
  var notice = document.getElementById('elsewhere');
  var started = false, release = null;

  Module.untilHeld = function (go) {
    if (started) go();
    else release = go;
  };
  function loadGame() {
    var s = document.createElement('script');
    s.src = 'ironhold.js';
    s.async = true;
    document.body.appendChild(s);
  }
  function startGame() {
    if (started) return;
    started = true;
    notice.hidden = true;
    if (release) {
      var go = release;
      release = null;
      go();
    }
  }
  function holdForever() { return new Promise(function () {}); }
  function offer(onPlay) {
    notice.hidden = false;
    document.getElementById('elsewhere-play').onclick = onPlay;
  }
  // Another tab took the game: no more writes from this one, and the game stops drawing.
  function handedOver() {
    window.ironholdHandedOver = true;
    // The game goes to the background: silent, as a phone app that lost the screen.
    if (Module.calledRun && typeof Module._ihw_active === 'function') Module._ihw_active(0);
    var stage = document.getElementById('stage');
    if (stage) stage.style.display = 'none';
    offer(function () {
      navigator.locks.request(LOCK, { steal: true }, function () {
        location.reload();
        return holdForever();
      });
    });
  }
  function take(options) {
    return navigator.locks.request(LOCK, options, function (lock) {
      if (!lock) {
        offer(function () { take({ steal: true }); });
        return null;
      }
      startGame();
      return holdForever();
    }).catch(function (e) {
      if (e && e.name === 'AbortError') handedOver();
      else console.log('ironhold: the tab lock failed (' + (e && e.message) + '); playing here');
    });
  }

  loadGame();
  if (navigator.locks) take({ ifAvailable: true });
  else startGame();  // no locks in this browser: one tab is all we can assume

  // The worker starts and copies the files once the game has drawn its first frame, so it
  // does not compete with it (a tab that does not draw, such as a second one, registers later).
  if ('serviceWorker' in navigator) {
    var registered = false;
    var register = function () {
      if (registered) return;
      registered = true;
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.log('ironhold: the offline worker was not registered (' + (e && e.message) + ')');
      });
    };
    window.addEventListener('ironhold-drawn', register);
    setTimeout(register, 5000);
  }
})();
