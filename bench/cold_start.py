#!/usr/bin/env python3
"""The window's cold start: a first launch (empty data folder) until the first frame is shown.

Runs the game N times (11 by default), each time with a fresh data folder, in a virtual X display of its own
unless --display is given, and prints the median time from starting the process to its "first frame after"
line, both as seen from here and as the game measures it (FC_TIME_FIRST_FRAME=1), with the load average.
With --saved it times instead the whole run until the start screen is saved as a picture with all its pictures
drawn (FC_SCREENSHOT after one step; the window waits for its pictures) and the window has closed.
--binary build/bare_window times SDL alone making the same window, the floor under the first figure.

    bench/cold_start.py [--runs N] [--saved] [--display :99] [--binary build/fourcounters] [-- extra game arguments]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def start_display():
    for n in range(150, 250):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x720x24"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return server, f":{n}"
            time.sleep(0.02)
        server.kill()
    sys.exit("cold_start: cannot start Xvfb")


def stop(game):
    """Asks the game to close, as the window manager would, and kills it if it does not."""
    game.terminate()
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()


def saved_run(binary, display, extra):
    home = tempfile.mkdtemp(prefix="fc-cold-")
    picture = os.path.join(home, "start.bmp")
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, FC_SCREENSHOT=picture, FC_SCREENSHOT_STEPS="1")
    try:
        t0 = time.perf_counter()
        status = subprocess.run([binary, *extra], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                timeout=60).returncode
        took = (time.perf_counter() - t0) * 1000
        if status != 0 or not os.path.exists(picture):
            sys.exit(f"cold_start: the game ended with status {status} without saving its picture")
        return took, took
    finally:
        shutil.rmtree(home, ignore_errors=True)


def one_run(binary, display, extra):
    home = tempfile.mkdtemp(prefix="fc-cold-")
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, FC_TIME_FIRST_FRAME="1")
    env.pop("FC_SCREENSHOT", None)
    try:
        t0 = time.perf_counter()
        game = subprocess.Popen([binary, *extra], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                text=True)
        seen = inside = None
        for line in game.stderr:
            if line.startswith("first frame after "):
                seen = (time.perf_counter() - t0) * 1000
                inside = float(line.split()[3])
                break
        stop(game)
        if seen is None:
            sys.exit(f"cold_start: the game ended (status {game.returncode}) before its first frame")
        return seen, inside
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--warmup", type=int, default=2, help="runs first, not counted (file cache)")
    ap.add_argument("--saved", action="store_true", help="until the start screen is saved and the window closed")
    ap.add_argument("--display")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "fourcounters"))
    ap.add_argument("extra", nargs="*")
    a = ap.parse_args()
    server = None
    display = a.display
    if not display:
        server, display = start_display()
    run = saved_run if a.saved else one_run
    try:
        for _ in range(a.warmup):
            run(a.binary, display, a.extra)
        results = [run(a.binary, display, a.extra) for _ in range(a.runs)]
    finally:
        if server:
            server.terminate()
            server.wait()
    seen = [r[0] for r in results]
    inside = [r[1] for r in results]
    load = os.getloadavg()
    if a.saved:
        print(f"start screen saved and window closed, median of {a.runs}: {statistics.median(seen):.0f} ms "
              f"(min {min(seen):.0f}, max {max(seen):.0f}); load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
        return
    print(f"first frame, median of {a.runs}: {statistics.median(seen):.0f} ms from here "
          f"(min {min(seen):.0f}, max {max(seen):.0f}); {statistics.median(inside):.0f} ms by the game; "
          f"load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")


if __name__ == "__main__":
    main()
