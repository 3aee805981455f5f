#!/usr/bin/env python3
"""Writes small .xlsx packages that once hung, exhausted or fooled the import.

usage: hostilexlsx.py KIND OUT.xlsx

Every package holds a task sheet with the titles "ID" and "Task" and one task "Alpha",
a resource sheet and a work sheet; KIND adds the hostile part:

  plain          nothing more
  lastcell       one cell at XFD1048576 in the work sheet
  widerows       100,000 rows of the work sheet, each with one cell in column XFD
  emptystrings   a shared-string table of 280 million empty <si/> (about 11.5 MB packed)
  damagedstrings a shared-string table cut off inside an element
  doctypestrings a shared-string table that declares a document type
  longstring     a shared string of 65 MiB, longer than the import reads as one text
  manymembers    2,047 further members of exactly 1 MiB each
  manyattributes a row of the work sheet with 100,000 attributes
  commentsheet   the work sheet followed by a comment of 80 MiB (about 80 KB packed)
  sharedcopies   a shared string of 1 MiB used by 1,400 task names
  manynamespaces the work sheet's data wrapped in 254 nested elements that declare 255
                 namespace prefixes each, around 400,000 empty elements (18 KB packed)
  doctypebook    a workbook part whose document type declares attribute lists and is
                 never closed
  prefixed       every part written with a prefix for its namespace, the cells declaring
                 a prefix "r" beside their attribute r
  deepbook       the workbook part nesting 257 elements deep, one past the bound of every
                 reader; deeprels, deepstrings, deepstyles and deepsheet the same in the
                 workbook's relationships, the shared strings, the styles and the task sheet
  deep256        the task sheet nesting 256 elements deep, as deep as a reader takes
  deepafterdata  the task sheet followed by 4 million elements that are never closed
  missingstrings the task sheet's texts in a shared-string table that the relationships
                 name and the archive lacks
  missingstyles  a styles part that the relationships name and the archive lacks
  loststring     the task sheet naming a shared string past the end of the table
Members are written as streams, so no part is ever held whole in memory.
"""
import sys
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"

CONTENT_TYPES = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    "</Types>"
)
ROOT_RELS = (
    '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="%s">'
    '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % (PKG, RELS)
)
WORKBOOK = (
    '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="%s" xmlns:r="%s"><sheets>'
    '<sheet name="Task" sheetId="1" r:id="rId1"/><sheet name="Resource" sheetId="2" r:id="rId2"/>'
    '<sheet name="Work" sheetId="3" r:id="rId3"/></sheets></workbook>' % (MAIN, RELS)
)
BOOK_RELS = (
    '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="%s">'
    '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
    '<Relationship Id="rId2" Type="%s/worksheet" Target="worksheets/sheet2.xml"/>'
    '<Relationship Id="rId3" Type="%s/worksheet" Target="worksheets/sheet3.xml"/>'
    '<Relationship Id="rId4" Type="%s/sharedStrings" Target="sharedStrings.xml"/>'
    "</Relationships>" % (PKG, RELS, RELS, RELS, RELS)
)


def sheet(rows):
    return '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (
        MAIN,
        rows,
    )


def inline(ref, text):
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, text)


TASKS = sheet(
    '<row r="1">%s%s</row><row r="2"><c r="A2"><v>1</v></c>%s</row>'
    % (inline("A1", "ID"), inline("B1", "Task"), inline("B2", "Alpha"))
)
RESOURCES = sheet('<row r="1">%s</row>' % inline("A1", "Name"))
WORK_TITLES = '<row r="1">%s%s</row>' % (inline("A1", "Task"), inline("B1", "Resource"))


def nested(part, levels):
    """The part with `levels` elements nested just inside its root, so that it nests
    `levels` + 1 deep."""
    head, body = part.split("?>", 1)
    root_end = body.index(">") + 1
    if body[root_end - 2] == "/":
        sys.exit("the root of the part is empty")
    return head + "?>" + body[:root_end] + "<n>" * levels + "</n>" * levels + body[root_end:]


