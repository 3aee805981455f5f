#!/usr/bin/env python3
"""The room rewrite of includes: paths below the library root, fixtures and generated
headers untouched, blocks sorted again, a second run changes nothing."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import roomincludes  # noqa: E402


def plant(files):
    tmp = tempfile.TemporaryDirectory()
    for rel, text in files.items():
        path = os.path.join(tmp.name, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
    return tmp


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as fh:
        return fh.read()


TREE = {
    "BaseCore/xmlparser.h": "",
    "ganttmodule/format/dataformat.h": "",
    "ganttmodule/model/tltaskinfo.h": '#include "dataformat.h"\n#include "tlganttmodule_export.h"\n',
    "ganttmodule/model/tltaskinfo.cpp": (
        '#include "tltaskinfo.h"\n\n#include "xmlparser.h"\n#include "dataformat.h"\n\n#include <QString>\n'
    ),
    "ganttmodule/document/tldocument.h": '#include "tltaskinfo.h"\n',
    "ganttmodule/testsupport/projectgen.h": '#include "tldocument.h"\n',
    "ganttmodule/autotests/fixture.h": '#include "tldocument.h"\n',
    "ganttmodule/autotests/tst_one.cpp": (
        '#include "../../ganttmodule/testsupport/projectgen.h"\n#include "fixture.h"\n'
        '#include "tst_one.moc"\n'
    ),
    "app/grid/gttreeview.h": '#include "widgets/seam.h"\n#include "tldocument.h"\n',
    "app/widgets/seam.h": "",
    "app/format/pane.h": '#include "dataformat.h"\n',
    "fuzz/case_fuzzer.cpp": '#include "inputfile.h"\n#include "tltaskinfo.h"\n',
    "fuzz/inputfile.h": "",
}


class RoomIncludes(unittest.TestCase):
    def test_rewrite(self):
        with plant(TREE) as root:
            changed, problems = roomincludes.run(root)
            self.assertEqual(problems, [])
            self.assertEqual(
                read(root, "ganttmodule/model/tltaskinfo.cpp"),
                '#include "model/tltaskinfo.h"\n\n#include "format/dataformat.h"\n#include "xmlparser.h"\n\n'
                "#include <QString>\n",
            )
            # The export header is generated: not ours to move.
            self.assertEqual(
                read(root, "ganttmodule/model/tltaskinfo.h"),
                '#include "format/dataformat.h"\n#include "tlganttmodule_export.h"\n',
            )
            # A relative path into another folder names the room; the fixture beside the
            # test and the moc output stay.
            self.assertEqual(
                read(root, "ganttmodule/autotests/tst_one.cpp"),
                '#include "fixture.h"\n#include "testsupport/projectgen.h"\n#include "tst_one.moc"\n',
            )
            self.assertEqual(
                read(root, "app/grid/gttreeview.h"), '#include "document/tldocument.h"\n#include "widgets/seam.h"\n'
            )
            # A program room named like a library room: the header is still found.
            self.assertEqual(read(root, "app/format/pane.h"), '#include "format/dataformat.h"\n')
            self.assertEqual(read(root, "fuzz/case_fuzzer.cpp"), '#include "inputfile.h"\n#include "model/tltaskinfo.h"\n')
            self.assertNotIn("app/widgets/seam.h", changed)

            # Idempotent, and a file added later is taken like the others.
            self.assertEqual(roomincludes.run(root), ([], []))
            os.makedirs(os.path.join(root, "ganttmodule/mspdi"))
            with open(os.path.join(root, "ganttmodule/mspdi/tlmsxml.cpp"), "w", encoding="utf-8") as fh:
                fh.write('#include "tldocument.h"\n')
            self.assertEqual(roomincludes.run(root), (["ganttmodule/mspdi/tlmsxml.cpp"], []))
            self.assertEqual(read(root, "ganttmodule/mspdi/tlmsxml.cpp"), '#include "document/tldocument.h"\n')

    def test_check_only_lists(self):
        with plant(TREE) as root:
            before = read(root, "ganttmodule/document/tldocument.h")
            changed, _ = roomincludes.run(root, check=True)
            self.assertIn("ganttmodule/document/tldocument.h", changed)
            self.assertEqual(read(root, "ganttmodule/document/tldocument.h"), before)

    def test_same_room_path_in_two_libraries_is_refused(self):
        files = dict(TREE)
        files["app/format/dataformat.h"] = ""
        with plant(files) as root:
            _, problems = roomincludes.run(root)
        self.assertTrue(any("dataformat" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
