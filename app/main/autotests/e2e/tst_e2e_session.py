#!/usr/bin/env python3
"""A planner's session with the real program under its own X server: a new project typed in
the grid, outlined, linked and dragged in the chart, undone and redone, saved, read back from
the package, and reopened from the File view's recent list after a restart; then three projects
named in one start open as three tabs of one window.

usage: tst_e2e_session.py <path of Tavloplan>"""

import datetime
import os
import subprocess
import sys
import time
import zipfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desk import Desk, DeskError  # noqa: E402

NAMES = ["Plan", "Design", "Build", "Test", "Launch"]
DAYS = [None, 2, 3, 4, 2]  # the summary's length follows its sub-tasks
WINDOW = "Tavloplan"


def is_bar(rgb):
    # The task bars' default blue, with room for the selection frame's anti-aliasing.
    r, g, b = rgb
    return 90 <= r <= 140 and 160 <= g <= 200 and b >= 235


def is_browse(rgb):
    # The Browse button's picture, the File view's blue.
    return all(abs(a - b) <= 24 for a, b in zip(rgb, (43, 87, 154)))


def in_days(bars):
    """Each bar's start and length in days from the first bar's start; Design lasts two days."""
    day = (bars[1][1] - bars[1][0]) / 2.0
    return [((left - bars[0][0]) / day, (right - left) / day) for left, right, _ in bars]


def same_layout(a, b, tolerance=0.5):
    return len(a) == len(b) and all(abs(x0 - x1) <= tolerance and abs(w0 - w1) <= tolerance
                                    for (x0, w0), (x1, w1) in zip(in_days(a), in_days(b)))


