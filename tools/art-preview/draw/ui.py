"""HUD pieces: coin, stars, buttons, panel, board and cells, icons, time bar, backgrounds."""
import math
import os
from svg import Svg, INK, WHITE, mix, lighten, darken, ink_of, f, poly_d, smooth_closed, star_points, rounded_star, \
    blob
from parts import LINE, LINE_IN, eye, mouth, cheeks, sparkle, Pal
from palette import GOLD, GOLD_LIGHT, GOLD_DARK, COLORS

GLYPH_INK = "#2A1B3D"
GW = 12  # outline of icon glyphs at 256


def glyph(s, d, fill=WHITE, ink=GLYPH_INK, sw=GW, shadow=True):
    """An icon shape: a soft offset shadow, then the fill with a thick outline."""
    if shadow:
        with s.group("translate(0 7)"):
            s.path(d, fill="none" if fill == "none" else ink, stroke=ink, sw=sw,
                   fill_opacity=None if fill == "none" else 0.25, stroke_opacity=0.25)
    s.path(d, fill=fill, stroke=ink, sw=sw)


def rrect_d(x, y, w, h, r):
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %sZ"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


# ----- coin and stars -------------------------------------------------------------------------
def coin(s):
    rim = s.linear([(0, "#FFF3A8"), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 0.3, 1)
    face = s.radial([(0, "#FFF6C0"), (0.6, "#FFD54A"), (1, "#E8A21A")], 0.4, 0.35, 0.7)
    s.ellipse(128, 240, 84, 10, fill=INK, fill_opacity=0.16)
    s.circle(128, 132, 108, fill="#B06A08")
    s.circle(128, 124, 108, fill=rim, stroke="#7A3F0A", sw=8)
    s.circle(128, 124, 82, fill=face, stroke="#B06A08", sw=6)
    # an embossed monster face: the coin of the monster realm
    s.path("M96 92 L84 64 L112 82Z M160 92 L172 64 L144 82Z", fill="#F2B32A", stroke="#B06A08", sw=5)
    s.circle(128, 128, 50, fill="#FFE27A", stroke="#B06A08", sw=6)
    s.circle(110, 120, 9, fill="#B06A08")
    s.circle(146, 120, 9, fill="#B06A08")
    s.path("M110 142 Q128 156 146 142", stroke="#B06A08", sw=6)
    s.ellipse(82, 72, 22, 10, fill=WHITE, fill_opacity=0.6, rot=-40)
    sparkle(s, 196, 48, 18, fill=WHITE)


def star_filled(s):
    d = rounded_star(128, 136, 120, 56, 5, -90, round_=0.3)
    body = s.radial([(0, "#FFF6B0"), (0.55, "#FFD23A"), (1, "#F29A10")], 0.45, 0.4, 0.65)
    with s.group("translate(0 8)"):
        s.path(d, fill=INK, fill_opacity=0.18)
    s.path(d, fill=body, stroke="#A05A08", sw=LINE + 2)
    s.path(rounded_star(128, 140, 72, 34, 5, -90, round_=0.3), fill="#FFE97A", fill_opacity=0.7)
    s.ellipse(96, 86, 18, 9, fill=WHITE, fill_opacity=0.7, rot=-35)


def star_empty(s):
    d = rounded_star(128, 136, 120, 56, 5, -90, round_=0.3)
    s.path(d, fill="#2A1B3D", fill_opacity=0.28, stroke="#FFFFFF", sw=LINE + 1, stroke_opacity=0.85)
    s.path(rounded_star(128, 140, 72, 34, 5, -90, round_=0.3), fill="#2A1B3D", fill_opacity=0.18)


# ----- buttons, panel, board ------------------------------------------------------------------
def button(s):
    """A plain pill for the game to tint: white face, grey lip, light gloss."""
    s.path(rrect_d(6, 16, 372, 108, 54), fill="#000000", fill_opacity=0.2)
    s.path(rrect_d(6, 6, 372, 108, 54), fill="#B8B8C4", stroke="#6A6A80", sw=6)
    face = s.linear([(0, "#FFFFFF"), (1, "#E4E4EC")], 0, 0, 0, 1)
    s.path(rrect_d(12, 10, 360, 88, 44), fill=face)
    s.path(rrect_d(34, 18, 316, 26, 13), fill=WHITE, fill_opacity=0.8)


def button_round(s):
    s.circle(128, 138, 116, fill="#000000", fill_opacity=0.2)
    s.circle(128, 128, 116, fill="#B8B8C4", stroke="#6A6A80", sw=6)
    face = s.linear([(0, "#FFFFFF"), (1, "#E4E4EC")], 0, 0, 0, 1)
    s.circle(128, 120, 104, fill=face)
    s.ellipse(100, 62, 46, 18, fill=WHITE, fill_opacity=0.85, rot=-20)


def panel_frame(s):
    w, h = s.w, s.h
    s.path(rrect_d(12, 24, w - 24, h - 30, 64), fill="#000000", fill_opacity=0.22)
    frame = s.linear([(0, "#8C6CF0"), (1, "#4B2FA8")], 0, 0, 0, 1)
    s.path(rrect_d(12, 12, w - 24, h - 30, 64), fill=frame, stroke="#2A1B5D", sw=10)
    s.path(rrect_d(30, 24, w - 60, 30, 15), fill=WHITE, fill_opacity=0.25)
    inner = s.linear([(0, "#FFFBF2"), (1, "#FCEBD2")], 0, 0, 0, 1)
    s.path(rrect_d(44, 56, w - 88, h - 118, 40), fill=inner, stroke="#2A1B5D", sw=6)
    s.path(rrect_d(58, 70, w - 116, 22, 11), fill=WHITE, fill_opacity=0.7)
    for x, y in ((30, 30), (w - 30, 30), (30, h - 36), (w - 30, h - 36)):
        s.circle(x, y, 12, fill=GOLD, stroke="#7A3F0A", sw=4)


def cell_background(s):
    s.path(rrect_d(10, 10, 236, 236, 40), fill="#1E1650", fill_opacity=0.35)
    well = s.linear([(0, "#6A60B8"), (1, "#8C84D4")], 0, 0, 0, 1)
    s.path(rrect_d(10, 16, 236, 230, 38), fill=well)
    s.path(rrect_d(26, 198, 204, 30, 15), fill=WHITE, fill_opacity=0.12)


def board_background(s):
    w = s.w
    s.path(rrect_d(8, 24, w - 16, w - 24, 72), fill="#000000", fill_opacity=0.22)
    frame = s.linear([(0, "#7A6CE0"), (1, "#3E2F96")], 0, 0, 0, 1)
    s.path(rrect_d(8, 8, w - 16, w - 24, 72), fill=frame, stroke="#231A5E", sw=12)
    inner = s.linear([(0, "#4A3CA8"), (1, "#5A4CBC")], 0, 0, 0, 1)
    s.path(rrect_d(36, 36, w - 72, w - 80, 52), fill=inner)
    s.path(rrect_d(40, 18, w - 80, 14, 7), fill=WHITE, fill_opacity=0.3)


# ----- icons -----------------------------------------------------------------------------------
def icon_pause(s):
    glyph(s, rrect_d(64, 48, 46, 160, 20))
    glyph(s, rrect_d(146, 48, 46, 160, 20))


def icon_play(s):
    glyph(s, smooth_closed([(80, 48), (208, 128), (80, 208)], 0.22), fill="#7BE07A")


def icon_home(s):
    glyph(s, "M128 34 L232 124 L204 124 L204 218 L148 218 L148 164 L108 164 L108 218 L52 218 L52 124 L24 124Z")
    s.path("M176 44 L204 44 L204 86 L176 62Z", fill="#FF7A6E", stroke=GLYPH_INK, sw=10)


def icon_map(s):
    d = "M28 64 L92 40 L164 64 L228 40 L228 192 L164 216 L92 192 L28 216Z"
    glyph(s, d, fill="#FFF1CC")
    s.path("M92 40 L92 192 M164 64 L164 216", stroke=GLYPH_INK, sw=6)
    s.path("M52 170 C80 150 100 180 124 150 C144 126 170 150 190 110", stroke="#E0454F", sw=6,
           stroke_dasharray="12 10")
    s.path("M190 84 C176 84 170 96 174 106 L190 128 L206 106 C210 96 204 84 190 84Z", fill="#E0454F",
           stroke=GLYPH_INK, sw=5)
    s.circle(190, 100, 5, fill=WHITE)


def icon_trash(s):
    glyph(s, "M60 84 L196 84 L182 222 Q180 232 170 232 L86 232 Q76 232 74 222Z", fill="#8FD0F5")
    for x in (100, 128, 156):
        s.path("M%s 108 L%s 208" % (f(x), f(x + (x - 128) * 0.1)), stroke=GLYPH_INK, sw=8)
    glyph(s, rrect_d(40, 52, 176, 30, 14), fill="#8FD0F5")
    glyph(s, rrect_d(102, 26, 52, 28, 12), fill="#8FD0F5", shadow=False)


def arrow_band(s, pts_d, head, fill):
    glyph(s, pts_d, fill=fill)
    glyph(s, head, fill=fill, shadow=False)


def icon_shuffle(s):
    # two crossing arrows
    glyph(s, "M30 76 L80 76 C120 76 136 180 176 180 L190 180", fill="none", sw=40)
    s.path("M30 76 L80 76 C120 76 136 180 176 180 L190 180", stroke="#FFC84A", sw=20)
    glyph(s, "M30 180 L80 180 C120 180 136 76 176 76 L190 76", fill="none", sw=40)
    s.path("M30 180 L80 180 C120 180 136 76 176 76 L190 76", stroke="#7ED7FF", sw=20)
    for y, c in ((76, "#7ED7FF"), (180, "#FFC84A")):
        glyph(s, "M186 %s L186 %s L234 %s Z" % (f(y - 36), f(y + 36), f(y)), fill=c, sw=10, shadow=False)


def icon_brick_break(s):
    # a brick splitting under a burst
    face = s.linear([(0, "#E2E4EE"), (1, "#9A9EB6")], 0, 0, 0, 1)
    glyph(s, "M28 120 L112 112 L100 150 L120 176 L108 226 L36 226 Q24 226 24 214 L24 132 Q24 122 28 120Z", fill=face)
    glyph(s, "M140 110 L222 118 Q232 120 232 130 L232 214 Q232 226 220 226 L134 226 L148 180 L126 150Z", fill=face)
    s.path("M40 170 L96 170 M150 168 L216 168 M70 120 L66 170 M190 170 L186 224", stroke="#6E728A", sw=6)
    burst = [(128 + (62 if k % 2 == 0 else 30) * math.cos(math.radians(-90 + 30 * k)),
              76 + (62 if k % 2 == 0 else 30) * math.sin(math.radians(-90 + 30 * k)) * 0.8) for k in range(12)]
    glyph(s, poly_d(burst), fill="#FFD84A", sw=9)
    s.circle(128, 76, 16, fill=WHITE)


def icon_skip(s):
    glyph(s, smooth_closed([(26, 56), (126, 128), (26, 200)], 0.2), fill="#FFC84A")
    glyph(s, smooth_closed([(112, 56), (212, 128), (112, 200)], 0.2), fill="#FFC84A")
    glyph(s, rrect_d(202, 52, 32, 152, 14), fill="#FFC84A")


def icon_lock(s):
    s.path("M78 118 L78 82 C78 20 178 20 178 82 L178 118", stroke=GLYPH_INK, sw=40)
    s.path("M78 118 L78 82 C78 20 178 20 178 82 L178 118", stroke="#C9CCDA", sw=18)
    body = s.linear([(0, "#FFE27A"), (1, "#E89A10")], 0, 0, 0, 1)
    glyph(s, rrect_d(44, 110, 168, 120, 26), fill=body)
    s.circle(128, 158, 16, fill=GLYPH_INK)
    s.path("M120 164 L136 164 L132 200 L124 200Z", fill=GLYPH_INK)
    s.path(rrect_d(60, 122, 136, 14, 7), fill=WHITE, fill_opacity=0.5)


def icon_close(s):
    s.circle(128, 136, 112, fill=GLYPH_INK, fill_opacity=0.25)
    red = s.linear([(0, "#FF8A7A"), (1, "#D8323F")], 0, 0, 0, 1)
    s.circle(128, 128, 112, fill=red, stroke=GLYPH_INK, sw=GW)
    s.ellipse(96, 66, 36, 14, fill=WHITE, fill_opacity=0.4, rot=-25)
    d = "M84 84 L172 172 M172 84 L84 172"
    s.path(d, stroke=GLYPH_INK, sw=46)
    s.path(d, stroke=WHITE, sw=24)


def speaker(s):
    glyph(s, "M30 96 L74 96 L134 44 L134 212 L74 160 L30 160Z")


def icon_sound_on(s):
    speaker(s)
    for r, w in ((44, 1), (80, 1)):
        d = "M%s %s A%s %s 0 0 1 %s %s" % (f(140 + r * 0.5), f(128 - r * 0.87), f(r), f(r), f(140 + r * 0.5),
                                          f(128 + r * 0.87))
        s.path(d, stroke=GLYPH_INK, sw=34)
        s.path(d, stroke=WHITE, sw=14)


def no_mark(s):
    s.path("M40 40 L216 216", stroke=GLYPH_INK, sw=40)
    s.path("M40 40 L216 216", stroke="#FF5A5A", sw=20)


def icon_sound_off(s):
    speaker(s)
    d = "M164 96 L228 160 M228 96 L164 160"
    s.path(d, stroke=GLYPH_INK, sw=36)
    s.path(d, stroke="#FF5A5A", sw=16)


def note(s):
    stems = "M96 186 L96 64 L208 36 L208 160"
    with s.group("translate(0 7)"):
        s.path(stems, stroke=GLYPH_INK, sw=34, stroke_opacity=0.25)
    s.path(stems, stroke=GLYPH_INK, sw=34)
    s.path(stems, stroke=WHITE, sw=14)
    glyph(s, "M62 186 A34 26 0 1 0 130 186 A34 26 0 1 0 62 186Z")
    glyph(s, "M174 160 A34 26 0 1 0 242 160 A34 26 0 1 0 174 160Z")


def icon_music_on(s):
    note(s)


def icon_music_off(s):
    note(s)
    no_mark(s)


def icon_vibrate(s):
    glyph(s, rrect_d(82, 30, 92, 196, 20), fill="#8FD0F5")
    s.path(rrect_d(96, 52, 64, 140, 8), fill=WHITE, fill_opacity=0.85)
    s.circle(128, 208, 7, fill=GLYPH_INK)
    for side in (-1, 1):
        for k, r in ((0, 26), (1, 50)):
            x = 128 + side * (58 + r * 0.6)
            d = "M%s 92 Q%s 110 %s 128 Q%s 146 %s 164" % (f(x), f(x + side * 12), f(x), f(x - side * 12), f(x))
            s.path(d, stroke=GLYPH_INK, sw=22)
            s.path(d, stroke=WHITE, sw=8)


def icon_vibrate_off(s):
    icon_vibrate(s)
    no_mark(s)


def icon_check(s):
    d = "M36 136 L100 198 L222 62"
    with s.group("translate(0 8)"):
        s.path(d, stroke=GLYPH_INK, sw=60, stroke_opacity=0.25)
    s.path(d, stroke=GLYPH_INK, sw=60)
    s.path(d, stroke="#5BD86A", sw=36)
    s.path("M46 134 L100 186", stroke="#B8F5A8", sw=10)


# ----- time bar ---------------------------------------------------------------------------------
def time_bar_frame(s):
    w, h = s.w, s.h
    s.path(rrect_d(4, 10, w - 8, h - 12, (h - 12) / 2), fill="#000000", fill_opacity=0.2)
    s.path(rrect_d(4, 4, w - 8, h - 12, (h - 12) / 2), fill="#FFFFFF", stroke="#2A1B5D", sw=6)
    s.path(rrect_d(16, 14, w - 32, h - 32, (h - 32) / 2), fill="#3A2C7A")
    s.path(rrect_d(24, 18, w - 48, 8, 4), fill=WHITE, fill_opacity=0.15)


def time_bar_fill(s):
    w, h = s.w, s.h
    g = s.linear([(0, "#B8F57A"), (0.5, "#5BD86A"), (1, "#2FA84A")], 0, 0, 0, 1)
    s.path(rrect_d(0, 0, w, h, h / 2), fill=g)
    s.path(rrect_d(h / 3, h * 0.14, w - h * 0.66, h * 0.26, h * 0.13), fill=WHITE, fill_opacity=0.55)


# ----- backgrounds ------------------------------------------------------------------------------
def cloud(s, x, y, k):
    with s.group("translate(%s %s) scale(%s)" % (f(x), f(y), f(k))):
        s.path("M-90 30 C-120 30 -120 -10 -86 -10 C-84 -50 -30 -60 -10 -30 C10 -70 80 -60 80 -14 "
               "C120 -14 120 30 86 30Z", fill=WHITE, fill_opacity=0.92)


def background_beach(s):
    W, H = s.w, s.h
    sky = s.linear([(0, "#5EC8FF"), (0.6, "#AEE8FF"), (1, "#E8FAFF")], 0, 0, 0, 1)
    s.rect(0, 0, W, H, fill=sky)
    # sun with a soft halo
    s.circle(840, 300, 210, fill="#FFFFFF", fill_opacity=0.25)
    s.circle(840, 300, 150, fill="#FFFDE8", fill_opacity=0.5)
    s.circle(840, 300, 104, fill="#FFE45A")
    for x, y, k in ((220, 220, 1.5), (560, 470, 1.1), (160, 720, 1.0), (900, 820, 1.3), (480, 120, 0.8)):
        cloud(s, x, y, k)
    # sea, in bands
    sea = s.linear([(0, "#33B7E8"), (1, "#1F8CC8")], 0, 0, 0, 1)
    s.rect(0, 1080, W, 460, fill=sea)
    s.path("M0 1080 " + " ".join("Q%s 1060 %s 1080" % (f(x + 45), f(x + 90)) for x in range(0, W, 90)) +
           " L%s 1100 L0 1100Z" % f(W), fill="#8FE2FF")
    for y, op in ((1180, 0.45), (1290, 0.35), (1400, 0.3)):
        for x0 in range(-60, W, 240):
            s.path("M%s %s q40 -20 80 0" % (f(x0 + (y % 120)), f(y)), stroke=WHITE, sw=10, stroke_opacity=op)
    # foam line and sand
    sand = s.linear([(0, "#FFE9B8"), (1, "#F5CC7E")], 0, 0, 0, 1)
    d = "M0 1560 C180 1520 320 1590 540 1550 C760 1510 900 1580 1080 1540 L1080 1920 L0 1920Z"
    s.path("M0 1530 C180 1490 320 1560 540 1520 C760 1480 900 1550 1080 1510 L1080 1600 L0 1600Z", fill=WHITE,
           fill_opacity=0.85)
    s.path(d, fill=sand)
    for x, y, r in ((120, 1700, 10), (300, 1820, 8), (620, 1660, 9), (860, 1780, 11), (980, 1640, 7),
                    (460, 1860, 7), (760, 1890, 9)):
        s.circle(x, y, r, fill="#E8B866", fill_opacity=0.7)
    # a starfish and a shell on the sand
    s.path(rounded_star(240, 1720, 46, 20, 5, -80, 0.5), fill="#FF9A6A", stroke="#B0502A", sw=6)
    with s.group("translate(820 1700)"):
        s.path("M-40 20 C-46 -30 46 -30 40 20 C20 30 -20 30 -40 20Z", fill="#FFC7D8", stroke="#C0607A", sw=6)
        for k in (-24, -8, 8, 24):
            s.line(0, 24, k, -14, "#C0607A", 4)
    # palm tree on the left
    trunk = s.linear([(0, "#C98A4B"), (1, "#8A5A2A")], 0, 0, 1, 0)
    s.path("M56 1680 C80 1400 120 1260 190 1140 L226 1156 C170 1280 130 1410 124 1680Z", fill=trunk,
           stroke="#5A3A1A", sw=8)
    s.ellipse(90, 1680, 120, 34, fill="#F5CC7E")
    for k in range(6):
        y = 1560 - k * 72
        s.path("M%s %s q24 -14 52 -6" % (f(66 + k * 16), f(y)), stroke="#5A3A1A", sw=5, stroke_opacity=0.6)
    leaf = s.linear([(0, "#8BE05A"), (1, "#2E9A3A")], 0, 0, 0, 1)
    for a in (-170, -130, -60, -20, 20, 160):
        t = math.radians(a)
        tip = (208 + math.cos(t) * 240, 1140 + math.sin(t) * 150 + 70)
        mid = (208 + math.cos(t) * 120, 1140 + math.sin(t) * 110 - 20)
        s.path("M208 1140 Q%s %s %s %s Q%s %s 208 1140Z" % (f(mid[0]), f(mid[1] - 40), f(tip[0]), f(tip[1]),
                                                             f(mid[0]), f(mid[1] + 30)),
               fill=leaf, stroke="#1E6A2A", sw=7)
    for x, y in ((190, 1150), (224, 1160)):
        s.circle(x, y, 20, fill="#8A5A2A", stroke="#5A3A1A", sw=5)


ICONS = {
    "icon_pause": icon_pause, "icon_play": icon_play, "icon_home": icon_home, "icon_map": icon_map,
    "icon_trash": icon_trash, "icon_shuffle": icon_shuffle, "icon_brick_break": icon_brick_break,
    "icon_skip": icon_skip, "icon_lock": icon_lock, "icon_close": icon_close, "icon_sound_on": icon_sound_on,
    "icon_sound_off": icon_sound_off, "icon_music_on": icon_music_on, "icon_music_off": icon_music_off,
    "icon_vibrate": icon_vibrate, "icon_vibrate_off": icon_vibrate_off, "icon_check": icon_check,
}


def write_all(root, write, draw):
    ui = os.path.join(root, "data/art/ui")
    for name, fn in dict(coin=coin, star_filled=star_filled, star_empty=star_empty, button_round=button_round,
                         cell_background=cell_background, **ICONS).items():
        write(os.path.join(ui, name + ".svg"), draw(fn))
    write(os.path.join(ui, "button.svg"), draw(button, 384, 128))
    write(os.path.join(ui, "panel_frame.svg"), draw(panel_frame, 768, 960))
    write(os.path.join(ui, "board_background.svg"), draw(board_background, 1024, 1024))
    write(os.path.join(ui, "time_bar_frame.svg"), draw(time_bar_frame, 800, 72))
    write(os.path.join(ui, "time_bar_fill.svg"), draw(time_bar_fill, 760, 40))
    write(os.path.join(root, "data/art/backgrounds/beach.svg"), draw(background_beach, 1080, 1920))
