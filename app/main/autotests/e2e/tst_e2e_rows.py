#!/usr/bin/env python3
"""Grid and chart as one under real keys, judged by their pixels: tasks added at the end of a
project and undone leave the selected row's band at the same height in grid and chart; a
duration typed into the grid that moves the plan's finish leaves every bar under its own date in
the chart's header, after the edit, its undo and its redo; a zoom with the chart's + button stays
through an edit, its undo and its redo, with every bar under its own date.

usage: tst_e2e_rows.py <path of Tavloplan> <path of tlprojectgen>"""

import datetime
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tst_e2e_session import Session  # noqa: E402

# The selected row's band, the same in grid and chart.
BAND = (255, 240, 226)
# The chart's header lines between cells, and the fill of its non-working days.
HEADER_LINE = (190, 190, 190)
DAY_OFF = (224, 240, 255)
# The strokes of the chart's zoom buttons.
PLUS = (115, 115, 115)
# The chart's viewport at the desk's size: from the splitter to its vertical scroll bar.
CHART_RIGHT = 1110
BODY = (240, 880)


def near(rgb, colour, tolerance=3):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, colour))


FIRST_MONDAY = datetime.date(2024, 1, 8)


def chain_starts(days):
    """The start dates of a chain of tasks lasting the given working days, from the first
    Monday, each starting on the working day after the one before ends."""
    starts, day = [], FIRST_MONDAY
    for length in days:
        while day.weekday() >= 5:
            day += datetime.timedelta(days=1)
        starts.append(day)
        for _ in range(length):
            day += datetime.timedelta(days=1)
            while day.weekday() >= 5:
                day += datetime.timedelta(days=1)
    return starts


def chain_xml(count):
    """One-day tasks from Monday 2024-01-08, each after the one before, on working days: eight
    of them end on Wednesday of the next week, which the chart fits at its widest days."""
    tasks = []
    for uid, day in enumerate(chain_starts([1] * count), 1):
        link = ("<PredecessorLink><PredecessorUID>%d</PredecessorUID><Type>1</Type></PredecessorLink>" % (uid - 1)
                if uid > 1 else "")
        tasks.append("<Task><UID>%d</UID><ID>%d</ID><Name>Task %d</Name><OutlineLevel>1</OutlineLevel>"
                     "<Start>%sT08:00:00</Start><Finish>%sT17:00:00</Finish>%s</Task>"
                     % (uid, uid, uid, day, day, link))
    return ('<?xml version="1.0"?><Project xmlns="http://schemas.microsoft.com/project">'
            "<DefaultStartTime>08:00:00</DefaultStartTime><DefaultFinishTime>17:00:00</DefaultFinishTime>"
            "<Tasks>%s</Tasks></Project>" % "".join(tasks))


