#!/usr/bin/env python3
"""Screen gallery: starts the game's pages and states headless and writes
one PNG each, with an index.html, into a folder.

    python3 tools/gallery/gallery.py --game build/bin/game --out build/gallery [--only TEXT] [--jobs N]

Each run in shots.txt (beside this file) starts the game in a scene, plays a
key path and captures named frames along it. After any change to what is
drawn, rebuild the gallery and look at the pictures it touches.
"""
import argparse
import concurrent.futures
import html
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def parse_shots(path):
    """A run is a block of lines:

        run NAME GROUP
        start ARGS...            (the game's --start/--party/--cast options)
        keys STEP STEP ...       (repeatable; see expand_keys)
        shot FRAME NAME CAPTION...  (repeatable)

    'define NAME TEXT' before the runs lets later lines write $NAME for TEXT.
    """
    runs, cur, defines = [], None, {}
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            word, _, rest = line.partition(" ")
            for name, value in defines.items():
                rest = rest.replace("$" + name, value)
            if word == "define":
                name, _, value = rest.partition(" ")
                defines[name] = value.strip()
            elif word == "run":
                name, _, group = rest.partition(" ")
                cur = {"name": name, "group": group.strip() or name, "start": [], "keys": [], "shots": []}
                runs.append(cur)
            elif cur is None:
                sys.exit(f"{path}:{lineno}: '{word}' before the first run")
            elif word == "start":
                cur["start"] += rest.split()
            elif word == "keys":
                cur["keys"] += rest.split()
            elif word == "shot":
                frame, name, caption = (rest.split(" ", 2) + ["", ""])[:3]
                cur["shots"].append((frame, name, caption))
            else:
                sys.exit(f"{path}:{lineno}: unknown word '{word}'")
    return runs


def expand_keys(steps):
    """Steps: 'F:KEY' presses KEY on frame F (two frames held); '+N:KEY' N
    frames after the previous press; 'KEYxM' repeats a press M times, 12
    frames apart; '@NAME' marks the frame of the previous press + 1 for a
    shot written as '@NAME+N'. Returns the spans and the marks."""
    spans, marks, last = [], {}, 0
    for step in steps:
        if step.startswith("@"):
            marks[step[1:]] = last
            continue
        when, _, key = step.partition(":")
        count = 1
        if "x" in key and key.rsplit("x", 1)[1].isdigit():
            key, count = key.rsplit("x", 1)[0], int(key.rsplit("x", 1)[1])
        first = last + int(when[1:]) if when.startswith("+") else int(when)
        for i in range(count):
            f = first + 12 * i
            spans.append((f, f + 1, key.replace("+", " ")))
            last = f
    return spans, marks


def shot_frame(frame, marks, last):
    if frame.startswith("@"):
        name, _, off = frame[1:].partition("+")
        return marks[name] + int(off or 0)
    if frame.startswith("+"):
        return last + int(frame[1:])
    return int(frame)


def install(game, folder):
    """The game installed in a folder of its own, which its saves and explored
    maps then go to instead of the program's folder: the program linked (or
    copied) there beside links to its archives, portraits and floor files (a
    map written there replaces its link, never the built file)."""
    game = os.path.abspath(game)
    home = os.path.dirname(game)
    os.makedirs(os.path.join(folder, "data"))
    placed = os.path.join(folder, os.path.basename(game))
    try:
        os.link(game, placed)
    except OSError:
        shutil.copy2(game, placed)
    for name in os.listdir(home):
        if name.upper().endswith(".DXA") or name == "CharaGraph":
            os.symlink(os.path.join(home, name), os.path.join(folder, name))
    data = os.path.join(home, "data")
    if os.path.isdir(data):
        for name in os.listdir(data):
            os.symlink(os.path.join(data, name), os.path.join(folder, "data", name))
    return placed


def play(run, game, out):
    spans, marks = expand_keys(run["keys"])
    last = spans[-1][1] if spans else 0
    shots = [(shot_frame(f, marks, last), n, c) for f, n, c in run["shots"]]
    frames = max(f for f, _, _ in shots) + 1
    with tempfile.NamedTemporaryFile("w", suffix=".keys", delete=False) as k:
        for a, b, key in spans:
            k.write(f"{a} {b} {key}\n")
        keyfile = k.name
    scratch = tempfile.mkdtemp(prefix="gallery_")
    game = install(game, os.path.join(scratch, "game"))
    cmd = [game, "--headless", "--seed", "1", "--frames", str(frames), "--keys", keyfile]
    cmd += run["start"]
    for f, n, _ in shots:
        cmd += ["--capture", f"{f}={os.path.join(os.path.abspath(out), n + '.png')}"]
    # The game reads its archives beside itself, from its own folder.
    done = subprocess.run(cmd, cwd=os.path.dirname(game), capture_output=True, text=True)
    os.unlink(keyfile)
    shutil.rmtree(scratch, ignore_errors=True)
    message = (done.stderr or done.stdout).strip()
    return run, shots, done.returncode, message


def write_index(out, results):
    groups = {}
    for run, shots, rc, message in results:
        groups.setdefault(run["group"], []).append((run, shots, rc, message))
    parts = ["<!doctype html><meta charset='utf-8'><title>Screen gallery</title>",
             "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
             "figure{display:inline-block;margin:6px;vertical-align:top}"
             "img{width:400px;border:1px solid #555}figcaption{max-width:400px}"
             ".bad{color:#f77}</style><h1>Screen gallery</h1>"]
    for group, items in groups.items():
        parts.append(f"<h2>{html.escape(group)}</h2>")
        for run, shots, rc, message in items:
            if rc != 0:
                parts.append(f"<p class='bad'>{html.escape(run['name'])}: exit {rc} {html.escape(message)}</p>")
            for f, n, c in shots:
                parts.append(f"<figure><a href='{n}.png'><img src='{n}.png' loading='lazy'></a>"
                             f"<figcaption>{html.escape(n)} (frame {f}) {html.escape(c)}</figcaption></figure>")
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--shots", default=os.path.join(HERE, "shots.txt"))
    ap.add_argument("--only", action="append", default=[], help="runs whose name contains TEXT")
    ap.add_argument("--jobs", type=int, default=2)
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    runs = parse_shots(a.shots)
    if a.only:
        runs = [r for r in runs if any(t in r["name"] for t in a.only)]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda r: play(r, a.game, a.out), runs))
    write_index(a.out, results)
    bad = [r for r in results if r[2] != 0]
    for run, _, rc, message in bad:
        print(f"{run['name']}: exit {rc}: {message}", file=sys.stderr)
    print(f"{sum(len(r[1]) for r in results)} pictures from {len(results)} runs in {a.out}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
