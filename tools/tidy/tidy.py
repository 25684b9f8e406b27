#!/usr/bin/env python3
"""clang-tidy over the named sources with the repository's .clang-tidy; fails on any finding.

usage: tidy.py BUILD_DIR JOBS FILE...

A source that came out clean is remembered in the cache folder (SLAPDUEL_TIDY_CACHE, by default
~/.cache/slapduel/tidy) under a key made of its preprocessed text (the build's own compile command
with -E, so a changed header counts), that command, .clang-tidy, clang-tidy's version and this
script, with the checkout's folder written the same wherever it is. A source with that key is not analysed again. A source with findings is never remembered,
so its findings show on every run until they are fixed. A finding in a header shows once, however
many sources include it.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# A diagnostic's own line, not the quoted source under it.
FINDING = re.compile(r"^(\S+:\d+:\d+: )?(warning|error): ")


def preprocess_command(args):
    """The compile command with its object output swapped for the preprocessed text on stdout."""
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            out.append(arg)
    return out + ["-E"]


def cache_key(entry, args, common):
    """The unit's key, or None when it does not even preprocess (clang-tidy then says why)."""
    run = subprocess.run(preprocess_command(args), cwd=entry["directory"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    if run.returncode != 0:
        return None
    # The checkout's own folder is left out of the key: a fresh clone elsewhere (CI's) finds the
    # results of the one before it.
    root = str(ROOT).encode()
    digest = hashlib.sha256(common)
    digest.update(shlex.join(args).encode().replace(root, b"@ROOT@"))
    digest.update(run.stdout.replace(root, b"@ROOT@"))
    return digest.hexdigest()


def analyse(entry, build_dir, cache_dir, common):
    """Returns (findings, analysed): the unit's finding lines, and whether clang-tidy ran."""
    args = entry.get("arguments") or shlex.split(entry["command"])
    key = cache_key(entry, args, common)
    marker = cache_dir / key if key else None
    if marker and marker.exists():
        return [], False
    run = subprocess.run(["clang-tidy", "--quiet", "-p", str(build_dir), entry["file"]],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    findings = [line for line in run.stdout.splitlines() if FINDING.search(line)]
    if run.returncode != 0 and not findings:  # a crash, say: never a clean result
        findings = [f"{entry['file']}: error: clang-tidy exited {run.returncode}: {run.stdout[-400:]}"]
    if marker and not findings:
        marker.touch()
    return findings, True


def main():
    build_dir, jobs, files = Path(sys.argv[1]).resolve(), int(sys.argv[2]), sys.argv[3:]
    cache_dir = Path(os.environ.get("SLAPDUEL_TIDY_CACHE") or Path.home() / ".cache/slapduel/tidy")
    cache_dir.mkdir(parents=True, exist_ok=True)
    version = subprocess.run(["clang-tidy", "--version"], check=True, stdout=subprocess.PIPE).stdout
    common = b"\0".join([version, (ROOT / ".clang-tidy").read_bytes(), Path(__file__).read_bytes()])

    entries = {str(Path(e["directory"], e["file"]).resolve()): e
               for e in json.loads((build_dir / "compile_commands.json").read_text())}
    units = [entries.get(str(Path(f).resolve())) for f in files]
    left_out = [f for f, unit in zip(files, units) if unit is None]
    if left_out:
        print(f"tidy: left out, not compiled by {build_dir.name}: {' '.join(left_out)}")
    units = [unit for unit in units if unit is not None]

    findings, analysed = set(), 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for unit_findings, ran in pool.map(lambda e: analyse(e, build_dir, cache_dir, common), units):
            findings.update(unit_findings)
            analysed += ran
    for line in sorted(findings):
        print(line)
    print(f"tidy: {len(units)} files, {analysed} analysed, {len(units) - analysed} clean from the cache "
          f"{cache_dir}; findings: {len(findings)}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
