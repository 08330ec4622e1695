#!/usr/bin/env python3
"""Reorders the function bodies of a finished WebAssembly module so that gzip and brotli find more
repeats, and renumbers every function index to match (calls, function references, the function
section's types, element segments, exports, the start function and the name section).

  wasm_reorder.py MODULE [-o OUT] [--strategy NAME] [--quiet]

With the default strategy (auto) a few orders are built and compressed, and the one that makes
the module smallest in gzip -9 and brotli q11 together is kept, provided it is smaller than the
original in both; otherwise the module stays as it is. Anything the tool does not understand (an
unknown opcode or section, a malformed module) leaves the module untouched with one message, and
the exit status is 0 so that a build goes on with the unordered module. Usage errors exit with 2.
Python standard library only; gzip and brotli are measured with their command-line tools when
present (zlib stands in for gzip; without brotli only gzip decides).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import zlib


class Refused(Exception):
    """The module holds something the tool cannot renumber safely."""


# ---------------------------------------------------------------------------------------------
# Bytes and LEB128 numbers


def enc_u(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        if n:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


class Reader:
    def __init__(self, data, pos=0, end=None):
        self.data = data
        self.pos = pos
        self.end = len(data) if end is None else end

    def byte(self):
        if self.pos >= self.end:
            raise Refused("the module ends in the middle of an item (offset %d)" % self.pos)
        b = self.data[self.pos]
        self.pos += 1
        return b

    def u(self):
        """An unsigned LEB128 number."""
        result = shift = 0
        while True:
            b = self.byte()
            result |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                return result
            if shift > 70:
                raise Refused("an over-long number at offset %d" % self.pos)

    def skip_leb(self):
        """Any LEB128 number, signed or not, skipped."""
        for _ in range(11):
            if self.byte() < 0x80:
                return
        raise Refused("an over-long number at offset %d" % self.pos)

    def take(self, n):
        if self.pos + n > self.end:
            raise Refused("the module ends in the middle of an item (offset %d)" % self.pos)
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def name(self):
        return self.take(self.u())

    def at_end(self):
        return self.pos >= self.end


# ---------------------------------------------------------------------------------------------
# Instructions: every opcode's immediates are skipped; function indices are cut out so that a
# body can be written again with new numbers.

VALTYPES = {0x7F, 0x7E, 0x7D, 0x7C, 0x7B, 0x70, 0x6F}
# Opcodes without immediates.
PLAIN = {0x00, 0x01, 0x05, 0x0B, 0x0F, 0x19, 0x1A, 0x1B, 0xD1} | set(range(0x45, 0xC5))
# Opcodes with one LEB128 immediate that is not a function index: br, br_if, local/global
# access, table.get/set, throw, rethrow, delegate, catch.
ONE_NUMBER = {0x07, 0x08, 0x09, 0x0C, 0x0D, 0x18, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26,
              0x3F, 0x40, 0x41, 0x42}
MEMARG = set(range(0x28, 0x3F))
CALLS = {0x10, 0x12, 0xD2}  # call, return_call, ref.func
# The 0xFC group: how many LEB128 immediates each has (saturating truncation, bulk memory,
# tables).
FC_NUMBERS = {0: 0, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 2, 9: 1, 10: 2, 11: 1, 12: 2,
              13: 1, 14: 2, 15: 1, 16: 1, 17: 1}
# The SIMD group (0xFD): those with a memory argument, a lane byte, or sixteen bytes.
SIMD_MEMARG = set(range(0, 12)) | {92, 93}
SIMD_MEMARG_LANE = set(range(84, 92))
SIMD_LANE = set(range(21, 35))
SIMD_16 = {12, 13}
SIMD_LAST = 0x113


def skip_memarg(r):
    align = r.u()
    if align & 0x40:  # an explicit memory index
        r.u()
    r.u()


def skip_blocktype(r, where):
    b = r.data[r.pos] if r.pos < r.end else None
    if b == 0x40 or b in VALTYPES:
        r.pos += 1
        return
    # A type index, written as a signed number: a negative one is a value type not known here.
    at = r.pos
    r.skip_leb()
    if r.data[r.pos - 1] & 0x40:
        raise Refused("a block of an unknown type in %s at offset %d" % (where, at))


def cut_instructions(r, pieces, const_expr, where):
    """Reads instructions up to the end of the reader (a body) or, for a constant expression,
    up to its first `end`. Appends to `pieces` the bytes read, with every function index
    between them as an int. Returns nothing; `r.pos` is past the last byte read."""
    start = r.pos
    data = r.data
    while r.pos < r.end:
        at = r.pos
        op = r.byte()
        if op in PLAIN:
            if op == 0x0B and const_expr:
                pieces.append(data[start:r.pos])
                return
        elif op in ONE_NUMBER:
            r.skip_leb()
        elif op in MEMARG:
            skip_memarg(r)
        elif op in CALLS:
            pieces.append(data[start:r.pos])
            pieces.append(r.u())
            start = r.pos
        elif op in (0x02, 0x03, 0x04, 0x06):  # block, loop, if, try
            skip_blocktype(r, where)
        elif op == 0x43:  # f32.const
            r.take(4)
        elif op == 0x44:  # f64.const
            r.take(8)
        elif op == 0x0E:  # br_table
            for _ in range(r.u() + 1):
                r.u()
        elif op in (0x11, 0x13):  # call_indirect, return_call_indirect: type, table
            r.u()
            r.u()
        elif op == 0x1C:  # select with types
            for _ in range(r.u()):
                if r.byte() not in VALTYPES:
                    raise Refused("a select of an unknown value type in %s" % where)
        elif op == 0xD0:  # ref.null
            if r.byte() not in (0x70, 0x6F):
                raise Refused("ref.null of an unknown heap type in %s" % where)
        elif op == 0xFC:
            sub = r.u()
            if sub not in FC_NUMBERS:
                raise Refused("unknown opcode 0xfc %d in %s at offset %d" % (sub, where, at))
            for _ in range(FC_NUMBERS[sub]):
                r.u()
        elif op == 0xFD:
            sub = r.u()
            if sub in SIMD_MEMARG:
                skip_memarg(r)
            elif sub in SIMD_MEMARG_LANE:
                skip_memarg(r)
                r.take(1)
            elif sub in SIMD_LANE:
                r.take(1)
            elif sub in SIMD_16:
                r.take(16)
            elif sub > SIMD_LAST:
                raise Refused("unknown opcode 0xfd %d in %s at offset %d" % (sub, where, at))
        elif op == 0xFE:
            sub = r.u()
            if sub == 0x03:  # atomic.fence
                r.take(1)
            elif sub <= 0x02 or 0x10 <= sub <= 0x4E:
                skip_memarg(r)
            else:
                raise Refused("unknown opcode 0xfe %d in %s at offset %d" % (sub, where, at))
        else:
            raise Refused("unknown opcode 0x%02x in %s at offset %d" % (op, where, at))
    if const_expr:
        raise Refused("a constant expression without its end in %s" % where)
    if r.pos != r.end or data[r.end - 1] != 0x0B:
        raise Refused("%s does not end with `end`" % where)
    pieces.append(data[start:r.pos])


def join(pieces, remap):
    return b"".join(p if isinstance(p, (bytes, bytearray)) else enc_u(remap[p]) for p in pieces)


def cut_const_expr(r, pieces, where):
    cut_instructions(r, pieces, True, where)


# ---------------------------------------------------------------------------------------------
# The module

KNOWN_CUSTOM = {b"name", b"producers", b"target_features"}


class Module:
    """The sections of a module, each either kept as bytes or cut into pieces (bytes with
    function indices between them) that `build` writes again for a given order."""

    def __init__(self, data):
        if data[:4] != b"\0asm" or data[4:8] != b"\1\0\0\0":
            raise Refused("not a WebAssembly module (version 1)")
        self.data = data
        self.sections = []  # (id, payload bytes) in file order
        r = Reader(data, 8)
        while not r.at_end():
            sid = r.byte()
            size = r.u()
            payload = r.take(size)
            self.sections.append((sid, payload))
        self.imported = 0
        self.types = None  # defined functions' type indices
        self.bodies = None  # per defined function: pieces of its body (without the size)
        self.cut = {}  # section position -> pieces
        for k, (sid, payload) in enumerate(self.sections):
            where = "section %d" % sid
            if sid == 0:
                cr = Reader(payload)
                cname = bytes(cr.name())
                if cname not in KNOWN_CUSTOM:
                    raise Refused("a custom section %r that may point into the code" % cname.decode("utf-8", "replace"))
                if cname == b"name":
                    self.cut[k] = self._cut_names(payload, cr)
            elif sid == 2:
                self._read_imports(payload)
            elif sid == 3:
                fr = Reader(payload)
                self.types = [fr.u() for _ in range(fr.u())]
                if not fr.at_end():
                    raise Refused("trailing bytes in the function section")
            elif sid == 6:
                self.cut[k] = self._cut_globals(payload)
            elif sid == 7:
                self.cut[k] = self._cut_exports(payload)
            elif sid == 8:
                sr = Reader(payload)
                self.cut[k] = [sr.u()]
                if not sr.at_end():
                    raise Refused("trailing bytes in the start section")
            elif sid == 9:
                self.cut[k] = self._cut_elements(payload)
            elif sid == 10:
                self._cut_code(payload)
            elif sid in (1, 4, 5, 11, 12, 13):
                pass
            else:
                raise Refused("an unknown section %d" % sid)
        if (self.types is None) != (self.bodies is None):
            raise Refused("a function section without a code section or the other way round")
        if self.types is None:
            self.types, self.bodies = [], []
        if len(self.types) != len(self.bodies):
            raise Refused("%d function types for %d bodies" % (len(self.types), len(self.bodies)))
        total = self.imported + len(self.bodies)
        for pieces in list(self.cut.values()) + self.bodies:
            for p in pieces:
                if isinstance(p, int) and p >= total:
                    raise Refused("function index %d past the %d functions" % (p, total))

    def _read_imports(self, payload):
        r = Reader(payload)
        for _ in range(r.u()):
            r.name()
            r.name()
            kind = r.byte()
            if kind == 0:
                r.u()
                self.imported += 1
            elif kind == 1:
                r.byte()
                self._skip_limits(r)
            elif kind == 2:
                self._skip_limits(r)
            elif kind == 3:
                r.byte()
                r.byte()
            elif kind == 4:
                r.byte()
                r.u()
            else:
                raise Refused("an import of unknown kind %d" % kind)
        if not r.at_end():
            raise Refused("trailing bytes in the import section")

    @staticmethod
    def _skip_limits(r):
        flags = r.byte()
        r.u()
        if flags & 1:
            r.u()

    def _cut_globals(self, payload):
        r = Reader(payload)
        pieces = []
        n = r.u()
        start = 0
        for g in range(n):
            if r.byte() not in VALTYPES:
                raise Refused("a global of an unknown type")
            r.byte()
            pieces.append(payload[start:r.pos])
            cut_const_expr(r, pieces, "global %d" % g)
            start = r.pos
        if not r.at_end():
            raise Refused("trailing bytes in the global section")
        return pieces

    def _cut_exports(self, payload):
        r = Reader(payload)
        pieces = []
        start = 0
        for _ in range(r.u()):
            r.name()
            kind = r.byte()
            if kind == 0:
                pieces.append(payload[start:r.pos])
                pieces.append(r.u())
                start = r.pos
            else:
                r.u()
        if not r.at_end():
            raise Refused("trailing bytes in the export section")
        pieces.append(payload[start:])
        return pieces

    def _cut_elements(self, payload):
        r = Reader(payload)
        pieces = []
        start = 0

        def flush():
            nonlocal start
            pieces.append(payload[start:r.pos])
            start = r.pos

        for e in range(r.u()):
            where = "element segment %d" % e
            flags = r.u()
            if flags > 7:
                raise Refused("%s of unknown kind %d" % (where, flags))
            if flags & 1 == 0:  # active
                if flags & 2:
                    r.u()  # table index
                flush()
                cut_const_expr(r, pieces, where)
                start = r.pos
            if flags & 4:  # expressions
                if flags & 3:
                    if r.byte() not in (0x70, 0x6F):
                        raise Refused("%s of an unknown reference type" % where)
                count = r.u()
                flush()
                for _ in range(count):
                    cut_const_expr(r, pieces, where)
                start = r.pos
            else:  # function indices
                if flags & 3:
                    if r.byte() != 0x00:
                        raise Refused("%s of an unknown element kind" % where)
                count = r.u()
                flush()
                for _ in range(count):
                    pieces.append(r.u())
                start = r.pos
        if not r.at_end():
            raise Refused("trailing bytes in the element section")
        pieces.append(payload[start:])
        return pieces

    def _cut_code(self, payload):
        r = Reader(payload)
        self.bodies = []
        for f in range(r.u()):
            size = r.u()
            br = Reader(payload, r.pos, r.pos + size)
            if br.end > len(payload):
                raise Refused("function body %d runs past its section" % f)
            for _ in range(br.u()):
                br.u()
                if br.byte() not in VALTYPES:
                    raise Refused("a local of an unknown type in function body %d" % f)
            pieces = [payload[r.pos:br.pos]]
            cut_instructions(br, pieces, False, "function body %d" % f)
            self.bodies.append(pieces)
            r.pos = br.end
        if not r.at_end():
            raise Refused("trailing bytes in the code section")

    def _cut_names(self, payload, r):
        """The name section: function names (1), local names (2) and label names (3) are keyed
        by function index and must stay sorted by it; they are kept as (index, bytes) lists."""
        pieces = [payload[:r.pos]]
        while not r.at_end():
            sub = r.byte()
            size = r.u()
            body = r.take(size)
            if sub in (1, 2, 3):
                sr = Reader(body)
                entries = []
                for _ in range(sr.u()):
                    idx = sr.u()
                    at = sr.pos
                    if sub == 1:
                        sr.name()
                    else:
                        for _ in range(sr.u()):
                            sr.u()
                            sr.name()
                    entries.append((idx, bytes(body[at:sr.pos])))
                if not sr.at_end():
                    raise Refused("trailing bytes in name subsection %d" % sub)
                pieces.append(("names", sub, entries))
            else:
                pieces.append(bytes([sub]) + enc_u(size) + bytes(body))
        return pieces

    # -----------------------------------------------------------------------------------------

    def remap_for(self, order):
        """Old index -> new index for an order of the defined functions (a permutation of
        0..n-1 giving, per new position, the old position)."""
        n = len(self.bodies)
        if sorted(order) != list(range(n)):
            raise ValueError("not a permutation of the %d functions" % n)
        remap = list(range(self.imported + n))
        for new, old in enumerate(order):
            remap[self.imported + old] = self.imported + new
        return remap

    def body_bytes(self, k, remap):
        return join(self.bodies[k], remap)

    def build(self, order):
        remap = self.remap_for(order)
        out = bytearray(self.data[:8])
        for k, (sid, payload) in enumerate(self.sections):
            if sid == 3:
                payload = enc_u(len(order)) + b"".join(enc_u(self.types[old]) for old in order)
            elif sid == 10:
                parts = [enc_u(len(order))]
                for old in order:
                    b = self.body_bytes(old, remap)
                    parts.append(enc_u(len(b)))
                    parts.append(b)
                payload = b"".join(parts)
            elif k in self.cut:
                payload = self._join_cut(self.cut[k], remap)
            out.append(sid)
            out += enc_u(len(payload))
            out += payload
        return bytes(out)

    @staticmethod
    def _join_cut(pieces, remap):
        parts = []
        for p in pieces:
            if isinstance(p, tuple):
                _, sub, entries = p
                moved = sorted((remap[idx], rest) for idx, rest in entries)
                body = enc_u(len(moved)) + b"".join(enc_u(i) + rest for i, rest in moved)
                parts.append(bytes([sub]) + enc_u(len(body)) + body)
            elif isinstance(p, int):
                parts.append(enc_u(remap[p]))
            else:
                parts.append(p)
        return b"".join(parts)

    def call_counts(self):
        """How often each defined function's index is written in the module."""
        counts = [0] * len(self.bodies)
        for pieces in self.bodies + list(self.cut.values()):
            for p in pieces:
                if isinstance(p, int) and p >= self.imported:
                    counts[p - self.imported] += 1
        return counts


