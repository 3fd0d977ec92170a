"""Turns the drawings of levels/NUMBER-name.txt into the layouts the client reads.

A drawing shows only what can be walked on and what stands there. Walls grow around it: high ones at the back, and
low ones where they would hide the floor from the camera, which looks from the bottom right. Whatever can be reached
only through a 9 is hidden until the ? beside that is stepped on.
"""

from pathlib import Path

LEVELS = Path(__file__).resolve().parents[2] / "levels"
SIDE = 50
HIGH_WALL, LOW_WALL = "1", "3"
SPAWN, DOOR, SECRET, ARRIVALS = "S", "D", "9", "!@"

CELLS = {
    ".": "2", ",": "4", "o": "5", "B": "200",  # floor, path, a random building, a brazier
    "S": "6&1", "E": "7&1", "D": "8&0", "9": "9&1", "?": "10&1",  # spawn, exit, door, secret way and its plate
    "1": "11&1", "!": "21&1", "2": "12&1", "@": "22&1",  # two transport pads, and where each leads
    "$": "31&1", "c": "32&0", "C": "33&0", "G": "34&0", "b": "35&0",  # coins, three chests, something to break
    "^": "36&1", "~": "79&1",  # a trap, and a floor that becomes one
    "T": "37&0", "h": "38&0", "v": "39&0", "L": "40&0",  # trader, herb, ore vein, letter
    "H": "42&0", "K": "44&0", "A": "45&0",  # shrine, king's mine, acolyte
    # Only function 81 is counted as a plain monster in the log of a run.
    "n": "81&0", "e": "82&0", "f": "83&0", "r": "84&0", "k": "85&0",  # monsters: plain, elite, rare, key
    "X": "86&0&0&100&3",  # the boss, on a dais of three by three
}


def read(file):
    """The drawing's characters by (x, y). Its line "at X Y" places its top left corner on the grid."""
    lines = [line for line in file.read_text().splitlines() if not line.startswith("#")]
    top, left = map(int, lines[0].split()[1:])
    return {(top + i, left + j): mark for i, row in enumerate(lines[1:]) for j, mark in enumerate(row) if mark != " "}


def _in_plain_sight(marks):
    seen, waiting = set(), [cell for cell, mark in marks.items() if mark in SPAWN + ARRIVALS]
    while waiting:
        x, y = cell = waiting.pop()
        if cell not in seen and marks.get(cell, SECRET) != SECRET:
            seen.add(cell)
            waiting += [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
    return seen


def _text(marks, seen, x, y):
    if (x, y) in marks:
        across = marks[x, y] == DOOR and (x - 1, y) in marks
        return CELLS[marks[x, y]] + ("&1" if across else "") + ("" if (x, y) in seen else "*")
    around = [(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1) if (x + i, y + j) in marks]
    if not around:
        return ""
    in_the_way = any(i <= x and j <= y for i, j in around)
    return (LOW_WALL if in_the_way else HIGH_WALL) + ("" if seen.intersection(around) else "*")


def layout(marks):
    seen = _in_plain_sight(marks)
    return "".join(",".join([str(x)] + [_text(marks, seen, x, y) for y in range(SIDE)]) + "\r\n" for x in range(SIDE))


def bake(out):
    for file in sorted(LEVELS.glob("*.txt")):
        out.asset(f"scene/m_scene{int(file.name.split('-')[0])}.csv", layout(read(file)))
