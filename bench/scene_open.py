#!/usr/bin/env python3
"""The window while a scene opens: the longest frame of each scene's first seconds, as the game times it.

Launches the game in a virtual X display (its own unless --display is given) once per scene and run, each time
with a fresh data folder and FC_TIME_FRAMES (the game prints the longest of each scene's first frames, present to
present, on standard error; the first frame of a launch is left to bench/cold_start.py). Every scene is opened
directly with --scene, and some are opened from a running game as a player would (a tap or Esc on the scene
before, with xdotool), since a scene load mid-run meets the previous scene's pictures and labels. Prints one line
per scene, the median over the runs of its longest frame, then the overall worst.
--was BINARY times a second build in the same minutes, launch by launch in turn, and prints both; a build
that does not time its frames (before FC_TIME_FRAMES) is refused.

    bench/scene_open.py [--runs 5] [--frames 180] [--only NAME[,NAME...]] [--display :99]
                        [--binary build/fourcounters] [--was OTHER_BINARY]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cold_start  # noqa: E402

SLOW_MS = 33

# Scenes opened directly: (name, extra arguments).
DIRECT = [
    ("mode1_new", ["--static", "level.selected_level=5"]),
    ("newGamePlay", ["--static", "level_cupcake.selected_level=5"]),
    ("saladBar_gameplay", ["--static", "level_saladBar.selected_level=5"]),
    ("forth_gamePlay", ["--static", "level_forth.selected_level=5"]),
    ("main_home", []),
    ("home", []),
    ("home_cupcake", []),
    ("levelScreen_saladbar", []),
    ("levelScreen_forth", []),
    ("store", []),
    ("storeCupcake", []),
    ("store_saladBar", []),
    ("store_forth", []),
]

# Scenes opened from a running game: (label, first scene, what the player does, the scene it opens).
# Taps are in pixels of the 1280 x 720 window.
CHANGED = [
    ("main_home>home", "main_home", ("tap", 175, 340), "home"),
    ("home>mode1_new", "home", ("tap", 240, 283), "mode1_new"),
    ("home>main_home", "home", ("key", "Escape"), "main_home"),
    ("store>home", "store", ("key", "Escape"), "home"),
]


def act(display, action):
    env = dict(os.environ, DISPLAY=display)
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "Four Counters"], env=env, capture_output=True,
                           text=True, timeout=10).stdout.split()
    if not found:
        sys.exit("scene_open: no game window to act on")
    window = found[-1]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, timeout=10, check=False)
    if action[0] == "tap":
        cmd = ["xdotool", "mousemove", "--window", window, str(action[1]), str(action[2]), "click", "1"]
    else:
        cmd = ["xdotool", "key", "--window", window, action[1]]
    subprocess.run(cmd, env=env, timeout=10, check=True)


def launch(binary, display, frames, scene, extra, action=None, opens=None):
    """The longest frame (ms) of `scene`'s first frames, or of the scene `action` opens from it, and the line."""
    home = tempfile.mkdtemp(prefix="fc-scene-")
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, FC_TIME_FRAMES=str(frames))
    env.pop("FC_SCREENSHOT", None)
    game = subprocess.Popen([binary, "--scene", scene, *extra], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    try:
        for line in game.stderr:
            if not line.startswith("frames of "):
                continue
            name, rest = line[len("frames of "):].split(": ", 1)
            worst = float(rest.split()[1])
            if action is None:
                return worst, rest.strip()
            if name == scene:
                act(display, action)
                continue
            if name != opens:
                sys.exit(f"scene_open: {scene} opened {name}, not {opens}")
            return worst, rest.strip()
        sys.exit(f"scene_open: the game ended (status {game.wait()}) before timing {opens or scene}")
    finally:
        cold_start.stop(game)
        shutil.rmtree(home, ignore_errors=True)


def times_frames(binary):
    """Whether the build reads FC_TIME_FRAMES: one that does not never prints the line waited for."""
    with open(binary, "rb") as f:
        return b"FC_TIME_FRAMES" in f.read()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=5, help="launches per scene (the median is reported)")
    ap.add_argument("--frames", type=int, default=180, help="frames timed from each scene's opening")
    ap.add_argument("--only", help="comma-separated scene names or changes (main_home>home)")
    ap.add_argument("--display")
    ap.add_argument("--binary", default=os.path.join(cold_start.ROOT, "build", "fourcounters"))
    ap.add_argument("--was", help="a second build, timed launch by launch in turn with --binary")
    ap.add_argument("--verbose", action="store_true", help="every launch's line as the game prints it")
    a = ap.parse_args()
    cases = [(name, name, extra, None, None) for name, extra in DIRECT]
    cases += [(label, first, dict(DIRECT)[first], action, opens) for label, first, action, opens in CHANGED]
    if a.only:
        wanted = a.only.split(",")
        cases = [c for c in cases if c[0] in wanted]
    builds = [("now", a.binary)] + ([("was", a.was)] if a.was else [])
    for _, binary in builds:
        if not os.access(binary, os.X_OK):
            sys.exit(f"scene_open: {binary} is not a program")
        if not times_frames(binary):
            sys.exit(f"scene_open: {binary} does not time its frames (a build before FC_TIME_FRAMES); "
                     "it would never report one")
    server, display = (None, a.display) if a.display else cold_start.start_display()
    results = {(label, b): [] for label, *_ in cases for b, _ in builds}
    try:
        for _, binary in builds:  # the file cache
            launch(binary, display, 30, "main_home", [])
        for _ in range(a.runs):
            for label, first, extra, action, opens in cases:
                for b, binary in builds:
                    worst, detail = launch(binary, display, a.frames, first, extra, action, opens)
                    results[(label, b)].append(worst)
                    if a.verbose:
                        print(f"  {b} {label}: {detail}", flush=True)
    finally:
        if server:
            server.terminate()
            server.wait()

    def summary(values):
        return f"{statistics.median(values):.0f} ms (min {min(values):.0f}, max {max(values):.0f})"

    load = os.getloadavg()
    print(f"longest frame of a scene's first {a.frames} frames, median of {a.runs} launches; "
          f"load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
    for label, *_ in cases:
        line = f"  {label}: {summary(results[(label, 'now')])}"
        if a.was:
            line += f"; was {summary(results[(label, 'was')])}"
        print(line)
    for b, _ in builds:
        medians = {label: statistics.median(results[(label, b)]) for label, *_ in cases}
        label = max(medians, key=medians.get)
        slow = sum(1 for v in medians.values() if v > SLOW_MS)
        print(f"{'overall worst' if b == 'now' else 'was'}: {medians[label]:.0f} ms ({label}); "
              f"{slow} of {len(medians)} scenes over {SLOW_MS} ms")


if __name__ == "__main__":
    main()
