"""Level-map pieces: the level button in its three states and the location marker.

The game writes the level number on the unlocked and the locked button, so their middles stay calm; the
current button shows no number (the marker stands over it), so it carries a play arrow instead.
"""
import os
from svg import INK, WHITE, mix, lighten, darken, f
from parts import LINE, eye, mouth, cheeks, sparkle, Pal
from palette import GOLD, GOLD_LIGHT, GOLD_DARK, COLORS
from ui import rrect_d


def disc(s, face_top, face_bottom, rim_light, rim_dark, ink):
    """The round button: a soft drop shadow, a bevelled rim, a domed face and a gloss."""
    s.circle(128, 138, 112, fill=INK, fill_opacity=0.22)
    s.circle(128, 128, 112, fill=s.linear([(0, rim_light), (1, rim_dark)], 0, 0, 0, 1), stroke=ink, sw=8)
    s.circle(128, 126, 90, fill=s.radial([(0, face_top), (1, face_bottom)], 0.4, 0.3, 0.8), stroke=ink, sw=5)
    s.ellipse(98, 74, 42, 16, fill=WHITE, fill_opacity=0.55, rot=-24)


def level_unlocked(s):
    disc(s, "#8FE0FF", "#2E8AD8", GOLD_LIGHT, GOLD_DARK, "#5A3A0A")
    s.ellipse(128, 196, 50, 10, fill="#1E5AA0", fill_opacity=0.35)


def level_current(s):
    # a glow ring says "you are here" even before the marker lands on it
    s.circle(128, 128, 126, fill="#FFF6B0", fill_opacity=0.5)
    disc(s, "#FFD0E4", "#FF5A8A", GOLD_LIGHT, GOLD_DARK, "#6A1A3A")
    d = "M108 86 L176 128 L108 170Z"
    s.path(d, fill=INK, fill_opacity=0.25, stroke=INK, sw=14, stroke_opacity=0.25, transform="translate(0 6)")
    s.path(d, fill=WHITE, stroke="#6A1A3A", sw=12)
    for x, y, r in ((44, 36, 14), (214, 48, 11), (222, 206, 9)):
        sparkle(s, x, y, r, fill=WHITE, stroke="#C08A10")


def level_locked(s):
    disc(s, "#C8CCDA", "#7A8098", "#D8DCE8", "#6A6E86", "#3A3C52")
    # a small padlock badge at the lower right, clear of the number in the middle
    with s.group("translate(192 194) scale(0.82)"):
        s.circle(0, 0, 40, fill="#4A4E6A", stroke="#2A2C40", sw=6)
        s.path("M-14 -6 L-14 -16 C-14 -34 14 -34 14 -16 L14 -6", stroke="#FFE08A", sw=7)
        s.path(rrect_d(-20, -8, 40, 30, 7), fill="#FFC83A", stroke="#7A3F0A", sw=4)
        s.circle(0, 5, 5, fill="#7A3F0A")


def location_marker(s):
    """A map pin whose tip is the bottom centre of the picture, with the little leaf monster in it."""
    pin = s.linear([(0, "#FF8AA8"), (1, "#D8284F")], 0, 0, 0, 1)
    s.ellipse(128, 246, 34, 8, fill=INK, fill_opacity=0.2)
    d = "M128 250 C96 200 36 160 36 100 C36 44 80 8 128 8 C176 8 220 44 220 100 C220 160 160 200 128 250Z"
    s.path(d, fill=pin, stroke="#6A0A28", sw=LINE + 1)
    s.circle(128, 100, 66, fill="#FFF6E8", stroke="#6A0A28", sw=5)
    p = Pal(COLORS[2])
    s.circle(128, 108, 48, fill=s.body_fill(p.c), stroke=p.ink, sw=5)
    s.path("M128 62 C126 52 130 44 136 38", stroke=p.ink, sw=4)
    s.path("M134 42 C144 28 160 28 166 32 C160 44 146 48 134 42Z", fill="#8ACB5A", stroke=p.ink, sw=3.5)
    eye(s, 110, 102, 12, p)
    eye(s, 146, 102, 12, p)
    cheeks(s, xs=(98, 158), y=120, rx=7, ry=4)
    mouth(s, p, "smile", y=122, w=8)
    s.ellipse(74, 52, 20, 9, fill=WHITE, fill_opacity=0.55, rot=-40)


PIECES = {"level_unlocked": level_unlocked, "level_current": level_current, "level_locked": level_locked,
          "location_marker": location_marker}


def write_all(root, write, draw):
    for name, fn in PIECES.items():
        write(os.path.join(root, "data/art/ui", name + ".svg"), draw(fn))
