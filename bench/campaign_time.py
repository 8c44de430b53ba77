#!/usr/bin/env python3
"""CPU time of the fresh-install campaign and of the every-level test.

Runs `fc-campaign --seed 1` (all four restaurants) N times (3 by default), each with a fresh data folder and
its chart in a scratch folder, and the 230 every-level tests once per run, each in a process of its own as
ctest runs them, and prints the median user+sys CPU seconds of each with the load average before and after.
CPU time, not wall time, is what is compared: the machine may be shared. Run it on a RelWithDebInfo or
Release build; --campaign and --tests measure other binaries (a build before a change, say).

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


def every_level(binary, jobs):
    names = level_tests(binary)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    scratch = tempfile.mkdtemp(prefix="fc-levels-time-")
    run = lambda name: subprocess.run([binary, "--gtest_filter=" + name], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, cwd=scratch).returncode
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
    ap.add_argument("--tests", help="the fc_tests binary (default: the build's)")
    ap.add_argument("--jobs", type=int, default=8, help="every-level tests run at once")
    which = ap.add_mutually_exclusive_group()
    which.add_argument("--campaign-only", action="store_true")
    which.add_argument("--levels-only", action="store_true")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    campaign_bin = args.campaign or os.path.join(build, "fc-campaign")
    tests_bin = args.tests or os.path.join(build, "fc_tests")

    print(f"load average before: {load()}")
    camp, levels = [], []
    for i in range(args.runs):
        if not args.levels_only:
            cpu, summary = campaign(campaign_bin)
            camp.append(cpu)
            print(f"run {i + 1}: campaign {cpu:.1f} s CPU ({summary}), load {load()}", flush=True)
        if not args.campaign_only:
            cpu, n = every_level(tests_bin, args.jobs)
            levels.append(cpu)
            print(f"run {i + 1}: every-level test ({n} levels) {cpu:.1f} s CPU, load {load()}", flush=True)
    if camp:
        print(f"campaign --seed 1: median {statistics.median(camp):.1f} s CPU (user+sys) of {len(camp)} runs")
    if levels:
        print(f"every-level test: median {statistics.median(levels):.1f} s CPU (user+sys) of {len(levels)} runs")
    print(f"load average after: {load()}")


if __name__ == "__main__":
    main()
