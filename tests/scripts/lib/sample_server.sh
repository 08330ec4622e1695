# shellcheck shell=bash
# Sourced by the test scripts: the sample server (tools/serve.py) on a free loopback port.
#   start_sample_server SRC WORK  sets SERVER_PID and PORT; the request log goes to WORK/server.err
#   stop_sample_server            stops it and waits until it is gone
start_sample_server() {
  local src=$1 work=$2
  # The output file exists before the server runs, so a read that comes first finds it empty.
  : >"$work/server.out"
  python3 "$src/tools/serve.py" --port 0 --root "$src" >"$work/server.out" 2>"$work/server.err" &
  SERVER_PID=$!
  PORT=
  for _ in $(seq 100); do
    PORT=$(sed -n 's#^serving .* at http://127\.0\.0\.1:\([0-9]*\)/ and .*#\1#p' "$work/server.out" 2>/dev/null || true)
    [ -n "$PORT" ] && return 0
    if ! kill -0 "$SERVER_PID" 2>/dev/null; then
      cat "$work/server.err"
      echo "FAIL: the sample server did not start"
      return 1
    fi
    sleep 0.1
  done
  echo "FAIL: the sample server printed no port"
  return 1
}

stop_sample_server() {
  if [ -n "${SERVER_PID:-}" ]; then
    kill "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
    SERVER_PID=
  fi
}
