"""Watching an X server from inside the measuring process, through Xlib and the DAMAGE
extension (ctypes; no Python binding needed): the moment a top-level window asks to be mapped,
and the moment anything is drawn into it.

A screenshot tool started every few hundredths of a second sees a paint only at its next poll,
and each run of it copies the whole screen through a pipe while the program under measurement
wants the same processor. Here the server tells us: the measuring process sleeps in select()
until an event comes, then reads back only the part of the window it looks at."""

import ctypes
import ctypes.util
import os
import select
import time

# Event types and masks from X.h.
_CONFIGURE_REQUEST, _MAP_REQUEST = 23, 20
_SUBSTRUCTURE_REDIRECT = 1 << 20
_SUBSTRUCTURE_NOTIFY = 1 << 19
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_DAMAGE_REPORT_NON_EMPTY = 3


class _MapRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong)]


class _ConfigureRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("above", ctypes.c_ulong), ("detail", ctypes.c_int),
                ("value_mask", ctypes.c_ulong)]


class _DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", _MapRequest), ("configure", _ConfigureRequest),
                ("damage", _DamageNotify), ("pad", ctypes.c_long * 24)]


class _WindowChanges(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("sibling", ctypes.c_ulong), ("stack_mode", ctypes.c_int)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def _libraries():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
    vp, ul, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
    for name, res, args in (
            ("XOpenDisplay", vp, [ctypes.c_char_p]), ("XCloseDisplay", i, [vp]),
            ("XDefaultRootWindow", ul, [vp]), ("XConnectionNumber", i, [vp]), ("XPending", i, [vp]),
            ("XNextEvent", i, [vp, ctypes.POINTER(_Event)]), ("XSelectInput", i, [vp, ul, ctypes.c_long]),
            ("XSync", i, [vp, i]), ("XFlush", i, [vp]), ("XMapWindow", i, [vp, ul]),
            ("XConfigureWindow", i, [vp, ul, ctypes.c_uint, ctypes.POINTER(_WindowChanges)]),
            ("XMoveResizeWindow", i, [vp, ul, i, i, ctypes.c_uint, ctypes.c_uint]),
            ("XFetchName", i, [vp, ul, ctypes.POINTER(ctypes.c_char_p)]), ("XFree", i, [vp]),
            ("XGetImage", ctypes.POINTER(_Image), [vp, ul, i, i, ctypes.c_uint, ctypes.c_uint, ul, i])):
        getattr(x11, name).restype = res
        getattr(x11, name).argtypes = args
    x11.XSetErrorHandler.restype = ctypes.c_void_p
    x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    damage.XDamageQueryExtension.argtypes = [vp, ctypes.POINTER(i), ctypes.POINTER(i)]
    damage.XDamageCreate.restype = ul
    damage.XDamageCreate.argtypes = [vp, ul, i]
    damage.XDamageSubtract.argtypes = [vp, ul, ul, ul]
    damage.XDamageDestroy.argtypes = [vp, ul]
    return x11, damage


class Watcher:
    """One connection to the server that stands in for a window manager until the window
    named `title` asks to be mapped: it maps every other window as asked and places that one
    where `place` says before it first shows, as a window manager maximising it would, so no
    move or resize follows the first paint. Then it reports the window's paints."""

    def __init__(self, display):
        self._x11, self._damage = _libraries()
        # A request on a window that went away meanwhile must not end the measuring process,
        # as Xlib's own handler would.
        self._errors = _ERROR_HANDLER(lambda display, error: 0)
        self._x11.XSetErrorHandler(self._errors)
        self._display = self._x11.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError("cannot open display %s" % display)
        base, error = ctypes.c_int(), ctypes.c_int()
        if not self._damage.XDamageQueryExtension(self._display, ctypes.byref(base), ctypes.byref(error)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._damage_event = base.value  # XDamageNotify is the extension's first event
        self._root = self._x11.XDefaultRootWindow(self._display)
        self._x11.XSelectInput(self._display, self._root, _SUBSTRUCTURE_REDIRECT | _SUBSTRUCTURE_NOTIFY)
        self._x11.XSync(self._display, 0)
        self._fd = self._x11.XConnectionNumber(self._display)
        self._watched = None
        self._damage_id = 0

    def close(self):
        if self._display:
            if self._damage_id:
                self._damage.XDamageDestroy(self._display, self._damage_id)
            self._x11.XCloseDisplay(self._display)
            self._display = None

    def _next_event(self, deadline):
        event = _Event()
        while not self._x11.XPending(self._display):
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self._fd], [], [], left)
        self._x11.XNextEvent(self._display, ctypes.byref(event))
        return event

    def _name(self, window):
        name = ctypes.c_char_p()
        if not self._x11.XFetchName(self._display, window, ctypes.byref(name)) or not name.value:
            return ""
        text = name.value.decode("utf-8", "replace")
        self._x11.XFree(name)
        return text

    def wait_mapped(self, title, place, timeout):
        """Serves map and configure requests until a window whose name holds `title` asks to
        be mapped; maps it at place (x, y, width, height) and returns its id and the time it
        asked. Afterwards the program's own requests go to the server directly again."""
        deadline = time.monotonic() + timeout
        while True:
            event = self._next_event(deadline)
            if event is None:
                raise RuntimeError("no window named %r asked to be mapped within %d s" % (title, timeout))
            if event.type == _CONFIGURE_REQUEST:
                c = event.configure
                changes = _WindowChanges(c.x, c.y, c.width, c.height, c.border_width, c.above, c.detail)
                self._x11.XConfigureWindow(self._display, c.window, c.value_mask & 0x7F, ctypes.byref(changes))
            elif event.type == _MAP_REQUEST:
                window = event.map.window
                if title in self._name(window):
                    asked = time.monotonic()
                    self._watched = window
                    self._damage_id = self._damage.XDamageCreate(self._display, window, _DAMAGE_REPORT_NON_EMPTY)
                    self._x11.XMoveResizeWindow(self._display, window, *place)
                    self._x11.XMapWindow(self._display, window)
                    self._x11.XSelectInput(self._display, self._root, 0)
                    self._x11.XSync(self._display, 0)
                    return window, asked
                self._x11.XMapWindow(self._display, window)
            self._x11.XFlush(self._display)

    def wait_painted(self, timeout):
        """Waits for the next drawing into the watched window; returns the time it was
        reported, or None at the timeout."""
        deadline = time.monotonic() + timeout
        while True:
            event = self._next_event(deadline)
            if event is None:
                return None
            if event.type == self._damage_event and event.damage.damage == self._damage_id:
                at = time.monotonic()
                self._damage.XDamageSubtract(self._display, self._damage_id, 0, 0)
                self._x11.XFlush(self._display)
                return at

    def grab(self, box):
        """The watched window's pixels in box (x0, y0, x1, y1, window coordinates) as rows of
        32-bit pixels, with the line length in bytes; None when the box is not readable."""
        x0, y0, x1, y1 = box
        image = self._x11.XGetImage(self._display, self._watched, x0, y0, x1 - x0, y1 - y0, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            return None
        try:
            if image.contents.bits_per_pixel != 32:
                return None
            line = image.contents.bytes_per_line
            return ctypes.string_at(image.contents.data, line * image.contents.height), line
        finally:
            self._x11.XFree(image.contents.data)
            self._x11.XFree(ctypes.cast(image, ctypes.c_void_p))


def xdamage_available():
    try:
        _libraries()
        return True
    except (OSError, AttributeError):
        return False


if __name__ == "__main__":
    print("DAMAGE through ctypes:", xdamage_available(), os.environ.get("DISPLAY", ""))
