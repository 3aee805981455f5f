#!/usr/bin/env python3
"""A linked plan under real keys: a task indented under the predecessor of another pushes that
successor behind the new summary in the same step, the file saved holds those dates and opens
again with them; switching to the resource view and back moves nothing and leaves nothing to
save (the window closes without asking).

A (Mon 8 - Tue 9 January 2024) -> C (Wed 10 - Fri 12), B (Tue 9 - Wed 10) below A. B indented
under A: A spans B (9 - 10), so C starts Thursday 11 and ends Monday 15.

Then two edits that reach summaries and successors beyond the task they change, each followed
by a view switch, undo and redo, a save after each and a reopening, every saved date compared:
Sundays made working days in the Working Hours dialog (S {A Thu 11, 3 d, P {B Thu 11, 5 d}}
-> C: A and B end a day sooner, and so do P and S), and a task split on the chart (S {A Mon 8 -
Fri 12, B 2 d} -> C: the rest of A dragged half a day on ends A, and S with it, on Monday 15,
and C follows).

usage: tst_e2e_schedule.py <path of Tavloplan>"""

import datetime
import os
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desk import DeskError  # noqa: E402
from tst_e2e_session import Session, same_layout  # noqa: E402

NS = "{http://schemas.microsoft.com/project}"


def plan_xml(tasks=None):
    """Tasks as (uid, name, start, finish, predecessor uid, outline level[, working days])."""
    tasks = tasks or [(1, "A", "2024-01-08", "2024-01-09", None, 1),
                      (2, "B", "2024-01-09", "2024-01-10", None, 1),
                      (3, "C", "2024-01-10", "2024-01-12", 1, 1)]
    body = []
    for uid, name, start, finish, after, level, *days in tasks:
        link = ("<PredecessorLink><PredecessorUID>%d</PredecessorUID><Type>1</Type></PredecessorLink>" % after
                if after else "")
        # A split keeps the working time the file gives the task.
        duration = "<Duration>PT%dH0M0S</Duration>" % (8 * days[0]) if days else ""
        body.append("<Task><UID>%d</UID><ID>%d</ID><Name>%s</Name><OutlineLevel>%d</OutlineLevel>"
                    "<Start>%sT08:00:00</Start><Finish>%sT17:00:00</Finish>%s%s</Task>"
                    % (uid, uid, name, level, start, finish, duration, link))
    return ('<?xml version="1.0"?><Project xmlns="http://schemas.microsoft.com/project">'
            "<DefaultStartTime>08:00:00</DefaultStartTime><DefaultFinishTime>17:00:00</DefaultFinishTime>"
            "<Tasks>%s</Tasks></Project>" % "".join(body))


def saved_times(path):
    """Each named task's start and finish as the saved file has them."""
    root = ET.parse(path).getroot()
    times = {}
    for task in root.iter(NS + "Task"):
        name = task.findtext(NS + "Name")
        start, finish = task.findtext(NS + "Start"), task.findtext(NS + "Finish")
        if name and start and finish:
            times[name] = (datetime.datetime.fromisoformat(start), datetime.datetime.fromisoformat(finish))
    return times


def saved_dates(path):
    """Each named task's first and last day as the saved file has them."""
    return {name: (start.date().isoformat(), finish.date().isoformat())
            for name, (start, finish) in saved_times(path).items()}


WANTED = {"A": ("2024-01-09", "2024-01-10"), "B": ("2024-01-09", "2024-01-10"), "C": ("2024-01-11", "2024-01-15")}


def near(a, b, pixels=3):
    """The same bars, but for the frame a selected bar is drawn with."""
    return len(a) == len(b) and all(abs(p - q) <= pixels for x, y in zip(a, b) for p, q in zip(x, y))


