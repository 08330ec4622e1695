#!/usr/bin/env bash
# The layers hold in the source tree: runtime/, library/ and src/ include no backend header and
# no SDL, Cairo, Pango, curl or Emscripten header, lower layers nothing of higher ones, and no
# backend file but a main includes the game (tests/scripts/layers.py). The checker first runs
# on a small tree with one offence of each kind, each of which it must name by file and line,
# and a clean tree, which it must pass.
# Arguments: the build folder and the source folder.
set -euo pipefail
SRC=${2:?source folder}
CHECK="$SRC/tests/scripts/layers.py"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A tree that keeps its layers: includes of its own layer, of layers below, system headers, and
# the game's headers in a backend's main.
T="$WORK/tree"
mkdir -p "$T"/runtime/include/rt "$T"/runtime/src "$T"/library/views "$T"/library/kit "$T"/src/game "$T"/src/app \
  "$T"/platform/sdl/src "$T"/platform/web/src "$T"/platform/sdl/sdl
printf '#pragma once\n#include <vector>\n' >"$T/runtime/include/rt/Display.h"
printf '#include "rt/Display.h"\n#include "Internal.h"\n' >"$T/runtime/src/Display.cpp"
printf '#pragma once\n' >"$T/runtime/src/Internal.h"
printf '#include "library/views/Views.h"\n#include "rt/Display.h"\n' >"$T/library/views/Views.cpp"
printf '#pragma once\n' >"$T/library/views/Views.h"
printf '#pragma once\n#include "rt/Display.h"\n' >"$T/library/kit/Kit.h"
printf '#include "library/kit/Kit.h"\n' >"$T/library/views/Paint2.cpp"
printf '#pragma once\n#include "library/views/Views.h"\n#include "app/Launch.h"\n' >"$T/src/game/Clip.h"
printf '#pragma once\n' >"$T/src/app/Launch.h"
printf '#include <SDL.h>\n#include "sdl/Window.h"\n#include "platform/cairo/Canvas.h"\n' >"$T/platform/sdl/src/Window.cpp"
printf '#pragma once\n' >"$T/platform/sdl/sdl/Window.h"
printf '#include "app/Launch.h"\n#include "library/views/Views.h"\n' >"$T/platform/sdl/src/main.cpp"
out=$(python3 "$CHECK" "$T") || fail "a tree that keeps its layers was refused: $out"

# One offence of each kind, each on a known line.
printf '#include <vector>\n#include <SDL2/SDL.h>\n' >"$T/runtime/src/Window.cpp"
printf '#include "library/views/Views.h"\n' >"$T/runtime/src/Art.cpp"
printf '// the picture\n#include <cairo.h>\n#include <pango/pangocairo.h>\n' >"$T/library/views/Paint.cpp"
printf '#include "app/Launch.h"\n' >"$T/library/views/Game.cpp"
printf '#include "library/kit/Kit.h"\n#include "library/views/Views.h"\n' >"$T/library/kit/Words.cpp"
printf '#include <curl/curl.h>\n#include <emscripten/emscripten.h>\n#include "sdl/Window.h"\n' >"$T/src/app/Net.cpp"
printf '#include "platform/cairo/Canvas.h"\n#include "../../platform/sdl/sdl/Window.h"\n' >"$T/src/game/Draw.cpp"
printf '#include "rt/Display.h"\n#include "app/Launch.h"\n' >"$T/platform/web/src/PageState.cpp"
printf '#include "library/views/Views.h"\n' >"$T/platform/sdl/src/Icons.cpp"
set +e
out=$(python3 "$CHECK" "$T")
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "the checker ended with $rc on a tree with offences:"$'\n'"$out"
for want in runtime/src/Window.cpp:2: runtime/src/Art.cpp:1: library/views/Paint.cpp:2: \
  library/views/Paint.cpp:3: library/views/Game.cpp:1: library/kit/Words.cpp:2: src/app/Net.cpp:1: src/app/Net.cpp:2: \
  src/app/Net.cpp:3: src/game/Draw.cpp:1: src/game/Draw.cpp:2: platform/web/src/PageState.cpp:2: \
  platform/sdl/src/Icons.cpp:1:; do
  grep -qF "$want" <<<"$out" || fail "the checker did not name $want:"$'\n'"$out"
done
n=$(grep -c . <<<"$out")
[ "$n" -eq 13 ] || fail "the checker named $n lines where 13 offend:"$'\n'"$out"

# The real tree.
out=$(python3 "$CHECK" "$SRC") || fail "includes that break the layers:"$'\n'"$out"
echo "the layers hold"
