#!/usr/bin/env python3
# Writes ArchiveHostileEssai.zip beside this script with python3's zipfile, an
# implementation independent of ours: a descriptor, two good files, and entry
# names that climb out of the target folder, are absolute, name a drive, hold
# a control character or use backslashes. Fixed dates: the output is stable.
import io
import os
import zipfile

desc = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<InfosArchive><VersionLogicielEcrivain><TypeVersion><Numero>2025</Numero><Numero>1</Numero>'
        '<Numero>3</Numero></TypeVersion></VersionLogicielEcrivain>'
        '<Photos Emplacement="Photos\\"/><Tout Emplacement=""/></InfosArchive>\n').encode()
entries = [
    ("ContenuArchive.xml", desc),
    ("Photos/x.jpg", b"PHOTO-X"),
    ("Docs/bon.txt", b"bon"),
    ("../evil.txt", b"evil"),
    ("/abs.txt", b"abs"),
    ("..\\evil2.txt", b"evil2"),
    ("C:\\drive.txt", b"drive"),
    ("ctl\x01.txt", b"ctl"),
    ("Docs\\sous\\win.txt", b"win"),
]
b = io.BytesIO()
with zipfile.ZipFile(b, "w", zipfile.ZIP_DEFLATED) as z:
    for n, d in entries:
        zi = zipfile.ZipInfo(n, date_time=(2024, 5, 17, 10, 30, 0))
        zi.compress_type = zipfile.ZIP_DEFLATED
        zi.external_attr = 0o100644 << 16
        z.writestr(zi, d)
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ArchiveHostileEssai.zip"), "wb") as f:
    f.write(b.getvalue())