class ScheduleRun(Session):
    def wait_written(self, path, before, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.getmtime(path) != before:
                self.wait_file(path)
                return
            time.sleep(0.3)
        self.fail("%s was not saved" % path)

    def close_unasked(self, what):
        """The window closed as its close box would: with nothing to save it asks nothing."""
        self.desk.close_window(self.window)
        try:
            code = self.desk.wait_exit(20)
        except DeskError:
            self.fail("%s left something to save: the window asked before closing" % what)
        self.check(code == 0, "the program ended with %s" % code)

    def save_now(self, path):
        before = os.path.getmtime(path)
        self.desk.key("ctrl+s")
        self.wait_written(path, before)

    def switch_views(self):
        self.desk.key("ctrl+u")
        self.desk.settle(1.0)
        self.desk.key("ctrl+g")
        self.desk.settle(1.0)

    # The chart's Out button, from the window's top left corner.
    CHART_OUT = (1079, 207)

    def open_plan(self, path, zoom_out):
        self.launch(path)
        self.desk.settle(1.0)
        if zoom_out:
            x, y, _, _ = self.desk.geometry(self.window)
            self.desk.click(x + self.CHART_OUT[0], y + self.CHART_OUT[1])
            self.desk.settle(1.0)

    def edit_switch_undo_redo(self, name, tasks, edit, check_edited, zoom_out=False):
        """The plan opened, edited, the views switched, undone and redone, saved after each
        and opened again: the file holds what the edit laid (check_edited judges it), nothing
        moves on a view switch, undo gives every date back and redo the edit's again."""
        path = os.path.join(self.files, name + ".xml")
        with open(path, "w") as out:
            out.write(plan_xml(tasks))
        self.begin("%s: open" % name)
        self.open_plan(path, zoom_out)
        opened = self.bars()
        planned = {name: (start, finish) for _, name, start, finish, *_ in tasks}

        self.begin("%s: edit" % name)
        edit()
        edited = self.bars()
        self.check(not near(edited, opened), "the edit moved a bar: %s" % edited)
        self.save_now(path)
        laid = saved_times(path)
        check_edited(laid)

        self.begin("%s: switch to the resource view and back" % name)
        self.switch_views()
        self.check(near(self.bars(), edited), "nothing moved: %s, was %s" % (self.bars(), edited))

        self.begin("%s: undo" % name)
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        self.check(near(self.bars(), opened), "undo puts every bar back: %s, was %s" % (self.bars(), opened))
        self.save_now(path)
        self.check(saved_dates(path) == planned, "undo gives every date back: %s, was %s"
                   % (saved_dates(path), planned))

        self.begin("%s: redo" % name)
        self.desk.key("ctrl+shift+z")
        self.desk.settle(0.8)
        self.check(near(self.bars(), edited), "redo moves them again: %s, was %s" % (self.bars(), edited))
        self.save_now(path)
        self.check(saved_times(path) == laid, "redo gives the edit's dates: %s, was %s" % (saved_times(path), laid))
        self.close_unasked("%s, saved" % name)

        self.begin("%s: open the saved plan again" % name)
        self.open_plan(path, zoom_out)
        self.check(same_layout(self.bars(), edited), "opened as saved: %s, was %s" % (self.bars(), edited))
        self.switch_views()
        self.close_unasked("%s, reopened" % name)
        self.check(saved_times(path) == laid, "the file is as saved: %s" % saved_times(path))

    # The Working Hours dialog at the desk's size, from its top left corner.
    SUNDAY_BOX = (279, 374)

    def working_sunday(self):
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 1291, y + 107)  # the Home tab's Working Hours
        dialog = self.desk.wait_window("Working Hours")
        self.desk.settle(0.8)
        dx, dy, _, _ = self.desk.geometry(dialog)
        self.desk.click(dx + self.SUNDAY_BOX[0], dy + self.SUNDAY_BOX[1])
        self.desk.settle(0.3)
        self.desk.key("Return")
        self.desk.wait_gone(dialog)
        self.desk.focus(self.window)
        self.desk.settle(1.0)

    def check_working_sunday(self, laid):
        dates = {name: (start.date().isoformat(), finish.date().isoformat()) for name, (start, finish) in laid.items()}
        wanted = {"S": ("2024-01-11", "2024-01-16"), "A": ("2024-01-11", "2024-01-14"),
                  "P": ("2024-01-11", "2024-01-16"), "B": ("2024-01-11", "2024-01-16"),
                  "C": ("2024-01-18", "2024-01-18")}
        self.check(dates == wanted, "the summaries end with their sub-tasks: %s, wanted %s" % (dates, wanted))

    def split_a(self):
        self.desk.click(*self.cell(1, "id"))
        self.desk.settle(0.3)
        self.ribbon_button("Split Task")
        left, right, y = self.bars()[1]
        day = (right - left) / 5.0  # A lasts five days
        # The middle of A, the rest dragged 0.6 of a day on: the gap snaps to half a day.
        middle = int(left + 2.5 * day)
        self.desk.drag((middle, y), (middle + int(0.6 * day), y))
        self.desk.settle(0.8)
        self.check(len(self.bar_parts(y)) >= 2, "A shows in parts: %s" % self.bar_parts(y))

    def check_split(self, laid):
        a, s, c = laid["A"], laid["S"], laid["C"]
        self.check(a[1] > datetime.datetime(2024, 1, 13), "A ends after the weekend: %s" % (a,))
        self.check(s[1] == a[1], "S ends with A: %s, A %s" % (s, a))
        self.check(c[0] >= s[1], "C follows S: %s, S %s" % (c, s))

    def run(self):
        self.indent_under_predecessor()
        self.edit_switch_undo_redo("sunday", [(1, "S", "2024-01-11", "2024-01-17", None, 1),
                                              (2, "A", "2024-01-11", "2024-01-15", None, 2),
                                              (3, "P", "2024-01-11", "2024-01-17", None, 2),
                                              (4, "B", "2024-01-11", "2024-01-17", None, 3),
                                              (5, "C", "2024-01-18", "2024-01-18", 1, 1)],
                                   self.working_sunday, self.check_working_sunday)
        self.edit_switch_undo_redo("split", [(1, "S", "2024-01-08", "2024-01-12", None, 1, 5),
                                             (2, "A", "2024-01-08", "2024-01-12", None, 2, 5),
                                             (3, "B", "2024-01-08", "2024-01-09", None, 2, 2),
                                             (4, "C", "2024-01-15", "2024-01-15", 1, 1, 1)],
                                   self.split_a, self.check_split, zoom_out=True)

    def indent_under_predecessor(self):
        path = os.path.join(self.files, "linked.xml")
        with open(path, "w") as out:
            out.write(plan_xml())
        self.begin("open the linked plan")
        self.launch(path)
        self.desk.settle(1.0)
        self.check(len(self.bars()) == 3, "three bars: %s" % self.bars())

        self.begin("indent B under A")
        self.desk.click(*self.cell(1, "id"))
        self.desk.key("ctrl+Right")
        self.desk.settle(0.8)

        self.begin("save")
        before = os.path.getmtime(path)
        self.desk.key("ctrl+s")
        self.wait_written(path, before)
        dates = saved_dates(path)
        self.check(all(dates.get(n) == d for n, d in WANTED.items()),
                   "the file holds the dates the edit laid: %s, wanted %s" % (dates, WANTED))
        saved_bars = self.bars()

        self.begin("switch to the resource view and back")
        self.desk.key("ctrl+u")
        self.desk.settle(1.0)
        self.desk.key("ctrl+g")
        self.desk.settle(1.0)
        bars = self.bars()
        self.check(same_layout(bars, saved_bars), "nothing moved: %s, was %s" % (bars, saved_bars))
        self.close_unasked("switching views")

        self.begin("open the saved plan again")
        self.launch(path)
        self.desk.settle(1.0)
        bars = self.bars()
        self.check(same_layout(bars, saved_bars), "opened as saved: %s, was %s" % (bars, saved_bars))
        self.close_unasked("opening the saved plan")
        self.check(saved_dates(path) == dates, "the file is as saved: %s" % saved_dates(path))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    run = ScheduleRun(os.path.abspath(sys.argv[1]))
    try:
        run.run()
    finally:
        run.desk.close()
    print("end-to-end schedule passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
