"""Gathers the game texts of texts/*.txt into their table.

In a text, "\\n" is a line break and "\\s" a blank at its edge.
"""
import sys

from kit.sheet import Sheet
from kit.sources import read_folder

INPUTS = ["texts/*.txt"]

COLUMNS = "id 2:text$"


def bake(out):
    texts = {}
    for row in read_folder("texts"):
        first = texts.setdefault(row.number("id"), row)
        if first is not row:
            print(f"warning: {row.where}: text {row.id} is already given at {first.where}", file=sys.stderr)
    # In order of id, because the client takes the rows after the first and below id 100 as its loading tips.
    sheet = Sheet(COLUMNS)
    for id in sorted(texts):
        sheet.add(id=id, text=texts[id].text.replace("\\n", "\n").replace("\\s", " "))
    out.table("m_gametext_plus", sheet.text())
    out.table("m_gametext", Sheet(COLUMNS).text())
