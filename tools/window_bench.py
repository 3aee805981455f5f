#!/usr/bin/env python3
"""Window-level figures of the real program under its own X server: from process start to the
window showing a loaded, scheduled project; peak memory per task; scrolling the grid and chart
from top to bottom; one bar drag. Projects of 1,000, 10,000 and 100,000 tasks come from the
project generator, as .tlpx and as Microsoft Project XML.

usage: tools/window_bench.py [--poll] [--start] [--edits] [--push] [--switch] [--save] [--autosave]
                              [--save-as] [--runs N]
                              [--against <old build>] [--log] <build folder> [task counts...]
Needs Xvfb, xdotool and xwd (tools/dev.sh installs them). Prints one table.

--start times only the start and the peak memory (no scroll, no drag); --runs N repeats each
start N times and prints the median; --against times another build's program in turns with this
one (old, new, old, new ...), so that both meet the same load on a shared machine; --log adds
the median of each step the program writes with TAVLO_STARTUP_LOG. --edits opens each .tlpx,
clicks a row and times ten Add Task (Insert) and then ten duration edits (a digit typed into the
row's Duration cell, Return) from the key to the window's last paint, with the resident memory
after each Add Task; with --against, the old build's program and this one in turns. It then saves
its copy of the package and reads it back: the new tasks and the duration typed last must be
there, every other task as it was, or it says so and ends with status 1.

--push opens a chain of eighth-day tasks (tlprojectgen --chain), clicks its first row and types
ten longer and longer durations into it (2 to 11 days), each pushing every task after it: the
time from Return to the settled screen and the resident memory after each, then Ctrl+Z ten
times (the time of each undo). --switch opens the generated package (tasks with resources) and
enters Resource Status (Ctrl+U) and goes back to the Gantt chart (Ctrl+G) five times: the time
of each switch and the resident memory after each round trip. --save opens the generated
package, types a duration into a row a third down and then presses Ctrl+S and Down at once, five
times: the time from Down to the first paint that shows the current row moved (how long a key
pressed right after Ctrl+S waits for its answer), and from Ctrl+S until the file is in place.
--autosave sets the autosave to every minute, types a duration and presses Down and Up in turns
about three times a second until the autosave copy is written: the slowest answer of the keys of
the 20 s before the copy came, and of all. --save-as types a duration and then saves the plan
under a new name three times through the File view's Save As page and its dialog: the time from
the first key after the dialog closed to the paint that answers it, and from Return in the dialog
until the file is on disk.

The start is timed by the X server's own reports (tools/xwatch.py): the bench maps the window at
the screen's corner at the screen's size when it first asks to be shown, as a window manager
maximising it would, and reads back the chart's part of the window at each paint. "first" is the
window's first paint, "shown" the first paint with bars in the chart. --poll times it the way the
bench did before, for comparison: it looks for the window with xdotool every tenth of a second,
moves and resizes it once found, and takes a whole-screen xwd picture every 0.02 s after the last
one; each picture costs a tenth of a second or more of a processor the program needs as well."""

import os
import re
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "main",
                                "autotests", "e2e"))
from desk import Desk  # noqa: E402
from tst_e2e_session import is_bar, is_browse  # noqa: E402
from xwatch import Watcher  # noqa: E402


CHART = (250, 222, 1095, 880)  # where bars are looked for, the window placed at the screen's corner: the
# chart and the grid's right part, which shows no bar colour (the grid's width varies with the project)
# The bars' blue in XRGB little-endian: blue, green, red, pad.
BAR_BLUE = bytes((255, 183, 110))
BAR_RUN = re.compile(rb"(?:[\xeb-\xff][\xa0-\xc8][\x5a-\x8c].)+", re.S)


