"""Goal-indicator badges (data/art/goals) and trash-panel choice discs (data/art/trash).

Both show a monster of the value inside a round badge; the monster may pop slightly over the ring, like a
sticker. The default set's badges sit directly in goals/ and trash/; every other monster set has its own
folder of them (goals/<set>/, trash/<set>/), so the goals and the trash panel can show the set the board
shows. The "any monster" badge has no monster in it and serves every set.
"""
import math
import os
from svg import INK, WHITE, mix, lighten, darken, ink_of, f
from parts import Pal, LINE, LINE_IN, eye, mouth, cheeks, sparkle, highlight
from palette import COLORS, VALUES
import default_set


def monster_inside(s, value, scale, dy=0, monsters=default_set.MONSTERS):
    with s.group("translate(128 %s) scale(%s) translate(-128 -128)" % (f(128 + dy), f(scale))):
        monsters[value](s)


def goal(value, monsters=default_set.MONSTERS):
    def draw(s):
        c = COLORS[value]
        s.circle(128, 132, 116, fill=INK, fill_opacity=0.14)
        s.circle(128, 126, 116, fill=s.radial([(0, WHITE), (0.7, lighten(c, 0.72)), (1, lighten(c, 0.45))],
                                               0.5, 0.4, 0.6), stroke=ink_of(c), sw=8)
        s.circle(128, 126, 104, stroke=WHITE, sw=4, stroke_opacity=0.8)
        monster_inside(s, value, 0.74, dy=2, monsters=monsters)
    return draw


def goal_special(s):
    """Any monster: a rainbow badge around a plain round face with a star."""
    rainbow = ["#EF4D5A", "#FF9845", "#FFE04A", "#A5DC68", "#5BBDF2", "#AE86F5"]
    s.circle(128, 132, 116, fill=INK, fill_opacity=0.14)
    for k, c in enumerate(rainbow):
        a0, a1 = -90 + k * 60, -90 + (k + 1) * 60
        x0, y0 = 128 + 116 * math.cos(math.radians(a0)), 126 + 116 * math.sin(math.radians(a0))
        x1, y1 = 128 + 116 * math.cos(math.radians(a1)), 126 + 116 * math.sin(math.radians(a1))
        s.path("M128 126 L%s %s A116 116 0 0 1 %s %sZ" % (f(x0), f(y0), f(x1), f(y1)), fill=c)
    s.circle(128, 126, 116, stroke="#3A2A5A", sw=8)
    s.circle(128, 126, 92, fill=WHITE, stroke="#3A2A5A", sw=LINE_IN)
    p = Pal("#FFFFFF")
    p.ink = "#3A2A5A"
    p.c = "#F2ECFF"
    body = s.radial([(0, WHITE), (1, "#E2D8FF")], 0.4, 0.3, 0.8)
    s.circle(128, 140, 66, fill=body, stroke=p.ink, sw=LINE)
    s.path("M128 30 L138 56 L166 58 L144 74 L152 100 L128 86 L104 100 L112 74 L90 58 L118 56Z", fill="#FFE04A",
           stroke="#B07A10", sw=LINE_IN)
    eye(s, 104, 132, 18, p, iris="#AE86F5")
    eye(s, 152, 132, 18, p, iris="#5BBDF2")
    cheeks(s, xs=(90, 166), y=160)
    mouth(s, p, "smile", y=162, w=12)


def trash_round(value, monsters=default_set.MONSTERS):
    def draw(s):
        c = COLORS[value]
        s.circle(128, 134, 120, fill=INK, fill_opacity=0.16)
        s.circle(128, 128, 120, fill=ink_of(c))
        s.circle(128, 128, 113, fill=s.radial([(0, lighten(c, 0.4)), (1, darken(c, 0.1))], 0.5, 0.3, 0.7))
        s.circle(128, 128, 98, fill=s.radial([(0, WHITE), (0.8, lighten(c, 0.8)), (1, lighten(c, 0.6))],
                                              0.5, 0.4, 0.6), stroke=ink_of(c), sw=4)
        s.ellipse(80, 44, 22, 8, fill=WHITE, fill_opacity=0.55, rot=-35)
        monster_inside(s, value, 0.8, dy=4, monsters=monsters)
    return draw


THEMED_SETS = ("beach", "desert", "volcano", "chinese", "dark_castle")


def write_all(root, write, draw):
    for v in VALUES:
        write(os.path.join(root, "data/art/goals/goal_%d.svg" % v), draw(goal(v)))
        write(os.path.join(root, "data/art/trash/round_%d.svg" % v), draw(trash_round(v)))
    write(os.path.join(root, "data/art/goals/goal_special.svg"), draw(goal_special))
    for name in THEMED_SETS:
        monsters = __import__(name + "_set").MONSTERS
        for v in VALUES:
            write(os.path.join(root, "data/art/goals", name, "goal_%d.svg" % v), draw(goal(v, monsters)))
            write(os.path.join(root, "data/art/trash", name, "round_%d.svg" % v), draw(trash_round(v, monsters)))
