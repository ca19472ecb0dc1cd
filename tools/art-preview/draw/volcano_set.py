"""The volcano monster set: eggs, embers, lava and rock creatures in the sixteen value colours."""
import math
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, blob, smooth_open, smooth_closed, f, poly_d
from parts import *
from palette import COLORS, GOLD, GOLD_LIGHT, GOLD_DARK
from default_set import base, gold_fill, king_body, sceptre_staff

LAVA_LIGHT = "#FFE066"
LAVA = "#FF9A2E"
LAVA_DARK = "#E0452A"
ROCK = "#5A4A5E"
ROCK_INK = "#2A1E30"


def lava_fill(s):
    return s.linear([(0, LAVA_LIGHT), (0.5, LAVA), (1, LAVA_DARK)], 0, 0, 0, 1)


def flame_d(cx, base_y, w, h, tips=3):
    """A flame: round at the bottom, tips licking upward."""
    pts = [(cx - w, base_y - h * 0.25)]
    for k in range(tips):
        t = (k + 0.5) / tips
        x = cx - w + 2 * w * t
        tip_h = h * (1.0 if k == tips // 2 else 0.72)
        pts.append((x - w / tips * 0.35, base_y - h * 0.45))
        pts.append((x + (w / tips) * 0.15 * (1 if k < tips // 2 else -1), base_y - tip_h))
    pts.append((cx + w, base_y - h * 0.25))
    pts.append((cx + w * 0.8, base_y))
    pts.append((cx, base_y + h * 0.12))
    pts.append((cx - w * 0.8, base_y))
    return smooth_closed(pts, 0.55)


def ember_dots(s, pts):
    for x, y, r in pts:
        s.circle(x, y, r, fill=LAVA, stroke=ink_of(LAVA_DARK), sw=2.5)
        s.circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill=LAVA_LIGHT)


def v2(s):  # a dragon egg hatching: a tall egg with a cracked cap
    p = Pal(COLORS[2])
    shell = s.linear([(0, "#FFFBEA"), (1, "#E8D7B0")], 0, 0, 0, 1)
    sk = "#8A7050"
    base(s, p, blob(128, 148, 74, 86, squish=0.12), feet_xs=(100, 156))
    for x, y, r in ((70, 150, 6), (186, 160, 7), (160, 206, 5)):
        s.circle(x, y, r, fill=p.dark, fill_opacity=0.45)
    # the broken top half of the shell, worn as a hat
    s.path("M62 86 C62 36 96 14 128 14 C160 14 194 36 194 86 L176 74 L160 90 L142 72 L126 90 L108 72 L92 90 "
           "L78 74Z", fill=shell, stroke=sk, sw=LINE_IN)
    s.path("M96 34 C104 28 112 26 120 26", stroke=WHITE, sw=6, stroke_opacity=0.8)
    s.path("M150 30 L158 44 L150 52", stroke=sk, sw=3)
    two_eyes(s, p, y=114, dx=28, r=20)
    cheeks(s, xs=(84, 172), y=136)
    mouth(s, p, "tooth", y=136, w=10)


def v4(s):  # a puff of steam from a vent
    p = Pal(COLORS[4])
    lobes = [(60, 150, 34), (78, 104, 34), (128, 84, 40), (178, 104, 34), (196, 150, 34)]
    shadow(s)
    feet(s, p)
    for x, y, r in lobes:
        s.circle(x, y, r, fill=s.body_fill(p.c, 0.5), stroke=p.ink, sw=LINE)
    body(s, p, blob(128, 156, 78, 70), light=0.5)
    for x, y, r in lobes:  # cover the inner outlines so the puff reads as one cloud
        s.circle(x, y, r - 7, fill=s.body_fill(p.c, 0.5))
    s.ellipse(128, 156, 72, 64, fill=s.body_fill(p.c, 0.5))
    # curls of steam rising
    for x, d in ((58, -1), (198, 1)):
        s.path("M%s 60 C%s 44 %s 36 %s 24 C%s 14 %s 8 %s 4" % (f(x), f(x + d * 14), f(x - d * 6), f(x), f(x + d * 10),
                                                                f(x), f(x - d * 6)), stroke=WHITE, sw=8,
               stroke_opacity=0.75)
    belly(s, p, cy=184, ry=32)
    highlight(s, 100, 70, 18, 9)
    two_eyes(s, p, y=118, dx=30, r=21, lid=0.35)
    cheeks(s, y=140)
    mouth(s, p, "o", y=136, w=10)


def v8(s):  # an ember sprite with a candle-like flame on its head
    p = Pal(COLORS[8])
    s.path(flame_d(128, 78, 38, 74, tips=3), fill=lava_fill(s), stroke=ink_of(LAVA_DARK), sw=LINE_IN)
    s.path(flame_d(128, 74, 18, 40, tips=1), fill=LAVA_LIGHT)
    base(s, p, round_body(cy=150, rx=82, ry=76))
    ember_dots(s, [(30, 100, 7), (226, 86, 6), (40, 46, 5)])
    two_eyes(s, p, y=114, dx=30, r=21)
    brows(s, p, y=86, dx=31, w=11, tilt=-4)
    cheeks(s, y=136, op=0.6)
    mouth(s, p, "grin", y=134, w=12)


def v16(s):  # a fire salamander: gill frills, spots and a curled tail
    p = Pal(COLORS[16])
    frill = "#FF5A4A"
    fk = ink_of(frill)
    s.path("M190 204 C238 206 248 160 222 146 C204 138 192 156 206 166", stroke=p.ink, sw=22)
    s.path("M190 204 C238 206 248 160 222 146 C204 138 192 156 206 166", stroke=p.c, sw=12)
    for side in (-1, 1):  # three feathery gill frills on each side of the head, rooted in it
        for dy, a in ((84, -50), (104, -20), (126, 8)):
            x, y = 128 + side * 70, dy
            t = math.radians(a)
            tx, ty = x + side * math.cos(t) * 40, y + math.sin(t) * 40
            s.path(smooth_closed([(x, y - 10), (tx, ty), (x + side * 4, y + 9)], 0.45), fill=frill,
                   stroke=fk, sw=LINE_IN)
    base(s, p, round_body(cy=148, rx=84, ry=78))
    for x, y, r in ((96, 80, 7), (166, 78, 9), (192, 140, 6), (64, 146, 5)):
        s.circle(x, y, r, fill=darken(p.c, 0.5), fill_opacity=0.6)
    two_eyes(s, p, y=106, dx=32, r=21, look=(0.0, 0.1))
    cheeks(s, y=130)
    mouth(s, p, "smile", y=128, w=18)


def v32(s):  # a magma snail with a spiral rock shell and eye stalks
    p = Pal(COLORS[32])
    shell = s.radial([(0, "#8A7A90"), (0.7, ROCK), (1, "#3A2E40")], 0.4, 0.35, 0.7)
    for side in (-1, 1):  # eye stalks with little bulbs
        s.path("M%s 84 C%s 60 %s 40 %s 30" % (f(128 + side * 22), f(128 + side * 24), f(128 + side * 36),
                                              f(128 + side * 44)), stroke=p.ink, sw=13)
        s.path("M%s 84 C%s 60 %s 40 %s 30" % (f(128 + side * 22), f(128 + side * 24), f(128 + side * 36),
                                              f(128 + side * 44)), stroke=p.c, sw=6)
        s.circle(128 + side * 44, 28, 9, fill=p.c, stroke=p.ink, sw=LINE_IN)
    # the shell sits on the back, to the right, glowing along its spiral
    s.circle(186, 116, 56, fill=shell, stroke=ROCK_INK, sw=LINE)
    spiral = [(186 + math.cos(a) * r, 116 + math.sin(a) * r)
              for a, r in ((math.radians(-90 + 40 * k), 48 - 3.6 * k) for k in range(13))]
    s.path(smooth_open(spiral), stroke=LAVA, sw=7)
    s.path(smooth_open(spiral), stroke=LAVA_LIGHT, sw=2.5)
    base(s, p, blob(118, 156, 84, 70), feet_xs=(90, 150), arms=False)
    two_eyes(s, p, y=118, dx=28, r=20)
    cheeks(s, xs=(74, 162), y=140)
    mouth(s, p, "smile", x=118, y=138, w=10)


def v64(s):  # a little volcano: a cone with a smoking crater and lava running down
    p = Pal(COLORS[64])
    shadow(s, rx=100)
    feet(s, p, xs=(86, 170))
    d = "M28 218 C22 206 40 170 66 120 C82 88 92 60 98 50 C110 44 146 44 158 50 C164 60 174 88 190 120 " \
        "C216 170 234 206 228 218 C200 230 56 230 28 218Z"
    body(s, p, d)
    # lava spilling from the crater and running down the sides
    s.path("M96 52 C110 60 146 60 160 52 C168 70 176 80 172 92 C166 100 160 88 156 78 C150 96 142 100 138 84 "
           "C130 96 120 100 116 82 C110 96 100 100 96 90 C88 80 90 66 96 52Z", fill=lava_fill(s),
           stroke=ink_of(LAVA_DARK), sw=LINE_IN)
    s.ellipse(128, 50, 30, 8, fill=LAVA_LIGHT, stroke=ink_of(LAVA_DARK), sw=4)
    for x, y, r in ((110, 26, 12), (132, 14, 10), (150, 30, 9)):  # smoke
        s.circle(x, y, r, fill="#D8D0E0", stroke="#6A5E7A", sw=3)
    belly(s, p, cy=186, rx=62, ry=30)
    highlight(s, 86, 128, 14, 8)
    two_eyes(s, p, y=130, dx=30, r=21)
    brows(s, p, y=102, dx=31, w=12, tilt=4)
    cheeks(s, xs=(76, 180), y=154, op=0.4)
    mouth(s, p, "fangs", y=152, w=12)


def v128(s):  # a rock armadillo: banded shell over the back, pointed ears, a tail
    p = Pal(COLORS[128])
    band = s.linear([(0, "#D8C4FF"), (1, "#7E5AC8")], 0, 0, 0, 1)
    bk = ink_of("#6A48B0")
    s.path("M30 186 C10 184 4 168 14 156", stroke=p.ink, sw=16)
    s.path("M30 186 C10 184 4 168 14 156", stroke=p.dark, sw=8)
    for side in (-1, 1):
        s.path(smooth_closed([(128 + side * 34, 78), (128 + side * 52, 30), (128 + side * 66, 86)], 0.3),
               fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    base(s, p, round_body(cy=150, rx=86, ry=78), arms=False)
    # plated bands across the top of the head and down the sides
    s.path("M44 128 C44 64 90 56 128 56 C166 56 212 64 212 128 C196 100 160 90 128 90 C96 90 60 100 44 128Z",
           fill=band, stroke=bk, sw=LINE_IN)
    for k in (-2, -1, 0, 1, 2):
        s.path("M%s 60 C%s 72 %s 84 %s 92" % (f(128 + k * 26), f(128 + k * 30), f(128 + k * 33), f(128 + k * 34)),
               stroke=bk, sw=3.5)
    for side in (-1, 1):
        s.ellipse(128 + side * 80, 172, 16, 11, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
    two_eyes(s, p, y=114, dx=30, r=20)
    s.ellipse(128, 134, 10, 7, fill="#FF9AC0", stroke=p.ink, sw=3)
    cheeks(s, y=136, op=0.45)
    mouth(s, p, "cat", y=146, w=9)


def v256(s):  # a mole miner with a hard hat, a lamp and big digging paws
    p = Pal(COLORS[256])
    hat = s.linear([(0, "#FFF07A"), (1, "#F2B020")], 0, 0, 0, 1)
    hk = ink_of("#C08010")
    base(s, p, round_body(cy=150, rx=84, ry=78), arms=False)
    s.path("M48 84 C48 30 208 30 208 84 Z", fill=hat, stroke=hk, sw=LINE_IN)
    s.path("M36 86 C80 72 176 72 220 86 C224 96 214 98 206 96 C170 86 86 86 50 96 C42 98 32 96 36 86Z",
           fill=hat, stroke=hk, sw=LINE_IN)
    s.path("M128 36 L128 76", stroke=hk, sw=3, stroke_opacity=0.6)
    s.circle(128, 54, 15, fill="#FFFBD0", stroke=hk, sw=4)
    s.circle(124, 50, 5, fill=WHITE)
    for side in (-1, 1):  # wide digging paws with three claws
        cx = 128 + side * 86
        s.ellipse(cx, 170, 26, 20, fill="#FFC8B8", stroke=ink_of("#C07060"), sw=LINE, rot=side * 20)
        for k in (-1, 0, 1):
            x0, y0 = cx + side * 14 + k * 4, 170 + k * 12
            s.path("M%s %s l%s -4" % (f(x0), f(y0), f(side * 14)), stroke="#FFFFFF", sw=7)
            s.path("M%s %s l%s -4" % (f(x0), f(y0), f(side * 14)), stroke="#5A4A5E", sw=2)
    two_eyes(s, p, y=112, dx=30, r=19, lid=0.25)
    s.ellipse(128, 132, 13, 9, fill="#FF7A9A", stroke=p.ink, sw=3.5)
    s.circle(124, 129, 3, fill=WHITE, fill_opacity=0.8)
    mouth(s, p, "buck", y=144, w=10)


def v512(s):  # a blue flame spirit: the body itself is a flame
    p = Pal(COLORS[512])
    shadow(s, rx=60)
    d = flame_d(128, 196, 84, 190, tips=3)
    body(s, p, d, light=0.5)
    s.path(flame_d(128, 196, 48, 120, tips=3), fill=lighten(p.c, 0.35), fill_opacity=0.6)
    ember_dots(s, [(36, 80, 6), (220, 60, 7), (212, 150, 5)])
    belly(s, p, cy=176, rx=52, ry=30)
    two_eyes(s, p, y=124, dx=28, r=21, iris="#7FE8FF")
    cheeks(s, xs=(86, 170), y=146, op=0.45)
    mouth(s, p, "open", y=146, w=10)


def v1024(s):  # a lava serpent coiled up, head raised
    p = Pal(COLORS[1024])
    shadow(s, rx=96)
    for y, rx, ry in ((204, 96, 26), (172, 86, 24), (142, 72, 22)):  # the coils, bottom up
        s.ellipse(128, y, rx, ry, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.path("M%s %s Q128 %s %s %s" % (f(128 - rx * 0.8), f(y + 4), f(y + ry * 0.9), f(128 + rx * 0.8), f(y + 4)),
               stroke=lighten(p.c, 0.5), sw=5, stroke_opacity=0.7)
    s.path("M208 150 C236 146 240 128 228 118", stroke=p.ink, sw=14)  # the tail tip
    s.path("M208 150 C236 146 240 128 228 118", stroke=p.c, sw=6)
    body(s, p, blob(128, 86, 66, 58))  # the head
    belly(s, p, cy=184, rx=54, ry=22)
    for k in range(3):  # glowing scales along the neck
        s.circle(86 + k * 42, 146, 5, fill=LAVA_LIGHT, stroke=ink_of(LAVA_DARK), sw=2)
    highlight(s, 92, 54, 16, 8)
    two_eyes(s, p, y=84, dx=28, r=20)
    cheeks(s, xs=(84, 172), y=106)
    mouth(s, p, "smile", y=110, w=10)
    s.path("M128 118 L128 132 M128 132 l-6 6 M128 132 l6 6", stroke="#E0304F", sw=4)


def v2048(s):  # a woolly mammoth: trunk, tusks, flappy ears and a tuft
    p = Pal(COLORS[2048], belly="#F8E3C4")
    tusk = s.linear([(0, "#FFFDF2"), (1, "#E8D4A8")], 0, 0, 0, 1)
    for side in (-1, 1):
        s.path(blob(128 + side * 86, 116, 36, 48), fill=s.body_fill(p.dark), stroke=p.ink, sw=LINE)
        s.path(blob(128 + side * 88, 118, 22, 32), fill="#E8A88A")
    base(s, p, round_body(cy=146, rx=80, ry=80), arms=False)
    for x, y, r in ((110, 64, 12), (126, 58, 13), (144, 62, 12)):  # tuft
        s.circle(x, y, r, fill=darken(p.c, 0.35), stroke=p.ink, sw=LINE_IN)
    for side in (-1, 1):  # short tusks curving up beside the trunk
        s.path("M%s 132 C%s 146 %s 150 %s 138 C%s 146 %s 150 %s 130Z" % (
            f(128 + side * 18), f(128 + side * 24), f(128 + side * 44), f(128 + side * 50), f(128 + side * 40),
            f(128 + side * 30), f(128 + side * 30)), fill=tusk, stroke=ink_of("#B9A070"), sw=LINE_IN)
    trunk = "M118 112 C116 132 118 146 134 150 C146 152 154 144 150 136 C146 140 136 142 134 134 C132 126 " \
            "138 118 138 112Z"
    s.path(trunk, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE_IN)
    for y in (124, 134):
        s.path("M%s %s q7 2 12 -2" % (f(120), f(y)), stroke=p.ink, sw=2.5, stroke_opacity=0.6)
    two_eyes(s, p, y=98, dx=32, r=20)
    cheeks(s, xs=(80, 176), y=124, op=0.45)


def v4096(s):  # an ash yeti: shaggy white fur, little horns, a blue face
    p = Pal(COLORS[4096], belly="#FFFFFF")
    p.ink = "#4A4E86"
    p.dark = "#C2D3F2"
    horn = s.linear([(0, "#FFFBEA"), (1, "#BFA6E0")], 0, 0, 0, 1)
    for side in (-1, 1):
        s.path("M%s 62 C%s 40 %s 26 %s 22 C%s 36 %s 52 %s 70Z" % (
            f(128 + side * 40), f(128 + side * 46), f(128 + side * 58), f(128 + side * 70), f(128 + side * 68),
            f(128 + side * 64), f(128 + side * 60)), fill=horn, stroke=ink_of("#8A70B0"), sw=LINE_IN)
    shaggy = blob(128, 144, 92, 88, n=96, radius=lambda t: 1 + 0.045 * (1 if int(t * 48 / math.pi) % 2 else -1))
    base(s, p, shaggy, arms=False)
    s.path("M66 112 C64 72 96 62 128 62 C160 62 192 72 190 112 C190 140 168 150 128 150 C88 150 66 140 66 112Z",
           fill="#9DC2F5", stroke=p.ink, sw=LINE_IN)
    for side in (-1, 1):  # long furry arms
        s.path(blob(128 + side * 92, 168, 16, 30), fill="#F4F8FF", stroke=p.ink, sw=LINE)
    two_eyes(s, p, y=100, dx=28, r=19, iris="#6FA8FF")
    cheeks(s, xs=(82, 174), y=124, op=0.55)
    mouth(s, p, "grin", y=124, w=14)


def v8192(s):  # an obsidian golem: stacked slabs held together by glowing seams
    p = Pal(COLORS[8192], belly="#D9CCFA")
    seam = LAVA
    shadow(s, rx=100)
    for x in (88, 168):  # blocky feet
        s.rect(x - 26, 206, 52, 28, rx=8, fill=p.dark, stroke=p.ink, sw=LINE)
    for side in (-1, 1):  # shoulder boulders and fists
        s.path(blob(128 + side * 90, 108, 34, 30), fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.rect(128 + side * 96 - 20, 160, 40, 40, rx=10, fill=p.dark, stroke=p.ink, sw=LINE)
        s.path("M%s 100 L%s 116 L%s 124" % (f(128 + side * 76), f(128 + side * 92), f(128 + side * 104)),
               stroke=seam, sw=4)
    d = "M52 92 L70 50 L120 36 L176 44 L204 84 L210 196 L186 218 L70 218 L46 196Z"
    body(s, p, d)
    s.path("M70 50 L96 78 L120 36 M176 44 L160 74 L204 84 M46 150 L70 160 M210 150 L186 160", stroke=seam, sw=5)
    s.path("M70 50 L96 78 L120 36 M176 44 L160 74 L204 84", stroke=LAVA_LIGHT, sw=2)
    belly(s, p, cy=182, rx=56, ry=30)
    highlight(s, 86, 70, 16, 8)
    two_eyes(s, p, y=112, dx=32, r=21, iris="#FFB84A")
    brows(s, p, y=84, dx=32, w=14, tilt=2, sw=8)
    mouth(s, p, "smile", y=134, w=14)


def v16384(s):  # a giant tortoise carrying a smoking volcano on its shell
    p = Pal(COLORS[16384], belly="#F4F0B4")
    shell = s.radial([(0, "#9A8AA0"), (0.7, ROCK), (1, "#3A2E40")], 0.4, 0.3, 0.8)
    shadow(s, rx=104)
    for x in (52, 96, 160, 204):
        s.ellipse(x, 220, 20, 14, fill=p.dark, stroke=p.ink, sw=LINE)
    # the shell, a volcano rising from it
    s.path("M14 190 C14 110 66 66 128 66 C190 66 242 110 242 190Z", fill=shell, stroke=ROCK_INK, sw=LINE)
    s.path("M84 76 C96 56 104 40 110 28 L146 28 C152 40 160 56 172 76 C150 82 106 82 84 76Z", fill=shell,
           stroke=ROCK_INK, sw=LINE_IN)
    s.path("M110 30 L146 30 C150 42 154 52 150 60 C144 62 142 48 138 44 C134 58 126 60 122 46 C118 56 108 56 "
           "106 44Z", fill=lava_fill(s), stroke=ink_of(LAVA_DARK), sw=4)
    for x, y, r in ((122, 14, 9), (140, 8, 7)):
        s.circle(x, y, r, fill="#D8D0E0", stroke="#6A5E7A", sw=3)
    for x, y in ((38, 150), (56, 108), (200, 108), (218, 150)):
        s.path(poly_d([(x - 16, y), (x - 8, y - 12), (x + 8, y - 12), (x + 16, y), (x + 8, y + 12), (x - 8, y + 12)]),
               stroke="#8A7A90", sw=4)
    # the head and body in front of the shell, face up high, the plate clear below
    body(s, p, round_body(cy=152, rx=74, ry=72))
    belly(s, p, rx=52, ry=32)
    highlight(s, 92, 112, 14, 7)
    two_eyes(s, p, y=122, dx=28, r=19, lid=0.3)
    cheeks(s, xs=(86, 170), y=142, op=0.45)
    mouth(s, p, "smile", y=142, w=11)


def v32768(s):  # a fire dragon: bat wings, swept horns and a puff of flame
    p = Pal(COLORS[32768], belly="#FFD6E2")
    memb = s.linear([(0, "#FF8A5A"), (1, "#A01A3A")], 0, 0, 0, 1)
    # squat wings spread out to the sides, so the tall horns make the outline (the phoenix's wings rise)
    wings = s.group("translate(0 170) scale(1 0.55) translate(0 -170)")
    wings.__enter__()
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        d = ("M%s 118 C%s 80 %s 40 %s 14 C%s 44 %s 60 %s 74 C%s 80 %s 96 %s 104 C%s 110 %s 124 %s 134 "
             "C%s 138 %s 150 %s 158Z") % (
            f(sx(64)), f(sx(86)), f(sx(110)), f(sx(124)), f(sx(128)), f(sx(126)), f(sx(124)), f(sx(120)),
            f(sx(118)), f(sx(122)), f(sx(112)), f(sx(110)), f(sx(114)), f(sx(100)), f(sx(96)), f(sx(80)))
        s.path(d, fill=memb, stroke=p.ink, sw=LINE)
        s.path("M%s 118 L%s 20 M%s 122 L%s 104 M%s 136 L%s 134" % (
            f(sx(66)), f(sx(122)), f(sx(70)), f(sx(120)), f(sx(74)), f(sx(112))), stroke=p.ink, sw=3.5)
    wings.__exit__()
    horn = s.linear([(0, "#3A2E40"), (1, "#8A7A90")], 0, 0, 0, 1)
    for side in (-1, 1):  # tall horns swept back
        s.path("M%s 78 C%s 50 %s 22 %s 6 C%s 36 %s 64 %s 86Z" % (
            f(128 + side * 22), f(128 + side * 26), f(128 + side * 44), f(128 + side * 74), f(128 + side * 66),
            f(128 + side * 58), f(128 + side * 52)), fill=horn, stroke=ROCK_INK, sw=LINE_IN)
    base(s, p, round_body(cy=150, rx=80, ry=78))
    for k in range(4):  # a row of belly-side scales down the brow
        s.path("M%s 62 l6 -10 l6 10Z" % f(110 + k * 12), fill=LAVA, stroke=ink_of(LAVA_DARK), sw=2.5)
    two_eyes(s, p, y=108, dx=30, r=20, iris="#FFD040")
    brows(s, p, y=84, dx=31, w=11, tilt=4)
    s.circle(116, 128, 3, fill=p.ink)
    s.circle(140, 128, 3, fill=p.ink)
    mouth(s, p, "grin", y=136, w=13)
    # a little puff of flame out of the corner of the mouth
    s.path(flame_d(212, 150, 16, 36, tips=2), fill=lava_fill(s), stroke=ink_of(LAVA_DARK), sw=4, rot=None)


def v65536(s):  # the volcano king: a crown of molten peaks, an obsidian cape, a flaming sceptre
    p = Pal(COLORS[65536], belly="#FFF4CC")
    p.ink = "#7A3F0A"
    cape = s.linear([(0, "#5A4A5E"), (1, "#221828")], 0, 0, 0, 1)
    g = gold_fill(s)
    ember_dots(s, [(26, 50, 7), (230, 58, 6), (22, 140, 5)])
    s.path("M28 224 C16 170 24 118 58 92 L198 92 C232 118 240 170 228 224Z", fill=cape, stroke="#120A18", sw=LINE)
    for side in (-1, 1):  # lava trim down the cape
        sx = lambda x: 128 + side * x
        s.path("M%s 100 C%s 130 %s 176 %s 222" % (f(sx(66)), f(sx(90)), f(sx(100)), f(sx(96))), stroke=LAVA, sw=8)
    king_body(s, p)
    sceptre_staff(s, (208, 118))
    s.path(flame_d(206, 112, 18, 44, tips=3), fill=lava_fill(s), stroke=ink_of(LAVA_DARK), sw=4)
    s.ellipse(212, 176, 14, 11, fill=p.c, stroke=p.ink, sw=LINE_IN)
    # crown of three volcano peaks, lava at their tips
    d = "M62 90 L64 50 L86 62 L102 22 L118 52 L128 16 L138 52 L154 22 L170 62 L192 50 L194 90 Q128 78 62 90Z"
    s.path(d, fill=g, stroke="#7A3F0A", sw=LINE_IN)
    for x, y in ((102, 22), (128, 16), (154, 22)):
        s.path("M%s %s l-8 16 l8 -4 l8 4Z" % (f(x), f(y)), fill=LAVA_DARK, stroke="#7A3F0A", sw=2.5)
    s.path("M62 82 Q128 70 194 82 L194 94 Q128 82 62 94Z", fill="#E09A10", stroke="#7A3F0A", sw=4)
    s.circle(128, 84, 8, fill="#FF5A2E", stroke="#7A3F0A", sw=3)
    s.circle(125, 81, 2.5, fill=WHITE)
    two_eyes(s, p, y=116, dx=30, r=20)
    brows(s, p, y=94, dx=31, w=11, tilt=2)
    cheeks(s, xs=(76, 180), y=136, op=0.45)
    # a fiery forked beard
    s.path("M104 136 C110 150 118 162 128 170 C138 162 146 150 152 136 C140 144 116 144 104 136Z",
           fill=lava_fill(s), stroke=ink_of(LAVA_DARK), sw=4)
    mouth(s, p, "smile", y=134, w=9)


def brick(s):  # a basalt block split by glowing lava cracks
    s.ellipse(128, 236, 100, 10, fill=INK, fill_opacity=0.16)
    s.rect(22, 30, 212, 200, rx=22, fill="#2E2434", stroke="#120A18", sw=LINE)
    face = s.linear([(0, "#6E6078"), (1, "#3E3246")], 0, 0, 0, 1)
    s.rect(30, 38, 196, 184, rx=16, fill=face)
    # basalt columns
    for x in (78, 128, 178):
        s.path("M%s 40 L%s 220" % (f(x), f(x + 2)), stroke="#2E2434", sw=4, stroke_opacity=0.7)
    s.rect(36, 44, 184, 14, rx=7, fill=WHITE, fill_opacity=0.18)
    crack = "M30 120 L66 112 L84 134 L116 124 L130 150 L160 140 L180 166 L226 158"
    s.path(crack, stroke=LAVA_DARK, sw=12)
    s.path(crack, stroke=LAVA, sw=6)
    s.path(crack, stroke=LAVA_LIGHT, sw=2)
    s.path("M150 40 L144 66 L156 86", stroke=LAVA, sw=5)
    s.path("M70 222 L80 196 L70 178", stroke=LAVA, sw=5)
    s.rect(22, 30, 212, 200, rx=22, stroke="#120A18", sw=LINE)


MONSTERS = {2: v2, 4: v4, 8: v8, 16: v16, 32: v32, 64: v64, 128: v128, 256: v256, 512: v512, 1024: v1024,
            2048: v2048, 4096: v4096, 8192: v8192, 16384: v16384, 32768: v32768, 65536: v65536}
BRICK = brick
