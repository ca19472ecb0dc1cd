"""The chinese monster set: bamboo, lanterns, pandas, koi and dragons in the sixteen value colours."""
import math
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, blob, smooth_open, smooth_closed, f, poly_d
from parts import *
from palette import COLORS, GOLD, GOLD_LIGHT, GOLD_DARK
from default_set import base, gold_fill

LACQUER = "#D8283A"
LACQUER_INK = "#6A0A18"
JADE = "#4CC89A"
PANDA_BLACK = "#2E2A3A"


def tassel(s, x, y, length=34, colour=LACQUER):
    s.line(x, y, x, y + 8, ink_of(colour), 4)
    s.circle(x, y + 10, 5, fill=GOLD, stroke=ink_of(GOLD_DARK), sw=2.5)
    s.path("M%s %s L%s %s L%s %s L%s %sZ" % (f(x - 5), f(y + 14), f(x + 5), f(y + 14), f(x + 8), f(y + length),
                                           f(x - 8), f(y + length)), fill=colour, stroke=ink_of(colour), sw=3)


def cloud_curl(s, x, y, k, colour, width=4):
    """The little scroll cloud of the decorations: two curls joined by a tail."""
    s.path("M%s %s c%s %s %s %s %s %s c%s %s %s %s %s %s" % (
        f(x), f(y), f(-6 * k), f(-10 * k), f(6 * k), f(-16 * k), f(10 * k), f(-6 * k),
        f(4 * k), f(-10 * k), f(16 * k), f(-6 * k), f(12 * k), f(2 * k)), stroke=colour, sw=width)


def c2(s):  # a bamboo shoot: a round body under a pointed shoot with two leaves
    p = Pal(COLORS[2])
    leaf = s.linear([(0, "#C9F08A"), (1, "#3F8F3A")], 0, 0, 1, 1)
    lk = ink_of("#3F8F3A")
    s.path("M150 50 C172 30 200 30 214 38 C196 50 176 58 150 58Z", fill=leaf, stroke=lk, sw=LINE_IN)
    s.path("M106 54 C84 38 56 40 44 48 C62 60 84 64 106 62Z", fill=leaf, stroke=lk, sw=LINE_IN)
    s.path("M96 70 C104 46 116 26 128 12 C140 26 152 46 160 70Z", fill=s.body_fill(lighten(p.c, 0.1)),
           stroke=p.ink, sw=LINE)
    s.path("M108 50 L148 50 M116 32 L140 32", stroke=p.ink, sw=3.5)
    base(s, p, round_body(cy=148, rx=80, ry=80))
    for y in (100, 150):  # bamboo rings
        s.path("M%s %s Q128 %s %s %s" % (f(52), f(y), f(y + 12), f(204), f(y)), stroke=p.dark, sw=3,
               stroke_opacity=0.55)
    two_eyes(s, p, y=112, dx=30, r=21)
    cheeks(s, y=134)
    mouth(s, p, "smile", y=134, w=11)


def c4(s):  # a steamed dumpling with pleats twisted on top
    p = Pal(COLORS[4], belly="#E4F4FF")
    base(s, p, blob(128, 150, 94, 78, squish=0.16), arms=False)
    # pleats gathered into a twist
    for k in range(-3, 4):
        s.path("M%s %s Q%s %s 128 40" % (f(128 + k * 26), f(92 + abs(k) * 6), f(128 + k * 14), f(66)),
               stroke=p.ink, sw=3.5, stroke_opacity=0.7)
    s.path("M112 44 C116 26 140 26 144 44 C138 50 118 50 112 44Z", fill=s.body_fill(p.c), stroke=p.ink,
           sw=LINE_IN)
    for x, d in ((84, -1), (172, 1)):  # steam
        s.path("M%s 34 C%s 24 %s 16 %s 6" % (f(x), f(x + d * 10), f(x - d * 6), f(x)), stroke="#FFFFFF", sw=6,
               stroke_opacity=0.9)
        s.path("M%s 34 C%s 24 %s 16 %s 6" % (f(x), f(x + d * 10), f(x - d * 6), f(x)), stroke=p.ink, sw=1.5,
               stroke_opacity=0.3)
    two_eyes(s, p, y=124, dx=32, r=20, lid=0.3)
    cheeks(s, xs=(80, 176), y=146, op=0.6)
    mouth(s, p, "cat", y=146, w=10)


