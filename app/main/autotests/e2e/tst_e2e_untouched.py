#!/usr/bin/env python3
"""A cell entered and left without a key typed in it changes nothing, under real keys and clicks:
a two-hour task (0.25 d, which the grid shows as 0.3 d) has its Duration cell opened and left by
Return, by Tab and by F2 then Return, its Start and Finish cells opened and left by Tab and by a
click on another row, and its name cell left by Return; the package saved again holds every
task's start, finish and duration to the second as the first save wrote them, and Undo still
undoes the duration that was typed, the last edit made.

usage: tst_e2e_untouched.py <path of Tavloplan>"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tst_e2e_session import Session, read_package  # noqa: E402

NAMES = ["Draft", "Review"]
KEPT = ("Start", "Finish", "DurationSecs")


class Untouched(Session):
    def type_plan(self):
        self.begin("a new project, two tasks, the first two hours long")
        self.file_view_entry("New")
        self.desk.settle(1.0)
        for i, name in enumerate(NAMES):
            self.edit_cell(name)
            if i < len(NAMES) - 1:
                self.desk.key("Return")  # a new task at the end, made current
        # From the last name up to the first row, across to Duration: 0.25 d is two hours.
        self.desk.key("Up", "Right", "Right", "Right")
        self.edit_cell("0.25")
        self.desk.settle(0.5)

    def saved_tasks(self, path):
        tasks = read_package(path)
        self.check([t["Name"] for t in tasks] == NAMES, "the saved names are %s" % [t["Name"] for t in tasks])
        return [{k: t.get(k) for k in KEPT} for t in tasks]

    def save_with_keys(self, path, changed):
        # Ctrl+S over a file that is there. A plan with nothing changed may leave the file as
        # it is; a changed one is saved once the file is newer and whole.
        stamp = os.stat(path).st_mtime_ns
        self.desk.key("ctrl+s")
        deadline = time.monotonic() + (30 if changed else 3)
        while os.stat(path).st_mtime_ns == stamp and time.monotonic() < deadline:
            time.sleep(0.3)
        if changed:
            self.check(os.stat(path).st_mtime_ns != stamp, "Ctrl+S wrote the changed plan")
        self.wait_file(path)

    def leave_cells_untouched(self):
        self.widen_grid()
        before = set(self.desk.windows("."))
        self.begin("Duration opened by a click, left by Return")
        self.desk.click(*self.cell(0, "duration"))
        self.desk.settle(0.5)
        self.desk.key("Return")
        self.desk.settle(0.5)
        self.begin("Duration opened by a click, left by Tab")
        self.desk.click(*self.cell(0, "duration"))
        self.desk.settle(0.5)
        self.desk.key("Tab")
        self.desk.settle(0.5)
        self.begin("Duration opened with F2, left by Return")
        self.desk.key("shift+Tab", "F2")
        self.desk.settle(0.5)
        self.desk.key("Return")
        self.desk.settle(0.5)
        self.begin("Start opened by a click, left by Tab")
        self.desk.click(*self.cell(0, "start"))
        self.desk.settle(0.5)
        self.desk.key("Tab")
        self.desk.settle(0.5)
        self.begin("Finish opened by a click, left by a click on another row")
        self.desk.click(*self.cell(0, "finish"))
        self.desk.settle(0.5)
        self.desk.click(*self.cell(1, "id"))
        self.desk.settle(0.5)
        self.begin("the name opened by a click, left by Return")
        self.desk.click(*self.cell(0, "name"))
        self.desk.settle(0.5)
        self.desk.key("Return")
        self.desk.settle(0.5)
        self.check(not [w for w in self.desk.windows(".") if w not in before], "no message or question opened")
        os.makedirs(self.shots, exist_ok=True)
        self.desk.still_shot().save_png(os.path.join(self.shots, "untouched-after-cells.png"))
        self.narrow_grid()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = Untouched(sys.argv[1])
    try:
        session.launch()
        session.type_plan()
        path = session.save()
        first = session.saved_tasks(path)
        # Against Review's one day, as the package counts durations.
        days = int(first[0]["DurationSecs"]) / int(first[1]["DurationSecs"])
        session.check(abs(days - 0.25) < 1e-6, "the first task lasts 0.25 d: %s d" % days)
        session.leave_cells_untouched()
        session.begin("saved again")
        session.save_with_keys(path, changed=False)
        again = session.saved_tasks(path)
        session.check(again == first, "the tasks are as first saved: %s, were %s" % (again, first))
        session.begin("Undo undoes the duration typed")
        session.desk.key("ctrl+z")
        session.desk.settle(0.8)
        session.save_with_keys(path, changed=True)
        undone = session.saved_tasks(path)
        session.check(undone[0]["DurationSecs"] != first[0]["DurationSecs"],
                      "Undo took back the typed duration, not a step of a cell left as it was: %s" % undone)
    finally:
        session.desk.close()
    print("end-to-end untouched cells passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
