// The test build's object on the page, window.ironhold (quoted names: the closure compiler keeps
// them as they are): the game's state, object rectangles, a benchmark animation and a trace
// line, over the hooks of src/TestHooks.cpp. Linked into build-web/test/ only.
mergeInto(LibraryManager.library, {
  ihw_test_install__deps: ['$IHW', 'malloc', 'free'],
  ihw_test_install: function () {
    var api = {
      'mainMs': performance.now(),  // the game's code started (download and compile behind it)
      'benchTween': function (seconds) { _ihw_bench_tween(seconds); },
      'debugTrace': function (text) { var p = IHW.str(String(text)); _ihw_debug_trace(p); _free(p); },
      'frames': function () { return api['state']()['drawn']; },
      // 'none' until the first tap opens the audio context; then its state and the voices.
      'audio': function () {
        var A = IHW.audio, n = 0;
        for (var id in A.voices) if (A.voices[id].src) n++;
        return { 'state': A.ctx ? A.ctx.state : 'none', 'playing': n };
      },
      'state': function () { return JSON.parse(UTF8ToString(_ihw_state())); },
      // The object's rectangle in page (CSS) pixels, whether it is shown and whether a player
      // could tap it now (when not, why), or null when it is missing.
      'rect': function (path) {
        var p = IHW.str(String(path)), s = JSON.parse(UTF8ToString(_ihw_rect(p)));
        _free(p);
        if (s['x'] === undefined) return null;
        var r = IHW.canvas.getBoundingClientRect(), kx = r.width / 800, ky = r.height / 480;
        return { 'x': r.left + s['x'] * kx, 'y': r.top + s['y'] * ky, 'width': s['width'] * kx,
          'height': s['height'] * ky, 'visible': s['visible'], 'reachable': s['reachable'], 'why': s['why'] };
      },
    };
    // The page's own first-frame mark (js/ironhold.js), in ms since the page started; null before.
    Object.defineProperty(api, 'firstFrameMs', { 'get': function () {
      var m = performance.getEntriesByName('ironhold-first-frame');
      return m.length ? m[0].startTime : null;
    } });
    window['ironhold'] = api;
  },
});