def c8(s):  # a paper lantern: caps top and bottom, ribs, a tassel
    p = Pal(COLORS[8])
    cap = s.linear([(0, "#FF6A6A"), (1, "#A01A2A")], 0, 0, 0, 1)
    s.line(128, 6, 128, 30, LACQUER_INK, 5)
    s.circle(128, 8, 6, fill=GOLD, stroke=ink_of(GOLD_DARK), sw=3)
    shadow(s, rx=60)
    tassel(s, 128, 210, 24)
    body(s, p, blob(128, 130, 98, 86), light=0.5)
    for k in (-2, -1, 1, 2):  # ribs
        x = 128 + k * 34
        s.path("M%s 52 Q%s 130 %s 208" % (f(128 + k * 16), f(x + k * 12), f(128 + k * 16)), stroke=p.dark, sw=3,
               stroke_opacity=0.6)
    s.rect(80, 32, 96, 26, rx=8, fill=cap, stroke=LACQUER_INK, sw=LINE_IN)
    s.rect(80, 200, 96, 22, rx=8, fill=cap, stroke=LACQUER_INK, sw=LINE_IN)
    s.rect(88, 36, 80, 6, rx=3, fill=WHITE, fill_opacity=0.4)
    belly(s, p, cy=170, rx=58, ry=28)
    highlight(s, 72, 84)
    two_eyes(s, p, y=104, dx=32, r=21)
    cheeks(s, xs=(74, 182), y=126, op=0.6)
    mouth(s, p, "open", y=126, w=10)


