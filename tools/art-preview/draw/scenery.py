"""Home-screen backgrounds of the four bought background themes, 1080 x 1920, in the flat style of the beach.

Each is a sky, one big landmark and a foreground with a few props; the lower third stays calm because the
home screen's buttons stand there.
"""
import math
import random
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, f, smooth_closed, smooth_open, rounded_star, \
    star_points, poly_d
from ui import cloud

W, H = 1080, 1920


def sky(s, stops):
    s.rect(0, 0, W, H, fill=s.linear(stops, 0, 0, 0, 1))


def hills(s, y, amp, waves, phase, fill, x0=0, x1=W, bottom=H, stroke=None, sw=None):
    """A band of rolling ground whose top line waves around y."""
    pts = []
    n = 24
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y - amp * math.sin(phase + waves * 2 * math.pi * i / n)))
    d = "M%s %s " % (f(x0), f(bottom)) + " ".join("L%s %s" % (f(x), f(yy)) for x, yy in pts) + \
        " L%s %sZ" % (f(x1), f(bottom))
    s.path(d, fill=fill, stroke=stroke, sw=sw)


def sun(s, x, y, r, core="#FFE45A", halo="#FFFFFF"):
    s.circle(x, y, r * 2, fill=halo, fill_opacity=0.22)
    s.circle(x, y, r * 1.45, fill=halo, fill_opacity=0.4)
    s.circle(x, y, r, fill=core)


def twinkles(s, rng, n, y_max, colour="#FFF6C0", size=(4, 10)):
    for _ in range(n):
        x, y, r = rng.uniform(20, W - 20), rng.uniform(20, y_max), rng.uniform(*size)
        if r > 8:
            s.path(rounded_star(x, y, r * 1.6, r * 0.6, 4, -90, 0.3), fill=colour)
        else:
            s.circle(x, y, r * 0.6, fill=colour, fill_opacity=0.85)


# ----- shared props ------------------------------------------------------------------------------
def palm(s, x, y, k=1.0, lean=1):
    """A palm tree whose trunk stands at (x, y), leaning to the right (lean 1) or left (-1)."""
    trunk = s.linear([(0, "#C98A4B"), (1, "#8A5A2A")], 0, 0, 1, 0)
    top = (x + lean * 110 * k, y - 460 * k)
    s.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %sZ" % (
        f(x - 30 * k), f(y), f(x - 20 * k), f(y - 200 * k), f(top[0] - lean * 60 * k), f(top[1] + 120 * k),
        f(top[0] - 18 * k), f(top[1]), f(top[0] + 18 * k), f(top[1] + 12 * k), f(top[0] - lean * 20 * k),
        f(top[1] + 140 * k), f(x + 10 * k), f(y - 200 * k), f(x + 30 * k), f(y)), fill=trunk, stroke="#5A3A1A",
        sw=8 * k)
    leaf = s.linear([(0, "#8BE05A"), (1, "#2E9A3A")], 0, 0, 0, 1)
    for a in (-170, -130, -60, -20, 20, 160):
        t = math.radians(a)
        tip = (top[0] + math.cos(t) * 230 * k, top[1] + math.sin(t) * 140 * k + 70 * k)
        mid = (top[0] + math.cos(t) * 115 * k, top[1] + math.sin(t) * 100 * k - 20 * k)
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(top[0]), f(top[1]), f(mid[0]), f(mid[1] - 40 * k),
                                                    f(tip[0]), f(tip[1]), f(mid[0]), f(mid[1] + 30 * k),
                                                    f(top[0]), f(top[1])), fill=leaf, stroke="#1E6A2A", sw=7 * k)


