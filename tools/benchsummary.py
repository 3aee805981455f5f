#!/usr/bin/env python3
"""The targets of the large-project work, each with its figure and its yardstick from one
run of the benchmarks: tools/benchsummary.py <folder of Google Benchmark JSON files>.

tools/dev.sh bench writes one JSON file per benchmark program (--benchmark_out) and calls
this at the end. A target whose benchmark did not run (or was renamed) is listed as not
measured, so that a missing figure shows rather than passing unseen. The yardstick is the
figure the target is judged against in the same run: the linear exponent 1, the tenth edit,
the way before a change, the same project as Project XML, or a fixed frame budget.
"""
import json
import os
import sys

# Each target: what it says, the benchmark (program, name as Google Benchmark prints it)
# and the counter that holds its figure ("time" for the benchmark's own real time in ms),
# then the yardstick: a number, or another figure of the same run, and the largest ratio
# of figure to yardstick the target allows.
TARGETS = [
    # Growth from 10,000 to 100,000 tasks (the import to 1,000,000): at most linear.
    ("full reschedule, growth 10k to 100k",
     ("bench_reschedule", "rescheduleGrowth/10000/100000/iterations:1/manual_time", "exponent"), 1.0, 1.1),
    ("late dates of a chain, growth 10k to 100k",
     ("bench_reschedule", "lateDatesGrowth/10000/100000/iterations:1/manual_time", "exponent"), 1.0, 1.1),
    ("push of links from many heads, growth 10k to 100k (copies of one plan)",
     ("bench_pushlinks", "pushLinksGrowthOfCopies/10000/100000/iterations:1/manual_time", "exponent"), 1.0, 1.1),
    ("push of links, each moved task's cost, growth 10k to 100k (one generated plan)",
     ("bench_pushlinks", "pushLinksGrowth/10000/100000/iterations:1/manual_time", "perMovedExponent"), None, None),
    ("import of empty tasks, growth 100k to 1M",
     ("bench_mspdiscale", "importEmptyTasksGrowth/100000/1000000/iterations:1/manual_time", "exponent"), 1.0, 1.1),
    # The axis growing past the finish on a month scale, against the way before.
    ("chain pushed a year past the finish on months, 10k (ms)",
     ("bench_axisgrowth", "chainPastFinishOnMonths/10000/iterations:1/manual_time", "afterMs"),
     ("bench_axisgrowth", "chainPastFinishOnMonths/10000/iterations:1/manual_time", "beforeMs"), 1.0),
    # Interactions at 100,000 tasks.
    ("first edit against the tenth, 100k (ms)",
     ("bench_move", "firstAndTenthEdit/100000/iterations:1/manual_time", "firstMs"),
     ("bench_move", "firstAndTenthEdit/100000/iterations:1/manual_time", "tenthMs"), 1.0),
    ("undo and redo of a move, 100k (ms)", ("bench_move", "undoRedoMove/100000", "time"), 100.0, 1.0),
    # Every task of the chain moves: shown beside the others, not a target of its own.
    ("move of a 100k chain's head with its undo step (ms)", ("bench_move", "moveWithUndoStep/100000", "time"),
     None, None),
    # The same, as the window makes them, with the grid and chart brought up to date.
    ("cell edit commit with repaint, 100k (ms)", ("bench_gridedit", "editDuration/100000", "time"), 100.0, 1.0),
    ("indent with repaint, 100k (ms)", ("bench_gridedit", "indent/100000", "time"), 100.0, 1.0),
    ("link from the ribbon with repaint, 100k (ms)", ("bench_gridedit", "linkFromRibbon/100000", "time"), 100.0, 1.0),
    ("undo and redo of a move with repaint, 100k (ms)",
     ("bench_gridedit", "undoRedoMove/100000", "time"), 100.0, 1.0),
    ("first undo of a move with repaint, 100k (ms)",
     ("bench_gridedit", "undoRedoMove/100000", "firstUndoMs"), 100.0, 1.0),
    # The same in the whole window offscreen, from the key to the end of the last paint it
    # caused, the window's idle work included; and the memory the undo history of the edits keeps.
    ("Add Task, key to settled screen, first, 100k (ms)",
     ("bench_windowedit", "keyToSettled/100000/iterations:1/manual_time", "firstAddMs"), 100.0, 1.0),
    ("Add Task, key to settled screen, tenth, 100k (ms)",
     ("bench_windowedit", "keyToSettled/100000/iterations:1/manual_time", "tenthAddMs"), 100.0, 1.0),
    ("duration typed and committed, key to settled screen, first, 100k (ms)",
     ("bench_windowedit", "keyToSettled/100000/iterations:1/manual_time", "firstDurationMs"), 100.0, 1.0),
    ("duration typed and committed, key to settled screen, tenth, 100k (ms)",
     ("bench_windowedit", "keyToSettled/100000/iterations:1/manual_time", "tenthDurationMs"), 100.0, 1.0),
    ("resident memory after 1 Add Task, 100k (MiB)",
     ("bench_windowedit", "memoryPerEdit/100000/iterations:1/manual_time", "after1MiB"),
     ("bench_windowedit", "memoryPerEdit/100000/iterations:1/manual_time", "openedMiB"), None),
    ("resident memory after 10 Add Task, 100k (MiB)",
     ("bench_windowedit", "memoryPerEdit/100000/iterations:1/manual_time", "after10MiB"),
     ("bench_windowedit", "memoryPerEdit/100000/iterations:1/manual_time", "openedMiB"), None),
    ("resident memory after 60 Add Task against the opened project, 100k (MiB)",
     ("bench_windowedit", "memoryPerEdit/100000/iterations:1/manual_time", "after60MiB"),
     ("bench_windowedit", "memoryPerEdit/100000/iterations:1/manual_time", "openedMiB"), 1.5),
    # Interactions at 10,000 tasks.
    ("cell edit commit, 10k (ms)", ("bench_gridedit", "editDuration/10000", "time"), 30.0, 1.0),
    ("indent, 10k (ms)", ("bench_gridedit", "indent/10000", "time"), 100.0, 1.0),
    ("drag step of a generated task, 10k (ms)", ("bench_chartdrag", "dragGeneratedTask/10000", "time"), 16.0, 1.0),
    ("drag step at the head of a chain, 10k (ms)", ("bench_chartdrag", "dragChainHead", "time"), 16.0, 1.0),
    ("drag step of a generated task, 100k (ms)", ("bench_chartdrag", "dragGeneratedTask/100000", "time"), 16.0, 1.0),
    # Opening: the package against the same project as Project XML.
    (".tlpx opened against Project XML imported, 100k (ms)",
     ("bench_packagescale", "openPackageAgainstProjectXml/100000/iterations:5", "packageMs"),
     ("bench_packagescale", "openPackageAgainstProjectXml/100000/iterations:5", "projectXmlMs"), 1.3),
]

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(folder):
    runs = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        program = name[: -len(".json")]
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
                continue
            runs[(program, b["name"])] = b
    return runs


