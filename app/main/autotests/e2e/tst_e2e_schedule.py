#!/usr/bin/env python3
"""A linked plan under real keys: a task indented under the predecessor of another pushes that
successor behind the new summary in the same step, the file saved holds those dates and opens
again with them; switching to the resource view and back moves nothing and leaves nothing to
save (the window closes without asking).

A (Mon 8 - Tue 9 January 2024) -> C (Wed 10 - Fri 12), B (Tue 9 - Wed 10) below A. B indented
under A: A spans B (9 - 10), so C starts Thursday 11 and ends Monday 15.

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


def plan_xml():
    tasks = [(1, "A", "2024-01-08", "2024-01-09", None),
             (2, "B", "2024-01-09", "2024-01-10", None),
             (3, "C", "2024-01-10", "2024-01-12", 1)]
    body = []
    for uid, name, start, finish, after in tasks:
        link = ("<PredecessorLink><PredecessorUID>%d</PredecessorUID><Type>1</Type></PredecessorLink>" % after
                if after else "")
        body.append("<Task><UID>%d</UID><ID>%d</ID><Name>%s</Name><OutlineLevel>1</OutlineLevel>"
                    "<Start>%sT08:00:00</Start><Finish>%sT17:00:00</Finish>%s</Task>"
                    % (uid, uid, name, start, finish, link))
    return ('<?xml version="1.0"?><Project xmlns="http://schemas.microsoft.com/project">'
            "<DefaultStartTime>08:00:00</DefaultStartTime><DefaultFinishTime>17:00:00</DefaultFinishTime>"
            "<Tasks>%s</Tasks></Project>" % "".join(body))


def saved_dates(path):
    """Each named task's first and last day as the saved file has them."""
    root = ET.parse(path).getroot()
    dates = {}
    for task in root.iter(NS + "Task"):
        name = task.findtext(NS + "Name")
        start, finish = task.findtext(NS + "Start"), task.findtext(NS + "Finish")
        if name and start and finish:
            dates[name] = (datetime.datetime.fromisoformat(start).date().isoformat(),
                           datetime.datetime.fromisoformat(finish).date().isoformat())
    return dates


WANTED = {"A": ("2024-01-09", "2024-01-10"), "B": ("2024-01-09", "2024-01-10"), "C": ("2024-01-11", "2024-01-15")}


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

    def run(self):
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
