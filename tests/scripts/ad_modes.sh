#!/usr/bin/env bash
# The game goes on when the ad networks fail or never answer. The sample server's manifest asks
# for a game-start interstitial and a banner; the stand-in networks run in `fail` (every load
# ends in "No fill") and `none` (no load ever answers) modes. One play goes from the title
# through a pickup, a pause, a return from the background (each asks for an interstitial) and a
# pickup with an interstitial; every tap must reach the game (a tap covered by an ad fails).
# The same play with `fill` must stop at the title, under the start interstitial, which shows
# the play does catch an ad in the way.
# Arguments: the build folder and the source folder.
set -euo pipefail
BUILD=${1:?build folder}
SRC=${2:?source folder}
DRIVER="$BUILD/tools/driver/ironhold-driver"

if [ ! -x "$DRIVER" ]; then
  echo "FAIL: $DRIVER was not built"
  exit 1
fi

WORK=$(mktemp -d)
# shellcheck source=tests/scripts/lib/sample_server.sh
. "$SRC/tests/scripts/lib/sample_server.sh"
trap 'stop_sample_server; rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

start_sample_server "$SRC" "$WORK"
BASE="http://127.0.0.1:$PORT/public/project/"

cat >"$WORK/play.txt" <<'EOF'
wait 6000
expect label start
tap gameMc.playbtn
# The promotion bar of the title leaves within its 200 ms follow tick.
wait 300
expect label main1
# A plain pickup: the plate on the bookshelf.
tap gameMc.zoom37
expect label zoom37
tap gameMc.Symbol4_350
wait 1000
expect flag P_taken1 true
expect slot 1 i1
# Pausing asks for an interstitial.
tap gameMc.pausebut
wait 3000
tap gameMc.pauseMc.MC
wait 1000
tap gameMc.downbtn
expect label main1
# Back after two minutes in the background asks for one too.
deactivate
wait 121000
activate
wait 3000
tap gameMc.bmain2
wait 100
expect label main2
# The fuse asks for one a second after it is taken.
goto zoom85
tap gameMc.Symbol74_312.oc
wait 3000
expect flag fuse_taken true
expect slot 2 i22
tap gameMc.downbtn
wait 100
tap gameMc.pausebut
expect visible gameMc.pauseMc.MC
EOF

# play MODE: the play with the networks in MODE; its log goes to MODE.err.
play() {
  local rc=0
  IRONHOLD_DRIVER_LOG=1 timeout 60 "$DRIVER" --ads "$1" --device android-phone --lang en \
    --data-dir "$WORK/data-$1" --manifest-url "$BASE" "$WORK/play.txt" >"$WORK/$1.out" 2>"$WORK/$1.err" || rc=$?
  return $rc
}
failure() { grep -A1 -E '^/.*play\.txt:[0-9]+: ' "$WORK/$1.err" || tail -n 5 "$WORK/$1.err" || true; }
has() { grep -qF -- "$2" "$WORK/$1.err"; }

for mode in fail none; do
  play $mode || { failure $mode; fail "the play stopped with the networks in \"$mode\" mode"; }
  has $mode "manifest cached under game_ad_manifest" || fail "$mode: the manifest was not fetched"
  if has $mode "onInterstitialReceive" || has $mode "onBannerReceive"; then
    fail "$mode: a network delivered an ad"
  fi
done
# The networks were asked and answered as their mode says.
has fail "onInterstitialFailedReceive No fill" || fail "fail: no interstitial load failed"
has fail "onBannerFailedReceive No fill" || fail "fail: no banner load failed"
has none "loading Interstitial (no answer will come)" || fail "none: no interstitial was asked for"
has none "no banner network reachable" || fail "none: no banner was asked for"

rc=0
play fill || rc=$?
if [ $rc -ne 1 ] || ! grep -q 'play.txt:3: tap gameMc.playbtn' "$WORK/fill.err" ||
  ! grep -q 'covered by' "$WORK/fill.err"; then
  failure fill
  fail "with \"fill\" the start interstitial should cover the title's play button (exit $rc)"
fi
echo "PASS"