def c16(s):  # a red panda: round ears, white brows, a ringed tail
    p = Pal(COLORS[16], belly="#FFF1DE")
    ring = darken(p.c, 0.45)
    tail = "M190 206 C236 204 246 160 230 120"
    s.path(tail, stroke=p.ink, sw=34)
    s.path(tail, stroke=p.c, sw=26)
    s.path(tail, stroke=ring, sw=26, stroke_dasharray="10 22")
    for side in (-1, 1):
        s.circle(128 + side * 66, 66, 26, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.circle(128 + side * 66, 68, 14, fill="#FFF6EA")
    base(s, p, round_body(cy=148, rx=84, ry=80))
    s.path("M72 132 C60 100 88 80 128 80 C168 80 196 100 184 132 C170 146 86 146 72 132Z", fill="#FFF6EA",
           fill_opacity=0.85)
    for side in (-1, 1):  # tear marks under the eyes
        s.path("M%s 116 C%s 128 %s 140 %s 150" % (f(128 + side * 32), f(128 + side * 34), f(128 + side * 40),
                                                  f(128 + side * 46)), stroke=darken(p.c, 0.3), sw=6)
        s.ellipse(128 + side * 30, 78, 10, 6, fill=WHITE)
    two_eyes(s, p, y=106, dx=30, r=20)
    s.ellipse(128, 124, 9, 6, fill=PANDA_BLACK)
    mouth(s, p, "cat", y=132, w=10)


def c32(s):  # a lotus bud: a ring of petals behind, a bud on the head
    p = Pal(COLORS[32])
    petal = s.linear([(0, "#FFF0F8"), (1, "#FF7AB6")], 0, 0, 0, 1)
    pk = ink_of("#E05A9A")
    for a in (-170, -140, -110, -70, -40, -10):
        t = math.radians(a)
        x, y = 128 + math.cos(t) * 70, 140 + math.sin(t) * 70
        tip = (128 + math.cos(t) * 122, 140 + math.sin(t) * 118)
        side = (-math.sin(t) * 26, math.cos(t) * 26)
        s.path(smooth_closed([(x - side[0], y - side[1]), tip, (x + side[0], y + side[1])], 0.5), fill=petal,
               stroke=pk, sw=LINE_IN)
    leaf = s.linear([(0, "#9BE07A"), (1, "#2E8A4A")], 0, 0, 0, 1)
    s.ellipse(128, 222, 110, 18, fill=leaf, stroke=ink_of("#2E8A4A"), sw=LINE_IN)
    base(s, p, round_body(cy=146, rx=80, ry=78), feet_xs=None)
    s.path("M114 72 C110 52 120 40 128 34 C136 40 146 52 142 72Z", fill=petal, stroke=pk, sw=LINE_IN)
    two_eyes(s, p, y=108, dx=29, r=21, lash=True)
    cheeks(s, y=130)
    mouth(s, p, "smile", y=130, w=10)


def c64(s):  # a lion-dance head: fur fringe, a horn, big lashed eyes, a mirror on the brow
    p = Pal(COLORS[64])
    fur = s.radial([(0, "#FFF8E0"), (1, "#FFD66A")], 0.5, 0.5, 0.5)
    fk = ink_of("#D0A030")
    s.path(blob(128, 138, 112, 104, n=64, radius=lambda t: 1 + 0.08 * math.cos(16 * t)), fill=fur, stroke=fk,
           sw=LINE_IN)
    base(s, p, round_body(cy=146, rx=86, ry=80))
    s.path("M116 64 C118 44 124 30 128 22 C132 30 138 44 140 64Z", fill=gold_fill(s), stroke=ink_of(GOLD_DARK),
           sw=LINE_IN)
    s.circle(128, 78, 10, fill="#BFE8FF", stroke=ink_of(GOLD_DARK), sw=4)
    s.circle(125, 75, 3, fill=WHITE)
    for side in (-1, 1):  # bushy gold brows
        s.path("M%s 84 C%s 70 %s 70 %s 80" % (f(128 + side * 14), f(128 + side * 26), f(128 + side * 50),
                                              f(128 + side * 60)), stroke=GOLD, sw=11)
        s.path("M%s 84 C%s 70 %s 70 %s 80" % (f(128 + side * 14), f(128 + side * 26), f(128 + side * 50),
                                              f(128 + side * 60)), stroke=fk, sw=3)
    two_eyes(s, p, y=108, dx=32, r=22, lash=True)
    cheeks(s, y=132)
    mouth(s, p, "grin", y=130, w=16)


def c128(s):  # a teapot: lid knob, spout on the left, handle on the right
    p = Pal(COLORS[128])
    s.path("M212 104 C250 100 252 168 206 176", stroke=p.ink, sw=22)
    s.path("M212 104 C250 100 252 168 206 176", stroke=p.dark, sw=12)
    s.path("M56 150 C30 140 22 110 8 92 L24 84 C40 100 50 120 66 126Z", fill=s.body_fill(p.c), stroke=p.ink,
           sw=LINE)
    base(s, p, blob(128, 150, 86, 76, squish=0.1), arms=False)
    s.path("M70 84 C80 66 176 66 186 84 C160 92 96 92 70 84Z", fill=s.body_fill(p.dark), stroke=p.ink,
           sw=LINE_IN)
    s.circle(128, 62, 12, fill=JADE, stroke=ink_of(JADE), sw=LINE_IN)
    s.circle(124, 58, 3.5, fill=WHITE)
    cloud_curl(s, 60, 140, 1.1, lighten(p.c, 0.5), 4)
    cloud_curl(s, 172, 140, 1.1, lighten(p.c, 0.5), 4)
    two_eyes(s, p, y=112, dx=28, r=20, lid=0.4)
    cheeks(s, xs=(84, 172), y=134)
    mouth(s, p, "smile", y=134, w=9)


def c256(s):  # a koi: side fins, a swishing tail fin, whiskers
    p = Pal(COLORS[256])
    fin = s.linear([(0, "#FFFFFF"), (1, lighten(p.c, 0.3))], 0, 0, 1, 1)
    s.path("M128 70 C120 40 150 20 170 14 C164 34 166 54 160 74Z", fill=fin, stroke=p.ink, sw=LINE_IN)
    s.path("M196 200 C220 196 246 210 250 236 C234 226 214 228 200 230Z", fill=fin, stroke=p.ink, sw=LINE_IN)
    for side in (-1, 1):
        s.path(smooth_closed([(128 + side * 76, 150), (128 + side * 120, 128), (128 + side * 110, 176)], 0.5),
               fill=fin, stroke=p.ink, sw=LINE_IN)
    base(s, p, round_body(cy=148, rx=84, ry=80), arms=False)
    for x, y, r in ((82, 78, 16), (176, 90, 12), (62, 150, 10)):  # orange patches
        s.circle(x, y, r, fill="#FF8A3A", fill_opacity=0.85)
    two_eyes(s, p, y=108, dx=30, r=21)
    for side in (-1, 1):  # barbels
        s.path("M%s 136 C%s 146 %s 150 %s 144" % (f(128 + side * 14), f(128 + side * 24), f(128 + side * 36),
                                                  f(128 + side * 40)), stroke=p.ink, sw=3.5)
    mouth(s, p, "o", y=128, w=10)


def c512(s):  # a blue-and-white porcelain vase: a narrow neck, round shoulders
    p = Pal(COLORS[512], belly="#F2F6FF")
    white = s.linear([(0, "#FFFFFF"), (1, "#DCE4FA")], 0, 0, 1, 1)
    shadow(s, rx=62)
    d = "M100 20 L156 20 L150 44 C150 54 160 60 176 70 C214 94 222 140 208 180 C198 208 176 228 150 230 " \
        "L106 230 C80 228 58 208 48 180 C34 140 42 94 80 70 C96 60 106 54 106 44Z"
    s.path(d, fill=white, stroke=ink_of(p.c), sw=LINE)
    s.rect(96, 14, 64, 14, rx=6, fill=p.c, stroke=ink_of(p.c), sw=LINE_IN)
    s.path("M80 70 C110 84 146 84 176 70", stroke=p.c, sw=6)
    for x, y in ((62, 112), (166, 104), (90, 210), (152, 212)):
        cloud_curl(s, x, y, 1.3, p.c, 5)
    s.path("M48 180 C90 196 166 196 208 180", stroke=p.c, sw=6)
    belly(s, p, cy=178, rx=52, ry=28, fill="#DCE4FF")
    s.ellipse(70, 120, 8, 20, fill=WHITE, fill_opacity=0.7, rot=20)
    two_eyes(s, p, y=126, dx=28, r=19)
    cheeks(s, xs=(86, 170), y=148, op=0.5)
    mouth(s, p, "smile", y=148, w=9)


def c1024(s):  # a monkey: round ears, a heart-shaped face, a gold headband, a staff
    p = Pal(COLORS[1024])
    face = "#FFD8C8"
    s.line(20, 230, 236, 40, "#7A1020", 14)
    s.line(20, 230, 236, 40, "#E0454F", 8)
    for x, y in ((28, 222), (228, 48)):
        s.circle(x, y, 10, fill=GOLD, stroke=ink_of(GOLD_DARK), sw=4)
    for side in (-1, 1):
        s.circle(128 + side * 90, 110, 24, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.circle(128 + side * 90, 110, 13, fill=face)
    base(s, p, round_body(cy=146, rx=82, ry=80))
    s.path("M128 154 C96 154 66 140 66 112 C66 90 84 78 100 84 C110 88 120 92 128 92 C136 92 146 88 156 84 "
           "C172 78 190 90 190 112 C190 140 160 154 128 154Z", fill=face, stroke=ink_of(face), sw=3)
    s.path("M56 80 C80 58 176 58 200 80", stroke=ink_of(GOLD_DARK), sw=14)
    s.path("M56 80 C80 58 176 58 200 80", stroke=GOLD, sw=8)
    s.circle(128, 66, 8, fill=GOLD, stroke=ink_of(GOLD_DARK), sw=3)
    two_eyes(s, p, y=110, dx=28, r=19)
    cheeks(s, xs=(84, 172), y=134, op=0.6)
    mouth(s, p, "grin", y=132, w=13)


def c2048(s):  # a mooncake: scalloped rim, a pressed flower on the top
    p = Pal(COLORS[2048], belly="#F8E3C4")
    shadow(s, rx=96)
    feet(s, p)
    rim = blob(128, 142, 100, 90, n=96, radius=lambda t: 1 + 0.05 * abs(math.cos(6 * t)))
    body(s, p, rim, light=0.45)
    s.path(blob(128, 142, 80, 72), stroke=p.dark, sw=4, stroke_opacity=0.7)
    for k in range(8):  # pressed petal pattern around the top
        a = math.radians(-180 + k * 180 / 7)
        x, y = 128 + math.cos(a) * 62, 130 + math.sin(a) * 54
        s.circle(x, y, 8, fill=lighten(p.c, 0.3), stroke=p.dark, sw=3)
    s.circle(128, 64, 12, fill=lighten(p.c, 0.35), stroke=p.dark, sw=4)
    belly(s, p)
    highlight(s, 76, 88)
    two_eyes(s, p, y=110, dx=30, r=20)
    cheeks(s, y=132)
    mouth(s, p, "smile", y=134, w=10)


def c4096(s):  # a panda: black ears, eye patches and arms on white
    p = Pal(COLORS[4096], belly="#FFFFFF")
    p.ink = "#3A3650"
    blk = s.radial([(0, "#5A5670"), (1, PANDA_BLACK)], 0.4, 0.35, 0.7)
    for side in (-1, 1):
        s.circle(128 + side * 64, 66, 26, fill=blk, stroke=p.ink, sw=LINE)
    shadow(s)
    for x in (96, 160):
        s.ellipse(x, 224, 22, 14, fill=blk, stroke=p.ink, sw=LINE)
    for side in (-1, 1):
        s.ellipse(128 + side * 84, 168, 19, 14, fill=blk, stroke=p.ink, sw=LINE, rot=side * 35)
    body(s, p, round_body(cy=146, rx=86, ry=82))
    belly(s, p, fill="#F2F4FA")
    highlight(s, 86, 88)
    for side in (-1, 1):  # eye patches
        s.ellipse(128 + side * 32, 110, 26, 30, fill=PANDA_BLACK, rot=side * -30)
    p2 = Pal(COLORS[4096])
    p2.ink = PANDA_BLACK
    two_eyes(s, p2, y=108, dx=32, r=16, iris="#6A5AA0")
    s.ellipse(128, 134, 10, 7, fill=PANDA_BLACK)
    cheeks(s, xs=(76, 180), y=140, op=0.55)
    mouth(s, p, "cat", y=142, w=9)


def c8192(s):  # a nine-tailed fox: a fan of tails behind, pointed ears
    p = Pal(COLORS[8192], belly="#D9CCFA")
    tip = "#F4EEFF"
    for k in range(-4, 5):
        a = math.radians(-90 + k * 19)
        x1, y1 = 128 + math.cos(a) * 118, 170 + math.sin(a) * 130
        d = "M128 170 Q%s %s %s %s" % (f(128 + math.cos(a) * 50 - math.sin(a) * 30),
                                       f(170 + math.sin(a) * 60 + math.cos(a) * 30), f(x1), f(y1))
        s.path(d, stroke=p.ink, sw=34)
        s.path(d, stroke=p.c, sw=25)
        s.circle(x1, y1, 11, fill=tip)
    for side in (-1, 1):
        s.path(smooth_closed([(128 + side * 30, 78), (128 + side * 66, 28), (128 + side * 80, 96)], 0.3),
               fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.path(smooth_closed([(128 + side * 42, 78), (128 + side * 64, 46), (128 + side * 72, 88)], 0.3),
               fill="#FFC2E0")
    base(s, p, round_body(cy=152, rx=78, ry=76))
    s.path("M128 72 C122 84 122 92 128 98 C134 92 134 84 128 72Z", fill="#FF7AD9")  # flame mark
    two_eyes(s, p, y=114, dx=28, r=20, iris="#FFB84A", lid=0.25)
    cheeks(s, xs=(82, 174), y=136, op=0.45)
    mouth(s, p, "cat", y=140, w=10)


def c16384(s):  # a sky dragon: antlers, whiskers, a mane and a pearl, no wings
    p = Pal(COLORS[16384], belly="#F4F0B4")
    mane = "#FFB23F"
    mk = ink_of("#D07A10")
    # the long body curving behind
    s.path("M60 210 C0 190 10 120 40 100", stroke=p.ink, sw=40)
    s.path("M60 210 C0 190 10 120 40 100", stroke=p.c, sw=30)
    for y in (120, 150, 180):
        s.path("M%s %s l-12 -10 l14 -2Z" % (f(24 if y != 180 else 36), f(y)), fill=mane, stroke=mk, sw=3)
    antler = "#F2D8A0"
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        d = "M%s 74 C%s 50 %s 30 %s 12 M%s 46 L%s 36 M%s 30 L%s 26" % (
            f(sx(30)), f(sx(36)), f(sx(40)), f(sx(46)), f(sx(36)), f(sx(56)), f(sx(40)), f(sx(24)))
        s.path(d, stroke=ink_of("#B9812F"), sw=13)
        s.path(d, stroke=antler, sw=7)
        for k in range(3):  # mane flames along the cheeks
            y = 90 + k * 30
            s.path(smooth_closed([(sx(76), y - 12), (sx(112), y + 2), (sx(80), y + 16)], 0.5), fill=mane, stroke=mk,
                   sw=LINE_IN)
    base(s, p, round_body(cy=148, rx=82, ry=80))
    s.path("M96 130 C96 116 160 116 160 130 C160 146 96 146 96 130Z", fill=lighten(p.c, 0.3), stroke=p.ink, sw=4)
    s.circle(116, 128, 3, fill=p.ink)
    s.circle(140, 128, 3, fill=p.ink)
    for side in (-1, 1):  # long whiskers
        s.path("M%s 130 C%s 140 %s 120 %s 112" % (f(128 + side * 30), f(128 + side * 60), f(128 + side * 90),
                                                  f(128 + side * 116)), stroke=p.ink, sw=4)
    two_eyes(s, p, y=100, dx=30, r=20, iris="#FFD040")
    brows(s, p, y=74, dx=31, w=12, tilt=3)
    s.circle(216, 204, 18, fill="#EAF6FF", stroke="#5A7AA0", sw=LINE_IN)  # the pearl
    s.circle(210, 198, 5, fill=WHITE)
    s.ellipse(200, 214, 16, 11, fill=p.dark, stroke=p.ink, sw=LINE, rot=30)


def c32768(s):  # an opera performer: a pom-pom headdress with two long pheasant plumes
    p = Pal(COLORS[32768], belly="#FFD6E2")
    plume = s.linear([(0, "#FFF3B0"), (1, "#C97A2A")], 0, 0, 1, 1)
    pk = ink_of("#A05A1A")
    for side in (-1, 1):
        d = "M%s 64 C%s 30 %s 6 %s 10" % (f(128 + side * 20), f(128 + side * 40), f(128 + side * 90),
                                          f(128 + side * 122))
        s.path(d, stroke=pk, sw=14)
        s.path(d, stroke=plume, sw=8)
        for k in range(4):
            x = 128 + side * (44 + k * 20)
            s.line(x, 30 - k * 5, x + side * 4, 22 - k * 5, pk, 3)
    base(s, p, round_body(cy=150, rx=80, ry=78))
    # the headdress band with pom-poms and beads
    s.path("M56 96 C60 60 196 60 200 96 C170 84 86 84 56 96Z", fill=gold_fill(s), stroke=ink_of(GOLD_DARK),
           sw=LINE_IN)
    for k, c in enumerate(("#FF5A8A", "#4AA8FF", "#FF5A8A", "#34D27A", "#FF5A8A")):
        x = 76 + k * 26
        s.circle(x, 70 - (8 if k == 2 else 0), 10, fill=c, stroke=ink_of(c), sw=3)
    for side in (-1, 1):  # bead strings by the cheeks
        for k in range(3):
            s.circle(128 + side * 76, 104 + k * 14, 5, fill="#FFFFFF", stroke="#8A8AA6", sw=2)
    # painted face: white with rosy sweeps around the eyes
    for side in (-1, 1):
        s.ellipse(128 + side * 30, 112, 30, 24, fill="#FF8AA8", fill_opacity=0.6)
    two_eyes(s, p, y=112, dx=30, r=19, lash=True)
    brows(s, p, y=88, dx=30, w=13, tilt=6, sw=4)
    mouth(s, p, "smile", y=136, w=8)
    s.ellipse(128, 139, 6, 4, fill="#C8234F")


def c65536(s):  # the emperor: a flat crown board with bead strings, a dragon robe collar
    p = Pal(COLORS[65536], belly="#FFF4CC")
    p.ink = "#7A3F0A"
    board = s.linear([(0, "#3A3650"), (1, "#1E1A2E")], 0, 0, 0, 1)
    for x, y, r in ((24, 40, 9), (232, 40, 9), (20, 150, 6), (236, 150, 6)):
        sparkle(s, x, y, r * 1.5, fill="#FFF3A0", stroke="#E0A020")
    shadow(s)
    feet(s, p)
    # wide robe sleeves
    for side in (-1, 1):
        s.path(blob(128 + side * 86, 172, 28, 34), fill=LACQUER, stroke=LACQUER_INK, sw=LINE)
        cloud_curl(s, 128 + side * 86 - 12, 176, 1.0, GOLD, 3.5)
    body(s, p, round_body(cy=150, rx=80, ry=78), light=0.45, shade=0.3)
    # robe collar crossing over the chest
    s.path("M66 150 L128 196 L190 150 L196 164 L128 214 L60 164Z", fill=LACQUER, stroke=LACQUER_INK, sw=4)
    belly(s, p, cy=186, ry=30, rx=52)
    highlight(s, 88, 104)
    # the crown: a cap with a flat board on top, strings of beads at the front and back
    s.path("M84 84 C84 56 172 56 172 84Z", fill=gold_fill(s), stroke="#7A3F0A", sw=LINE_IN)
    s.path("M40 46 L216 46 L206 62 L50 62Z", fill=board, stroke="#120A18", sw=LINE_IN)
    s.line(52, 50, 204, 50, GOLD, 3)
    for x in range(56, 212, 18):
        for k in range(3):
            c = ("#FF3B5C", "#34D27A", "#4AA8FF")[(x // 18 + k) % 3]
            s.circle(x, 70 + k * 10, 4, fill=c, stroke="#7A3F0A", sw=1.5)
    s.circle(128, 74, 7, fill="#34D27A", stroke="#7A3F0A", sw=3)
    two_eyes(s, p, y=116, dx=30, r=20)
    brows(s, p, y=96, dx=31, w=11, tilt=2)
    cheeks(s, xs=(76, 180), y=136, op=0.45)
    mouth(s, p, "smile", y=136, w=9)
    # a long thin moustache
    for side in (-1, 1):
        s.path("M128 132 C%s 126 %s 132 %s 146" % (f(128 + side * 20), f(128 + side * 36), f(128 + side * 40)),
               stroke=PANDA_BLACK, sw=4)


def brick(s):  # a red lacquered gate panel with rows of gold studs
    s.ellipse(128, 236, 100, 10, fill=INK, fill_opacity=0.16)
    s.rect(22, 30, 212, 200, rx=18, fill="#8A1020", stroke=LACQUER_INK, sw=LINE)
    face = s.linear([(0, "#F0414F"), (1, "#A8142A")], 0, 0, 0, 1)
    s.rect(32, 40, 192, 180, rx=10, fill=face)
    s.rect(38, 46, 180, 12, rx=6, fill=WHITE, fill_opacity=0.3)
    stud = s.radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], 0.4, 0.35, 0.7)
    for row in range(4):
        for col in range(4):
            x, y = 62 + col * 44, 72 + row * 42
            s.circle(x, y + 3, 12, fill="#5A0A14", fill_opacity=0.45)
            s.circle(x, y, 12, fill=stud, stroke="#7A3F0A", sw=3)
            s.circle(x - 4, y - 4, 3, fill=WHITE, fill_opacity=0.8)
    s.path("M200 40 L190 70 L204 90", stroke="#5A0A14", sw=4)
    s.rect(22, 30, 212, 200, rx=18, stroke=LACQUER_INK, sw=LINE)


MONSTERS = {2: c2, 4: c4, 8: c8, 16: c16, 32: c32, 64: c64, 128: c128, 256: c256, 512: c512, 1024: c1024,
            2048: c2048, 4096: c4096, 8192: c8192, 16384: c16384, 32768: c32768, 65536: c65536}
BRICK = brick
