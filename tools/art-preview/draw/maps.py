"""The nine level maps: tall scrolling backgrounds cut into 1080 x 1920 segments, a winding path drawn on
them, and the button positions along that path written as a small JSON layout per map.

The path is one curve through the whole map, x as a function of height; the buttons sit at equal steps of
arc length along it, so they are evenly spaced however the path bends. Props are scattered by a seeded
random generator and kept clear of the path, so a run always writes the same files.
"""
import bisect
import json
import math
import os
import random
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, f, smooth_open, smooth_closed, rounded_star, poly_d
import scenery
from scenery import palm, cactus, pine, pumpkin, lantern, bat

W = 1080
SEGMENT_H = 1920
BUTTON_CLEARANCE = 120   # no prop closer to the path's centre than this, plus its own radius
PROP_SCALE = 1.35        # props are drawn at this size; their reach below is at size 1
PATH_MARGIN = 230        # first and last button this far from the map's bottom and top


class Path:
    """x(Y) for Y in SVG units (down) over a map of height H, sampled densely for arc length."""

    def __init__(self, height, amp, period, phase, wobble):
        self.h = height
        self.amp, self.period, self.phase, self.wobble = amp, period, phase, wobble
        self.ys = [height - PATH_MARGIN + 40 - i * 4.0 for i in range(int((height - 2 * PATH_MARGIN + 80) / 4) + 1)]
        self.xs = [self.x(y) for y in self.ys]
        self.lengths = [0.0]
        for i in range(1, len(self.ys)):
            self.lengths.append(self.lengths[-1] + math.hypot(self.xs[i] - self.xs[i - 1], self.ys[i] - self.ys[i - 1]))

    def x(self, y):
        t = 2 * math.pi * (self.h - y) / self.period + self.phase
        return 540 + self.amp * math.sin(t) + self.wobble * math.sin(2.3 * t + 1.1)

    def at_length(self, s):
        i = min(max(bisect.bisect_left(self.lengths, s), 1), len(self.lengths) - 1)
        a, b = self.lengths[i - 1], self.lengths[i]
        u = 0 if b == a else (s - a) / (b - a)
        return (self.xs[i - 1] + (self.xs[i] - self.xs[i - 1]) * u, self.ys[i - 1] + (self.ys[i] - self.ys[i - 1]) * u)

    def buttons(self, n):
        """n points from the bottom (first level) to the top (last), each the same straight-line step from
        the one before, so neighbours stand as far apart in a tight bend as on a straight run."""
        def walk(step):
            pts = [(self.xs[0], self.ys[0])]
            for x, y in zip(self.xs, self.ys):
                if math.hypot(x - pts[-1][0], y - pts[-1][1]) >= step:
                    pts.append((x, y))
            return pts

        lo, hi = 10.0, self.lengths[-1] / (n - 1)
        for _ in range(40):  # the largest step that still fits n points on the curve
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if len(walk(mid)) >= n else (lo, mid)
        return walk(lo)[:n]

    def distance(self, x, y):
        """Distance from (x, y) to the curve, from the nearby samples."""
        lo = max(0, int((self.ys[0] - y) / 4) - 120)
        hi = min(len(self.ys), lo + 240)
        return min(math.hypot(self.xs[i] - x, self.ys[i] - y) for i in range(lo, hi, 2)) if lo < hi else 1e9

    def points_between(self, y_top, y_bottom, step=40):
        return [(self.x(y), y) for y in frange(y_bottom, y_top, -step)]


def frange(a, b, step):
    out = []
    v = a
    while (step > 0 and v <= b) or (step < 0 and v >= b):
        out.append(v)
        v += step
    out.append(b)
    return out


def colour_at(stops, t):
    """The colour of a list of (t, colour) stops at t."""
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, 0 if t1 == t0 else (t - t0) / (t1 - t0))
    return stops[-1][1]


# ----- props: each draws itself at (x, y) and says how far it reaches --------------------------------
def p_starfish(s, x, y, rng):
    s.path(rounded_star(x, y, 40, 17, 5, rng.uniform(-100, -60), 0.5), fill="#FF9A6A", stroke="#B0502A", sw=6)


def p_shell(s, x, y, rng):
    with s.group("translate(%s %s)" % (f(x), f(y))):
        s.path("M-40 20 C-46 -30 46 -30 40 20 C20 30 -20 30 -40 20Z", fill="#FFC7D8", stroke="#C0607A", sw=6)
        for k in (-24, -8, 8, 24):
            s.line(0, 24, k, -14, "#C0607A", 4)


def p_palm(s, x, y, rng):
    palm(s, x, y + 150, 0.55, rng.choice((-1, 1)))


def p_umbrella(s, x, y, rng):
    s.line(x, y + 90, x + 10, y - 60, "#8A5A2A", 8)
    s.path("M%s %s A110 70 0 0 1 %s %sZ" % (f(x - 100), f(y - 50), f(x + 120), f(y - 50)), fill="#FF5A6A",
           stroke="#8A2A3A", sw=6)
    for dx in (-45, 10, 65):
        s.path("M%s %s Q%s %s %s %s" % (f(x + dx - 20), f(y - 52), f(x + dx), f(y - 110), f(x + dx + 20), f(y - 52)),
               fill="#FFFFFF", fill_opacity=0.8)


