#!/usr/bin/python3
"""kartix-render beside `gmt coast`: the standard range with borders,
graticule and scale bar to a 600-pixel PNG, whole processes, side by side.

    bench/versus_gmt.py [--runs N] [--kartix-render PATH]

Installs Debian's gmt and gmt-gshhg-full when they are missing (as root).
Runs the two commands in turn, N times each (default 9), from a warm cache,
and prints each one's median wall time and their ratio. GMT draws the same
range (128..149 E, 29.67..46.23 N) 600 pixels square from GSHHG's full
shorelines with national borders, a 2-degree grid and a 500 km scale bar.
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


def ensure_gmt():
    if shutil.which("gmt") and os.path.isdir("/usr/share/gmt-gshhg"):
        return
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", "gmt", "gmt-gshhg-full"],
                   check=True, env=env)


def timed(command, cwd, env):
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--kartix-render", default=os.path.join(ROOT, "build", "src", "kartix-render"))
    args = parser.parse_args()
    ensure_gmt()
    work = tempfile.mkdtemp(prefix="kartix-versus-gmt-")
    env = dict(os.environ, GMT_END_SHOW="off")
    kartix = [os.path.abspath(args.kartix_render), "--borders", "--graticule", "--scale-bar", "-o", "kartix.png"]
    gmt = ["gmt", "coast", "-R128/149/29.6667/46.2297", "-JX2i/2i", "-Df", "-W0.25p", "-N1/0.25p", "-Bg2",
           "-LjBR+w500k+o0.2i", "-Slightblue", "-Gwhite", "-png", "gmt"]
    for command in (kartix, gmt):  # warm the caches
        timed(command, work, env)
    times = {"kartix-render": [], "gmt coast": []}
    for _ in range(args.runs):
        times["kartix-render"].append(timed(kartix, work, env))
        times["gmt coast"].append(timed(gmt, work, env))
    medians = {name: statistics.median(t) for name, t in times.items()}
    for name, m in medians.items():
        print("%-14s median %7.1f ms  (min %.1f, max %.1f)" % (name, m * 1000, min(times[name]) * 1000,
                                                               max(times[name]) * 1000))
    print("gmt coast / kartix-render: %.1f" % (medians["gmt coast"] / medians["kartix-render"]))
    shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
