#!/usr/bin/env python3
"""A start typed with its time of day holds at the month scale, under real keys: the chart
zoomed out to months with the Out button at its corner, the resource view and back (Ctrl+U,
Ctrl+G), undone and redone, saved there and opened again.

M (a milestone on Monday 8 January 2024) -> S { X (Monday, 5 d), T (Monday, 3 d) }. T's start
typed as Monday 10:00, two working hours in: T runs to Thursday 10:00. A sub-task's place in its
summary is working time, whatever unit the chart counts in: a month of the chart is thirty
calendar days, and the part of a day was lost in it.

usage: tst_e2e_monthscale.py <path of Tavloplan> <path of tlprojectgen>"""

import copy
import datetime
import os
import subprocess
import sys
import time
import zipfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tst_e2e_session import Session  # noqa: E402

MONDAY = int(datetime.datetime(2024, 1, 8, tzinfo=datetime.timezone.utc).timestamp())
DAY = 86400
MONTH = 2  # the chart's units, years (0) to minutes (6)
TYPED = "01/08/2024 10:00"
# In task time, where a working day of 08:00-17:00 is the whole day: 10:00 is 05:20.
T_TYPED = (MONDAY + 19200, MONDAY + 3 * DAY + 19200)


def settings(config_root):
    """The dates shown and typed with their time of day, as the Options' date format sets them."""
    folder = os.path.join(config_root, "Tavlo", "TavloProject")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.xml"), "w") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<Settings Version="2.1">\n'
                  '    <Language V="en"/>\n    <DateFormat V="MM/dd/yyyy hh:mm" M="TRUE"/>\n</Settings>\n')


def plan(generator, path):
    """The plan as the program saves it, the chart at days and its automatic fit off; the
    package's other parts come from a generated one."""
    template = path + ".template.tlpx"
    subprocess.run([generator, "4", template, "3"], check=True, capture_output=True)
    with zipfile.ZipFile(template) as package:
        parts = [(info, package.read(info.filename)) for info in package.infolist()]
    os.remove(template)
    root = ET.fromstring(dict((i.filename, b) for i, b in parts)["document.xml"])
    for option, value in (("MajorUnit", "3"), ("MinorUnit", "0"), ("UnitWidth", "100"), ("AutoZoom", "0")):
        root.find("GanttOption").find(option).set("V", value)
    tasks = root.find("TaskList")
    leaf = next(iter(tasks))
    for t in list(tasks):
        tasks.remove(t)

    def task(uid, name, parent, level, childs, start, finish, depends="", predecessors="", milestone="0"):
        t = copy.deepcopy(leaf)
        t.attrib.update({"ID": str(uid), "Name": name, "ParentID": str(parent), "Level": str(level),
                         "Childs": childs, "Start": str(start), "Finish": str(finish),
                         "DurationSecs": str(finish - start if milestone == "0" else 0), "DurationUnits": "4",
                         "Percent": "0", "Cost": "0", "Work": "0", "RemainingCost": "0", "Resources": "",
                         "BaselineCost": "", "Depends": depends, "Predecessors": predecessors,
                         "Milestone": milestone, "HideID": "0", "IsToggler": "0"})
        resources = t.find("ResourceList")
        if resources is not None:
            t.remove(resources)
        tasks.append(t)

    task(1, "M", 0, 1, "", MONDAY, MONDAY + 1, depends="2", milestone="1")
    task(2, "S", 0, 1, "3;4", MONDAY, MONDAY + 5 * DAY, predecessors="1")
    task(3, "X", 2, 2, "", MONDAY, MONDAY + 5 * DAY)
    task(4, "T", 2, 2, "", MONDAY, MONDAY + 3 * DAY)
    document = b'<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="utf-8")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for info, data in parts:
            package.writestr(info.filename, document if info.filename == "document.xml" else data)


def saved(path):
    """The saved chart unit and each task's start and finish by name."""
    with zipfile.ZipFile(path) as package:
        root = ET.fromstring(package.read("document.xml"))
    options = root.find("GanttOption")
    major = int(options.find("MajorUnit").get("V"))
    minor = int(options.find("MinorUnit").get("V"))
    unit = minor + (0 if major == 0 else major + 1)
    dates = dict((t.get("Name"), (int(t.get("Start")), int(t.get("Finish"))))
                 for t in root.find("TaskList").findall("Task"))
    return unit, dates


