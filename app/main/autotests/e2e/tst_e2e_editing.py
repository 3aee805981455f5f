#!/usr/bin/env python3
"""Leaving a grid cell by any way but Escape keeps what was typed in it, driven with real keys
and clicks under the program's own X server: a column of durations typed with Down between
them, a cell left by Tab and the next cell of the row typed, a name left by Up, a name still
being typed when Ctrl+S saves, also as the first change after a save, each read back from the
saved package; a name being typed when another document's tab is clicked; Ctrl+F, after which
what is typed goes to the find box and renames no task; percents that are none refused
with one message each; and Escape, which throws away a duration typed and a name edited after
F2, leaving the saved plan as it was, while Return still commits.

usage: tst_e2e_editing.py <path of Tavloplan>"""

import os
import sys
import time
import zipfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tst_e2e_session import Session, is_bar  # noqa: E402

NAMES = ["Plan", "Design", "Build", "Test", "Launch"]
PERCENTS = [0, 0, 0, 50, 0]  # Test's, typed after the Tab that left its duration


def is_done(rgb):
    # The done part of a bar: the default green.
    r, g, b = rgb
    return 80 <= r <= 130 and 195 <= g <= 240 and 80 <= b <= 130


def package_tasks(path):
    """The named tasks of a saved package, in order, as their attributes."""
    with zipfile.ZipFile(path) as package:
        root = ET.fromstring(package.read("document.xml"))
    return [t.attrib for t in root.iter("Task") if t.get("Name")]


