#!/usr/bin/env python3
"""Summaries hold their sub-tasks' sums through edits made with real keys, judged by the saved
package: a summary whose only sub-task is outdented keeps no cost or work of it, a duration typed
into the task that was that summary leaves the remaining costs above it summed, and a baseline
cost replaced through Find & Replace rolls up into the summary and is undone there too. Each
summary's cost, work, remaining cost and baseline cost are checked against the sums of the
tasks below it, read from the saved document part, after every save and after reopening.

usage: tst_e2e_rollups.py <path of Tavloplan> <path of tlprojectgen>"""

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

MONDAY = int(datetime.datetime(2027, 1, 4, tzinfo=datetime.timezone.utc).timestamp())
DAY = 86400
BASELINE_COST_COLUMN = "22"


def rated_outline(generator, path):
    """Phase { Design { Sketch: 4 d, Ann at $10 an hour, half done }, Build: 2 d, Bob at $20 an
    hour }, as the program saves it: Phase costs $640 for 48 h of work, $480 of it still to
    spend; Build's baseline cost is $5.25, and so is Phase's. The package's other parts come
    from a generated one."""
    template = path + ".template.tlpx"
    subprocess.run([generator, "4", template, "3"], check=True, capture_output=True)
    with zipfile.ZipFile(template) as package:
        parts = [(info, package.read(info.filename)) for info in package.infolist()]
    os.remove(template)
    root = ET.fromstring(dict((i.filename, b) for i, b in parts)["document.xml"])
    tasks = root.find("TaskList")
    leaf = next(t for t in tasks if t.find("ResourceList") is not None)
    for t in list(tasks):
        tasks.remove(t)

    def task(uid, name, parent, level, childs, days, percent, cost, work, remaining, names, baseline):
        t = copy.deepcopy(leaf)
        t.attrib.update({"ID": str(uid), "Name": name, "ParentID": str(parent), "Level": str(level),
                         "Childs": childs, "Start": str(MONDAY), "Finish": str(MONDAY + days * DAY),
                         "DurationSecs": str(days * DAY), "DurationUnits": "4", "Percent": repr(percent),
                         "Cost": repr(cost), "Work": repr(work), "RemainingCost": repr(remaining),
                         "Resources": names, "BaselineCost": baseline, "Depends": "", "Predecessors": "",
                         "Milestone": "0", "HideID": "0", "IsToggler": "0"})
        tasks.append(t)
        return t

    def assign(t, uid, name, rate, days):
        resource = t.find("ResourceList").find("Resource")
        resource.attrib.update({"ID": str(uid), "Name": name, "Percent": "1", "WorkSecs": str(days * DAY),
                                "Type": "0", "CostUnit": "1", "Cost": repr(rate), "CostPer": "0"})

    phase = task(1, "Phase", 0, 1, "2;4", 4, 1.0 / 3.0, 640.0, 48.0, 480.0, "Ann; Bob", "5.25")
    design = task(2, "Design", 1, 2, "3", 4, 0.5, 320.0, 32.0, 160.0, "Ann", "")
    for summary in (phase, design):
        summary.remove(summary.find("ResourceList"))
    assign(task(3, "Sketch", 2, 3, "", 4, 0.5, 320.0, 4.0, 160.0, "Ann", ""), 1, "Ann", 10.0, 4)
    assign(task(4, "Build", 1, 2, "", 2, 0.0, 320.0, 2.0, 320.0, "Bob", "5.25"), 2, "Bob", 20.0, 2)

    sheet = root.find("ResourceInfo")
    row = copy.deepcopy(sheet[0])
    for r in list(sheet):
        sheet.remove(r)
    for uid, name, rate in ((1, "Ann", 10.0), (2, "Bob", 20.0)):
        r = copy.deepcopy(row)
        r.attrib.update({"ID": str(uid), "Name": name, "Cost": repr(rate), "CostUnit": "1", "CostPer": "0",
                         "Type": "0"})
        sheet.append(r)
    # The baseline cost shown, for Find & Replace to reach it.
    for column in root.find("RowColumn").iter("Column"):
        if column.get("Key") == BASELINE_COST_COLUMN:
            column.set("IsHide", "0")

    document = b'<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="utf-8")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for info, data in parts:
            package.writestr(info.filename, document if info.filename == "document.xml" else data)


