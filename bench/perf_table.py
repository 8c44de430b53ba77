#!/usr/bin/env python3
"""Measures every row of the README's performance table in one sitting, each beside its baseline where it has one.

    bench/perf_table.py [--build build-release] [--repetitions 15] [--runs 31] [--only NAME[,NAME...]]

Expects a build with the benchmarks (cmake -DFC_BUILD_BENCH=ON; the README's figures use -DCMAKE_BUILD_TYPE=Release).
Prints one line per row, each a median with its spread and the load average when the row was taken. Rows:
engine, prefs, level (the Google Benchmark programs, medians of --repetitions), process (the headless whole
process, median of 15), window (first frame and start screen saved, with SDL alone beside them, via
bench/cold_start.py; needs Xvfb), scenes (the longest frame while each scene opens, bench/scene_open.py) and
campaign (CPU seconds of the fresh-install campaign and of the every-level test, bench/campaign_time.py).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))


def load():
    a, b, c = os.getloadavg()
    return f"load average {a:.1f} {b:.1f} {c:.1f}"


def spread(values, unit, digits=2):
    m = statistics.median(values)
    return f"{m:.{digits}f} {unit} (min {min(values):.{digits}f}, max {max(values):.{digits}f}, n={len(values)})"


def google_benchmark(binary, repetitions):
    out = subprocess.run([binary, f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        extra = {k: v for k, v in b.items() if k in ("objects", "customers", "per_step")}
        shown = ", ".join(f"{k} {v * 1e6:.2f} us" if k == "per_step" else f"{k} {v:.0f}" for k, v in extra.items())
        print(f"  {b['run_name']}: {b['real_time']:.3f} {b['time_unit']} real, {b['cpu_time']:.3f} "
              f"{b['time_unit']} CPU" + (f"; {shown}" if shown else ""))


def headless_process(build, runs):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write("wait 60\n")
    cmd = [os.path.join(build, "fourcounters"), "--headless", "--scene", "mode1_new", "--static",
           "level.selected_level=20", "--script", script.name]
    walls = []
    for _ in range(runs + 2):
        t0 = time.perf_counter()
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        walls.append((time.perf_counter() - t0) * 1000)
    os.unlink(script.name)
    print(f"  whole process, a minute of level 20: {spread(walls[2:], 'ms', 0)}; {load()}")


def window(build, runs):
    import cold_start

    server, display = cold_start.start_display()
    game, bare = os.path.join(build, "fourcounters"), os.path.join(build, "bare_window")
    try:
        for _ in range(2):
            cold_start.one_run(game, display, [])
            cold_start.one_run(bare, display, [])
        # Interleaved, so both see the same minutes.
        first, floor, saved = [], [], []
        for _ in range(runs):
            first.append(cold_start.one_run(game, display, [])[1])
            floor.append(cold_start.one_run(bare, display, [])[1])
            saved.append(cold_start.saved_run(game, display, [])[0])
    finally:
        server.terminate()
        server.wait()
    print(f"  first frame (game): {spread(first, 'ms', 0)}")
    print(f"  first frame (SDL alone, same window and renderer): {spread(floor, 'ms', 0)}")
    print(f"  start screen saved and window closed: {spread(saved, 'ms', 0)}; {load()}")


def campaign(build, runs):
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "campaign_time.py"), "--build", build, "--runs",
                    str(runs)], check=True)


def scene_open(build):
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "scene_open.py"), "--binary",
                    os.path.join(build, "fourcounters")], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build-release"))
    ap.add_argument("--repetitions", type=int, default=15)
    ap.add_argument("--runs", type=int, default=31, help="window launches of each kind")
    ap.add_argument("--only", default="engine,prefs,level,process,window,scenes,campaign")
    a = ap.parse_args()
    rows = a.only.split(",")
    print(f"perf table, build {a.build}; {load()}")
    for name in ("engine", "prefs", "level"):
        if name in rows:
            print(f"bench_{name}: {load()}")
            google_benchmark(os.path.join(a.build, f"bench_{name}"), a.repetitions)
    if "process" in rows:
        print("process:")
        headless_process(a.build, 15)
    if "window" in rows:
        print("window:")
        window(a.build, a.runs)
    if "scenes" in rows:
        print("scenes opening:")
        scene_open(a.build)
    if "campaign" in rows:
        print("campaign and every-level test:")
        campaign(a.build, 3)


if __name__ == "__main__":
    main()
