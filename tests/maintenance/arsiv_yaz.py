"""Writes a zip archive with Python's own zipfile, for the restore tests: archives this program
did not write, among them ones no backup of it would hold.

    arsiv_yaz.py ARCHIVE ENTRY=SOURCE ...

SOURCE is @FILE (the file's content), or N zero bytes as 0:N, or 0:N:CLAIMED (N zero bytes whose
directory record claims CLAIMED bytes), or 0:N:CLAIMED:PACKED (the record also claims PACKED bytes
packed; an empty CLAIMED leaves the true size). Entries are deflated; zeros pack about a thousand
to one.
"""

import sys
import zipfile

PARCA = bytes(1 << 20)


def sifirlar(arsiv, ad, boy):
    with arsiv.open(ad, "w", force_zip64=boy >= zipfile.ZIP64_LIMIT) as girdi:
        while boy > 0:
            girdi.write(PARCA[: min(boy, len(PARCA))])
            boy -= len(PARCA)


def main():
    with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=9) as arsiv:
        for tanim in sys.argv[2:]:
            ad, kaynak = tanim.split("=", 1)
            if kaynak.startswith("@"):
                arsiv.write(kaynak[1:], ad)
                continue
            _, boy, *iddia = kaynak.split(":")
            sifirlar(arsiv, ad, int(boy))
            # The local header keeps the true sizes; the directory, which readers go by, lies.
            if iddia and iddia[0]:
                arsiv.filelist[-1].file_size = int(iddia[0])
            if len(iddia) > 1:
                arsiv.filelist[-1].compress_size = int(iddia[1])


main()
