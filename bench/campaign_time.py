#!/usr/bin/env python3
"""CPU time of the fresh-install campaign and of the every-level test.

Runs `fc-campaign --seed 1` (all four restaurants) N times (3 by default), each with a fresh data folder and
its chart in a scratch folder, and the 230 every-level tests once per run, each in a process of its own as
ctest runs them, and prints the median user+sys CPU seconds of each with its min-max and the load average.
Beside each every-level run it starts the same 230 processes with no test to run (the floor: what starting
them costs) and prints the ratio of the two medians. CPU time, not wall time, is what is compared: the machine
may be shared. Run it on a RelWithDebInfo or Release build; --campaign and --tests measure other binaries (a
build before a change, say; an fc_tests from before the every-level test had a program of its own works too).

    bench/campaign_time.py [--runs N] [--build build] [--campaign BIN] [--tests BIN] [--jobs 8]
                           [--campaign-only | --levels-only]
"""
import argparse
import concurrent.futures
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EVERY_LEVEL = "*Level.IsWonByPlayWithEverythingBought/*"


def cpu_of(cmd, **kwargs):
    """Runs cmd to its end; the user+sys CPU seconds of it and everything it waited for."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, **kwargs)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, done


def campaign(binary):
    scratch = tempfile.mkdtemp(prefix="fc-campaign-time-")
    try:
        cmd = [binary, "--seed", "1", "--chart", os.path.join(scratch, "chart.svg")]
        cpu, done = cpu_of(cmd, cwd=scratch)
        if done.returncode != 0:
            sys.exit(f"campaign_time: fc-campaign ended with status {done.returncode}")
        summary = [l for l in done.stdout.splitlines() if l.startswith("plays ")]
        return cpu, summary[-1] if summary else "?"
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def level_tests(binary):
    listing = subprocess.run([binary, "--gtest_list_tests", "--gtest_filter=" + EVERY_LEVEL], stdout=subprocess.PIPE,
                             text=True, check=True).stdout
    names, suite = [], ""
    for line in listing.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.strip()
        else:
            names.append(suite + line.split()[0])
    return names


def every_level(binary, jobs, empty=False):
    """CPU seconds of the every-level tests, one process each; with empty, of as many processes running none."""
    names = level_tests(binary)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    scratch = tempfile.mkdtemp(prefix="fc-levels-time-")
    run = lambda name: subprocess.run([binary, "--gtest_filter=" + ("NoSuchTest" if empty else name)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=scratch).returncode
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        failed = [n for n, rc in zip(names, pool.map(run, names)) if rc != 0]
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    shutil.rmtree(scratch, ignore_errors=True)
    if failed:
        sys.exit(f"campaign_time: {len(failed)} every-level tests failed, the first {failed[0]}")
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime), len(names)


def load():
    return "{:.1f} {:.1f} {:.1f}".format(*os.getloadavg())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--campaign", help="the fc-campaign binary (default: the build's)")
    ap.add_argument("--tests", help="the every-level test binary (default: the build's fc_level_tests)")
    ap.add_argument("--jobs", type=int, default=8, help="every-level tests run at once")
    which = ap.add_mutually_exclusive_group()
    which.add_argument("--campaign-only", action="store_true")
    which.add_argument("--levels-only", action="store_true")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    # Absolute: the programs run in scratch folders.
    campaign_bin = os.path.abspath(args.campaign or os.path.join(build, "fc-campaign"))
    tests_bin = os.path.abspath(args.tests or os.path.join(build, "fc_level_tests"))

    print(f"load average before: {load()}")
    camp, levels, floor, loads = [], [], [], []
    for i in range(args.runs):
        if not args.levels_only:
            cpu, summary = campaign(campaign_bin)
            camp.append(cpu)
            loads.append(os.getloadavg()[0])
            print(f"run {i + 1}: campaign {cpu:.1f} s CPU ({summary}), load {load()}", flush=True)
        if not args.campaign_only:
            cpu, n = every_level(tests_bin, args.jobs)
            levels.append(cpu)
            empty, _ = every_level(tests_bin, args.jobs, empty=True)
            floor.append(empty)
            loads.append(os.getloadavg()[0])
            print(f"run {i + 1}: every-level test ({n} levels) {cpu:.1f} s CPU; the same {n} processes running "
                  f"no test {empty:.2f} s; load {load()}", flush=True)

    def spread(values):
        return f"median {statistics.median(values):.1f} s CPU (user+sys), min {min(values):.1f}, max {max(values):.1f}"

    if camp:
        print(f"campaign --seed 1: {spread(camp)} of {len(camp)} runs")
    if levels:
        ratio = statistics.median(levels) / statistics.median(floor)
        print(f"every-level test: {spread(levels)} of {len(levels)} runs; empty processes (the floor): median "
              f"{statistics.median(floor):.2f} s, min {min(floor):.2f}, max {max(floor):.2f}; ratio {ratio:.1f}")
    print(f"load average after: {load()}; 1-minute load over the runs {min(loads):.1f} to {max(loads):.1f}")

if __name__ == "__main__":
    main()
