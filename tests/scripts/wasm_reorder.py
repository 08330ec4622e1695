#!/usr/bin/env python3
"""The function reordering of tools/wasm_reorder.py keeps the program: a small hand-assembled
module that names its functions in every place a module can (calls, ref.func in a body and in a
global, active, passive and declarative element segments with indices and with expressions,
exports, the start function, the name section) gives the same results under node in every order,
and modules the tool cannot read stay untouched.
  wasm_reorder.py TOOL"""
import json
import os
import struct
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]


def u(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        if n:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def s(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        if (n == 0 and not b & 0x40) or (n == -1 and b & 0x40):
            out.append(b)
            return bytes(out)
        out.append(b | 0x80)


def vec(items):
    return u(len(items)) + b"".join(items)


def name(text):
    return u(len(text)) + text.encode()


def section(sid, payload):
    return bytes([sid]) + u(len(payload)) + payload


I32, FUNCREF = 0x7F, 0x70
T_I_I, T_V_I, T_V_V = 0, 1, 2  # (i32)->i32, ()->i32, ()->()
BASE, TWICE = 0, 1  # the imports
LIN, SUM, TABLE, MEM, LOOP, INDIRECT, REF, START, GLOB, TRAP = range(2, 12)


def call(f):
    return b"\x10" + u(f)


def i32(n):
    return b"\x41" + s(n)


GET0 = b"\x20\x00"
ADD = b"\x6a"


def bodies():
    return {
        LIN: GET0 + i32(3) + b"\x6c" + i32(1) + ADD,
        # Calls forward, backward and into an import.
        SUM: GET0 + call(LIN) + GET0 + i32(1) + ADD + call(TABLE) + ADD + GET0 + call(TWICE) + ADD,
        # Nested blocks and br_table; a constant of several bytes.
        TABLE: b"\x02\x40\x02\x40\x02\x40" + GET0 + i32(3) + b"\x71" + b"\x0e\x02\x00\x01\x02"
               + b"\x0b" + i32(100) + b"\x0f\x0b" + i32(200) + b"\x0f\x0b" + i32(-300000) + GET0 + b"\x73",
        # Memory arguments, constants of every type, saturating truncation, memory.fill.
        MEM: i32(16) + GET0 + b"\x36\x02\x04" + i32(16) + b"\x28\x02\x04"
             + b"\x42" + s(0x123456789ABC) + b"\xa7" + ADD
             + b"\x44" + struct.pack("<d", 2.75) + b"\xfc\x02" + ADD
             + b"\x43" + struct.pack("<f", 1.5) + b"\xa8" + ADD
             + i32(64) + i32(7) + i32(8) + b"\xfc\x0b\x00" + i32(64) + b"\x2d\x00\x00" + ADD
             + b"\x3f\x00" + ADD,
        # A local, a loop, if/else with a result, sign extension, a typed select.
        LOOP: GET0 + i32(15) + b"\x71" + i32(1) + ADD + b"\x21\x00"
              + b"\x03\x40" + b"\x20\x01" + GET0 + ADD + b"\x21\x01" + GET0 + i32(1) + b"\x6b"
              + b"\x22\x00" + b"\x0d\x00" + b"\x0b"
              + b"\x20\x01" + b"\xc0" + i32(5) + b"\x20\x01" + b"\x1c\x01\x7f"
              + b"\x20\x01" + b"\x04\x7f" + i32(1) + b"\x05" + i32(2) + b"\x0b" + ADD,
        # Through the table: slots from the first two segments and one set from a global.
        INDIRECT: GET0 + GET0 + i32(1) + b"\x71" + b"\x11\x00\x00"
                  + GET0 + i32(4) + b"\x11\x00\x00" + ADD
                  + i32(3) + b"\x23\x01" + b"\x26\x00" + GET0 + i32(3) + b"\x11\x00\x00" + ADD,
        # ref.func into a slot, and the passive segment into another, each called.
        REF: i32(5) + b"\xd2" + u(MEM) + b"\x26\x00" + i32(9) + i32(5) + b"\x11\x00\x00"
             + i32(6) + i32(0) + i32(1) + b"\xfc\x0c\x03\x00" + i32(6) + b"\x11\x01\x00" + ADD
             + b"\xd0\x70\xd1" + ADD,
        START: call(BASE) + i32(1000) + ADD + b"\x24\x00",
        GLOB: b"\x23\x00",
        TRAP: b"\x00",
    }


TYPES = {LIN: T_I_I, SUM: T_I_I, TABLE: T_I_I, MEM: T_I_I, LOOP: T_I_I, INDIRECT: T_I_I,
         REF: T_V_I, START: T_V_V, GLOB: T_V_I, TRAP: T_V_I}
EXPORTS = {"lin": LIN, "sum": SUM, "table": TABLE, "mem": MEM, "loop": LOOP,
           "indirect": INDIRECT, "ref": REF, "glob": GLOB, "trap": TRAP}


def module(custom=b"", glob_prefix=b""):
    """The module; `custom` is appended, `glob_prefix` comes first in one body."""
    body = bodies()
    body[GLOB] = glob_prefix + body[GLOB]
    defined = sorted(body)
    code = []
    for f in defined:
        locals_ = vec([u(1) + bytes([I32])]) if f == LOOP else vec([])
        b = locals_ + body[f] + b"\x0b"
        code.append(u(len(b)) + b)
    names = vec([u(BASE) + name("base"), u(TWICE) + name("twice")]
                + [u(f) + name("boom_site" if f == TRAP else "fn%d" % f) for f in defined])
    local_names = vec([u(LOOP) + vec([u(0) + name("x"), u(1) + name("acc")])])
    name_section = name("name") + b"\x01" + u(len(names)) + names + b"\x02" + u(len(local_names)) + local_names
    ref_func = lambda f: b"\xd2" + u(f) + b"\x0b"
    return (b"\0asm\1\0\0\0"
            + section(1, vec([b"\x60\x01\x7f\x01\x7f", b"\x60\x00\x01\x7f", b"\x60\x00\x00"]))
            + section(2, vec([name("env") + name("base") + b"\x00" + u(T_V_I),
                              name("env") + name("twice") + b"\x00" + u(T_I_I)]))
            + section(3, vec([u(TYPES[f]) for f in defined]))
            + section(4, vec([bytes([FUNCREF]) + b"\x00" + u(8)]))
            + section(5, vec([b"\x00\x01"]))
            + section(6, vec([bytes([I32]) + b"\x01" + i32(0) + b"\x0b",
                              bytes([FUNCREF]) + b"\x00" + ref_func(TABLE)]))
            + section(7, vec([name(k) + b"\x00" + u(f) for k, f in EXPORTS.items()]
                             + [name("tab") + b"\x01\x00"]))
            + section(8, u(START))
            + section(9, vec([u(0) + i32(0) + b"\x0b" + vec([u(LIN), u(LOOP)]),
                              u(4) + i32(4) + b"\x0b" + vec([ref_func(SUM), b"\xd0\x70\x0b"]),
                              u(3) + b"\x00" + vec([u(MEM)]),
                              u(1) + b"\x00" + vec([u(GLOB)])]))
            + section(10, vec(code))
            + section(0, name_section)
            + custom)


RUN = r"""
const fs = require('fs');
const out = {};
for (const path of process.argv.slice(1)) {
  const r = {};
  try {
    const inst = new WebAssembly.Instance(new WebAssembly.Module(fs.readFileSync(path)),
      {env: {base: () => 7, twice: (x) => 2 * x}});
    for (const [k, f] of Object.entries(inst.exports)) {
      if (typeof f !== 'function') continue;
      try { r[k] = [1, 2, 3, 4, 9, 30].map((x) => f(x)); }
      catch (e) { r[k] = 'trap in ' + ((e.stack.match(/at (\S+) \(wasm/) || [])[1]); }
    }
  } catch (e) { r.error = String(e); }
  out[path] = r;
}
console.log(JSON.stringify(out));
"""


def results(*paths):
    got = subprocess.run(["node", "-e", RUN] + list(paths), stdout=subprocess.PIPE, check=True)
    return json.loads(got.stdout)


def tool(*args):
    return subprocess.run([sys.executable, TOOL] + list(args), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True)


def main():
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)
            print("FAIL: " + what)

    with tempfile.TemporaryDirectory() as tmp:
        original = os.path.join(tmp, "original.wasm")
        with open(original, "wb") as f:
            f.write(module())
        want = results(original)[original]
        # The fixture itself must exercise what is compared: every export runs, the trap names
        # its function from the name section.
        check("error" not in want and want.get("trap") == "trap in boom_site"
              and all(isinstance(v, list) for k, v in want.items() if k != "trap"),
              "the fixture runs as written: %s" % want)

        for strategy in ["reverse", "lex", "chain-512", "chain-512-recall", "auto"]:
            out = os.path.join(tmp, strategy + ".wasm")
            r = tool(original, "-o", out, "--strategy", strategy)
            check(r.returncode == 0 and not r.stderr, "%s: the tool runs cleanly: %s" % (strategy, r.stderr))
            if strategy == "reverse":
                with open(original, "rb") as a, open(out, "rb") as b:
                    check(a.read() != b.read(), "reverse: the module changes")
            got = results(out)[out]
            check(got == want, "%s: same results as the original:\n  %s\n  %s" % (strategy, want, got))

        # What the tool cannot read stays as it is, with one message and a status the build
        # goes on with.
        refused = [
            ("an unknown opcode", module(glob_prefix=b"\x17"), "unknown opcode 0x17 in function body 8"),
            ("a block of a value type not known", module(glob_prefix=b"\x02\x64\x6f\x0b"),
             "a block of an unknown type in function body 8"),
            ("a section that points into the code", module(section(0, name(".debug_info") + b"\1\2")),
             "custom section '.debug_info'"),
            ("a truncated module", module()[:-9], "ends in the middle"),
            ("not a module", b"\0asn\1\0\0\0", "not a WebAssembly module"),
        ]
        for what, data, message in refused:
            path = os.path.join(tmp, "refused.wasm")
            with open(path, "wb") as f:
                f.write(data)
            r = tool(path)
            with open(path, "rb") as f:
                kept = f.read() == data
            check(r.returncode == 0 and kept and message in r.stderr
                  and r.stderr.count("\n") == 1,
                  "%s: left untouched with one message (status %d, %s)" % (what, r.returncode, r.stderr.strip()))

    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("wasm reorder: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
