#!/usr/bin/env python3
"""Every language the build releases (data/lang/CMakeLists.txt's tavlo_languages) is translated
whole: no unfinished or empty translation, and each translation keeps its source's placeholders.
The checker itself is tried on scratch catalogues first, so a check that passes everything
cannot hide behind the real catalogues."""
import os
import re
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import tsfill  # noqa: E402


def released_languages():
    with open(os.path.join(ROOT, "data", "lang", "CMakeLists.txt"), encoding="utf-8") as fh:
        found = re.search(r"set\(tavlo_languages([^)]*)\)", fh.read())
    return found.group(1).split() if found else []


def catalogue(messages):
    """messages: (source, translation or None for unfinished, numerus forms or None)."""
    body = []
    for source, translation, forms in messages:
        if forms is not None:
            inner = "".join("<numerusform>%s</numerusform>" % f for f in forms)
            body.append('<message numerus="yes"><source>%s</source><translation>%s</translation></message>'
                        % (source, inner))
        elif translation is None:
            body.append('<message><source>%s</source><translation type="unfinished"></translation></message>'
                        % source)
        else:
            body.append("<message><source>%s</source><translation>%s</translation></message>"
                        % (source, translation))
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n'
            "<context><name>Pane</name>%s</context></TS>\n" % "".join(body))


class Checker(unittest.TestCase):
    def test_cases(self):
        # (case, messages, number of problems)
        cases = [
            ("whole catalogue", [("Open", "Öffnen", None), ("Save %1?", "%1 speichern?", None)], 0),
            ("unfinished", [("Open", None, None)], 1),
            ("empty translation", [("Open", "", None)], 1),
            ("placeholder lost", [("Do you want to save %1?", "Speichern?", None)], 1),
            ("placeholder renumbered", [("%1 of %2", "%1 von %3", None)], 1),
            ("placeholders reordered", [("%1 of %2", "%2: %1", None)], 0),
            ("localized placeholder", [("Page %1", "Seite %L1", None)], 0),
            ("%n dropped by a numerus form", [("%n task(s)", None, ["eine Aufgabe", "%n Aufgaben"])], 0),
            ("numerus form empty", [("%n task(s)", None, ["", "%n Aufgaben"])], 1),
        ]
        for case, messages, count in cases:
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "de.ts")
                with open(path, "w", encoding="utf-8") as fh:
                    fh.write(catalogue(messages))
                self.assertEqual(len(tsfill.problems(path)), count, tsfill.problems(path))

    def test_merge_fills_and_keeps_the_rest(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "de.ts")
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(catalogue([("Open", None, None), ("Save &amp; close", None, None), ("Keep", "Behalten", None)]))
            work = os.path.join(folder, "work.txt")
            tsfill.export(path, work)
            with open(work, encoding="utf-8") as fh:
                self.assertEqual(fh.read().count("#"), 2)
            filled = os.path.join(folder, "filled.txt")
            with open(filled, "w", encoding="utf-8") as fh:
                fh.write("#0|Öffnen\n#1\tSpeichern & schließen <b>\\n</b>\n")
            self.assertEqual(tsfill.merge(path, filled), 2)
            self.assertEqual(tsfill.problems(path), [])
            texts = {key[1]: message.findtext("translation")
                     for key, message in tsfill.messages(tsfill.ET.parse(path).getroot())}
            self.assertEqual(texts, {"Open": "Öffnen", "Save & close": "Speichern & schließen <b>\n</b>",
                                     "Keep": "Behalten"})


class Catalogues(unittest.TestCase):
    def test_released_languages_are_translated_whole(self):
        languages = released_languages()
        self.assertIn("cn", languages)  # the one the Options page offers beside English
        for language in languages:
            with self.subTest(language):
                found = tsfill.problems(os.path.join(ROOT, "data", "lang", language + ".ts"))
                self.assertFalse(found, "%s.ts: %d problem(s), first: %s" % (language, len(found), found[:10]))


if __name__ == "__main__":
    unittest.main()
