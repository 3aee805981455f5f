"""A desk for driving the real program: its own X server, real input through XTEST
(xdotool), screenshots read straight from xwd, and a scratch home per run."""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time


class DeskError(AssertionError):
    pass


class Screenshot:
    """The root window as RGB rows, read from xwd's TrueColor dump."""

    def __init__(self, data):
        header = struct.unpack(">25I", data[:100])
        header_size, width, height = header[0], header[4], header[5]
        byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
        ncolors = header[19]
        if bits_per_pixel not in (24, 32):
            raise DeskError("xwd gave %d bits a pixel; the desk reads 24 or 32" % bits_per_pixel)
        self._step = bits_per_pixel // 8
        self.width, self.height = width, height
        self._lsb = byte_order == 0
        self._line = bytes_per_line
        self._pixels = data[header_size + ncolors * 12:]

    def pixel(self, x, y):
        offset = y * self._line + x * self._step
        b = self._pixels[offset:offset + self._step]
        if self._lsb:
            return b[2], b[1], b[0]
        return (b[1], b[2], b[3]) if self._step == 4 else (b[0], b[1], b[2])

    def same_as(self, other):
        return self._pixels == other._pixels

    def find(self, predicate, box, step=1):
        """Points of box (x0, y0, x1, y1) whose colour satisfies predicate, row by row."""
        x0, y0, x1, y1 = box
        for y in range(max(0, y0), min(self.height, y1), step):
            for x in range(max(0, x0), min(self.width, x1), step):
                if predicate(self.pixel(x, y)):
                    yield x, y

    def save_png(self, path):
        """Writes a PNG with zlib only, for looking at a failed run."""
        import zlib
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                raw.extend(self.pixel(x, y))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
            out.write(chunk(b"IEND", b""))


