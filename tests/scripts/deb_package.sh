#!/usr/bin/env bash
# The Debian package of the desktop game, made by CPack from this build folder: unpacked (not
# installed) into a temporary folder, its files are where a Debian system expects them, its
# dependencies name the shared libraries the game links, and the unpacked game runs: --help,
# then a short window under a virtual display that draws its splash with the packaged settings
# and activates the game as it starts.
# Arguments: the build folder and the source folder.
set -euo pipefail
BUILD=${1:?build folder}
SRC=${2:?source folder}
BIN="$BUILD/platform/sdl/ironhold"
if [ ! -x "$BIN" ]; then
  echo "FAIL: $BIN was not built (./dev builds it)"
  exit 1
fi
for tool in cpack dpkg-deb dpkg-shlibdeps xvfb-run; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is needed (./dev installs it)"; exit 1; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log"; fail "cpack failed"; }
ARCH=$(dpkg --print-architecture)
DEB="$WORK/out/ironhold_1.0.0_$ARCH.deb"
[ -f "$DEB" ] || { ls "$WORK/out"; fail "no ironhold_1.0.0_$ARCH.deb written"; }

dpkg-deb -f "$DEB" Package Version Architecture Depends >"$WORK/control"
cat "$WORK/control"
grep -qx "Package: ironhold" "$WORK/control" || fail "the package is not named ironhold"
for lib in libsdl2 libcairo2 libpango libcurl; do
  grep -q "^Depends:.*$lib" "$WORK/control" || fail "the dependencies do not name $lib"
done

dpkg-deb -x "$DEB" "$WORK/root"
for f in usr/games/ironhold usr/share/games/ironhold/build.json usr/share/applications/ironhold.desktop \
  usr/share/icons/hicolor/256x256/apps/ironhold.png; do
  [ -s "$WORK/root/$f" ] || fail "the package has no $f"
done
[ -x "$WORK/root/usr/games/ironhold" ] || fail "usr/games/ironhold is not executable"
grep -qx "Exec=/usr/games/ironhold" "$WORK/root/usr/share/applications/ironhold.desktop" ||
  fail "the desktop entry does not start /usr/games/ironhold"
cmp -s "$WORK/root/usr/share/games/ironhold/build.json" "$SRC/config/build.json" ||
  fail "the packaged settings are not the build's"

GAME="$WORK/root/usr/games/ironhold"
"$GAME" --help >"$WORK/help.txt" 2>&1 || fail "--help exited with $?"
grep -q "^Usage: ironhold" "$WORK/help.txt" || { cat "$WORK/help.txt"; fail "--help printed no usage"; }

# The game reads the settings beside it: a package id changed there names the data folder.
sed -i 's/"package_id": "[^"]*"/"package_id": "air.test.packaged"/' "$WORK/root/usr/share/games/ironhold/build.json"
rc=0
(cd "$WORK" && HOME="$WORK/home" XDG_DATA_HOME= SDL_AUDIODRIVER=dummy timeout 60 \
  xvfb-run -a -s "-screen 0 1280x800x24" "$GAME" --screenshot-after 1500 "$WORK/splash.png" \
  >"$WORK/run.log" 2>&1) || rc=$?
[ $rc -eq 0 ] || { tail -n 20 "$WORK/run.log"; fail "the window run exited with $rc"; }
[ -s "$WORK/splash.png" ] || { tail -n 20 "$WORK/run.log"; fail "the window run wrote no picture"; }
# shellcheck disable=SC2046
set -- $(python3 "$SRC/tests/scripts/pngstats.py" "$WORK/splash.png")
[ "$3" -gt 50 ] || fail "the window picture has only $3 colours"
# The desktop start is an activation (the launch counts, the screen stays awake).
grep -q "onActivate" "$WORK/run.log" || { tail -n 20 "$WORK/run.log"; fail "the start sent no activation"; }
[ -d "$WORK/home/.local/share/air.test.packaged" ] ||
  { ls "$WORK/home/.local/share"; fail "the game did not read the packaged settings (no data folder air.test.packaged)"; }
echo "PASS"
