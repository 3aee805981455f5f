#!/usr/bin/env python3
"""The README's pictures are made in a scratch home: the caller's home, settings, data, cache and
runtime folders stay as they were (the File view once listed the caller's recent files, and making
the pictures added the sample to them), and the four pictures are written.

usage: tst_screenshots.py <tlscreenshots> <tlprojectgen>"""
import os
import subprocess
import sys
import tempfile
import unittest

SCREENSHOTS, GENERATOR = None, None
PICTURES = ("gantt.png", "resources.png", "report.png", "fileview.png")


def files_under(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        found += [os.path.join(root, name) for name in dirs + files]
    return sorted(found)


class Screenshots(unittest.TestCase):
    def test_caller_home_untouched(self):
        with tempfile.TemporaryDirectory() as tmp:
            caller = {name: os.path.join(tmp, name) for name in ("home", "config", "data", "cache", "runtime")}
            for path in caller.values():
                os.makedirs(path, mode=0o700)
            env = dict(os.environ, HOME=caller["home"], XDG_CONFIG_HOME=caller["config"],
                       XDG_DATA_HOME=caller["data"], XDG_CACHE_HOME=caller["cache"],
                       XDG_RUNTIME_DIR=caller["runtime"], TZ="UTC")
            project = os.path.join(tmp, "work", "sample.tlpx")
            os.makedirs(os.path.dirname(project))
            # The generator makes its configuration folder: in a home of its own.
            generator_home = os.path.join(tmp, "generator")
            os.makedirs(generator_home)
            subprocess.run([GENERATOR, "40", project, "7"], check=True, capture_output=True, timeout=120,
                           env=dict(env, HOME=generator_home, XDG_CONFIG_HOME=generator_home))
            out = os.path.join(tmp, "work", "docs")
            run = subprocess.run([SCREENSHOTS, project, out], env=env, capture_output=True, text=True, timeout=240)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            for name in PICTURES:
                with open(os.path.join(out, name), "rb") as fh:
                    self.assertEqual(fh.read(8), b"\x89PNG\r\n\x1a\n", name)
            for name, path in caller.items():
                self.assertEqual(files_under(path), [], "the caller's %s folder" % name)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    SCREENSHOTS, GENERATOR = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