class Session:
    def __init__(self, program):
        self.program = program
        self.desk = Desk()
        self.window = None
        self.shots = os.environ.get("TAVLO_E2E_SHOTS") or os.path.join(os.getcwd(), "e2e-shots")
        self.step = "start"
        # Exports are handed to the desktop's opener; here the opener only writes down what
        # it was asked to open and how large the file was at that moment.
        bin_dir = os.path.join(self.desk.root, "bin")
        os.makedirs(bin_dir)
        self.opened_log = os.path.join(self.desk.root, "opened.txt")
        with open(os.path.join(bin_dir, "xdg-open"), "w") as stub:
            stub.write('#!/bin/sh\nsize=$(stat -c %%s "${1#file://}" 2>/dev/null || echo missing)\n'
                       'printf "%%s\\t%%s\\n" "$1" "$size" >> "%s"\n' % self.opened_log)
        os.chmod(os.path.join(bin_dir, "xdg-open"), 0o755)
        base_env = self.desk.env

        def env():
            e = base_env()
            e["PATH"] = bin_dir + os.pathsep + e.get("PATH", "/usr/bin:/bin")
            return e

        self.desk.env = env
        self.files = os.path.join(self.desk.home, "projects")
        os.makedirs(self.files)

    # ---- helpers ----------------------------------------------------------------------------

    def begin(self, step):
        self.step = step
        print("--", step, flush=True)

    def fail(self, message):
        os.makedirs(self.shots, exist_ok=True)
        path = os.path.join(self.shots, "failed-%s.png" % self.step.replace(" ", "-"))
        try:
            self.desk.shot().save_png(path)
        except Exception as error:  # the picture is a help, not the verdict
            path = "(no picture: %s)" % error
        raise DeskError("%s: %s; the screen is in %s" % (self.step, message, path))

    def check(self, condition, message):
        if not condition:
            self.fail(message)

    def launch(self, *args):
        self.desk.start(self.program, *args)
        self.window = self.desk.wait_window(WINDOW, timeout=60)
        x, y, w, h = self.desk.geometry(self.window)
        self.check(x >= 0 and y >= 0 and x + w <= self.desk.width and y + h <= self.desk.height,
                   "the window opens inside the %dx%d screen, at %s" % (self.desk.width, self.desk.height, (x, y, w, h)))
        # No window manager places it: put it where the whole window is on the screen.
        self.desk.xdo("windowmove", self.window, 0, 0)
        self.desk.xdo("windowsize", self.window, self.desk.width, self.desk.height)
        self.desk.settle(1.0)
        self.desk.focus(self.window)

    def wait_file(self, path, timeout=30):
        deadline = time.monotonic() + timeout
        last = -1
        while time.monotonic() < deadline:
            if os.path.exists(path):
                size = os.path.getsize(path)
                if size > 0 and size == last:
                    return
                last = size
            time.sleep(0.3)
        self.fail("%s was not written" % path)

    def edit_cell(self, text):
        # Typing on the selected cell opens its editor with the first key and replaces the text:
        # no key may be lost and nothing of the old text kept. The first key alone, so that the
        # editor it opens has the focus before the others come.
        self.desk.type(text[0])
        if len(text) > 1:
            self.desk.type(text[1:])
        self.desk.key("Return")

    # The grid at the desk's size: the middle of the columns ID, Task, Start, Finish and
    # Duration once the grid is widened and scrolled to its left end (default widths 30, 240,
    # 128, 128 and 80), the middle of row 0, the height of a row, and the splitter between
    # grid and chart, as the window lays them out at 1500 x 900: the grid ends on the edge of
    # the last column that fits in half of grid and chart, Finish.
    COLUMN_X = {"id": 15, "name": 150, "start": 334, "finish": 462, "duration": 566}
    ROW0_Y = 251
    ROW = 30
    SPLITTER_X = 529
    WIDE_SPLITTER_X = 800
    GRID_SCROLL_Y = 891

    def cell(self, row, column):
        x, y, _, _ = self.desk.geometry(self.window)
        return x + self.COLUMN_X[column], y + self.ROW0_Y + row * self.ROW

    def widen_grid(self):
        """The grid drawn wide enough to show its date columns, scrolled to its left end."""
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.drag((x + self.SPLITTER_X, y + 500), (x + self.WIDE_SPLITTER_X, y + 500))
        self.desk.drag((x + 100, y + self.GRID_SCROLL_Y), (x, y + self.GRID_SCROLL_Y))
        self.desk.settle(0.5)

    def narrow_grid(self):
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.drag((x + self.WIDE_SPLITTER_X - 1, y + 500), (x + self.SPLITTER_X, y + 500))
        self.desk.settle(0.5)

    def read_cell(self, row, column):
        """A cell's text as the grid shows it: clicked (its editor opens with the text),
        selected and copied to the clipboard, read back, then left with Escape."""
        self.desk.click(*self.cell(row, column))
        self.desk.settle(0.5)
        self.desk.key("ctrl+a", "ctrl+c")
        text = self.desk.clipboard()
        self.desk.key("Escape")
        self.desk.settle(0.3)
        return text.strip()

    # Home tab buttons, from the window's top left corner, at the desk's size.
    RIBBON = {"Link": (1127, 107), "Split Task": (1069, 107)}

    def ribbon_button(self, caption):
        x, y, _, _ = self.desk.geometry(self.window)
        dx, dy = self.RIBBON[caption]
        self.desk.click(x + dx, y + dy)
        self.desk.settle(0.8)

    def bars(self, colour=is_bar):
        """Bars of the chart, top to bottom, as (left, right, middle y)."""
        shot = self.desk.still_shot()
        rows = {}
        for x, y in shot.find(colour, (0, 150, shot.width - 400, shot.height - 30), step=2):
            rows.setdefault(y, []).append(x)
        bars, last_y = [], -10
        for y in sorted(rows):
            if y - last_y > 4:
                bars.append([y, y, min(rows[y]), max(rows[y])])
            else:
                bar = bars[-1]
                bar[1], bar[2], bar[3] = y, min(bar[2], min(rows[y])), max(bar[3], max(rows[y]))
            last_y = y
        return [(left, right, (top + bottom) // 2) for top, bottom, left, right in bars]

    def bar_parts(self, y):
        """The stretches of bar along the chart's line y, left to right, as (left, right)."""
        shot = self.desk.still_shot()
        parts = []
        for x, _ in shot.find(is_bar, (0, y, shot.width - 400, y + 1)):
            if parts and x - parts[-1][1] <= 2:
                parts[-1][1] = x
            else:
                parts.append([x, x])
        return [tuple(p) for p in parts]

    FILE_VIEW = ["Open", "New", "Save", "Save As", "Print", "Export", "Close", "Options", "Exit"]

    def file_view_entry(self, name):
        """Clicks an entry of the File view's list, which stands at the window's left edge."""
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 40, y + 80 + 38 * self.FILE_VIEW.index(name))
        self.desk.settle(0.5)

    def save_as(self, path):
        dialog = self.desk.wait_window("Save As")
        self.desk.focus(dialog)
        self.desk.key("ctrl+a")
        self.desk.type(path)
        self.desk.key("Return")
        self.desk.wait_gone(dialog)
        self.desk.focus(self.window)

    # ---- the session ------------------------------------------------------------------------

    def type_project(self):
        self.begin("new project")
        # The program starts in the File view; New makes a project and leaves the view.
        self.file_view_entry("New")
        self.desk.settle(1.0)
        self.check(len(self.bars()) == 1, "a new project shows one task's bar")

        self.begin("task names")
        for i, name in enumerate(NAMES):
            self.edit_cell(name)
            if i < len(NAMES) - 1:
                self.desk.key("Return")  # a new task below, made current
        self.check(len(self.bars()) == len(NAMES), "five bars after five names")

        self.begin("durations")
        self.desk.key(*["Up"] * (len(NAMES) - 1), "Right", "Right", "Right")
        for days in DAYS:
            if days is not None:
                self.edit_cell(str(days))
            self.desk.key("Down")

        self.begin("outline")
        # Design and Build under Plan; the cursor wrapped back to the first row.
        self.desk.key("Down", "ctrl+Right", "Down", "ctrl+Right")
        self.desk.settle(0.5)

    def zoom_out(self):
        # Two steps out with Ctrl and the wheel, so that the chain and its pushed successors
        # stay in view. The zoom is the user's: the edits, undos and redos after it keep it.
        wide = self.bars()
        self.desk.xdo("mousemove", "--sync", wide[0][0] + 100, max(y for _, _, y in wide) + 100)
        self.desk.xdo("keydown", "ctrl")
        self.desk.xdo("click", "--repeat", 2, "--delay", 300, 5)
        self.desk.xdo("keyup", "ctrl")
        self.desk.settle(0.8)
        narrow = self.bars()
        self.check(narrow[1][1] - narrow[1][0] < wide[1][1] - wide[1][0], "zoomed out: %s -> %s" % (wide, narrow))
        return narrow

    def link_and_drag(self):
        self.begin("zoom out")
        self.zoom_out()

        self.begin("links")
        bars = self.bars()
        self.check(len(bars) == 5, "five bars before linking, saw %d" % len(bars))
        # Build -> Test -> Launch: drag from each bar down onto the next one.
        for source, target in ((2, 3), (3, 4)):
            bars = self.bars()
            (l0, r0, y0), (l1, r1, y1) = bars[source], bars[target]
            # Straight down first, so the drag reads as a link and not a move.
            x0 = (l0 + r0) // 2
            self.desk.drag((x0, y0), (x0, y1), ((l1 + r1) // 2, y1))
        bars = self.bars()
        self.check(bars[3][0] >= bars[2][1] - 2 and bars[4][0] >= bars[3][1] - 2,
                   "linked tasks follow their predecessors: %s" % bars)

        self.begin("drag")
        before = self.bars()
        left, right, y = before[3]
        two_days = before[1][1] - before[1][0]  # Design lasts two days
        self.desk.drag(((left + right) // 2, y), ((left + right) // 2 + two_days, y))
        after = self.bars()
        self.check(len(after) == 5 and after[3][0] > before[3][0] + two_days // 2,
                   "the dragged bar moved: %s -> %s" % (before, after))
        self.check(after[4][0] >= after[3][1] - 2, "the successor was pushed: %s" % after)

        self.begin("undo and redo")
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        undone = self.bars()
        self.check(undone == before, "undo puts every bar back: %s, was %s" % (undone, before))
        self.desk.key("ctrl+shift+z")  # the desktop's Redo keys
        self.desk.settle(0.8)
        redone = self.bars()
        self.check(redone == after, "redo moves them again: %s, was %s" % (redone, after))
        return after

    def click_browse(self, timeout=30):
        """The Browse button of the File view's Save As page, found by its picture: the page
        is where Save leads a project that has no file yet."""
        x, y, _, _ = self.desk.geometry(self.window)
        box = (x + 440, y + 40, x + 700, y + 160)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            points = list(self.desk.shot().find(is_browse, box, step=2))
            if len(points) >= 12:
                self.desk.click(sum(p[0] for p in points) // len(points), sum(p[1] for p in points) // len(points))
                return
            time.sleep(0.3)
        self.fail("the Save As page's Browse button did not show")

    def save(self):
        self.begin("save")
        target = os.path.join(self.files, "launch.tlpx")
        self.desk.key("ctrl+s")
        self.click_browse()
        self.save_as(os.path.join(self.files, "launch"))
        self.wait_file(target)
        return target


    def quit(self):
        self.begin("quit")
        self.desk.close_window(self.window)
        code = self.desk.wait_exit(60)
        self.check(code == 0, "the program ended with %s" % code)

    def reopen_recent(self, saved_bars):
        self.begin("reopen from the recent list")
        self.launch()
        # The File view opens on the Open page; its recent list holds the project, first.
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 575, y + 88)
        self.desk.settle(1.5)
        self.check(len(self.bars()) >= 4, "the project from the recent list shows")
        # The package keeps the chart's zoom: the project comes back at the scale it was saved
        # at, with no zoom of the user's. Zoomed out once more, a plan that crosses the turn of
        # the year lands on weeks, where bars are laid by the hour and no longer measure in days
        # against Design's bar.
        bars = self.bars()
        self.check(same_layout(bars, saved_bars), "reopened as saved: %s, was %s" % (bars, saved_bars))

    def open_from_file_manager(self, path):
        # A project handed over on the command line opens the window at its default place and
        # size, which must fit the screen as a plain start does (launch checks it).
        self.begin("open the saved project as the file manager hands it over")
        self.launch(path)
        self.desk.settle(1.5)
        self.check(len(self.bars()) >= 4, "the saved project shows")

    CHECKED_TAB = (0xd1, 0xd1, 0xd1)

    def checked_tab(self):
        """The checked document tab as (left, right, middle y): the rows of the strip under the
        ribbon where its grey runs the widest."""
        shot = self.desk.still_shot()
        x, y, w, _ = self.desk.geometry(self.window)
        runs = []
        for row in range(y + 150, y + 240):
            start = None
            for col in range(x, x + w // 2 + 1):
                grey = col < x + w // 2 and shot.pixel(col, row) == self.CHECKED_TAB
                if grey and start is None:
                    start = col
                elif not grey and start is not None:
                    if col - start >= 100:
                        runs.append((start, col - 1, row))
                    start = None
        if not runs:
            return None
        widest = max(r - l for l, r, _ in runs)
        rows = [row for l, r, row in runs if r - l == widest]
        left, right, _ = next(run for run in runs if run[1] - run[0] == widest)
        return left, right, (min(rows) + max(rows)) // 2

    def tabs(self):
        """The document tabs, left to right, each with the number of bars its project shows:
        found by clicking from the checked tab leftwards until no other tab takes the check."""
        first = self.checked_tab()
        self.check(first is not None, "a document tab is checked")
        left, right, y = first
        # Nothing stands right of the tab opened last.
        self.desk.click(right + 8, y)
        self.check(self.checked_tab() == first, "the tab opened last is the rightmost one")
        found = [(left, right, len(self.bars()))]
        x0 = self.desk.geometry(self.window)[0]
        while left - 8 > x0:
            self.desk.click(left - 8, y)
            tab = self.checked_tab()
            if tab is None or tab[0] >= left:
                break
            left, right, y = tab
            found.insert(0, (left, right, len(self.bars())))
        return found

    def open_three_files(self):
        # One start that names three files opens all three, in order, as three tabs of one window.
        self.begin("three files named in one start")
        generator = os.path.join(os.path.dirname(os.path.abspath(self.program)), "..", "tools", "tlprojectgen")
        paths = []
        for name, tasks in (("one", 3), ("two", 5), ("three", 7)):
            paths.append(os.path.join(self.files, name + ".tlpx"))
            subprocess.run([generator, str(tasks), paths[-1]], check=True, capture_output=True)
        self.launch(*paths)
        self.desk.settle(1.5)
        tabs = self.tabs()
        self.check(len(tabs) == 3, "three files on the command line give three tabs: %s" % tabs)
        bars = [count for _, _, count in tabs]
        self.check(bars[0] < bars[1] < bars[2], "the tabs hold one, two and three in order: %s" % tabs)

    def type_over_cell(self):
        self.begin("type over a selected cell")
        self.widen_grid()
        # Launch selected by its ID cell, a new name typed straight away: the first key opens
        # the editor, and nothing of the old name stays.
        self.desk.click(*self.cell(4, "id"))
        self.edit_cell("Release")
        self.desk.settle(0.5)
        name = self.read_cell(4, "name")
        self.check(name == "Release", "the name typed over a selected cell reads %r" % name)
        # And back, so that the project keeps its names.
        self.desk.click(*self.cell(4, "id"))
        self.edit_cell("Launch")
        name = self.read_cell(4, "name")
        self.check(name == "Launch", "the name typed back reads %r" % name)

    def ribbon_link(self):
        self.begin("link from the ribbon")
        # Design, Build and Test chosen by their ID cells with Ctrl, linked by the ribbon's
        # Link: Build then starts after Design, and Test after Build.
        self.desk.click(*self.cell(1, "id"))
        for row in (2, 3):
            x, y = self.cell(row, "id")
            self.desk.xdo("mousemove", "--sync", x, y)
            self.desk.xdo("keydown", "ctrl")
            self.desk.xdo("click", 1)
            self.desk.xdo("keyup", "ctrl")
            self.desk.settle(0.3)
        self.ribbon_button("Link")
        # The grid shows the moved dates at once, read straight after the command.
        dates = {(row, column): parse_date(self.read_cell(row, column))
                 for row in (1, 2, 3) for column in ("start", "finish")}
        self.check(None not in dates.values(), "the grid's dates read: %s" % dates)
        self.check(dates[2, "start"] > dates[1, "finish"],
                   "Build starts after Design: %s" % dates)
        self.check(dates[3, "start"] > dates[2, "finish"], "Test starts after Build: %s" % dates)
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        build_start = parse_date(self.read_cell(2, "start"))
        self.check(build_start is not None and build_start <= dates[1, "finish"],
                   "undo of the link puts Build back: %s" % build_start)

    def refused_duration(self):
        self.begin("a refused duration")
        before = number(self.read_cell(3, "duration"))
        windows = set(self.desk.windows("."))
        # The cell's editor opens on the click with the old text, all of it typed over.
        self.desk.click(*self.cell(3, "duration"))
        self.desk.settle(0.5)
        self.desk.key("ctrl+a")
        self.desk.type("abc")
        self.desk.key("Return")
        self.desk.settle(1.0)
        boxes = [w for w in self.desk.windows("^%s$" % WINDOW) if w not in windows]
        self.check(len(boxes) == 1, "one message says the text is no duration: %s" % boxes)
        self.desk.key("Return")
        self.desk.settle(0.8)
        self.check(not [w for w in self.desk.windows("^%s$" % WINDOW) if w not in windows],
                   "the message is gone and no second one opened")
        self.desk.key("Escape")
        after = number(self.read_cell(3, "duration"))
        self.check(after == before, "the refused text keeps the duration: %s before, %s after" % (before, after))

    def split_and_read_work(self):
        self.begin("split and read its work")
        before = number(self.read_cell(3, "duration"))
        self.check(before == 4, "Test lasts four days before the split: %s" % before)
        self.narrow_grid()
        self.ribbon_button("Split Task")
        left, right, y = self.bars()[3]
        day = (right - left) / 4.0  # Test lasts four days
        self.check(day >= 8, "a day of the chart is wide enough to aim at: %s" % day)
        # One day in, the rest dragged a day and a half on.
        self.desk.drag((int(left + day), y), (int(left + 2.5 * day), y))
        self.desk.settle(0.8)
        parts = self.bar_parts(y)
        self.check(len(parts) >= 2, "the split bar shows in parts: %s" % parts)
        self.widen_grid()
        after = number(self.read_cell(3, "duration"))
        self.check(after == before, "the split keeps the task's work: %s before, %s after" % (before, after))
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        self.narrow_grid()
        parts = self.bar_parts(y)
        self.check(len(parts) == 1, "undo joins the split bar again: %s" % parts)
        # Saved under its own name, so that closing asks nothing.
        self.desk.key("ctrl+s")
        self.desk.settle(1.0)


def parse_date(text):
    for pattern in ("%m/%d/%Y", "%m/%d/%Y %H:%M"):
        try:
            return datetime.datetime.strptime(text, pattern)
        except ValueError:
            continue
    return None


def number(text):
    digits = "".join(c for c in text if c.isdigit() or c == ".")
    try:
        return float(digits)
    except ValueError:
        return None


def read_package(path):
    with zipfile.ZipFile(path) as package:
        root = ET.fromstring(package.read("document.xml"))
    tasks = [t.attrib for t in root.iter("Task")]
    return [t for t in tasks if t.get("Name")]


def check_package(tasks):
    names = [t["Name"] for t in tasks]
    assert names == NAMES, "task names %s" % names
    by_name = {t["Name"]: t for t in tasks}
    ids = {name: by_name[name]["ID"] for name in NAMES}
    levels = [int(by_name[n]["Level"]) for n in NAMES]
    assert levels == [1, 2, 2, 1, 1], "outline levels %s" % levels
    assert by_name["Design"]["ParentID"] == ids["Plan"] and by_name["Build"]["ParentID"] == ids["Plan"]
    preds = {n: by_name[n].get("Predecessors", "") for n in NAMES}
    assert ids["Build"] in preds["Test"].split(",") and ids["Test"] in preds["Launch"].split(","), preds
    start = {n: int(by_name[n]["Start"]) for n in NAMES}
    finish = {n: int(by_name[n]["Finish"]) for n in NAMES}
    # Test was dragged two days past its predecessor; Launch follows it.
    assert start["Test"] > finish["Build"] and start["Launch"] >= finish["Test"], (start, finish)
    assert start["Plan"] == min(start["Design"], start["Build"]), start
    assert finish["Plan"] == max(finish["Design"], finish["Build"]), finish
    return start, finish


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = Session(sys.argv[1])
    try:
        session.launch()
        session.type_project()
        after = session.link_and_drag()
        saved = session.save()
        start, finish = check_package(read_package(saved))
        print("saved:", start, finish)
        session.quit()
        session.reopen_recent(after)
        session.type_over_cell()
        session.ribbon_link()
        session.refused_duration()
        session.split_and_read_work()
        session.quit()
        session.open_from_file_manager(saved)
        session.quit()
        session.open_three_files()
        session.quit()
    finally:
        session.desk.close()
    print("end-to-end session passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
