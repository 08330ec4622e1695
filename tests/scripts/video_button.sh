#!/usr/bin/env bash
# The video button shows a video that was cached before the button existed. With a network that
# fills at once, the video is cached during the splash, long before the first room builds its
# button; the button must show there all the same. With a network that never answers, it stays
# hidden (the same play then stops at the visibility check).
# Arguments: the build folder and the source folder.
set -euo pipefail
BUILD=${1:?build folder}
DRIVER="$BUILD/tools/driver/ironhold-driver"
if [ ! -x "$DRIVER" ]; then
  echo "FAIL: $DRIVER was not built (./dev builds it)"
  exit 1
fi

WORK=$(mktemp -d)
SERVER_PID=
trap '[ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A manifest that asks for the video button and nothing else that covers the screen.
mkdir -p "$WORK/site/android/config"
cat >"$WORK/site/android/config/air.com.cellblockstudio.ironhold2.manifest.json" <<'JSON'
{
  "ad_enable_all": true,
  "ad_enable_interstitial_admob": false,
  "ad_enable_interstitial_chartboost": false,
  "ad_enable_interstitial_adcolony": true,
  "ad_interstitial_times_adcolony": 3,
  "is_show_adcolony_video_only_in_wifi": false,
  "is_show_adcolony_video_icon_when_video_loaded": true
}
JSON
# The server's output file is made here, before the server starts: the background job opens it
# only once it runs, and a read before that must find an empty file, not a missing one (under
# set -e a failed read in the loop would end the script at once).
: >"$WORK/server.out"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$WORK/site" >"$WORK/server.out" 2>"$WORK/server.err" &
SERVER_PID=$!
PORT=
for _ in $(seq 100); do
  PORT=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$WORK/server.out" 2>/dev/null || true)
  [ -n "$PORT" ] && break
  kill -0 "$SERVER_PID" 2>/dev/null || { cat "$WORK/server.err"; fail "the test server did not start"; }
  sleep 0.1
done
[ -n "$PORT" ] || fail "the test server printed no port within 10 s"

cat >"$WORK/play.txt" <<'EOF2'
wait 6000
expect label start
expect log manifest cached under
tap gameMc.playbtn
wait 100
expect label main1
expect visible gameMc.VideoBtn
EOF2

play() {  # MODE
  local rc=0
  timeout 60 "$DRIVER" --ads "$1" --device android-phone --lang en --data-dir "$WORK/data-$1" \
    --manifest-url "http://127.0.0.1:$PORT/" "$WORK/play.txt" >"$WORK/$1.out" 2>"$WORK/$1.err" || rc=$?
  return $rc
}

play fill || { tail -n 5 "$WORK/fill.err"; fail "with a filling network the video button did not show in the first room"; }
rc=0
play none || rc=$?
if [ $rc -ne 1 ] || ! grep -q 'play.txt:7: expect visible' "$WORK/none.err" ||
  ! grep -q 'VideoBtn is hidden' "$WORK/none.err"; then
  tail -n 5 "$WORK/none.err"
  fail "with no video cached the button should stay hidden (exit $rc)"
fi
echo "PASS"
