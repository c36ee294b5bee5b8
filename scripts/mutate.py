#!/usr/bin/env python3
"""Makes single-line slips in the sources one at a time and tells which ones the tests catch.

Each line of the list file (default scripts/mutations.txt) holds one slip, its fields
separated by tabs:

    path/from/repository/root.cpp:LINE <TAB> from-text <TAB> to-text <TAB> test_a[,test_b]

Blank lines and lines starting with '#' are skipped. For each slip the script replaces the
first occurrence of from-text on that line, rebuilds only the listed test binaries in the
build directory, runs them, and puts the file back (always: also on an error or Ctrl-C).
A slip is caught when a listed binary fails or runs past its time limit. A slip whose
from-text is no longer on its line is reported as stale, one that does not compile as
invalid; neither counts. Runs by hand, not in CI:

    python3 scripts/mutate.py --build-dir build [--list scripts/mutations.txt] [--only WORD]
"""

import argparse
import os
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# A test binary that runs this long (seconds) under a slip is taken as hung: the slip is caught.
RUN_TIMEOUT = 600


class Slip:
    def __init__(self, number, path, line, before, after, binaries):
        self.number = number
        self.path = path
        self.line = line
        self.before = before
        self.after = after
        self.binaries = binaries

    def label(self):
        return "%s:%d  '%s' -> '%s'" % (self.path, self.line, self.before, self.after)


def read_list(list_path):
    slips = []
    with open(list_path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.rstrip("\n")
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            fields = text.split("\t")
            if len(fields) != 4 or ":" not in fields[0]:
                sys.exit("%s:%d: expected 'file:line<TAB>from<TAB>to<TAB>binaries'" % (list_path, number))
            path, _, line = fields[0].rpartition(":")
            binaries = [b.strip() for b in fields[3].split(",") if b.strip()]
            slips.append(Slip(number, path, int(line), fields[1], fields[2], binaries))
    return slips


def find_binary(build_dir, name):
    for folder, _, files in os.walk(build_dir):
        if name in files and os.access(os.path.join(folder, name), os.X_OK):
            return os.path.join(folder, name)
    return None


def build(build_dir, binaries, jobs):
    command = ["cmake", "--build", build_dir, "-j%d" % jobs, "--target"] + binaries
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT).returncode == 0


def run_tests(build_dir, binaries, shards, skipped):
    """Returns the first failing binary (with why), or None when every one passes. Each binary
    runs as `shards` gtest shards side by side, stopping at its first failure."""
    for name in binaries:
        path = find_binary(build_dir, name)
        if path is None:
            return "%s not found" % name
        runs = []
        for index in range(shards):
            env = dict(os.environ, GTEST_TOTAL_SHARDS=str(shards), GTEST_SHARD_INDEX=str(index))
            command = [path, "--gtest_fail_fast"] + (["--gtest_filter=-" + skipped] if skipped else [])
            runs.append(subprocess.Popen(command, cwd=os.path.dirname(path), env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        failure = None
        deadline = time.time() + RUN_TIMEOUT
        try:
            while failure is None and any(run.poll() is None for run in runs):
                if any(run.poll() not in (None, 0) for run in runs):
                    failure = "%s failed" % name
                elif time.time() > deadline:
                    failure = "%s hung" % name
                else:
                    time.sleep(0.05)
            if failure is None and any(run.returncode != 0 for run in runs):
                failure = "%s failed" % name
        finally:
            for run in runs:
                if run.poll() is None:
                    run.kill()
                    run.wait()
        if failure:
            return failure
    return None


def slip_fits(slip):
    path = os.path.join(ROOT, slip.path)
    if not os.path.isfile(path):
        return False
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    return 1 <= slip.line <= len(lines) and slip.before in lines[slip.line - 1]


def apply_slip(slip):
    """Writes the slipped file; returns its original text, or None when the slip is stale."""
    path = os.path.join(ROOT, slip.path)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8", newline="") as f:
        original = f.read()
    lines = original.splitlines(keepends=True)
    if slip.line < 1 or slip.line > len(lines) or slip.before not in lines[slip.line - 1]:
        return None
    lines[slip.line - 1] = lines[slip.line - 1].replace(slip.before, slip.after, 1)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("".join(lines))
    return original


def revert(slip, original):
    with open(os.path.join(ROOT, slip.path), "w", encoding="utf-8", newline="") as f:
        f.write(original)


def on_terminate(signum, frame):
    raise KeyboardInterrupt


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build"))
    parser.add_argument("--list", default=os.path.join(ROOT, "scripts", "mutations.txt"))
    parser.add_argument("--only", default="", help="run only the slips whose file path contains this text")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--shards", type=int, default=2, help="gtest shards run side by side per binary")
    parser.add_argument("--skip-tests", default="",
                        help="gtest pattern of tests left out of every run (e.g. slow robustness tests)")
    parser.add_argument("--first-line", type=int, default=1, help="start at this line of the list")
    parser.add_argument("--lines", default="", help="run only these list lines (comma-separated)")
    parser.add_argument("--check", action="store_true", help="only tell which slips are stale, building nothing")
    args = parser.parse_args()
    build_dir = os.path.abspath(args.build_dir)
    signal.signal(signal.SIGTERM, on_terminate)

    chosen = {int(n) for n in args.lines.split(",") if n.strip()}
    slips = [s for s in read_list(args.list)
             if args.only in s.path and s.number >= args.first_line and (not chosen or s.number in chosen)]
    everything = sorted({b for s in slips for b in s.binaries})
    if args.check:
        stale = [s for s in slips if not slip_fits(s)]
        for slip in stale:
            print("stale   list line %d: %s" % (slip.number, slip.label()))
        print("%d slips, %d stale" % (len(slips), len(stale)))
        return
    print("building %s first, unslipped" % ", ".join(everything), flush=True)
    if not build(build_dir, everything, args.jobs) or run_tests(build_dir, everything, args.shards, args.skip_tests):
        sys.exit("the tests must build and pass before any slip is made")

    counts = {"caught": 0, "missed": 0, "stale": 0, "invalid": 0}
    missed = []
    started = time.time()
    try:
        for slip in slips:
            original = apply_slip(slip)
            if original is None:
                verdict = "stale"
                why = "text not on its line"
            else:
                try:
                    if not build(build_dir, slip.binaries, args.jobs):
                        verdict, why = "invalid", "does not compile"
                    else:
                        failure = run_tests(build_dir, slip.binaries, args.shards, args.skip_tests)
                        verdict, why = ("caught", failure) if failure else ("missed", "")
                finally:
                    revert(slip, original)
            counts[verdict] += 1
            if verdict == "missed":
                missed.append(slip)
            print("%-7s %s  [%s]%s" % (verdict, slip.label(), ",".join(slip.binaries), ("  " + why) if why else ""),
                  flush=True)
    except KeyboardInterrupt:
        print("interrupted: the slipped file is back as it was", flush=True)
    finally:
        # The objects of the last slip are rebuilt from the restored sources.
        build(build_dir, everything, args.jobs)

    counted = counts["caught"] + counts["missed"]
    share = 100.0 * counts["caught"] / counted if counted else 0.0
    print("total: %d caught, %d missed of %d (%.0f %% caught); %d stale, %d invalid; %.0f s"
          % (counts["caught"], counts["missed"], counted, share, counts["stale"], counts["invalid"],
             time.time() - started))
    for slip in missed:
        print("missed: list line %d: %s" % (slip.number, slip.label()))


if __name__ == "__main__":
    main()