def p_pool(s, x, y, rng, fill="#3FB8E8", ink="#2A7AA8", rx=None):
    rx = rx or rng.uniform(90, 130)
    s.ellipse(x, y, rx, rx * 0.42, fill=fill, stroke=ink, sw=7)
    s.ellipse(x - rx * 0.2, y - rx * 0.1, rx * 0.45, rx * 0.06, fill=WHITE, fill_opacity=0.5)


def p_rock(s, x, y, rng, fill="#7A5A6A", ink="#2A1A28"):
    k = rng.uniform(0.7, 1.2)
    s.path("M%s %s l%s %s l%s %s l%s %s l%s %s l%s %sZ" % (
        f(x - 60 * k), f(y + 20 * k), f(20 * k), f(-60 * k), f(50 * k), f(-20 * k), f(40 * k), f(30 * k),
        f(10 * k), f(40 * k), f(-120 * k), f(10 * k)), fill=fill, stroke=ink, sw=7)
    s.path("M%s %s l%s %s" % (f(x - 30 * k), f(y - 30 * k), f(40 * k), f(-10 * k)), stroke=WHITE, sw=5,
           stroke_opacity=0.3)


def p_lava_pool(s, x, y, rng):
    p_pool(s, x, y, rng, fill="#FF9A2E", ink="#8A2A1A")
    s.circle(x + 30, y - 4, 8, fill="#FFE066")


def p_mini_volcano(s, x, y, rng):
    rock = s.linear([(0, "#9A7A8A"), (1, "#4A3246")], 0, 0, 1, 0)
    s.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %sZ" % (
        f(x - 130), f(y + 80), f(x - 80), f(y + 40), f(x - 50), f(y - 40), f(x - 32), f(y - 90), f(x + 32), f(y - 90),
        f(x + 50), f(y - 40), f(x + 80), f(y + 40), f(x + 130), f(y + 80)), fill=rock, stroke="#2A1A28", sw=7)
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(x - 22), f(y - 88), f(x - 26), f(y - 40), f(x - 4), f(y - 10), f(x + 2), f(y + 20), f(x + 14), f(y - 20),
        f(x + 20), f(y - 50), f(x + 22), f(y - 88)), fill="#FF9A2E", stroke="#8A2A1A", sw=4)
    s.ellipse(x, y - 90, 32, 8, fill="#FFE066", stroke="#8A2A1A", sw=4)
    puffs(s, x + 10, y - 140)


def p_crystal(s, x, y, rng, light="#9FF6FF", dark="#45C9E6", ink="#1E4F7A"):
    for dx, h, tilt in ((-30, 90, -20), (0, 130, 0), (32, 80, 22)):
        t = math.radians(tilt)
        bx, by = x + dx, y + 40
        tip = (bx + math.sin(t) * h, by - math.cos(t) * h)
        s.polygon([(bx - 16, by), (bx - 16 + math.sin(t) * h * 0.7, by - math.cos(t) * h * 0.7), tip,
                   (bx + 16 + math.sin(t) * h * 0.7, by - math.cos(t) * h * 0.7), (bx + 16, by)], fill=light,
                  stroke=ink, sw=5)
        s.polygon([(bx, by), tip, (bx + 16 + math.sin(t) * h * 0.7, by - math.cos(t) * h * 0.7), (bx + 16, by)],
                  fill=dark, fill_opacity=0.7)


def p_smoke(s, x, y, rng):
    """A steam vent: a glowing crack in the ground with puffs rising from it."""
    s.ellipse(x, y + 38, 40, 12, fill="#2A1A28", stroke="#FF9A2E", sw=4)
    puffs(s, x, y)


def puffs(s, x, y):
    for dx, dy, r in ((0, 10, 30), (24, -34, 34), (-6, -84, 42)):
        s.circle(x + dx, y + dy, r, fill="#B8A8C0", fill_opacity=0.7)


def p_cactus(s, x, y, rng):
    cactus(s, x, y + 130, 0.45)


def p_pyramid(s, x, y, rng):
    scenery.pyramid(s, x, y + 70, 120, 140)


def p_dune(s, x, y, rng):
    s.path("M%s %s Q%s %s %s %sZ" % (f(x - 150), f(y + 40), f(x), f(y - 80), f(x + 150), f(y + 40)), fill="#F0B868",
           stroke="#D09A50", sw=6)


def p_sandstone(s, x, y, rng):
    p_rock(s, x, y, rng, fill="#E0B880", ink="#8A5A2A")


def p_lantern(s, x, y, rng):
    """A lantern hung from the arm of a wooden post."""
    s.line(x - 60, y + 120, x - 60, y - 110, "#5A3A2A", 12)
    s.line(x - 66, y - 104, x + 10, y - 104, "#5A3A2A", 10)
    s.line(x, y - 104, x, y - 60, "#5A3A2A", 4)
    lantern(s, x, y, 0.9)