def cactus(s, x, y, k=1.0):
    green = s.linear([(0, "#7FD45A"), (1, "#3A9A4A")], 0, 0, 1, 0)
    ink = "#1E5A2A"
    s.rect(x - 34 * k, y - 300 * k, 68 * k, 300 * k, rx=34 * k, fill=green, stroke=ink, sw=7 * k)
    for side, h0, h1 in ((-1, 170, 250), (1, 120, 210)):
        ax = x + side * 34 * k
        d = "M%s %s L%s %s C%s %s %s %s %s %s L%s %s" % (
            f(ax), f(y - h0 * k), f(ax + side * 50 * k), f(y - h0 * k), f(ax + side * 80 * k), f(y - h0 * k),
            f(ax + side * 80 * k), f(y - h0 * k - 20 * k), f(ax + side * 80 * k), f(y - h0 * k - 30 * k),
            f(ax + side * 80 * k), f(y - h1 * k))
        s.path(d, stroke=ink, sw=62 * k)
        s.path(d, stroke="#5CBE50", sw=48 * k)
    s.path("M%s %s L%s %s" % (f(x - 8 * k), f(y - 280 * k), f(x - 8 * k), f(y - 20 * k)), stroke="#2E7A3A",
           sw=4 * k, stroke_opacity=0.6)


def lantern(s, x, y, k=1.0, body="#E8303F"):
    s.line(x, y - 60 * k, x, y - 40 * k, "#5A1018", 5 * k)
    s.ellipse(x, y, 46 * k, 40 * k, fill=body, stroke="#6A0A18", sw=6 * k)
    s.ellipse(x, y, 22 * k, 40 * k, stroke="#FFB040", sw=3 * k, stroke_opacity=0.7)
    s.rect(x - 22 * k, y - 46 * k, 44 * k, 12 * k, rx=4 * k, fill="#FFC83A", stroke="#6A0A18", sw=4 * k)
    s.rect(x - 22 * k, y + 34 * k, 44 * k, 12 * k, rx=4 * k, fill="#FFC83A", stroke="#6A0A18", sw=4 * k)
    s.path("M%s %s L%s %s L%s %s Z" % (f(x - 8 * k), f(y + 46 * k), f(x + 8 * k), f(y + 46 * k), f(x), f(y + 86 * k)),
           fill="#FFC83A")


def pine(s, x, y, k=1.0, fill="#2E6A4A", ink="#143A28", snow=False):
    for i, (w, top) in enumerate(((110, 300), (90, 220), (66, 140))):
        yy = y - i * 80 * k
        s.path("M%s %s L%s %s L%s %sZ" % (f(x - w * k), f(yy), f(x), f(y - top * k - 60 * k), f(x + w * k), f(yy)),
               fill=fill, stroke=ink, sw=6 * k)
        if snow:
            s.path("M%s %s L%s %s L%s %s L%s %s L%s %sZ" % (
                f(x - 28 * k), f(y - top * k), f(x), f(y - top * k - 60 * k), f(x + 28 * k), f(y - top * k),
                f(x + 10 * k), f(y - top * k + 8 * k), f(x - 10 * k), f(y - top * k + 6 * k)), fill=WHITE)
    s.rect(x - 14 * k, y, 28 * k, 40 * k, fill="#6A4A2A", stroke=ink, sw=5 * k)


def pumpkin(s, x, y, k=1.0):
    for dx, rx in ((-30, 40), (30, 40), (0, 44)):
        s.ellipse(x + dx * k, y, rx * k, 50 * k, fill="#FF9845", stroke="#7A3A10", sw=6 * k)
    s.path("M%s %s q4 -26 18 -30" % (f(x), f(y - 48 * k)), stroke="#4A6A2A", sw=10 * k)
    s.circle(x - 16 * k, y - 6 * k, 7 * k, fill="#7A3A10")
    s.circle(x + 16 * k, y - 6 * k, 7 * k, fill="#7A3A10")
    s.path("M%s %s Q%s %s %s %s" % (f(x - 16 * k), f(y + 14 * k), f(x), f(y + 26 * k), f(x + 16 * k), f(y + 14 * k)),
           stroke="#7A3A10", sw=5 * k)


def bat(s, x, y, k=1.0, fill="#2A1B3D"):
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(x), f(y), f(x - 20 * k), f(y - 24 * k), f(x - 50 * k), f(y - 24 * k), f(x - 64 * k), f(y - 10 * k),
        f(x - 50 * k), f(y - 4 * k), f(x - 40 * k), f(y + 6 * k), f(x - 36 * k), f(y + 12 * k),
        f(x - 24 * k), f(y + 2 * k), f(x - 12 * k), f(y + 4 * k), f(x), f(y + 14 * k),
        f(x + 12 * k), f(y + 4 * k), f(x + 40 * k), f(y - 4 * k), f(x + 64 * k), f(y - 10 * k)), fill=fill)
    s.path("M%s %s C%s %s %s %s %s %s" % (f(x + 64 * k), f(y - 10 * k), f(x + 50 * k), f(y - 24 * k),
                                          f(x + 20 * k), f(y - 24 * k), f(x), f(y)), fill=fill)
    s.circle(x, y + 2 * k, 12 * k, fill=fill)


