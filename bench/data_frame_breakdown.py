#!/usr/bin/env python3
"""Where the time of the data frame goes: launches each program given (a window benchmark that
reports "bench last-answer" and "bench data-frame", such as minimal_window, same_look_list and
module_startup) a few times on a warm cache (with --cold: a fresh empty one each launch) with
Qt's scene-graph timing log on, and splits its
time from the last answer to the data frame into the GUI thread's part (until the render thread
starts the frame's sync) and the render thread's (sync, render, swap), with the glyphs prepared
and the textures uploaded in that frame. Medians over the launches.

    xvfb-run -a env QT_QPA_PLATFORM=xcb bench/data_frame_breakdown.py --backend URL \\
        [--runs 5] [--cold] PROGRAM...

The log's stamps are Qt's "time boot", the monotonic clock the programs' launch time is taken on.
"""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time

COUNTS = {"glyphs", "textures", "pictures (240 px)"}
FRAME = re.compile(r"frame rendered in (\d+)ms, sync=(\d+), render=(\d+), swap=(\d+)")
GLYPHS = re.compile(r"(\d+) glyphs prepared in (\d+)ms")
TEXTURE = re.compile(r"upload enqueued in: .*\((\d+)x(\d+)\)")
STAMP = re.compile(r"^\s*(\d+\.\d+) (\S+): (.*)$")


def launch(program, backend, cache):
    env = dict(os.environ, XDG_CACHE_HOME=cache,
               QT_LOGGING_RULES="qt.scenegraph.time.*=true",
               QT_MESSAGE_PATTERN="%{time boot} %{category}: %{message}")
    launched = time.monotonic_ns()
    env["KEST_BENCH_LAUNCH_NS"] = str(launched)
    done = subprocess.run([program, "--backend", backend], env=env, capture_output=True,
                          text=True, timeout=60, check=True)
    figures = dict((line.split()[1], float(line.split()[2])) for line in done.stdout.splitlines()
                   if line.startswith("bench "))
    log = []  # (ms since the launch, category, message)
    for line in done.stderr.splitlines():
        if match := STAMP.match(line):
            log.append((float(match[1]) * 1000 - launched / 1e6, match[2], match[3]))
    return figures, log


def breakdown(figures, log):
    """The data frame's figures, from the render thread's line logged at its swap."""
    answer, swapped = figures["last-answer"], figures["data-frame"]
    at, frame = next((at, FRAME.search(message)) for at, category, message in log
                     if at >= swapped - 1.5 and FRAME.search(message))
    total, sync, render, swap = (int(v) for v in frame.groups())
    began = at - total
    within = [(category, message) for t, category, message in log if began - 0.5 <= t <= at]
    glyphs = [GLYPHS.search(m) for c, m in within if c.endswith("glyph") and GLYPHS.search(m)]
    textures = [TEXTURE.search(m) for c, m in within if c.endswith("texture") and TEXTURE.search(m)]
    return {
        "frame - answer": swapped - answer,
        "GUI thread": began - answer,
        "render thread": total,
        "sync": sync,
        "render": render,
        "swap": swap,
        "glyphs": sum(int(g[1]) for g in glyphs),
        "glyph ms": sum(int(g[2]) for g in glyphs),
        "textures": len(textures),
        "pictures (240 px)": sum(1 for t in textures if t[1] == "240"),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--backend", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cold", action="store_true")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    rows = []
    for program in args.programs:
        runs = []
        with tempfile.TemporaryDirectory() as warm:
            if not args.cold:
                launch(program, args.backend, warm)  # fills the caches, not counted
            for _ in range(args.runs):
                with tempfile.TemporaryDirectory() as fresh:
                    cache = fresh if args.cold else warm
                    runs.append(breakdown(*launch(program, args.backend, cache)))
        rows.append((os.path.basename(program),
                     {key: statistics.median(run[key] for run in runs) for key in runs[0]}))
    keys = list(rows[0][1])
    state = "cold" if args.cold else "warm"
    print(f"Data frame, medians of {args.runs} {state} launches (ms; glyphs and textures: counts)\n")
    print("| program | " + " | ".join(keys) + " |")
    print("|---" * (len(keys) + 1) + "|")
    for name, medians in rows:
        print(f"| {name} | " + " | ".join(f"{medians[key]:{'g' if key in COUNTS else '.1f'}}" for key in keys) + " |")


if __name__ == "__main__":
    main()