def p_bamboo(s, x, y, rng):
    for dx, h in ((-24, 220), (0, 280), (26, 200)):
        s.rect(x + dx - 10, y + 90 - h, 20, h, rx=8, fill="#7FD45A", stroke="#2E7A3A", sw=5)
        for yy in range(int(y + 90 - h + 50), int(y + 90), 60):
            s.line(x + dx - 10, yy, x + dx + 10, yy, "#2E7A3A", 4)
        s.path("M%s %s q30 -20 50 -6 q-30 14 -50 6Z" % (f(x + dx + 8), f(y + 110 - h)), fill="#5CBE50",
               stroke="#2E7A3A", sw=3)


def p_blossom_tree(s, x, y, rng):
    s.path("M%s %s C%s %s %s %s %s %s" % (f(x), f(y + 100), f(x - 10), f(y + 40), f(x + 20), f(y), f(x), f(y - 40)),
           stroke="#5A3A2A", sw=22)
    for dx, dy, r in ((-60, -60, 55), (40, -80, 60), (0, -130, 60), (-20, -20, 45), (60, -20, 45)):
        s.circle(x + dx, y + dy, r, fill="#FFC2D8", stroke="#E07AA0", sw=4)
    for _ in range(6):
        s.circle(x + rng.uniform(-80, 80), y + rng.uniform(-160, 0), 6, fill="#FF6F91")


def p_lotus_pond(s, x, y, rng):
    p_pool(s, x, y, rng, fill="#7ACBE0", ink="#3A8AA8", rx=120)
    for dx in (-50, 40):
        s.ellipse(x + dx, y + 6, 28, 12, fill="#5CBE50", stroke="#2E7A3A", sw=3)
    s.path(rounded_star(x + 40, y - 4, 16, 8, 5, -90, 0.6), fill="#FFB0D0", stroke="#E07AA0", sw=3)


def p_pine_dark(s, x, y, rng):
    pine(s, x, y + 100, 0.6, fill="#2E4A4A", ink="#102020")


def p_pumpkin(s, x, y, rng):
    pumpkin(s, x, y + 20, 0.8)


def p_mushroom(s, x, y, rng, cap="#B84AE0"):
    s.rect(x - 16, y, 32, 60, rx=12, fill="#F4EEFF", stroke="#3A2E5E", sw=5)
    s.path("M%s %s C%s %s %s %s %s %sZ" % (f(x - 60), f(y + 4), f(x - 60), f(y - 70), f(x + 60), f(y - 70), f(x + 60),
                                           f(y + 4)), fill=cap, stroke="#3A2E5E", sw=6)
    for dx, dy in ((-26, -26), (14, -40), (30, -12)):
        s.circle(x + dx, y + dy, 8, fill=WHITE, fill_opacity=0.85)


def p_bat(s, x, y, rng):
    bat(s, x, y, rng.uniform(0.7, 1.0), fill="#1E1438")


def p_firefly(s, x, y, rng):
    s.circle(x, y, 18, fill="#FFF3A0", fill_opacity=0.12)
    s.circle(x, y, 6, fill="#FFF3A0")


def p_lollipop(s, x, y, rng):
    s.line(x, y + 110, x, y, "#FFFFFF", 14)
    s.line(x, y + 110, x, y, "#C8B8C8", 4)
    c = rng.choice(("#FF5A8A", "#5BBDF2", "#A5DC68", "#FFE04A"))
    s.circle(x, y - 20, 58, fill=c, stroke=ink_of(c), sw=7)
    spiral = [(x + math.cos(a) * r, y - 20 + math.sin(a) * r) for a, r in
              ((math.radians(30 * k), 50 - 3.6 * k) for k in range(14))]
    s.path(smooth_open(spiral), stroke=WHITE, sw=9, stroke_opacity=0.85)


def p_candy_cane(s, x, y, rng):
    d = "M%s %s L%s %s C%s %s %s %s %s %s" % (f(x), f(y + 110), f(x), f(y - 60), f(x), f(y - 120), f(x + 70),
                                            f(y - 120), f(x + 70), f(y - 70))
    s.path(d, stroke="#7A1020", sw=34)
    s.path(d, stroke="#FFFFFF", sw=24)
    s.path(d, stroke="#EF4D5A", sw=24, stroke_dasharray="18 18")


def p_cupcake(s, x, y, rng):
    s.path("M%s %s L%s %s L%s %s L%s %sZ" % (f(x - 60), f(y), f(x + 60), f(y), f(x + 44), f(y + 80), f(x - 44),
                                           f(y + 80)), fill="#FFB23F", stroke="#8A5A0A", sw=6)
    for dx in (-30, 0, 30):
        s.line(x + dx, y + 6, x + dx * 0.75, y + 76, "#8A5A0A", 3)
    frosting = rng.choice(("#FF8CC8", "#FFF3F8", "#AE86F5"))
    for dx, dy, r in ((-40, -10, 30), (40, -10, 30), (0, -30, 40)):
        s.circle(x + dx, y + dy, r, fill=frosting, stroke=ink_of(frosting), sw=5)
    s.circle(x, y - 76, 14, fill="#EF4D5A", stroke="#7A1020", sw=4)


