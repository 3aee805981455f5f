#!/usr/bin/env python3
"""Fails when an #include goes against the direction of the code's rooms.

Across libraries:   app -> importexport -> ganttmodule -> graphics, BaseCore
Inside ganttmodule: format <- model <- document <- mspdi
Inside app, floors from the ground up (an include never goes up a floor, and
grid and chart never include each other):
    pictures, ribbonkit, widgets
    grid, chart, panels, dialogs, reports, format
    ribbon, backstage
    shell
    main

Includes are resolved the way the compiler sees them: a path relative to the
including file's folder first, then the app root, then every library folder
by bare name. Headers that resolve to nothing of ours (Qt, the C++ library,
generated export headers) are ignored.

Usage: check_includes.py [root]     exit status 1 and one line per offence.
Known offences still to be removed are listed, one "file -> header" pair a
line, in tools/include_exceptions.txt; a listed pair that no longer occurs is
reported too, so the list only shrinks.
"""
import os
import re
import sys

LIBRARIES = {"BaseCore": 0, "graphics": 0, "ganttmodule": 1, "importexport": 2, "app": 3}
GANTT_ROOMS = {"format": 0, "model": 1, "document": 2, "mspdi": 3}
APP_FLOORS = {
    "pictures": 0, "ribbonkit": 0, "widgets": 0,
    "grid": 1, "chart": 1, "panels": 1, "dialogs": 1, "reports": 1, "format": 1,
    "ribbon": 2, "backstage": 2,
    "shell": 3,
    "main": 4,
}
NEVER_TOGETHER = {frozenset(("grid", "chart"))}
# Test-only folders may use the shared fixtures of any floor below the program.
SUPPORT = {"testsupport"}
SKIP_DIRS = {"build", ".git", "fuzz", "tools", "data", "cmake", "docs"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
SOURCE = (".h", ".cpp", ".hpp", ".cc")


def place(rel):
    """(library, room) of a path relative to the root, or None outside the libraries."""
    parts = rel.split("/")
    lib = parts[0]
    if lib not in LIBRARIES:
        return None
    room = parts[1] if len(parts) > 2 else ""
    if room in ("autotests", "benchmarks"):
        room = ""
    return lib, room


def collect(root):
    files = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root)
        top = rel_dir.split("/")[0]
        if top in SKIP_DIRS or top.startswith("build"):
            dirnames[:] = []
            continue
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(SOURCE):
                files.append(os.path.normpath(os.path.join(rel_dir, name)))
    return files


def is_test(rel):
    return "/autotests/" in rel or "/benchmarks/" in rel


def offence(src, dst):
    """Why src may not include dst, or None when it may."""
    ps, pd = place(src), place(dst)
    if ps is None or pd is None:
        return None
    (ls, rs), (ld, rd) = ps, pd
    if rd in SUPPORT or (ls == "app" and rs in SUPPORT):
        return None
    if ls != ld:
        if LIBRARIES[ld] > LIBRARIES[ls] or (LIBRARIES[ld] == LIBRARIES[ls]):
            return f"library {ls} may not include {ld}"
        return None
    if is_test(src) and not is_test(dst) and rs == "":
        return None  # a library's own tests see all of it
    if ls == "ganttmodule" and rs in GANTT_ROOMS and rd in GANTT_ROOMS:
        if GANTT_ROOMS[rd] > GANTT_ROOMS[rs]:
            return f"ganttmodule/{rs} may not include ganttmodule/{rd}"
    if ls == "app" and rs in APP_FLOORS and rd in APP_FLOORS and rs != rd:
        if frozenset((rs, rd)) in NEVER_TOGETHER:
            return f"app/{rs} and app/{rd} never include each other"
        if APP_FLOORS[rd] > APP_FLOORS[rs]:
            return f"app/{rs} may not include app/{rd} (a floor up)"
    return None


def resolve(root, src, header, by_name, app_paths):
    here = os.path.dirname(src)
    candidate = os.path.normpath(os.path.join(here, header))
    if candidate in app_paths or os.path.isfile(os.path.join(root, candidate)):
        return candidate
    in_app = os.path.normpath(os.path.join("app", header))
    if in_app in app_paths:
        return in_app
    found = by_name.get(os.path.basename(header), [])
    if "/" in header:
        found = [f for f in found if f.endswith("/" + header)]
    if len(found) == 1:
        return found[0]
    # The compiler would take the one beside the includer when names repeat.
    beside = [f for f in found if os.path.dirname(f) == here]
    return beside[0] if beside else (found[0] if found else None)


def check(root, exceptions=()):
    files = collect(root)
    by_name = {}
    for f in files:
        if f.endswith((".h", ".hpp")):
            by_name.setdefault(os.path.basename(f), []).append(f)
    app_paths = set(files)
    problems, seen = [], set()
    for src in files:
        if place(src) is None:
            continue
        with open(os.path.join(root, src), encoding="utf-8", errors="replace") as fh:
            text = fh.read()
        for header in INCLUDE.findall(text):
            dst = resolve(root, src, header, by_name, app_paths)
            if dst is None:
                continue
            why = offence(src, dst)
            if why is None:
                continue
            pair = f"{src} -> {dst}"
            if pair in exceptions:
                seen.add(pair)
                continue
            problems.append(f"{pair}: {why}")
    for pair in sorted(set(exceptions) - seen):
        problems.append(f"{pair}: listed as a known exception but no longer there; remove it from the list")
    return problems


def read_exceptions(root):
    path = os.path.join(root, "tools", "include_exceptions.txt")
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as fh:
        return [l.strip() for l in fh if l.strip() and not l.startswith("#")]


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = check(root, read_exceptions(root))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the rooms", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