def bar_rows(shot, box=CHART):
    """Runs of bar colour in box, as {y: [(left, right), ...]}, read straight from the
    picture's bytes: a Python loop over every pixel is too slow to time the first bars."""
    x0, y0, x1, y1 = box
    if shot._step != 4 or not shot._lsb:
        rows = {}
        for x, y in shot.find(is_bar, box):
            rows.setdefault(y, []).append((x, x))
        return rows
    rows = {}
    for y in range(y0, min(y1, shot.height)):
        start = y * shot._line + x0 * 4
        line = shot._pixels[start:start + (x1 - x0) * 4]
        for m in BAR_RUN.finditer(line):
            if m.start() % 4 == 0:
                rows.setdefault(y, []).append((x0 + m.start() // 4, x0 + m.end() // 4 - 1))
    return rows


def has_bars(shot, box=CHART):
    """Whether a bar shows, by the bars' own blue: a plain byte search, fast enough to poll for
    the first bars every few hundredths of a second."""
    x0, y0, x1, y1 = box
    if shot._step != 4 or not shot._lsb:
        return bool(bar_rows(shot, box))
    block, at = shot._pixels, y0 * shot._line
    end = y1 * shot._line
    while True:
        at = block.find(BAR_BLUE, at, end)
        if at < 0:
            return False
        if at % 4 == 0 and x0 <= (at % shot._line) // 4 < x1:
            return True
        at += 1


def grab_points(shot, min_width=40, min_height=10):
    """Middles of bars wide and tall enough to take with the mouse, top to bottom, as
    (x, y, width). A summary's bar is a thin bracket and a milestone a diamond: neither passes."""
    rows = bar_rows(shot)
    found, open_bars, last = [], {}, None

    def close(bars, bottom):
        for (left, right), top in bars.items():
            if bottom - top + 1 >= min_height:
                found.append(((left + right) // 2, (top + bottom) // 2, right - left + 1))

    for y in sorted(rows):
        if last is not None and y != last + 1:
            close(open_bars, last)
            open_bars = {}
        going, matched = {}, set()
        for left, right in rows[y]:
            if right - left + 1 < min_width:
                continue
            key = next((k for k in open_bars if abs(k[0] - left) <= 2 and abs(k[1] - right) <= 2), None)
            if key:
                matched.add(key)
            going[(left, right)] = open_bars[key] if key else y
        close({k: t for k, t in open_bars.items() if k not in matched}, y - 1)
        open_bars, last = going, y
    if last is not None:
        close(open_bars, last)
    return sorted(found, key=lambda bar: bar[1])


def wait_changed(desk, before, timeout=120):
    """Seconds until the screen differs from `before` and then holds still for 0.2 s."""
    start = time.monotonic()
    last, changed_at = before, None
    while time.monotonic() - start < timeout:
        now = desk.shot()
        if not now.same_as(last):
            changed_at = time.monotonic()
            last = now
        elif changed_at is not None and time.monotonic() - changed_at >= 0.2:
            return changed_at - start
        time.sleep(0.02)
    return float("nan")


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


class Picture:
    """Pixels read back from the window, in the form has_bars reads from xwd."""

    def __init__(self, pixels, line):
        self._pixels, self._line, self._step, self._lsb = pixels, line, 4, True
        self.height = len(pixels) // line


def watch_start(desk, program, *args, bars=True):
    """Starts the program with the bench standing in for the window manager; returns the
    process and the seconds from the start to the window's first paint and to the first paint
    that shows bars in the chart (None when bars is false)."""
    watcher = Watcher(desk.display)
    try:
        started = time.monotonic()
        app = desk.start(program, *args)
        watcher.wait_mapped("Tavloplan", (0, 0, desk.width, desk.height), timeout=300)
        first = None
        while time.monotonic() - started < 300:
            painted = watcher.wait_painted(timeout=300)
            if painted is None:
                break
            first = first or painted - started
            if not bars:
                return app, first, None
            grabbed = watcher.grab(CHART)
            if grabbed and has_bars(Picture(*grabbed), (0, 0, CHART[2] - CHART[0], CHART[3] - CHART[1])):
                return app, first, painted - started
        return app, first, None
    finally:
        watcher.close()


def baseline(program, poll=False):
    """Peak memory of the window with no project, subtracted before dividing by tasks, and the
    seconds to its first paint (not timed with --poll)."""
    desk = Desk()
    try:
        if poll:
            app, first = desk.start(program), None
            desk.wait_window("Tavloplan", timeout=300)
        else:
            app, first, _ = watch_start(desk, program, bars=False)
        desk.settle(3.0)
        return peak_kib(app.pid), first
    finally:
        desk.close()


def place(desk, window):
    """No window manager places the window: put it at the screen's corner at the screen's size,
    so that the chart lies where the probes look."""
    desk.xdo("windowmove", window, 0, 0)
    desk.xdo("windowsize", window, desk.width, desk.height)


def ctrl_wheel(desk, button):
    desk.xdo("keydown", "ctrl")
    desk.xdo("click", button)
    desk.xdo("keyup", "ctrl")


def moved(before, after, y):
    """Whether a bar in row y starts further right after the drag than any did before."""
    old = [left for left, _ in before.get(y, [])]
    return any(left > max(old, default=0) + 10 for left, _ in after.get(y, []))


def measure_drag(desk):
    """Seconds from releasing a dragged bar until the screen holds still. At the initial zoom a
    large project's bars are a few pixels wide, so the chart is zoomed in first with Control and
    the wheel, as a user would, until a bar is wide enough to take."""
    cx, cy = (CHART[0] + CHART[2]) // 2, (CHART[1] + CHART[3]) // 2
    desk.xdo("mousemove", "--sync", cx, cy)
    points = []
    for _ in range(24):
        points = grab_points(desk.still_shot(timeout=30))
        if points:
            break
        ctrl_wheel(desk, 4)
    for bx, by, _ in points[:3]:
        before_rows = bar_rows(desk.still_shot(timeout=30))
        desk.xdo("mousemove", "--sync", bx, by)
        desk.settle(0.2)
        desk.xdo("mousedown", 1)
        for dx in range(8, 88, 8):
            desk.xdo("mousemove", "--sync", bx + dx, by)
            time.sleep(0.03)
        before = desk.shot()
        desk.xdo("mouseup", 1)
        drag = wait_changed(desk, before, timeout=60)
        if drag == drag and moved(before_rows, bar_rows(desk.still_shot(timeout=30)), by):
            return drag
    return float("nan")


def poll_start(desk, program, path):
    """The start timed as the bench did before: xdotool and xwd polls."""
    started = time.monotonic()
    app = desk.start(program, path)
    window = desk.wait_window("Tavloplan", timeout=300)
    place(desk, window)
    while time.monotonic() - started < 300:
        if has_bars(desk.shot()):
            return app, None, time.monotonic() - started
        time.sleep(0.02)
    return app, None, None


def startup_steps(desk):
    """The program's own start-up log: {step: wall ms} (see TAVLO_STARTUP_LOG)."""
    steps = {}
    try:
        with open(desk.log_path) as log:
            for line in log:
                m = re.match(r"startup\s+([\d.]+) ms\s+([\d.]+) cpu ms\s+(\d+) faults\s+(.*)", line)
                if m and m.group(4) not in steps:
                    steps[m.group(4)] = (float(m.group(1)), float(m.group(2)))
    except OSError:
        pass
    return steps


def measure_start(program, path=None):
    """One start: seconds to the first paint and to the bars, the peak memory, the program's log."""
    desk = Desk()
    try:
        args = (path,) if path else ()
        app, first, shown = watch_start(desk, program, *args, bars=path is not None)
        desk.settle(1.0 if path else 3.0)
        return first, shown, peak_kib(app.pid), startup_steps(desk)
    finally:
        desk.close()


def median(values):
    values = sorted(v for v in values if v is not None)
    if not values:
        return None
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


def compare_starts(programs, cases, runs, log):
    """Starts of each program in turns, runs times per case; medians per program and case."""
    names = list(programs)
    print("%-8s %-5s %-6s %10s %10s %10s %10s %10s" % ("tasks", "file", "build", "first (s)", "shown (s)",
                                                      "least (s)", "peak MiB", "KiB/task"))
    empties = {}
    for tasks, path in cases:
        results = {name: [] for name in names}
        for _ in range(runs):
            for name in names:
                results[name].append(measure_start(programs[name], path))
        for name in names:
            rows = results[name]
            peak = median([r[2] for r in rows])
            if path is None:
                empties[name] = peak
            per_task = ("%10.2f" % ((peak - empties[name]) / tasks)) if path and name in empties else "%10s" % "-"
            # The least of the runs beside the median: on a shared core the load only ever adds.
            timed = [r[1] if path else r[0] for r in rows]
            print("%-8s %-5s %-6s %10s %10s %10s %10.1f %s" % (
                tasks or "none", os.path.splitext(path)[1][1:] if path else "", name,
                seconds(median([r[0] for r in rows])), seconds(median([r[1] for r in rows])),
                seconds(min((t for t in timed if t is not None), default=None)), peak / 1024.0, per_task), flush=True)
            if log:
                steps = {}
                for r in rows:
                    for step, (wall, cpu) in r[3].items():
                        steps.setdefault(step, []).append((wall, cpu))
                order = sorted(steps, key=lambda step: median([w for w, _ in steps[step]]))
                for step in order:
                    print("    %-44s %7.1f ms %7.1f cpu ms" % (step, median([w for w, _ in steps[step]]),
                                                               median([c for _, c in steps[step]])))


def measure(program, path, poll=False):
    desk = Desk()
    try:
        if poll:
            app, first, shown = poll_start(desk, program, path)
        else:
            app, first, shown = watch_start(desk, program, path)
        window = desk.wait_window("Tavloplan", timeout=60)
        desk.settle(1.0)
        memory = peak_kib(app.pid)
        desk.focus(window)

        # Scrolling from top to bottom: Up on the first row wraps to the last one, and the
        # grid and the chart follow it. Down wraps back to the top for the drag.
        rows = bar_rows(desk.still_shot(timeout=60))
        scroll = float("nan")
        if rows:
            desk.click(150, min(rows))
            before = desk.still_shot(timeout=60)
            desk.xdo("key", "Up")
            scroll = wait_changed(desk, before)
            before = desk.still_shot(timeout=60)
            desk.xdo("key", "Down")
            wait_changed(desk, before)
            desk.still_shot(timeout=60)

        drag = measure_drag(desk)
        return first, shown, memory, scroll, drag
    finally:
        desk.close()


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def key_to_settled(desk, watcher, *keys, quiet=1.0, timeout=30):
    """Seconds from sending the keys until the window's last paint, once no paint has come for
    `quiet` seconds: what the user waits for the screen to show the edit."""
    sent = time.monotonic()
    desk.xdo("key", *keys)
    last = watcher.wait_painted(timeout=timeout)
    while last is not None and time.monotonic() - sent < timeout:
        painted = watcher.wait_painted(timeout=quiet)
        if painted is None:
            break
        last = painted
    return (last - sent) if last is not None else float("nan")


def package_tasks(path):
    """The tasks of a saved package, in order, as (name, duration seconds)."""
    with zipfile.ZipFile(path) as package:
        root = ET.fromstring(package.read("document.xml"))
    return [(t.get("Name", ""), t.get("DurationSecs", "")) for t in root.iter("Task") if t.get("ID") != "0"]


def check_edits(before, after, inserts, days):
    """What the edits should have left: every task of the file as it was, `inserts` new tasks in
    one block, and one of them with the duration typed last, `days` times what a new task gets.
    An empty text when so; else what differs."""
    if len(after) != len(before) + inserts:
        return "%d tasks saved, %d opened and %d added" % (len(after), len(before), inserts)
    at = next((i for i, (old, new) in enumerate(zip(before, after)) if old != new), len(before))
    added = after[at:at + inserts]
    if after[:at] + after[at + inserts:] != before:
        changed = [(old, new) for old, new in zip(before, after[:at] + after[at + inserts:]) if old != new]
        return "tasks of the file changed (name, duration seconds; opened, saved): %s" % changed[:3]
    secs = sorted(int(d or 0) for _, d in added)
    if secs[-1] != days * secs[0] or secs.count(secs[-1]) != 1 or secs.count(secs[0]) != inserts - 1:
        return "the added tasks hold the durations (s) %s; one should hold %d times the others" % (secs, days)
    return ""


def measure_edits(program, path, inserts, durations):
    """Add Task (Insert on a row a third down the screen's rows) `inserts` times, then a
    duration typed into the same row and committed with Return `durations` times: each timed
    from the key to the settled screen, with the resident memory once it settled. The package
    is then saved and read back: the edits must have reached the cells they meant."""
    desk = Desk()
    watcher = Watcher(desk.display)
    try:
        # A copy, saved at the end: the generated package stays as it was for the next run.
        copy = os.path.join(desk.root, os.path.basename(path))
        shutil.copyfile(path, copy)
        app = desk.start(program, copy)
        watcher.wait_mapped("Tavloplan", (0, 0, desk.width, desk.height), timeout=300)
        while watcher.wait_painted(timeout=3.0) is not None:
            pass
        opened = resident_kib(app.pid)
        rows = sorted(bar_rows(desk.still_shot(timeout=60)))
        y = rows[len(rows) // 3] if rows else 400
        # The row's number selects it without opening an editor, whose blinking cursor would
        # keep the screen from ever holding still.
        desk.click(15, y)
        while watcher.wait_painted(timeout=1.5) is not None:
            pass
        adds, durations_s, memory = [], [], []
        for _ in range(inserts):
            adds.append(key_to_settled(desk, watcher, "Insert"))
            memory.append(resident_kib(app.pid))
        # From the row's number, which is on screen until the first edit scrolls the grid to
        # the Duration cell, across to that cell; the cell stays current after each Return,
        # wherever the grid is scrolled, and each value is typed straight into it. (A click on
        # the number after that scroll lands in another column.)
        desk.click(15, y)
        desk.xdo("key", "Right", "Right", "Right", "Right")
        days = 0
        for i in range(durations):
            days = 3 + i % 2
            desk.xdo("key", str(days))
            # The open editor's cursor blinks: the screen never holds still while it is open.
            desk.settle(1.0)
            while watcher.wait_painted(timeout=0.01) is not None:
                pass
            durations_s.append(key_to_settled(desk, watcher, "Return"))
        stamp = os.stat(copy).st_mtime_ns
        desk.xdo("key", "ctrl+s")
        deadline = time.monotonic() + 120
        while os.stat(copy).st_mtime_ns == stamp and time.monotonic() < deadline:
            time.sleep(0.3)
        # Renamed into place whole: read once it is there.
        problem = "the package was not saved within 120 s" if os.stat(copy).st_mtime_ns == stamp else \
            check_edits(package_tasks(path), package_tasks(copy), inserts, days)
        return opened, adds, durations_s, memory, problem
    finally:
        watcher.close()
        desk.close()


def open_settled(desk, watcher, program, path):
    """Starts the program on a copy of `path` and waits for its window to hold still."""
    copy = os.path.join(desk.root, os.path.basename(path))
    shutil.copyfile(path, copy)
    app = desk.start(program, copy)
    watcher.wait_mapped("Tavloplan", (0, 0, desk.width, desk.height), timeout=300)
    while watcher.wait_painted(timeout=3.0) is not None:
        pass
    return app


def measure_push(program, path, edits):
    """Longer and longer durations typed into the first task of a chain, each pushing every
    task after it, then as many undos: seconds to the settled screen of each, and the
    resident memory after each edit."""
    desk = Desk()
    watcher = Watcher(desk.display)
    try:
        app = open_settled(desk, watcher, program, path)
        opened = resident_kib(app.pid)
        rows = sorted(bar_rows(desk.still_shot(timeout=60)))
        y = rows[0] if rows else 240
        desk.click(15, y)
        while watcher.wait_painted(timeout=1.5) is not None:
            pass
        desk.xdo("key", "Right", "Right", "Right", "Right")
        pushes, memory, undos = [], [], []
        for i in range(edits):
            desk.xdo("type", str(i + 2))
            desk.settle(1.0)
            while watcher.wait_painted(timeout=0.01) is not None:
                pass
            pushes.append(key_to_settled(desk, watcher, "Return", timeout=120))
            memory.append(resident_kib(app.pid))
        for _ in range(edits):
            undos.append(key_to_settled(desk, watcher, "ctrl+z", timeout=120))
        return opened, pushes, memory, undos, resident_kib(app.pid)
    finally:
        watcher.close()
        desk.close()


def measure_switches(program, path, rounds):
    """Resource Status entered and left `rounds` times: seconds to the settled screen of each
    switch, and the resident memory after each round trip."""
    desk = Desk()
    watcher = Watcher(desk.display)
    try:
        app = open_settled(desk, watcher, program, path)
        opened = resident_kib(app.pid)
        enters, leaves, memory = [], [], []
        for _ in range(rounds):
            enters.append(key_to_settled(desk, watcher, "ctrl+u", timeout=300))
            leaves.append(key_to_settled(desk, watcher, "ctrl+g", timeout=300))
            memory.append(resident_kib(app.pid))
        return opened, enters, leaves, memory
    finally:
        watcher.close()
        desk.close()


def file_stamp(path):
    """What tells a file put in another's place from it: its inode and modification time."""
    st = os.stat(path)
    return st.st_ino, st.st_mtime_ns


def duration_cell(desk, watcher):
    """Makes the Duration cell of a row a third down current. Returns the band of rows around
    it, across the window: Down moves the current cell out of it and the next row's into it,
    and nothing else draws there meanwhile."""
    rows = sorted(bar_rows(desk.still_shot(timeout=60)))
    y = rows[len(rows) // 3] if rows else 400
    desk.click(15, y)
    while watcher.wait_painted(timeout=1.5) is not None:
        pass
    desk.xdo("key", "Right", "Right", "Right", "Right")
    while watcher.wait_painted(timeout=1.0) is not None:
        pass
    return (0, max(0, y - 45), desk.width, min(desk.height, y + 75))


def measure_saves(program, path, saves):
    """A duration typed into a row and committed, then Ctrl+S and Down sent at once, `saves`
    times: seconds from Down until a paint shows the current row moved, and from Ctrl+S until
    the file is in place; the saved package must hold every task."""
    desk = Desk()
    watcher = Watcher(desk.display)
    try:
        app = open_settled(desk, watcher, program, path)
        copy = os.path.join(desk.root, os.path.basename(path))
        opened = resident_kib(app.pid)
        band = duration_cell(desk, watcher)
        waits, whole = [], []
        days = 0
        for i in range(saves):
            days = 3 + i % 2
            desk.xdo("key", str(days))
            desk.settle(1.0)
            while watcher.wait_painted(timeout=0.01) is not None:
                pass
            key_to_settled(desk, watcher, "Return", timeout=120)
            before = watcher.grab(band)
            stamp = file_stamp(copy)
            sent = time.monotonic()
            desk.xdo("key", "--delay", "0", "ctrl+s", "Down")
            pressed = time.monotonic()
            answered = None
            while time.monotonic() - sent < 120:
                painted = watcher.wait_painted(timeout=120)
                if painted is None:
                    break
                if watcher.grab(band) != before:
                    answered = painted
                    break
            while file_stamp(copy) == stamp and time.monotonic() - sent < 120:
                time.sleep(0.02)
            saved = time.monotonic()
            waits.append((answered - pressed) if answered is not None else float("nan"))
            whole.append(saved - sent if file_stamp(copy) != stamp else float("nan"))
            # Back to the row edited, for the next duration.
            key_to_settled(desk, watcher, "Up", timeout=60)
        problem = ""
        if any(w != w for w in whole):
            problem = "a save did not replace the file within 120 s"
        elif len(package_tasks(copy)) != len(package_tasks(path)):
            problem = "the saved package holds another number of tasks than the opened one"
        return opened, waits, whole, problem
    finally:
        watcher.close()
        desk.close()


def settings_file(desk, body):
    """The program's settings, written before it starts, as the Options page stores them."""
    folder = os.path.join(desk.root, "config", "Tavlo", "TavloProject")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.xml"), "w") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<Settings Version="2.1">\n'
                  '    <Language V="en"/>\n%s</Settings>\n' % body)
    return folder


def edit_row(desk, watcher):
    """Types a duration into a row a third down and commits it: the plan has an unsaved edit.
    Returns the band of rows around it, across the window."""
    band = duration_cell(desk, watcher)
    desk.xdo("key", "3")
    desk.settle(1.0)
    key_to_settled(desk, watcher, "Return", timeout=120)
    return band


def key_answer(desk, watcher, band, key, timeout=120):
    """Seconds from `key` until a paint changes the band of rows; NaN when none did."""
    before = watcher.grab(band)
    sent = time.monotonic()
    desk.xdo("key", "--delay", "0", key)
    while time.monotonic() - sent < timeout:
        painted = watcher.wait_painted(timeout=timeout)
        if painted is None:
            break
        if watcher.grab(band) != before:
            return painted - sent
    return float("nan")


def measure_autosave(program, path):
    """The autosave copy every minute, the plan holding an unsaved edit: Down and Up pressed in
    turns about three times a second from the edit until the copy is written and a few seconds
    after; the slowest answer of the keys sent while the copy was being written (from the
    timer's minute to the copy in place) and of all of them, and when the copy came."""
    desk = Desk()
    watcher = Watcher(desk.display)
    try:
        folder = settings_file(desk, '    <AutoSaveElapse V="60"/>\n')
        copies = os.path.join(folder, "autosave")
        open_settled(desk, watcher, program, path)
        started = time.monotonic()
        band = edit_row(desk, watcher)
        answers = []
        written = None
        keys = ("Down", "Up")
        while time.monotonic() - started < 150:
            sent = time.monotonic()
            answers.append((sent, key_answer(desk, watcher, band, keys[len(answers) % 2])))
            if written is None and os.path.isdir(copies) and any(
                    name.endswith(".tlpx") for name in os.listdir(copies)):
                written = time.monotonic()
            if written is not None and time.monotonic() - written > 3:
                break
            time.sleep(max(0.0, 0.3 - (time.monotonic() - sent)))
        if written is None:
            return None, None, None, "no autosave copy within 150 s"
        # The copy is written aside and put in place whole, so the keys of the 20 s before it
        # came cover its writing at every size measured (7 s at 100,000 tasks when the window
        # wrote it itself).
        during = max((a for t, a in answers if written - 20 <= t <= written), default=float("nan"))
        return during, max(a for _, a in answers), written - started, ""
    finally:
        watcher.close()
        desk.close()


def save_as_dialog(desk, watcher, window):
    """The File view's Save As page and its Browse button, as a planner reaches the dialog."""
    desk.click(29, 43)  # the File tab, the window at the screen's corner
    desk.settle(1.0)
    desk.click(40, 80 + 38 * 3)  # Save As, the fourth entry of the view's list
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        points = list(desk.shot().find(is_browse, (440, 40, 700, 160), step=2))
        if len(points) >= 12:
            desk.click(sum(p[0] for p in points) // len(points), sum(p[1] for p in points) // len(points))
            return desk.wait_window("^Save As$")
        time.sleep(0.3)
    raise RuntimeError("the Save As page's Browse button did not show")


def measure_save_as(program, path, saves):
    """Save As to a new file `saves` times, a duration edit before each: seconds from the first
    key after the dialog closed (Down) until a paint shows the current row moved, and from
    Return in the dialog until the file is whole on disk."""
    desk = Desk()
    watcher = Watcher(desk.display)
    try:
        open_settled(desk, watcher, program, path)
        window = desk.wait_window("Tavloplan")
        band = edit_row(desk, watcher)
        waits, whole = [], []
        for i in range(saves):
            target = os.path.join(desk.root, "saved-as-%d.tlpx" % i)
            dialog = save_as_dialog(desk, watcher, window)
            desk.focus(dialog)
            desk.key("alt+n")
            desk.key("ctrl+a")
            desk.type(target)
            sent = time.monotonic()
            desk.xdo("key", "--delay", "0", "Return")
            desk.wait_gone(dialog, timeout=120)
            desk.focus(window)
            waits.append(key_answer(desk, watcher, band, ("Down", "Up")[i % 2]))
            while not os.path.exists(target) and time.monotonic() - sent < 120:
                time.sleep(0.02)
            whole.append(time.monotonic() - sent if os.path.exists(target) else float("nan"))
            desk.settle(1.0)
        problem = ""
        if any(w != w for w in whole):
            problem = "a Save As did not write its file within 120 s"
        elif len(package_tasks(target)) != len(package_tasks(path)):
            problem = "the package saved as holds another number of tasks than the opened one"
        return waits, whole, problem
    finally:
        watcher.close()
        desk.close()


def ms(values):
    return " ".join("%.0f" % (v * 1000) for v in values)


def mib(values):
    return " ".join("%.0f" % (v / 1024.0) for v in values)


def seconds(value):
    return "%.3f" % value if value is not None else "-"


def main():
    args = sys.argv[1:]
    flags = {"--poll": False, "--start": False, "--log": False, "--edits": False, "--push": False,
             "--switch": False, "--save": False, "--autosave": False, "--save-as": False}
    runs, against = 1, None
    rest = []
    while args:
        arg = args.pop(0)
        if arg in ("-h", "--help"):
            print(__doc__)
            return 0
        if arg in flags:
            flags[arg] = True
        elif arg == "--runs" and args:
            runs = int(args.pop(0))
        elif arg == "--against" and args:
            against = os.path.abspath(args.pop(0))
        elif arg.startswith("-"):
            # Not a build folder: a mistyped option must not start X servers in a folder named after it.
            print("unknown option %s\n" % arg, file=sys.stderr)
            print(__doc__, file=sys.stderr)
            return 2
        else:
            rest.append(arg)
    args, poll = rest, flags["--poll"]
    if not args:
        print(__doc__)
        return 2
    build = os.path.abspath(args[0])
    if not os.path.isfile(os.path.join(build, "bin", "Tavloplan")):
        print("no bin/Tavloplan in %s: give the build folder\n" % build, file=sys.stderr)
        print(__doc__, file=sys.stderr)
        return 2
    counts = [int(n) for n in args[1:]] or [1000, 10000, 100000]
    program = os.path.join(build, "bin", "Tavloplan")
    generator = os.path.join(build, "tools", "tlprojectgen")
    work = os.path.join(build, "window-bench")
    os.makedirs(work, exist_ok=True)

    def generated(tasks, chain=False):
        """The generated package of that many tasks, made once and kept for later runs."""
        path = os.path.join(work, "%s-%d.tlpx" % ("chain" if chain else "generated", tasks))
        if not os.path.exists(path):
            subprocess.run([generator, str(tasks), path] + (["--chain"] if chain else []), check=True)
        return path

    programs = [("", program)]
    if against:
        programs = [("old ", os.path.join(against, "bin", "Tavloplan")), ("new ", program)]
    if flags["--save"]:
        failed = False
        for tasks in counts:
            path = generated(tasks)
            for _ in range(runs):
                for label, binary in programs:
                    opened, waits, whole, problem = measure_saves(binary, path, 5)
                    print("%s%d tasks: opened %.0f MiB; key after Ctrl+S answered (ms) %s; whole save (ms) %s"
                          % (label, tasks, opened / 1024.0, ms(waits), ms(whole)), flush=True)
                    if problem:
                        print("%s%d tasks: %s" % (label, tasks, problem), file=sys.stderr, flush=True)
                        failed = True
        return 1 if failed else 0
    if flags["--autosave"] or flags["--save-as"]:
        failed = False
        for tasks in counts:
            path = generated(tasks)
            for _ in range(runs):
                for label, binary in programs:
                    problem = ""
                    if flags["--autosave"]:
                        during, slowest, came, problem = measure_autosave(binary, path)
                        if not problem:
                            print("%s%d tasks: autosave copy after %.0f s; slowest key while it was written "
                                  "(ms) %.0f; slowest of every key (ms) %.0f"
                                  % (label, tasks, came, during * 1000, slowest * 1000), flush=True)
                    if flags["--save-as"] and not problem:
                        waits, whole, problem = measure_save_as(binary, path, 3)
                        print("%s%d tasks: key after Save As answered (ms) %s; Save As until the file is "
                              "whole (ms) %s" % (label, tasks, ms(waits), ms(whole)), flush=True)
                    if problem:
                        print("%s%d tasks: %s" % (label, tasks, problem), file=sys.stderr, flush=True)
                        failed = True
        return 1 if failed else 0
    if flags["--push"] or flags["--switch"]:
        for tasks in counts:
            for _ in range(runs):
                for label, binary in programs:
                    if flags["--push"]:
                        path = generated(tasks, chain=True)
                        opened, pushes, memory, undos, after = measure_push(binary, path, 10)
                        print("%s%d-task chain: opened %.0f MiB; pushing edit (ms) %s; MiB after each %s; "
                              "undo (ms) %s; MiB after the undos %.0f"
                              % (label, tasks, opened / 1024.0, ms(pushes), mib(memory), ms(undos), after / 1024.0),
                              flush=True)
                    if flags["--switch"]:
                        path = generated(tasks)
                        opened, enters, leaves, memory = measure_switches(binary, path, 5)
                        print("%s%d tasks: opened %.0f MiB; Resource Status (ms) %s; back (ms) %s; "
                              "MiB after each round trip %s"
                              % (label, tasks, opened / 1024.0, ms(enters), ms(leaves), mib(memory)), flush=True)
        return 0
    if flags["--edits"]:
        failed = False
        for tasks in counts:
            path = generated(tasks)
            # With --against, the two programs in turns, so that both meet the same load.
            programs = [("", program)]
            if against:
                programs = [("old ", os.path.join(against, "bin", "Tavloplan")), ("new ", program)]
            for _ in range(runs):
                for label, binary in programs:
                    opened, adds, durations, memory, problem = measure_edits(binary, path, 10, 10)
                    print("%s%d tasks: opened %.0f MiB; Add Task (ms) %s; duration (ms) %s; MiB after each Add Task %s"
                          % (label, tasks, opened / 1024.0, " ".join("%.0f" % (a * 1000) for a in adds),
                             " ".join("%.0f" % (d * 1000) for d in durations),
                             " ".join("%.0f" % (m / 1024.0) for m in memory)), flush=True)
                    if problem:
                        # Figures of edits that went elsewhere time something else.
                        print("%s%d tasks: the edits did not reach their cells: %s" % (label, tasks, problem),
                              file=sys.stderr, flush=True)
                        failed = True
        return 1 if failed else 0
    if flags["--start"] or against or runs > 1:
        if flags["--log"]:
            os.environ["TAVLO_STARTUP_LOG"] = "1"
        cases = [(0, None)]
        for tasks in counts:
            for suffix in ("tlpx", "xml"):
                path = os.path.join(work, "generated-%d.%s" % (tasks, suffix))
                if not os.path.exists(path):
                    subprocess.run([generator, str(tasks), path], check=True)
                cases.append((tasks, path))
        programs = {"new": program}
        if against:
            programs = {"old": os.path.join(against, "bin", "Tavloplan"), "new": program}
        compare_starts(programs, cases, runs, flags["--log"])
        return 0
    empty, empty_first = baseline(program, poll)
    print("empty window: %.1f MiB peak, first paint %s s" % (empty / 1024.0, seconds(empty_first)))
    print("%-8s %-5s %10s %10s %12s %12s %12s" % ("tasks", "file", "first (s)", "shown (s)", "KiB/task",
                                                  "scroll (s)", "drag (s)"))
    for tasks in counts:
        for suffix in ("tlpx", "xml"):
            path = os.path.join(work, "generated-%d.%s" % (tasks, suffix))
            if not os.path.exists(path):
                subprocess.run([generator, str(tasks), path], check=True)
            first, shown, memory, scroll, drag = measure(program, path, poll)
            print("%-8d %-5s %10s %10s %12.2f %12.2f %12.2f" % (tasks, suffix, seconds(first), seconds(shown),
                                                                (memory - empty) / tasks, scroll, drag), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
