"""The default monster set: round, friendly monsters, one colour and silhouette per value."""
import math
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, blob, smooth_open, smooth_closed, f, poly_d, \
    star_points, rounded_star
from parts import *
from palette import COLORS, GOLD, GOLD_LIGHT, GOLD_DARK, CREAM


def gold_fill(s):
    return s.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 0.4, 1)


def base(s, p, d, feet_xs=(96, 160), feet_y=224, arms=True, belly_on=True, hl=(84, 92)):
    """Shadow, feet, arms, body, belly plate, highlight: the common lower layers."""
    shadow(s)
    if feet_xs:
        feet(s, p, feet_xs, feet_y)
    if arms:
        for side in (-1, 1):
            s.ellipse(128 + side * 84, 168, 17, 12, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
    body(s, p, d)
    if belly_on:
        belly(s, p)
    if hl:
        highlight(s, *hl)


def m2(s):
    p = Pal(COLORS[2])
    leaf = s.linear([(0, "#C9F08A"), (1, "#5FA83A")], 0, 0, 1, 1)
    s.path("M128 72 C126 58 130 46 136 36", stroke=ink_of("#5FA83A"), sw=LINE_IN)
    s.path("M132 44 C118 26 98 28 90 34 C98 48 118 52 132 44Z", fill=leaf, stroke=ink_of("#5FA83A"), sw=LINE_IN)
    s.path("M136 38 C146 18 166 16 176 22 C170 38 150 44 136 38Z", fill=leaf, stroke=ink_of("#5FA83A"), sw=LINE_IN)
    base(s, p, round_body(cy=148, rx=82, ry=78))
    two_eyes(s, p, y=108, dx=30, r=22)
    cheeks(s, y=130)
    mouth(s, p, "smile", y=132, w=12)


def m4(s):
    p = Pal(COLORS[4])
    for side in (-1, 1):
        x = 128 + side * 62
        s.circle(x, 70, 27, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.circle(x, 72, 14, fill="#FFB3CB")
    base(s, p, round_body(cy=144, rx=86, ry=82))
    two_eyes(s, p, y=104, dx=31, r=23)
    cheeks(s, y=128)
    mouth(s, p, "open", y=126, w=12)


def m8(s):
    p = Pal(COLORS[8])
    for side in (-1, 1):
        s.path("M%s 70 C%s 50 %s 36 %s 24" % (f(128 + side * 26), f(128 + side * 30), f(128 + side * 44),
                                              f(128 + side * 56)), stroke=p.ink, sw=LINE_IN)
        s.circle(128 + side * 58, 22, 11, fill="#FF8FB8", stroke=p.ink, sw=LINE_IN)
        s.circle(128 + side * 58 - 3, 18, 3.5, fill=WHITE, fill_opacity=0.8)
    base(s, p, round_body(cy=144, rx=84, ry=82, squish=0.06))
    eye(s, 128, 100, 34, p, look=(0.05, 0.1))
    cheeks(s, xs=(78, 178), y=118)
    mouth(s, p, "tooth", y=134, w=12)


def m16(s):
    p = Pal(COLORS[16])
    # tail behind, to the right
    s.path("M196 196 C236 190 240 140 222 120", stroke=p.ink, sw=24)
    s.path("M196 196 C236 190 240 140 222 120", stroke=p.c, sw=13)
    s.circle(222, 120, 9, fill=p.light)
    for side in (-1, 1):
        x0 = 128 + side * 74
        pts = [(128 + side * 30, 70), (128 + side * 78, 22), (128 + side * 84, 96)]
        s.path(smooth_closed(pts, tension=0.35), fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.path(smooth_closed([(128 + side * 44, 70), (128 + side * 74, 40), (128 + side * 76, 84)], 0.35),
               fill="#FFC2D1")
    base(s, p, round_body(cy=144, rx=86, ry=82))
    for dx in (-12, 0, 12):  # tiger marks
        s.path("M%s 64 L%s 78" % (f(128 + dx), f(128 + dx * 0.8)), stroke=p.dark, sw=5)
    two_eyes(s, p, y=104, dx=32, r=22)
    for side in (-1, 1):
        for dy in (-4, 6):
            s.line(128 + side * 58, 124 + dy * 0.4, 128 + side * 96, 118 + dy * 1.4, p.ink, 3)
    s.path("M122 118 L134 118 L128 124Z", fill="#FF6F91", stroke=p.ink, sw=2.5)
    mouth(s, p, "cat", y=128, w=12)


def m32(s):
    p = Pal(COLORS[32])
    inner = "#FFE0EF"
    # left ear straight up, right ear flopped
    s.path(smooth_closed([(92, 80), (82, 40), (90, 6), (106, 10), (114, 44), (116, 78)]),
           fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    s.path(smooth_closed([(96, 70), (92, 38), (97, 18), (104, 20), (107, 44), (108, 70)]), fill=inner)
    s.path(smooth_closed([(142, 76), (152, 36), (176, 18), (214, 30), (206, 44), (178, 46), (164, 80)]),
           fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    s.path(smooth_closed([(154, 64), (162, 40), (182, 30), (202, 34), (180, 40), (166, 66)]), fill=inner)
    base(s, p, round_body(cy=146, rx=84, ry=80))
    s.circle(128, 74, 9, fill=WHITE, fill_opacity=0.7)  # fluffy tuft
    s.circle(118, 78, 7, fill=WHITE, fill_opacity=0.7)
    two_eyes(s, p, y=106, dx=31, r=22)
    cheeks(s, y=130)
    s.ellipse(128, 124, 6, 4.5, fill="#E0457F")
    mouth(s, p, "buck", y=130, w=11)


def m64(s):
    p = Pal(COLORS[64])
    horn = s.linear([(0, "#FFFBEA"), (1, "#F2CF8A")], 0, 0, 0, 1)
    # arrow tail on the left
    s.path("M64 200 C20 204 14 168 30 146", stroke=p.ink, sw=16)
    s.path("M64 200 C20 204 14 168 30 146", stroke=p.c, sw=7)
    s.path("M30 124 L46 150 L16 150Z", fill=p.c, stroke=p.ink, sw=LINE_IN)
    for side in (-1, 1):
        pts = [(128 + side * 28, 72), (128 + side * 54, 14), (128 + side * 64, 84)]
        s.path("M%s 74 C%s 50 %s 30 %s 14 C%s 34 %s 60 %s 82Z" % (
            f(128 + side * 28), f(128 + side * 34), f(128 + side * 44), f(128 + side * 62),
            f(128 + side * 68), f(128 + side * 70), f(128 + side * 64)), fill=horn, stroke=ink_of("#C9A04F"),
            sw=LINE_IN)
    base(s, p, round_body(cy=146, rx=90, ry=80))
    two_eyes(s, p, y=106, dx=31, r=21, look=(0.15, 0.05))
    brows(s, p, y=78, dx=33, w=14, tilt=5)
    cheeks(s, y=130, op=0.35)
    mouth(s, p, "fangs", y=130, w=15)


def m128(s):
    p = Pal(COLORS[128])
    # curly swirl on top
    s.path("M128 68 C120 40 146 28 154 44 C160 58 140 62 138 50", stroke=p.ink, sw=15)
    s.path("M128 68 C120 40 146 28 154 44 C160 58 140 62 138 50", stroke=p.c, sw=7)
    shadow(s)
    for x in (78, 128, 178):  # three round feet
        s.ellipse(x, 224, 20, 14, fill=p.dark, stroke=p.ink, sw=LINE)
    for side in (-1, 1):
        s.ellipse(128 + side * 84, 166, 17, 12, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
    body(s, p, round_body(cy=144, rx=88, ry=82))
    belly(s, p)
    highlight(s, 80, 88)
    eyes(s, p, [(82, 108, 18), (128, 96, 23), (174, 108, 18)])
    cheeks(s, xs=(70, 186), y=130, op=0.4)
    mouth(s, p, "o", y=126, w=12)


def m256(s):
    p = Pal(COLORS[256])
    spike = s.linear([(0, "#FFE38A"), (1, "#FFB23F")], 0, 0, 0, 1)
    # a ridge of plates over the head
    for i, a in enumerate(range(-150, -25, 25)):
        t = math.radians(a)
        cx, cy = 128 + math.cos(t) * 78, 146 + math.sin(t) * 88
        n = (math.cos(t), math.sin(t))
        tip = (cx + n[0] * 34, cy + n[1] * 34)
        side = (-n[1] * 16, n[0] * 16)
        pts = [(cx - side[0], cy - side[1]), tip, (cx + side[0], cy + side[1])]
        s.path(smooth_closed(pts, tension=0.3), fill=spike, stroke=ink_of("#E08A20"), sw=LINE_IN)
    base(s, p, round_body(cy=146, rx=82, ry=86, squish=0.1))
    for x, y, r in ((62, 132, 7), (194, 140, 8), (72, 158, 5)):  # freckles
        s.circle(x, y, r, fill=p.dark, fill_opacity=0.55)
    two_eyes(s, p, y=104, dx=30, r=22)
    cheeks(s, y=128, op=0.4)
    mouth(s, p, "grin", y=126, w=14)


def m512(s):
    p = Pal(COLORS[512])
    wing = s.linear([(0, lighten(p.c, 0.1)), (1, darken(p.c, 0.35))], 0, 0, 0, 1)
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        d = ("M%s 120 C%s 90 %s 54 %s 40 C%s 70 %s 96 %s 110 C%s 112 %s 126 %s 140 "
             "C%s 138 %s 148 %s 164 C%s 162 %s 170 %s 176Z") % (
            f(sx(60)), f(sx(84)), f(sx(110)), f(sx(126)), f(sx(128)), f(sx(126)), f(sx(124)),
            f(sx(112)), f(sx(110)), f(sx(110)), f(sx(98)), f(sx(96)), f(sx(96)), f(sx(84)), f(sx(80)), f(sx(70)))
        s.path(d, fill=wing, stroke=p.ink, sw=LINE)
        s.path("M%s 118 L%s 56 M%s 124 L%s 110 M%s 140 L%s 140" % (f(sx(70)), f(sx(120)), f(sx(74)), f(sx(118)),
                                                                  f(sx(76)), f(sx(104))), stroke=p.ink, sw=3)
        s.path(smooth_closed([(128 + side * 34, 72), (128 + side * 58, 26), (128 + side * 72, 90)], 0.3),
               fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
        s.path(smooth_closed([(128 + side * 44, 72), (128 + side * 57, 44), (128 + side * 64, 80)], 0.3),
               fill="#9DB3FF")
    base(s, p, round_body(cy=146, rx=80, ry=80), arms=False)
    two_eyes(s, p, y=106, dx=30, r=22)
    cheeks(s, y=130, op=0.4)
    mouth(s, p, "fang", y=130, w=13)


def ram_horn(s, side, colour):
    sx = lambda x: 128 + side * x
    d = ("M%s 62 C%s 28 %s 22 %s 40 C%s 58 %s 100 %s 104 C%s 108 %s 92 %s 82 "
         "C%s 74 %s 76 %s 84 C%s 80 %s 74 %s 70Z") % (
        f(sx(30)), f(sx(60)), f(sx(104)), f(sx(118)), f(sx(130)), f(sx(118)), f(sx(100)),
        f(sx(88)), f(sx(84)), f(sx(90)), f(sx(96)), f(sx(104)), f(sx(102)), f(sx(100)), f(sx(74)), f(sx(52)))
    s.path(d, fill=colour, stroke=ink_of("#B9812F"), sw=LINE_IN)
    s.path("M%s 46 C%s 40 %s 50 %s 62 M%s 36 C%s 36 %s 42 %s 50" % (
        f(sx(74)), f(sx(88)), f(sx(98)), f(sx(104)), f(sx(56)), f(sx(70)), f(sx(80)), f(sx(86))),
        stroke=ink_of("#B9812F"), sw=2.5, stroke_opacity=0.6)


def m1024(s):
    p = Pal(COLORS[1024])
    horn = s.linear([(0, "#FFF6DA"), (1, "#E8B766")], 0, 0, 0, 1)
    shadow(s)
    feet(s, p)
    for side in (-1, 1):
        s.ellipse(128 + side * 84, 168, 17, 12, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
    body(s, p, round_body(cy=146, rx=88, ry=82))
    belly(s, p)
    # fluffy tuft
    for x, y, r in ((108, 64, 16), (128, 56, 18), (148, 64, 16)):
        s.circle(x, y, r, fill=lighten(p.c, 0.3), stroke=p.ink, sw=LINE_IN)
    s.circle(128, 66, 16, fill=lighten(p.c, 0.3))
    for side in (-1, 1):
        ram_horn(s, side, horn)
    highlight(s, 74, 104, 16, 9)
    two_eyes(s, p, y=110, dx=30, r=21)
    cheeks(s, y=132, op=0.4)
    mouth(s, p, "smile", y=134, w=12)


def m2048(s):
    p = Pal(COLORS[2048], belly="#F8E3C4")
    mane_c = "#8A4A22"
    mane = s.radial([(0, "#C8733A"), (0.7, "#A85A2A"), (1, mane_c)], 0.5, 0.5, 0.5)
    shadow(s)
    feet(s, p)
    s.path(blob(128, 128, 112, 106, n=72, radius=lambda t: 1 + 0.07 * math.cos(14 * t)),
           fill=mane, stroke=ink_of(mane_c), sw=LINE)
    for side in (-1, 1):
        s.circle(128 + side * 60, 54, 17, fill=p.c, stroke=p.ink, sw=LINE_IN)
        s.circle(128 + side * 60, 56, 8, fill="#F2B38A")
    body(s, p, round_body(cy=144, rx=80, ry=80))
    belly(s, p)
    highlight(s, 88, 96)
    two_eyes(s, p, y=104, dx=30, r=21)
    s.ellipse(114, 126, 15, 11, fill=p.belly)
    s.ellipse(142, 126, 15, 11, fill=p.belly)
    s.path("M118 112 Q128 108 138 112 Q136 122 128 124 Q120 122 118 112Z", fill="#5A2C1A")
    s.path("M128 124 L128 132 M116 134 Q122 138 128 132 Q134 138 140 134", stroke=p.ink, sw=4)


def feather_wing(s, side, fill, ink):
    sx = lambda x: 128 + side * x
    d = ("M%s 134 C%s 110 %s 70 %s 50 C%s 70 %s 80 %s 90 C%s 96 %s 104 %s 112 "
         "C%s 118 %s 126 %s 134 C%s 142 %s 150 %s 156 C%s 164 %s 160 %s 150Z") % (
        f(sx(64)), f(sx(80)), f(sx(104)), f(sx(124)), f(sx(128)), f(sx(128)), f(sx(126)),
        f(sx(128)), f(sx(126)), f(sx(120)), f(sx(124)), f(sx(120)), f(sx(112)),
        f(sx(114)), f(sx(108)), f(sx(98)), f(sx(96)), f(sx(82)), f(sx(70)))
    s.path(d, fill=fill, stroke=ink, sw=LINE)
    for y0, x0 in ((92, 120), (114, 114), (134, 106)):
        s.path("M%s %s Q%s %s %s %s" % (f(sx(x0)), f(y0), f(sx(x0 - 20)), f(y0 + 4), f(sx(x0 - 34)), f(y0 + 16)),
               stroke=ink, sw=3, stroke_opacity=0.6)


def m4096(s):
    p = Pal(COLORS[4096], belly="#D4E6FF")
    p.ink = "#4A4E86"
    p.dark = "#C2D3F2"
    wing = s.linear([(0, "#FFFFFF"), (1, "#CFE0FA")], 0, 0, 0, 1)
    for side in (-1, 1):
        feather_wing(s, side, wing, p.ink)
    # halo
    s.ellipse(128, 30, 40, 12, stroke="#B8861A", sw=13)
    s.ellipse(128, 30, 40, 12, stroke=GOLD, sw=7)
    s.ellipse(118, 24, 10, 2.5, fill=WHITE, fill_opacity=0.8)
    base(s, p, round_body(cy=146, rx=82, ry=82), arms=False)
    two_eyes(s, p, y=106, dx=30, r=22, iris="#6FA8FF", lash=True)
    cheeks(s, y=130, op=0.55)
    mouth(s, p, "smile", y=130, w=12)


def crystal(s, x, y, h, w, tilt, light, dark, ink):
    t = math.radians(tilt)
    ux, uy = math.sin(t), -math.cos(t)  # up along the crystal
    px, py = -uy, ux                     # across
    base_l = (x - px * w, y - py * w)
    base_r = (x + px * w, y + py * w)
    shoulder_l = (base_l[0] + ux * h * 0.65, base_l[1] + uy * h * 0.65)
    shoulder_r = (base_r[0] + ux * h * 0.65, base_r[1] + uy * h * 0.65)
    tip = (x + ux * h, y + uy * h)
    mid_b = (x, y)
    s.polygon([base_l, shoulder_l, tip, shoulder_r, base_r], fill=light, stroke=ink, sw=LINE_IN)
    s.polygon([mid_b, (x + ux * h * 0.65, y + uy * h * 0.65), tip, shoulder_r, base_r], fill=dark)
    s.polygon([base_l, shoulder_l, tip, shoulder_r, base_r], stroke=ink, sw=LINE_IN)


def m8192(s):
    p = Pal(COLORS[8192], belly="#D9CCFA")
    for x, y, h, w, tilt in ((92, 76, 40, 13, -28), (164, 76, 40, 13, 28), (128, 64, 56, 16, 0)):
        crystal(s, x, y, h, w, tilt, "#9FF6FF", "#45C9E6", "#1E4F7A")
    base(s, p, round_body(cy=148, rx=88, ry=82))
    for x, y, r in ((66, 116, 5), (190, 112, 6), (60, 150, 4), (196, 150, 4.5), (96, 76, 4)):
        sparkle(s, x, y, r * 1.6, fill="#FFF6B0")
    # forehead gem
    s.path("M128 80 L138 90 L128 100 L118 90Z", fill="#FF7AD9", stroke="#5A1E5A", sw=3.5)
    s.path("M128 82 L134 90 L128 90Z", fill=WHITE, fill_opacity=0.7)
    two_eyes(s, p, y=114, dx=32, r=22, iris="#FFB84A")
    cheeks(s, xs=(74, 182), y=136, op=0.45)
    mouth(s, p, "smile", y=136, w=11)


def m16384(s):
    p = Pal(COLORS[16384], belly="#F4F0B4")
    memb = s.linear([(0, "#B9F07A"), (1, "#4E9E38")], 0, 0, 0, 1)
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        d = ("M%s 110 L%s 20 C%s 40 %s 70 %s 92 C%s 96 %s 108 %s 122 C%s 124 %s 134 %s 146 "
             "C%s 146 %s 152 %s 160Z") % (
            f(sx(62)), f(sx(112)), f(sx(120)), f(sx(126)), f(sx(126)), f(sx(118)), f(sx(114)), f(sx(118)),
            f(sx(108)), f(sx(104)), f(sx(106)), f(sx(94)), f(sx(88)), f(sx(84)))
        s.path(d, fill=memb, stroke=p.ink, sw=LINE)
        s.path("M%s 112 L%s 26 M%s 118 L%s 94 M%s 132 L%s 124" % (
            f(sx(66)), f(sx(110)), f(sx(70)), f(sx(124)), f(sx(74)), f(sx(116))), stroke=p.ink, sw=4)
    # tail with a spade
    s.path("M170 206 C214 220 236 200 232 176", stroke=p.ink, sw=20)
    s.path("M170 206 C214 220 236 200 232 176", stroke=p.c, sw=10)
    s.path("M232 150 L246 176 L232 186 L218 176Z", fill="#FFD25A", stroke=p.ink, sw=LINE_IN)
    horn = s.linear([(0, "#FFFBEA"), (1, "#EDC77A")], 0, 0, 0, 1)
    for side in (-1, 1):
        s.path("M%s 74 C%s 46 %s 26 %s 18 C%s 36 %s 60 %s 78Z" % (
            f(128 + side * 30), f(128 + side * 40), f(128 + side * 58), f(128 + side * 74),
            f(128 + side * 70), f(128 + side * 66), f(128 + side * 58)), fill=horn, stroke=ink_of("#B9812F"),
            sw=LINE_IN)
    shadow(s)
    feet(s, p)
    for side in (-1, 1):
        s.ellipse(128 + side * 84, 170, 17, 12, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
    body(s, p, round_body(cy=148, rx=84, ry=80))
    # head fins
    for x, y, r in ((128, 68, 10),):
        s.path("M116 72 L128 50 L140 72Z", fill="#FFD25A", stroke=p.ink, sw=LINE_IN)
    belly(s, p)
    highlight(s, 86, 96)
    two_eyes(s, p, y=106, dx=32, r=21)
    brows(s, p, y=80, dx=33, w=12, tilt=3)
    s.ellipse(128, 128, 22, 11, fill=lighten(p.c, 0.25))
    s.circle(120, 126, 3, fill=p.ink)
    s.circle(136, 126, 3, fill=p.ink)
    s.path("M108 134 Q128 146 148 134", stroke=p.ink, sw=4.5)
    s.path("M112 136 L116 143 L120 138Z M144 136 L140 143 L136 138Z", fill=WHITE, stroke=p.ink, sw=2)


def tiara(s, y=58):
    g = gold_fill(s)
    d = "M86 %s Q128 %s 170 %s L160 %s L146 %s L128 %s L110 %s L96 %s Z" % (
        f(y + 14), f(y + 4), f(y + 14), f(y - 6), f(y + 2), f(y - 24), f(y + 2), f(y - 6))
    s.path(d, fill=g, stroke=ink_of(GOLD_DARK), sw=LINE_IN)
    s.circle(128, y - 2, 9, fill="#7FD7FF", stroke=ink_of(GOLD_DARK), sw=3)
    s.circle(125, y - 5, 3, fill=WHITE)
    s.circle(96, y - 8, 5, fill="#FF7AD9", stroke=ink_of(GOLD_DARK), sw=2.5)
    s.circle(160, y - 8, 5, fill="#FF7AD9", stroke=ink_of(GOLD_DARK), sw=2.5)


def ringlets(s, side, hair, ink):
    sx = lambda x: 128 + side * x
    for i, (x, y, r) in enumerate(((70, 84, 22), (86, 114, 21), (92, 146, 19), (92, 176, 16))):
        s.circle(sx(x), y, r, fill=hair, stroke=ink, sw=LINE_IN)
        s.path("M%s %s Q%s %s %s %s" % (f(sx(x - r * 0.5)), f(y - r * 0.2), f(sx(x)), f(y + r * 0.6),
                                       f(sx(x + r * 0.5)), f(y - r * 0.2)), stroke=ink, sw=2.5, stroke_opacity=0.5)


def m32768(s):
    p = Pal(COLORS[32768], belly="#FFD6E2")
    cape = s.linear([(0, "#9A55E0"), (1, "#4A1F86")], 0, 0, 0, 1)
    hair = s.linear([(0, "#FFF3B0"), (1, "#F0A830")], 0, 0, 0, 1)
    hair_ink = ink_of("#C98A1A")
    # cape falling behind, gold hem
    s.path("M40 222 C30 180 36 140 60 112 L196 112 C220 140 226 180 216 222Z", fill=cape, stroke="#2A1050", sw=LINE)
    s.path("M42 214 C80 224 176 224 214 214", stroke=GOLD, sw=5)
    # long hair behind the body, curling out at the ends
    s.path("M52 176 C30 150 26 84 70 54 C104 30 152 30 186 54 C230 84 226 150 204 176 "
           "C214 188 204 204 190 198 C200 188 192 176 184 178 L72 178 C64 176 56 188 66 198 "
           "C52 204 42 188 52 176Z", fill=hair, stroke=hair_ink, sw=LINE_IN)
    shadow(s)
    feet(s, p)
    body(s, p, round_body(cy=148, rx=78, ry=80))
    belly(s, p)
    highlight(s, 80, 112, 14, 8)
    # a sweeping fringe over the forehead
    s.path("M56 118 C52 74 88 54 128 56 C168 54 204 74 200 118 C190 96 174 86 158 84 C150 96 130 98 118 88 "
           "C100 86 72 92 56 118Z", fill=hair, stroke=hair_ink, sw=LINE_IN)
    tiara(s, y=58)
    two_eyes(s, p, y=116, dx=29, r=20, iris="#FF6FA0", lash=True)
    cheeks(s, y=138, op=0.5)
    mouth(s, p, "smile", y=137, w=9)


def king_body(s, p):
    """The common royal stance of every set's 65536: a plump gold body in front of its cape."""
    shadow(s)
    feet(s, p)
    body(s, p, round_body(cy=150, rx=80, ry=78), light=0.45, shade=0.3)
    belly(s, p, cy=184, ry=34)
    highlight(s, 88, 100)


def sceptre_staff(s, top):
    """A gold staff held at the right, from the foot up to `top`; the head is drawn by the caller."""
    s.line(222, 226, top[0], top[1], "#7A3F0A", 12)
    s.line(222, 226, top[0], top[1], GOLD, 6)


def m65536(s):
    p = Pal(COLORS[65536], belly="#FFF4CC")
    p.ink = "#7A3F0A"
    velvet = s.linear([(0, "#F0414F"), (1, "#8E1030")], 0, 0, 0, 1)
    g = gold_fill(s)
    for x, y, r in ((28, 44, 9), (228, 56, 8), (20, 150, 6), (238, 146, 5)):
        sparkle(s, x, y, r * 1.5, fill="#FFF3A0", stroke="#E0A020")
    # velvet cape with ermine edges
    s.path("M28 224 C16 170 24 118 58 92 L198 92 C232 118 240 170 228 224Z", fill=velvet, stroke="#4A0818", sw=LINE)
    for side in (-1, 1):
        sx = lambda x: 128 + side * x
        s.path("M%s 100 C%s 128 %s 176 %s 222 L%s 222 C%s 178 %s 130 %s 104Z" % (
            f(sx(68)), f(sx(90)), f(sx(102)), f(sx(100)), f(sx(84)), f(sx(84)), f(sx(76)), f(sx(60))),
            fill=WHITE, stroke="#8A8AA6", sw=3)
        for y in (128, 160, 192):
            x = sx(82 + (y - 128) * 0.18)
            s.path("M%s %s l-3 9 l3 -2.5 l3 2.5z" % (f(x), f(y)), fill=INK)
    king_body(s, p)
    sceptre_staff(s, (206, 112))
    s.circle(204, 104, 14, fill="#5BC8FF", stroke="#7A3F0A", sw=LINE_IN)
    s.circle(200, 100, 4, fill=WHITE)
    s.ellipse(212, 176, 14, 11, fill=p.c, stroke=p.ink, sw=LINE_IN)
    # grand crown
    d = "M64 88 L54 28 L86 54 L106 14 L128 46 L150 14 L170 54 L202 28 L192 88 Q128 76 64 88Z"
    s.path(d, fill=g, stroke="#7A3F0A", sw=LINE_IN)
    s.path("M62 80 Q128 68 194 80 L192 92 Q128 80 64 92Z", fill="#E09A10", stroke="#7A3F0A", sw=4)
    for x, y in ((54, 26), (106, 12), (150, 12), (202, 26)):
        s.circle(x, y, 7, fill=WHITE, stroke="#7A3F0A", sw=3)
    for x, y, c in ((86, 64, "#34D27A"), (128, 60, "#FF3B5C"), (170, 64, "#4AA8FF")):
        s.circle(x, y, 8, fill=c, stroke="#7A3F0A", sw=3)
        s.circle(x - 2.5, y - 2.5, 2.5, fill=WHITE)
    two_eyes(s, p, y=114, dx=30, r=20)
    brows(s, p, y=92, dx=31, w=11, tilt=-2)
    cheeks(s, xs=(76, 180), y=134, op=0.45)
    # royal moustache
    s.path("M128 138 C120 128 100 126 88 138 C80 146 74 140 76 134 C70 142 78 154 92 150 C108 148 120 144 128 140"
           "C136 144 148 148 164 150 C178 154 186 142 180 134 C182 140 176 146 168 138 C156 126 136 128 128 138Z",
           fill="#FFFFFF", stroke="#8A8AA6", sw=3.5)


def brick(s):
    stone = "#8E93A8"
    mortar = "#4E5068"
    s.ellipse(128, 236, 100, 10, fill=INK, fill_opacity=0.16)
    s.rect(22, 30, 212, 200, rx=26, fill=mortar, stroke="#2E2F44", sw=LINE)
    face = s.linear([(0, "#C3C7D8"), (1, "#8A8FA6")], 0, 0, 0, 1)
    rows = [(40, [(32, 92), (128, 96)]), (100, [(32, 46), (82, 92), (178, 46)]), (160, [(32, 92), (128, 96)])]
    for y, bricks in rows:
        for x, w in bricks:
            s.rect(x, y, w - 4, 56, rx=9, fill=face)
            s.rect(x + 4, y + 4, w - 12, 10, rx=5, fill=WHITE, fill_opacity=0.35)
            s.rect(x, y + 46, w - 4, 10, rx=5, fill="#6E728A", fill_opacity=0.5)
    # a crack and a few pits
    s.path("M150 40 L142 62 L152 74 L144 96", stroke="#3A3C52", sw=4)
    for x, y, r in ((60, 70, 4), (112, 190, 5), (200, 130, 3.5), (70, 186, 3)):
        s.circle(x, y, r, fill="#6E728A")
    s.rect(22, 30, 212, 200, rx=26, stroke="#2E2F44", sw=LINE)


MONSTERS = {2: m2, 4: m4, 8: m8, 16: m16, 32: m32, 64: m64, 128: m128, 256: m256, 512: m512, 1024: m1024,
            2048: m2048, 4096: m4096, 8192: m8192, 16384: m16384, 32768: m32768, 65536: m65536}
BRICK = brick
