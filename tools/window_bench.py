#!/usr/bin/env python3
"""Window-level figures of the real program under its own X server: from process start to the
window showing a loaded, scheduled project; peak memory per task; scrolling the grid and chart
from top to bottom; one bar drag. Projects of 1,000, 10,000 and 100,000 tasks come from the
project generator, as .tlpx and as Microsoft Project XML.

usage: tools/window_bench.py <build folder> [task counts...]
Needs Xvfb, xdotool and xwd (tools/dev.sh installs them). Prints one table."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "main",
                                "autotests", "e2e"))
from desk import Desk  # noqa: E402
from tst_e2e_session import is_bar  # noqa: E402


def has_bars(shot):
    return any(True for _ in shot.find(is_bar, (250, 180, shot.width - 450, shot.height - 40), step=4))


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


def baseline_kib(program):
    """Peak memory of the window with no project, subtracted before dividing by tasks."""
    desk = Desk()
    try:
        app = desk.start(program)
        desk.wait_window("Tavloplan", timeout=300)
        desk.settle(3.0)
        return peak_kib(app.pid)
    finally:
        desk.close()


def measure(program, path, tasks):
    desk = Desk()
    try:
        started = time.monotonic()
        app = desk.start(program, path)
        window = desk.wait_window("Tavloplan", timeout=300)
        shown = None
        while time.monotonic() - started < 300:
            if has_bars(desk.shot()):
                shown = time.monotonic() - started
                break
            time.sleep(0.02)
        desk.settle(1.0)
        memory = peak_kib(app.pid)
        x, y, w, h = desk.geometry(window)
        desk.focus(window)

        # Scrolling from top to bottom: Up on the first row wraps to the last one, and the
        # grid and the chart follow it.
        first = next(desk.still_shot().find(is_bar, (250, 180, w - 450, h - 40), step=2), None)
        scroll = float("nan")
        if first:
            desk.click(x + 150, first[1])
            before = desk.still_shot()
            desk.xdo("key", "Up")
            scroll = wait_changed(desk, before)

        # One bar drag in the chart, timed from the release until the screen holds still. A
        # summary's bar does not move by hand, so rows are tried until one bar moves.
        drag = float("nan")
        shot = desk.still_shot()
        rows = {}
        for bx, by in shot.find(is_bar, (250, 180, w - 450, h - 40), step=2):
            rows.setdefault(by // 20, (bx, by))
        for bx, by in list(rows.values())[:6]:
            bx, by = bx + 6, by + 2
            desk.xdo("mousemove", "--sync", bx, by)
            desk.settle(0.2)
            desk.xdo("mousedown", 1)
            for dx in range(10, 130, 10):
                desk.xdo("mousemove", "--sync", bx + dx, by)
                time.sleep(0.03)
            before = desk.shot()
            desk.xdo("mouseup", 1)
            drag = wait_changed(desk, before, timeout=30)
            if drag == drag:  # not NaN: this bar moved
                break
        return shown, memory, scroll, drag
    finally:
        desk.close()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[1])
    counts = [int(n) for n in sys.argv[2:]] or [1000, 10000, 100000]
    program = os.path.join(build, "bin", "Tavloplan")
    generator = os.path.join(build, "tools", "tlprojectgen")
    work = os.path.join(build, "window-bench")
    os.makedirs(work, exist_ok=True)
    empty = baseline_kib(program)
    print("empty window: %.1f MiB peak" % (empty / 1024.0))
    print("%-8s %-5s %10s %12s %12s %12s" % ("tasks", "file", "shown (s)", "KiB/task", "scroll (s)", "drag (s)"))
    for tasks in counts:
        for suffix in ("tlpx", "xml"):
            path = os.path.join(work, "generated-%d.%s" % (tasks, suffix))
            if not os.path.exists(path):
                subprocess.run([generator, str(tasks), path], check=True)
            shown, memory, scroll, drag = measure(program, path, tasks)
            print("%-8d %-5s %10.2f %12.2f %12.2f %12.2f" % (tasks, suffix, shown or float("nan"),
                                                             (memory - empty) / tasks, scroll, drag), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
