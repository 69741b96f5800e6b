#!/usr/bin/python3
"""Reads an .xlsx with openpyxl (Debian's python3-openpyxl), a reader this project did not write,
and prints what a spreadsheet program sees: one line per cell that holds a value,

    HUCRE <tab> reference <tab> kind (s text, n number) <tab> value

then the first sheet's name,

    ADI <tab> name

and its page setup (an attribute the file leaves out has the format's default: 1
for fitToWidth and fitToHeight),

    SAYFA <tab> fitToPage <tab> fitToWidth <tab> fitToHeight <tab> orientation <tab> paperSize

and the rows after which a printed page is made to end (manual row breaks), none when it has
none,

    KESMELER <tab> row <tab> row ...

    xlsx_oku.py FILE...

Without a file it reads one path a line from its standard input and answers each with the lines
above, or `HATA <tab> reason` when openpyxl cannot read it, and then a line `SON`: the tests keep
one reader for all their workbooks (loading openpyxl takes most of a second).
"""
import os
import sys

import openpyxl


def oku(yol):
    wb = openpyxl.load_workbook(yol)
    ws = wb.worksheets[0]
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print("HUCRE\t%s\t%s\t%s" % (c.coordinate, c.data_type, c.value))
    print("ADI\t%s" % ws.title)
    ps = ws.page_setup
    fit = ws.sheet_properties.pageSetUpPr.fitToPage if ws.sheet_properties.pageSetUpPr else None
    print("SAYFA\t%s\t%s\t%s\t%s\t%s" % (fit, 1 if ps.fitToWidth is None else ps.fitToWidth,
                                         1 if ps.fitToHeight is None else ps.fitToHeight, ps.orientation,
                                         ps.paperSize))
    print("\t".join(["KESMELER"] + [str(b.id) for b in ws.row_breaks.brk]))


if len(sys.argv) > 1:
    for yol in sys.argv[1:]:
        oku(yol)
else:
    for satir in sys.stdin.buffer:
        yol = os.fsdecode(satir.rstrip(b"\n"))
        try:
            oku(yol)
        except Exception as e:  # the reason goes back to the test, and the next file is read
            print("HATA\t%s: %s" % (type(e).__name__, str(e).replace("\n", " ")))
        print("SON", flush=True)
