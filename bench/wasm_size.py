#!/usr/bin/env python3
"""Code size of a wasm module by origin (not a test: it prints a table).

Needs a module with a name section: --relink links the web build's objects again with the
function names kept (--profiling-funcs, into BUILD/size-profile/; about a minute), then applies
the build's last wasm-opt pass, so the code is that of the shipped module:
  bench/wasm_size.py --relink build-web [--top N] [--group NAME]
  bench/wasm_size.py MODULE.wasm [--top N] [--group NAME]
Functions count to the first of our namespaces in their name (a lambda wrapped in rt::Function
counts to the code that wrote it); code inlined into a caller counts to the caller.
Each function body is compressed alone with zlib -9 as well (a rough share of the gzipped
download: alone it compresses worse than in the whole module). The data segments are counted
as one row.
"""
import argparse
import re
import subprocess
import sys
import zlib


def uleb(buf, pos):
    result = shift = 0
    while True:
        b = buf[pos]
        pos += 1
        result |= (b & 0x7F) << shift
        shift += 7
        if not b & 0x80:
            return result, pos


def sections(buf):
    if buf[:4] != b"\0asm":
        sys.exit("not a wasm module")
    pos = 8
    while pos < len(buf):
        sid = buf[pos]
        size, pos = uleb(buf, pos + 1)
        yield sid, buf[pos:pos + size]
        pos += size


def read_name(buf, pos):
    n, pos = uleb(buf, pos)
    return buf[pos:pos + n].decode("utf-8", "replace"), pos + n


def parse(path):
    buf = open(path, "rb").read()
    imported = 0
    bodies = []
    names = {}
    data = b""
    other = {}
    for sid, body in sections(buf):
        if sid == 2:  # imports: imported functions come first in the index space
            count, pos = uleb(body, 0)
            for _ in range(count):
                _, pos = read_name(body, pos)
                _, pos = read_name(body, pos)
                kind = body[pos]
                pos += 1
                if kind == 0:
                    imported += 1
                    _, pos = uleb(body, pos)
                elif kind == 1:
                    pos += 1
                    flags, pos = uleb(body, pos)
                    _, pos = uleb(body, pos)
                    if flags & 1:
                        _, pos = uleb(body, pos)
                elif kind == 2:
                    flags, pos = uleb(body, pos)
                    _, pos = uleb(body, pos)
                    if flags & 1:
                        _, pos = uleb(body, pos)
                elif kind == 3:
                    pos += 2
        elif sid == 10:
            count, pos = uleb(body, 0)
            for _ in range(count):
                size, pos = uleb(body, pos)
                bodies.append(body[pos:pos + size])
                pos += size
        elif sid == 11:
            data += body
        elif sid == 0:
            cname, pos = read_name(body, 0)
            if cname == "name":
                while pos < len(body):
                    sub = body[pos]
                    size, pos = uleb(body, pos + 1)
                    end = pos + size
                    if sub == 1:
                        count, p = uleb(body, pos)
                        for _ in range(count):
                            idx, p = uleb(body, p)
                            nm, p = read_name(body, p)
                            names[idx] = nm
                    pos = end
            else:
                other["custom " + cname] = len(body)
        else:
            other["section %d" % sid] = other.get("section %d" % sid, 0) + len(body)
    funcs = []
    for i, b in enumerate(bodies):
        funcs.append((names.get(imported + i, "func%d" % (imported + i)), b))
    return funcs, data, other, len(buf)


def demangle(names):
    try:
        out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True,
                             text=True, check=True).stdout.split("\n")
        return out[:len(names)]
    except (OSError, subprocess.CalledProcessError):
        return names


PRINTF = re.compile(
    r"^(v?s?n?printf|v?f?printf|fmt_fp|fmt_[a-z]+|pop_arg|printf_core|out|pad|getint|strto[a-z]+|"
    r"__floatscan|decfloat|hexfloat|scanexp|__intscan|__shgetc|__shlim|__uflow|__toread|__towrite|"
    r"__fwritex|frexpl?|scalbnl?|copysignl?|fmodl?|__fpclassifyl|__signbitl|__[a-z]+tf[23]?|"
    r"__multi3|__ashlti3|__lshrti3|__[a-z]+ti3|wctomb|wcrtomb|sn_write|__stdio_[a-z]+|fwrite)$")
