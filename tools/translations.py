#!/usr/bin/env python3
"""The translation catalogues (data/lang/*.ts) against the texts of the sources.

    tools/translations.py [--update] [source-root]

Without --update, lupdate refreshes scratch copies of the catalogues and the check fails,
naming each text, when a copy holds a source text its catalogue lacks, or when lupdate
finds a tr() call it cannot place in a context (its text would reach no catalogue). With
--update the catalogues themselves are refreshed (the tavlo_lupdate target runs this).
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ["app", "BaseCore", "ganttmodule", "importexport"]
UNPLACED = "cannot be called without context"


def lupdate_program():
    for name in ("lupdate", "lupdate-qt5", "/usr/lib/qt5/bin/lupdate"):
        found = shutil.which(name)
        if found:
            return found
    return None


def run_lupdate(program, root, catalogues):
    command = [program, "-no-obsolete", "-locations", "none", "-extensions", "cpp,h"]
    command += [os.path.join(root, folder) for folder in FOLDERS]
    command += ["-ts"] + catalogues
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode, done.stdout


def texts(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            found.add((name, message.findtext("source", ""), message.findtext("comment", "")))
    return found


def main(argv):
    update = "--update" in argv
    rest = [a for a in argv if a != "--update"]
    root = os.path.abspath(rest[0] if rest else os.path.join(os.path.dirname(__file__), ".."))
    program = lupdate_program()
    if not program:
        print("translations: lupdate is not installed (qttools5-dev-tools)", file=sys.stderr)
        return 1
    catalogues = sorted(glob.glob(os.path.join(root, "data", "lang", "*.ts")))
    if not catalogues:
        print("translations: no catalogue in data/lang", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        targets = catalogues
        if not update:
            targets = [os.path.join(scratch, os.path.basename(c)) for c in catalogues]
            for source, copy in zip(catalogues, targets):
                shutil.copyfile(source, copy)
        status, output = run_lupdate(program, root, targets)
        unplaced = [line for line in output.splitlines() if UNPLACED in line]
        if status != 0:
            print(output, file=sys.stderr)
            print("translations: lupdate failed (exit status %d)" % status, file=sys.stderr)
            return 1
        failed = False
        if unplaced:
            failed = True
            print("tr() calls whose texts reach no catalogue (use QCoreApplication::translate):", file=sys.stderr)
            for line in unplaced:
                print("  " + line.replace(root + os.sep, ""), file=sys.stderr)
        if update:
            return 1 if failed else 0
        for source, copy in zip(catalogues, targets):
            missing = sorted(texts(copy) - texts(source))
            if missing:
                failed = True
                print("%s lacks %d source text(s) (cmake --build build --target tavlo_lupdate adds them):"
                      % (os.path.relpath(source, root), len(missing)), file=sys.stderr)
                for context, text, comment in missing[:20]:
                    print("  %s: %r%s" % (context, text, " (%s)" % comment if comment else ""), file=sys.stderr)
                if len(missing) > 20:
                    print("  ...", file=sys.stderr)
    if not failed:
        print("Every source text is in the %d catalogues." % len(catalogues))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