def volcano_cone(s, cx, base_y, half_w, top_y, crater_w, body="#7A5A6A", ink="#3A2434"):
    rock = s.linear([(0, lighten(body, 0.15)), (1, darken(body, 0.3))], 0, 0, 1, 0)
    s.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %sZ" % (
        f(cx - half_w), f(base_y), f(cx - half_w * 0.5), f(base_y - 80), f(cx - crater_w * 1.4), f(top_y + 120),
        f(cx - crater_w), f(top_y), f(cx + crater_w), f(top_y), f(cx + crater_w * 1.4), f(top_y + 120),
        f(cx + half_w * 0.5), f(base_y - 80), f(cx + half_w), f(base_y)), fill=rock, stroke=ink, sw=10)
    lava = s.linear([(0, "#FFE066"), (0.5, "#FF9A2E"), (1, "#E0452A")], 0, 0, 0, 1)
    # lava tongues running down from the crater
    for dx, length, w in ((-0.55, 380, 34), (0.1, 520, 44), (0.7, 300, 28)):
        x = cx + dx * crater_w
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
            f(x - w), f(top_y + 4), f(x - w * 1.2), f(top_y + length * 0.4), f(x + dx * 60 - w * 0.6),
            f(top_y + length * 0.8), f(x + dx * 80), f(top_y + length), f(x + dx * 60 + w * 0.6),
            f(top_y + length * 0.8), f(x + w * 1.2), f(top_y + length * 0.4), f(x + w), f(top_y + 4)),
            fill=lava, stroke="#8A2A1A", sw=5)
    s.ellipse(cx, top_y, crater_w, crater_w * 0.22, fill="#FFE066", stroke="#8A2A1A", sw=6)


def smoke(s, x, y, k=1.0, fill="#B8A8C0"):
    for dx, dy, r in ((0, 0, 70), (60, -70, 60), (-10, -150, 80), (70, -240, 66), (10, -330, 90)):
        s.circle(x + dx * k, y + dy * k, r * k, fill=fill, fill_opacity=0.85)


def pyramid(s, x, base_y, half_w, height, face="#F2C27A", shade="#C98A4B", ink="#7A4A1A"):
    s.path(poly_d([(x - half_w, base_y), (x, base_y - height), (x + half_w, base_y)]), fill=face, stroke=ink, sw=8)
    s.path(poly_d([(x, base_y - height), (x + half_w, base_y), (x + half_w * 0.25, base_y)]), fill=shade)
    for t in (0.25, 0.5, 0.75):
        y = base_y - height * t
        s.line(x - half_w * (1 - t), y, x + half_w * (1 - t), y, ink, 3, stroke_opacity=0.35)


def pagoda(s, x, base_y, k=1.0):
    wall = "#E8303F"
    roof = s.linear([(0, "#3AB07A"), (1, "#1E7A52")], 0, 0, 0, 1)
    ink = "#3A0A14"
    y = base_y
    for i, w in enumerate((150, 126, 102, 80)):
        h = 110 * k
        s.rect(x - w * 0.62 * k, y - h, w * 1.24 * k, h, fill=wall, stroke=ink, sw=6 * k)
        for wx in (-0.3, 0.3):
            s.rect(x + wx * w * k - 12 * k, y - h * 0.8, 24 * k, h * 0.5, rx=12 * k, fill="#FFE08A", stroke=ink,
                   sw=4 * k)
        ry = y - h
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            f(x - w * 1.15 * k), f(ry - 30 * k), f(x - w * 0.8 * k), f(ry), f(x - w * 0.55 * k), f(ry - 10 * k),
            f(x + w * 0.55 * k), f(ry - 10 * k), f(x + w * 0.8 * k), f(ry), f(x + w * 1.15 * k), f(ry - 30 * k)),
            fill=roof, stroke=ink, sw=6 * k)
        s.path("M%s %s L%s %s L%s %s L%s %sZ" % (f(x - w * 1.15 * k), f(ry - 30 * k), f(x - w * 0.6 * k),
                                               f(ry - 60 * k), f(x + w * 0.6 * k), f(ry - 60 * k),
                                               f(x + w * 1.15 * k), f(ry - 30 * k)), fill=roof, stroke=ink,
               sw=6 * k)
        y = ry - 60 * k
    s.line(x, y, x, y - 90 * k, "#FFC83A", 10 * k)
    for i in range(3):
        s.circle(x, y - 20 * k - i * 24 * k, 10 * k, fill="#FFC83A", stroke=ink, sw=3 * k)