# ---------------------------------------------------------------------------------------------
# Orders


def shape(m, k):
    """A body's bytes with every function index written alike: bodies that differ only in
    whom they call sort side by side."""
    return b"".join(p if isinstance(p, bytes) else b"\x10" for p in m.bodies[k])


def order_lex(m):
    return sorted(range(len(m.bodies)), key=lambda k: shape(m, k))


def order_chain(m, window, recall=(), gram=4):
    """Greedy nearest neighbour over the bodies in lexicographic order: after each body comes
    the unplaced one, among the `window` on either side of it in that order, that shares the
    largest part of its `gram`-byte strings (Jaccard). Calls count as they stand: the same
    callee gives the same bytes wherever it ends up. With `recall` weights, the best few by that
    score are ranked again by their shares with the bodies placed before the last one too
    (weighted by distance), since the compressors look back further than one body. When all of
    the window is placed, the first unplaced body in that order follows."""
    n = len(m.bodies)
    lex = order_lex(m)
    same = list(range(m.imported + n))
    grams = []
    for k in range(n):
        b = m.body_bytes(k, same)
        grams.append(frozenset(int.from_bytes(b[i:i + gram], "little")
                               for i in range(max(1, len(b) - gram + 1))))
    sizes = [len(g) for g in grams]

    def share(a, b):
        shared = len(grams[a] & grams[b])
        return shared / (sizes[a] + sizes[b] - shared)

    def first(scored):
        return scored[0]

    pos = [0] * n
    for i, k in enumerate(lex):
        pos[k] = i
    placed = [False] * n
    out = []
    first_free = 0
    while len(out) < n:
        nxt = None
        if out:
            cur = out[-1]
            p = pos[cur]
            scored = [(share(cur, k), k) for k in lex[max(0, p - window):p + window + 1]
                      if not placed[k]]
            if scored:
                if recall and len(out) > 1:
                    earlier = out[-2:-2 - len(recall):-1]
                    scored = [(s + sum(w * share(e, k) for w, e in zip(recall, earlier)), k)
                              for s, k in sorted(scored, key=first, reverse=True)[:16]]
                nxt = max(scored, key=first)[1]  # on a tie, the first in the window
        if nxt is None:
            while placed[lex[first_free]]:
                first_free += 1
            nxt = lex[first_free]
        placed[nxt] = True
        out.append(nxt)
    return out