class RowsRun(Session):
    def band(self, shot, xs):
        """The selected row's band along the columns xs as (top, bottom), or None."""
        ys = [y for y in range(*BODY) if any(near(shot.pixel(x, y), BAND) for x in xs)]
        return (min(ys), max(ys)) if ys else None

    def bands_agree(self, what):
        """The band the grid draws behind the selected row, and the chart's beside it."""
        self.begin(what)
        shot = self.desk.still_shot()
        x0, y0, _, _ = self.desk.geometry(self.window)
        grid = self.band(shot, [x0 + x for x in (20, 60, 120, 200, 400)])
        chart = self.band(shot, [x0 + x for x in range(self.SPLITTER_X + 10, CHART_RIGHT, 23)])
        self.check(grid is not None and grid[1] - grid[0] >= self.ROW // 2, "the grid shows a selected row: %s"
                   % (grid,))
        self.check(chart is not None and abs(chart[0] - grid[0]) <= 2 and abs(chart[1] - grid[1]) <= 2,
                   "the chart bands the row the grid selects: grid %s, chart %s" % (grid, chart))

    def add_and_undo(self, generator):
        path = os.path.join(self.files, "rows.tlpx")
        subprocess.run([generator, "50", path], check=True, capture_output=True)
        self.begin("open fifty tasks")
        self.launch(path)
        self.desk.settle(1.0)
        self.desk.click(*self.cell(0, "id"))
        self.desk.key("ctrl+End")
        self.bands_agree("the last row")
        for _ in range(5):
            self.desk.key("Return")  # a task added at the end, made current
        self.bands_agree("five tasks added")
        for _ in range(5):
            self.desk.key("ctrl+z")
        self.bands_agree("the five undone")
        self.desk.key("ctrl+shift+z", "ctrl+shift+z")
        self.bands_agree("two redone")

    def scale(self):
        """The header's cells along the chart as their left edges, and the first working day's."""
        shot = self.desk.still_shot()
        x0, y0, _, _ = self.desk.geometry(self.window)
        # The header's two bands are split by a line; the cells' lines run below it.
        probe = x0 + self.SPLITTER_X + 40
        lines = [y for y in range(y0 + 180, y0 + 250) if shot.pixel(probe, y) == HEADER_LINE]
        self.check(len(lines) >= 2, "the chart's header shows its bands: %s" % lines)
        y = lines[-2] + 2
        edges = [x for x in range(x0 + self.SPLITTER_X, x0 + CHART_RIGHT) if shot.pixel(x, y) == HEADER_LINE]
        self.check(len(edges) >= 4, "the header shows its cells: %s" % edges)
        # The days off, read on the last row: the first working cell after them is Monday.
        row = y0 + self.ROW0_Y + 7 * self.ROW - self.ROW // 2 + 3
        off = [near(shot.pixel((a + b) // 2, row), DAY_OFF, 6) for a, b in zip(edges, edges[1:])]
        monday = next((edges[i + 1] for i in range(len(off) - 1) if off[i] and not off[i + 1]), None)
        self.check(monday is not None, "the chart shades days off in the header's cells: %s, %s" % (edges, off))
        return edges, monday

    def bars_under_dates(self, what, days, cell=None):
        """Each task's bar starts under its own start date's cell of the header, the tasks being a
        chain of the given working days from the first Monday; `cell`, when given, is the
        width the header's days must have. Returns the width they have."""
        self.begin(what)
        edges, monday = self.scale()
        width = edges[monday_index(edges, monday) + 1] - monday if monday != edges[-1] else 0
        self.check(width > 0 and all(abs((b - a) - width) <= 1 for a, b in zip(edges, edges[1:])),
                   "the header's cells are days of one width: %s" % edges)
        if cell is not None:
            self.check(abs(width - cell) <= 1, "the header's days are %d px wide, zoomed to %d px" % (width, cell))
        x0, y0, _, _ = self.desk.geometry(self.window)
        # Each bar by the row it stands on.
        found = {round((y - (y0 + self.ROW0_Y)) / self.ROW): left for left, _, y in self.bars()}
        first = monday_index(edges, monday)
        shown = 0
        for row, start in enumerate(chain_starts(days)):
            index = first + (start - FIRST_MONDAY).days
            # A bar whose date's cell is out of sight is not looked for.
            if index + 1 >= len(edges):
                continue
            shown += 1
            left = found.get(row)
            self.check(left is not None and abs(left - edges[index]) <= 3,
                       "Task %d starts on %s, under the header's cell at %d: its bar starts at %s (cells %s)"
                       % (row + 1, start, edges[index], left, edges))
        self.check(shown >= 3, "the first bars' dates show in the header: %s" % edges)
        return width

    def duration_moves_finish(self):
        path = os.path.join(self.files, "chain.xml")
        with open(path, "w") as out:
            out.write(chain_xml(8))
        self.begin("open the chain")
        self.launch(path)
        self.desk.settle(1.0)
        plan = [1] * 8
        self.bars_under_dates("the chain as opened", plan)
        # Task 2 by its ID cell, then right to its Duration cell, and three days typed.
        self.desk.click(*self.cell(1, "id"))
        self.desk.key("Right", "Right", "Right", "Right")
        self.edit_cell("3")
        self.desk.settle(0.8)
        longer = [1, 3] + [1] * 6
        self.bars_under_dates("a longer Task 2", longer)
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        self.bars_under_dates("the duration undone", plan)
        self.desk.key("ctrl+shift+z")
        self.desk.settle(0.8)
        self.bars_under_dates("the duration redone", longer)

    def zoom_button(self):
        """Clicks the chart's + button, which shows in its header's right corner while the
        pointer is over the chart: found by its upright stroke, the only one in that band."""
        x0, y0, _, _ = self.desk.geometry(self.window)
        top = y0 + self.ROW0_Y - self.ROW // 2 - 40
        self.desk.xdo("mousemove", "--sync", x0 + CHART_RIGHT - 200, y0 + 500)
        self.desk.settle(0.5)
        shot = self.desk.still_shot()
        plus = [(x, y) for x in range(x0 + self.SPLITTER_X, x0 + CHART_RIGHT + 30) for y in range(top, top + 12)
                if all(shot.pixel(x, y + dy) == PLUS for dy in range(7))]
        self.check(plus, "the chart's header shows its + button")
        x, y = plus[-1]
        self.desk.click(x, y + 3)
        self.desk.settle(0.8)
        # The pointer off the header, so that its buttons cover no cell line.
        self.desk.xdo("mousemove", "--sync", x0 + CHART_RIGHT - 200, y0 + 700)
        self.desk.settle(0.5)

    def zoom_stays(self):
        """Thirty one-day tasks: the chart fits them at 20 px a day; one step in with the + button
        gives 60 px a day, which an edit that moves the finish, its undo and its redo keep."""
        path = os.path.join(self.files, "thirty.xml")
        with open(path, "w") as out:
            out.write(chain_xml(30))
        self.begin("open thirty tasks")
        self.launch(path)
        self.desk.settle(1.0)
        plan = [1] * 30
        fitted = self.bars_under_dates("thirty tasks as opened", plan)
        self.zoom_button()
        zoomed = self.bars_under_dates("zoomed in with the + button", plan)
        self.check(zoomed > fitted, "the + button zooms in: %d px a day, was %d" % (zoomed, fitted))
        self.desk.click(*self.cell(1, "id"))
        self.desk.key("Right", "Right", "Right", "Right")
        self.edit_cell("4")
        self.desk.settle(0.8)
        longer = [1, 4] + [1] * 28
        self.bars_under_dates("zoomed, a longer Task 2", longer, zoomed)
        self.desk.key("ctrl+z")
        self.desk.settle(0.8)
        self.bars_under_dates("zoomed, the duration undone", plan, zoomed)
        self.desk.key("ctrl+shift+z")
        self.desk.settle(0.8)
        self.bars_under_dates("zoomed, the duration redone", longer, zoomed)


def monday_index(edges, monday):
    return edges.index(monday)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, generator = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    # Each part on a desk of its own: the program is left with unsaved changes.
    for part in (lambda run: run.add_and_undo(generator), lambda run: run.duration_moves_finish(),
                 lambda run: run.zoom_stays()):
        run = RowsRun(program)
        try:
            part(run)
        finally:
            run.desk.close()
    print("end-to-end rows and scale passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
