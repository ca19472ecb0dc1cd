"""The desert monster set: cacti, scorpions, camels and sand creatures in the sixteen value colours."""
import math
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, blob, smooth_open, smooth_closed, f, poly_d, \
    star_points, rounded_star
from parts import *
from palette import COLORS, GOLD, GOLD_LIGHT, GOLD_DARK
from default_set import base, gold_fill, crystal

SAND = "#F3D9A4"


def spines(s, pts, ink, size=5):
    for x, y in pts:
        s.path("M%s %s l%s %s M%s %s l%s %s" % (f(x - size), f(y), f(2 * size), 0, f(x), f(y - size), 0,
                                             f(2 * size)), stroke=ink, sw=2.2, stroke_opacity=0.75)


def flower(s, x, y, r, petal="#FF7AB6", heart="#FFE066", ink="#A02E66"):
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        s.circle(x + math.cos(a) * r * 0.7, y + math.sin(a) * r * 0.7, r * 0.55, fill=petal, stroke=ink, sw=3)
    s.circle(x, y, r * 0.42, fill=heart, stroke=ink, sw=2.5)


def d2(s):  # little barrel cactus with a flower
    p = Pal(COLORS[2])
    ribs = lambda t: 1 + 0.025 * math.cos(10 * t)
    base(s, p, blob(128, 146, 84, 82, n=80, radius=ribs), hl=(86, 96))
    for k in (-1, 1):
        s.path("M%s 70 C%s 110 %s 180 %s 220" % (f(128 + k * 40), f(128 + k * 70), f(128 + k * 74), f(128 + k * 50)),
               stroke=p.dark, sw=3, stroke_opacity=0.5)
    spines(s, [(58, 110), (198, 110), (52, 150), (204, 150), (96, 72), (160, 72)], p.ink)
    flower(s, 128, 62, 20)
    two_eyes(s, p, y=108, dx=30, r=21)
    cheeks(s, y=132)
    mouth(s, p, "smile", y=134, w=11)


def d4(s):  # oasis water drop
    p = Pal(COLORS[4])
    leaf = s.linear([(0, "#C9F08A"), (1, "#4FA03A")], 0, 0, 1, 1)
    lk = ink_of("#3F7F2A")
    shadow(s)
    feet(s, p)
    d = "M128 26 C150 70 214 100 214 154 C214 204 176 228 128 228 C80 228 42 204 42 154 C42 100 106 70 128 26Z"
    body(s, p, d, light=0.5)
    belly(s, p, cy=182)
    s.path("M92 76 C80 92 70 106 66 122", stroke=WHITE, sw=8, stroke_opacity=0.5)
    # a palm sprout on the tip
    for a, L in ((-160, 40), (-20, 40), (-120, 34), (-60, 34)):
        t = math.radians(a)
        tip = (128 + math.cos(t) * L, 26 + math.sin(t) * L * 0.6 + 6)
        s.path("M128 28 Q%s %s %s %s Q%s %s 128 28Z" % (f(128 + math.cos(t) * L * 0.5), f(tip[1] - 10), f(tip[0]),
                                                       f(tip[1]), f(128 + math.cos(t) * L * 0.6), f(tip[1] + 4)),
               fill=leaf, stroke=lk, sw=3.5)
    two_eyes(s, p, y=122, dx=30, r=21)
    cheeks(s, y=146)
    mouth(s, p, "open", y=144, w=9)


def d8(s):  # a little sun
    p = Pal(COLORS[8])
    ray = s.linear([(0, "#FFB23F"), (1, "#FF8A1E")], 0, 0, 0, 1)
    shadow(s)
    for k in range(12):
        a = math.radians(k * 30 - 90)
        tip = (128 + math.cos(a) * 120, 140 + math.sin(a) * 112)
        if tip[1] > 232:
            continue
        b1 = (128 + math.cos(a - 0.2) * 78, 140 + math.sin(a - 0.2) * 76)
        b2 = (128 + math.cos(a + 0.2) * 78, 140 + math.sin(a + 0.2) * 76)
        s.path(smooth_closed([b1, tip, b2], 0.25), fill=ray, stroke=ink_of("#E07010"), sw=LINE_IN)
    feet(s, p)
    body(s, p, round_body(cy=142, rx=86, ry=84), light=0.5)
    belly(s, p)
    highlight(s, 84, 92)
    two_eyes(s, p, y=104, dx=30, r=21, lid=0.3)
    cheeks(s, y=128, op=0.6)
    mouth(s, p, "smile", y=128, w=13)


