"""The shared anatomy of every monster: shadow, feet, body, belly plate, eyes, mouths, cheeks.

Canvas 256 x 256. The value label sits on the belly plate, centred at BELLY (x, y) and at most
BELLY_W wide; nothing busy is drawn there.
"""
import math
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, blob, smooth_open, smooth_closed, f

LINE = 7          # silhouette outline
LINE_IN = 5       # inner lines: eyes, mouths, plates
LINE_FINE = 3.5   # small details

BELLY = (128, 180)
BELLY_RX, BELLY_RY = 58, 36
PUPIL = "#23163A"
CHEEK = "#FF6F91"


class Pal:
    """Colours derived from one base colour."""

    def __init__(self, base, belly=None):
        self.c = base
        self.light = lighten(base, 0.45)
        self.dark = darken(base, 0.28)
        self.ink = ink_of(base)
        self.belly = belly or lighten(base, 0.62)


def shadow(s, y=238, rx=74, ry=11):
    s.ellipse(128, y, rx, ry, fill=INK, fill_opacity=0.16)


def feet(s, p, xs=(96, 160), y=224, rx=21, ry=13):
    for x in xs:
        s.ellipse(x, y, rx, ry, fill=p.dark, stroke=p.ink, sw=LINE)


def body(s, p, d, light=0.38, shade=0.22):
    s.path(d, fill=s.body_fill(p.c, light, shade), stroke=p.ink, sw=LINE)


def round_body(cx=128, cy=142, rx=86, ry=84, **kw):
    return blob(cx, cy, rx, ry, **kw)


def belly(s, p, cx=BELLY[0], cy=BELLY[1], rx=BELLY_RX, ry=BELLY_RY, fill=None):
    fill = fill or p.belly
    s.ellipse(cx, cy, rx, ry, fill=fill)
    # a soft rim keeps the plate readable on light bodies
    s.ellipse(cx, cy, rx, ry, stroke=mix(fill, p.c, 0.55), sw=3, fill="none", stroke_opacity=0.8)


def highlight(s, cx=84, cy=88, rx=20, ry=11, rot=-35, op=0.55):
    s.ellipse(cx, cy, rx, ry, fill=WHITE, fill_opacity=op, rot=rot)
    s.circle(cx + rx * 0.95, cy + ry * 1.1, ry * 0.38, fill=WHITE, fill_opacity=op * 0.9)


def eye(s, x, y, r, p, look=(0.08, 0.1), iris=None, lid=None, lash=False):
    """A big round eye: white, ringed iris, dark pupil, two catchlights.

    lid: None, or a share (0..1) of the eye covered from the top by a lid in the body colour.
    """
    s.circle(x, y, r, fill=WHITE, stroke=p.ink, sw=LINE_IN)
    ix, iy = x + look[0] * r, y + look[1] * r
    s.circle(ix, iy, r * 0.62, fill=iris or mix(p.c, PUPIL, 0.45))
    s.circle(ix, iy, r * 0.4, fill=PUPIL)
    s.circle(ix + r * 0.2, iy - r * 0.24, r * 0.2, fill=WHITE)
    s.circle(ix - r * 0.2, iy + r * 0.22, r * 0.09, fill=WHITE)
    if lid:
        h = 2 * r * lid
        top = y - r
        # lid: a circular segment down to y = top + h
        yy = top + h
        half = math.sqrt(max(r * r - (yy - y) ** 2, 0))
        large = 1 if yy > y else 0
        d = "M%s %s A%s %s 0 %d 1 %s %s Z" % (f(x - half), f(yy), f(r), f(r), large, f(x + half), f(yy))
        s.path(d, fill=p.c, stroke=p.ink, sw=LINE_IN)
    if lash:
        for a in (-150, -125, -100):
            a = math.radians(a)
            x0, y0 = x + math.cos(a) * r, y + math.sin(a) * r
            x1, y1 = x + math.cos(a) * (r + 9), y + math.sin(a) * (r + 9)
            if x > 128:
                x0, x1 = 2 * x - x0, 2 * x - x1
            s.line(x0, y0, x1, y1, p.ink, 4)


def eyes(s, p, pts, look=(0.08, 0.1), **kw):
    for x, y, r in pts:
        eye(s, x, y, r, p, look, **kw)


def two_eyes(s, p, y=100, dx=31, r=22, **kw):
    eyes(s, p, [(128 - dx, y, r), (128 + dx, y, r)], **kw)


def brows(s, p, y=70, dx=31, w=13, tilt=5, sw=LINE_IN):
    """tilt > 0: inner ends low (mischief, resolve); < 0: inner ends high (worry, kindness)."""
    for side in (-1, 1):
        x = 128 + side * dx
        xi, xo = x - side * w, x + side * w
        s.path("M%s %s Q%s %s %s %s" % (f(xi), f(y + tilt), f(x), f(y - abs(tilt) * 0.6 - 2), f(xo), f(y - tilt)),
               stroke=p.ink, sw=sw)


