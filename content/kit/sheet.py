"""Writes a table in the client's format, with its columns given by name."""


def cell(value):
    """A value as the client reads it: lists joined by ";", and no comma or line break in a text."""
    if isinstance(value, (list, tuple)):
        return ";".join(cell(part) for part in value)
    if isinstance(value, (bool, int, float)):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return value.replace(",", "~").replace("\n", "<end>")


def pair(first, second, separator="~"):
    return f"{first}{separator}{second}"


class Sheet:
    """A table whose records fill the columns on the left, while settings and lists run down those on the right.

    Columns are named in order, separated by blanks: "name" holds a number, "name$" a text, "name*3" is three
    columns, and "12:name" skips ahead to column 12. Column 0 counts the records unless they give it themselves.
    """

    def __init__(self, records, lists=""):
        self.header = []
        self.blank = []
        self.places = {}
        self._declare(records)
        self.record_width = len(self.header)
        self._declare(lists)
        self.rows = []
        self.record_count = 0

    def _declare(self, columns):
        for column in columns.split():
            position, _, column = column.rpartition(":")
            name, _, count = column.partition("*")
            skipped = int(position or len(self.header)) - len(self.header)
            assert skipped >= 0, f"column {name} overlaps the one before"
            self.header += ["unused"] * skipped
            self.blank += ["0"] * skipped
            blank, name = ("", name[:-1]) if name.endswith("$") else ("0", name)
            self.places[name] = (len(self.header), int(count or 0))
            self.header += [f"{name}{i}" for i in range(int(count))] if count else [name]
            self.blank += [blank] * int(count or 1)

    def _put(self, index, name, value):
        while len(self.rows) <= index:
            self.rows.append([""] * len(self.header))
        first, count = self.places[name]
        values = list(value) if count else [value]
        assert len(values) <= max(count, 1), f"too many values for {name}"
        self.rows[index][first:first + len(values)] = map(cell, values)

    def add(self, **cells):
        """Appends a record; columns left out are 0 or empty."""
        index = self.record_count
        self.record_count += 1
        self._put(index, self.header[0], 0)
        self.rows[index][:self.record_width] = [str(self.record_count)] + self.blank[1:self.record_width]
        for name, value in cells.items():
            self._put(index, name, value)

    def set(self, **settings):
        """Puts settings in the first row."""
        for name, value in settings.items():
            self._put(0, name, value)

    def down(self, **lists):
        """Writes lists down their columns from the first row."""
        for name, values in lists.items():
            for index, value in enumerate(values):
                self._put(index, name, value)

    def text(self):
        # No line end after the last row: the bad-word list would take it for an empty word.
        return "\r\n".join(",".join(row) for row in [self.header] + self.rows)
