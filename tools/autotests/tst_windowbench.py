#!/usr/bin/env python3
"""The window bench's check of its edits (tools/window_bench.py --edits) on saved task lists: ten
tasks added in one block and the duration typed last in one of them pass; a name typed into,
a duration that landed on another task or a missing task fail, as when the bench's clicks
landed in the Task cell and timed name edits as duration edits."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from window_bench import check_edits  # noqa: E402

DAY = 86400
OPENED = [("Task%d" % i, str((i % 5 + 1) * DAY)) for i in range(1, 21)]


def saved(block_at=7, added=10, typed_days=4, typed_index=0):
    """The opened tasks with `added` new one-day tasks at `block_at`, one holding typed_days."""
    new = [("Task", str(DAY)) for _ in range(added)]
    if added:
        new[typed_index] = ("Task", str(typed_days * DAY))
    return OPENED[:block_at] + new + OPENED[block_at:]


class CheckEdits(unittest.TestCase):
    def test_edits_in_place(self):
        self.assertEqual(check_edits(OPENED, saved(), 10, 4), "")
        self.assertEqual(check_edits(OPENED, saved(block_at=20, typed_index=9), 10, 4), "")
        self.assertEqual(check_edits(OPENED, saved(block_at=0, typed_days=3), 10, 3), "")

    def test_edits_elsewhere(self):
        def changed(after, name, value):
            return [value if n == name else (n, d) for n, d in after]

        untyped = saved(typed_days=1)
        cases = {
            "digits typed into a name": changed(untyped, "Task10", ("Task104343434", str(5 * DAY))),
            "the duration on a task of the file": changed(untyped, "Task20", ("Task20", str(4 * DAY))),
            "no duration typed": untyped,
            "another value": saved(typed_days=3),
            "a task missing": saved()[:-1],
        }
        for name, after in cases.items():
            with self.subTest(name):
                self.assertNotEqual(check_edits(OPENED, after, 10, 4), "")


if __name__ == "__main__":
    unittest.main()