def cheeks(s, xs=(78, 178), y=124, rx=11, ry=6.5, op=0.5):
    for x in xs:
        s.ellipse(x, y, rx, ry, fill=CHEEK, fill_opacity=op)


def mouth(s, p, kind="smile", x=128, y=128, w=16):
    ink = p.ink
    if kind == "smile":
        s.path("M%s %s Q%s %s %s %s" % (f(x - w), f(y - 3), f(x), f(y + w * 0.75), f(x + w), f(y - 3)),
               stroke=ink, sw=LINE_IN)
    elif kind == "open":
        d = "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(x - w), f(y - 4), f(x), f(y - 1), f(x + w), f(y - 4),
                                                f(x + w * 0.9), f(y + w * 1.1), f(x), f(y + w * 1.05))
        d = "M%s %s L%s %s C%s %s %s %s %s %s Z" % (f(x - w), f(y - 4), f(x + w), f(y - 4),
                                                  f(x + w), f(y + w * 1.15), f(x - w), f(y + w * 1.15),
                                                  f(x - w), f(y - 4))
        s.path(d, fill="#5A1E3A", stroke=ink, sw=LINE_IN)
        s.ellipse(x, y + w * 0.55, w * 0.55, w * 0.28, fill="#FF7C9C")
    elif kind == "grin":  # open with a row of top teeth
        d = "M%s %s L%s %s C%s %s %s %s %s %s Z" % (f(x - w), f(y - 4), f(x + w), f(y - 4),
                                                  f(x + w), f(y + w * 1.05), f(x - w), f(y + w * 1.05),
                                                  f(x - w), f(y - 4))
        s.path(d, fill="#5A1E3A", stroke=ink, sw=LINE_IN)
        s.ellipse(x, y + w * 0.55, w * 0.5, w * 0.25, fill="#FF7C9C")
        s.path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (f(x - w + 3), f(y - 2), f(x + w - 3), f(y - 2),
                                                     f(x + w - 5), f(y + 4), f(x), f(y + 6), f(x - w + 5), f(y + 4)),
               fill=WHITE)
    elif kind == "fangs":
        mouth(s, p, "smile", x, y, w)
        for side in (-1, 1):
            fx = x + side * w * 0.55
            s.path("M%s %s L%s %s L%s %s Z" % (f(fx - 4.5), f(y + 1), f(fx + 4.5), f(y + 1), f(fx), f(y + 11)),
                   fill=WHITE, stroke=ink, sw=2.5)
    elif kind == "fang":
        mouth(s, p, "smile", x, y, w)
        fx = x + w * 0.45
        s.path("M%s %s L%s %s L%s %s Z" % (f(fx - 5), f(y + 2), f(fx + 5), f(y + 1), f(fx), f(y + 13)),
               fill=WHITE, stroke=ink, sw=2.5)
    elif kind == "cat":  # a 'w'
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(x - w), f(y - 2), f(x - w / 2), f(y + w * 0.8), f(x), f(y),
                                                    f(x + w / 2), f(y + w * 0.8), f(x + w), f(y - 2)),
               stroke=ink, sw=LINE_IN)
    elif kind == "buck":  # smile with two front teeth
        s.rect(x - 8, y + 1, 8, 11, rx=2, fill=WHITE, stroke=ink, sw=2.5)
        s.rect(x, y + 1, 8, 11, rx=2, fill=WHITE, stroke=ink, sw=2.5)
        s.path("M%s %s Q%s %s %s %s" % (f(x - w), f(y - 3), f(x), f(y + 6), f(x + w), f(y - 3)),
               stroke=ink, sw=LINE_IN)
    elif kind == "o":
        s.ellipse(x, y + 4, w * 0.45, w * 0.55, fill="#5A1E3A", stroke=ink, sw=LINE_IN)
    elif kind == "tooth":
        mouth(s, p, "open", x, y, w)
        s.rect(x - 9, y - 3, 9, 8, rx=2, fill=WHITE)


def sparkle(s, x, y, r, fill="#FFF6B0", stroke=None):
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" %
         (f(x), f(y - r), f(x + r * 0.18), f(y - r * 0.18), f(x + r), f(y),
          f(x + r * 0.18), f(y + r * 0.18), f(x), f(y + r),
          f(x - r * 0.18), f(y + r * 0.18), f(x - r), f(y),
          f(x - r * 0.18), f(y - r * 0.18), f(x), f(y - r)))
    s.path(d, fill=fill, stroke=stroke, sw=2 if stroke else None)