def saved_tasks(path):
    """The tasks of a saved package by name, with their sub-tasks."""
    with zipfile.ZipFile(path) as package:
        root = ET.fromstring(package.read("document.xml"))
    tasks = [t.attrib for t in root.find("TaskList").findall("Task")]
    by_id = dict((t["ID"], t) for t in tasks)
    return dict((t["Name"], (t, [by_id[c] for c in t["Childs"].split(";") if c])) for t in tasks)


def hours(task):
    """A task's work in hours, as a summary sums it: days of 8 hours."""
    return float(task["Work"]) * (8.0 if task["DurationUnits"] == "4" else 1.0)


def sums_hold(tasks):
    """Where a summary's cost, work, remaining cost or baseline cost is not its sub-tasks' sum,
    and where a task without sub-tasks and resources has a cost or work: empty when none."""
    wrong = []
    for name, (task, childs) in sorted(tasks.items()):
        if not childs:
            if not task["Resources"] and (float(task["Cost"]) or float(task["Work"])):
                wrong.append("%s has cost %s and work %s without resources" % (name, task["Cost"], task["Work"]))
            continue
        for key, part in (("Cost", lambda c: float(c["Cost"])),
                          ("Work", lambda c: float(c["Work"]) if c["Childs"] else hours(c)),
                          ("RemainingCost",
                           lambda c: float(c["RemainingCost"]) if c["Childs"] or c["Resources"] else 0.0),
                          ("BaselineCost", lambda c: float(c["BaselineCost"] or 0))):
            want = sum(part(c) for c in childs)
            if abs(float(task[key] or 0) - want) > 1e-6:
                wrong.append("%s %s %s, its sub-tasks sum %s" % (name, key, task[key], want))
    return wrong