def hot_first(m, rest):
    """The functions named most often first, as many as get one-byte indices, in the order
    `rest` gives them; then all others in that order."""
    slots = max(0, 128 - m.imported)
    counts = m.call_counts()
    hot = set(sorted(range(len(counts)), key=lambda k: -counts[k])[:slots])
    return [k for k in rest if k in hot] + [k for k in rest if k not in hot]


STRATEGIES = {
    "original": lambda m: list(range(len(m.bodies))),
    "reverse": lambda m: list(range(len(m.bodies)))[::-1],
    "lex": lambda m: hot_first(m, order_lex(m)),
    "chain-512": lambda m: hot_first(m, order_chain(m, 512)),
    "chain-512-recall": lambda m: hot_first(m, order_chain(m, 512, (0.2, 0.1, 0.05))),
}
AUTO = ["lex", "chain-512", "chain-512-recall"]


# ---------------------------------------------------------------------------------------------
# Measuring


def compressed(cmd, data):
    return len(subprocess.run(cmd, input=data, stdout=subprocess.PIPE, check=True).stdout)


class Sizes:
    def __init__(self):
        self.gzip = shutil.which("gzip")
        self.brotli = shutil.which("brotli")

    def of(self, data):
        g = compressed([self.gzip, "-9c", "-n"], data) if self.gzip else len(zlib.compress(data, 9))
        b = compressed([self.brotli, "-q", "11", "-c"], data) if self.brotli else None
        return g, b


