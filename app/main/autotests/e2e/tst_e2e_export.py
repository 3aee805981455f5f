#!/usr/bin/env python3
"""A project read from Microsoft Project XML, exported by hand through the File view under the
program's own X server: the Gantt PDF, Excel as .xlsx and .xls, Word, and Save As back to
Microsoft Project XML. Each file is read back by an outside program, and each export must reach
the desktop's opener once, after it was written in full.

Only a project that came from Microsoft Project XML is written back to it, so this run starts
from a generated .xml project rather than from the typed-in one of the session test.

usage: tst_e2e_export.py <path of Tavloplan> <path of tlprojectgen>"""

import json
import os
import re
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desk import DeskError  # noqa: E402
from tst_e2e_session import Session, is_bar  # noqa: E402

TASKS = 12
MSPDI = "{http://schemas.microsoft.com/project}"


def near(colour, tolerance=24):
    return lambda rgb: all(abs(a - b) <= tolerance for a, b in zip(rgb, colour))


# The export buttons are found by their pictures, which stay where they are whatever caption
# the buttons carry.
PDF_PICTURE = near((209, 52, 56))
EXCEL_PICTURE = near((33, 115, 70))
WORD_PICTURE = near((43, 87, 154))
BROWSE_PICTURE = near((43, 87, 154))
FILE_VIEW_BLUE = near((43, 87, 154), 6)


def mspdi_names(path):
    """Names of the tasks of a Microsoft Project XML file, in file order, without the project's
    own summary (UID 0)."""
    root = ET.parse(path).getroot()
    return [t.findtext(MSPDI + "Name") for t in root.iter(MSPDI + "Task")
            if t.findtext(MSPDI + "UID") != "0"]


# Readers run in a Python that has the outside module: the system one carries them on Debian.
READERS = {
    "xlrd": """
import json, sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_name("Task")
column = sheet.row_values(0).index("Task")
print(json.dumps([str(v) for v in sheet.col_values(column)[1:]]))
""",
    "openpyxl": """
import json, sys, openpyxl
rows = list(openpyxl.load_workbook(sys.argv[1], read_only=True)["Task"].iter_rows(values_only=True))
column = list(rows[0]).index("Task")
print(json.dumps([str(r[column]) for r in rows[1:] if any(v is not None for v in r)]))
""",
    "docx": """
import json, sys, docx
table = docx.Document(sys.argv[1]).tables[0]
column = [c.text for c in table.rows[0].cells].index("Task")
print(json.dumps([row.cells[column].text for row in table.rows[1:]]))
""",
}


def read_with(module, path):
    """The task column as the outside module reads it, or None when no Python here has it."""
    for python in dict.fromkeys((sys.executable, "/usr/bin/python3")):
        if not os.path.exists(python):
            continue
        if subprocess.run([python, "-c", "import " + module], capture_output=True).returncode != 0:
            continue
        result = subprocess.run([python, "-c", READERS[module], path], capture_output=True, text=True)
        if result.returncode != 0:
            raise DeskError("%s cannot read %s: %s" % (module, path, result.stderr.strip()[-600:]))
        return json.loads(result.stdout)
    print("skipped: no python3 with %s to read %s" % (module, os.path.basename(path)))
    return None