def p_gumdrop(s, x, y, rng):
    c = rng.choice(("#A5DC68", "#FF9845", "#5BBDF2", "#FF8CC8"))
    s.path("M%s %s C%s %s %s %s %s %sZ" % (f(x - 50), f(y + 30), f(x - 50), f(y - 60), f(x + 50), f(y - 60), f(x + 50),
                                           f(y + 30)), fill=c, stroke=ink_of(c), sw=6)
    for _ in range(5):
        s.circle(x + rng.uniform(-30, 30), y + rng.uniform(-30, 20), 4, fill=WHITE, fill_opacity=0.8)


def p_snow_pine(s, x, y, rng):
    pine(s, x, y + 100, 0.6, fill="#3A8A7A", ink="#1E4A44", snow=True)


def p_snowman(s, x, y, rng):
    s.circle(x, y + 40, 56, fill=WHITE, stroke="#6A8AB0", sw=6)
    s.circle(x, y - 40, 40, fill=WHITE, stroke="#6A8AB0", sw=6)
    s.circle(x - 14, y - 46, 5, fill=INK)
    s.circle(x + 14, y - 46, 5, fill=INK)
    s.path("M%s %s l26 6 l-26 6Z" % (f(x), f(y - 36)), fill="#FF9845")
    s.path("M%s %s Q%s %s %s %s" % (f(x - 40), f(y - 8), f(x), f(y + 6), f(x + 40), f(y - 8)), stroke="#EF4D5A",
           sw=14)


def p_ice_crystal(s, x, y, rng):
    p_crystal(s, x, y, rng, light="#E6F6FF", dark="#9ED4F0", ink="#3A6A9A")


def p_igloo(s, x, y, rng):
    s.path("M%s %s A100 90 0 0 1 %s %sZ" % (f(x - 100), f(y + 60), f(x + 100), f(y + 60)), fill="#F4FAFF",
           stroke="#6A8AB0", sw=7)
    for yy in (20, -20):
        s.line(x - 90, y + yy + 20, x + 90, y + yy + 20, "#9EB8D8", 4)
    s.path("M%s %s A34 40 0 0 1 %s %sZ" % (f(x - 34), f(y + 60), f(x + 34), f(y + 60)), fill="#4A6A9A")


def p_fern(s, x, y, rng):
    for a in (-150, -120, -90, -60, -30):
        t = math.radians(a + rng.uniform(-8, 8))
        tip = (x + math.cos(t) * 130, y + 60 + math.sin(t) * 130)
        mid = (x + math.cos(t) * 60, y + 60 + math.sin(t) * 60)
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(x), f(y + 60), f(mid[0] - 30), f(mid[1]), f(tip[0]), f(tip[1]),
                                                    f(mid[0] + 30), f(mid[1]), f(x), f(y + 60)),
               fill="#3FA84A", stroke="#1E5A2A", sw=5)


def p_jungle_flower(s, x, y, rng):
    c = rng.choice(("#FF5A6A", "#FFB23F", "#FF8CC8"))
    for k in range(5):
        a = math.radians(-90 + k * 72)
        s.ellipse(x + math.cos(a) * 30, y + math.sin(a) * 30, 26, 16, fill=c, stroke=ink_of(c), sw=4,
                  rot=-90 + k * 72)
    s.circle(x, y, 16, fill="#FFE04A", stroke="#B07A10", sw=4)


def p_big_leaf(s, x, y, rng):
    side = rng.choice((-1, 1))
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(x), f(y + 80), f(x + side * 20), f(y - 40), f(x + side * 120), f(y - 80), f(x + side * 150), f(y - 60),
        f(x + side * 140), f(y + 20), f(x + side * 60), f(y + 60), f(x), f(y + 80)), fill="#27A85A", stroke="#145A2A",
        sw=6)
    s.path("M%s %s Q%s %s %s %s" % (f(x), f(y + 80), f(x + side * 80), f(y - 20), f(x + side * 146), f(y - 58)),
           stroke="#145A2A", sw=4)


def p_jungle_pond(s, x, y, rng):
    p_pool(s, x, y, rng, fill="#3FA8B8", ink="#1E5A6A")


def p_planet(s, x, y, rng):
    c = rng.choice(("#FF9845", "#AE86F5", "#22C7B0", "#EF4D5A", "#5BBDF2"))
    r = rng.uniform(44, 70)
    s.circle(x, y, r, fill=s.radial([(0, lighten(c, 0.4)), (0.6, c), (1, darken(c, 0.3))], 0.35, 0.3, 0.75),
             stroke=ink_of(c), sw=6)
    if rng.random() < 0.6:
        s.ellipse(x, y, r * 1.7, r * 0.4, stroke="#FFE6A0", sw=8, rot=-18)
        s.path("M%s %s A%s %s 0 0 1 %s %s" % (f(x - r), f(y - 2), f(r), f(r), f(x + r), f(y - 2)),
               fill=c, stroke=ink_of(c), sw=6)


