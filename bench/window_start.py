#!/usr/bin/python3
"""The window's start: runs build/bench/window_start_bench N times (default 9)
for each magnification of the start dialog and prints the medians.

    bench/window_start.py [--runs N] [--bench PATH]

Uses the display in DISPLAY, or starts Xvfb (installing Debian's xvfb when it
is missing, as root) so that the windows are really mapped and painted.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ITEMS = ["x2", "x3", "x4", "x5"]


def start_xvfb():
    if not shutil.which("Xvfb"):
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
        subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", "xvfb"], check=True, env=env)
    display = ":97"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return server, display


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--bench", default=os.path.join(ROOT, "build", "bench", "window_start_bench"))
    args = parser.parse_args()
    server = None
    env = dict(os.environ)
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_xvfb()
    env.setdefault("QT_QPA_PLATFORM", "xcb")
    try:
        for item, name in enumerate(ITEMS):
            dialog, first_map = [], []
            for _ in range(args.runs):
                out = subprocess.run([args.bench, str(item)], env=env, check=True, capture_output=True,
                                     text=True).stdout
                a, b = map(int, re.findall(r"(\d+) ms", out))
                dialog.append(a)
                first_map.append(b)
            print("%s: start dialog %d ms after main, first map %d ms after 実行 (medians of %d; map max %d)"
                  % (name, statistics.median(dialog), statistics.median(first_map), args.runs, max(first_map)))
    finally:
        if server:
            server.terminate()


if __name__ == "__main__":
    sys.exit(main())