class Desk:
    def __init__(self, width=1500, height=900):
        self.width, self.height = width, height
        for tool in ("Xvfb", "xdotool", "xwd"):
            if not shutil.which(tool):
                raise DeskError("%s is missing; tools/dev.sh installs it" % tool)
        self.root = tempfile.mkdtemp(prefix="tavloe2e.")
        self.home = os.path.join(self.root, "home")
        for sub in ("home", "config", "data", "runtime", "tmp"):
            os.makedirs(os.path.join(self.root, sub), mode=0o700)
        read_fd, write_fd = os.pipe()
        # -noreset: the server stays as it is when its last client leaves. Without it, the
        # program closing resets the server, and a program started during the reset cannot
        # open the display and aborts.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % (width, height),
             "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise DeskError("Xvfb did not start")
        self.display = ":" + number
        self.app = None
        self.log_path = os.path.join(self.root, "program.log")

    # ---- the program ------------------------------------------------------------------------

    def env(self):
        env = dict(os.environ)
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            env.pop(key, None)
        env.update({
            "DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "TZ": "UTC",
            "HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            "TMPDIR": os.path.join(self.root, "tmp"), "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
        })
        return env

    def start(self, program, *args):
        log = open(self.log_path, "a")
        self.app = subprocess.Popen([program, *args], env=self.env(), stdout=log, stderr=log,
                                    cwd=self.home)
        return self.app

    def wait_exit(self, timeout=30):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise DeskError("the program did not end within %d s" % timeout)

    def close(self):
        # Called from a `finally`: a step that failed is still on its way out, and what the
        # program wrote is kept so that the failure explains itself.
        failed = sys.exc_info()[0] is not None
        if self.app and self.app.poll() is None:
            self.app.send_signal(signal.SIGKILL)
            self.app.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        if failed:
            self.keep_log()
        shutil.rmtree(self.root, ignore_errors=True)

    def log_tail(self, lines=60):
        try:
            with open(self.log_path, errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError:
            return ""

    def keep_log(self):
        """Copies the program's log beside the failure's pictures and prints its end."""
        shots = os.environ.get("TAVLO_E2E_SHOTS") or os.path.join(os.getcwd(), "e2e-shots")
        kept = "(the program wrote no log)"
        if os.path.exists(self.log_path):
            try:
                os.makedirs(shots, exist_ok=True)
                kept = os.path.join(shots, "failed-program-%s.log" % time.strftime("%Y%m%d-%H%M%S"))
                shutil.copyfile(self.log_path, kept)
            except OSError as error:
                kept = "(not kept: %s)" % error
        print("-- the program's log, kept in %s; its end:" % kept, file=sys.stderr)
        print(self.log_tail() or "(empty)", file=sys.stderr, flush=True)

    # ---- windows ----------------------------------------------------------------------------

    def xdo(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env(), capture_output=True,
                                text=True)
        if check and result.returncode != 0:
            raise DeskError("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))
        return result.stdout.strip()

    def windows(self, name):
        out = self.xdo("search", "--onlyvisible", "--name", name, check=False)
        return [int(w) for w in out.split()] if out else []

    def wait_window(self, name, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows(name)
            if found:
                return found[-1]
            if self.app and self.app.poll() is not None:
                raise DeskError("the program ended (%d) while waiting for %r; its log ends:\n%s"
                                % (self.app.returncode, name, self.log_tail(20)))
            time.sleep(0.1)
        raise DeskError("no window named %r within %d s" % (name, timeout))

    def wait_gone(self, window, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if window not in self.windows("."):
                return
            time.sleep(0.1)
        raise DeskError("window %d still shown after %d s" % (window, timeout))

    def geometry(self, window):
        out = self.xdo("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def close_window(self, window):
        """Asks the window to close as a window manager's close box would: a WM_DELETE_WINDOW
        message, which the program answers like a click on its own close button."""
        import ctypes
        import ctypes.util

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                        ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(Event)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.display.encode())
        if not display:
            raise DeskError("cannot open display %s" % self.display)
        event = Event()
        event.client.type = 33  # ClientMessage
        event.client.window = window
        event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)
        self.settle()

    def focus(self, window):
        # There is no window manager: give the window the input focus ourselves so Qt makes it
        # the active window and its shortcuts answer.
        self.xdo("windowfocus", "--sync", window)
        self.settle()

    def settle(self, seconds=0.3):
        time.sleep(seconds)

    # ---- input ------------------------------------------------------------------------------

    def key(self, *keys):
        for k in keys:
            self.xdo("key", "--delay", "60", k)
            self.settle(0.15)

    KEYSYMS = {" ": "space", ".": "period", ",": "comma", "-": "minus", "/": "slash", ":": "colon",
               "_": "underscore", "%": "percent"}

    def type(self, text):
        # One key event a character: xdotool's own typing remaps keys on the fly, and a field that
        # appears under the first key can miss the next ones while the keymap settles.
        keys = [self.KEYSYMS.get(c, c) for c in text]
        self.xdo("key", "--delay", "30", *keys)
        self.settle(0.2)

    def click(self, x, y, button=1, double=False):
        self.xdo("mousemove", "--sync", x, y)
        self.xdo("click", "--repeat", 2 if double else 1, button)
        self.settle()

    def drag(self, *points, steps=15):
        """Presses at the first point and moves through the others to the last, slowly enough
        for the program to see each step, as a hand would."""
        x0, y0 = points[0]
        self.xdo("mousemove", "--sync", x0, y0)
        self.settle(0.3)
        self.xdo("mousedown", 1)
        for x1, y1 in points[1:]:
            for i in range(1, steps + 1):
                self.xdo("mousemove", "--sync", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
                time.sleep(0.08)
            x0, y0 = x1, y1
        self.settle(0.3)
        self.xdo("mouseup", 1)
        self.settle(0.8)

    def clipboard(self):
        """The text on the X clipboard, read by a small Tk client on the same display."""
        script = ("import tkinter\nroot = tkinter.Tk()\nroot.withdraw()\n"
                  "try:\n    print(root.clipboard_get(), end='')\nexcept tkinter.TclError:\n    pass\n")
        return subprocess.run([sys.executable, "-c", script], env=self.env(), capture_output=True,
                              text=True, timeout=20).stdout

    # ---- pictures ---------------------------------------------------------------------------

    def shot(self):
        data = subprocess.run(["xwd", "-root", "-silent", "-display", self.display],
                              capture_output=True, check=True).stdout
        return Screenshot(data)

    def still_shot(self, timeout=10):
        """A screenshot once the screen has stopped changing: on a loaded machine the program
        may still be working on the last input."""
        last = self.shot()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            time.sleep(0.25)
            now = self.shot()
            if now.same_as(last):
                return now
            last = now
        return last