def blossom_branch(s, x0, y0, x1, y1, rng, n=12):
    s.path("M%s %s Q%s %s %s %s" % (f(x0), f(y0), f((x0 + x1) / 2), f(y0 + 90), f(x1), f(y1)),
           stroke="#5A3A2A", sw=22)
    for i in range(n):
        t = rng.uniform(0.15, 1.0)
        x = x0 + (x1 - x0) * t + rng.uniform(-40, 40)
        y = y0 + (y1 - y0) * t + 90 * 2 * t * (1 - t) + rng.uniform(-40, 40)
        r = rng.uniform(18, 28)
        for kk in range(5):
            a = math.radians(-90 + kk * 72)
            s.circle(x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6, r * 0.5, fill="#FFC2D8",
                     stroke="#E07AA0", sw=3)
        s.circle(x, y, r * 0.25, fill="#FF6F91")


def castle(s, x, base_y, k=1.0, wall="#4A3E6E", ink="#1E1638", roof="#6A4AB0", window="#FFD75A"):
    def tower(cx, w, h):
        s.rect(cx - w / 2, base_y - h, w, h, fill=wall, stroke=ink, sw=6 * k)
        s.path(poly_d([(cx - w / 2 - 14 * k, base_y - h), (cx, base_y - h - w * 1.2), (cx + w / 2 + 14 * k, base_y - h)]),
               fill=roof, stroke=ink, sw=6 * k)
        s.line(cx, base_y - h - w * 1.2, cx, base_y - h - w * 1.2 - 40 * k, ink, 4 * k)
        s.path("M%s %s l%s %s l%s %sZ" % (f(cx), f(base_y - h - w * 1.2 - 40 * k), f(34 * k), f(10 * k),
                                          f(-34 * k), f(12 * k)), fill="#E0304F")
        for wy in (0.35, 0.6):
            s.rect(cx - 10 * k, base_y - h * (1 - wy) - 24 * k, 20 * k, 34 * k, rx=10 * k, fill=window)
    tower(x - 250 * k, 110 * k, 520 * k)
    tower(x + 250 * k, 110 * k, 480 * k)
    # the keep with battlements
    kw, kh = 380 * k, 420 * k
    top = base_y - kh
    pts = [(x - kw / 2, base_y), (x - kw / 2, top)]
    step = kw / 9
    for i in range(9):
        xx = x - kw / 2 + i * step
        if i % 2 == 0:
            pts += [(xx, top - 30 * k), (xx + step, top - 30 * k)]
        else:
            pts += [(xx, top), (xx + step, top)]
    pts += [(x + kw / 2, top), (x + kw / 2, base_y)]
    s.path(poly_d(pts), fill=wall, stroke=ink, sw=6 * k)
    tower(x, 140 * k, 640 * k)
    s.path("M%s %s L%s %s C%s %s %s %s %s %s L%s %sZ" % (
        f(x - 60 * k), f(base_y), f(x - 60 * k), f(base_y - 110 * k), f(x - 60 * k), f(base_y - 180 * k),
        f(x + 60 * k), f(base_y - 180 * k), f(x + 60 * k), f(base_y - 110 * k), f(x + 60 * k), f(base_y)),
        fill="#2A1E40", stroke=ink, sw=6 * k)
    for wx in (-130, 130):
        s.rect(x + wx * k - 14 * k, top + 80 * k, 28 * k, 44 * k, rx=14 * k, fill=window)


