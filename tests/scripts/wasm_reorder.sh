#!/usr/bin/env bash
# The web module's function reordering (tools/wasm_reorder.py) keeps the program: a small
# hand-assembled module runs under node with the same results in every order.
#   wasm_reorder.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
SRC=${2:?source folder}
command -v node >/dev/null 2>&1 || { echo "wasm reorder: no node, skipped"; exit 77; }
exec python3 "$SRC/tests/scripts/wasm_reorder.py" "$SRC/tools/wasm_reorder.py"
