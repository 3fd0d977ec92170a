"""Copies what needs no baking: layouts, templates and hand-drawn pictures."""
from kit import CONTENT

INPUTS = ["assets/**/*"]


def bake(out):
    root = CONTENT / "assets"
    for file in sorted(root.rglob("*")):
        if file.is_file():
            out.asset(file.relative_to(root).as_posix(), file.read_bytes())
