#!/usr/bin/env python3
"""The include check passes on the real tree and fails on planted upward includes."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import check_includes  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def plant(files):
    """A scratch tree from {path: text}."""
    tmp = tempfile.TemporaryDirectory()
    for rel, text in files.items():
        path = os.path.join(tmp.name, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
    return tmp


BASE = {
    "BaseCore/xmlparser.h": "",
    "graphics/geometry/xpath.h": "",
    "ganttmodule/format/dataformat.h": "",
    "ganttmodule/model/tltaskinfo.h": '#include "dataformat.h"\n',
    "ganttmodule/document/tldocument.h": '#include "tltaskinfo.h"\n#include <QString>\n',
    "ganttmodule/mspdi/tldocumentmsxml.h": '#include "tldocument.h"\n',
    "importexport/spreadsheet/xlsdataengine.h": '#include "tldocument.h"\n',
    "app/widgets/dialogseam.h": "",
    "app/grid/gttreeview.h": '#include "widgets/dialogseam.h"\n#include "tldocument.h"\n',
    "app/chart/ganttgraphicsview.h": "",
    "app/shell/mainwindow.h": '#include "grid/gttreeview.h"\n#include "chart/ganttgraphicsview.h"\n',
    "app/grid/autotests/tst_gttreeview.cpp": '#include "testsupport/projectfixture.h"\n',
    "app/testsupport/projectfixture.h": '#include "tldocument.h"\n',
}


class CheckIncludes(unittest.TestCase):
    def test_real_tree_is_clean(self):
        problems = check_includes.check(ROOT, check_includes.read_exceptions(ROOT))
        self.assertEqual(problems, [])

    def test_downward_includes_pass(self):
        with plant(BASE) as root:
            self.assertEqual(check_includes.check(root), [])

    def test_planted_offences_fail(self):
        cases = [
            ("ganttmodule/model/tltaskinfo.h", '#include "tldocument.h"\n', "model may not include"),
            ("ganttmodule/format/dataformat.h", '#include "tldocumentmsxml.h"\n', "format may not include"),
            ("ganttmodule/document/tldocument.h", '#include "xlsdataengine.h"\n', "library ganttmodule"),
            ("BaseCore/xmlparser.h", '#include "xpath.h"\n', "library BaseCore"),
            ("app/widgets/dialogseam.h", '#include "shell/mainwindow.h"\n', "a floor up"),
            ("app/grid/gttreeview.h", '#include "chart/ganttgraphicsview.h"\n', "never include each other"),
        ]
        for path, text, why in cases:
            with self.subTest(path=path):
                files = dict(BASE)
                files[path] = files[path] + text
                with plant(files) as root:
                    problems = check_includes.check(root)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(why, problems[0])

    def test_exception_list_only_shrinks(self):
        files = dict(BASE)
        files["ganttmodule/model/tltaskinfo.h"] += '#include "tldocument.h"\n'
        pair = "ganttmodule/model/tltaskinfo.h -> ganttmodule/document/tldocument.h"
        with plant(files) as root:
            self.assertEqual(check_includes.check(root, [pair]), [])
        with plant(BASE) as root:
            problems = check_includes.check(root, [pair])
        self.assertEqual(len(problems), 1)
        self.assertIn("no longer there", problems[0])


if __name__ == "__main__":
    unittest.main()
