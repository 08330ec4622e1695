// The smallest Emscripten page that draws: a main loop on requestAnimationFrame whose first
// frame fills the canvas and notes the time, built with the game's link options. The web bench
// compares the game's first drawn frame with this one's in the same run.
#include <emscripten.h>

EM_JS(void, bench_draw, (void), {
  var c = document.getElementById('stage');
  var g = c.getContext('2d', { alpha: false });
  g.fillStyle = '#2c3036';
  g.fillRect(0, 0, c.width, c.height);
  window.bench.frameCount++;
  if (window.bench.firstFrameMs === null) window.bench.firstFrameMs = performance.now();
});

static void frame(void) { bench_draw(); }

int main(void) {
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
