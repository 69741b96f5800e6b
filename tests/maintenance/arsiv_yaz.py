"""Writes a zip archive with Python's own zipfile, for the restore tests: archives this program
did not write, among them ones no backup of it would hold.

    arsiv_yaz.py ARCHIVE ENTRY=SOURCE ...

SOURCE is @FILE (the file's content), or N zero bytes as 0:N, or 0:N:CLAIMED (N zero bytes whose
directory record claims CLAIMED bytes), or 0:N:CLAIMED:PACKED (the record also claims PACKED bytes
packed; an empty CLAIMED leaves the true size). sqlite:N is a database of N bytes (a multiple of
4096) as far as its first page says: a real first page made by Python's sqlite3, its page count
set to N / 4096, zeros after it; sqlitebos:N the same whose first page also declares every page
after it free. seyrek:N is a real database of about N bytes whose pages are
nearly all free: a table of rows written and dropped with secure_delete on (freed pages zeroed, as
the program's engine does), a table SEYREK of one row left. Entries are deflated; zeros pack about
a thousand to one.
"""

import os
import sqlite3
import struct
import sys
import tempfile
import zipfile

PARCA = bytes(1 << 20)
SAYFA = 4096


def sifirlar(arsiv, ad, boy, bas=b""):
    with arsiv.open(ad, "w", force_zip64=boy >= zipfile.ZIP64_LIMIT) as girdi:
        girdi.write(bas)
        boy -= len(bas)
        while boy > 0:
            girdi.write(PARCA[: min(boy, len(PARCA))])
            boy -= len(PARCA)


def veritabani(yol, hazirla):
    db = sqlite3.connect(yol)
    db.execute("PRAGMA page_size = %d" % SAYFA)
    db.execute("PRAGMA secure_delete = 1")
    hazirla(db)
    db.commit()
    db.close()
    with open(yol, "rb") as f:
        return f.read()


def ilk_sayfa(boy, hepsi_bos=False):
    with tempfile.TemporaryDirectory() as klasor:
        icerik = veritabani(os.path.join(klasor, "ilk.db"),
                            lambda db: db.execute("CREATE TABLE SAHTE (a TEXT)"))
    sayfa = bytearray(icerik[:SAYFA])
    sayfa[28:32] = struct.pack(">I", boy // SAYFA)
    if hepsi_bos:
        # The free list's first page, and the number of free pages.
        sayfa[32:40] = struct.pack(">II", 2, boy // SAYFA - 1)
    return bytes(sayfa)


def seyrek(boy):
    def hazirla(db):
        db.execute("CREATE TABLE DOLU (a TEXT)")
        satir = "RAPOR SATIRI %08d ŞEKER ÇAY SÜT"
        db.executemany("INSERT INTO DOLU VALUES (?)",
                       ((satir % i,) for i in range(boy // 40)))
        db.commit()
        db.execute("DROP TABLE DOLU")
        db.execute("CREATE TABLE SEYREK (a TEXT)")
        db.execute("INSERT INTO SEYREK VALUES ('seyrek')")
    with tempfile.TemporaryDirectory() as klasor:
        return veritabani(os.path.join(klasor, "seyrek.db"), hazirla)


def main():
    with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=9) as arsiv:
        for tanim in sys.argv[2:]:
            ad, kaynak = tanim.split("=", 1)
            if kaynak.startswith("@"):
                arsiv.write(kaynak[1:], ad)
                continue
            tur, boy, *iddia = kaynak.split(":")
            if tur == "seyrek":
                arsiv.writestr(ad, seyrek(int(boy)))
                continue
            bas = ilk_sayfa(int(boy), tur == "sqlitebos") if tur.startswith("sqlite") else b""
            sifirlar(arsiv, ad, int(boy), bas)
            # The local header keeps the true sizes; the directory, which readers go by, lies.
            if iddia and iddia[0]:
                arsiv.filelist[-1].file_size = int(iddia[0])
            if len(iddia) > 1:
                arsiv.filelist[-1].compress_size = int(iddia[1])


main()
