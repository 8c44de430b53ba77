#!/usr/bin/env python3
"""Measures every row of the README's performance table in one sitting, each beside its floor where it has one.

    bench/perf_table.py [--build build-release] [--repetitions 15] [--runs 31] [--only NAME[,NAME...]]

Expects a build with the benchmarks (cmake -DCMAKE_BUILD_TYPE=Release -DFC_BUILD_BENCH=ON). Every figure is a
median with the min-max over its runs and the load average it ran at, so that a figure taken on a busy machine
can be told from a regression; where a row has a floor (a bare SQLite commit under the durable write, SDL alone
under the first window frame, the same test processes running no test under the every-level test) the floor is
taken in the same minutes and the ratio printed, which holds better from machine to machine than either figure.
Rows: engine, prefs, level (the Google Benchmark programs, --repetitions each), process (the headless whole
process, a busy minute of level 20 with the first-play tutorial done, 15 runs), window (first frame and start
screen saved, with SDL alone beside them, via bench/cold_start.py; needs Xvfb), scenes (the longest frame while
each scene opens, bench/scene_open.py) and campaign (CPU seconds of the fresh-install campaign and of the
every-level test, bench/campaign_time.py).
"""
import argparse
import collections
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))

# Rows over their floors: (row, floor) by Google Benchmark name.
FLOORS = {"BM_SqliteSetIntDurable": "BM_RawSqliteCommit"}


def load():
    a, b, c = os.getloadavg()
    return f"load average {a:.1f} {b:.1f} {c:.1f}"


def spread(values, unit, digits=2):
    m = statistics.median(values)
    return f"{m:.{digits}f} {unit} (min {min(values):.{digits}f}, max {max(values):.{digits}f}, n={len(values)})"


SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def readable(seconds):
    """The unit a time in seconds reads best in, and the factor to it."""
    for unit, factor in (("ns", 1e9), ("us", 1e6), ("ms", 1e3)):
        if seconds * factor < 1000:
            return unit, factor
    return "s", 1.0


def google_benchmark(binary, repetitions):
    print(f"  start: {load()}")
    out = subprocess.run([binary, f"--benchmark_repetitions={repetitions}", "--benchmark_format=json"], check=True,
                         capture_output=True, text=True).stdout
    runs = collections.defaultdict(list)
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            runs[b["run_name"].removesuffix("/real_time")].append(b)
    medians = {}
    for name, reps in runs.items():
        scale = SCALE[reps[0]["time_unit"]]
        real = [b["real_time"] * scale for b in reps]
        cpu = [b["cpu_time"] * scale for b in reps]
        unit, factor = readable(statistics.median(real))
        real, cpu = [v * factor for v in real], [v * factor for v in cpu]
        medians[name] = statistics.median(real) / factor
        extra = []
        if "per_step" in reps[0]:
            extra.append("per step " + spread([b["per_step"] * 1e6 for b in reps], "us"))
        for k in ("objects", "customers"):
            if k in reps[0]:
                extra.append(f"{k} {statistics.median(b[k] for b in reps):.0f}")
        print(f"  {name}: real {spread(real, unit, 3)}; CPU {spread(cpu, unit, 3)}" +
              (f"; {'; '.join(extra)}" if extra else ""))
    for row, floor in FLOORS.items():
        if row in medians and floor in medians:
            print(f"  {row} over {floor}: ratio {medians[row] / medians[floor]:.2f}")
    print(f"  end: {load()}")


def headless_process(build, runs):
    # With the first-play tutorial done: on a fresh folder it freezes level 20 about 3 s in, and the minute
    # would be a still picture rather than a busy level.
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write("wait 60\n")
    cmd = [os.path.join(build, "fourcounters"), "--headless", "--scene", "mode1_new", "--static",
           "level.selected_level=20", "--pref", "isTutorial=0", "--script", script.name]
    traced = subprocess.run(cmd + ["--trace"], check=True, capture_output=True, text=True).stdout
    arrived = sum(1 for line in traced.splitlines() if "customer spawned" in line)
    walls, loads = [], []
    for _ in range(runs + 2):
        t0 = time.perf_counter()
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        walls.append((time.perf_counter() - t0) * 1000)
        loads.append(os.getloadavg()[0])
    os.unlink(script.name)
    print(f"  whole process, a minute of level 20 with the tutorial done ({arrived} customers arrive): "
          f"{spread(walls[2:], 'ms', 0)}; 1-minute load {min(loads):.1f} to {max(loads):.1f}; {load()}")


def window(build, runs):
    import cold_start

    server, display = cold_start.start_display()
    game, bare = os.path.join(build, "fourcounters"), os.path.join(build, "bare_window")
    print(f"  start: {load()}")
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
    print(f"  first frame over SDL alone: ratio {statistics.median(first) / statistics.median(floor):.2f}")
    print(f"  start screen saved and window closed: {spread(saved, 'ms', 0)}")
    print(f"  end: {load()}")


def campaign(build, runs):
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "campaign_time.py"), "--build", build, "--runs",
                    str(runs)], check=True)


def scene_open(build, runs):
    print(f"  start: {load()}")
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "scene_open.py"), "--binary",
                    os.path.join(build, "fourcounters"), "--runs", str(runs)], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build-release"))
    ap.add_argument("--repetitions", type=int, default=15)
    ap.add_argument("--runs", type=int, default=31, help="window launches of each kind")
    ap.add_argument("--scene-runs", type=int, default=5, help="launches per scene")
    ap.add_argument("--campaign-runs", type=int, default=3)
    ap.add_argument("--only", default="engine,prefs,level,process,window,scenes,campaign")
    a = ap.parse_args()
    rows = a.only.split(",")
    print(f"perf table, build {a.build}; {load()}")
    for name in ("engine", "prefs", "level"):
        if name in rows:
            print(f"bench_{name}:")
            google_benchmark(os.path.join(a.build, f"bench_{name}"), a.repetitions)
    if "process" in rows:
        print("process:")
        headless_process(a.build, 15)
    if "window" in rows:
        print("window:")
        window(a.build, a.runs)
    if "scenes" in rows:
        print("scenes opening:")
        scene_open(a.build, a.scene_runs)
    if "campaign" in rows:
        print("campaign and every-level test:")
        campaign(a.build, a.campaign_runs)


if __name__ == "__main__":
    main()
