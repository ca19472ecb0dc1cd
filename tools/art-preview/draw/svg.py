"""Small SVG writer for the Quibblox art.

Only emits what nanosvg (SDL2_image's SVG rasterizer) understands: basic shapes, paths, groups with
transforms, fill/stroke attributes and linear/radial gradients declared in <defs>. No text, use,
clipPath, mask, filter or CSS.
"""
import math

INK = "#2A1B3D"      # the darkest line colour; outlines are the body colour mixed towards it
WHITE = "#FFFFFF"


def rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Colour a moved a share t towards colour b."""
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def lighten(c, t):
    return mix(c, WHITE, t)


def darken(c, t):
    return mix(c, INK, t)


def ink_of(c):
    """Outline colour of a part painted in c: a deep shade of the same hue."""
    return mix(c, INK, 0.72)


def f(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def stroke_style(stroke, sw, fill):
    return dict(fill=fill, stroke=stroke, stroke_width=sw if stroke else None,
                stroke_linejoin="round" if stroke else None,
                stroke_linecap="round" if stroke else None)


class Svg:
    def __init__(self, w=256, h=256):
        self.w, self.h = w, h
        self.defs = []
        self.items = []
        self.next_id = 0

    # ----- gradients -------------------------------------------------------------------------
    def _id(self, prefix):
        self.next_id += 1
        return "%s%d" % (prefix, self.next_id)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units=None):
        gid = self._id("r")
        body = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, ' stop-opacity="%s"' % f(a) if a is not None and a < 1 else "")
            for o, c, a in _stops(stops))
        un = ' gradientUnits="%s"' % units if units else ""
        c = _coord if not units else f
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" fx="%s" fy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, c(cx), c(cy), c(cx), c(cy), c(r), un, body))
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self._id("l")
        body = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, ' stop-opacity="%s"' % f(a) if a is not None and a < 1 else "")
            for o, c, a in _stops(stops))
        un = ' gradientUnits="%s"' % units if units else ""
        c = _coord if not units else f
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, c(x1), c(y1), c(x2), c(y2), un, body))
        return "url(#%s)" % gid

    def body_fill(self, c, light=0.38, shade=0.22, cx=0.38, cy=0.3):
        """The house lighting: light from the upper left, the colour itself, a shade at the edge."""
        return self.radial([(0, lighten(c, light)), (0.55, c), (1, darken(c, shade))], cx=cx, cy=cy, r=0.78)

    # ----- shapes ----------------------------------------------------------------------------
    def raw(self, s):
        self.items.append(s)

    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        self.items.append("<path %s/>" % attrs(d=d, **stroke_style(stroke, sw, fill), **kw))

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, **kw):
        self.items.append("<circle %s/>" % attrs(cx=float(cx), cy=float(cy), r=float(r),
                                                   **stroke_style(stroke, sw, fill), **kw))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, rot=None, **kw):
        tr = "rotate(%s %s %s)" % (f(rot), f(cx), f(cy)) if rot else None
        self.items.append("<ellipse %s/>" % attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry),
                                                    transform=tr, **stroke_style(stroke, sw, fill), **kw))

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=None, sw=None, **kw):
        self.items.append("<rect %s/>" % attrs(x=float(x), y=float(y), width=float(w), height=float(h),
                                                 rx=float(rx) if rx else None, ry=float(rx) if rx else None,
                                                 **stroke_style(stroke, sw, fill), **kw))

    def line(self, x1, y1, x2, y2, stroke, sw, **kw):
        self.items.append("<line %s/>" % attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2),
                                                 stroke=stroke, stroke_width=sw, stroke_linecap="round", **kw))

    def polygon(self, pts, fill="none", stroke=None, sw=None, **kw):
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.items.append("<polygon %s/>" % attrs(points=p, **stroke_style(stroke, sw, fill), **kw))

    def group(self, transform=None, opacity=None):
        return _Group(self, transform, opacity)

    def extend(self, other_items):
        self.items.extend(other_items)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.items) + "\n</svg>\n"


class _Group:
    def __init__(self, svg, transform, opacity):
        self.svg, self.transform, self.opacity = svg, transform, opacity

    def __enter__(self):
        self.svg.items.append("<g %s>" % attrs(transform=self.transform, opacity=self.opacity))
        return self.svg

    def __exit__(self, *a):
        self.svg.items.append("</g>")


def _coord(v):
    """Bounding-box gradient coordinates as percentages: nanosvg reads a bare 0.5 as half a pixel."""
    return f(v * 100) + "%"


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s


# ----- path building ----------------------------------------------------------------------------
def smooth_closed(points, tension=1.0):
    """Closed Catmull-Rom curve through points, as cubic Bezier path data."""
    n = len(points)
    d = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    return " ".join(d) + "Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    return " ".join(d)


def blob(cx, cy, rx, ry, n=48, radius=None, squish=0.0):
    """A smooth closed body outline.

    radius(theta) -> factor (1 = plain ellipse); theta 0 points right, pi/2 points down.
    squish > 0 widens the bottom and narrows the top (a pear), < 0 the reverse.
    """
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        k = radius(t) if radius else 1.0
        sx = 1 + squish * math.sin(t)
        pts.append((cx + math.cos(t) * rx * k * sx, cy + math.sin(t) * ry * k))
    return smooth_closed(pts)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.35):
    """Star with soft tips: smooth curve through tips and valleys."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    return smooth_closed(pts, tension=round_)


def poly_d(pts, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + ("Z" if close else "")


def arc_pts(cx, cy, r, a0, a1, n=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
