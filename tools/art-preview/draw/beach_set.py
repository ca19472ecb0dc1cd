"""The beach monster set: sea creatures in the sixteen value colours."""
import math
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, blob, smooth_open, smooth_closed, f, poly_d, \
    star_points, rounded_star
from parts import *
from palette import COLORS, GOLD, GOLD_LIGHT, GOLD_DARK
from default_set import base, gold_fill, crystal

SAND = "#F3D9A4"
FOAM = "#E8FBFF"


def bubble(s, x, y, r):
    s.circle(x, y, r, fill="#DDF6FF", fill_opacity=0.5, stroke="#5AAFD8", sw=2.5)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.28, fill=WHITE)


def b2(s):  # sea cucumber: a wide bean with soft bumps
    p = Pal(COLORS[2])
    for x, y, r in ((208, 54, 7), (222, 32, 5)):
        bubble(s, x, y, r)
    shadow(s, rx=90)
    feet(s, p, xs=(70, 112, 144, 186), y=222, )
    top = lambda t: 1 + (0.05 * max(0, -math.sin(t)) * math.cos(9 * t) if math.sin(t) < 0 else 0)
    base(s, p, blob(128, 150, 104, 74, n=72, radius=top), feet_xs=None, arms=False, hl=(70, 112))
    for x, y in ((62, 120), (194, 120), (52, 160), (204, 160)):
        s.circle(x, y, 5, fill=p.dark, fill_opacity=0.5)
    two_eyes(s, p, y=112, dx=32, r=22)
    cheeks(s, xs=(74, 182), y=136)
    mouth(s, p, "smile", y=134, w=11)


def b4(s):  # jellyfish
    p = Pal(COLORS[4])
    for i, x in enumerate((70, 98, 128, 158, 186)):
        wob = 8 if i % 2 else -8
        d = "M%s 190 C%s 210 %s 222 %s 244" % (f(x), f(x + wob), f(x - wob), f(x + wob * 0.5))
        s.path(d, stroke=p.ink, sw=11)
        s.path(d, stroke=lighten(p.c, 0.3), sw=5)
    s.ellipse(128, 246, 60, 6, fill=INK, fill_opacity=0.12)
    rim = "".join("Q%s %s %s %s " % (f(x + 12), f(224), f(x + 24), f(204)) for x in range(38, 218, 24))
    d = "M38 204 C22 120 64 40 128 40 C192 40 234 120 218 204 " + ""
    # scalloped lower rim, drawn right to left
    pts = "M38 204 C22 120 64 40 128 40 C192 40 234 120 218 204 "
    xs = list(range(218, 37, -30))
    for i in range(len(xs) - 1):
        pts += "Q%s %s %s %s " % (f((xs[i] + xs[i + 1]) / 2), f(228), f(xs[i + 1]), f(204))
    body(s, p, pts + "Z", light=0.45)
    s.path("M60 90 C80 56 110 48 128 48", stroke=WHITE, sw=6, stroke_opacity=0.35)
    belly(s, p, cy=176, ry=32)
    highlight(s, 84, 82)
    two_eyes(s, p, y=108, dx=31, r=22)
    cheeks(s, y=132)
    mouth(s, p, "open", y=130, w=10)


def b8(s):  # starfish
    p = Pal(COLORS[8])
    shadow(s, y=238, rx=90)
    d = rounded_star(128, 142, 124, 70, 5, -90, round_=0.55)
    body(s, p, d, light=0.5)
    for a in (-90, -18, 54, 126, 198):  # dots along each arm
        t = math.radians(a)
        for k in (84, 104):
            s.circle(128 + math.cos(t) * k, 142 + math.sin(t) * k, 4.5, fill=lighten(p.c, 0.6))
    belly(s, p, cy=180, rx=46, ry=28)
    highlight(s, 96, 98, 14, 8)
    two_eyes(s, p, y=120, dx=26, r=20)
    cheeks(s, xs=(86, 170), y=142)
    mouth(s, p, "smile", y=143, w=9)