class Rollups(Session):
    def __init__(self, program, generator):
        super().__init__(program)
        self.generator = generator
        self.path = os.path.join(self.files, "outline.tlpx")

    def saved(self):
        """Saved with Ctrl+S over the file: read back once the file is newer and whole."""
        stamp = os.stat(self.path).st_mtime_ns
        self.desk.key("ctrl+s")
        deadline = time.monotonic() + 30
        while os.stat(self.path).st_mtime_ns == stamp and time.monotonic() < deadline:
            time.sleep(0.3)
        self.check(os.stat(self.path).st_mtime_ns != stamp, "Ctrl+S wrote the file")
        self.wait_file(self.path)
        tasks = saved_tasks(self.path)
        wrong = sums_hold(tasks)
        self.check(not wrong, "the saved summaries hold their sub-tasks' sums: %s" % "; ".join(wrong))
        return tasks

    def value(self, tasks, name, key):
        return float(tasks[name][0][key] or 0)

    def expect(self, tasks, name, key, want):
        got = self.value(tasks, name, key)
        self.check(abs(got - want) < 1e-6, "%s's %s is saved as %s, not %s" % (name, key, got, want))

    def open_outline(self):
        self.begin("open a rated outline")
        rated_outline(self.generator, self.path)
        self.check(not sums_hold(saved_tasks(self.path)), "the outline written sums its sub-tasks")
        self.launch(self.path)
        self.desk.settle(1.5)
        self.check(len(self.bars()) >= 3, "the outline shows its bars")

    def outdent_only_subtask(self):
        self.begin("outdent Design's only sub-task")
        # Sketch chosen by its ID cell, outdented with Ctrl+Left: Design keeps nothing of it.
        self.desk.click(*self.cell(2, "id"))
        self.desk.settle(0.5)
        self.desk.key("ctrl+Left")
        self.desk.settle(0.8)
        tasks = self.saved()
        self.check(not tasks["Design"][1], "Design has no sub-task left")
        self.check(tasks["Sketch"][0]["ParentID"] == "1", "Sketch is Phase's sub-task")
        for key in ("Cost", "Work", "RemainingCost"):
            self.expect(tasks, "Design", key, 0.0)
        self.expect(tasks, "Phase", "Cost", 640.0)
        self.expect(tasks, "Phase", "Work", 48.0)
        self.expect(tasks, "Phase", "RemainingCost", 480.0)

    def duration_of_former_summary(self):
        self.begin("a duration typed into the task that was a summary")
        # Design's ID cell, across to Duration: 2 typed over its 4 days.
        self.desk.click(*self.cell(1, "id"))
        self.desk.settle(0.5)
        self.desk.key("Right", "Right", "Right", "Right")
        self.edit_cell("2")
        self.desk.settle(0.8)
        tasks = self.saved()
        self.check(int(tasks["Design"][0]["DurationSecs"]) == 2 * DAY, "Design lasts two days")
        self.expect(tasks, "Phase", "Cost", 640.0)
        self.expect(tasks, "Phase", "RemainingCost", 480.0)

    # The Find & Replace pane's buttons, from the window's top left corner, at the desk's size:
    # the pane stands at the top right of the grid and chart, left of the side panel.
    FIND_PANE = {"Replace": (953, 386), "Replace All": (1050, 386)}

    def find_pane_button(self, caption):
        x, y, _, _ = self.desk.geometry(self.window)
        dx, dy = self.FIND_PANE[caption]
        return x + dx, y + dy

    def replace_baseline_cost(self):
        self.begin("replace a baseline cost")
        before = set(self.desk.windows("."))
        # From Build's row: Phase's sum shows the same text, and a summary takes no baseline
        # cost typed.
        self.desk.click(*self.cell(3, "id"))
        self.desk.settle(0.5)
        self.desk.key("ctrl+f")
        self.desk.settle(0.8)
        self.desk.type("5.25")
        self.desk.key("Tab")
        self.desk.type("9.25")
        self.desk.settle(0.5)
        os.makedirs(self.shots, exist_ok=True)
        self.desk.still_shot().save_png(os.path.join(self.shots, "rollups-find-pane.png"))
        self.desk.click(*self.find_pane_button("Replace"))
        self.desk.settle(1.0)
        for _ in [w for w in self.desk.windows(".") if w not in before]:
            self.fail("a message opened: nothing was replaced")
        self.desk.focus(self.window)
        tasks = self.saved()
        self.expect(tasks, "Build", "BaselineCost", 9.25)
        self.expect(tasks, "Phase", "BaselineCost", 9.25)

        self.begin("undo the replacement")
        self.desk.click(*self.cell(0, "id"))
        self.desk.settle(0.5)
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        tasks = self.saved()
        self.expect(tasks, "Build", "BaselineCost", 5.25)
        self.expect(tasks, "Phase", "BaselineCost", 5.25)
        return tasks

    def reopen(self, saved):
        self.begin("reopen")
        self.quit()
        self.launch(self.path)
        self.desk.settle(1.5)
        # A name typed over Build's, which no cost reads: the sums saved again are those saved.
        self.desk.click(*self.cell(3, "id"))
        self.desk.settle(0.5)
        self.desk.key("Right")
        self.edit_cell("Construct")
        self.desk.settle(0.5)
        tasks = self.saved()
        for name, (task, _) in saved.items():
            name = "Construct" if name == "Build" else name
            for key in ("Cost", "Work", "RemainingCost", "BaselineCost"):
                self.check(tasks[name][0][key] == task[key],
                           "%s's %s reopened as %s, saved %s" % (name, key, tasks[name][0][key], task[key]))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    session = Rollups(sys.argv[1], sys.argv[2])
    try:
        session.open_outline()
        session.outdent_only_subtask()
        session.duration_of_former_summary()
        saved = session.replace_baseline_cost()
        session.reopen(saved)
    finally:
        session.desk.close()
    print("end-to-end roll-ups passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
