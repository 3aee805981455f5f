# Prints what xlrd reads from an .xls file as JSON: sheet names and every non-empty cell.
import json
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1])
sheets = []
for sheet in book.sheets():
    cells = []
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            kind = sheet.cell_type(r, c)
            if kind == xlrd.XL_CELL_TEXT:
                cells.append([r, c, "text", sheet.cell_value(r, c)])
            elif kind == xlrd.XL_CELL_NUMBER:
                cells.append([r, c, "number", sheet.cell_value(r, c)])
            elif kind == xlrd.XL_CELL_BOOLEAN:
                cells.append([r, c, "number", float(sheet.cell_value(r, c))])
    sheets.append({"name": sheet.name, "cells": cells})
json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False, sort_keys=True)
