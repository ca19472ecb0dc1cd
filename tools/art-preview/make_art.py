#!/usr/bin/env python3
"""Writes every SVG of data/art from the drawings in draw/. Run from anywhere:

    python3 tools/art-preview/make_art.py [REPO_ROOT]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "draw"))

from svg import Svg  # noqa: E402
import default_set  # noqa: E402


def write(path, svg):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(svg.text())


def draw(fn, w=256, h=256):
    s = Svg(w, h)
    fn(s)
    return s


def monster_set(root, name, module):
    folder = os.path.join(root, "data/art/monsters", name)
    for value, fn in module.MONSTERS.items():
        write(os.path.join(folder, "monster_%d.svg" % value), draw(fn))
    write(os.path.join(folder, "brick.svg"), draw(module.BRICK))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.abspath(os.path.join(HERE, "../.."))
    monster_set(root, "default", default_set)
    extra = os.path.join(HERE, "draw")
    # each set's folder is its theme key's prefix: "dark_castle_theme_monsters" -> dark_castle
    for name in ("beach_set", "desert_set", "volcano_set", "chinese_set", "dark_castle_set"):
        if os.path.exists(os.path.join(extra, name + ".py")):
            monster_set(root, name[:-len("_set")], __import__(name))
    for name in ("badges", "ui", "map_ui", "scenery", "maps"):
        if os.path.exists(os.path.join(extra, name + ".py")):
            __import__(name).write_all(root, write, draw)


if __name__ == "__main__":
    main()