def figure(runs, ref):
    program, name, counter = ref
    b = runs.get((program, name))
    if b is None:
        return None
    if counter == "time":
        return b["real_time"] * TO_MS.get(b.get("time_unit", "ns"), 1e-6)
    value = b.get(counter)
    return float(value) if value is not None else None


def judge(runs, targets=TARGETS):
    """One row per target: its text, figure, yardstick and verdict ("met", "not met",
    "shown" or "not measured")."""
    rows = []
    for text, ref, yard, limit in targets:
        value = figure(runs, ref)
        yardstick = figure(runs, yard) if isinstance(yard, tuple) else yard
        if limit is None:
            rows.append((text, value, yardstick, "shown" if value is not None else "not measured"))
            continue
        if value is None or yardstick is None:
            rows.append((text, None, None, "not measured"))
            continue
        if isinstance(yard, tuple):
            verdict = ("met" if value <= yardstick * limit else "not met") + " (at most %.2f x)" % limit
        else:
            bound = yardstick * limit if yardstick else limit
            verdict = ("met" if value <= bound else "not met") + " (at most %.3g)" % bound
        rows.append((text, value, yardstick, verdict))
    return rows


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        print("usage: benchsummary.py <folder of benchmark JSON files>", file=sys.stderr)
        return 2
    judged = judge(load(sys.argv[1]))
    rows = [("target", "figure", "yardstick", "verdict")]
    for text, value, yardstick, verdict in judged:
        shown = ["-" if v is None else "%.3g" % v for v in (value, yardstick)]
        rows.append((text, shown[0], shown[1], verdict))
    missed = sum(1 for r in judged if r[3].startswith("not"))
    widths = [max(len(r[i]) for r in rows) for i in range(4)]
    print()
    print("Targets, each with its yardstick from this run:")
    for r in rows:
        print("  " + "  ".join(r[i].ljust(widths[i]) for i in range(4)).rstrip())
    print("%d of %d targets not met or not measured" % (missed, len(judged)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