def b16(s):  # crab with claws up
    p = Pal(COLORS[16])
    shadow(s, rx=96)
    for side in (-1, 1):  # little legs
        for i, y in enumerate((178, 196, 212)):
            x0 = 128 + side * 80
            s.path("M%s %s L%s %s L%s %s" % (f(x0), f(y), f(x0 + side * 26), f(y - 4), f(x0 + side * 34), f(y + 14)),
                   stroke=p.ink, sw=11)
            s.path("M%s %s L%s %s L%s %s" % (f(x0), f(y), f(x0 + side * 26), f(y - 4), f(x0 + side * 34), f(y + 14)),
                   stroke=p.dark, sw=5)
        # arm and claw
        s.path("M%s 140 C%s 120 %s 100 %s 84" % (f(128 + side * 70), f(128 + side * 94), f(128 + side * 98),
                                                f(128 + side * 96)), stroke=p.ink, sw=18)
        s.path("M%s 140 C%s 120 %s 100 %s 84" % (f(128 + side * 70), f(128 + side * 94), f(128 + side * 98),
                                                f(128 + side * 96)), stroke=p.c, sw=9)
        cx = 128 + side * 96
        s.path("M%s 90 C%s 70 %s 30 %s 22 C%s 30 %s 48 %s 54 C%s 56 %s 40 %s 34 C%s 46 %s 84 %s 90Z" % (
            f(cx - side * 22), f(cx - side * 30), f(cx - side * 10), f(cx + side * 6), f(cx + side * 8),
            f(cx + side * 2), f(cx - side * 4), f(cx + side * 6), f(cx + side * 18), f(cx + side * 26),
            f(cx + side * 32), f(cx + side * 22), f(cx - side * 22)),
            fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    # eye stalks
    for side in (-1, 1):
        s.path("M%s 82 L%s 52" % (f(128 + side * 24), f(128 + side * 28)), stroke=p.ink, sw=14)
        s.path("M%s 82 L%s 52" % (f(128 + side * 24), f(128 + side * 28)), stroke=p.c, sw=6)
    body(s, p, blob(128, 150, 94, 70))
    belly(s, p, cy=178, ry=32)
    highlight(s, 80, 118)
    eyes(s, p, [(100, 48, 20), (156, 48, 20)])
    cheeks(s, xs=(70, 186), y=130)
    mouth(s, p, "grin", y=124, w=14)


def b32(s):  # wears a scallop shell as a hat
    p = Pal(COLORS[32])
    base(s, p, round_body(cy=150, rx=84, ry=78), hl=(80, 120))
    shell = s.radial([(0, "#FFF4E6"), (0.7, "#FFC7A6"), (1, "#F59A7A")], 0.5, 0.95, 0.95)
    sink = ink_of("#E0785A")
    pts = []
    for i in range(15):
        a = math.radians(200 + 140 * i / 14)
        r = 92 if i % 2 == 0 else 82
        pts.append((128 + math.cos(a) * r, 106 + math.sin(a) * r * 0.86))
    d = "M40 96 " + "".join("Q%s %s %s %s " % (f(pts[i][0]), f(pts[i][1]), f(pts[i + 1][0]), f(pts[i + 1][1]))
                            for i in range(0, 14, 2)) + "L216 96 Q128 112 40 96Z"
    s.path(d, fill=shell, stroke=sink, sw=LINE_IN)
    for k in range(1, 7):
        a = math.radians(200 + 140 * k / 7)
        s.path("M128 104 L%s %s" % (f(128 + math.cos(a) * 74), f(106 + math.sin(a) * 62)), stroke=sink, sw=3,
               stroke_opacity=0.6)
    s.path("M108 106 L148 106 L140 118 L116 118Z", fill="#FFC7A6", stroke=sink, sw=4)
    two_eyes(s, p, y=132, dx=31, r=19)
    cheeks(s, y=150, xs=(76, 180))
    mouth(s, p, "smile", y=150, w=9)


def b64(s):  # octopus
    p = Pal(COLORS[64])
    shadow(s, rx=100)
    for side in (-1, 1):
        for i, (x0, y0, x1, y1, x2, y2) in enumerate(((60, 170, 20, 186, 26, 226), (86, 196, 70, 236, 96, 236))):
            d = "M%s %s C%s %s %s %s %s %s" % (f(128 + side * (128 - x0)), f(y0), f(128 + side * (128 - x1)), f(y1),
                                               f(128 + side * (128 - x2)), f(y2 - 10), f(128 + side * (128 - x2)), f(y2))
            s.path(d, stroke=p.ink, sw=26)
            s.path(d, stroke=p.c, sw=16)
            s.circle(128 + side * (128 - x2), y2, 6, fill=p.light)
    body(s, p, blob(128, 130, 88, 92, squish=-0.06))
    for x, y, r in ((66, 84, 6), (190, 90, 7), (180, 66, 4.5)):
        s.circle(x, y, r, fill=p.dark, fill_opacity=0.5)
    belly(s, p, cy=178, ry=32)
    highlight(s, 84, 70)
    two_eyes(s, p, y=102, dx=31, r=22)
    cheeks(s, y=128)
    mouth(s, p, "o", y=124, w=11)


def b128(s):  # sea urchin
    p = Pal(COLORS[128])
    shadow(s)
    spine = darken(p.c, 0.25)
    for i in range(22):
        a = math.radians(i * 360 / 22 + 8)
        x0, y0 = 128 + math.cos(a) * 70, 140 + math.sin(a) * 70
        x1, y1 = 128 + math.cos(a) * 118, 140 + math.sin(a) * 112
        if y1 > 226:
            continue
        s.line(x0, y0, x1, y1, p.ink, 13)
        s.line(x0, y0, x1, y1, spine, 6)
        s.circle(x1, y1, 4, fill=lighten(p.c, 0.5))
    feet(s, p, y=222)
    body(s, p, round_body(cy=144, rx=86, ry=82))
    belly(s, p)
    highlight(s, 84, 92)
    two_eyes(s, p, y=106, dx=30, r=21)
    cheeks(s, y=130)
    mouth(s, p, "smile", y=130, w=11)


def b256(s):  # sea turtle with a hex shell
    p = Pal(COLORS[256])
    shell_c = "#C99A4A"
    shell = s.radial([(0, "#F2CE7A"), (1, "#A8742E")], 0.5, 0.4, 0.6)
    sink = ink_of("#8A5A1E")
    shadow(s, rx=98)
    for side in (-1, 1):  # flippers
        s.ellipse(128 + side * 98, 150, 34, 16, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE, rot=side * -30)
        s.ellipse(128 + side * 80, 214, 26, 13, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE, rot=side * 20)
    s.path(blob(128, 128, 104, 98, n=60), fill=shell, stroke=sink, sw=LINE)
    for x, y in ((62, 82), (128, 42), (194, 82), (52, 146), (204, 146)):
        s.path(poly_d([(x + 14 * math.cos(math.radians(60 * k)), y + 14 * math.sin(math.radians(60 * k)))
                       for k in range(6)]), fill="#7E5A22", fill_opacity=0.35, stroke=sink, sw=3)
    body(s, p, round_body(cy=150, rx=78, ry=76))
    belly(s, p, rx=52)
    highlight(s, 90, 108)
    two_eyes(s, p, y=116, dx=28, r=20)
    cheeks(s, xs=(84, 172), y=138)
    mouth(s, p, "smile", y=140, w=10)


def b512(s):  # whale with a water spout
    p = Pal(COLORS[512])
    water = s.linear([(0, "#FFFFFF"), (1, "#8FD8FF")], 0, 0, 0, 1)
    s.path("M128 68 C124 52 122 40 128 26 C134 40 132 52 128 68Z", fill=water, stroke="#3C8CC8", sw=4)
    for side in (-1, 1):
        s.path("M128 34 C%s 14 %s 10 %s 24" % (f(128 + side * 18), f(128 + side * 36), f(128 + side * 44)),
               stroke="#3C8CC8", sw=12)
        s.path("M128 34 C%s 14 %s 10 %s 24" % (f(128 + side * 18), f(128 + side * 36), f(128 + side * 44)),
               stroke="#CFF1FF", sw=6)
        s.circle(128 + side * 50, 36, 6, fill="#CFF1FF", stroke="#3C8CC8", sw=3)
    # tail flukes behind on the right
    s.path("M196 170 C220 150 222 120 214 100 C226 96 246 98 250 86 C246 110 236 118 224 122 "
           "C236 136 240 156 234 170Z", fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    shadow(s, rx=96)
    s.ellipse(40, 176, 24, 12, fill=p.dark, stroke=p.ink, sw=LINE, rot=30)
    body(s, p, blob(128, 148, 100, 80, squish=0.05))
    s.path("M44 168 C70 224 186 224 212 168 C192 190 64 190 44 168Z", fill=lighten(p.c, 0.55))
    belly(s, p, cy=180, ry=32)
    for x in range(92, 170, 14):
        pass
    highlight(s, 76, 108)
    two_eyes(s, p, y=112, dx=32, r=21)
    cheeks(s, xs=(74, 182), y=136)
    mouth(s, p, "smile", y=138, w=12)


def b1024(s):  # anglerfish with a glowing lure
    p = Pal(COLORS[1024])
    s.path("M128 66 C128 30 160 14 184 24", stroke=p.ink, sw=12)
    s.path("M128 66 C128 30 160 14 184 24", stroke=p.c, sw=5)
    s.circle(188, 30, 22, fill="#FFF6A0", fill_opacity=0.35)
    s.circle(188, 30, 12, fill="#FFF176", stroke=ink_of("#E0B000"), sw=LINE_IN)
    s.circle(184, 26, 4, fill=WHITE)
    shadow(s)
    for side in (-1, 1):  # fins
        s.path("M%s 150 L%s 124 L%s 150 L%s 176Z" % (f(128 + side * 80), f(128 + side * 118), f(128 + side * 108),
                                                       f(128 + side * 118)),
               fill=p.dark, stroke=p.ink, sw=LINE_IN)
    feet(s, p)
    body(s, p, round_body(cy=146, rx=86, ry=82))
    belly(s, p, cy=184, ry=30)
    highlight(s, 82, 92)
    two_eyes(s, p, y=100, dx=30, r=21)
    # wide toothy grin
    s.path("M86 128 Q128 154 170 128 Q166 146 128 150 Q90 146 86 128Z", fill="#5A1E3A", stroke=p.ink, sw=LINE_IN)
    for k in range(5):
        x = 98 + k * 15
        s.path("M%s %s l5 9 l5 -9Z" % (f(x), f(133 + 6 * math.sin(math.pi * (k + 0.5) / 5))), fill=WHITE)


def b2048(s):  # walrus
    p = Pal(COLORS[2048], belly="#F8E3C4")
    shadow(s, rx=96)
    for side in (-1, 1):
        s.ellipse(128 + side * 88, 210, 32, 14, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 15)
    body(s, p, blob(128, 144, 96, 86, squish=0.1))
    belly(s, p, cy=186, ry=30)
    highlight(s, 78, 96)
    two_eyes(s, p, y=92, dx=30, r=19)
    # tusks, then whisker pads
    for side in (-1, 1):
        s.path("M%s 128 C%s 150 %s 162 %s 170 C%s 160 %s 144 %s 128Z" % (
            f(128 + side * 10), f(128 + side * 10), f(128 + side * 14), f(128 + side * 20), f(128 + side * 24),
            f(128 + side * 24), f(128 + side * 22)), fill="#FFFBEE", stroke=ink_of("#B9A06A"), sw=4)
    for side in (-1, 1):
        s.ellipse(128 + side * 18, 124, 22, 16, fill=lighten(p.c, 0.35), stroke=p.ink, sw=4)
        for x, y in ((10, 120), (20, 128), (28, 118)):
            s.circle(128 + side * x, y, 2.2, fill=p.ink)
    s.ellipse(128, 110, 11, 7, fill="#4A2A1A")


def b4096(s):  # narwhal
    p = Pal(COLORS[4096], belly="#D4E6FF")
    p.ink = "#4A4E86"
    p.dark = "#C2D3F2"
    tusk = s.linear([(0, "#FFFFFF"), (1, "#E8DDBA")], 0, 0, 1, 0)
    s.path("M116 70 L136 8 L140 70Z", fill=tusk, stroke="#8A7E5A", sw=LINE_IN)
    for y in (24, 38, 52):
        s.path("M%s %s L%s %s" % (f(134 - (y - 8) * 0.25), f(y), f(139 - (y - 8) * 0.02), f(y + 6)),
               stroke="#8A7E5A", sw=2.5)
    # tail flukes behind
    s.path("M54 160 C30 150 22 124 26 104 C16 100 6 104 2 96 C4 118 12 130 22 136 "
           "C12 150 14 168 22 180Z", fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    shadow(s, rx=96)
    s.ellipse(214, 180, 24, 12, fill=p.dark, stroke=p.ink, sw=LINE, rot=-30)
    body(s, p, blob(128, 148, 98, 80, squish=0.05))
    for x, y, r in ((72, 92, 5), (186, 96, 6), (198, 124, 4), (60, 122, 4)):
        s.circle(x, y, r, fill="#9FB6E0")
    belly(s, p, cy=182, ry=32)
    highlight(s, 84, 100)
    two_eyes(s, p, y=110, dx=30, r=21, iris="#6FA8FF", lash=True)
    cheeks(s, y=134, op=0.55)
    mouth(s, p, "smile", y=136, w=11)


def b8192(s):  # manta ray
    p = Pal(COLORS[8192], belly="#D9CCFA")
    wing = s.linear([(0, lighten(p.c, 0.15)), (1, darken(p.c, 0.3))], 0, 0, 0, 1)
    shadow(s, rx=100)
    d = ("M128 66 C170 60 208 80 250 60 C240 110 220 150 188 170 L68 170 C36 150 16 110 6 60 "
         "C48 80 86 60 128 66Z")
    s.path(d, fill=wing, stroke=p.ink, sw=LINE)
    for side in (-1, 1):  # horn fins
        s.path("M%s 76 C%s 50 %s 32 %s 28 C%s 44 %s 62 %s 84Z" % (
            f(128 + side * 36), f(128 + side * 40), f(128 + side * 52), f(128 + side * 60), f(128 + side * 60),
            f(128 + side * 56), f(128 + side * 50)), fill=p.c, stroke=p.ink, sw=LINE_IN)
    s.path("M128 200 C150 212 176 226 196 244", stroke=p.ink, sw=8)
    s.path("M128 200 C150 212 176 226 196 244", stroke=p.c, sw=3)
    body(s, p, round_body(cy=150, rx=76, ry=76))
    for x, y, r in ((22, 68, 6), (234, 68, 6), (44, 84, 4), (212, 84, 4)):
        sparkle(s, x, y, r * 1.4, fill="#FFF6B0")
    belly(s, p, rx=54)
    highlight(s, 90, 104)
    two_eyes(s, p, y=112, dx=30, r=21, iris="#FFB84A")
    cheeks(s, y=136, op=0.45)
    mouth(s, p, "smile", y=138, w=10)


def b16384(s):  # leafy sea dragon
    p = Pal(COLORS[16384], belly="#F4F0B4")
    leaf = s.linear([(0, "#D8F58A"), (1, "#5FAE3A")], 0, 0, 1, 1)
    lk = ink_of("#3F7F2A")
    for x, y, a, L in ((58, 108, -150, 48), (48, 160, 170, 46), (198, 108, -30, 48), (208, 160, 10, 46),
                       (94, 78, -115, 44), (162, 78, -65, 44), (128, 72, -90, 46)):
        t = math.radians(a)
        tip = (x + math.cos(t) * L, y + math.sin(t) * L)
        n = (-math.sin(t) * 14, math.cos(t) * 14)
        mid = (x + math.cos(t) * L * 0.5, y + math.sin(t) * L * 0.5)
        d = "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(x), f(y), f(mid[0] + n[0]), f(mid[1] + n[1]), f(tip[0]), f(tip[1]),
                                                 f(mid[0] - n[0]), f(mid[1] - n[1]), f(x), f(y))
        s.path(d, fill=leaf, stroke=lk, sw=LINE_IN)
        s.line(x, y, mid[0] + (tip[0] - mid[0]) * 0.6, mid[1] + (tip[1] - mid[1]) * 0.6, lk, 2.5)
    # curled tail
    s.path("M176 210 C214 226 236 204 226 186 C218 172 200 180 206 192", stroke=p.ink, sw=20)
    s.path("M176 210 C214 226 236 204 226 186 C218 172 200 180 206 192", stroke=p.c, sw=10)
    base(s, p, round_body(cy=148, rx=84, ry=80))
    # snout
    s.ellipse(128, 130, 24, 13, fill=lighten(p.c, 0.25), stroke=p.ink, sw=4)
    s.circle(120, 128, 3, fill=p.ink)
    s.circle(136, 128, 3, fill=p.ink)
    two_eyes(s, p, y=102, dx=32, r=21)
    for x, y, r in ((66, 134, 5), (190, 134, 5), (60, 160, 4), (196, 160, 4)):
        s.circle(x, y, r, fill="#FFE66A", stroke=lk, sw=2)


def b32768(s):  # coral queen
    p = Pal(COLORS[32768], belly="#FFD6E2")
    coral = "#FF6F8E"
    ck = ink_of("#C0304F")
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        d = "M%s 78 C%s 54 %s 40 %s 16 M%s 48 C%s 40 %s 30 %s 22 M%s 66 C%s 62 %s 56 %s 50" % (
            f(sx(30)), f(sx(40)), f(sx(50)), f(sx(58)), f(sx(47)), f(sx(60)), f(sx(70)), f(sx(76)),
            f(sx(36)), f(sx(60)), f(sx(74)), f(sx(86)))
        s.path(d, stroke=ck, sw=17)
        s.path(d, stroke=coral, sw=10)
        for x, y in ((58, 16), (76, 22), (86, 50)):
            s.circle(sx(x), y, 7, fill="#FFB3C4", stroke=ck, sw=3)
    s.path("M128 70 L128 36", stroke=ck, sw=17)
    s.path("M128 70 L128 36", stroke=coral, sw=10)
    s.circle(128, 30, 11, fill="#FFFFFF", stroke="#B08AA0", sw=3)
    s.circle(124, 26, 3.5, fill=WHITE)
    base(s, p, round_body(cy=148, rx=82, ry=80))
    two_eyes(s, p, y=104, dx=30, r=21, iris="#FF6FA0", lash=True)
    cheeks(s, y=128, op=0.5)
    mouth(s, p, "smile", y=130, w=10)


def b65536(s):  # the sea king with a trident
    p = Pal(COLORS[65536], belly="#FFF4CC")
    p.ink = "#7A3F0A"
    g = gold_fill(s)
    cape = s.linear([(0, "#2FB6C9"), (1, "#155E8A")], 0, 0, 0, 1)
    for x, y, r in ((30, 40, 9), (232, 150, 6), (22, 146, 6)):
        sparkle(s, x, y, r * 1.5, fill="#FFF3A0", stroke="#E0A020")
    s.path("M30 224 C18 170 26 118 58 92 L198 92 C232 118 240 170 228 224Z", fill=cape, stroke="#0E3A5A", sw=LINE)
    # foam hem of the cape
    s.path("M28 214 " + " ".join("Q%s %s %s %s" % (f(x + 11), f(226), f(x + 22), f(214)) for x in range(28, 222, 22)),
           stroke=FOAM, sw=6)
    # trident
    s.line(214, 232, 214, 56, "#7A3F0A", 12)
    s.line(214, 232, 214, 56, GOLD, 6)
    s.path("M190 40 L190 70 Q214 84 238 70 L238 40 M214 24 L214 76", stroke="#7A3F0A", sw=12)
    s.path("M190 40 L190 70 Q214 84 238 70 L238 40 M214 24 L214 76", stroke=GOLD, sw=6)
    for x, y in ((190, 30), (214, 14), (238, 30)):
        s.path("M%s %s l-8 12 l16 0Z" % (f(x), f(y)), fill=GOLD, stroke="#7A3F0A", sw=3)
    shadow(s)
    feet(s, p)
    body(s, p, round_body(cy=150, rx=80, ry=78), light=0.45, shade=0.3)
    belly(s, p, cy=186, ry=32)
    highlight(s, 88, 100)
    s.ellipse(200, 170, 14, 11, fill=p.c, stroke=p.ink, sw=LINE_IN)
    # crown of gold shells with pearls
    d = "M66 88 L60 40 L86 58 L98 24 L116 52 L128 14 L140 52 L158 24 L170 58 L196 40 L190 88 Q128 76 66 88Z"
    s.path(d, fill=g, stroke="#7A3F0A", sw=LINE_IN)
    for x, y in ((60, 38), (98, 22), (128, 12), (158, 22), (196, 38)):
        s.circle(x, y, 6.5, fill="#FFFFFF", stroke="#B08AA0", sw=2.5)
    s.path("M112 82 Q128 56 144 82Z", fill="#FF9CB0", stroke="#7A3F0A", sw=3)
    two_eyes(s, p, y=112, dx=30, r=20)
    brows(s, p, y=90, dx=31, w=11, tilt=-2)
    # sea-foam beard
    s.path("M70 134 C78 168 100 176 112 170 C120 180 136 180 144 170 C156 176 178 168 186 134 "
           "C168 148 150 150 128 146 C106 150 88 148 70 134Z", fill=FOAM, stroke="#6A9AB8", sw=3.5)
    mouth(s, p, "smile", y=140, w=9)


def brick(s):  # sandstone block with a shell and seaweed
    s.ellipse(128, 236, 100, 10, fill=INK, fill_opacity=0.16)
    s.rect(22, 30, 212, 200, rx=26, fill="#9A7A4E", stroke="#5A4226", sw=LINE)
    face = s.linear([(0, "#FBE3B0"), (1, "#D8B476")], 0, 0, 0, 1)
    rows = [(40, [(32, 92), (128, 96)]), (100, [(32, 46), (82, 92), (178, 46)]), (160, [(32, 92), (128, 96)])]
    for y, bricks in rows:
        for x, w in bricks:
            s.rect(x, y, w - 4, 56, rx=9, fill=face)
            s.rect(x + 4, y + 4, w - 12, 10, rx=5, fill=WHITE, fill_opacity=0.35)
            s.rect(x, y + 46, w - 4, 10, rx=5, fill="#B89258", fill_opacity=0.5)
    for x, y, r in ((60, 70, 3.5), (200, 128, 3), (150, 192, 4), (104, 126, 3)):
        s.circle(x, y, r, fill="#B89258")
    # an embedded cockle shell
    cx, cy = 168, 74
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(cx - 18), f(cy + 10), f(cx - 20), f(cy - 12), f(cx + 20), f(cy - 12), f(cx + 18), f(cy + 10),
        f(cx + 8), f(cy + 14), f(cx - 8), f(cy + 14), f(cx - 18), f(cy + 10)), fill="#FFD3C0", stroke="#B0604A", sw=3)
    for k in (-10, 0, 10):
        s.line(cx, cy + 12, cx + k, cy - 6, "#B0604A", 2)
    # seaweed at the foot
    s.path("M56 228 C46 206 62 198 52 180 M66 228 C72 210 62 200 70 188", stroke="#2E7A3A", sw=9)
    s.path("M56 228 C46 206 62 198 52 180 M66 228 C72 210 62 200 70 188", stroke="#6CC45A", sw=4)
    s.rect(22, 30, 212, 200, rx=26, stroke="#5A4226", sw=LINE)


MONSTERS = {2: b2, 4: b4, 8: b8, 16: b16, 32: b32, 64: b64, 128: b128, 256: b256, 512: b512, 1024: b1024,
            2048: b2048, 4096: b4096, 8192: b8192, 16384: b16384, 32768: b32768, 65536: b65536}
BRICK = brick
