// The page side of the web backend (see web/Bridge.h): replays a frame's drawing commands on
// the canvas 2D context, keeps layers and pictures, feeds pointer, touch, keys, visibility and
// history into the game, plays Web Audio, reads and writes localStorage, runs fetch, and wakes
// the game only when it asked to be woken.
mergeInto(LibraryManager.library, {
  // The page may hold main back until it may run (web/tabs.js: the tab holds the save's lock);
  // the code downloads, compiles and instantiates meanwhile.
  $IHW__postset: "if (Module['untilHeld']) { addRunDependency('ihw-tab'); Module['untilHeld'](function () { removeRunDependency('ihw-tab'); }); }",
  $IHW: {
    // encoder and widths are made in ihw_install (a library's values are fixed when it is built).
    canvas: null, main: null, measure: null, encoder: null, widths: null,
    layers: {}, images: {},
    raf: 0, timer: 0,
    touchId: null, mouseDown: false, hold: null,
    fetches: {},
    audio: { ctx: null, master: null, masterVolume: 1, buffers: {}, voices: {} },
    caps: ['butt', 'round', 'square'],
    joins: ['miter', 'round', 'bevel'],
    aligns: ['left', 'center', 'right'],

    surface: function (w, h) {
      if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(w, h);
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      return c;
    },
    // A malloc'd UTF-8 copy of a JS string (the C++ side frees it), encoded by the browser.
    str: function (s) {
      var b = IHW.encoder.encode(s), p = _malloc(b.length + 1);
      HEAPU8.set(b, p);
      HEAPU8[p + b.length] = 0;
      return p;
    },
    rgba: function (H, o) {
      return 'rgba(' + Math.round(H[o] * 255) + ',' + Math.round(H[o + 1] * 255) + ',' +
        Math.round(H[o + 2] * 255) + ',' + Math.max(0, Math.min(1, H[o + 3])) + ')';
    },
    // Reads a gradient at H[o] (after its code); returns [gradient, next index].
    gradient: function (ctx, H, o) {
      var g = H[o] === 1 ? ctx.createRadialGradient(H[o + 1], H[o + 2], Math.max(0, H[o + 3]), H[o + 4], H[o + 5], Math.max(0, H[o + 6]))
                         : ctx.createLinearGradient(H[o + 1], H[o + 2], H[o + 4], H[o + 5]);
      var n = H[o + 7];
      o += 8;
      for (var i = 0; i < n; i++, o += 5) g.addColorStop(Math.max(0, Math.min(1, H[o])), IHW.rgba(H, o + 1));
      return [g, o];
    },
    // The runtime's own TextDecoder (the build asks for -sTEXTDECODER=2, so it always exists).
    text: function (base, off, len) {
      return UTF8Decoder.decode(HEAPU8.subarray(base + off, base + off + len));
    },
    // Same command numbers as src/WebCanvas.cpp.
    replay: function (ptr, count, strings) {
      var H = HEAPF64, o = ptr >> 3, end = o + count, ctx = IHW.main, r;
      while (o < end) {
        switch (H[o++]) {
          case 0: ctx.save(); break;
          case 1: ctx.restore(); break;
          case 2: ctx.setTransform(H[o], H[o + 1], H[o + 2], H[o + 3], H[o + 4], H[o + 5]); o += 6; break;
          case 3: ctx.beginPath(); break;
          case 4: ctx.closePath(); break;
          case 5: ctx.moveTo(H[o], H[o + 1]); o += 2; break;
          case 6: ctx.lineTo(H[o], H[o + 1]); o += 2; break;
          case 7: ctx.quadraticCurveTo(H[o], H[o + 1], H[o + 2], H[o + 3]); o += 4; break;
          case 8: ctx.bezierCurveTo(H[o], H[o + 1], H[o + 2], H[o + 3], H[o + 4], H[o + 5]); o += 6; break;
          case 9: if (H[o + 2] >= 0) ctx.arc(H[o], H[o + 1], H[o + 2], H[o + 3], H[o + 4], H[o + 5] === 1); o += 6; break;
          case 10:
            ctx.moveTo(H[o] + H[o + 2], H[o + 1]);
            ctx.ellipse(H[o], H[o + 1], H[o + 2], H[o + 3], 0, 0, 2 * Math.PI);
            ctx.closePath();
            o += 4;
            break;
          case 11: ctx.rect(H[o], H[o + 1], H[o + 2], H[o + 3]); o += 4; break;
          case 12: IHW.roundRect(ctx, H[o], H[o + 1], H[o + 2], H[o + 3], H[o + 4]); o += 5; break;
          case 13: ctx.fillStyle = IHW.rgba(H, o); o += 4; break;
          case 14: ctx.strokeStyle = IHW.rgba(H, o); o += 4; break;
          case 15: r = IHW.gradient(ctx, H, o); ctx.fillStyle = r[0]; o = r[1]; break;
          case 16: r = IHW.gradient(ctx, H, o); ctx.strokeStyle = r[0]; o = r[1]; break;
          case 17: if (H[o] > 0) ctx.lineWidth = H[o]; o += 1; break;
          case 18: ctx.lineCap = IHW.caps[H[o]] || 'butt'; o += 1; break;
          case 19: ctx.lineJoin = IHW.joins[H[o]] || 'miter'; o += 1; break;
          case 20: r = Array.prototype.slice.call(H.subarray(o + 1, o + 1 + H[o])); ctx.setLineDash(r); o += 1 + H[o]; break;
          case 21: ctx.fill(); break;
          case 22: ctx.stroke(); break;
          case 23: ctx.clip(); break;
          case 24: ctx.fillRect(H[o], H[o + 1], H[o + 2], H[o + 3]); o += 4; break;
          case 25: ctx.clearRect(H[o], H[o + 1], H[o + 2], H[o + 3]); o += 4; break;
          case 26: ctx.globalAlpha = H[o]; o += 1; break;
          case 27:
            ctx.shadowColor = IHW.rgba(H, o);
            ctx.shadowBlur = Math.max(0, H[o + 4]);
            ctx.shadowOffsetX = H[o + 5];
            ctx.shadowOffsetY = H[o + 6];
            o += 7;
            break;
          case 28:
            ctx.font = IHW.text(strings, H[o + 2], H[o + 3]);
            ctx.textAlign = IHW.aligns[H[o + 6]] || 'left';
            ctx.fillText(IHW.text(strings, H[o], H[o + 1]), H[o + 4], H[o + 5]);
            o += 7;
            break;
          case 29: r = IHW.images[H[o]]; if (r) ctx.drawImage(r, H[o + 1], H[o + 2], H[o + 3], H[o + 4]); o += 5; break;
          case 30: r = IHW.layers[H[o]]; if (r) ctx.drawImage(r.canvas, H[o + 1], H[o + 2], H[o + 3], H[o + 4]); o += 5; break;
          case 31: r = H[o] === 0 ? null : IHW.layers[H[o]]; ctx = r ? r.ctx : IHW.main; o += 1; break;
          case 32: r = IHW.layers[H[o]]; if (r) { r.canvas.width = r.canvas.height = 0; delete IHW.layers[H[o]]; } o += 1; break;
          default:
            console.error('ironhold: unknown drawing command ' + H[o - 1] + '; frame dropped');
            return;
        }
      }
    },
    roundRect: function (ctx, x, y, w, h, r) {
      if (w < 0) { x += w; w = -w; }
      if (h < 0) { y += h; h = -h; }
      r = Math.max(0, Math.min(r, Math.min(w, h) / 2));
      if (!(r > 0)) { ctx.rect(x, y, w, h); return; }
      ctx.moveTo(x + r, y);
      ctx.arcTo(x + w, y, x + w, y + h, r);
      ctx.arcTo(x + w, y + h, x, y + h, r);
      ctx.arcTo(x, y + h, x, y, r);
      ctx.arcTo(x, y, x + w, y, r);
      ctx.closePath();
    },

    // ---- The loop: woken by an animation frame, or a timer followed by one.
    frame: function () {
      IHW.raf = 0;
      _ihw_turn(performance.now());
    },
    // Something due now (an animation, a redraw) waits for the next animation frame; a timer
    // further off (the timeline's next frame, a delay) wakes the loop by itself.
    wake: function (delay) {
      if (IHW.timer) { clearTimeout(IHW.timer); IHW.timer = 0; }
      if (delay < 0) return;
      if (delay <= 4) {
        if (!IHW.raf) IHW.raf = requestAnimationFrame(IHW.frame);
        return;
      }
      if (IHW.raf) return;  // that turn schedules again
      IHW.timer = setTimeout(function () {
        IHW.timer = 0;
        if (!IHW.raf) _ihw_turn(performance.now());
      }, delay + 1);
    },

    // ---- Backing store: the stage stretched over the element, at device resolution.
    fit: function () {
      var c = IHW.canvas, r = c.getBoundingClientRect(), dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.min(4096, Math.round(r.width * dpr)));
      var h = Math.max(1, Math.min(4096, Math.round(r.height * dpr)));
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
        // Opaque, and desynchronized: the page holds nothing but the stage, so the canvas
        // need not wait for the page's own compositing (a third of a frame's cost here).
        IHW.main = c.getContext('2d', { alpha: false, desynchronized: true });
        IHW.main.textBaseline = 'top';
        _ihw_resized();
      }
    },
    stagePoint: function (clientX, clientY) {
      var r = IHW.canvas.getBoundingClientRect();
      return [(clientX - r.left) * 800 / r.width, (clientY - r.top) * 480 / r.height];
    },
    pointer: function (kind, clientX, clientY) {
      var p = IHW.stagePoint(clientX, clientY);
      _ihw_pointer(kind, p[0], p[1]);
    },
    touchOf: function (list) {
      for (var i = 0; i < list.length; i++) if (list[i].identifier === IHW.touchId) return list[i];
      return null;
    },

    // ---- Audio: the context opens on the first gesture; voices asked for before then start
    // where they would be by now.
    audioBuffer: function (id) {
      var A = IHW.audio, b = A.buffers[id];
      if (!b) return null;
      if (!b.buffer) {
        b.buffer = A.ctx.createBuffer(b.channels.length, b.frames, b.rate);
        for (var c = 0; c < b.channels.length; c++) b.buffer.getChannelData(c).set(b.channels[c]);
      }
      return b.buffer;
    },
    startVoice: function (id, v) {
      var A = IHW.audio, buf = IHW.audioBuffer(v.buffer);
      if (!buf) return;
      var dur = buf.duration, offset = (performance.now() - v.asked) / 1000;
      if (v.loops > 0 && offset >= dur * v.loops) { delete A.voices[id]; return; }
      var src = A.ctx.createBufferSource(), gain = A.ctx.createGain();
      src.buffer = buf;
      gain.gain.value = v.volume;
      src.connect(gain);
      gain.connect(A.master);
      if (v.loops !== 1) src.loop = true;
      src.start(0, dur > 0 ? offset % dur : 0);
      if (v.loops > 1) src.stop(A.ctx.currentTime + dur * v.loops - offset);
      src.onended = function () { if (A.voices[id] === v) delete A.voices[id]; };
      v.src = src;
      v.gain = gain;
    },
    unlockAudio: function () {
      var A = IHW.audio;
      if (!A.ctx) {
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return;
        try { A.ctx = new Ctx(); } catch (e) { console.log('ironhold: no audio (' + e + ')'); return; }
        A.master = A.ctx.createGain();
        A.master.gain.value = A.masterVolume;
        A.master.connect(A.ctx.destination);
        for (var id in A.voices) if (!A.voices[id].src) IHW.startVoice(id, A.voices[id]);
      }
      if (A.ctx.state === 'suspended') A.ctx.resume();
    },

    // ---- fetch
    finishFetch: function (id, status, outcome, bytes, why) {
      var f = IHW.fetches[id];
      if (!f) return;
      if (f.timer) clearTimeout(f.timer);
      if (f.total) clearTimeout(f.total);
      delete IHW.fetches[id];
      var len = bytes ? bytes.length : 0, p = 0, e = 0;
      if (len) { p = _malloc(len); HEAPU8.set(bytes, p); }
      if (why) e = IHW.str(why);
      _ihw_http_done(id, status, outcome, p, len, e);
      if (p) _free(p);
      if (e) _free(e);
    },
  },

  // The module cannot catch C++ exceptions: a throw only ends the turn with an error on the
  // page. Nothing reads the bookkeeping the default keeps for a catch, so the pointer is thrown
  // as it is.
  __cxa_throw__deps: [],
  __cxa_throw: function (ptr) { throw ptr; },

  // Local time comes from the fields localtime fills in (the hour, the date, the offset from
  // UTC), which the browser's Date answers. The zone's names and the C globals timezone and
  // daylight are never read here, so tzset leaves them unset instead of working them out.
  _tzset_js__deps: [],
  _tzset_js: function () {},

  // Random bytes straight from the browser, all at once (the C library asks for a few).
  getentropy__deps: [],
  getentropy: function (p, n) {
    crypto.getRandomValues(HEAPU8.subarray(p, p + n));
    return 0;
  },

  // A page has no process environment: getenv finds nothing. (The module would only read its
  // own settings and the locale there; the page hands it the language itself.)
  environ_sizes_get__deps: [],
  environ_sizes_get: function (count, size) {
    HEAP32[count >> 2] = 0;
    HEAP32[size >> 2] = 0;
    return 0;
  },
  environ_get__deps: [],
  environ_get: function () { return 0; },

  ihw_flush__deps: ['$IHW'],
  ihw_flush: function (ops, count, strings) { IHW.replay(ops, count, strings); },

  ihw_layer_create__deps: ['$IHW'],
  ihw_layer_create: function (id, w, h) {
    var c = IHW.surface(w, h), ctx = c.getContext('2d');
    ctx.textBaseline = 'top';
    IHW.layers[id] = { canvas: c, ctx: ctx };
  },

  ihw_image_upload__deps: ['$IHW'],
  ihw_image_upload: function (id, p, w, h) {
    var c = IHW.surface(w, h);
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.slice(p, p + w * h * 4).buffer), w, h);
    c.getContext('2d').putImageData(data, 0, 0);
    IHW.images[id] = c;
  },
  ihw_image_decode__deps: ['$IHW', 'malloc', 'free'],
  ihw_image_decode: function (token, p, len, w, h) {
    var bytes = HEAPU8.slice(p, p + len);
    var type = bytes[0] === 0x89 ? 'image/png' : 'image/jpeg';
    createImageBitmap(new Blob([bytes], { type: type })).then(function (bitmap) {
      var ctx = IHW.surface(w, h).getContext('2d');
      ctx.drawImage(bitmap, 0, 0, w, h);
      var data = ctx.getImageData(0, 0, w, h).data, q = _malloc(data.length);
      HEAPU8.set(data, q);
      _ihw_image_decoded(token, q, w, h);
      _free(q);
    }).catch(function () { _ihw_image_decoded(token, 0, 0, 0); });
  },
  ihw_image_free__deps: ['$IHW'],
  ihw_image_free: function (id) { delete IHW.images[id]; },

  ihw_measure_text__deps: ['$IHW'],
  // Widths are kept by font and text (the same texts are measured every frame), up to 4096.
  ihw_measure_text: function (font, text) {
    var f = UTF8ToString(font), t = UTF8ToString(text), key = f + '\n' + t, w = IHW.widths.get(key);
    if (w === undefined) {
      if (!IHW.measure) IHW.measure = IHW.surface(1, 1).getContext('2d');
      if (IHW.widths.size >= 4096) IHW.widths.clear();
      IHW.measure.font = f;
      w = IHW.measure.measureText(t).width;
      IHW.widths.set(key, w);
    }
    return w;
  },

  ihw_backing_size__deps: ['$IHW'],
  ihw_backing_size: function (out) {
    HEAP32[out >> 2] = IHW.canvas.width;
    HEAP32[(out >> 2) + 1] = IHW.canvas.height;
  },

  ihw_schedule__deps: ['$IHW'],
  ihw_schedule: function (delay) { IHW.wake(delay); },
  // A task after the next animation frame: the browser has put that frame on screen. A page
  // that gets no frames (in the background) is woken by the timer alone.
  ihw_schedule_after_paint: function () {
    var woken = false;
    function wake() {
      if (woken) return;
      woken = true;
      _ihw_turn(performance.now());
    }
    requestAnimationFrame(function () { setTimeout(wake, 0); });
    setTimeout(wake, 100);
  },

  ihw_store_read__deps: ['$IHW', 'malloc'],
  ihw_store_read: function (key) {
    try {
      var v = window.localStorage.getItem(UTF8ToString(key));
      return v === null ? 0 : IHW.str(v);
    } catch (e) {
      console.log('ironhold: localStorage cannot be read (' + e + ')');
      return 0;
    }
  },
  ihw_store_write: function (key, text) {
    if (window['ironholdHandedOver']) return 0;  // another tab plays now (web/tabs.js)
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  ihw_store_remove: function (key) {
    if (window['ironholdHandedOver']) return 0;
    try {
      window.localStorage.removeItem(UTF8ToString(key));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  ihw_store_keys__deps: ['$IHW', 'malloc'],
  ihw_store_keys: function (prefix) {
    var pre = UTF8ToString(prefix), out = [];
    try {
      for (var i = 0; i < window.localStorage.length; i++) {
        var k = window.localStorage.key(i);
        if (k && k.indexOf(pre) === 0 && k.length > pre.length) out.push(k.substring(pre.length));
      }
    } catch (e) { }
    return IHW.str(out.join('\n'));
  },

  ihw_fetch__deps: ['$IHW', 'malloc', 'free'],
  ihw_fetch: function (id, urlPtr, formPtr, maxBytes, connectMs, stallMs, totalMs) {
    var url = UTF8ToString(urlPtr), ctl = new AbortController(), f = { ctl: ctl, timer: 0, total: 0, why: '' };
    var init = { signal: ctl.signal, credentials: 'omit', redirect: 'follow', cache: 'no-store' };
    if (formPtr) {
      init.method = 'POST';
      init.headers = { 'Content-Type': 'application/x-www-form-urlencoded' };
      init.body = UTF8ToString(formPtr);
    }
    IHW.fetches[id] = f;
    // A trickle passes the stall check: the whole download also ends after totalMs.
    f.total = setTimeout(function () { f.why = 'not finished after ' + totalMs + ' ms'; ctl.abort(); }, totalMs);
    function arm(ms, why) {
      if (f.timer) clearTimeout(f.timer);
      f.timer = setTimeout(function () { f.why = why; ctl.abort(); }, ms);
    }
    arm(connectMs, 'no answer within ' + connectMs + ' ms');
    fetch(url, init).then(function (resp) {
      if (!IHW.fetches[id]) return;
      if (resp.url && !/^https?:/i.test(resp.url)) { IHW.finishFetch(id, 0, 2, null, 'redirect to a refused address'); ctl.abort(); return; }
      var status = resp.status, chunks = [], total = 0, reader = resp.body ? resp.body.getReader() : null;
      function done() {
        var all = new Uint8Array(total), at = 0;
        for (var i = 0; i < chunks.length; i++) { all.set(chunks[i], at); at += chunks[i].length; }
        var ok = status >= 200 && status <= 299;
        IHW.finishFetch(id, status, ok ? 0 : 1, all, ok ? '' : 'HTTP status ' + status);
      }
      if (!reader) { done(); return; }
      arm(stallMs, 'no data for ' + stallMs + ' ms');
      function pump() {
        return reader.read().then(function (r) {
          if (!IHW.fetches[id]) return;
          if (r.done) { done(); return; }
          total += r.value.length;
          if (total > maxBytes) {
            f.why = 'answer larger than ' + maxBytes + ' bytes';
            IHW.finishFetch(id, status, 1, null, f.why);
            ctl.abort();
            return;
          }
          chunks.push(r.value);
          arm(stallMs, 'no data for ' + stallMs + ' ms');
          return pump();
        });
      }
      return pump();
    }).catch(function (err) {
      IHW.finishFetch(id, 0, 1, null, f.why || ('network error: ' + (err && err.message ? err.message : err)));
    });
  },
  ihw_fetch_cancel__deps: ['$IHW'],
  ihw_fetch_cancel: function (id) {
    var f = IHW.fetches[id];
    if (!f) return;
    if (f.timer) clearTimeout(f.timer);
    if (f.total) clearTimeout(f.total);
    delete IHW.fetches[id];
    f.ctl.abort();
  },

  ihw_audio_buffer__deps: ['$IHW'],
  ihw_audio_buffer: function (id, p, frames, channels, rate) {
    var chans = [], base = p >> 1;
    for (var c = 0; c < channels; c++) {
      var d = new Float32Array(frames);
      for (var i = 0; i < frames; i++) d[i] = HEAP16[base + i * channels + c] / 32768;
      chans.push(d);
    }
    IHW.audio.buffers[id] = { channels: chans, frames: frames, rate: rate, buffer: null };
  },
  ihw_audio_buffer_free__deps: ['$IHW'],
  ihw_audio_buffer_free: function (id) { delete IHW.audio.buffers[id]; },
  ihw_audio_play__deps: ['$IHW'],
  ihw_audio_play: function (voice, buffer, loops, volume) {
    var A = IHW.audio, v = { buffer: buffer, loops: loops, volume: volume, asked: performance.now(), src: null, gain: null };
    A.voices[voice] = v;
    if (A.ctx) IHW.startVoice(voice, v);
  },
  ihw_audio_stop__deps: ['$IHW'],
  ihw_audio_stop: function (voice) {
    var v = IHW.audio.voices[voice];
    if (!v) return;
    delete IHW.audio.voices[voice];
    if (v.src) { try { v.src.stop(); } catch (e) { } v.src.disconnect(); }
  },
  ihw_audio_volume__deps: ['$IHW'],
  ihw_audio_volume: function (voice, volume) {
    var v = IHW.audio.voices[voice];
    if (!v) return;
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
  },
  ihw_audio_master__deps: ['$IHW'],
  ihw_audio_master: function (volume) {
    IHW.audio.masterVolume = volume;
    if (IHW.audio.master) IHW.audio.master.gain.value = volume;
  },

  ihw_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },
  ihw_clipboard_write: function (p) {
    var text = UTF8ToString(p);
    var fallback = function () {
      var area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      try { document.execCommand('copy'); } catch (e) { console.log('clipboard: ' + e); }
      document.body.removeChild(area);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(fallback);
    } else {
      fallback();
    }
  },
  ihw_can_share: function () { return typeof navigator.share === 'function' ? 1 : 0; },
  ihw_share: function (title, text) {
    if (typeof navigator.share !== 'function') return;
    // A player who closes the sheet rejects the promise: no error, only a line in the log.
    navigator.share({ title: UTF8ToString(title), text: UTF8ToString(text) }).catch(function (e) {
      console.log('share: ' + (e && e.name ? e.name : e));
    });
  },
  ihw_console: function (line) { console.log(UTF8ToString(line)); },
  ihw_page_console: function (line, isError) {
    var text = UTF8ToString(line);
    if (isError) console.error(text); else console.log(text);
  },
  ihw_page_param__deps: ['$IHW', 'malloc'],
  ihw_page_param: function (name) {
    var v = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return v === null ? 0 : IHW.str(v);
  },
  ihw_language__deps: ['$IHW', 'malloc'],
  ihw_language: function () { return IHW.str(navigator.language || 'en'); },
  ihw_same_origin__deps: ['$IHW', 'malloc'],
  ihw_same_origin: function (p) {
    try {
      var u = new URL(UTF8ToString(p), window.location.href);
      if (u.origin === window.location.origin && /^https?:$/.test(u.protocol)) return IHW.str(u.href);
    } catch (e) { }
    return 0;
  },
  // The game asked to quit: back past our own history entries to the page before, or close a
  // window that a script opened.
  ihw_leave__deps: ['$IHW'],
  ihw_leave: function () {
    IHW.leaving = true;
    if (history.state && history.state['ironhold'] === 'top') history.go(-2);
    else history.back();
    setTimeout(function () { window.close(); }, 500);
  },
  ihw_first_frame: function () {
    performance.mark('ironhold-first-frame');
    document.documentElement.classList.add('drawn');
    // After the frame is on screen (web/tabs.js starts the offline worker then).
    requestAnimationFrame(function () {
      setTimeout(function () { window.dispatchEvent(new Event('ironhold-drawn')); }, 0);
    });
  },

  ihw_install__deps: ['$IHW', 'malloc', 'free'],
  ihw_install: function () {
    var c = document.getElementById('stage');
    IHW.canvas = c;
    IHW.encoder = new TextEncoder();
    IHW.widths = new Map();
    IHW.fit();
    window.addEventListener('resize', IHW.fit);

    // One primary pointer. The touch handlers cancel the browser's default, which also stops
    // the mouse events it would make of the same touch (no tap counted twice).
    c.addEventListener('touchstart', function (e) {
      e.preventDefault();
      if (holdStart(e)) return;
      if (IHW.touchId !== null || !e.changedTouches.length) return;
      var t = e.changedTouches[0];
      IHW.touchId = t.identifier;
      IHW.pointer(1, t.clientX, t.clientY);
      IHW.pointer(0, t.clientX, t.clientY);
    }, { passive: false });
    c.addEventListener('touchmove', function (e) {
      e.preventDefault();
      if (holdMove(e)) return;
      var t = IHW.touchOf(e.changedTouches);
      if (t) IHW.pointer(1, t.clientX, t.clientY);
    }, { passive: false });
    function touchEnd(e) {
      e.preventDefault();
      if (holdEnd(e)) return;
      var t = IHW.touchOf(e.changedTouches);
      if (!t) return;
      IHW.touchId = null;
      IHW.pointer(2, t.clientX, t.clientY);
      IHW.unlockAudio();
    }
    c.addEventListener('touchend', touchEnd, { passive: false });
    // A touch the browser took over ends without a release, so it taps nothing.
    c.addEventListener('touchcancel', function (e) {
      if (holdEnd(e)) return;
      if (IHW.touchOf(e.changedTouches)) { IHW.touchId = null; _ihw_pointer(3, 0, 0); }
    }, { passive: false });

    // Two fingers held still for half a second show the hotspot reveal until both lift. The
    // second finger ends the first one's press without a tap; a third finger, a lift or a
    // slide before the half second drops the gesture, and the fingers tap nothing until all
    // have lifted.
    var HOLD_MS = 500, HOLD_SLOP = 12;  // CSS pixels a finger may drift
    function holdStart(e) {
      var h = IHW.hold;
      if (h) {
        if (!h.on) holdDrop(h);
        return true;
      }
      if (e.touches.length !== 2) return false;
      var first = IHW.touchId !== null ? IHW.touchOf(e.touches) : null;
      if (first) IHW.pointer(4, first.clientX, first.clientY);
      IHW.touchId = null;
      h = IHW.hold = { at: {}, on: false, dead: false, timer: 0 };
      for (var i = 0; i < e.touches.length; i++) h.at[e.touches[i].identifier] = [e.touches[i].clientX, e.touches[i].clientY];
      h.timer = setTimeout(function () {
        if (IHW.hold !== h || h.dead) return;
        h.on = true;
        _ihw_reveal(1);
      }, HOLD_MS);
      return true;
    }
    function holdDrop(h) {
      clearTimeout(h.timer);
      h.dead = true;
    }
    function holdMove(e) {
      var h = IHW.hold;
      if (!h) return false;
      if (h.on || h.dead) return true;
      for (var i = 0; i < e.changedTouches.length; i++) {
        var t = e.changedTouches[i], p = h.at[t.identifier];
        if (p && Math.abs(t.clientX - p[0]) + Math.abs(t.clientY - p[1]) > HOLD_SLOP) holdDrop(h);
      }
      return true;
    }
    function holdEnd(e) {
      var h = IHW.hold;
      if (!h) return false;
      if (!h.on) holdDrop(h);
      if (e.touches.length === 0) {
        if (h.on) _ihw_reveal(0);
        IHW.hold = null;
      }
      return true;
    }
    c.addEventListener('mousedown', function (e) {
      if (e.button !== 0) return;
      IHW.mouseDown = true;
      IHW.pointer(0, e.clientX, e.clientY);
    });
    window.addEventListener('mousemove', function (e) {
      if (e.target === c || IHW.mouseDown) IHW.pointer(1, e.clientX, e.clientY);
    });
    window.addEventListener('mouseup', function (e) {
      if (e.button !== 0 || !IHW.mouseDown) return;
      IHW.mouseDown = false;
      IHW.pointer(2, e.clientX, e.clientY);
      IHW.unlockAudio();
    });
    c.addEventListener('mouseleave', function () { if (!IHW.mouseDown) _ihw_pointer(3, 0, 0); });
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // The wheel over the stage is the game's (the page itself does not scroll). Pixel deltas
    // count 100 to a notch, line deltas 3, page deltas 1: a smooth wheel or a touchpad sends
    // fractions, which scroll smoothly.
    c.addEventListener('wheel', function (e) {
      e.preventDefault();
      var per = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 : 100;
      var notches = -e.deltaY / per;
      if (!notches || !isFinite(notches)) return;
      var p = IHW.stagePoint(e.clientX, e.clientY);
      _ihw_wheel(p[0], p[1], notches);
    }, { passive: false });

    // Escape, and the browser's back gesture, are the device's back key. A history entry of our
    // own catches the back gesture; it is put back after each one.
    window.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') { e.preventDefault(); if (!e.repeat) _ihw_key(1, 1); }
      if (revealKey(e)) { e.preventDefault(); if (!e.repeat) _ihw_reveal(1); }
      IHW.unlockAudio();
    });
    window.addEventListener('keyup', function (e) {
      if (e.key === 'Escape') { e.preventDefault(); _ihw_key(1, 0); }
      if (e.code === 'KeyH') _ihw_reveal(0);
    });
    // Holding H shows the hotspot reveal; with a modifier it stays the browser's shortcut. A
    // page that loses the focus never hears the release, so the reveal ends then.
    function revealKey(e) { return e.code === 'KeyH' && !e.ctrlKey && !e.metaKey && !e.altKey; }
    window.addEventListener('blur', function () { _ihw_reveal(0); });
    if (window.history && history.pushState) {
      if (!history.state || history.state['ironhold'] !== 'top') {
        history.replaceState({ 'ironhold': 'base' }, '');
        history.pushState({ 'ironhold': 'top' }, '');
      }
      window.addEventListener('popstate', function () {
        if (IHW.leaving) return;
        history.pushState({ 'ironhold': 'top' }, '');
        _ihw_key(1, 1);
        _ihw_key(1, 0);
      });
    }

    // Visibility is the app's activation; each change is sent once.
    var active = true;
    function setActive(on) {
      if (on === active) return;
      active = on;
      _ihw_active(on ? 1 : 0);
    }
    document.addEventListener('visibilitychange', function () { setActive(!document.hidden); });
    window.addEventListener('pagehide', function () { setActive(false); });
    window.addEventListener('pageshow', function () { setActive(!document.hidden); });
  },
});
