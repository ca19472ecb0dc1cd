"""The dark castle monster set: slimes, ghosts, candles, potions and castle folk in the sixteen value colours.

Spooky only in costume: every one of them is as round and friendly as the default monsters.
"""
import math
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, blob, smooth_open, smooth_closed, f, poly_d, \
    rounded_star
from parts import *
from palette import COLORS, GOLD, GOLD_LIGHT, GOLD_DARK
from default_set import base, gold_fill, king_body, sceptre_staff

NIGHT = "#2E2448"
NIGHT_INK = "#140E24"
STONE = "#8E93A8"
STONE_INK = "#3A3C52"
FLAME_LIGHT = "#FFF3A0"
FLAME = "#FFB23F"


def small_flame(s, x, y, w, h):
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(x), f(y - h), f(x + w), f(y - h * 0.4), f(x + w), f(y), f(x), f(y),
        f(x - w), f(y), f(x - w), f(y - h * 0.4), f(x), f(y - h))
    s.path(d, fill=FLAME, stroke=ink_of("#E07010"), sw=3.5)
    s.path("M%s %s C%s %s %s %s %s %sZ" % (f(x), f(y - h * 0.6), f(x + w * 0.5), f(y - h * 0.2), f(x - w * 0.5),
                                         f(y - h * 0.2), f(x), f(y - h * 0.6)), fill=FLAME_LIGHT)


def moon(s, x, y, r, fill="#FFF3B0", ink="#B08A2A"):
    """A crescent opening to the right: the outer arc round the left, a flatter arc back inside it."""
    s.path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 0 1 %s %sZ" % (
        f(x + r * 0.3), f(y - r), f(r), f(r), f(x + r * 0.3), f(y + r), f(r * 1.25), f(r * 1.25),
        f(x + r * 0.3), f(y - r)), fill=fill, stroke=ink, sw=3)


def k2(s):  # a slime: a gooey dome with drips and a bubble
    p = Pal(COLORS[2])
    shadow(s, rx=96)
    d = ("M30 214 C22 150 56 66 128 66 C200 66 234 150 226 214 C214 226 202 212 196 220 C190 236 174 236 170 222 "
         "C150 230 106 230 86 222 C82 238 64 238 60 220 C52 212 40 226 30 214Z")
    body(s, p, d, light=0.5)
    belly(s, p, cy=184, ry=30)
    for x, y, r in ((82, 96, 8), (184, 120, 5), (70, 150, 4)):
        s.circle(x, y, r, fill=WHITE, fill_opacity=0.6)
    two_eyes(s, p, y=128, dx=30, r=21)
    cheeks(s, y=150)
    mouth(s, p, "open", y=150, w=9)


def k4(s):  # a ghost: a floating sheet with a wavy hem, little arms
    p = Pal(COLORS[4], belly="#E4F4FF")
    s.ellipse(128, 238, 56, 8, fill=INK, fill_opacity=0.14)
    d = ("M44 130 C44 70 82 34 128 34 C174 34 212 70 212 130 L212 206 C200 222 186 206 176 214 C166 226 150 226 "
         "142 212 C134 224 122 224 114 212 C106 226 90 226 80 214 C70 206 56 222 44 206Z")
    for side in (-1, 1):
        s.path(smooth_closed([(128 + side * 80, 120), (128 + side * 114, 104), (128 + side * 84, 150)], 0.5),
               fill=s.body_fill(p.c, 0.5), stroke=p.ink, sw=LINE)
    body(s, p, d, light=0.5)
    belly(s, p, cy=176, rx=54, ry=30)
    highlight(s, 88, 72)
    two_eyes(s, p, y=102, dx=30, r=21)
    cheeks(s, y=126)
    mouth(s, p, "o", y=122, w=11)


