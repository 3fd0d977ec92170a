"""Reads the hand-written lists: a line of column names, then rows, with "|" between cells and "#" before a comment."""
from . import CONTENT


class Row(dict):
    """One line of a list, by column name. `where` is its file and line, for messages."""

    where = ""

    def __getattr__(self, column):
        if column not in self:
            raise AttributeError(f"{self.where}: no column '{column}'")
        return self[column]

    def number(self, column):
        text = self[column] or "0"
        return float(text) if "." in text else int(text)


def read_rows(path):
    """The rows of one list below content/. The last column takes the rest of the line; missing cells are empty."""
    columns, rows = None, []
    for number, line in enumerate((CONTENT / path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("|", len(columns) - 1 if columns else -1)]
        if columns is None:
            columns = cells
            continue
        row = Row(zip(columns, cells + [""] * len(columns)))
        row.where = f"content/{path}:{number}"
        rows.append(row)
    return rows


def read_folder(folder):
    """The rows of every list in a folder, in file-name order."""
    files = sorted((CONTENT / folder).glob("*.txt"))
    return [row for file in files for row in read_rows(f"{folder}/{file.name}")]
