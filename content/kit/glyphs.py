"""The icons of game-icons.net (CC BY 3.0), fetched once into the user's cache and checked against a pinned hash."""
import functools
import hashlib
import json
import os
import subprocess
import tarfile
import tempfile
from pathlib import Path

PACKAGE = "@iconify-json/game-icons@1.2.4"
ARCHIVE = "iconify-json-game-icons-1.2.4.tgz"
SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4"


def _is_genuine(file):
    return file.is_file() and hashlib.sha256(file.read_bytes()).hexdigest() == SHA256


def _archive():
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarnvale"
    if not _is_genuine(cache / ARCHIVE):
        cache.mkdir(parents=True, exist_ok=True)
        # Fetched aside and moved in whole, since several bakes may share the cache.
        with tempfile.TemporaryDirectory(dir=cache) as folder:
            subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=folder, check=True, stdout=subprocess.DEVNULL)
            if not _is_genuine(Path(folder) / ARCHIVE):
                raise RuntimeError(f"{PACKAGE} does not match its pinned SHA-256")
            os.replace(Path(folder) / ARCHIVE, cache / ARCHIVE)
    return cache / ARCHIVE


@functools.cache
def glyphs():
    """Each icon's SVG body by name, drawn in a 512 box with fill="currentColor"."""
    with tarfile.open(_archive()) as archive:
        icons = json.load(archive.extractfile("package/icons.json"))["icons"]
    return {name: icon["body"] for name, icon in icons.items()}