def p_star(s, x, y, rng):
    r = rng.uniform(14, 26)
    s.path(rounded_star(x, y, r * 1.6, r * 0.6, 4, -90, 0.3), fill="#FFF6C0")


def p_asteroid(s, x, y, rng):
    p_rock(s, x, y, rng, fill="#8A86A6", ink="#3A3650")
    s.circle(x - 10, y - 10, 8, fill="#5A5670")


def p_rocket(s, x, y, rng):
    with s.group("rotate(%s %s %s)" % (f(rng.uniform(-30, 30)), f(x), f(y))):
        s.path("M%s %s C%s %s %s %s %s %s L%s %s L%s %sZ" % (f(x), f(y - 90), f(x + 40), f(y - 60), f(x + 40),
                                                           f(y + 10), f(x + 30), f(y + 50), f(x - 30), f(y + 50),
                                                           f(x - 40), f(y + 10)), fill="#E6F2FF", stroke="#3A3C6A",
               sw=6)
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (f(x - 30), f(y - 50), f(x - 16), f(y - 80), f(x + 16),
                                                             f(y - 80), f(x + 30), f(y - 50), f(x + 10), f(y - 56),
                                                             f(x - 10), f(y - 56), f(x - 30), f(y - 50)),
               fill="#EF4D5A", stroke="#3A3C6A", sw=5)
        s.circle(x, y - 14, 16, fill="#5BBDF2", stroke="#3A3C6A", sw=5)
        for side in (-1, 1):
            s.path("M%s %s l%s %s l0 %sZ" % (f(x + side * 30), f(y + 10), f(side * 26), f(46), f(-40)), fill="#EF4D5A",
                   stroke="#3A3C6A", sw=5)
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(x - 20), f(y + 52), f(x - 10), f(y + 100), f(x), f(y + 120),
                                                    f(x + 10), f(y + 100), f(x + 20), f(y + 52)), fill="#FFB23F")


def p_cloud(s, x, y, rng):
    scenery.cloud(s, x, y, rng.uniform(0.7, 1.1))


# ----- landmarks: one big feature drawn a few times per map, where the path swings away --------------------
def scaled(s, x, y, k, cx, cy, fn):
    """Draws fn (which draws around (cx, cy)) scaled by k and moved to (x, y)."""
    with s.group("translate(%s %s) scale(%s) translate(%s %s)" % (f(x), f(y), f(k), f(-cx), f(-cy))):
        fn()


def l_lighthouse(s, x, y, rng):
    s.ellipse(x, y + 200, 200, 40, fill="#F5CC7E", stroke="#C8A060", sw=6)
    body = [(x - 70, y + 200), (x - 44, y - 150), (x + 44, y - 150), (x + 70, y + 200)]
    s.polygon(body, fill=WHITE, stroke="#3A2E4A", sw=8)
    for k, (t0, t1) in enumerate(((0.1, 0.3), (0.5, 0.7))):
        ya, yb = y + 200 - 350 * t0, y + 200 - 350 * t1
        wa, wb = 70 - 26 * t0, 70 - 26 * t1
        s.polygon([(x - wa, ya), (x - wb, yb), (x + wb, yb), (x + wa, ya)], fill="#EF4D5A")
    s.polygon(body, stroke="#3A2E4A", sw=8)
    s.rect(x - 56, y - 170, 112, 24, rx=6, fill="#3A2E4A")
    s.rect(x - 36, y - 240, 72, 70, rx=10, fill="#FFF3A0", stroke="#3A2E4A", sw=7)
    s.path("M%s %s L%s %s L%s %sZ" % (f(x - 50), f(y - 240), f(x), f(y - 300), f(x + 50), f(y - 240)),
           fill="#EF4D5A", stroke="#3A2E4A", sw=7)
    s.path("M%s %s L%s %s L%s %sZ" % (f(x + 36), f(y - 218), f(x + 200), f(y - 260), f(x + 200), f(y - 170)),
           fill="#FFF3A0", fill_opacity=0.45)
    s.rect(x - 16, y + 140, 32, 60, rx=14, fill="#5A3A2A")


def l_volcano(s, x, y, rng):
    scaled(s, x, y, 0.42, 600, 930, lambda: (scenery.volcano_cone(s, 600, 1300, 560, 560, 120),
                                             scenery.smoke(s, 560, 520, 1.1)))


def l_pyramids(s, x, y, rng):
    scenery.pyramid(s, x - 60, y + 150, 200, 260)
    scenery.pyramid(s, x + 130, y + 170, 120, 150)


def l_pagoda(s, x, y, rng):
    s.ellipse(x, y + 190, 210, 40, fill="#5AAA7A", stroke="#2E7A52", sw=6)
    scaled(s, x, y, 0.46, 760, 940, lambda: scenery.pagoda(s, 760, 1360, 1.1))


