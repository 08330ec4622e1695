#!/usr/bin/env python3
"""Checks the include lines of a source tree against its layers.

runtime/, library/ and src/ include no backend header (platform/, or a backend's own "sdl/",
"web/", "native/" names) and no SDL, Cairo, Pango, curl or Emscripten header; the runtime
includes nothing of the art or the game, the art nothing of the game, and the art's kit
(library/kit/) nothing of the art outside the kit. A backend file under
platform/ includes nothing of the game or the art, except a main.cpp (an executable's main picks
its backend and launches the game). Every offence is printed as FILE:LINE: text.

Usage: layers.py ROOT. Exit 0 when the tree keeps its layers, 1 otherwise, 2 when a layer holds
no source file at all (a wrong ROOT would otherwise pass).
"""
import os
import re
import sys

SOURCE_EXT = ('.h', '.hpp', '.c', '.cc', '.cpp', '.inl')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Headers of the platform libraries, by the names they are included under.
PLATFORM_LIBS = [
    (re.compile(r'^SDL2?(_\w+)?(/|\.h$)|^SDL_\w+\.h$', re.I), 'an SDL header'),
    (re.compile(r'^cairo(/|\.h$|-)', re.I), 'a Cairo header'),
    (re.compile(r'^pango(cairo)?(/|\.h$|-)', re.I), 'a Pango header'),
    (re.compile(r'^curl/', re.I), 'a curl header'),
    (re.compile(r'^emscripten(/|\.h$)', re.I), 'an Emscripten header'),
]
BACKEND_NAMES = ('platform/', 'sdl/', 'web/', 'native/')
LAYERS = ('runtime', 'library', 'src')


def sources(root, top):
    for base, dirs, files in os.walk(os.path.join(root, top)):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(SOURCE_EXT):
                yield os.path.join(base, f)


def lands_in(root, path, target, layer):
    """Whether TARGET, included from PATH, is a file of LAYER (a top folder of ROOT)."""
    here = os.path.dirname(path)
    relative = os.path.normpath(os.path.join(here, target))
    if os.path.isfile(relative):
        return os.path.relpath(relative, root).split(os.sep)[0] == layer
    if layer == 'library':
        return target.startswith('library/')
    if layer == 'src':
        return os.path.isfile(os.path.join(root, 'src', target))
    return False


def offences(root, path, top):
    rel = os.path.relpath(path, root)
    is_main = os.path.basename(path) == 'main.cpp'
    with open(path, encoding='utf-8', errors='replace') as f:
        for n, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(2).strip()
            here = os.path.normpath(os.path.join(os.path.dirname(path), target))
            why = None
            if top in LAYERS:
                for pattern, what in PLATFORM_LIBS:
                    if pattern.search(target):
                        why = what
                if target.startswith(BACKEND_NAMES) or os.path.relpath(here, root).startswith('platform' + os.sep):
                    why = 'a backend header'
                below = {'runtime': ('library', 'src'), 'library': ('src',), 'src': ()}[top]
                for layer in below:
                    if lands_in(root, path, target, layer):
                        why = 'a header of ' + layer + '/'
                if rel.startswith('library' + os.sep + 'kit' + os.sep) and lands_in(root, path, target, 'library') \
                        and not target.startswith('library/kit/'):
                    why = 'a header of library/ above the kit'
            elif top == 'platform' and not is_main:
                for layer in ('src', 'library'):
                    if lands_in(root, path, target, layer):
                        why = 'a header of ' + layer + '/ (only a main may)'
            if why:
                yield '%s:%d: %s includes %s: %s' % (rel, n, top + '/', why, line.strip())


def main():
    root = os.path.abspath(sys.argv[1])
    found = []
    for top in LAYERS + ('platform',):
        files = list(sources(root, top))
        if not files:
            print('%s/ holds no source file: is %s the source tree?' % (top, root))
            return 2
        for path in files:
            found.extend(offences(root, path, top))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
