#!/bin/bash
# Runs every script of this folder through the driver and checks its exit code and the lines it
# prints on failure against the script's "# expect-exit:" and "# expect-failure:" comments.
# usage: check.sh DRIVER
driver="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
status=0
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$here" || exit 1
for script in *.txt; do
    want_exit=$(sed -n 's/^# expect-exit: //p' "$script")
    out=$("$driver" --data-dir "$data/${script%.txt}" "$script" 2>&1 >/dev/null)
    got_exit=$?
    if [ "$got_exit" != "${want_exit:-0}" ]; then
        echo "FAIL $script: exit $got_exit, expected ${want_exit:-0}"; echo "$out"; status=1; continue
    fi
    while IFS= read -r want; do
        if ! grep -qF -- "$want" <<<"$out"; then
            echo "FAIL $script: no line containing: $want"; echo "$out"; status=1
        fi
    done < <(sed -n 's/^# expect-failure: //p' "$script")
    echo "ran  $script"
done
exit $status
