#!/usr/bin/env python3
"""Composes a mock-up of the bottom screen of a level map from the rendered art: the segment, the level
buttons at their layout positions (some done with stars, one current with the marker, the rest locked).
It shows how the pieces fit at phone size; the game draws the real thing.

    python3 tools/art-preview/map_mockup.py [MAP] [OUT.png]      (after render.sh has built the tool)
"""
import json
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "../.."))
TOOL = os.path.join(ROOT, "build-art/tools/art-preview/qb_art_preview")
SCALE = 0.5          # the mock-up is 540 x 960
BUTTON = 80          # a button 160 map units across
CURRENT = 9
STARS = {1: 3, 2: 2, 3: 3, 4: 1, 5: 0, 6: 3, 7: 2, 8: 1}


def render(size_args, out, *files):
    subprocess.run([TOOL, *size_args, "--out", out, *files], check=True, capture_output=True)


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "beach"
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build-art/art-preview/map-mockup.png")
    tmp = os.path.join(ROOT, "build-art/art-preview/mockup")
    os.makedirs(tmp, exist_ok=True)
    art = os.path.join(ROOT, "data/art")
    layout = json.load(open(os.path.join(art, "maps", name, "layout.json")))
    width, height = layout["width"], layout["height"]
    render(["--width", "540", "--height", "960"], tmp, os.path.join(art, layout["segments"][0] + ".svg"))
    render(["--size", str(BUTTON)], tmp, *(os.path.join(art, "ui", n + ".svg") for n in
                                         ("level_unlocked", "level_locked", "level_current", "location_marker")))
    render(["--size", "28"], tmp, os.path.join(art, "ui/star_filled.svg"), os.path.join(art, "ui/star_empty.svg"))
    font = subprocess.run(["fc-match", "-f", "%{file}", "sans:bold"], capture_output=True, text=True).stdout
    cmd = ["convert", os.path.join(tmp, os.path.basename(layout["segments"][0]) + ".png")]
    half = BUTTON // 2
    for b in layout["buttons"]:
        x = b["x"] * width * SCALE
        y = (1 - b["y"]) * height * SCALE - (height - layout["segmentHeight"]) * SCALE
        if not -half < y < 960 + half:
            continue
        level = b["level"]
        look = "level_current" if level == CURRENT else "level_unlocked" if level < CURRENT else "level_locked"
        cmd += [os.path.join(tmp, look + ".png"), "-geometry", "+%d+%d" % (x - half, y - half), "-composite"]
        if level != CURRENT:
            cmd += ["-font", font, "-pointsize", "30", "-fill", "white", "-stroke", "#2A1B3D", "-strokewidth", "2",
                    "-gravity", "NorthWest", "-annotate", "+%d+%d" % (x - (9 if level < 10 else 18), y - 11),
                    str(level)]
        if level <= CURRENT:
            for k, dx in enumerate((-26, 0, 26)):
                star = "star_filled" if k < STARS.get(level, 0) and level != CURRENT else "star_empty"
                cmd += [os.path.join(tmp, star + ".png"), "-geometry",
                        "+%d+%d" % (x + dx - 14, y + 30 - (6 if k == 1 else 0)), "-composite"]
        if level == CURRENT:
            marker = int(BUTTON * 0.8)
            cmd += ["(", os.path.join(tmp, "location_marker.png"), "-resize", "%dx%d" % (marker, marker), ")", "-geometry",
                    "+%d+%d" % (x - marker / 2, y - half - marker + 6), "-composite"]
    subprocess.run(cmd + ["-colors", "128", "PNG8:" + target], check=True)
    print(target)


if __name__ == "__main__":
    main()