class Editing(Session):
    def boxes(self, before):
        """Windows opened since `before`: the program's message boxes and questions."""
        return [w for w in self.desk.windows(".") if w not in before]

    def type_names(self):
        self.begin("new project and its names")
        self.file_view_entry("New")
        self.desk.settle(1.0)
        for i, name in enumerate(NAMES):
            self.edit_cell(name)
            if i < len(NAMES) - 1:
                self.desk.key("Return")  # a new task below, made current

    def type_without_return(self):
        self.begin("durations typed with Down between them")
        # From the last name up to the first row, across to Duration; each value is typed on
        # the selected cell and left with Down, never with Return.
        self.desk.key(*["Up"] * (len(NAMES) - 1), "Right", "Right", "Right")
        for days in ("3", "4", "5"):
            self.desk.type(days)
            self.desk.key("Down")
        self.begin("a duration left by Tab, the next cell typed")
        self.desk.type("6")
        self.desk.key("Tab")
        # Tab stepped to Progress: what is typed now goes there, not over the 6.
        self.desk.type("50")
        self.desk.key("Return")
        self.desk.settle(0.5)
        os.makedirs(self.shots, exist_ok=True)
        self.desk.still_shot().save_png(os.path.join(self.shots, "editing-after-tab.png"))
        # Launch keeps its day: the unit the others are measured in.
        self.begin("a name left by Up")
        self.desk.key("Left", "Left", "Left", "Left")
        self.desk.type("Testing")
        self.desk.key("Up")

    def save_while_editing(self):
        self.begin("save while a name is typed")
        before = set(self.desk.windows("."))
        # Build, now current, is typed over and not left: Ctrl+S comes straight after.
        self.desk.type("Building")
        path = self.save()
        self.check(not self.boxes(before), "saving asked nothing")
        return path

    def check_saved(self, path, names, days, percents=None):
        tasks = package_tasks(path)
        got = [t["Name"] for t in tasks]
        self.check(got == names, "the saved names are %s, typed %s" % (got, names))
        secs = [int(t["DurationSecs"]) for t in tasks]
        unit = secs[-1]
        got_days = [s / unit for s in secs]
        self.check(got_days == days, "the saved durations are %s days, typed %s" % (got_days, days))
        percents = percents or PERCENTS
        got_percents = [round(float(t.get("Percent", "0")) * 100, 3) for t in tasks]
        self.check(got_percents == percents, "the saved percents are %s, typed %s" % (got_percents, percents))

    def save_key_after_save(self, path):
        self.begin("Ctrl+S while the first change after a save is typed")
        before = set(self.desk.windows("."))
        # Nothing is modified since the save, so Save was grey: its key must still save.
        self.desk.click(*self.cell(4, "name"))
        self.desk.settle(0.5)
        self.desk.type("CtrlS-test")
        self.save_with_keys(path)
        self.check(not self.boxes(before), "saving asked nothing")
        self.check_saved(path, ["Plan", "Design", "Building", "Testing", "CtrlS-test"], [3, 4, 5, 6, 1])

    def switch_tabs_mid_edit(self, path):
        self.begin("a second document")
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 27, y + 40)  # the File tab, at the ribbon's left end
        self.desk.settle(0.8)
        self.file_view_entry("New")
        self.desk.settle(1.0)
        second = self.checked_tab()
        self.check(second is not None, "the new document's tab is checked")
        self.desk.click(second[0] - 8, second[2])
        first = self.checked_tab()
        self.check(first is not None and first[0] < second[0], "the first tab is checked: %s" % (first,))

        self.begin("a tab switch while a name is typed")
        self.desk.click(*self.cell(4, "name"))
        self.desk.settle(0.5)
        self.desk.type("Release")
        self.desk.click(second[0] + 20, second[2])
        self.check(self.checked_tab() == second, "the second tab is checked again")
        os.makedirs(self.shots, exist_ok=True)
        self.desk.still_shot().save_png(os.path.join(self.shots, "editing-after-tab-switch.png"))
        # The new project holds its one task, named as new tasks are: no editor brought the
        # name typed in the other document over here.
        name = self.read_cell(0, "name")
        self.check(name.startswith("Task"), "the second document's task is named %r" % name)

        self.begin("the first document kept the name")
        self.desk.click(second[0] - 8, second[2])
        self.check(self.checked_tab() == first, "the first tab is checked again")
        self.save_with_keys(path)
        self.check_saved(path, ["Plan", "Design", "Building", "Testing", "Release"], [3, 4, 5, 6, 1])

    def save_with_keys(self, path):
        # Ctrl+S over a file that is there: done once the file is newer and whole.
        stamp = os.stat(path).st_mtime_ns
        self.desk.key("ctrl+s")
        deadline = time.monotonic() + 30
        while os.stat(path).st_mtime_ns == stamp and time.monotonic() < deadline:
            time.sleep(0.3)
        self.wait_file(path)

    def find_then_type(self):
        self.begin("Ctrl+F, then typing")
        before = set(self.desk.windows("."))
        # Build's name cell pressed, its editor open: Ctrl+F leaves it for the find box.
        self.desk.click(*self.cell(2, "name"))
        self.desk.key("ctrl+f")
        self.desk.type("Task 9")
        self.desk.key("Return")
        self.desk.settle(0.8)
        os.makedirs(self.shots, exist_ok=True)
        self.desk.still_shot().save_png(os.path.join(self.shots, "editing-after-find.png"))
        boxes = self.boxes(before)
        # "Task 9" is found nowhere: one box may say so; none asks about a duplicate name.
        for _ in boxes:
            self.desk.key("Return")
            self.desk.settle(0.5)
        self.check(len(boxes) <= 1, "at most the search's own message opened: %s" % boxes)
        name = self.read_cell(2, "name")
        self.check(name == "Building", "the selected task keeps its name: %r" % name)
        # Testing's bar is half done: its done part counts, the rest may be under the pane.
        count = len(self.bars(lambda rgb: is_bar(rgb) or is_done(rgb)))
        self.check(count == len(NAMES), "no task was added: %d bars" % count)

    def refused_then_click(self, path):
        self.begin("a refused duration left by a click")
        before = set(self.desk.windows("."))
        # Design's duration reached from Build's name with the keyboard, typed over with what
        # is no duration, and a press on another row: one message, and the cell stays in its
        # editor.
        self.desk.key("Up", "Right", "Right", "Right")
        self.desk.type("a")
        self.desk.type("bc")
        self.desk.click(*self.cell(3, "name"))
        self.desk.settle(1.0)
        boxes = self.boxes(before)
        self.check(len(boxes) == 1, "one message says the text is no duration: %s" % boxes)
        self.desk.key("Return")
        self.desk.settle(0.8)
        self.check(not self.boxes(before), "the message is gone and no second one opened")
        # No window manager hands the window back its activation once the box is gone.
        self.desk.focus(self.window)
        # Still in Design's editor, its kept value selected: a number typed replaces it.
        self.desk.type("2")
        self.desk.key("Return")
        self.save_with_keys(path)
        self.check_saved(path, ["Plan", "Design", "Building", "Testing", "Release"], [3, 2, 5, 6, 1])

    def refused_percents(self, path):
        self.begin("percents that are none")
        # From Design's duration, just typed, one cell right: its Progress, at 0 %.
        self.desk.key("Right")
        for text in ("7o", "50,5"):
            before = set(self.desk.windows("."))
            # The first text typed on the cell, the second over the value kept after the
            # refusal; each left with Down, which the refusal holds back.
            self.desk.type(text)
            self.desk.key("Down")
            self.desk.settle(1.0)
            boxes = self.boxes(before)
            self.check(len(boxes) == 1, "one message says %r is no percentage: %s" % (text, boxes))
            self.desk.key("Return")
            self.desk.settle(0.8)
            self.check(not self.boxes(before), "the message for %r is gone and no second one opened" % text)
            self.desk.focus(self.window)
        self.desk.type("25")
        self.desk.key("Down")
        self.save_with_keys(path)
        self.check_saved(path, ["Plan", "Design", "Building", "Testing", "Release"], [3, 2, 5, 6, 1],
                         [0, 25, 0, 50, 0])

    def escape_throws_typing_away(self, path):
        self.begin("Escape after a duration typed")
        # From Building's progress, just left with Down, to Design's duration: 99 typed over
        # its 2 days and thrown away.
        self.desk.key("Up", "Left")
        self.desk.type("99")
        self.desk.key("Escape")
        self.desk.settle(0.5)
        os.makedirs(self.shots, exist_ok=True)
        self.desk.still_shot().save_png(os.path.join(self.shots, "editing-after-escape.png"))
        self.begin("Escape after a name edited with F2")
        self.desk.key("Left", "Left", "Left", "F2")
        self.desk.type(" edited")
        self.desk.key("Escape")
        # With nothing typed, Escape does what it is bound to, and commits nothing either.
        self.desk.key("Escape")
        self.begin("Return after Escape still commits")
        self.desk.key("Down")
        self.edit_cell("Built")
        self.save_with_keys(path)
        self.check_saved(path, ["Plan", "Design", "Built", "Testing", "Release"], [3, 2, 5, 6, 1],
                         [0, 25, 0, 50, 0])


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = Editing(sys.argv[1])
    try:
        session.launch()
        session.type_names()
        session.type_without_return()
        saved = session.save_while_editing()
        session.check_saved(saved, ["Plan", "Design", "Building", "Testing", "Launch"], [3, 4, 5, 6, 1])
        session.save_key_after_save(saved)
        session.switch_tabs_mid_edit(saved)
        session.find_then_type()
        session.refused_then_click(saved)
        session.refused_percents(saved)
        session.escape_throws_typing_away(saved)
    finally:
        session.desk.close()
    print("end-to-end editing passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
