#!/usr/bin/python3
"""Reads an .xlsx with openpyxl (Debian's python3-openpyxl), a reader this project did not write,
and prints what a spreadsheet program sees: one line per cell that holds a value,

    HUCRE <tab> reference <tab> kind (s text, n number) <tab> value

then the first sheet's name,

    ADI <tab> name

and its page setup (an attribute the file leaves out has the format's default: 1
for fitToWidth and fitToHeight),

    SAYFA <tab> fitToPage <tab> fitToWidth <tab> fitToHeight <tab> orientation <tab> paperSize

    xlsx_oku.py FILE
"""
import sys

import openpyxl

wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            print("HUCRE\t%s\t%s\t%s" % (c.coordinate, c.data_type, c.value))
print("ADI\t%s" % ws.title)
ps = ws.page_setup
fit = ws.sheet_properties.pageSetUpPr.fitToPage if ws.sheet_properties.pageSetUpPr else None
print("SAYFA\t%s\t%s\t%s\t%s\t%s" % (fit, 1 if ps.fitToWidth is None else ps.fitToWidth,
                                     1 if ps.fitToHeight is None else ps.fitToHeight, ps.orientation, ps.paperSize))
