#!/usr/bin/env python3
"""Compiles sources of ours on their own, as a build with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
does: without the precompiled Qt headers and without the neighbours a unity build puts before
them, so a source that uses a class it does not include fails here as it fails there.

The usual build joins the sources of a program into one and precompiles the Qt headers most of
them use, which hides a missing include. Compiling everything alone takes several minutes, so by
default only the sources that recent commits changed are compiled (a session's work), and only
for errors and warnings (-fsyntax-only), with the flags the build gave them.

Usage: compile-alone.py BUILD_DIR [--all | --base REV | --recent HOURS] [-j N]
  --all           every source and test header of ours
  --base REV      the sources changed since REV (committed or not)
  --recent HOURS  the sources changed by the commits of the HOURS before the newest one (default 3)
Exit 0 when every source chosen compiles with no warning, 1 otherwise.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Folders whose sources and headers are ours (src/ headers are compiled alone by the header check).
OURS = ("src/", "tests/", "bench/", "help/")


def git(*args):
    return subprocess.run(["git", "-C", ROOT, *args], capture_output=True, text=True, check=True).stdout


def changed_since(base):
    names = git("diff", "--name-only", base, "--").split()
    names += git("ls-files", "--others", "--exclude-standard").split()
    return set(names)


def recent_base(hours):
    """The newest commit older than HOURS before HEAD, or None where history does not reach."""
    if git("rev-parse", "--is-shallow-repository").strip() == "true":
        return None
    newest = int(git("log", "-1", "--format=%ct", "HEAD").strip())
    base = git("rev-list", "-1", f"--before={newest - int(hours * 3600)}", "HEAD").strip()
    return base or None


def alone(arguments, source):
    """The build's compiler arguments for a source, without the precompiled header, the object
    file, sanitizers and code generation: only what decides whether it compiles."""
    out = []
    skip = False
    for arg in arguments:
        if skip:
            skip = False
            continue
        if arg in ("-include", "-o", "-c"):
            skip = True
            continue
        if arg in ("-Winvalid-pch",) or arg.startswith(("-fsanitize", "-fno-sanitize", "-g", "-O", "-fno-omit")):
            continue
        out.append(arg)
    return out[:1] + ["-fsyntax-only", "-Werror"] + out[1:] + [source]


def commands(build):
    """Each source of ours with the compiler arguments it builds with; the sources a unity file
    includes take that file's arguments."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    found = {}
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if "/Unity/unity_" in path:
            with open(path) as unity:
                for included in re.findall(r'^#include "([^"]+)"', unity.read(), re.M):
                    found[os.path.normpath(included)] = arguments
        else:
            found[path] = arguments
    return {os.path.relpath(p, ROOT): a for p, a in found.items() if os.path.relpath(p, ROOT).startswith(OURS)}


def header_jobs(headers, known, scratch):
    """A test, bench or help header compiled alone, as the first line of a source of its folder,
    with that source's arguments."""
    jobs = []
    for header in sorted(headers):
        folder = os.path.dirname(header)
        near = sorted(s for s in known if os.path.dirname(s) == folder) or sorted(
            s for s in known if s.startswith(folder.split("/")[0] + "/"))
        if not near:
            continue
        stub = os.path.join(scratch, re.sub(r"\W", "_", header) + ".cpp")
        with open(stub, "w") as f:
            f.write(f'#include "{os.path.join(ROOT, header)}"\n')
        jobs.append((header, alone(known[near[0]], stub)))
    return jobs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    choice = parser.add_mutually_exclusive_group()
    choice.add_argument("--all", action="store_true")
    choice.add_argument("--base")
    choice.add_argument("--recent", type=float, default=3)
    parser.add_argument("-j", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    known = commands(os.path.abspath(args.build))
    headers = {p for p in git("ls-files", *OURS).split() if p.endswith(".h") and not p.startswith("src/")}
    if args.all:
        chosen = set(known) | headers
        what = "every source"
    else:
        base = args.base or recent_base(args.recent)
        # Without the history to compare with, the newest commit's own sources.
        chosen = changed_since(base) if base else set(git("show", "--format=", "--name-only", "HEAD").split())
        what = f"the sources changed since {base[:12]}" if base else "the sources of the newest commit"
    with tempfile.TemporaryDirectory() as scratch:
        jobs = [(s, alone(known[s], os.path.join(ROOT, s))) for s in sorted(chosen) if s in known]
        jobs += header_jobs(chosen & headers, known, scratch)

        def run(job):
            name, command = job
            done = subprocess.run(command, capture_output=True, text=True, cwd=ROOT)
            return name, done.returncode, done.stderr

        failed = []
        with concurrent.futures.ThreadPoolExecutor(max(1, args.j)) as pool:
            for name, code, errors in pool.map(run, jobs):
                if code != 0 or errors.strip():
                    failed.append(name)
                    print(f"--- {name} does not compile on its own:\n" + "\n".join(errors.splitlines()[:40]))
    print(f"Compiled alone, without precompiled headers: {len(jobs)} of {what}; {len(failed)} failed.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