def moon(s, x, y, r):
    s.circle(x, y, r * 1.9, fill="#FFFFFF", fill_opacity=0.08)
    s.circle(x, y, r * 1.4, fill="#FFFFFF", fill_opacity=0.12)
    s.circle(x, y, r, fill="#FFF6D0")
    for dx, dy, rr in ((-0.3, -0.2, 0.18), (0.25, 0.25, 0.12), (0.35, -0.35, 0.08)):
        s.circle(x + dx * r, y + dy * r, rr * r, fill="#E8DCA8")


# ----- the four home backgrounds -----------------------------------------------------------------
def background_volcano(s):
    sky(s, [(0, "#FF8A5A"), (0.45, "#FFC07A"), (1, "#FFE8B8")])
    sun(s, 200, 330, 90, core="#FFF0A0")
    for x, y, k in ((780, 230, 1.2), (260, 620, 0.9), (880, 700, 0.8)):
        cloud(s, x, y, k)
    hills(s, 1180, 40, 1.5, 0.4, "#C07A6A")
    volcano_cone(s, 600, 1300, 560, 560, 120)
    smoke(s, 560, 520, 1.1)
    for x, y, r in ((420, 420, 10), (700, 380, 12), (760, 480, 8), (480, 300, 8)):
        s.circle(x, y, r, fill="#FF9A2E", stroke="#8A2A1A", sw=3)
    hills(s, 1300, 30, 2, 1.0, "#6A4A5E", stroke="#3A2434", sw=8)
    ground = s.linear([(0, "#5A3E50"), (1, "#3A2434")], 0, 0, 0, 1)
    hills(s, 1480, 24, 1.5, 2.0, ground)
    lava = s.linear([(0, "#FFE066"), (1, "#FF7A2E")], 0, 0, 1, 0)
    s.ellipse(780, 1700, 230, 60, fill=lava, stroke="#8A2A1A", sw=8)
    s.ellipse(740, 1688, 90, 16, fill="#FFF3A0", fill_opacity=0.7)
    for x, y, k in ((140, 1640, 1.0), (980, 1560, 0.8), (420, 1820, 1.2)):
        s.path("M%s %s l%s %s l%s %s l%s %s l%s %sZ" % (f(x - 70 * k), f(y), f(30 * k), f(-80 * k), f(60 * k),
                                                      f(-20 * k), f(50 * k), f(60 * k), f(-70 * k), f(40 * k)),
               fill="#7A5A6A", stroke="#2A1A28", sw=7)


def background_desert(s):
    sky(s, [(0, "#4FB8F0"), (0.55, "#A8E0F8"), (1, "#FFF0C8")])
    sun(s, 820, 320, 110)
    for x, y, k in ((240, 260, 1.2), (620, 560, 0.9), (180, 820, 0.8)):
        cloud(s, x, y, k)
    hills(s, 1120, 30, 1, 0.3, "#F4D49A")
    pyramid(s, 360, 1130, 260, 300)
    pyramid(s, 700, 1130, 190, 220)
    hills(s, 1220, 60, 1.2, 1.6, "#F2C27A", stroke="#D09A50", sw=6)
    # an oasis pool with a palm
    s.ellipse(760, 1420, 260, 64, fill="#3FB8E8", stroke="#2A7AA8", sw=8)
    s.ellipse(720, 1404, 120, 14, fill=WHITE, fill_opacity=0.5)
    palm(s, 900, 1420, 0.75, -1)
    dune = s.linear([(0, "#FFE0A0"), (1, "#F0B868")], 0, 0, 0, 1)
    hills(s, 1560, 50, 0.8, 2.6, dune, stroke="#D09A50", sw=6)
    cactus(s, 170, 1640, 0.9)
    for x, y, r in ((420, 1760, 9), (620, 1700, 7), (900, 1820, 10), (300, 1880, 7)):
        s.circle(x, y, r, fill="#D09A50", fill_opacity=0.7)


