#!/usr/bin/env bash
# The remote manifest end to end, over a real HTTP server on loopback:
#   1. online, fresh data folder: the game GETs the manifest from the sample server, caches its
#      text under "game_ad_manifest" in the settings store, and the stand-in networks follow it
#      (a game-start interstitial that the close button dismisses, a banner at the bottom);
#   2. server stopped, same data folder: the fetch fails and the game runs on the cached text
#      (the same ads as online);
#   3. server stopped, fresh data folder: the game runs on the built-in defaults (no start
#      interstitial, no banner, fewer networks).
# Arguments: the build folder and the source folder.
set -euo pipefail
BUILD=${1:?build folder}
SRC=${2:?source folder}
DRIVER="$BUILD/tools/driver/ironhold-driver"
STORE=Ironhold2_kqm_so
KEY=game_ad_manifest

if [ ! -x "$DRIVER" ]; then
  echo "FAIL: $DRIVER was not built"
  exit 1
fi

WORK=$(mktemp -d)
# shellcheck source=tests/scripts/lib/sample_server.sh
. "$SRC/tests/scripts/lib/sample_server.sh"
cleanup() {
  stop_sample_server
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

PACKAGE=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["package_id"])' "$SRC/config/build.json")
MANIFEST_PATH="public/project/android/config/$PACKAGE.manifest.json"
[ -f "$SRC/server/$MANIFEST_PATH" ] || fail "the sample server has no $MANIFEST_PATH"
# The cached value must be the served text itself, as one JSON string.
CACHED_JSON=$(python3 -c 'import json,sys; print(json.dumps(open(sys.argv[1], encoding="utf-8").read()))' \
  "$SRC/server/$MANIFEST_PATH")

start_sample_server "$SRC" "$WORK"
BASE="http://127.0.0.1:$PORT/public/project/"
echo "sample server on port $PORT"

# run NAME DATADIR: plays $WORK/NAME.txt; the state dumps go to NAME.out, failures and the whole
# log to NAME.err.
run() {
  local rc=0
  IRONHOLD_DRIVER_LOG=1 timeout 60 "$DRIVER" --ads fill --device android-phone --lang en --data-dir "$2" --manifest-url "$BASE" \
    "$WORK/$1.txt" >"$WORK/$1.out" 2>"$WORK/$1.err" || rc=$?
  return $rc
}
show() { grep -A1 -E '^/.*\.txt:[0-9]+: ' "$WORK/$1.err" || tail -n 5 "$WORK/$1.err" || true; }

# check NAME PYTHON-CONDITION MESSAGE: the condition over the run's last state dump `s`.
check() {
  python3 - "$WORK/$1.out" "$2" "$3" <<'EOF' || exit 1
import json, sys
text, cond, message = open(sys.argv[1]).read(), sys.argv[2], sys.argv[3]
# Each state dump starts with a line holding only "{".
dec, states, at = json.JSONDecoder(), [], 0
lines = text.split("\n")
for line in lines:
    if line == "{":
        states.append(dec.raw_decode(text, at)[0])
    at += len(line) + 1
if not states:
    sys.exit("FAIL: no state was printed")
s = states[-1]
if not eval(cond, {"s": s}):
    print("FAIL: " + message)
    print("  ads: " + json.dumps(s["ads"]))
    sys.exit(1)
EOF
}

# 1. Online on a fresh data folder.
cat >"$WORK/online.txt" <<EOF
wait 6000
expect log load manifest ${BASE}android/config/$PACKAGE.manifest.json
expect log manifest cached under $KEY
expect store $STORE $KEY $CACHED_JSON
# The manifest shows an interstitial at game start and a banner in the game view.
expect visible overlay.testAdInterstitial
expect visible overlay.testAdBanner
tapxy 764 36
tap gameMc.playbtn
wait 100
expect label main1
expect visible overlay.testAdBanner
state
EOF
run online "$WORK/data" || { show online; fail "the online run"; }
grep -q "\"GET /$MANIFEST_PATH HTTP/1.1\" 200" "$WORK/server.err" || {
  cat "$WORK/server.err"; fail "the server saw no GET of /$MANIFEST_PATH"; }
# Networks by the manifest: AdMob, Chartboost and InMobi for interstitials, AdColony for videos.
check online 's["ads"]["AdIosUtil"]["platforms"] == 3 and s["ads"]["AdIosUtil_video"]["platforms"] == 1' \
  "the online run did not set up the manifest's networks"

# Offline from here on.
stop_sample_server
if curl -s -o /dev/null --max-time 2 "${BASE}android/config/$PACKAGE.manifest.json"; then
  fail "the server still answers after it was stopped"
fi

# 2. Offline on the same data folder: the cache.
cat >"$WORK/cached.txt" <<EOF
wait 6000
expect log updateAdManifest from cache
expect log ioErrorHandler
expect store $STORE $KEY $CACHED_JSON
expect visible overlay.testAdInterstitial
expect visible overlay.testAdBanner
tapxy 764 36
tap gameMc.playbtn
wait 100
expect label main1
state
EOF
run cached "$WORK/data" || { show cached; fail "the offline run on the cache"; }
check cached 's["ads"]["AdIosUtil"]["platforms"] == 3 and s["ads"]["AdIosUtil_video"]["platforms"] == 1' \
  "the offline run did not set up the cached manifest's networks"

# 3. Offline on a fresh data folder: the defaults (no start interstitial, so the title can be
# tapped at once; no banner, so the last line must fail).
cat >"$WORK/defaults.txt" <<EOF
wait 6000
expect log ioErrorHandler
expect store $STORE $KEY null
tap gameMc.playbtn
wait 100
expect label main1
wait 2000
state
expect visible overlay.testAdBanner
EOF
rc=0
run defaults "$WORK/fresh" || rc=$?
last=$(wc -l <"$WORK/defaults.txt")
if [ $rc -ne 1 ] || ! grep -q "defaults.txt:$last: expect visible overlay.testAdBanner" "$WORK/defaults.err"; then
  show defaults
  fail "the offline run on the defaults (exit $rc; it must end at line $last, where no banner is found)"
fi
if grep -q "updateAdManifest from cache" "$WORK/defaults.err"; then fail "a fresh data folder ran on a cache"; fi
check defaults 's["ads"]["AdIosUtil"]["platforms"] == 2 and s["ads"]["AdIosUtil_video"]["platforms"] == 0' \
  "the offline run on a fresh folder did not run on the defaults"

echo "PASS"