class MonthScale(Session):
    # The chart's Out button, from the window's top left corner, at the desk's size.
    CHART_OUT = (1079, 206)

    def __init__(self, program, generator):
        super().__init__(program)
        self.generator = generator
        self.path = os.path.join(self.files, "typed.tlpx")
        settings(self.desk.env()["XDG_CONFIG_HOME"])

    def save_over(self):
        """Saved with Ctrl+S over the file: the unit and dates read back once it is newer and whole."""
        stamp = os.stat(self.path).st_mtime_ns
        self.desk.key("ctrl+s")
        deadline = time.monotonic() + 30
        while os.stat(self.path).st_mtime_ns == stamp and time.monotonic() < deadline:
            time.sleep(0.3)
        self.check(os.stat(self.path).st_mtime_ns != stamp, "Ctrl+S wrote the file")
        self.wait_file(self.path)
        return saved(self.path)

    def away(self):
        """The pointer off the grid and chart: a click waits for the pointer to move, which it
        never does when it is where the click is."""
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.xdo("mousemove", x + 600, y + 20)
        self.desk.settle(0.2)

    def t_start(self):
        """T's start as the grid shows it."""
        self.away()
        return self.read_cell(3, "start")

    def expect_typed(self, what):
        start = self.t_start()
        self.check(start == TYPED, "%s: T starts %s, typed %s" % (what, start, TYPED))

    def run(self):
        self.begin("open the plan")
        plan(self.generator, self.path)
        self.launch(self.path)
        self.desk.settle(1.5)
        self.widen_grid()
        start = self.t_start()
        self.check(start == "01/08/2024 08:00", "T starts on Monday at 08:00: %s" % start)

        self.begin("type T's start")
        self.away()
        self.desk.click(*self.cell(3, "start"))
        self.desk.settle(0.5)
        self.desk.key("ctrl+a")
        self.desk.type(TYPED)
        self.desk.key("Return")
        self.desk.settle(0.8)
        self.expect_typed("typed")
        _, typed = self.save_over()
        self.check(typed["T"] == T_TYPED, "T is saved from Monday 10:00 to Thursday 10:00: %s" % (typed["T"],))

        self.begin("zoom out to months")
        # The Out button at the chart's top right corner, six times from days at the widest
        # cells: two narrower steps, weeks, two more, months.
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + self.CHART_OUT[0], y + self.CHART_OUT[1])
        for _ in range(5):
            self.desk.settle(0.5)
            self.desk.xdo("click", 1)
        self.desk.settle(0.5)

        self.begin("switch to the resource view and back")
        self.desk.key("ctrl+u")
        self.desk.settle(1.0)
        self.desk.key("ctrl+g")
        self.desk.settle(1.0)
        self.widen_grid()
        self.expect_typed("after the view switch at months")

        self.begin("undo and redo at months")
        # The typed start is the only step: a view switch or a zoom records none.
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        start = self.t_start()
        self.check(start == "01/08/2024 08:00", "undo puts T back on Monday at 08:00: %s" % start)
        self.desk.key("ctrl+shift+z")  # the desktop's Redo keys
        self.desk.settle(0.8)
        self.expect_typed("redone")

        self.begin("save at months")
        unit, dates = self.save_over()
        self.check(unit == MONTH, "the chart was saved at months: unit %s" % unit)
        self.check(dates == typed, "the file keeps the typed dates: %s, typed %s" % (dates, typed))
        self.quit()

        self.begin("open the plan saved at months")
        self.launch(self.path)
        self.desk.settle(1.5)
        self.widen_grid()
        self.expect_typed("reopened")
        self.desk.key("ctrl+u")
        self.desk.settle(1.0)
        self.desk.key("ctrl+g")
        self.desk.settle(1.0)
        self.widen_grid()
        self.expect_typed("reopened, after a view switch")
        self.quit()
        self.check(saved(self.path) == (MONTH, typed), "the file is as saved: %s" % (saved(self.path),))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    run = MonthScale(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    try:
        run.run()
    finally:
        run.desk.close()
    print("end-to-end month scale passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