def k8(s):  # a candle: a wax stub with drips and a flame on its wick
    p = Pal(COLORS[8], belly="#FFF8D0")
    s.line(128, 46, 128, 30, NIGHT_INK, 4)
    small_flame(s, 128, 32, 16, 34)
    shadow(s)
    # a saucer holder with a ring handle
    s.path("M186 214 C226 214 232 180 208 178", stroke="#8A6A2A", sw=10)
    s.ellipse(128, 222, 92, 16, fill=gold_fill(s), stroke=ink_of(GOLD_DARK), sw=LINE_IN)
    d = "M58 80 C58 56 198 56 198 80 L198 206 C198 222 58 222 58 206Z"
    body(s, p, d, light=0.5)
    s.path("M58 84 C70 92 76 120 84 112 C90 100 96 96 104 100 C112 106 112 132 122 130 C132 126 134 94 148 96 "
           "C160 98 162 116 172 112 C184 108 186 88 198 84 C188 66 68 66 58 84Z", fill=lighten(p.c, 0.45),
           stroke=p.ink, sw=LINE_IN)
    belly(s, p, rx=52, ry=32)
    two_eyes(s, p, y=134, dx=28, r=18, lid=0.3)
    cheeks(s, xs=(86, 170), y=154, op=0.55)
    mouth(s, p, "smile", y=154, w=9)