class ExportRun(Session):
    def __init__(self, program, generator):
        super().__init__(program)
        self.source = os.path.join(self.files, "plan.xml")
        self.exported = []
        # The desk's display is up from here: a project that cannot be made must not leave
        # it running, holding the test runner's output open until its timeout.
        try:
            subprocess.run([generator, str(TASKS), self.source], check=True, capture_output=True)
            self.names = mspdi_names(self.source)
        except BaseException:
            self.desk.close()
            raise

    # ---- waiting on the screen --------------------------------------------------------------

    def wait_for(self, what, probe, timeout=30):
        """Polls screenshots until probe(shot) gives something, and returns it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = probe(self.desk.shot())
            if found:
                return found
            if self.desk.app.poll() is not None:
                self.fail("the program ended (%s) while waiting for %s" % (self.desk.app.returncode, what))
            time.sleep(0.15)
        self.fail("no %s within %d s" % (what, timeout))

    def picture_in(self, predicate, box):
        """The middle of the pixels of a picture in box, or None when fewer than a handful."""
        def probe(shot):
            points = list(shot.find(predicate, box, step=2))
            if len(points) < 12:
                return None
            return (sum(x for x, _ in points) // len(points), sum(y for _, y in points) // len(points))
        return probe

    def file_view_shown(self, shot):
        x, y, _, h = self.desk.geometry(self.window)
        return all(FILE_VIEW_BLUE(shot.pixel(x + 40, y + yy)) for yy in (h - 40, h // 2 + 60))

    def open_file_view(self, entry):
        x, y, _, _ = self.desk.geometry(self.window)
        if not self.file_view_shown(self.desk.shot()):
            self.desk.click(x + 29, y + 43)  # the File tab
            self.wait_for("File view", self.file_view_shown)
        self.file_view_entry(entry)

    def escape_leaves_file_view(self):
        self.begin("Escape leaves the File view")
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 29, y + 43)  # the File tab
        self.wait_for("File view", self.file_view_shown)
        self.desk.key("Escape")
        self.wait_for("the plan again", lambda shot: not self.file_view_shown(shot))

    def click_picture(self, what, predicate, box):
        x, y, _, _ = self.desk.geometry(self.window)
        bx0, by0, bx1, by1 = box
        px, py = self.wait_for(what, self.picture_in(predicate, (x + bx0, y + by0, x + bx1, y + by1)))
        self.desk.click(px, py)

    # ---- dialogs ----------------------------------------------------------------------------

    def answer_file_dialog(self, title, path, type_steps=None):
        """Types the target into the file dialog; type_steps are the keys that choose the file
        type in its list, which opens under a click on the type box at the dialog's foot."""
        dialog = self.desk.wait_window(title)
        self.desk.focus(dialog)
        if type_steps:
            dx, dy, dw, dh = self.desk.geometry(dialog)
            self.desk.click(dx + dw // 2, dy + dh - 24)
            self.desk.still_shot()
            self.desk.key(*type_steps, "Return")
        self.desk.key("alt+n")  # the name field, by its label's mnemonic
        self.desk.key("ctrl+a")
        self.desk.type(path)
        self.desk.key("Return")
        self.desk.wait_gone(dialog)

    def button_row(self, dialog):
        """The middles of the push buttons along the dialog's foot, left to right, read from
        the picture: runs of button face on the dialog's white ground."""
        dx, dy, dw, dh = self.desk.geometry(dialog)
        shot = self.desk.still_shot()
        best = []
        for y in range(dy + dh - 45, dy + dh - 5):
            runs, start = [], None
            for x in range(dx + 2, dx + dw - 2):
                ground = shot.pixel(x, y) == (255, 255, 255)
                if not ground and start is None:
                    start = x
                elif ground and start is not None:
                    if x - start >= 40:
                        runs.append(((start + x) // 2, y))
                    start = None
            if len(runs) > len(best):
                best = runs
        return best

    def accept_mapping(self, title):
        dialog = self.desk.wait_window(title)
        buttons = self.button_row(dialog)
        # Previous, Next, OK, Cancel.
        self.check(len(buttons) == 4, "the mapping dialog's four buttons, found %s" % buttons)
        self.desk.click(*buttons[2])
        self.desk.wait_gone(dialog)

    # ---- exports ----------------------------------------------------------------------------

    def export_pdf(self):
        self.begin("export the Gantt PDF")
        path = os.path.join(self.files, "plan.pdf")
        self.open_file_view("Export")
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 237, y + 72)  # the PDF category
        self.click_picture("PDF button", PDF_PICTURE, (400, 40, 800, 400))
        self.answer_file_dialog("^Export", path)
        self.written(path)

    def export_excel(self, name, type_steps=None):
        self.begin("export %s" % name)
        path = os.path.join(self.files, name)
        self.open_file_view("Export")
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 245, y + 117)  # the Office category
        self.click_picture("Excel button", EXCEL_PICTURE, (400, 40, 800, 400))
        self.answer_file_dialog("^Export$", path, type_steps)
        self.accept_mapping("Map Excel$")
        self.written(path)

    def export_word(self):
        self.begin("export Word")
        path = os.path.join(self.files, "plan.docx")
        self.open_file_view("Export")
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.click(x + 245, y + 117)
        self.click_picture("Word button", WORD_PICTURE, (400, 40, 800, 400))
        self.answer_file_dialog("^Export$", path)
        self.accept_mapping("Map Word$")
        self.written(path)

    def save_as_mspdi(self):
        self.begin("save as Microsoft Project XML")
        path = os.path.join(self.files, "back.xml")
        self.open_file_view("Save As")
        self.click_picture("Browse button", BROWSE_PICTURE, (440, 40, 700, 160))
        # The XML type is the last in the list.
        self.answer_file_dialog("^Save As$", path, ["End"])
        self.wait_file(path)
        return path

    def written(self, path):
        self.wait_file(path)
        self.exported.append(path)
        self.wait_opened(path)

    def opened(self):
        if not os.path.exists(self.opened_log):
            return []
        with open(self.opened_log) as log:
            return [line.rstrip("\n").split("\t") for line in log if line.strip()]

    def wait_opened(self, path, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for url, size in self.opened():
                if url == "file://" + path:
                    self.check(size == str(os.path.getsize(path)),
                               "%s was opened at %s bytes; it holds %d" % (path, size, os.path.getsize(path)))
                    return
            time.sleep(0.2)
        self.fail("%s was not handed to the opener" % path)

    def check_opened(self):
        self.begin("what was opened")
        urls = [url for url, _ in self.opened()]
        self.check(len(urls) == len(set(urls)), "each export opened once: %s" % urls)
        for path in self.exported:
            self.check("file://" + path in urls, "%s opened" % path)
        # Beside the chosen files only the Word export's resource document may be opened.
        for url in urls:
            path = url[len("file://"):]
            self.check(path in self.exported or path.endswith("_Resour.docx") and os.path.exists(path),
                       "only written exports are opened: %s" % url)


# ---- the outside readers --------------------------------------------------------------------

def same_names(what, names, expected):
    if names is None:
        return
    if names != expected:
        raise DeskError("%s holds the tasks %s, the project %s" % (what, names, expected))


def check_mspdi(path, expected):
    if shutil.which("xmllint"):
        result = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
        if result.returncode != 0:
            raise DeskError("xmllint refuses %s: %s" % (path, result.stderr.strip()[-600:]))
    else:
        print("skipped: xmllint is missing")
    same_names("the Microsoft Project XML", mspdi_names(path), expected)


def check_pdf(path, expected):
    if not (shutil.which("pdfinfo") and shutil.which("pdftotext")):
        print("skipped: pdfinfo or pdftotext is missing")
        return
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    pages = re.search(r"^Pages:\s+(\d+)", info, re.M)
    if not pages or pages.group(1) != "1":
        raise DeskError("the Gantt PDF should be one page: %s" % info)
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout
    # A name stands alone: "Task 1" must not be found inside "Task 10".
    missing = [n for n in expected if not re.search(r"(^|\s)%s(\s|$)" % re.escape(n), text, re.M)]
    if missing:
        raise DeskError("the Gantt PDF lacks the tasks %s" % missing)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    run = ExportRun(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    try:
        run.begin("open the project")
        run.launch(run.source)  # as the file manager hands it over
        run.wait_for("bars of the project", lambda shot: any(True for _ in shot.find(
            is_bar, (0, 150, shot.width - 400, shot.height - 30), step=3)), timeout=60)
        run.escape_leaves_file_view()
        run.export_pdf()
        run.export_excel("plan.xlsx")
        run.export_excel("plan.xls", ["Down"])  # the second type of the list
        run.export_word()
        back = run.save_as_mspdi()
        run.check_opened()

        run.begin("read back")
        expected = run.names
        check_pdf(os.path.join(run.files, "plan.pdf"), expected)
        same_names("the .xlsx workbook", read_with("openpyxl", os.path.join(run.files, "plan.xlsx")), expected)
        same_names("the .xls workbook", read_with("xlrd", os.path.join(run.files, "plan.xls")), expected)
        same_names("the Word document", read_with("docx", os.path.join(run.files, "plan.docx")), expected)
        check_mspdi(back, expected)
        run.quit()
    except Exception:
        # The written files help more than the screen when a reader disagrees.
        shutil.copytree(run.files, os.path.join(run.shots, "export-files"), dirs_exist_ok=True)
        raise
    finally:
        run.desk.close()
    print("end-to-end export passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