def d16(s):  # fennec fox with huge ears
    p = Pal(COLORS[16], belly="#FFF1DE")
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        s.path(smooth_closed([(sx(22), 82), (sx(98), 4), (sx(84), 104)], 0.32), fill=s.body_fill(p.c),
               stroke=p.ink, sw=LINE)
        s.path(smooth_closed([(sx(38), 80), (sx(90), 24), (sx(80), 96)], 0.32), fill="#FFE0C8")
    base(s, p, round_body(cy=148, rx=84, ry=78))
    # white muzzle
    s.path("M84 122 C96 108 160 108 172 122 C164 144 92 144 84 122Z", fill="#FFF6EA")
    two_eyes(s, p, y=104, dx=32, r=21)
    s.ellipse(128, 118, 9, 6, fill="#3A2230")
    mouth(s, p, "cat", y=126, w=10)


def d32(s):  # prickly pear with pad ears
    p = Pal(COLORS[32])
    pad = s.radial([(0, "#B8E67A"), (1, "#5FA83A")], 0.4, 0.35, 0.7)
    pk = ink_of("#3F7F2A")
    for side in (-1, 1):
        s.ellipse(128 + side * 50, 52, 24, 36, fill=pad, stroke=pk, sw=LINE, rot=side * 24)
        spines(s, [(128 + side * 48, 40), (128 + side * 56, 60)], pk, 4)
    flower(s, 80, 26, 14, petal="#FFE066", heart="#FF9A3C", ink="#B07A10")
    base(s, p, round_body(cy=148, rx=84, ry=80))
    spines(s, [(56, 120), (200, 120), (60, 168), (196, 168), (92, 80), (164, 80)], p.ink)
    two_eyes(s, p, y=108, dx=30, r=21)
    cheeks(s, y=132)
    mouth(s, p, "buck", y=132, w=10)


