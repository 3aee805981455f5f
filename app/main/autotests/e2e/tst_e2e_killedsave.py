#!/usr/bin/env python3
"""A save killed half-way loses nothing the planner asked to keep, under real keys: a generated
100,000-task package is opened, a task is added with Insert and saved with Ctrl+S, and the
program is killed (SIGKILL) while the save packs its file, and in a second run as soon as the
save has begun, while its guard lays the plan out and nothing of it is on disk yet. The file on
disk stays the one that was there; the next start offers the plan the save was writing in its
"File recovery" box, and the copy it offers holds the added task.

usage: tst_e2e_killedsave.py <path of Tavloplan> <path of tlprojectgen>"""

import glob
import os
import signal
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tst_e2e_session import Session, is_bar  # noqa: E402

TASKS = 100000


def task_count(path):
    """The tasks of a package, counted in its document part without building a tree of it."""
    with zipfile.ZipFile(path) as package:
        return package.read("document.xml").count(b"<Task ")


class KilledSave(Session):
    def __init__(self, program, generator):
        super().__init__(program)
        self.path = os.path.join(self.files, "plan.tlpx")
        try:
            subprocess.run([generator, str(TASKS), self.path], check=True, capture_output=True)
        except BaseException:
            self.desk.close()
            raise

    def wait_until(self, what, probe, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = probe()
            if found:
                return found
            time.sleep(0.01)
        self.fail("no %s within %d s" % (what, timeout))

    def open_and_add(self):
        self.begin("open 100,000 tasks and add one")
        self.launch(self.path)
        box = (0, 250, self.desk.width - 400, self.desk.height - 30)
        self.wait_until("bars of the project",
                        lambda: any(True for _ in self.desk.shot().find(is_bar, box, step=3)), 90)
        self.desk.click(*self.cell(1, "name"))
        self.desk.settle(1.0)
        self.desk.key("Insert")
        self.desk.settle(2.0)

    def save_and_kill(self, early):
        # The save marks its work folder once the plan is laid out whole, and packs it after;
        # its guard, a process of its own, lays the plan out, and holds a lock while it works.
        marks = os.path.join(self.desk.env()["TMPDIR"], "*", "*.rescue")
        guards = os.path.join(self.desk.env()["TMPDIR"], "*", "save-guard-[0-9]*")
        stamp = os.stat(self.path).st_mtime_ns
        if early:
            self.begin("Ctrl+S, killed while the plan is laid out")
            self.desk.key("ctrl+s")
            self.wait_until("the save's guard at work", lambda: glob.glob(guards), 60)
            self.check(not glob.glob(marks), "the work folder was marked before the kill")
        else:
            self.begin("Ctrl+S, killed while the file is packed")
            self.desk.key("ctrl+s")
            self.wait_until("work folder marked by the save", lambda: glob.glob(marks), 60)
        self.desk.app.send_signal(signal.SIGKILL)
        self.desk.app.wait()
        self.check(os.stat(self.path).st_mtime_ns == stamp, "the file was replaced before the kill")
        self.check(task_count(self.path) == TASKS, "the file holds %d tasks" % task_count(self.path))

    def recovery_offered(self):
        self.begin("the next start offers the plan")
        self.desk.start(self.program)
        dialog = self.desk.wait_window("File recovery", timeout=90)
        copies = glob.glob(os.path.join(self.desk.env()["XDG_CONFIG_HOME"], "*", "*", "autosave", "*.tlpx"))
        self.check(len(copies) == 1, "recovery copies %s" % copies)
        self.check(task_count(copies[0]) == TASKS + 1, "the copy holds %d tasks" % task_count(copies[0]))
        self.desk.focus(dialog)
        self.desk.key("Escape")
        self.desk.wait_gone(dialog)
        self.window = self.desk.wait_window("Tavloplan", timeout=30)
        self.quit()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    for early in (False, True):
        run = KilledSave(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
        try:
            run.open_and_add()
            run.save_and_kill(early)
            run.recovery_offered()
        finally:
            run.desk.close()
    print("end-to-end killed save passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
