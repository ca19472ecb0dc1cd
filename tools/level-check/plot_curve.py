#!/usr/bin/env python3
"""Draws the level curve from level-check's table as a PNG, with ImageMagick's own drawing.

    level-check --table /tmp/levels.tsv data/levels/level*.json
    tools/level-check/plot_curve.py /tmp/levels.tsv docs/level-curve.png

Top panel: the strong player's and the greedy bot's win rate per level; bottom panel: the
strong player's median moves to a win. The maps are shaded in turn and named, bosses marked.
"""
import csv
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 1600, 700
LEFT, RIGHT, TOP = 60, 20, 40
PANEL_GAP = 60
WIN_HEIGHT, MOVES_HEIGHT = 340, 200
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def main(table_path, png_path):
    with open(table_path, newline="") as table:
        rows = sorted(csv.DictReader(table, delimiter="\t"), key=lambda r: int(r["level"]))
    last = max(int(r["level"]) for r in rows)
    most_moves = max(int(r["strong_median_moves"]) for r in rows)
    most_moves = max(50, (most_moves + 49) // 50 * 50)
    plot_width = WIDTH - LEFT - RIGHT
    step = plot_width / last

    def x_of(level):
        return LEFT + (level - 0.5) * step

    win_top = TOP
    moves_top = TOP + WIN_HEIGHT + PANEL_GAP

    def y_win(rate):
        return win_top + (1.0 - rate) * WIN_HEIGHT

    def y_moves(moves):
        return moves_top + (1.0 - moves / most_moves) * MOVES_HEIGHT

    out = [f"viewbox 0 0 {WIDTH} {HEIGHT}", "fill white", f"rectangle 0,0 {WIDTH},{HEIGHT}",
           f"font '{FONT}'", "font-size 13", "stroke-antialias 1"]

    def text(x, y, words, anchor="start"):
        width = len(words) * 7.2  # DejaVu Sans at 13 px, close enough to centre a label
        if anchor == "middle":
            x -= width / 2
        elif anchor == "end":
            x -= width
        out.extend(["stroke none", "fill black", f'text {x:.1f},{y:.1f} "{words}"'])

    maps = []
    for row in rows:
        if not maps or maps[-1][0] != row["map"]:
            maps.append([row["map"], int(row["level"]), int(row["level"])])
        maps[-1][2] = int(row["level"])
    for i, (name, first, final) in enumerate(maps):
        x0, x1 = x_of(first) - step / 2, x_of(final) + step / 2
        out.extend(["stroke none", "fill " + ("#e6eefb" if i % 2 == 0 else "#fbf1e3")])
        for top, height in ((win_top, WIN_HEIGHT), (moves_top, MOVES_HEIGHT)):
            out.append(f"rectangle {x0:.1f},{top} {x1:.1f},{top + height}")
        text((x0 + x1) / 2, win_top - 10, name, "middle")

    out.extend(["stroke #c8c8c8", "stroke-width 1", "fill none"])
    for rate in (0.2, 0.4, 0.6, 0.8, 1.0):
        out.append(f"line {LEFT},{y_win(rate):.1f} {WIDTH - RIGHT},{y_win(rate):.1f}")
    for moves in range(0, most_moves + 1, 50):
        out.append(f"line {LEFT},{y_moves(moves):.1f} {WIDTH - RIGHT},{y_moves(moves):.1f}")
    for rate in (0.2, 0.4, 0.6, 0.8, 1.0):
        text(LEFT - 6, y_win(rate) + 4, f"{int(rate * 100)}%%", "end")
    for moves in range(0, most_moves + 1, 50):
        text(LEFT - 6, y_moves(moves) + 4, str(moves), "end")
    for level in [1] + list(range(60, last + 1, 60)) + ([last] if last % 60 else []):
        text(x_of(level), moves_top + MOVES_HEIGHT + 18, str(level), "middle")
    text(LEFT, win_top + WIN_HEIGHT + 20,
         "win rate per level: strong player (blue), greedy bot (orange); dots are bosses")
    text(LEFT, moves_top - 8, "strong player's median moves to a win")

    def polyline(values, colour, y_of):
        points = " ".join(f"{x_of(level):.1f},{y_of(v):.1f}" for level, v in values)
        out.extend([f"stroke {colour}", "stroke-width 1.4", "fill none", f"polyline {points}"])

    polyline([(int(r["level"]), float(r["bot_win"])) for r in rows], "#e8893a", y_win)
    polyline([(int(r["level"]), float(r["strong_win"])) for r in rows], "#2f62c9", y_win)
    polyline([(int(r["level"]), int(r["strong_median_moves"])) for r in rows], "#2f62c9", y_moves)
    out.extend(["stroke none", "fill #14306e"])
    for r in rows:
        if r["boss"] == "1":
            x, y = x_of(int(r["level"])), y_win(float(r["strong_win"]))
            out.append(f"circle {x:.1f},{y:.1f} {x + 3:.1f},{y:.1f}")

    with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False) as mvg:
        mvg.write("\n".join(out) + "\n")
    subprocess.run(["convert", "-size", f"{WIDTH}x{HEIGHT}", "MVG:" + mvg.name, "-colors", "48",
                    "PNG8:" + png_path], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: plot_curve.py TABLE.tsv OUT.png")
    main(sys.argv[1], sys.argv[2])