def d64(s):  # scorpion
    p = Pal(COLORS[64])
    shadow(s, rx=96)
    # segmented tail arching over the head, stinger in front
    for i, (x, y, r) in enumerate(((196, 176, 16), (218, 140, 15), (222, 100, 14), (206, 64, 13), (176, 40, 12))):
        s.circle(x, y, r, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE_IN)
    s.path("M166 40 C150 34 140 44 144 60 C150 52 160 50 168 52Z", fill="#FFE7B0", stroke=p.ink, sw=LINE_IN)
    for side in (-1, 1):
        for y in (190, 208):
            x0 = 128 + side * 74
            s.path("M%s %s L%s %s L%s %s" % (f(x0), f(y), f(x0 + side * 24), f(y - 6), f(x0 + side * 32), f(y + 12)),
                   stroke=p.ink, sw=10)
    for side in (-1, 1):  # pincers
        cx = 128 + side * 96
        s.path("M%s 146 C%s 130 %s 116 %s 104" % (f(128 + side * 66), f(128 + side * 86), f(cx), f(cx)),
               stroke=p.ink, sw=16)
        s.path("M%s 146 C%s 130 %s 116 %s 104" % (f(128 + side * 66), f(128 + side * 86), f(cx), f(cx)),
               stroke=p.c, sw=8)
        s.path("M%s 112 C%s 96 %s 70 %s 64 C%s 74 %s 84 %s 88 C%s 84 %s 76 %s 70 C%s 84 %s 106 %s 112Z" % (
            f(cx - side * 16), f(cx - side * 22), f(cx - side * 10), f(cx + side * 2), f(cx + side * 4),
            f(cx + side * 2), f(cx - side * 2), f(cx + side * 6), f(cx + side * 14), f(cx + side * 20),
            f(cx + side * 24), f(cx + side * 16), f(cx - side * 16)), fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    body(s, p, blob(128, 156, 86, 70))
    for y in (106, 120):
        s.path("M%s %s Q128 %s %s %s" % (f(70), f(y + 30), f(y + 18), f(186), f(y + 30)), stroke=p.dark, sw=0.1,
               stroke_opacity=0)
    belly(s, p, cy=184, ry=30)
    highlight(s, 84, 118)
    two_eyes(s, p, y=124, dx=30, r=20)
    brows(s, p, y=98, dx=31, w=12, tilt=4)
    mouth(s, p, "fangs", y=146, w=12)


def d128(s):  # scarab beetle
    p = Pal(COLORS[128])
    shell = s.radial([(0, "#C9A8FF"), (0.6, "#7E52D8"), (1, "#4A2A96")], 0.4, 0.3, 0.8)
    sk = ink_of("#4A2A96")
    for side in (-1, 1):  # antennae
        s.path("M%s 70 C%s 40 %s 26 %s 30" % (f(128 + side * 20), f(128 + side * 30), f(128 + side * 50),
                                              f(128 + side * 60)), stroke=p.ink, sw=LINE_IN)
        s.circle(128 + side * 62, 30, 8, fill=p.c, stroke=p.ink, sw=LINE_IN)
    shadow(s, rx=96)
    for side in (-1, 1):
        for y, L in ((146, 30), (176, 32), (204, 28)):
            x0 = 128 + side * 80
            s.path("M%s %s L%s %s L%s %s" % (f(x0), f(y), f(x0 + side * L), f(y - 8), f(x0 + side * (L + 6)),
                                             f(y + 10)), stroke=p.ink, sw=8)
    feet(s, p)
    # shell wings over the back, parted to show the body
    s.path("M40 156 C34 96 76 60 124 62 L112 206 C70 206 44 190 40 156Z", fill=shell, stroke=sk, sw=LINE)
    s.path("M216 156 C222 96 180 60 132 62 L144 206 C186 206 212 190 216 156Z", fill=shell, stroke=sk, sw=LINE)
    body(s, p, blob(128, 150, 64, 78))
    # a little horn
    s.path("M120 76 C118 56 124 44 134 38 C134 52 138 64 136 76Z", fill="#FFE7B0", stroke=p.ink, sw=LINE_IN)
    belly(s, p, rx=46, ry=34)
    s.ellipse(58, 100, 10, 5, fill=WHITE, fill_opacity=0.5, rot=-50)
    two_eyes(s, p, y=108, dx=26, r=20)
    cheeks(s, xs=(90, 166), y=132, rx=8)
    mouth(s, p, "smile", y=132, w=9)


def d256(s):  # frilled lizard
    p = Pal(COLORS[256])
    frill = s.radial([(0, "#FFE38A"), (0.6, "#FFB23F"), (1, "#F2762E")], 0.5, 0.55, 0.6)
    fk = ink_of("#D0602A")
    pts = []
    for k in range(19):
        a = math.radians(180 + 180 * k / 18)
        r = 118 if k % 2 == 0 else 96
        pts.append((128 + math.cos(a) * r, 136 + math.sin(a) * r))
    d = "M20 160 " + " ".join("L%s %s" % (f(x), f(y)) for x, y in pts) + " L236 160Z"
    s.path(d, fill=frill, stroke=fk, sw=LINE_IN)
    for k in range(0, 19, 2):
        a = math.radians(180 + 180 * k / 18)
        s.line(128 + math.cos(a) * 70, 136 + math.sin(a) * 70, 128 + math.cos(a) * 112, 136 + math.sin(a) * 112,
               fk, 3, stroke_opacity=0.6)
    # tail
    s.path("M176 210 C214 218 238 200 244 178", stroke=p.ink, sw=18)
    s.path("M176 210 C214 218 238 200 244 178", stroke=p.c, sw=9)
    base(s, p, round_body(cy=150, rx=80, ry=78))
    for x, y, r in ((64, 140, 5), (192, 136, 6), (74, 164, 4)):
        s.circle(x, y, r, fill=p.dark, fill_opacity=0.55)
    two_eyes(s, p, y=108, dx=30, r=21)
    cheeks(s, y=132, op=0.4)
    mouth(s, p, "grin", y=128, w=14)


def d512(s):  # desert owl
    p = Pal(COLORS[512], belly="#DCE4FF")
    for side in (-1, 1):  # ear tufts
        s.path("M%s 76 C%s 52 %s 32 %s 18 C%s 40 %s 62 %s 84Z" % (
            f(128 + side * 30), f(128 + side * 40), f(128 + side * 54), f(128 + side * 76), f(128 + side * 74),
            f(128 + side * 74), f(128 + side * 66)), fill=p.dark, stroke=p.ink, sw=LINE)
    shadow(s)
    for x in (104, 152):  # talons
        s.path("M%s 220 l-8 12 M%s 220 l0 14 M%s 220 l8 12" % (f(x), f(x), f(x)), stroke="#E8A020", sw=6)
    for side in (-1, 1):  # folded wings
        s.path("M%s 110 C%s 140 %s 190 %s 214 C%s 190 %s 150 %s 120Z" % (
            f(128 + side * 76), f(128 + side * 104), f(128 + side * 96), f(128 + side * 70), f(128 + side * 84),
            f(128 + side * 88), f(128 + side * 80)), fill=p.dark, stroke=p.ink, sw=LINE)
    body(s, p, round_body(cy=146, rx=82, ry=82))
    belly(s, p)
    for x in (108, 128, 148):  # feather marks on the plate edge
        s.path("M%s 214 q6 6 12 0" % f(x - 6), stroke=mix(p.belly, p.c, 0.6), sw=3)
    for side in (-1, 1):  # feathered eye rings
        s.circle(128 + side * 32, 104, 32, fill=lighten(p.c, 0.4), stroke=p.ink, sw=LINE_IN)
    two_eyes(s, p, y=104, dx=32, r=24, iris="#FFB84A")
    s.path("M118 122 L138 122 L128 140Z", fill="#FFB23F", stroke=ink_of("#C07010"), sw=4)


def d1024(s):  # genie in a turban
    p = Pal(COLORS[1024])
    wisp = s.body_fill(p.c)
    shadow(s, rx=50)
    for x, y, r in ((30, 60, 6), (226, 70, 7), (220, 200, 5)):
        sparkle(s, x, y, r * 1.5, fill="#FFF3A0", stroke="#E0A020")
    # body narrowing into a curling wisp
    d = ("M48 134 C48 84 84 62 128 62 C172 62 208 84 208 134 C208 190 176 210 150 214 "
         "C150 226 168 232 176 226 C172 244 130 246 122 222 C92 214 48 196 48 134Z")
    for side in (-1, 1):  # arms with gold cuffs
        s.ellipse(128 + side * 80, 164, 18, 13, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
        s.ellipse(128 + side * 72, 160, 6, 14, fill=GOLD, stroke=ink_of(GOLD_DARK), sw=3, rot=side * 35)
    body(s, p, d)
    belly(s, p, cy=168, ry=32)
    highlight(s, 82, 96)
    # turban with a gem and a feather
    s.path("M132 40 C140 18 160 8 170 14 C158 20 148 32 144 44Z", fill="#7FE0C8", stroke="#1E6A5A", sw=3.5)
    s.path("M52 94 C46 54 86 30 128 30 C170 30 210 54 204 94 C180 80 76 80 52 94Z", fill="#FFF0F8",
           stroke="#8A4A7A", sw=LINE_IN)
    s.path("M66 74 C100 58 156 58 190 74 M58 86 C96 70 160 70 198 86", stroke="#E0B8D8", sw=4)
    s.path("M128 44 L140 58 L128 72 L116 58Z", fill="#34D27A", stroke="#1E5A3A", sw=3.5)
    s.circle(124, 54, 3, fill=WHITE)
    two_eyes(s, p, y=112, dx=30, r=20)
    cheeks(s, y=134)
    mouth(s, p, "smile", y=134, w=11)


def d2048(s):  # camel: a wide torso with two humps, the head raised on a neck at the left
    p = Pal(COLORS[2048], belly="#F8E3C4")
    shadow(s, rx=100)
    for x in (66, 96, 168, 198):  # legs
        s.rect(x - 11, 196, 22, 36, rx=10, fill=p.dark, stroke=p.ink, sw=LINE)
    for x in (124, 184):  # humps
        s.path(blob(x, 108, 40, 40), fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    # tail
    s.path("M226 150 C238 160 240 176 234 188", stroke=p.ink, sw=9)
    s.path("M226 150 C238 160 240 176 234 188", stroke=p.c, sw=3)
    body(s, p, blob(136, 164, 98, 56))
    # rug over the humps
    s.path("M112 86 C130 106 170 106 196 86 L204 116 C170 132 126 132 104 116Z", fill="#E0454F", stroke="#7A1020",
           sw=4)
    s.path("M108 108 C132 124 172 124 200 108", stroke=GOLD, sw=3.5)
    for x in (110, 132, 154, 176, 198):
        s.circle(x, 124 + (4 if 120 < x < 190 else 0), 4, fill=GOLD, stroke="#7A1020", sw=2)
    belly(s, p, cy=180, rx=58, ry=32)
    # neck and head
    s.path("M60 160 C54 130 54 110 62 92", stroke=p.ink, sw=44)
    s.path("M60 160 C54 130 54 110 62 92", stroke=p.c, sw=30)
    s.path(blob(70, 78, 48, 42), fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    for side in (-1, 1):
        s.ellipse(70 + side * 46, 50, 11, 7, fill=p.dark, stroke=p.ink, sw=LINE_IN, rot=side * 35)
    s.ellipse(54, 70, 10, 6, fill=WHITE, fill_opacity=0.5, rot=-30)
    eyes(s, p, [(52, 72, 15), (88, 72, 15)], lid=0.38)
    s.ellipse(70, 100, 26, 13, fill=lighten(p.c, 0.35), stroke=p.ink, sw=3.5)
    s.path("M58 96 q4 -4 8 0 M74 96 q4 -4 8 0", stroke=p.ink, sw=3)
    s.path("M62 106 Q70 112 78 106", stroke=p.ink, sw=3.5)


def d4096(s):  # mummy
    p = Pal(COLORS[4096], belly="#FFFFFF")
    p.ink = "#5A5470"
    p.dark = "#CFC8B8"
    wrap = "#F6F1E4"
    p.c = wrap
    base(s, p, round_body(cy=146, rx=84, ry=82), belly_on=False, hl=None)
    # bandage bands with a gap for the eyes and the plate
    lk = "#B8AE96"
    for y in (78, 142, 160, 208):
        half = 84 * math.sqrt(max(0.0, 1 - ((y - 146) / 82.0) ** 2)) - 5
        s.path("M%s %s L%s %s" % (f(128 - half), f(y + 5), f(128 + half), f(y - 5)), stroke=lk, sw=3,
               stroke_opacity=0.7)
    # dark eye slit
    s.path("M60 94 C80 84 176 82 196 92 C198 112 190 124 176 126 C140 118 116 118 80 126 C66 124 58 110 60 94Z",
           fill="#3A3050", stroke=p.ink, sw=LINE_IN)
    belly(s, p, fill="#FFFFFF")
    p2 = Pal(COLORS[4096])
    p2.ink = "#3A3050"
    two_eyes(s, p2, y=106, dx=32, r=18, iris="#7FD0FF")
    # bandage strips over the edges of the slit, so the eyes peek out between them
    for y, tilt in ((86, 3), (128, -3)):
        half = 84 * math.sqrt(max(0.0, 1 - ((y - 146) / 82.0) ** 2)) - 4
        d = "M%s %s L%s %s" % (f(128 - half), f(y + tilt), f(128 + half), f(y - tilt))
        s.path(d, stroke=p.ink, sw=15)
        s.path(d, stroke=wrap, sw=10)
    # loose bandage end
    s.path("M204 150 C226 156 232 176 220 194 L210 186 C218 174 214 164 200 160Z", fill=wrap, stroke=p.ink, sw=4)
    mouth(s, p2, "smile", y=132, w=9)


def d8192(s):  # night moth
    p = Pal(COLORS[8192], belly="#D9CCFA")
    wing = s.linear([(0, "#B89AFF"), (1, "#4A2A96")], 0, 0, 0, 1)
    wk = "#2A1050"
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        s.path("M%s 110 C%s 60 %s 20 %s 30 C%s 60 %s 110 %s 140Z" % (
            f(sx(40)), f(sx(70)), f(sx(110)), f(sx(124)), f(sx(132)), f(sx(124)), f(sx(70))),
            fill=wing, stroke=wk, sw=LINE)
        s.path("M%s 150 C%s 160 %s 200 %s 212 C%s 214 %s 190 %s 160Z" % (
            f(sx(70)), f(sx(112)), f(sx(120)), f(sx(100)), f(sx(86)), f(sx(74)), f(sx(64))),
            fill=wing, stroke=wk, sw=LINE)
        s.circle(sx(98), 70, 14, fill="#FFD25A", stroke=wk, sw=4)
        s.circle(sx(98), 70, 6, fill=wk)
        s.circle(sx(96), 186, 8, fill="#FFD25A", stroke=wk, sw=3)
    for side in (-1, 1):  # feathery antennae
        sx = lambda x: 128 + side * x
        s.path("M%s 74 C%s 50 %s 30 %s 16" % (f(sx(16)), f(sx(20)), f(sx(30)), f(sx(48))), stroke=p.ink, sw=LINE_IN)
        for k in range(4):
            y = 62 - k * 12
            x = sx(18 + k * 7)
            s.path("M%s %s l%s -6 M%s %s l%s 6" % (f(x), f(y), f(side * 9), f(x), f(y), f(side * 9)), stroke=p.ink,
                   sw=3)
    base(s, p, round_body(cy=148, rx=72, ry=80), arms=False)
    s.path("M92 70 C104 62 152 62 164 70 C150 80 106 80 92 70Z", fill="#F0E8FF", fill_opacity=0.7)
    two_eyes(s, p, y=112, dx=28, r=21, iris="#FFB84A")
    cheeks(s, xs=(86, 170), y=136, op=0.45)
    mouth(s, p, "smile", y=138, w=10)


def d16384(s):  # saguaro titan with a flower crown
    p = Pal(COLORS[16384], belly="#F4F0B4")
    arm = s.body_fill(p.c)
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        d = "M%s 150 L%s 150 C%s 150 %s 140 %s 120 L%s 60 C%s 46 %s 46 %s 60 L%s 124 C%s 162 %s 176 %s 176 L%s 176Z" % (
            f(sx(70)), f(sx(84)), f(sx(92)), f(sx(96)), f(sx(96)), f(sx(96)), f(sx(96)), f(sx(120)), f(sx(120)),
            f(sx(120)), f(sx(120)), f(sx(104)), f(sx(84)), f(sx(70)))
        s.path(d, fill=arm, stroke=p.ink, sw=LINE)
        spines(s, [(sx(108), 70), (sx(108), 100)], p.ink, 4)
        flower(s, sx(108), 52, 10, petal="#FFFFFF", heart="#FFD040", ink="#8A8A66")
    d = "M60 226 L60 96 C60 40 196 40 196 96 L196 226Z"
    shadow(s)
    feet(s, p)
    body(s, p, "M62 222 C54 222 56 200 56 180 L56 100 C56 34 200 34 200 100 L200 180 C200 200 202 222 194 222Z")
    for x in (84, 172):
        s.path("M%s 66 L%s 214" % (f(x), f(x)), stroke=p.dark, sw=3, stroke_opacity=0.5)
    belly(s, p, cy=180, rx=54, ry=34)
    highlight(s, 86, 74)
    spines(s, [(70, 140), (186, 140), (70, 196), (186, 196)], p.ink)
    for k, x in enumerate((96, 128, 160)):  # flower crown
        flower(s, x, 48 if k == 1 else 56, 14, petal="#FF7AB6" if k != 1 else "#FFE066",
               heart="#FFE066" if k != 1 else "#FF7A3C")
    two_eyes(s, p, y=104, dx=30, r=21)
    cheeks(s, y=128, op=0.4)
    mouth(s, p, "grin", y=126, w=13)


def d32768(s):  # phoenix
    p = Pal(COLORS[32768], belly="#FFD6E2")
    fire = s.linear([(0, "#FFE066"), (0.5, "#FF9A3C"), (1, "#E0304F")], 0, 0, 0, 1)
    fk = "#8A1030"
    for side in (-1, 1):  # flame wings
        sx = lambda x: 128 + side * x
        d = ("M%s 130 C%s 100 %s 60 %s 30 C%s 60 %s 70 %s 80 C%s 70 %s 56 %s 50 C%s 80 %s 96 %s 110 "
             "C%s 110 %s 106 %s 100 C%s 130 %s 160 %s 176Z") % (
            f(sx(70)), f(sx(90)), f(sx(100)), f(sx(126)), f(sx(122)), f(sx(124)), f(sx(118)), f(sx(116)),
            f(sx(110)), f(sx(110)), f(sx(124)), f(sx(120)), f(sx(108)), f(sx(120)), f(sx(128)), f(sx(130)),
            f(sx(118)), f(sx(96)), f(sx(76)))
        s.path(d, fill=fire, stroke=fk, sw=LINE_IN)
    # flame crest
    s.path("M96 74 C92 50 104 34 110 24 C112 40 118 46 122 50 C122 30 130 16 140 8 C140 28 146 40 150 50 "
           "C154 40 162 34 170 32 C166 48 168 62 160 76Z", fill=fire, stroke=fk, sw=LINE_IN)
    # tail feathers
    for side in (-1, 1):
        for dy in (0, 16):
            d = "M%s %s C%s %s %s %s %s %s" % (f(128 + side * 40), f(196 + dy), f(128 + side * 80), f(210 + dy),
                                               f(128 + side * 100), f(196 + dy), f(128 + side * 116), f(206 + dy))
            s.path(d, stroke=fk, sw=14)
            s.path(d, stroke="#FFB23F", sw=7)
    shadow(s)
    feet(s, p)
    body(s, p, round_body(cy=148, rx=78, ry=78))
    belly(s, p)
    highlight(s, 90, 100)
    two_eyes(s, p, y=108, dx=28, r=20, iris="#FFB84A", lash=True)
    s.path("M118 126 L138 126 L128 142Z", fill="#FFD040", stroke=ink_of("#C08010"), sw=4)
    cheeks(s, y=132, op=0.5)


def d65536(s):  # pharaoh king
    p = Pal(COLORS[65536], belly="#FFF4CC")
    p.ink = "#7A3F0A"
    g = gold_fill(s)
    blue = "#2F5FD0"
    for x, y, r in ((24, 40, 9), (232, 40, 9), (20, 150, 6), (236, 150, 6)):
        sparkle(s, x, y, r * 1.5, fill="#FFF3A0", stroke="#E0A020")
    # nemes headdress: a gold hood whose striped lappets fall to the shoulders
    s.path("M44 196 C40 150 44 110 50 84 C58 42 92 22 128 22 C164 22 198 42 206 84 C212 110 216 150 212 196Z",
           fill=g, stroke="#7A3F0A", sw=LINE_IN)
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        s.path("M%s 110 L%s 110 L%s 196 L%s 196Z" % (f(sx(58)), f(sx(84)), f(sx(86)), f(sx(58))), fill=blue,
               stroke="#7A3F0A", sw=4)
        for y in (124, 140, 156, 172, 188):
            s.line(sx(60), y, sx(84), y, GOLD, 5)
    shadow(s)
    feet(s, p)
    body(s, p, round_body(cy=152, rx=74, ry=76), light=0.45, shade=0.3)
    # headdress front band over the brow
    s.path("M58 96 C64 56 94 40 128 40 C162 40 192 56 198 96 C172 84 84 84 58 96Z", fill=g, stroke="#7A3F0A",
           sw=LINE_IN)
    for k in range(-3, 4):
        s.path("M%s 48 L%s 88" % (f(128 + k * 16), f(128 + k * 19)), stroke=blue, sw=5)
    # cobra at the brow
    s.path("M128 42 C116 40 116 24 128 20 C140 24 140 40 128 42Z", fill="#34D27A", stroke="#1E5A3A", sw=3.5)
    s.circle(128, 30, 3.5, fill="#FF3B5C")
    # broad collar across the chest, above the plate
    s.path("M64 140 C90 162 166 162 192 140 L196 150 C168 176 88 176 60 150Z", fill=blue, stroke="#7A3F0A", sw=4)
    s.path("M66 146 C92 166 164 166 190 146", stroke=GOLD, sw=4)
    belly(s, p, cy=192, ry=28, rx=50)
    # crook held at the side
    s.path("M214 230 L214 120 C214 100 238 100 238 118", stroke="#7A3F0A", sw=12)
    s.path("M214 230 L214 120 C214 100 238 100 238 118", stroke=GOLD, sw=6)
    for y in (150, 180, 210):
        s.line(208, y, 220, y, blue, 4)
    s.ellipse(208, 170, 13, 10, fill=p.c, stroke=p.ink, sw=LINE_IN)
    two_eyes(s, p, y=112, dx=28, r=19)
    for side in (-1, 1):  # painted eye wings
        s.path("M%s 110 L%s 104" % (f(128 + side * 48), f(128 + side * 58)), stroke=p.ink, sw=4)
    mouth(s, p, "smile", y=134, w=9)
    # braided beard
    s.path("M122 140 L134 140 L132 158 L124 158Z", fill=blue, stroke="#7A3F0A", sw=3)


def brick(s):  # cracked adobe block
    s.ellipse(128, 236, 100, 10, fill=INK, fill_opacity=0.16)
    s.rect(22, 30, 212, 200, rx=22, fill="#8A5A34", stroke="#4A2E16", sw=LINE)
    face = s.linear([(0, "#F2B47A"), (1, "#C97A42")], 0, 0, 0, 1)
    s.rect(30, 38, 196, 184, rx=16, fill=face)
    s.rect(36, 44, 184, 16, rx=8, fill=WHITE, fill_opacity=0.3)
    s.rect(30, 196, 196, 26, rx=12, fill="#A8602E", fill_opacity=0.45)
    # straw flecks, cracks and chipped corner
    for x, y, a in ((70, 90, 20), (160, 76, -30), (190, 150, 10), (90, 170, -15), (130, 120, 40), (60, 140, 70)):
        t = math.radians(a)
        s.line(x, y, x + math.cos(t) * 12, y + math.sin(t) * 12, "#FFE3A0", 3)
    s.path("M226 110 L196 124 L204 146 L178 166", stroke="#5A341A", sw=4)
    s.path("M40 60 L62 74 L58 92", stroke="#5A341A", sw=4)
    s.rect(22, 30, 212, 200, rx=22, stroke="#4A2E16", sw=LINE)


MONSTERS = {2: d2, 4: d4, 8: d8, 16: d16, 32: d32, 64: d64, 128: d128, 256: d256, 512: d512, 1024: d1024,
            2048: d2048, 4096: d4096, 8192: d8192, 16384: d16384, 32768: d32768, 65536: d65536}
BRICK = brick
