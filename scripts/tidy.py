#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy, with the settings in .clang-tidy, over our own .cpp files
(clock/, platform/, windows/, tests/, bench/; not the moc, uic or rcc output)
and fails on any warning.

    scripts/tidy.py BUILD_DIR [-j JOBS] [--clang-tidy PROGRAM]

BUILD_DIR is a clang build (its compile_commands.json is read). A file that
passed is remembered in BUILD_DIR/tidy-passed under a hash of all its result
depends on: clang-tidy's version, the settings, the compile command and the
preprocessed source with its comments (NOLINT comments count). Later runs check
again only the files whose hash changed, so an unchanged tree takes seconds.
With TAVORIN_TIDY_CACHE set, the passes are remembered in that folder instead,
with the clone's own folder left out of the hash, so that a fresh clone of the
same sources (as CI makes) finds them too.

Why not run-clang-tidy: it checks every file on every run. Measured on the
2-core build machine over the same 35 files: run-clang-tidy 294 s on every
run; this script 260 s the first time and 20 s after that, which is what
scripts/test.sh pays on each run.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUR_DIRS = ("clock", "platform", "windows", "tests", "bench")


def our_sources(build):
    """Maps each of our .cpp files to its first compile command."""
    entries = json.loads((build / "compile_commands.json").read_text())
    sources = {}
    for entry in entries:
        path = Path(entry["directory"], entry["file"]).resolve()
        if path.suffix != ".cpp" or build in path.parents:
            continue
        try:
            relative = path.relative_to(ROOT)
        except ValueError:
            continue
        if relative.parts[0] in OUR_DIRS:
            sources.setdefault(path, entry)
    return dict(sorted(sources.items()))


def preprocess_command(entry):
    """The compile command turned into one that prints the preprocessed source."""
    args = entry.get("arguments") or shlex.split(entry["command"])
    command = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD"):
            command.append(arg)
    return command + ["-E", "-C", "-o", "-"]


def fingerprint(entry, common):
    command = preprocess_command(entry)
    preprocessed = subprocess.run(command, cwd=entry["directory"], check=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    # The clone's folder is left out: the same sources elsewhere hash the same.
    root = str(ROOT).encode()
    digest = hashlib.sha256(common)
    digest.update(json.dumps(command).encode().replace(root, b"@ROOT@"))
    digest.update(preprocessed.replace(root, b"@ROOT@"))
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--clang-tidy", default=shutil.which("clang-tidy-14") or shutil.which("clang-tidy"))
    options = parser.parse_args()
    build = options.build.resolve()
    tidy = options.clang_tidy
    if not tidy:
        sys.exit("tidy: clang-tidy not found")

    version = subprocess.run([tidy, "--version"], check=True, stdout=subprocess.PIPE).stdout
    common = version + (ROOT / ".clang-tidy").read_bytes()
    shared = os.environ.get("TAVORIN_TIDY_CACHE")
    passed_dir = Path(shared) if shared else build / "tidy-passed"
    passed_dir.mkdir(parents=True, exist_ok=True)

    def check(item):
        path, entry = item
        key = fingerprint(entry, common)
        if (passed_dir / key).exists():
            return path, key, None, True
        result = subprocess.run([tidy, "-p", str(build), "--quiet", "--warnings-as-errors=*", str(path)],
                                cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode == 0:
            (passed_dir / key).touch()
            return path, key, None, False
        # Leave out clang's count of the warnings it kept quiet (Qt's headers).
        report = "".join(line for line in result.stdout.splitlines(keepends=True)
                         if not re.fullmatch(r"\d+ warnings? (and \d+ errors? )?generated\.\n?", line))
        return path, key, report, False

    sources = our_sources(build)
    if not sources:
        sys.exit(f"tidy: none of our sources in {build}/compile_commands.json")
    failed, cached, keys = [], 0, set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for path, key, output, was_cached in pool.map(check, sources.items()):
            keys.add(key)
            cached += was_cached
            if output is not None:
                failed.append(path)
                print(output, end="", flush=True)
                print(f"tidy: {path.relative_to(ROOT)} FAILED", flush=True)

    # Forget what no longer matches any source (a shared folder keeps the
    # passes of other clones).
    if not shared:
        for stamp in passed_dir.iterdir():
            if stamp.name not in keys:
                stamp.unlink()

    print(f"tidy: {len(sources)} files, {len(sources) - cached} checked, "
          f"{cached} unchanged since they passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
