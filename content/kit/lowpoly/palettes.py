"""The colours of the fighters' elements, shared by their weapons and their effects."""

from typing import NamedTuple


class Element(NamedTuple):
    bright: str
    deep: str


ELEMENTS = {
    "steel": Element("#e8f1ff", "#6f9fe0"),
    "nature": Element("#b6f56a", "#2fae4f"),
    "holy": Element("#ffe98a", "#ffb020"),
    "frost": Element("#a8ecff", "#3a9cf0"),
    "fire": Element("#ffc23c", "#f0421a"),
    "earth": Element("#f0c987", "#a8642a"),
    "blood": Element("#ff7a88", "#c4122f"),
    "storm": Element("#c8f4ff", "#5f7bff"),
    "shadow": Element("#cf9aff", "#6a2ad0"),
    "poison": Element("#c8f04a", "#5f9e1a"),
}