def background_chinese(s):
    rng = random.Random(12)
    sky(s, [(0, "#FFC8C0"), (0.5, "#FFE4CC"), (1, "#FFF6E4")])
    sun(s, 760, 380, 120, core="#FF6A5A", halo="#FFF0E0")
    # misty mountains in three layers
    for base_y, peaks, fill in ((1100, ((120, 640), (420, 760), (760, 600), (1000, 700)), "#B8D8C8"),
                                (1240, ((0, 900), (300, 840), (620, 940), (960, 820)), "#7ABEA0")):
        d = "M0 %s " % f(base_y + 200)
        for x, top in peaks:
            d += "C%s %s %s %s %s %s S%s %s %s %s " % (f(x - 140), f(base_y), f(x - 60), f(top), f(x), f(top),
                                                       f(x + 140), f(base_y), f(x + 200), f(base_y - 20))
        d += "L%s %s L%s %sZ" % (f(W), f(base_y + 200), f(W), f(H))
        s.path(d, fill=fill)
    s.rect(0, 1160, W, 120, fill="#FFFFFF", fill_opacity=0.35)
    hills(s, 1380, 40, 1, 0.6, "#5AAA7A", stroke="#2E7A52", sw=6)
    pagoda(s, 760, 1360, 1.1)
    # water with a red bridge
    s.rect(0, 1500, W, 420, fill="#7ACBE0")
    for y in (1560, 1640, 1740):
        for x0 in range(-40, W, 260):
            s.path("M%s %s q40 -16 80 0" % (f(x0 + (y % 130)), f(y)), stroke=WHITE, sw=8, stroke_opacity=0.5)
    # the deck is a quadratic arch: its height at u (-1 … 1 across) is 90 (1 - u²) above the banks
    deck = lambda x: 1620 - 90 * (1 - ((x - 300) / 220.0) ** 2)
    s.path("M80 1620 Q300 1440 520 1620", stroke="#6A0A18", sw=34)
    s.path("M80 1620 Q300 1440 520 1620", stroke="#E8303F", sw=22)
    for x in (130, 190, 245, 300, 355, 410, 470):
        s.line(x, deck(x) - 8, x, deck(x) - 58, "#6A0A18", 12)
        s.line(x, deck(x) - 8, x, deck(x) - 58, "#E8303F", 6)
    s.path("M100 1554 Q300 1374 500 1554", stroke="#6A0A18", sw=16)
    s.path("M100 1554 Q300 1374 500 1554", stroke="#E8303F", sw=8)
    hills(s, 1800, 20, 1, 0.2, "#5AAA7A")
    blossom_branch(s, -20, 120, 460, 260, rng)
    for x, y in ((150, 420), (330, 470)):  # hung from the branch
        s.line(x, 200, x, y - 50, "#5A3A2A", 4)
        lantern(s, x, y, 0.9)


def background_dark_castle(s):
    rng = random.Random(5)
    sky(s, [(0, "#1E1438"), (0.55, "#4A3A7A"), (1, "#8A6AB0")])
    twinkles(s, rng, 60, 1000)
    moon(s, 800, 330, 130)
    for x, y, k in ((260, 520, 1.0), (640, 720, 0.8)):
        with s.group(opacity=0.35):
            cloud(s, x, y, k)
    for x, y, k in ((340, 300, 1.0), (470, 380, 0.7), (980, 620, 0.8)):
        bat(s, x, y, k)
    hills(s, 1240, 50, 1, 0.9, "#3A2E5E")
    castle(s, 540, 1260, 1.0)
    hills(s, 1380, 40, 1.4, 2.2, "#2E2448", stroke="#140E24", sw=6)
    ground = s.linear([(0, "#4A3E6E"), (1, "#2E2448")], 0, 0, 0, 1)
    hills(s, 1560, 30, 1, 0.5, ground)
    pine(s, 120, 1500, 1.2, fill="#2E4A4A", ink="#102020")
    pine(s, 980, 1460, 1.0, fill="#2E4A4A", ink="#102020")
    pumpkin(s, 260, 1720, 1.2)
    pumpkin(s, 860, 1800, 0.9)
    for x, y in ((520, 1700), (640, 1860)):
        s.circle(x, y, 10, fill="#FFD75A", fill_opacity=0.8)  # fireflies
        s.circle(x, y, 24, fill="#FFD75A", fill_opacity=0.2)


BACKGROUNDS = {"volcano": background_volcano, "desert": background_desert, "chinese": background_chinese,
               "dark_castle": background_dark_castle}


def write_all(root, write, draw):
    import os
    for name, fn in BACKGROUNDS.items():
        write(os.path.join(root, "data/art/backgrounds", name + ".svg"), draw(fn, W, H))