def l_castle(s, x, y, rng):
    s.ellipse(x, y + 190, 240, 44, fill="#3A2E5E")
    scaled(s, x, y, 0.44, 540, 840, lambda: scenery.castle(s, 540, 1260, 1.0, wall="#6A5E9A", roof="#8A6AD0"))


def l_gingerbread(s, x, y, rng):
    wall, ink = "#C98A4B", "#6A3A1A"
    s.rect(x - 150, y - 40, 300, 230, rx=14, fill=wall, stroke=ink, sw=8)
    s.path("M%s %s L%s %s L%s %sZ" % (f(x - 190), f(y - 30), f(x), f(y - 220), f(x + 190), f(y - 30)), fill="#FF8CC8",
           stroke=ink, sw=8)
    s.path("M%s %s L%s %s L%s %s" % (f(x - 170), f(y - 40), f(x), f(y - 200), f(x + 170), f(y - 40)), stroke=WHITE,
           sw=12, stroke_dasharray="20 14")
    s.rect(x - 40, y + 70, 80, 120, rx=36, fill="#8A4A22", stroke=ink, sw=6)
    for wx in (-100, 100):
        s.rect(x + wx - 34, y + 10, 68, 60, rx=10, fill="#FFF3A0", stroke=ink, sw=6)
        s.line(x + wx, y + 10, x + wx, y + 70, ink, 4)
    for k in range(7):
        c = ("#EF4D5A", "#A5DC68", "#5BBDF2", "#FFE04A")[k % 4]
        s.circle(x - 135 + k * 45, y - 40, 12, fill=c, stroke=ink, sw=3)


def l_ice_castle(s, x, y, rng):
    s.ellipse(x, y + 190, 240, 44, fill="#FFFFFF", stroke="#B8D8F0", sw=6)
    scaled(s, x, y, 0.44, 540, 840, lambda: scenery.castle(s, 540, 1260, 1.0, wall="#CDEBFF", ink="#3A6A9A",
                                                           roof="#7FC8F0", window="#FFFFFF"))


def l_temple(s, x, y, rng):
    stone, ink = "#A8B890", "#3A4A2A"
    for i, w in enumerate((210, 170, 130, 90)):
        top = y + 190 - (i + 1) * 70
        s.rect(x - w, top, 2 * w, 70, rx=6, fill=mix(stone, "#FFFFFF", 0.08 * i), stroke=ink, sw=7)
    s.rect(x - 50, y - 150, 100, 60, rx=6, fill="#8A9A70", stroke=ink, sw=7)
    s.rect(x - 20, y - 140, 40, 50, rx=18, fill="#2A3A1A")
    s.rect(x - 26, y + 190 - 280, 52, 280, fill="#8A9A70", stroke=ink, sw=5)
    for yy in range(int(y - 80), int(y + 190), 24):
        s.line(x - 26, yy, x + 26, yy, ink, 3)
    for vx, vy in ((x - 180, y + 60), (x + 150, y - 10), (x - 90, y - 60)):  # vines
        s.path("M%s %s q20 40 0 80 q-20 40 0 80" % (f(vx), f(vy)), stroke="#3FA84A", sw=9)


def l_big_planet(s, x, y, rng):
    c = rng.choice(("#FF9845", "#AE86F5", "#22C7B0"))
    r = 150
    s.ellipse(x, y, r * 1.8, r * 0.42, stroke="#FFE6A0", sw=18, rot=-16)
    s.circle(x, y, r, fill=s.radial([(0, lighten(c, 0.4)), (0.6, c), (1, darken(c, 0.35))], 0.35, 0.3, 0.75),
             stroke=ink_of(c), sw=8)
    for dx, dy, rr in ((-50, -40, 26), (40, 30, 18), (60, -60, 12)):
        s.circle(x + dx, y + dy, rr, fill=darken(c, 0.15), fill_opacity=0.6)
    # the front half of the ring passes over the planet
    with s.group("rotate(-16 %s %s)" % (f(x), f(y))):
        s.path("M%s %s A%s %s 0 0 0 %s %s" % (f(x - r * 1.8), f(y), f(r * 1.8), f(r * 0.42), f(x + r * 1.8), f(y)),
               stroke="#FFE6A0", sw=18)


LANDMARK_REACH = 220  # how far a landmark reaches from its centre, for the props around it
LANDMARK_ROOM = 280   # the least distance from its centre to the path's centre line


# ----- the nine maps ------------------------------------------------------------------------------------
# Each: folder, scene, levels, sky-to-ground colour stops (top of the map first), path look, props with
# their reach and weight, wave shape (amplitude, period, phase, wobble) and a seed.
def road(outline, fill, dash, dash_colour, dash_width=14, width=104):
    return dict(outline=outline, fill=fill, dash=dash, dash_colour=dash_colour, dash_width=dash_width, width=width)


