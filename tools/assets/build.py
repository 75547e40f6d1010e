"""Runs jobs in parallel, skipping those whose input has not changed."""

import hashlib
import json
import os
import subprocess
import tomllib
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A fault in a source file, worded to be printed as one line."""


@contextmanager
def blame(source, name):
    """Names the file and entry at fault. A TypeError or ValueError comes of a value of the wrong kind in a recipe."""
    try:
        yield
    except (SourceError, TypeError, ValueError) as error:
        raise SourceError(f"{source}: {name}: {error}") from None


@dataclass(frozen=True)
class Job:
    """One output file: `make` writes it to the path it is given, and depends on `content` alone."""

    output: str
    source: Path
    content: bytes
    make: Callable[[Path], object]


def verbatim(output, source, content):
    return Job(output, source, content, lambda path: path.write_bytes(content))


def read_toml(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise SourceError(f"{path}: {error}") from None


def run(*command, stdin=b""):
    """Runs a converter and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise SourceError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        lines = (result.stderr or result.stdout).decode(errors="replace").strip().splitlines()
        raise SourceError(lines[0] if lines else f"{command[0]} failed")
    return result.stdout


def build(jobs, out_dir):
    """Brings `out_dir` up to date, removes what no job makes any more, and returns how many files it made."""
    manifest = out_dir / "manifest.json"
    built = _read_manifest(manifest)
    code = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    wanted = {job.output: hashlib.sha256(code + job.content).hexdigest() for job in jobs}
    stale = [job for job in jobs if built.get(job.output) != wanted[job.output] or not (out_dir / job.output).exists()]
    orphans = built.keys() - wanted.keys()
    if not stale and not orphans:
        return 0

    for output in orphans:
        (out_dir / output).unlink(missing_ok=True)
        del built[output]

    def make(job):
        target = out_dir / job.output
        target.parent.mkdir(parents=True, exist_ok=True)
        # An interrupted or failed run must not leave half a file under the real name.
        partial = target.with_name(f".{os.getpid()}-{target.name}")
        try:
            with blame(job.source, target.stem):
                job.make(partial)
            partial.replace(target)
        finally:
            partial.unlink(missing_ok=True)
        built[job.output] = wanted[job.output]

    out_dir.mkdir(parents=True, exist_ok=True)
    try:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(make, stale))
    finally:
        manifest.write_text(json.dumps(built, indent=0, sort_keys=True))
    return len(stale)


def _read_manifest(path):
    try:
        return json.loads(path.read_text())
    except (FileNotFoundError, ValueError):
        return {}
