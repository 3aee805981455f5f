#!/usr/bin/env python3
"""`tools/dev.sh run` without a display, on a scratch copy of the script: the program it starts
finds an X screen of a usual size at 24 bits a pixel (on xvfb-run's own 8-bit screen Qt paints
nothing and the window is black). The packages are taken as installed and the build as done; the
program is a stand-in that reads the screen back with xwd. xvfb-run's default screen differs
between builds (Debian's 1280x1024 at 24 bits, others' 640x480 at 8): a stand-in for xvfb-run
gives the small one unless told otherwise."""
import os
import shutil
import stat
import struct
import subprocess
import tempfile
import unittest

SCRIPT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dev.sh"))


def executable(path, text):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class DevRun(unittest.TestCase):
    def setUp(self):
        missing = [p for p in ("xvfb-run", "Xvfb", "xwd") if not shutil.which(p)]
        if missing:
            self.skipTest("not installed: " + " ".join(missing))
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        os.makedirs(os.path.join(root, "tools"))
        shutil.copy(SCRIPT, os.path.join(root, "tools", "dev.sh"))
        stubs = os.path.join(root, "stubs")
        os.makedirs(stubs)
        # Every package installed, every build step done.
        executable(os.path.join(stubs, "dpkg-query"), "#!/bin/sh\necho 'install ok installed'\n")
        executable(os.path.join(stubs, "cmake"), "#!/bin/sh\nexit 0\n")
        # A later -s wins over this one.
        executable(os.path.join(stubs, "xvfb-run"),
                   "#!/bin/sh\nexec '%s' -s '-screen 0 640x480x8' \"$@\"\n" % shutil.which("xvfb-run"))
        os.makedirs(os.path.join(root, "build", "bin"))
        self.shot = os.path.join(root, "screen.xwd")
        executable(os.path.join(root, "build", "bin", "Tavloplan"),
                   "#!/bin/sh\nexec xwd -root -silent -out '%s'\n" % self.shot)
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env["PATH"] = stubs + os.pathsep + os.environ.get("PATH", "")
        self.env["TAVLO_BUILD_DIR"] = os.path.join(root, "build")

    def tearDown(self):
        self.tmp.cleanup()

    def test_screen_without_a_display(self):
        run = subprocess.run(["bash", os.path.join(self.tmp.name, "tools", "dev.sh"), "run"], env=self.env,
                             capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        # Nobody sees that screen: the user is told where the program runs and how to stop it.
        self.assertRegex(run.stdout, r"invisible X screen \(Xvfb, 1600x1000, DISPLAY=:\d+\)")
        self.assertIn("Ctrl+C", run.stdout)
        with open(self.shot, "rb") as fh:
            header = fh.read(24)
        # The XWD header: size, version, format, depth, width, height, each 32 bits big-endian.
        _, _, _, depth, width, height = struct.unpack(">6I", header)
        self.assertEqual(depth, 24)
        self.assertGreaterEqual(width, 1280)
        self.assertGreaterEqual(height, 800)


if __name__ == "__main__":
    unittest.main()
