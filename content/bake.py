#!/usr/bin/env python3
"""Bakes the sample game into BUILD/assets (what the client loads) and BUILD/tables (the plain tables).

A step is a module or a package in generators/ with

    INPUTS = ["tables/*.csv"]     patterns below content/; its own source and kit/ always count
    def bake(out): ...            writes through out.asset(path, data) and out.table(name, data)

It runs only when an input changed or an output is missing. Names that start with "_" are not steps.
"""
import argparse
import hashlib
import importlib
import json
import os
import subprocess
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent
PACKAGE = "assets/package"


class Output:
    """Writes one step's files and remembers their paths, so that stale files can be told apart."""

    def __init__(self, build):
        self.build = build
        self.paths = []

    def asset(self, path, data):
        self._write(f"assets/{path}", data)

    def table(self, name, data):
        self._write(f"tables/{name}.csv", data)

    def _write(self, path, data):
        data = data.encode() if isinstance(data, str) else bytes(data)
        file = self.build / path
        self.paths.append(path)
        if not file.is_file() or file.read_bytes() != data:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(data)


def fingerprint(files):
    digest = hashlib.sha256()
    for file in sorted(files):
        status = file.stat()
        digest.update(f"{file}:{status.st_mtime_ns}:{status.st_size}\n".encode())
    return digest.hexdigest()


def files_matching(root, patterns):
    return {file for pattern in patterns for file in root.glob(pattern) if file.is_file()}


def step_names():
    entries = sorted((CONTENT / "generators").iterdir())
    return [entry.stem for entry in entries
            if not entry.name.startswith("_") and (entry.suffix == ".py" or (entry / "__init__.py").is_file())]


def step_fingerprint(name):
    own = [f"generators/{name}.py", f"generators/{name}/**/*.py", "generators/_*.py", "kit/*.py"]
    return fingerprint(files_matching(CONTENT, own + list(importlib.import_module(f"generators.{name}").INPUTS)))


def run_step(name, build):
    out = Output(build)
    importlib.import_module(f"generators.{name}").bake(out)
    return out.paths


def is_current(record, inputs, build):
    return record and record["inputs"] == inputs and all(os.path.exists(f"{build}/{p}") for p in record["outputs"])


def run_steps(build, before):
    """Runs the steps that are out of date, side by side, and returns every step's record."""
    inputs = {name: step_fingerprint(name) for name in step_names()}
    records = {name: before[name] for name in inputs if is_current(before.get(name), inputs[name], build)}
    due = [name for name in inputs if name not in records]
    if due:
        from concurrent.futures import ProcessPoolExecutor
        with ProcessPoolExecutor(min(len(due), os.cpu_count() or 1)) as pool:
            for name, outputs in zip(due, pool.map(run_step, due, [build] * len(due))):
                records[name] = {"inputs": inputs[name], "outputs": outputs}
    return records


def pack_tables(build, packer, record):
    tables = files_matching(build, ["tables/*.csv"])
    inputs = fingerprint(tables | {packer})
    if tables and not is_current(record, inputs, build):
        subprocess.run([packer, build / "tables", build / PACKAGE], check=True, stdout=subprocess.DEVNULL)
    return {"inputs": inputs, "outputs": [PACKAGE] if tables else []}


def remove_stale(build, records):
    makers = {}
    for name, record in records.items():
        for path in record["outputs"]:
            if makers.setdefault(path, name) != name:
                print(f"warning: {path} is made by both {makers[path]} and {name}", file=sys.stderr)
    for root in ("assets", "tables"):
        for folder, _, names in os.walk(build / root):
            relative = os.path.relpath(folder, build)
            for path in (f"{relative}/{name}" for name in names):
                if path not in makers and not path.startswith(PACKAGE):
                    (build / path).unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=CONTENT.parent / "build", help="the build folder")
    parser.add_argument("--pack", type=Path, help="the table packer; without it the package is left as it is")
    options = parser.parse_args()
    build = options.build.resolve()
    build.mkdir(parents=True, exist_ok=True)
    sys.pycache_prefix = str(build / "pycache")

    ledger = build / "bake.json"
    before = json.loads(ledger.read_text()) if ledger.is_file() else {}
    records = run_steps(build, before)
    remove_stale(build, records)
    if options.pack:
        records[PACKAGE] = pack_tables(build, options.pack, before.get(PACKAGE))
    ledger.write_text(json.dumps(records))


if __name__ == "__main__":
    main()