def k16(s):  # a pumpkin: ribbed, a curly stem and a leaf
    p = Pal(COLORS[16])
    stem = "#6A8A3A"
    s.path("M120 66 C118 48 126 34 140 28 L146 40 C136 46 134 56 136 66Z", fill=stem, stroke=ink_of(stem), sw=LINE_IN)
    s.path("M144 40 C164 26 188 34 194 44 C176 54 160 52 144 40Z", fill="#8ACB5A", stroke=ink_of(stem), sw=LINE_IN)
    s.path("M112 46 C100 34 90 42 96 50", stroke=ink_of(stem), sw=4)
    shadow(s, rx=100)
    feet(s, p)
    for x, rx in ((70, 50), (186, 50), (100, 54), (156, 54)):  # the ribs, outer ones first
        s.ellipse(x, 146, rx, 80, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    s.ellipse(128, 146, 56, 82, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE)
    belly(s, p, rx=52, ry=32)
    highlight(s, 84, 96, 14, 8)
    two_eyes(s, p, y=112, dx=30, r=20)
    cheeks(s, xs=(80, 176), y=136)
    mouth(s, p, "grin", y=132, w=14)


def k32(s):  # a potion: a round flask with a cork, bubbles rising
    p = Pal(COLORS[32])
    glass = "#EAF2FF"
    shadow(s, rx=70)
    s.rect(104, 26, 48, 34, rx=8, fill="#C98A4B", stroke=ink_of("#C98A4B"), sw=LINE_IN)
    s.path("M106 38 L150 38", stroke=ink_of("#C98A4B"), sw=3, stroke_opacity=0.6)
    s.path("M108 58 L148 58 L148 82 C196 94 222 130 216 168 C210 210 172 232 128 232 C84 232 46 210 40 168 "
           "C34 130 60 94 108 82Z", fill=glass, stroke="#5A6E96", sw=LINE)
    # the brew inside fills the flask up to the shoulder
    s.path("M48 132 C80 120 176 120 208 132 C216 150 214 180 206 196 C188 222 160 228 128 228 C96 228 68 222 50 196 "
           "C42 180 40 150 48 132Z", fill=s.body_fill(p.c, 0.5))
    for x, y, r in ((96, 106, 6), (150, 96, 8), (128, 72, 5)):
        s.circle(x, y, r, fill=WHITE, stroke=lighten(p.c, 0.2), sw=3)
    s.path("M60 110 C54 128 52 148 56 164", stroke=WHITE, sw=8, stroke_opacity=0.8)
    belly(s, p, cy=190, rx=54, ry=28)
    two_eyes(s, p, y=150, dx=28, r=18)
    cheeks(s, xs=(86, 170), y=170, op=0.6)
    mouth(s, p, "smile", y=170, w=8)


def k64(s):  # a spider hanging on its thread, eight short legs
    p = Pal(COLORS[64])
    s.line(128, 0, 128, 70, "#B8B8C8", 3)
    shadow(s, rx=90)
    for side in (-1, 1):
        for k, (y, a) in enumerate(((120, -30), (146, -8), (172, 12), (196, 34))):
            x0 = 128 + side * 72
            t = math.radians(a)
            kx, ky = x0 + side * 34 * math.cos(t), y - 26
            ex, ey = kx + side * 18, y + 20
            s.path("M%s %s L%s %s L%s %s" % (f(x0), f(y), f(kx), f(ky), f(ex), f(ey)), stroke=p.ink, sw=12)
            s.path("M%s %s L%s %s L%s %s" % (f(x0), f(y), f(kx), f(ky), f(ex), f(ey)), stroke=p.dark, sw=5)
    body(s, p, round_body(cy=150, rx=80, ry=78))
    belly(s, p)
    highlight(s, 88, 104)
    eyes(s, p, [(100, 112, 19), (156, 112, 19), (110, 84, 9), (146, 84, 9)])
    cheeks(s, xs=(82, 174), y=134)
    mouth(s, p, "fangs", y=134, w=11)


def k128(s):  # a spellbook: the cover is the face, pages at the edge, a bookmark ribbon
    p = Pal(COLORS[128])
    shadow(s, rx=90)
    s.path("M70 216 L70 244 L82 234 L94 244 L94 216Z", fill="#FF5A8A", stroke=ink_of("#FF5A8A"), sw=3)
    s.rect(46, 34, 176, 196, rx=14, fill="#FFF6E0", stroke="#8A7A5A", sw=LINE_IN)  # pages
    for y in (50, 70, 90, 110, 130, 150, 170, 190, 210):
        s.line(200, y, 216, y, "#C8B890", 2)
    body(s, p, "M34 40 C34 28 42 22 54 22 L196 22 C206 22 212 28 212 40 L212 216 C212 226 206 232 196 232 L54 232 "
               "C42 232 34 226 34 216Z")
    s.rect(34, 22, 22, 210, rx=10, fill=p.dark, stroke=p.ink, sw=LINE_IN)  # spine
    for y in (60, 196):
        s.line(34, y, 56, y, GOLD, 5)
    for x, y in ((78, 40), (190, 40), (78, 214), (190, 214)):  # corner studs
        s.circle(x, y, 7, fill=GOLD, stroke=ink_of(GOLD_DARK), sw=3)
    s.path(rounded_star(134, 64, 18, 8, 5, -90, 0.4), fill=GOLD, stroke=ink_of(GOLD_DARK), sw=3)
    belly(s, p, cx=134, cy=180, rx=56, ry=32)
    two_eyes(s, p, y=112, dx=30, r=21)
    s.path("M104 112 L104 112", stroke=p.ink, sw=1)
    cheeks(s, xs=(82, 186), y=136)
    mouth(s, p, "open", x=134, y=134, w=10)


def k256(s):  # a stitched-together fellow: flat-topped head, neck bolts, a scar
    p = Pal(COLORS[256])
    hair = "#2E2A3A"
    shadow(s)
    feet(s, p)
    for side in (-1, 1):  # neck bolts
        s.rect(128 + side * 94 - 12, 150, 24, 18, rx=4, fill=STONE, stroke=STONE_INK, sw=LINE_IN)
    for side in (-1, 1):
        s.ellipse(128 + side * 84, 184, 17, 12, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
    body(s, p, "M50 70 C50 52 60 46 76 46 L180 46 C196 46 206 52 206 70 L206 176 C206 212 174 230 128 230 "
               "C82 230 50 212 50 176Z")
    s.path("M46 76 L46 54 C46 40 58 34 74 34 L182 34 C198 34 210 40 210 54 L210 76 L190 66 L172 80 L150 64 "
           "L128 80 L106 64 L84 80 L66 66Z", fill=hair, stroke=NIGHT_INK, sw=LINE_IN)
    belly(s, p)
    s.path("M170 96 L194 114 M176 98 l-6 8 M184 104 l-6 8 M190 110 l-6 8", stroke=p.ink, sw=3.5)
    two_eyes(s, p, y=118, dx=32, r=20, lid=0.35)
    cheeks(s, xs=(78, 178), y=140, op=0.4)
    mouth(s, p, "smile", y=140, w=14)
    s.path("M116 146 l0 6 M128 148 l0 6 M140 146 l0 6", stroke=p.ink, sw=3)


def k512(s):  # a little wizard: a tall bent hat with stars and a moon
    p = Pal(COLORS[512], belly="#DCE4FF")
    hat = s.linear([(0, "#5A3AB0"), (1, "#2E1A6A")], 0, 0, 0, 1)
    hk = NIGHT_INK
    base(s, p, round_body(cy=156, rx=82, ry=72))
    s.path("M60 98 C80 70 92 40 110 22 C130 4 170 6 196 20 C170 24 156 40 152 60 C150 74 160 88 176 98Z",
           fill=hat, stroke=hk, sw=LINE_IN)
    s.ellipse(128, 100, 96, 16, fill=hat, stroke=hk, sw=LINE_IN)
    s.path("M72 94 C100 104 156 104 184 94", stroke=GOLD, sw=6)
    moon(s, 120, 60, 12)
    s.path(rounded_star(150, 40, 9, 4, 5, -90, 0.4), fill=FLAME_LIGHT, stroke="#B08A2A", sw=2.5)
    s.path(rounded_star(100, 82, 7, 3, 5, -90, 0.4), fill=FLAME_LIGHT, stroke="#B08A2A", sw=2.5)
    two_eyes(s, p, y=128, dx=30, r=20)
    cheeks(s, y=150)
    mouth(s, p, "smile", y=150, w=9)


def k1024(s):  # a bubbling brew rising out of a little black cauldron
    p = Pal(COLORS[1024])
    pot = s.radial([(0, "#5A5670"), (1, "#1E1A2E")], 0.4, 0.3, 0.8)
    shadow(s, rx=90)
    for x in (80, 176):
        s.rect(x - 10, 210, 20, 24, rx=6, fill="#2E2A3A", stroke=NIGHT_INK, sw=4)
    # the brew body bulging up out of the pot
    body(s, p, blob(128, 110, 84, 72), light=0.5)
    for x, y, r in ((40, 70, 12), (214, 56, 10), (196, 24, 7), (60, 24, 6)):
        s.circle(x, y, r, fill=s.body_fill(p.c, 0.6), stroke=p.ink, sw=LINE_IN)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill=WHITE, fill_opacity=0.8)
    highlight(s, 90, 64)
    two_eyes(s, p, y=98, dx=30, r=20)
    cheeks(s, y=120)
    mouth(s, p, "grin", y=118, w=12)
    s.path("M28 148 C28 136 228 136 228 148 C236 200 196 228 128 228 C60 228 20 200 28 148Z", fill=pot,
           stroke=NIGHT_INK, sw=LINE)
    s.ellipse(128, 146, 104, 14, fill="#3A3650", stroke=NIGHT_INK, sw=LINE_IN)
    belly(s, p, cy=186, rx=58, ry=28, fill="#E8D8F0")


def k2048(s):  # a werewolf pup: pointed ears, cheek tufts, a muzzle, a crescent moon
    p = Pal(COLORS[2048], belly="#F8E3C4")
    for side in (-1, 1):
        s.path(smooth_closed([(128 + side * 28, 76), (128 + side * 70, 12), (128 + side * 84, 92)], 0.3),
               fill=s.body_fill(p.dark), stroke=p.ink, sw=LINE)
        s.path(smooth_closed([(128 + side * 42, 74), (128 + side * 66, 34), (128 + side * 74, 84)], 0.3),
               fill="#F2B38A")
    shaggy = round_body(cy=148, rx=84, ry=80)
    base(s, p, shaggy)
    for side in (-1, 1):  # cheek tufts
        s.path("M%s 110 L%s 124 L%s 128 L%s 142 L%s 140" % (
            f(128 + side * 80), f(128 + side * 102), f(128 + side * 88), f(128 + side * 100), f(128 + side * 82)),
            fill=p.c, stroke=p.ink, sw=LINE_IN)
    s.path("M96 126 C96 110 160 110 160 126 C160 146 96 146 96 126Z", fill=p.belly, stroke=p.ink, sw=4)
    two_eyes(s, p, y=98, dx=32, r=20, iris="#FFB84A")
    brows(s, p, y=72, dx=32, w=12, tilt=4)
    s.ellipse(128, 120, 10, 7, fill="#3A2230")
    mouth(s, p, "fang", y=132, w=10)


def k4096(s):  # a knight in a shining helmet with its visor up and a plume
    p = Pal(COLORS[4096], belly="#FFFFFF")
    p.ink = "#4A4E86"
    p.dark = "#B8C4DC"
    plume = s.linear([(0, "#FF7A9A"), (1, "#C8234F")], 0, 0, 1, 1)
    s.path("M128 40 C120 10 160 -2 190 10 C176 14 170 24 176 34 C160 28 146 34 138 46Z", fill=plume,
           stroke="#6A0A28", sw=LINE_IN)
    steel = s.radial([(0, "#FFFFFF"), (0.55, "#DCE4F2"), (1, "#98A4C0")], 0.35, 0.3, 0.78)
    shadow(s)
    feet(s, p)
    for side in (-1, 1):
        s.ellipse(128 + side * 84, 168, 18, 13, fill=p.dark, stroke=p.ink, sw=LINE, rot=side * 35)
    s.path(round_body(cy=146, rx=84, ry=84), fill=steel, stroke=p.ink, sw=LINE)
    s.path("M128 62 L128 40", stroke=p.ink, sw=LINE_IN)
    # the open face window, the visor raised above it
    s.path("M66 96 C66 82 190 82 190 96 L190 134 C190 150 66 150 66 134Z", fill="#FFE8DC", stroke=p.ink, sw=LINE_IN)
    s.path("M58 86 C60 56 196 56 198 86 C170 76 86 76 58 86Z", fill=steel, stroke=p.ink, sw=LINE_IN)
    for x in (98, 118, 138, 158):
        s.line(x, 68, x + 2, 78, p.ink, 3)
    belly(s, p, fill="#EEF2FA")
    for x, y in ((70, 180), (186, 180), (128, 214)):
        s.circle(x, y, 5, fill="#98A4C0", stroke=p.ink, sw=2)
    p2 = Pal("#FFB8A0")
    p2.ink = "#4A4E86"
    two_eyes(s, p2, y=114, dx=28, r=17, iris="#6FA8FF")
    cheeks(s, xs=(80, 176), y=134, op=0.6)
    mouth(s, p, "smile", y=134, w=9)


def k8192(s):  # a vampire count: a tall spiked collar, a widow's peak, tiny fangs
    p = Pal(COLORS[8192], belly="#D9CCFA")
    collar = s.linear([(0, "#E0304F"), (1, "#6A0A28")], 0, 0, 0, 1)
    s.path("M20 40 L60 86 L40 20 L92 76 L128 60 L164 76 L216 20 L196 86 L236 40 L212 150 L44 150Z", fill=NIGHT,
           stroke=NIGHT_INK, sw=LINE)
    s.path("M40 60 L64 94 L56 50 L94 86 L128 72 L162 86 L200 50 L192 94 L216 60 L200 140 L56 140Z", fill=collar)
    base(s, p, round_body(cy=150, rx=80, ry=78))
    s.path("M54 118 C50 70 84 58 128 58 C172 58 206 70 202 118 C190 96 162 86 146 84 L128 110 L110 84 "
           "C94 86 66 96 54 118Z", fill=NIGHT, stroke=NIGHT_INK, sw=LINE_IN)
    s.path("M92 68 C104 62 124 62 132 64", stroke=WHITE, sw=5, stroke_opacity=0.4)
    s.path("M128 196 L140 184 L152 196 L140 208Z", fill="#E0304F", stroke="#6A0A28", sw=3)
    two_eyes(s, p, y=124, dx=30, r=19, iris="#FF5A7A")
    cheeks(s, xs=(78, 178), y=144, op=0.4)
    mouth(s, p, "fangs", y=146, w=10)


def k16384(s):  # a haunted tree: gnarled branch arms, a hollow, a lantern hanging from a twig
    p = Pal(COLORS[16384], belly="#F4F0B4")
    bark = s.linear([(0, "#8A6A4A"), (1, "#4A3220")], 0, 0, 1, 0)
    bk = "#2A1A10"
    for d in ("M96 80 C80 50 50 40 24 46", "M60 60 C56 40 40 28 36 14", "M160 80 C176 50 206 40 232 46",
              "M196 60 C200 40 214 28 222 14", "M128 66 C126 40 132 20 140 6"):
        s.path(d, stroke=bk, sw=18)
        s.path(d, stroke="#7A5A3A", sw=10)
    # leaf clumps on the branch ends
    for x, y, r in ((30, 48, 20), (38, 18, 16), (226, 48, 20), (220, 18, 16), (142, 10, 14)):
        s.circle(x, y, r, fill=s.body_fill(p.c), stroke=p.ink, sw=LINE_IN)
    s.line(226, 66, 226, 88, bk, 3)
    s.rect(214, 88, 24, 30, rx=6, fill=FLAME_LIGHT, stroke="#5A4A2A", sw=4)
    shadow(s, rx=100)
    for side in (-1, 1):  # roots
        s.path("M%s 200 C%s 220 %s 230 %s 236" % (f(128 + side * 50), f(128 + side * 70), f(128 + side * 90),
                                                  f(128 + side * 110)), stroke=bk, sw=18)
        s.path("M%s 200 C%s 220 %s 230 %s 236" % (f(128 + side * 50), f(128 + side * 70), f(128 + side * 90),
                                                  f(128 + side * 110)), stroke="#7A5A3A", sw=10)
    body(s, p, "M58 226 C64 180 52 110 62 84 C76 52 180 52 194 84 C204 110 192 180 198 226Z")
    s.path("M86 226 C92 180 82 120 90 96 M170 226 C164 180 174 120 166 96", stroke=p.dark, sw=4,
           stroke_opacity=0.5)
    belly(s, p, rx=50, ry=32)
    highlight(s, 88, 92, 14, 7)
    two_eyes(s, p, y=118, dx=28, r=20)
    cheeks(s, xs=(84, 172), y=140, op=0.45)
    mouth(s, p, "o", y=136, w=10)


def k32768(s):  # the castle itself: battlements, two turrets with pointed roofs, a gate below the plate
    p = Pal(COLORS[32768], belly="#FFD6E2")
    roof = s.linear([(0, "#7A5AD8"), (1, "#3A2290")], 0, 0, 0, 1)
    rk = NIGHT_INK
    shadow(s, rx=104)
    for side in (-1, 1):  # turrets
        x = 128 + side * 90
        s.rect(x - 26, 70, 52, 160, rx=8, fill=s.body_fill(p.dark), stroke=p.ink, sw=LINE)
        s.path("M%s 74 L%s 10 L%s 74Z" % (f(x - 34), f(x), f(x + 34)), fill=roof, stroke=rk, sw=LINE_IN)
        s.path("M%s 10 L%s -4 L%s 4" % (f(x), f(x), f(x + side * 14)), stroke=rk, sw=3, fill="#FFD040")
        s.rect(x - 8, 104, 16, 24, rx=8, fill=FLAME_LIGHT, stroke=p.ink, sw=3)
    # the keep: a wall with battlements along its top
    d = "M52 230 L52 62 L72 62 L72 76 L96 76 L96 62 L116 62 L116 76 L140 76 L140 62 L160 62 L160 76 L184 76 " \
        "L184 62 L204 62 L204 230Z"
    body(s, p, d)
    for y in (100, 160):  # stone courses
        s.line(56, y, 200, y, p.dark, 3, stroke_opacity=0.45)
    belly(s, p, rx=54, ry=30)
    s.path("M112 230 L112 214 C112 204 144 204 144 214 L144 230Z", fill=NIGHT, stroke=rk, sw=4)  # gate
    s.path(rounded_star(128, 44, 12, 5, 5, -90, 0.4), fill="#FFD040", stroke="#8A5A0A", sw=3)
    highlight(s, 82, 96, 14, 7)
    two_eyes(s, p, y=120, dx=30, r=20, lash=True)
    cheeks(s, xs=(80, 176), y=142, op=0.5)
    mouth(s, p, "smile", y=142, w=10)


def k65536(s):  # the night king: a spiked crown with a moon stone, a bat-winged cape, a moon sceptre
    p = Pal(COLORS[65536], belly="#FFF4CC")
    p.ink = "#7A3F0A"
    cape = s.linear([(0, "#4A3A78"), (1, "#1E1438")], 0, 0, 0, 1)
    g = gold_fill(s)
    for x, y, r in ((28, 44, 9), (228, 56, 8), (20, 150, 6)):
        sparkle(s, x, y, r * 1.5, fill="#FFF3A0", stroke="#E0A020")
    # a cape that spreads into bat-wing points
    s.path("M24 210 C10 160 20 110 60 90 L196 90 C236 110 246 160 232 210 L212 196 L200 222 L180 204 L128 224 "
           "L76 204 L56 222 L44 196Z", fill=cape, stroke=NIGHT_INK, sw=LINE)
    king_body(s, p)
    sceptre_staff(s, (208, 120))
    moon(s, 206, 104, 17)
    s.ellipse(212, 176, 14, 11, fill=p.c, stroke=p.ink, sw=LINE_IN)
    d = "M62 92 L56 40 L80 60 L92 20 L110 56 L128 8 L146 56 L164 20 L176 60 L200 40 L194 92 Q128 80 62 92Z"
    s.path(d, fill=g, stroke="#7A3F0A", sw=LINE_IN)
    s.path("M62 84 Q128 72 194 84 L194 96 Q128 84 62 96Z", fill="#E09A10", stroke="#7A3F0A", sw=4)
    s.circle(128, 62, 11, fill="#B8E0FF", stroke="#7A3F0A", sw=3.5)
    moon(s, 126, 62, 6, fill="#FFFFFF", ink="#5A7AA0")
    for x, y in ((80, 70), (176, 70)):
        s.circle(x, y, 6, fill="#8A4AE0", stroke="#7A3F0A", sw=3)
    two_eyes(s, p, y=118, dx=30, r=20)
    brows(s, p, y=96, dx=31, w=11, tilt=2)
    cheeks(s, xs=(76, 180), y=138, op=0.45)
    mouth(s, p, "fang", y=138, w=10)


def brick(s):  # a mossy castle stone with an iron ring
    s.ellipse(128, 236, 100, 10, fill=INK, fill_opacity=0.16)
    s.rect(22, 30, 212, 200, rx=20, fill="#3A3650", stroke=NIGHT_INK, sw=LINE)
    face = s.linear([(0, "#8A86A6"), (1, "#54506E")], 0, 0, 0, 1)
    s.rect(30, 38, 196, 184, rx=14, fill=face)
    s.path("M30 130 L226 130 M128 38 L128 130 M80 130 L80 222 M176 130 L176 222", stroke="#3A3650", sw=6)
    s.rect(36, 44, 86, 12, rx=6, fill=WHITE, fill_opacity=0.25)
    s.rect(134, 44, 86, 12, rx=6, fill=WHITE, fill_opacity=0.25)
    for x, y, r in ((40, 46, 16), (60, 40, 12), (214, 216, 16), (196, 222, 11), (222, 136, 9)):  # moss
        s.circle(x, y, r, fill="#6AA84A", fill_opacity=0.9)
    s.circle(128, 178, 22, stroke="#2A2638", sw=9)
    s.circle(128, 178, 22, stroke="#7A7890", sw=4)
    s.rect(118, 146, 20, 14, rx=4, fill="#2A2638")
    s.rect(22, 30, 212, 200, rx=20, stroke=NIGHT_INK, sw=LINE)


MONSTERS = {2: k2, 4: k4, 8: k8, 16: k16, 32: k32, 64: k64, 128: k128, 256: k256, 512: k512, 1024: k1024,
            2048: k2048, 4096: k4096, 8192: k8192, 16384: k16384, 32768: k32768, 65536: k65536}
BRICK = brick