MAPS = [
    dict(folder="beach", landmark=l_lighthouse, scene="LevelMapBeach", first=1, last=60,
         ground=[(0, "#7FD8F8"), (0.35, "#BFEFFF"), (0.5, "#FFF0C8"), (1, "#F5CC7E")],
         road=road("#7A4A1E", "#C98A4B", "10 16", "#8A5A2A", 50, 110),
         props=[(p_palm, 130, 3), (p_starfish, 50, 3), (p_shell, 50, 3), (p_umbrella, 120, 1), (p_pool, 130, 2),
                (p_cloud, 120, 1)],
         wave=(340, 960, 0.0, 40), seed=1),
    dict(folder="volcano", landmark=l_volcano, scene="LevelMapVolcano", first=61, last=120,
         ground=[(0, "#FF9A6A"), (0.25, "#A06070"), (0.6, "#6A4A5E"), (1, "#4A3246")],
         road=road("#2A1A28", "#B8A8B8", "26 18", "#8A7A90", 60, 104),
         props=[(p_rock, 80, 3), (p_lava_pool, 130, 2), (p_mini_volcano, 140, 1), (p_crystal, 80, 2),
                (p_smoke, 70, 1)],
         wave=(345, 920, 1.2, 45), seed=2),
    dict(folder="desert", landmark=l_pyramids, scene="LevelMapDesert", first=121, last=180,
         ground=[(0, "#7FC8F0"), (0.3, "#FFE0A8"), (1, "#F0B868")],
         road=road("#8A5A2A", "#FFE8B8", "8 30", "#D09A50", 16, 100),
         props=[(p_cactus, 110, 3), (p_pyramid, 130, 1), (p_dune, 150, 2), (p_pool, 130, 1),
                (p_sandstone, 70, 2)],
         wave=(335, 1000, 2.4, 50), seed=3),
    dict(folder="china", landmark=l_pagoda, scene="LevelMapChina", first=181, last=240,
         ground=[(0, "#FFD8C8"), (0.3, "#B8E0B0"), (1, "#5AAA7A")],
         road=road("#6A0A18", "#F2D8A8", "30 12", "#D8B888", 70, 104),
         props=[(p_bamboo, 110, 3), (p_blossom_tree, 140, 2), (p_lantern, 100, 2), (p_lotus_pond, 130, 2)],
         wave=(340, 940, 3.6, 45), seed=4),
    dict(folder="dark_castle", landmark=l_castle, scene="LevelMapDarkCastle", first=241, last=300,
         ground=[(0, "#1E1438"), (0.3, "#3A2E5E"), (1, "#2E3A4A")],
         road=road("#140E24", "#8A86A6", "22 14", "#6A6690", 60, 104),
         props=[(p_pine_dark, 120, 3), (p_pumpkin, 90, 2), (p_mushroom, 80, 2), (p_bat, 70, 2), (p_firefly, 30, 3)],
         wave=(345, 980, 4.8, 40), seed=5),
    dict(folder="candy", landmark=l_gingerbread, scene="LevelMap360", first=301, last=360,
         ground=[(0, "#FFE0F0"), (0.5, "#FFC8E4"), (1, "#F8A8D0")],
         road=road("#B83A7A", "#FFFFFF", "24 24", "#FF8CC8", 70, 106),
         props=[(p_lollipop, 100, 3), (p_candy_cane, 110, 2), (p_cupcake, 100, 2), (p_gumdrop, 60, 3)],
         wave=(340, 900, 0.7, 50), seed=6),
    dict(folder="ice", landmark=l_ice_castle, scene="LevelMap420", first=361, last=420,
         ground=[(0, "#C8E8FF"), (0.4, "#E6F4FF"), (1, "#F8FCFF")],
         road=road("#4A7AB0", "#BFE4F8", "12 20", "#FFFFFF", 30, 104),
         props=[(p_snow_pine, 120, 3), (p_snowman, 100, 2), (p_ice_crystal, 90, 2), (p_igloo, 110, 1)],
         wave=(345, 960, 1.9, 40), seed=7),
    dict(folder="jungle", landmark=l_temple, scene="LevelMap480", first=421, last=480,
         ground=[(0, "#5AB86A"), (0.5, "#3A9A4A"), (1, "#2E7A3A")],
         road=road("#4A2A10", "#B07A4A", "6 22", "#8A5A2A", 20, 104),
         props=[(p_fern, 130, 3), (p_big_leaf, 140, 2), (p_jungle_flower, 60, 3), (p_jungle_pond, 130, 1)],
         wave=(340, 930, 3.0, 45), seed=8),
    dict(folder="space", landmark=l_big_planet, scene="LevelMap520", first=481, last=520,
         ground=[(0, "#0E0A24"), (0.5, "#241A4E"), (1, "#3A2A6E")],
         road=road("#5A8AFF", "#2A2A6A", "4 26", "#9FF6FF", 22, 96),
         props=[(p_planet, 120, 2), (p_star, 40, 5), (p_asteroid, 80, 2), (p_rocket, 110, 1)],
         wave=(330, 900, 4.2, 40), seed=9),
]


LANDMARKS = {m["landmark"] for m in MAPS}


def segments_of(m):
    levels = m["last"] - m["first"] + 1
    return 4 if levels > 45 else 3


def height_of(m):
    return segments_of(m) * SEGMENT_H


