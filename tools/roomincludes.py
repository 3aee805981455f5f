#!/usr/bin/env python3
"""Rewrites quoted includes of the code's own headers to name their room.

Each library has one include root, its top folder (BaseCore/, graphics/, ganttmodule/,
importexport/, app/), so a header is included by its path below that root:
    #include "tltaskinfo.h"                      ->  #include "model/tltaskinfo.h"
    #include "../../tools/projectgen/x.h"         ->  the same, found wherever x.h lives
Headers beside the including file in a test, benchmark or fuzz folder (fixtures of
those folders), generated headers (the export headers, moc output) and system headers
are left as they are. Each block of includes that changed is sorted again the way
.clang-format sorts it.

The rewrite is idempotent and needs no list of files: it indexes the headers it finds
and rewrites every source under the libraries, fuzz/ and tools/, so it can be run again
over a tree that has gained files since.

Usage: roomincludes.py [root] [--check]
    --check   rewrite nothing; list the includes that would change, exit 1 if any.
An include whose header name is found in more than one room and cannot be told apart
by its path is reported and left alone (exit status 2).
"""
import os
import re
import sys

LIBRARY_ROOTS = ("BaseCore", "graphics", "ganttmodule", "importexport", "app")
OTHER_SOURCES = ("fuzz", "tools")
# Folders whose headers serve only the files beside them.
LOCAL_FOLDERS = {"autotests", "benchmarks", "e2e"}
SKIP_DIRS = {".git", "__pycache__", "data", "files"}
SOURCE = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^(\s*#\s*include\s*)"([^"]+)"(.*)$')


def walk(root, top):
    base = os.path.join(root, top)
    for dirpath, dirnames, filenames in os.walk(base):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS and not d.startswith("build"))
        for name in sorted(filenames):
            if name.endswith(SOURCE):
                yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def library_of(rel):
    top = rel.split("/")[0]
    return top if top in LIBRARY_ROOTS else None


def is_local(rel):
    """A header of a test, benchmark or fuzz folder: it serves only its neighbours."""
    parts = rel.split("/")
    return parts[0] in OTHER_SOURCES or any(p in LOCAL_FOLDERS for p in parts[:-1])


def room_path(rel):
    """The path a header is included by: below its library's root."""
    return rel.split("/", 1)[1]


class Index:
    def __init__(self, root):
        self.root = root
        self.headers = set()
        self.by_name = {}
        for top in LIBRARY_ROOTS:
            for rel in walk(root, top):
                if rel.endswith((".h", ".hpp")) and not is_local(rel):
                    self.headers.add(rel)
                    self.by_name.setdefault(rel.rsplit("/", 1)[-1], []).append(rel)

    def resolve(self, src, header):
        """(header file, None) for one of ours, (None, None) for anything else, or
        (None, reason) when the name fits several headers."""
        here = os.path.dirname(src)
        beside = os.path.normpath(os.path.join(here, header)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(self.root, beside)):
            if beside in self.headers:
                return beside, None
            return None, None  # a fixture beside its test, or a file outside the libraries
        # Already a room path, or a path below some root.
        for top in LIBRARY_ROOTS:
            candidate = f"{top}/{header}"
            if candidate in self.headers:
                matches = [f"{t}/{header}" for t in LIBRARY_ROOTS if f"{t}/{header}" in self.headers]
                if len(matches) == 1:
                    return candidate, None
                return None, "names headers in " + ", ".join(matches)
        found = self.by_name.get(header.rsplit("/", 1)[-1], [])
        if "/" in header:
            tail = header.lstrip("./")
            narrowed = [f for f in found if f.endswith("/" + tail)]
            found = narrowed or found
        if len(found) == 1:
            return found[0], None
        if not found:
            return None, None  # generated or outside the tree
        lib = library_of(src)
        same = [f for f in found if library_of(f) == lib]
        if len(same) == 1:
            return same[0], None
        return None, "fits " + ", ".join(found)

    def ambiguous(self, path):
        """Other roots that hold a header at the same room path."""
        return [f"{t}/{path}" for t in LIBRARY_ROOTS if f"{t}/{path}" in self.headers]


def main_stem(src):
    return os.path.splitext(os.path.basename(src))[0]


def sort_block(src, lines):
    """Orders one block of include lines as clang-format does: the file's own header
    first, quoted includes before angle-bracket ones, each by path."""
    stem = main_stem(src)

    def key(line):
        m = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', line)
        if not m:
            return (4, line)
        name = m.group(2)
        header_stem = os.path.splitext(name.rsplit("/", 1)[-1])[0]
        own = name.endswith((".h", ".hpp")) and header_stem == stem
        if src.endswith((".cpp", ".cc")) and m.group(1) == '"' and own:
            return (0, name)
        return (1 if m.group(1) == '"' else 3, name)

    return sorted(lines, key=key)


def rewritten(root, src, index, problems):
    """The text of src with room includes, or None when nothing changes."""
    path = os.path.join(root, src)
    with open(path, encoding="utf-8", errors="surrogateescape", newline="") as fh:
        text = fh.read()
    lines = text.split("\n")
    changed_rows = set()
    for i, line in enumerate(lines):
        m = INCLUDE.match(line.rstrip("\r"))
        if not m:
            continue
        header = m.group(2)
        target, why = index.resolve(src, header)
        if why:
            problems.append(f"{src}:{i + 1}: \"{header}\" {why}")
            continue
        if not target:
            continue
        wanted = room_path(target)
        others = [f for f in index.ambiguous(wanted) if f != target]
        if others:
            problems.append(f"{src}:{i + 1}: \"{wanted}\" would also name {', '.join(others)}")
            continue
        if wanted != header:
            cr = "\r" if line.endswith("\r") else ""
            lines[i] = f'{m.group(1)}"{wanted}"{m.group(3)}{cr}'
            changed_rows.add(i)
    if not changed_rows:
        return None
    # Sort again every block of consecutive include lines that holds a changed one.
    i = 0
    while i < len(lines):
        if not re.match(r"\s*#\s*include\b", lines[i]):
            i += 1
            continue
        j = i
        while j < len(lines) and re.match(r"\s*#\s*include\b", lines[j]):
            j += 1
        if any(r in changed_rows for r in range(i, j)):
            lines[i:j] = sort_block(src, lines[i:j])
        i = j
    new_text = "\n".join(lines)
    return None if new_text == text else new_text


def run(root, check=False):
    """Rewrites (or, with check, only lists) the sources; returns (changed, problems)."""
    index = Index(root)
    sources = []
    for top in LIBRARY_ROOTS + OTHER_SOURCES:
        if os.path.isdir(os.path.join(root, top)):
            sources.extend(walk(root, top))
    changed, problems = [], []
    for src in sources:
        text = rewritten(root, src, index, problems)
        if text is None:
            continue
        changed.append(src)
        if not check:
            with open(os.path.join(root, src), "w", encoding="utf-8", errors="surrogateescape", newline="") as fh:
                fh.write(text)
    return changed, problems


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    check = "--check" in argv
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    changed, problems = run(root, check)
    for p in problems:
        print(p, file=sys.stderr)
    for c in changed:
        print(("would change " if check else "changed ") + c)
    if problems:
        return 2
    return 1 if (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