SRC = re.compile(r"\b(ads|ane|app|component_buttons|component_share|controller|debug|ev|events|game|"
                 r"model|pal|scenes|sound|utils|boot)::")


def qualified(name):
    """The function's own name with its templates, without its parameter list."""
    depth = 0
    for i, ch in enumerate(name):
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif ch == "(" and depth == 0 and i > 0 and not name[i - 1:i + 1] in ("(a", "(-"):
            return name[:i]
    return name


def group_of(name):
    """Where the code comes from: the owner of a lambda or a template argument counts first
    (an rt::Function or std::function wrapping a painter is the painter's cost)."""
    if "nlohmann::" in name:
        return "nlohmann (json)"
    q = qualified(name)
    for marker, g in (("library::art", "library/art"), ("library::clips", "library/clips"),
                      ("library::kit", "library/kit"), ("library::", "library other")):
        if marker in q:
            return g
    if "platform::" in q:
        return "platform/web"
    if SRC.search(q) or q in ("main", "__original_main"):
        return "src game"
    if q.startswith("ihw_"):
        return "platform/web"
    if "rt::" in q:
        return "runtime rt::"
    if "std::" in q or q.startswith("operator new") or q.startswith("operator delete"):
        return "libc++"
    if PRINTF.match(q):
        return "musl printf/strtod"
    return "libc/compiler-rt other"


def relink(build):
    """The web build's link command again, with function names kept; the path of the module."""
    import os
    out = os.path.join(build, "size-profile")
    os.makedirs(out, exist_ok=True)
    cmd = subprocess.run(["ninja", "-C", build, "-t", "commands", "ironhold.js"], capture_output=True,
                         text=True, check=True).stdout.strip().split("\n")[-1]
    full = cmd
    cmd = cmd[len(": && "):] if cmd.startswith(": && ") else cmd
    cmd = cmd.split(" && cd ")[0].replace("--closure 1", "")
    cmd = cmd.replace("-o ironhold.js", "--profiling-funcs -o size-profile/ironhold.js")
    env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    subprocess.run(cmd, shell=True, cwd=build, env=env, check=True)
    wasm = os.path.join(out, "ironhold.wasm")
    # The build's own last pass, with its options (the link command holds it after the link).
    last = re.search(r"wasm-opt ((?:-[^ ]+ )+)", full)
    opts = last.group(1).split() if last else ["--mvp-features", "--enable-mutable-globals", "-Oz"]
    subprocess.run(["wasm-opt", *opts, "-g", wasm, "-o", wasm], check=True)
    return wasm


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("wasm", help="a module, or with --relink the web build folder")
    ap.add_argument("--relink", action="store_true", help="link the build folder's objects with names first")
    ap.add_argument("--top", type=int, default=0, help="list the N largest functions too")
    ap.add_argument("--group", help="list the functions of one group (largest first)")
    args = ap.parse_args()
    funcs, data, other, total = parse(relink(args.wasm) if args.relink else args.wasm)
    names = demangle([n for n, _ in funcs])
    rows = {}
    detail = []
    for name, (_, body) in zip(names, funcs):
        g = group_of(name)
        z = len(zlib.compress(body, 9))
        r = rows.setdefault(g, [0, 0, 0])
        r[0] += 1
        r[1] += len(body)
        r[2] += z
        detail.append((len(body), z, g, name))
    print("module %d bytes with its names (the download's sizes: bench/web.sh)" % total)
    print("%-26s %6s %10s %12s" % ("origin", "funcs", "code bytes", "zlib alone"))
    for g, (n, b, z) in sorted(rows.items(), key=lambda kv: -kv[1][1]):
        print("%-26s %6d %10d %12d" % (g, n, b, z))
    print("%-26s %6s %10d %12d" % ("data segments", "", len(data), len(zlib.compress(data, 9))))
    for k, v in sorted(other.items()):
        print("%-26s %6s %10d" % (k, "", v))
    detail.sort(reverse=True)
    if args.top:
        print("\nlargest functions:")
        for b, z, g, n in detail[:args.top]:
            print("%7d %6d  %-20s %s" % (b, z, g, n[:150]))
    if args.group:
        print("\nfunctions of %s:" % args.group)
        for b, z, g, n in detail:
            if g == args.group:
                print("%7d %6d  %s" % (b, z, n[:150]))


if __name__ == "__main__":
    main()
