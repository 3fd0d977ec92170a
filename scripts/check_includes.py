#!/usr/bin/env python3
"""Fails on an include that runs from a lower tier to a higher one, or that puts a heavy library into a header."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TIERS = [
    ["engine/"],
    ["core/base/"],
    ["net/wire/", "net/transport/"],
    ["data/"],
    ["core/", "net/session/", "model/", "battle/", "map/"],
    ["ui/", "platform/", "map/screens/"],
    ["Client.", "main.cpp"],
]
# The sandbox keeps its own books: it shares the records and tables with the client, and nothing above them.
SANDBOX_TIER = 3
HEAVY = re.compile(r"nlohmann/|spdlog/|fmt/|SDL|GLES|httplib|CLI/")
GL_HEADER = "src/engine/render/Gl.h"
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def tier_of(path):
    """The tier of the longest folder that holds the path, or None."""
    matches = [(len(folder), tier) for tier, folders in enumerate(TIERS) for folder in folders if path.startswith(folder)]
    return max(matches)[1] if matches else None


def faults_of(file, tier):
    name = file.relative_to(ROOT).as_posix()
    if tier is None:
        yield f"{name}: belongs to no tier"
        return
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if not (include := INCLUDE.match(line)):
            continue
        bracket, target = include.groups()
        if bracket == '"' and (".." in target or (tier_of(target) or 0) > tier):
            yield f"{name}:{number}: {target} lies above this file's tier"
        if bracket == "<" and file.suffix == ".h" and HEAVY.match(target) and name != GL_HEADER:
            yield f"{name}:{number}: {target} belongs in a source file"


def sources(folder):
    return sorted(file for file in (ROOT / folder).rglob("*") if file.suffix in (".cpp", ".h"))


def main():
    tiers = {file: tier_of(file.relative_to(ROOT / "src").as_posix()) for file in sources("src")}
    tiers |= {file: SANDBOX_TIER for file in sources("tools/sandbox")}
    faults = [fault for file, tier in tiers.items() for fault in faults_of(file, tier)]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
