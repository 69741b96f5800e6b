#!/usr/bin/python3
# A file the program wrote, read back as programs this project did not write read it (Debian's
# python3 and its standard library): prints what it found, and ends with an error on a file it
# cannot read whole.
#   ini  (configparser) every value as "section/key=value"
#   xml  (ElementTree)  the root's tag, then every attribute value and text
#   html (html.parser)  every text, and "SON" once the closing </html> was read
#   metin               the text, as strict UTF-8
import configparser
import sys
import xml.etree.ElementTree as ET
from html.parser import HTMLParser


def ini(yol):
    c = configparser.ConfigParser(interpolation=None, strict=True)
    c.optionxform = str
    with open(yol, encoding="utf-8-sig") as f:
        c.read_file(f)
    for bolum in c.sections():
        for anahtar, deger in c.items(bolum, raw=True):
            print(f"{bolum}/{anahtar}={deger}")


def xml(yol):
    kok = ET.parse(yol).getroot()
    print(kok.tag)
    for e in kok.iter():
        for deger in e.attrib.values():
            print(deger)
        if e.text and e.text.strip():
            print(e.text.strip())


class Metinler(HTMLParser):
    def handle_data(self, data):
        if data.strip():
            print(data.strip())

    def handle_endtag(self, tag):
        if tag == "html":
            print("SON")


def html(yol):
    p = Metinler()
    with open(yol, encoding="utf-8", errors="strict") as f:
        p.feed(f.read())
    p.close()


def metin(yol):
    with open(yol, encoding="utf-8", errors="strict") as f:
        sys.stdout.write(f.read())


{"ini": ini, "xml": xml, "html": html, "metin": metin}[sys.argv[1]](sys.argv[2])
