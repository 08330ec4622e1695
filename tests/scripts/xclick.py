#!/usr/bin/env python3
"""Presses the left mouse button at screen points of the X display in $DISPLAY, through the
XTEST extension (what a real mouse would send), for the window smoke test.

xclick.py X Y [X Y ...]   one click per point, 400 ms apart. Exit 3 when XTEST is missing.
"""
import ctypes
import ctypes.util
import sys
import time


def main():
    try:
        x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
        xtst = ctypes.CDLL(ctypes.util.find_library('Xtst') or 'libXtst.so.6')
    except OSError as e:
        print(f'xclick: {e}', file=sys.stderr)
        return 3
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        print('xclick: cannot open the display', file=sys.stderr)
        return 3
    pts = [int(v) for v in sys.argv[1:]]
    for x, y in zip(pts[0::2], pts[1::2]):
        xtst.XTestFakeMotionEvent(dpy, 0, x, y, 0)
        x11.XFlush(dpy)
        time.sleep(0.1)
        xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
        x11.XFlush(dpy)
        time.sleep(0.05)
        xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
        x11.XFlush(dpy)
        time.sleep(0.4)
    x11.XCloseDisplay(dpy)
    return 0


sys.exit(main())