def fmt(sizes):
    g, b = sizes
    return "gzip %d" % g + (", brotli %d" % b if b is not None else "")


def choose(m, original, say):
    """(sizes of the original, (name, order, module, sizes) of the best order or None)."""
    sizes = Sizes()
    base = sizes.of(original)
    say("original: %s" % fmt(base))
    best = None
    for name in AUTO:
        order = STRATEGIES[name](m)
        out = m.build(order)
        s = sizes.of(out)
        say("%s: %s" % (name, fmt(s)))
        if s[0] >= base[0] or (s[1] is not None and s[1] >= base[1]):
            continue
        if best is None or sum(s) < sum(best[3]):
            best = (name, order, out, s)
    return base, best


def check_same(m, order, out):
    """The written module holds the same functions: read back and renumbered the old way, every
    body and type is the original's."""
    again = Module(out)
    if again.imported != m.imported or len(again.bodies) != len(m.bodies):
        raise Refused("the reordered module does not read back with its functions")
    back = list(range(m.imported)) + [m.imported + old for old in order]
    same = list(range(m.imported + len(order)))
    for new, old in enumerate(order):
        if again.types[new] != m.types[old] or again.body_bytes(new, back) != m.body_bytes(old, same):
            raise Refused("function %d does not read back as it was" % (m.imported + old))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("module")
    ap.add_argument("-o", "--output", help="where to write (default: the module itself)")
    ap.add_argument("--strategy", default="auto", choices=["auto"] + sorted(STRATEGIES))
    ap.add_argument("--quiet", action="store_true", help="only the outcome")
    args = ap.parse_args()
    name = os.path.basename(args.module)

    def say(text):
        if not args.quiet:
            print("wasm_reorder: " + text)

    try:
        with open(args.module, "rb") as f:
            original = f.read()
    except OSError as e:
        print("wasm_reorder: cannot read %s: %s" % (args.module, e.strerror), file=sys.stderr)
        return 2
    output = args.output or args.module
    try:
        m = Module(original)
        if args.strategy == "auto":
            base, best = choose(m, original, say)
            if best is None:
                print("wasm_reorder: %s left as it is: no order compresses better (%s)" % (name, fmt(base)))
                out = original
            else:
                chosen, order, out, s = best
                check_same(m, order, out)
                print("wasm_reorder: %s in order %s: %s (was %s)" % (name, chosen, fmt(s), fmt(base)))
        else:
            order = STRATEGIES[args.strategy](m)
            out = m.build(order)
            check_same(m, order, out)
    except Refused as e:
        print("wasm_reorder: %s left as it is: %s" % (name, e), file=sys.stderr)
        out = original
    except (OSError, subprocess.CalledProcessError) as e:
        # The compressors failed: the build goes on with the module as linked.
        print("wasm_reorder: %s left as it is: %s" % (name, e), file=sys.stderr)
        out = original
    if output == args.module and out is original:
        return 0
    tmp = None
    try:
        fd, tmp = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(output)), prefix=".reorder-")
        with os.fdopen(fd, "wb") as f:
            f.write(out)
        shutil.copymode(args.module, tmp)
        os.replace(tmp, output)
    except OSError as e:
        if tmp and os.path.exists(tmp):
            os.unlink(tmp)
        print("wasm_reorder: cannot write %s: %s" % (output, e.strerror), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
