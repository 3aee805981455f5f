#!/usr/bin/env python3
"""The format check, run on scratch git repositories: a formatter that cannot do its work fails
the check with the formatter's own message, a badly formatted file fails it, a clean tree
passes."""
import os
import shutil
import subprocess
import tempfile
import unittest

SCRIPT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "checkformat.sh"))

CLEAN = "int main()\n{\n    return 0;\n}\n"
MESSY = "int  main( ){return 0;}\n"
STYLE = "BasedOnStyle: WebKit\n"


def scratch(config, files, tracked_only=()):
    """A git repository holding the script, a .clang-format and the C++ files given; the
    names in tracked_only are added to git and then removed from the disk."""
    tmp = tempfile.TemporaryDirectory()
    root = tmp.name
    os.makedirs(os.path.join(root, "tools"))
    shutil.copy(SCRIPT, os.path.join(root, "tools", "checkformat.sh"))
    with open(os.path.join(root, ".clang-format"), "w", encoding="utf-8") as fh:
        fh.write(config)
    for name, text in list(files.items()) + [(n, CLEAN) for n in tracked_only]:
        with open(os.path.join(root, name), "w", encoding="utf-8") as fh:
            fh.write(text)
    subprocess.run(["git", "init", "-q", root], check=True)
    subprocess.run(["git", "-C", root, "add", "-A"], check=True)
    for name in tracked_only:
        os.remove(os.path.join(root, name))
    return tmp


def check(root):
    return subprocess.run(["bash", os.path.join(root, "tools", "checkformat.sh")], capture_output=True, text=True)


@unittest.skipIf(shutil.which("clang-format") is None or shutil.which("git") is None, "clang-format or git missing")
class CheckFormat(unittest.TestCase):
    def test_outcomes(self):
        # (case, .clang-format, files, tracked but missing, passes, in the output, not in it)
        cases = [
            ("clean tree passes", STYLE, {"a.cpp": CLEAN}, (), True, "All 1 C++ files match", None),
            ("messy file fails", STYLE, {"a.cpp": CLEAN, "b.cpp": MESSY}, (), False, "b.cpp", "a.cpp"),
            ("unknown key fails with the formatter's message", STYLE + "NoSuchKeyAtAll: true\n",
             {"a.cpp": CLEAN}, (), False, "unknown key 'NoSuchKeyAtAll'", "All 1"),
            ("unknown key beside a messy file", STYLE + "NoSuchKeyAtAll: true\n",
             {"a.cpp": MESSY}, (), False, "unknown key 'NoSuchKeyAtAll'", "All 1"),
            ("a listed file that is missing fails", STYLE, {"a.cpp": CLEAN}, ("gone.cpp",), False,
             "No such file or directory", "All 2"),
        ]
        for name, config, files, missing, passes, shown, hidden in cases:
            with self.subTest(name), scratch(config, files, missing) as root:
                run = check(root)
                text = run.stdout + run.stderr
                self.assertEqual(run.returncode == 0, passes, text)
                self.assertIn(shown, text)
                if hidden:
                    self.assertNotIn(hidden, text)

    def test_crashing_formatter_fails(self):
        with scratch(STYLE, {"a.cpp": CLEAN}) as root:
            crash = os.path.join(root, "crash.sh")
            with open(crash, "w", encoding="utf-8") as fh:
                fh.write("#!/bin/sh\necho 'formatter broke down' >&2\nkill -SEGV $$\n")
            os.chmod(crash, 0o755)
            run = subprocess.run(["bash", os.path.join(root, "tools", "checkformat.sh")], capture_output=True,
                                 text=True, env=dict(os.environ, CLANG_FORMAT=crash))
            self.assertNotEqual(run.returncode, 0, run.stdout)
            self.assertIn("formatter broke down", run.stderr)
            self.assertNotIn("match .clang-format", run.stdout)


if __name__ == "__main__":
    unittest.main()