def unclosed_after_data(count):
    yield TASKS.replace("</worksheet>", "")
    chunk = b"<n>" * 100000
    for _ in range(count // 100000):
        yield chunk
    yield "</worksheet>"


def shared_tasks():
    """The task sheet with its texts in the shared strings "ID", "Task", "Alpha"."""
    return sheet(
        '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>'
        '<row r="2"><c r="A2"><v>1</v></c><c r="B2" t="s"><v>2</v></c></row>'
    )


STYLES = (
    '<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="%s"><numFmts count="1">'
    '<numFmt numFmtId="164" formatCode="yyyy-mm-dd"/></numFmts></styleSheet>' % MAIN
)


def write_stream(book, name, pieces):
    info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    with book.open(info, "w", force_zip64=True) as out:
        for piece in pieces:
            out.write(piece if isinstance(piece, bytes) else piece.encode("utf-8"))


def wide_rows(count):
    yield '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="%s"><sheetData>' % MAIN
    yield WORK_TITLES
    batch = []
    for r in range(2, count + 2):
        batch.append('<row r="%d"><c r="XFD%d"><v>1</v></c></row>' % (r, r))
        if len(batch) == 5000:
            yield "".join(batch)
            batch = []
    yield "".join(batch)
    yield "</sheetData></worksheet>"


def empty_strings(count):
    yield '<?xml version="1.0" encoding="UTF-8"?><sst xmlns="%s">' % MAIN
    chunk = b"<si/>" * 1000000
    for _ in range(count // 1000000):
        yield chunk
    yield b"<si/>" * (count % 1000000)
    yield "</sst>"


def long_string(mib):
    yield '<?xml version="1.0" encoding="UTF-8"?><sst xmlns="%s"><si><t>' % MAIN
    chunk = b"x" * (1024 * 1024)
    for _ in range(mib):
        yield chunk
    yield "</t></si></sst>"


def many_attributes(count):
    yield '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="%s"><sheetData>' % MAIN
    yield WORK_TITLES
    yield '<row r="2"'
    yield "".join(' a%d=""' % i for i in range(count))
    yield "/></sheetData></worksheet>"


def shared_copies(count):
    rows = ['<row r="1">%s%s</row>' % (inline("A1", "ID"), inline("B1", "Task"))]
    for r in range(2, count + 2):
        rows.append('<row r="%d"><c r="A%d"><v>%d</v></c><c r="B%d" t="s"><v>0</v></c></row>' % (r, r, r - 1, r))
    return sheet("".join(rows))


def many_namespaces(levels, prefixes, leaves):
    yield '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="%s"><sheetData>' % MAIN
    declarations = "".join(' xmlns:p%d="urn:p%d"' % (i, i) for i in range(prefixes))
    for _ in range(levels):
        yield "<e%s>" % declarations
    for _ in range(leaves // 10000):
        yield b"<z/>" * 10000
    yield "</e>" * levels
    yield WORK_TITLES
    yield "</sheetData></worksheet>"


def comment_after(part, mib):
    yield part
    yield "<!--"
    chunk = b" " * (1024 * 1024)
    for _ in range(mib):
        yield chunk
    yield "-->"


def doctype_book(definitions):
    yield '<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE workbook ['
    for i in range(definitions):
        yield "<!ATTLIST workbook a%d ID #IMPLIED>" % i


def prefixed(part):
    """The same part with its default namespace bound to the prefix x."""
    head, body = part.split("?>", 1)
    body = body.replace('xmlns="', 'xmlns:x="')
    body = body.replace("<", "<x:").replace("<x:/", "</x:")
    # Each cell declares a prefix named as its reference attribute.
    body = body.replace("<x:c ", '<x:c xmlns:r="%s" ' % RELS)
    return head + "?>" + body


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    kind, path = sys.argv[1], sys.argv[2]
    work = sheet(WORK_TITLES)
    strings = None
    part = prefixed if kind == "prefixed" else (lambda text: text)
    deep = {"deepbook": "book", "deeprels": "rels", "deepstrings": "strings", "deepstyles": "styles"}
    deep_part = deep.get(kind, "sheet" if kind in ("deepsheet", "deep256") else None)
    levels = 255 if kind == "deep256" else 256

    def nest(name, text):
        return nested(text, levels) if deep_part == name else text

    book_rels = BOOK_RELS
    if kind == "missingstyles":
        book_rels = book_rels.replace(
            "</Relationships>", '<Relationship Id="rId5" Type="%s/styles" Target="styles.xml"/></Relationships>' % RELS
        )
    if kind in ("missingstrings", "loststring"):
        tasks = [shared_tasks()]
    elif kind == "sharedcopies":
        tasks = [shared_copies(1400)]
    elif kind == "deepafterdata":
        tasks = unclosed_after_data(4000000)
    else:
        tasks = [nest("sheet", part(TASKS))]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as book:
        write_stream(book, "[Content_Types].xml", [CONTENT_TYPES])
        write_stream(book, "_rels/.rels", [ROOT_RELS])
        if kind == "doctypebook":
            write_stream(book, "xl/workbook.xml", doctype_book(1000))
        else:
            write_stream(book, "xl/workbook.xml", [nest("book", part(WORKBOOK))])
        write_stream(book, "xl/_rels/workbook.xml.rels", [nest("rels", book_rels)])
        if deep_part == "styles":
            write_stream(book, "xl/styles.xml", [nest("styles", STYLES)])
        write_stream(book, "xl/worksheets/sheet1.xml", tasks)
        write_stream(book, "xl/worksheets/sheet2.xml", [part(RESOURCES)])
        if kind == "lastcell":
            work = sheet(WORK_TITLES + '<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>')
        if kind == "widerows":
            write_stream(book, "xl/worksheets/sheet3.xml", wide_rows(100000))
        elif kind == "manyattributes":
            write_stream(book, "xl/worksheets/sheet3.xml", many_attributes(100000))
        elif kind == "manynamespaces":
            write_stream(book, "xl/worksheets/sheet3.xml", many_namespaces(254, 255, 400000))
        elif kind == "commentsheet":
            write_stream(book, "xl/worksheets/sheet3.xml", comment_after(work, 80))
        else:
            write_stream(book, "xl/worksheets/sheet3.xml", [part(work)])
        if kind == "emptystrings":
            write_stream(book, "xl/sharedStrings.xml", empty_strings(280000000))
        elif kind == "longstring":
            write_stream(book, "xl/sharedStrings.xml", long_string(65))
        elif kind == "sharedcopies":
            write_stream(book, "xl/sharedStrings.xml", long_string(1))
        elif kind == "damagedstrings":
            strings = '<?xml version="1.0"?><sst xmlns="%s"><si><t>Alpha</t></si><si><t>Be' % MAIN
        elif kind == "doctypestrings":
            strings = (
                '<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaa">]>'
                '<sst xmlns="%s"><si><t>&a;</t></si></sst>' % MAIN
            )
        elif kind == "loststring":
            strings = '<?xml version="1.0"?><sst xmlns="%s"><si><t>ID</t></si><si><t>Task</t></si></sst>' % MAIN
        elif kind != "missingstrings":
            strings = nest(
                "strings", '<?xml version="1.0"?><sst xmlns="%s"><si><t>unused</t></si></sst>' % MAIN
            )
        if strings is not None:
            write_stream(book, "xl/sharedStrings.xml", [strings])
        if kind == "manymembers":
            mib = bytes(1024 * 1024)
            for i in range(2047):
                write_stream(book, "xl/media/filler%04d.bin" % i, [mib])
        elif kind not in (
            "plain",
            "lastcell",
            "widerows",
            "emptystrings",
            "longstring",
            "damagedstrings",
            "doctypestrings",
            "manyattributes",
            "commentsheet",
            "sharedcopies",
            "manynamespaces",
            "doctypebook",
            "prefixed",
            "deepbook",
            "deeprels",
            "deepstrings",
            "deepstyles",
            "deepsheet",
            "deep256",
            "deepafterdata",
            "missingstrings",
            "missingstyles",
            "loststring",
        ):
            sys.exit("unknown kind " + kind)
    print("wrote", path)


if __name__ == "__main__":
    main()
