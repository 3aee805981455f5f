#!/usr/bin/env python3
"""The catalogue check, run on scratch trees: a source text missing from a catalogue fails it
and is named, a tr() whose text reaches no catalogue fails it, a complete catalogue passes, and
--update fills the catalogue in."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations.py"))
sys.path.insert(0, os.path.dirname(SCRIPT))
import translations  # noqa: E402

SOURCE = """#include <QObject>
class Pane : public QObject
{
    Q_OBJECT
public:
    QString title() const { return tr("Assign Resources"); }
};
"""
UNPLACED = """#include <QCoreApplication>
namespace {
QString tr(const char *text) { return QCoreApplication::translate("Pane", text); }
QString gone() { return tr("Only in the log"); }
}
"""


def catalogue(messages):
    body = "".join("    <message>\n        <source>%s</source>\n        <translation>x</translation>\n"
                   "    </message>\n" % text for text in messages)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n'
            "<context>\n    <name>Pane</name>\n%s</context>\n</TS>\n" % body)


def scratch(sources, messages):
    tmp = tempfile.TemporaryDirectory()
    for folder in translations.FOLDERS + [os.path.join("data", "lang")]:
        os.makedirs(os.path.join(tmp.name, folder))
    for name, text in sources.items():
        with open(os.path.join(tmp.name, "app", name), "w", encoding="utf-8") as fh:
            fh.write(text)
    with open(os.path.join(tmp.name, "data", "lang", "de.ts"), "w", encoding="utf-8") as fh:
        fh.write(catalogue(messages))
    return tmp


def check(root, *options):
    return subprocess.run([sys.executable, SCRIPT] + list(options) + [root], capture_output=True, text=True)


@unittest.skipIf(translations.lupdate_program() is None, "lupdate is not installed")
class Translations(unittest.TestCase):
    def test_outcomes(self):
        # (case, sources, catalogue texts, passes, in the output)
        cases = [
            ("complete catalogue passes", {"pane.h": SOURCE}, ["Assign Resources"], True, "Every source text"),
            ("missing text fails, named", {"pane.h": SOURCE}, [], False, "'Assign Resources'"),
            ("text lupdate cannot place fails", {"pane.h": SOURCE, "gone.cpp": UNPLACED}, ["Assign Resources"],
             False, "gone.cpp:4"),
        ]
        for case, sources, messages, passes, shown in cases:
            with self.subTest(case), scratch(sources, messages) as root:
                done = check(root)
                self.assertEqual(done.returncode == 0, passes, done.stdout + done.stderr)
                self.assertIn(shown, done.stdout + done.stderr)

    def test_update_fills_the_catalogue(self):
        with scratch({"pane.h": SOURCE}, []) as root:
            self.assertEqual(check(root, "--update").returncode, 0)
            self.assertEqual(check(root).returncode, 0)
            self.assertIn(("Pane", "Assign Resources", ""), translations.texts(os.path.join(root, "data", "lang",
                                                                                              "de.ts")))


if __name__ == "__main__":
    unittest.main()