def path_of(m):
    amp, period, phase, wobble = m["wave"]
    return Path(height_of(m), amp, period, phase, wobble)


def scatter(m, path):
    """The props of a map: (function, x, y, reach, seed), kept clear of the path and of each other."""
    rng = random.Random(m["seed"])
    h = height_of(m)
    placed = []
    # the landmark first, in the room the path leaves on the far side of its bends
    bends = [i for i in range(1, len(path.xs) - 1)
             if (path.xs[i] - path.xs[i - 1]) * (path.xs[i + 1] - path.xs[i]) <= 0]
    for i in bends[2::5]:
        y = path.ys[i]
        side = range(200, 420, 20) if path.xs[i] > W / 2 else range(W - 200, W - 420, -20)
        room, x = max((path.distance(x, y), x) for x in side)
        if room >= LANDMARK_ROOM and 300 < y < h - 300:
            placed.append((m["landmark"], x, y, LANDMARK_REACH, rng.randrange(1 << 30)))
    kinds = [(fn, reach * PROP_SCALE) for fn, reach, weight in m["props"] for _ in range(weight)]
    tries = 0
    target = len(placed) + 18 * segments_of(m)
    while len(placed) < target and tries < 4000:
        tries += 1
        fn, reach = rng.choice(kinds)
        x, y = rng.uniform(reach * 0.7, W - reach * 0.7), rng.uniform(80, h - 80)
        if path.distance(x, y) < BUTTON_CLEARANCE + reach:
            continue
        if any(math.hypot(x - px, y - py) < reach + pr + 20 for _, px, py, pr, _ in placed):
            continue
        placed.append((fn, x, y, reach, rng.randrange(1 << 30)))
    placed.sort(key=lambda item: item[2])  # farther up first, so nearer props overlap them
    return placed


def draw_segment(s, m, path, props, k):
    """Segment k (1 = the bottom of the map) in the map's own coordinates, shifted into the viewBox."""
    h = height_of(m)
    top = h - k * SEGMENT_H
    bottom = top + SEGMENT_H
    stops = [(i / 4.0, colour_at(m["ground"], (top + SEGMENT_H * i / 4.0) / h)) for i in range(5)]
    s.rect(0, 0, W, SEGMENT_H, fill=s.linear(stops, 0, 0, 0, 1))
    with s.group("translate(0 %s)" % f(-top)):
        rng = random.Random(m["seed"] * 100 + k)
        # soft ground patches for texture
        for _ in range(10):
            x, y = rng.uniform(0, W), rng.uniform(top, bottom)
            c = colour_at(m["ground"], y / h)
            s.ellipse(x, y, rng.uniform(80, 200), rng.uniform(24, 60), fill=lighten(c, 0.18), fill_opacity=0.6)
        for fn, x, y, reach, seed in props:
            if top - 420 < y < bottom + 420:
                if fn in LANDMARKS:
                    fn(s, x, y, random.Random(seed))
                else:
                    scaled(s, x, y, PROP_SCALE, x, y, lambda: fn(s, x, y, random.Random(seed)))
        # the path: an outline, its face and a dashed middle, drawn only where this segment shows it
        pts = path.points_between(max(top - 60, path.ys[-1]), min(bottom + 60, path.ys[0]))
        if len(pts) > 1:
            r = m["road"]
            d = smooth_open(pts)
            s.path(d, stroke=INK, sw=r["width"] + 26, stroke_opacity=0.18)
            s.path(d, stroke=r["outline"], sw=r["width"] + 14)
            s.path(d, stroke=r["fill"], sw=r["width"])
            s.path(d, stroke=r["dash_colour"], sw=r["dash_width"], stroke_dasharray=r["dash"])


def layout(m, path):
    h = height_of(m)
    n = m["last"] - m["first"] + 1
    buttons = [{"level": m["first"] + i, "x": round(x / W, 4), "y": round((h - y) / h, 4)}
               for i, (x, y) in enumerate(path.buttons(n))]
    return {
        "scene": m["scene"],
        "firstLevel": m["first"],
        "lastLevel": m["last"],
        "width": W,
        "height": h,
        "segmentHeight": SEGMENT_H,
        "segments": ["maps/%s/segment_%d" % (m["folder"], k) for k in range(1, segments_of(m) + 1)],
        "buttons": buttons,
    }


def write_all(root, write, draw):
    for m in MAPS:
        path = path_of(m)
        props = scatter(m, path)
        folder = os.path.join(root, "data/art/maps", m["folder"])
        for k in range(1, segments_of(m) + 1):
            write(os.path.join(folder, "segment_%d.svg" % k),
                  draw(lambda s, k=k: draw_segment(s, m, path, props, k), W, SEGMENT_H))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "layout.json"), "w") as out:
            data = layout(m, path)
            # one button per line keeps the file readable and its diffs small
            head = json.dumps({k: v for k, v in data.items() if k != "buttons"}, indent=2)[:-2]
            rows = ",\n".join("    " + json.dumps(b) for b in data["buttons"])
            out.write(head + ',\n  "buttons": [\n' + rows + "\n  ]\n}\n")
