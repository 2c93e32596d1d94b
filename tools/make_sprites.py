#!/usr/bin/env python3
"""Draws every sprite of the game into assets/sprites/ and lists them in its README.

Everything is drawn at SS times the final size and downsampled with LANCZOS, which
gives clean anti-aliased edges without any hand-made alpha work. Drawers work in a
local 100x100 box so the same dish or symbol can be reused at any size (a medal, a
blueprint, a badge). Randomness (grains, toppings, sparkles) comes from generators
seeded with fixed values, so a rerun writes the same pixels.
"""
import math
import os
import random
from contextlib import contextmanager

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "sprites")
FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
SS = 4

# The palette. Everything else is a lighter or darker step of one of these.
CREAM = (255, 243, 220)
ORANGE = (246, 148, 60)
TOMATO = (228, 78, 62)
MINT = (136, 212, 168)
TEAL = (38, 146, 146)
BROWN = (156, 102, 68)
CHARCOAL = (52, 46, 52)
WHITE = (255, 255, 255)
GOLD = (252, 200, 70)
SKIN = (250, 208, 168)
PAPER = (58, 122, 198)
ICE = (178, 226, 246)
GREY = (178, 172, 170)
LW = 2.6  # outline width in local units


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3)) + tuple(a[3:4])


def shade(c, t):
    """t < 0 darkens towards charcoal, t > 0 lightens towards white."""
    return mix(c, CHARCOAL if t < 0 else WHITE, abs(t))


def alpha(c, a):
    return tuple(c[:3]) + (a,)


def oval(cx, cy, rx, ry, rot=0.0, n=96, wobble=None):
    """Points of a (possibly rotated, possibly wobbly) ellipse."""
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        k = 1 + (wobble(t) if wobble else 0)
        x, y = rx * math.cos(t) * k, ry * math.sin(t) * k
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def heart_pts(cx, cy, size, rot=0.0, n=80):
    """The classic parametric heart, tip pointing along +y before rotation."""
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        x, y = x * size / 32, (y + 2) * size / 32
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def star_pts(cx, cy, r_out, r_in, points, rot=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Canvas:
    """An RGBA picture drawn at SS times its size, with a stack of local frames."""

    def __init__(self, w, h, ss=SS):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
        self.ox, self.oy, self.k = 0.0, 0.0, 1.0
        self.tint = None

    @contextmanager
    def at(self, x, y, k=1.0):
        saved = (self.ox, self.oy, self.k)
        self.ox, self.oy, self.k = self.ox + x * self.k, self.oy + y * self.k, self.k * k
        yield
        self.ox, self.oy, self.k = saved

    @contextmanager
    def tinted(self, fn):
        saved, self.tint = self.tint, fn
        yield
        self.tint = saved

    def _p(self, pts):
        s = self.ss
        return [((self.ox + x * self.k) * s, (self.oy + y * self.k) * s) for x, y in pts]

    def _w(self, w):
        # Thin lines vanish after downsampling; keep at least 1.4 final pixels.
        return max(round(1.4 * self.ss), round(w * self.k * self.ss)) if w else 0

    def _c(self, c, is_line=False):
        if c is None or self.tint is None:
            return c
        return self.tint(c, is_line)

    def _paint(self, fn, *colors):
        # Translucent paint must blend, which ImageDraw does not do on RGBA images.
        if any(c is not None and len(c) == 4 and c[3] < 255 for c in colors):
            layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            fn(ImageDraw.Draw(layer))
            self.img.alpha_composite(layer)
        else:
            fn(ImageDraw.Draw(self.img))

    def poly(self, pts, fill, line=CHARCOAL, lw=LW):
        fill, line, w = self._c(fill), self._c(line, True), self._w(lw)
        p = self._p(pts)

        def go(d):
            d.polygon(p, fill=fill)
            if line and w:
                d.line(p + p[:1], fill=line, width=w, joint="curve")
        self._paint(go, fill, line)

    def ellipse(self, cx, cy, rx, ry, fill, line=CHARCOAL, lw=LW, rot=0.0, wobble=None):
        self.poly(oval(cx, cy, rx, ry, rot, wobble=wobble), fill, line, lw)

    def circle(self, cx, cy, r, fill, line=CHARCOAL, lw=LW):
        self.ellipse(cx, cy, r, r, fill, line, lw)

    def rrect(self, x0, y0, x1, y1, r, fill, line=CHARCOAL, lw=LW):
        fill, line, w = self._c(fill), self._c(line, True), self._w(lw)
        (a, b), (c, d) = self._p([(x0, y0), (x1, y1)])
        rad = r * self.k * self.ss
        self._paint(lambda dr: dr.rounded_rectangle((a, b, c, d), rad, fill=fill,
                                                    outline=line if w else None, width=w),
                    fill, line)

    def pie(self, cx, cy, r, a0, a1, fill, line=CHARCOAL, lw=LW, chord=False):
        fill, line, w = self._c(fill), self._c(line, True), self._w(lw)
        (a, b), (c, d) = self._p([(cx - r, cy - r), (cx + r, cy + r)])
        op = "chord" if chord else "pieslice"
        self._paint(lambda dr: getattr(dr, op)((a, b, c, d), a0, a1, fill=fill,
                                               outline=line if w else None, width=w),
                    fill, line)

    def line(self, pts, color=CHARCOAL, lw=LW):
        color, w = self._c(color, True), self._w(lw)
        p = self._p(pts)

        def go(d):
            d.line(p, fill=color, width=w, joint="curve")
            for x, y in (p[0], p[-1]):  # round caps
                d.ellipse((x - w / 2, y - w / 2, x + w / 2, y + w / 2), fill=color)
        self._paint(go, color)

    def arc(self, cx, cy, rx, ry, a0, a1, color=CHARCOAL, lw=LW, n=40):
        pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
        self.line(pts, color, lw)

    def text(self, x, y, s, size, fill, stroke=CHARCOAL, sw=0.0):
        font = ImageFont.truetype(FONT, round(size * self.k * self.ss))
        (px, py), = self._p([(x, y)])
        w = round(sw * self.k * self.ss)
        self._paint(lambda d: d.text((px, py), s, font=font, fill=fill, anchor="mm",
                                     stroke_width=w, stroke_fill=stroke), fill, stroke)

    def glow(self, radius, color):
        """A soft halo of the current silhouette, put behind it."""
        a = self.img.getchannel("A").filter(ImageFilter.GaussianBlur(radius * self.ss))
        halo = Image.new("RGBA", self.img.size, color[:3] + (0,))
        halo.putalpha(a.point(lambda v: min(255, v * 2)))
        halo.alpha_composite(self.img)
        self.img = halo

    def save(self, name):
        out = self.img.resize((self.w, self.h), Image.LANCZOS)
        out.save(os.path.join(OUT, name + ".png"), optimize=True)


def blueprint_ink(c, is_line):
    """Recolours a symbol as white line-work on blue paper, keeping its light and dark."""
    if is_line:
        return (248, 252, 255)
    lum = (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]) / 255
    return mix((150, 196, 240), (240, 248, 255), lum) + tuple(c[3:4])


# ---------------------------------------------------------------- symbols (100x100 box)

def sym_heart(c):
    c.poly(heart_pts(50, 50, 88), TOMATO, lw=3.2)
    c.ellipse(33, 33, 9, 6, alpha(WHITE, 150), None, rot=-40)


def sym_clover(c):
    c.line([(50, 52), (54, 74), (66, 92)], shade(MINT, -0.45), 6)
    for i, ang in enumerate((0, 90, 180, 270)):
        a = math.radians(ang - 45)
        x, y = 50 + 20 * math.cos(a), 46 + 20 * math.sin(a)
        c.poly(heart_pts(x, y, 44, ang + 45), shade(MINT, -0.15 if i % 2 else -0.25), lw=3)
    c.circle(50, 46, 4, shade(MINT, -0.4), None)


def sym_hourglass(c):
    glass = alpha(ICE, 220)
    c.poly([(28, 14), (72, 14), (54, 50), (72, 86), (28, 86), (46, 50)], glass, lw=3)
    c.poly([(36, 28), (64, 28), (51, 46), (49, 46)], GOLD, None)  # the sand still to fall
    c.poly([(50, 58), (66, 80), (34, 80)], GOLD, None)
    c.line([(50, 48), (50, 78)], GOLD, 2.2)
    for y in (10, 84):
        c.rrect(20, y, 80, y + 8, 4, BROWN, lw=3)


def sym_cloche(c):
    c.ellipse(50, 78, 44, 8, CREAM, lw=3)
    c.pie(50, 74, 36, 180, 360, shade(GREY, 0.35), lw=3, chord=True)
    c.arc(50, 74, 26, 26, 215, 250, WHITE, 4)
    c.circle(50, 34, 6, shade(GREY, 0.1), lw=3)
    c.rrect(8, 72, 92, 79, 3.5, shade(GREY, 0.1), lw=3)


def sym_snowflake(c):
    color = shade(ICE, -0.1)
    for i in range(6):
        a = math.radians(90 + 60 * i)
        ca, sa = math.cos(a), math.sin(a)
        tip = (50 + 40 * ca, 50 + 40 * sa)
        for ww, col in ((10, CHARCOAL), (5.5, color)):
            c.line([(50, 50), tip], col, ww)
            for d in (0.55, 0.8):  # side branches
                bx, by = 50 + 40 * d * ca, 50 + 40 * d * sa
                for s in (-1, 1):
                    b, length = a + s * math.radians(45), 19 * (1.1 - d)
                    c.line([(bx, by), (bx + length * math.cos(b), by + length * math.sin(b))], col, ww)
    c.circle(50, 50, 7, WHITE, lw=2.5)


def sym_coin(c, letter=True):
    c.circle(50, 50, 44, shade(GOLD, -0.2), lw=3.2)
    c.circle(50, 50, 35, GOLD, shade(GOLD, -0.35), 2.4)
    if letter:  # an embossed T for the game's coin
        t = shade(GOLD, -0.3)
        c.rrect(30, 28, 70, 40, 4, t, None)
        c.rrect(44, 28, 56, 72, 4, t, None)
        c.rrect(30, 26, 70, 38, 4, shade(GOLD, 0.45), None)
        c.rrect(44, 26, 56, 70, 4, shade(GOLD, 0.45), None)
    c.arc(50, 50, 38, 38, 200, 250, alpha(WHITE, 200), 4)


def sym_bolt(c):
    c.poly([(58, 6), (22, 56), (46, 56), (38, 94), (78, 40), (54, 40), (66, 6)], GOLD, lw=3.2)
    c.line([(56, 14), (36, 48)], alpha(WHITE, 170), 3)


def sym_trophy(c):
    gold, dark = GOLD, shade(GOLD, -0.3)
    for s in (-1, 1):  # handles
        c.ellipse(50 + s * 30, 34, 12, 14, None, CHARCOAL, 8)
        c.ellipse(50 + s * 30, 34, 12, 14, None, dark, 4)
    c.rrect(34, 76, 66, 92, 4, BROWN, lw=3)
    c.poly([(44, 60), (56, 60), (60, 78), (40, 78)], dark, lw=3)
    c.pie(50, 22, 38, 0, 180, gold, lw=3, chord=True)
    c.rrect(16, 14, 84, 26, 5, gold, lw=3)
    c.poly(star_pts(50, 38, 11, 5, 5), CREAM, shade(GOLD, -0.4), 2)
    c.line([(28, 30), (34, 48)], alpha(WHITE, 170), 3)


def person(c, cx, base, h, shirt, hair, style=""):
    """A friendly head-and-shoulders figure, h tall, standing on y=base."""
    r = h * 0.24
    hy = base - h + r
    c.pie(cx, base + h * 0.02, h * 0.4, 180, 360, shirt, lw=LW, chord=True)
    if style == "ponytail":
        c.ellipse(cx + r * 1.05, hy + r * 0.2, r * 0.45, r * 0.75, hair, rot=-25)
    c.circle(cx, hy, r, SKIN)
    if style == "cap":
        c.pie(cx, hy - r * 0.05, r * 1.02, 180, 360, TEAL, chord=True)
        c.rrect(cx - r * 0.1, hy - r * 0.25, cx + r * 1.5, hy + r * 0.05, r * 0.15, shade(TEAL, -0.2))
    else:
        c.pie(cx, hy - r * 0.15, r * 1.02, 180, 360, hair, chord=True)
    if style in ("ponytail", "bow"):
        c.poly(star_pts(cx - r * 0.8, hy - r * 0.8, r * 0.5, r * 0.2, 2, 0), TOMATO, lw=1.8)
    for s in (-1, 1):
        c.circle(cx + s * r * 0.38, hy + r * 0.25, max(1.2, r * 0.11), CHARCOAL, None)
    c.arc(cx, hy + r * 0.4, r * 0.35, r * 0.25, 20, 160, CHARCOAL, max(1.5, r * 0.09))


def crowd(*figures, heart=False):
    """A symbol of people; figures are (x, height, shirt, hair, style), back row first."""
    def draw(c):
        for x, h, shirt, hair, style in figures:
            person(c, x, 92, h, shirt, hair, style)
        if heart:
            c.poly(heart_pts(50, 16, 22), TOMATO, lw=2)
    return draw


def sym_two_coins(c):
    with c.at(2, 30, 0.66):
        sym_coin(c)
    with c.at(32, 2, 0.66):
        sym_coin(c)


def sym_flying_plate(c):
    for y, x0 in ((36, 4), (52, 0), (68, 8)):
        c.line([(x0, y), (x0 + 22, y)], shade(ORANGE, -0.1), 4)
    c.ellipse(62, 62, 34, 14, WHITE, lw=3, rot=-15)
    c.ellipse(62, 61, 22, 8, shade(CREAM, -0.05), None, rot=-15)
    with c.at(38, 22, 0.5):
        dish_fried_chicken(c, with_plate=False)


def sym_combo_plus(c):
    sym_bolt(c)
    for x, y, r in ((18, 20, 12), (84, 70, 10), (82, 16, 7)):
        c.poly(star_pts(x, y, r, r * 0.4, 4), WHITE, shade(GOLD, -0.4), 2)


# ---------------------------------------------------------------- dishes (100x100 box)

def plate(c, cx=50, cy=68, rx=48, ry=22):
    c.ellipse(cx, cy + 2, rx, ry, shade(CREAM, -0.12), lw=3)
    c.ellipse(cx, cy, rx, ry, WHITE, lw=3)
    c.ellipse(cx, cy + 1, rx * 0.72, ry * 0.66, shade(CREAM, 0.3), shade(CREAM, -0.15), 1.6)


def speckle(c, rng, cx, cy, rx, ry, colors, count, size):
    for _ in range(count):
        a, d = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random()) * 0.85
        c.ellipse(cx + rx * d * math.cos(a), cy + ry * d * math.sin(a), size, size * 0.6,
                  rng.choice(colors), None, rot=rng.uniform(0, 180))


def dish_nasi_goreng(c):
    rng = random.Random(11)
    plate(c)
    rice = (222, 146, 70)
    c.ellipse(49, 54, 34, 25, rice, lw=3, wobble=lambda t: 0.04 * math.sin(7 * t))
    speckle(c, rng, 49, 56, 32, 22, [shade(rice, 0.35), shade(rice, -0.25), shade(rice, 0.2)], 70, 2.2)
    speckle(c, rng, 49, 58, 30, 18, [shade(MINT, -0.3), TOMATO, ORANGE], 16, 2.0)
    c.ellipse(46, 40, 19, 12, WHITE, lw=2.6, wobble=lambda t: 0.07 * math.sin(5 * t + 1))
    c.circle(48, 40, 7, (252, 186, 40), shade(ORANGE, -0.25), 2)
    c.circle(46, 38, 2.2, alpha(WHITE, 220), None)
    for x in (82, 90):  # cucumber slices
        c.ellipse(x, 76 - (x - 82), 7, 5, shade(MINT, -0.35), lw=2)
        c.ellipse(x, 76 - (x - 82), 4.5, 3, shade(MINT, 0.5), None)
    c.ellipse(14, 72, 8, 5, TOMATO, lw=2)
    c.ellipse(14, 72, 5, 3, shade(TOMATO, 0.35), None)


def leaf_pts(cx, cy, half, width, rot, n=48):
    """A leaf pointed at both ends, lying along its rotated x axis."""
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(2 * n):
        t = -1 + 2 * (i % n) / n if i < n else 1 - 2 * (i - n) / n
        y = width * (1 - t * t) ** 0.7 * (1 if i < n else -1)
        x = half * t
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def dish_sate_padang(c):
    leaf = (92, 168, 104)
    c.poly(leaf_pts(50, 68, 50, 24, -6), leaf, lw=3)
    c.line([(2, 73), (98, 63)], shade(leaf, 0.35), 2)
    c.poly([(84, 52), (96, 64), (84, 76), (72, 64)], (170, 204, 110), lw=2.4)  # a ketupat
    c.line([(78, 58), (90, 70)], shade(leaf, -0.2), 1.6)
    c.line([(90, 58), (78, 70)], shade(leaf, -0.2), 1.6)
    stick, meat, sauce = (222, 178, 120), (128, 70, 44), (232, 152, 44)
    dx, dy = 66, -22
    rot = math.degrees(math.atan2(dy, dx))
    for i in range(3):
        x0, y0 = 6 + i * 4, 64 + i * 13
        c.line([(x0, y0), (x0 + dx, y0 + dy)], stick, 3.4)
        for j in range(4):
            t = 0.24 + j * 0.16
            c.ellipse(x0 + dx * t, y0 + dy * t, 6.5, 6, meat, lw=2.2, rot=rot)
        c.ellipse(x0 + dx * 0.48, y0 + dy * 0.48 + 1, 22, 5.5, sauce, lw=2, rot=rot,
                  wobble=lambda t: 0.14 * math.sin(5 * t))
        c.ellipse(x0 + dx * 0.4, y0 + dy * 0.4 - 1.5, 6, 1.6, alpha(WHITE, 150), None, rot=rot)
    rng = random.Random(12)
    speckle(c, rng, 44, 58, 26, 14, [shade(BROWN, -0.3), (190, 100, 40)], 22, 1.6)


def dish_soto_ayam(c):
    for i, x in enumerate((34, 50, 66)):  # steam
        c.line([(x + 4 * math.sin(y / 5 + i), y) for y in range(6, 30, 2)], alpha(GREY, 160), 3)
    c.pie(50, 46, 44, 0, 180, TEAL, lw=3, chord=True)
    c.arc(50, 46, 44, 36, 20, 160, alpha(MINT, 200), 3)
    c.rrect(34, 84, 66, 94, 4, shade(TEAL, -0.2), lw=3)
    c.ellipse(50, 46, 46, 14, CREAM, lw=3)
    c.ellipse(50, 47, 40, 10, (248, 200, 56), shade(ORANGE, -0.1), 1.6)
    for x, y in ((34, 45), (40, 49), (58, 44), (66, 49), (48, 51)):  # shredded chicken
        c.line([(x - 5, y), (x + 5, y - 1.5)], shade(CREAM, -0.08), 2.6)
    c.ellipse(62, 45, 8, 5, WHITE, lw=1.8)
    c.circle(62, 45, 3, GOLD, None)
    rng = random.Random(13)
    for _ in range(10):
        c.circle(50 + rng.uniform(-32, 32), 47 + rng.uniform(-6, 6), 1.6, shade(MINT, -0.25), None)
    c.pie(16, 44, 9, 180, 360, shade(MINT, -0.1), lw=2, chord=True)  # a lime wedge on the rim
    c.pie(16, 44, 6, 180, 360, shade(MINT, 0.4), None, chord=True)


def drumstick(c, cx, cy, rot):
    """A crumbed drumstick, meaty end at (cx, cy), bone pointing along rot."""
    a = math.radians(rot)
    ux, uy = math.cos(a), math.sin(a)
    bx, by = cx + ux * 40, cy + uy * 40
    c.line([(cx, cy), (bx, by)], CHARCOAL, 10)
    c.line([(cx, cy), (bx, by)], CREAM, 5.5)
    for s in (-1, 1):
        c.circle(bx + ux * 2 - uy * 4.5 * s, by + uy * 2 + ux * 4.5 * s, 5, CREAM, lw=2.4)
    golden = (214, 128, 46)
    # An egg shape that narrows towards the bone.
    meat = [(cx + (x * ux - y * uy), cy + (x * uy + y * ux)) for x, y in
            [(22 * math.cos(t) + 6, 15 * math.sin(t) * (1 - 0.45 * max(0.0, math.cos(t)))
              * (1 + 0.06 * math.sin(11 * t))) for t in (2 * math.pi * i / 96 for i in range(96))]]
    c.poly(meat, golden, lw=3)
    rng = random.Random(int(cx * 7 + cy))
    speckle(c, rng, cx + ux * 2, cy + uy * 2, 14, 10, [shade(golden, 0.3), shade(golden, -0.2)], 26, 2.2)
    c.ellipse(cx - uy * 7, cy + ux * 7 - 2, 7, 2.5, alpha(WHITE, 130), None, rot=rot)


def dish_fried_chicken(c, with_plate=True):
    if with_plate:
        plate(c)
        c.ellipse(24, 66, 14, 7, shade(MINT, -0.2), lw=2, wobble=lambda t: 0.15 * math.sin(7 * t))
    drumstick(c, 26, 54, -28)
    drumstick(c, 40, 68, -8)
    if with_plate:
        c.poly([(78, 62), (90, 58), (88, 70)], (250, 226, 90), lw=2)  # lemon wedge


def dish_hamburger(c):
    bun, dark = (224, 150, 68), shade((224, 150, 68), -0.2)
    c.rrect(14, 72, 86, 90, 8, bun, lw=3)
    c.rrect(10, 60, 90, 76, 7, (118, 66, 40), lw=3)
    drips = [(10, 58)] + [(12 + i * 11 + d, 58 + (9 if d else 0)) for i in range(7) for d in (0, 5.5)] + [(90, 58)]
    c.poly(drips + [(90, 56), (10, 56)], GOLD, lw=2.2)
    c.rrect(13, 50, 87, 58, 4, TOMATO, lw=2.4)
    c.poly([(6 + i * 4, 50 + (4 if i % 2 else 0)) for i in range(23)] + [(92, 44), (8, 44)],
           (118, 196, 96), lw=2.4)
    c.pie(50, 48, 40, 180, 360, bun, lw=3, chord=True)
    c.rrect(10, 42, 90, 50, 4, dark, lw=3)
    c.arc(50, 48, 30, 30, 205, 250, alpha(WHITE, 170), 4)
    rng = random.Random(14)
    for _ in range(9):
        a = rng.uniform(200, 340)
        d = rng.uniform(12, 32)
        c.ellipse(50 + d * math.cos(math.radians(a)), 46 + d * math.sin(math.radians(a)),
                  2.8, 1.6, CREAM, shade(BROWN, -0.1), 1.2, rot=rng.uniform(0, 180))


def pizza_piece(c, cx, cy, a0, a1, toppings):
    r = 42
    c.pie(cx, cy, r, a0, a1, (228, 160, 82), lw=3)
    c.pie(cx, cy, r - 6, a0, a1, TOMATO, None)
    c.pie(cx, cy, r - 9, a0, a1, (250, 212, 100), None)
    for ang, d, kind in toppings:
        if a0 + 6 < ang < a1 - 6:
            x, y = cx + d * math.cos(math.radians(ang)), cy + d * math.sin(math.radians(ang))
            if kind == 0:
                c.circle(x, y, 5.5, (196, 56, 48), shade(TOMATO, -0.4), 1.4)
            else:
                c.ellipse(x, y, 4, 2, shade(MINT, -0.35), None, rot=ang)
    for a in (a0, a1):  # restroke the cut edges the cheese covered
        c.line([(cx, cy), (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))],
               CHARCOAL, 2.6)


def dish_pizza(c):
    rng = random.Random(15)
    # Two rings of toppings, evenly spread so every piece gets its share.
    toppings = [(a + rng.uniform(-8, 8), d + rng.uniform(-2, 2), (i + ring) % 3 == 2)
                for ring, (d, step) in enumerate(((13, 60), (27, 30)))
                for i, a in enumerate(range(-180 + ring * 15, 180, step))]
    pizza_piece(c, 44, 52, 30, 330, [(a % 360, d, k) for a, d, k in toppings])
    pizza_piece(c, 54, 52, -30, 30, toppings)


DISHES = {
    "NasiGoreng": (dish_nasi_goreng, "fried rice mound on a plate with a fried egg, cucumber and tomato"),
    "SatePadang": (dish_sate_padang, "three meat skewers with thick yellow sauce on a banana leaf"),
    "SotoAyam": (dish_soto_ayam, "teal bowl of yellow chicken soup with egg and steam"),
    "FriedChicken": (dish_fried_chicken, "two crispy drumsticks on a plate with lettuce and lemon"),
    "Hamburger": (dish_hamburger, "sesame burger with lettuce, tomato, cheese and patty"),
    "Pizza": (dish_pizza, "whole pepperoni pizza with one slice pulled out"),
}

SYMBOLS = {
    "LuckyDay": (sym_clover, "four-leaf clover"),
    "PatientCustomer": (sym_hourglass, "hourglass"),
    "Food": (sym_cloche, "serving cloche on a plate"),
    "Life": (sym_heart, "heart"),
    "Freeze": (sym_snowflake, "snowflake"),
}
BADGE_COLORS = {"LuckyDay": MINT, "PatientCustomer": ORANGE, "Food": TOMATO, "Life": (240, 130, 150),
                "Freeze": ICE}

# ---------------------------------------------------------------- frames

def blueprint_scroll(c, symbol):
    """Rolled blue paper with white line-work, in a 128x128 box."""
    c.rrect(18, 20, 110, 108, 3, PAPER, lw=3)
    for i in range(1, 8):  # the grid of drafting paper
        c.line([(18 + i * 11.5, 22), (18 + i * 11.5, 106)], alpha(WHITE, 50), 1)
        c.line([(20, 20 + i * 11), (108, 20 + i * 11)], alpha(WHITE, 50), 1)
    for y in (12, 100):
        c.rrect(10, y, 118, y + 16, 8, shade(PAPER, -0.15), lw=3)
        c.line([(18, y + 5), (110, y + 5)], alpha(WHITE, 120), 2.4)
        c.ellipse(14, y + 8, 4, 7, shade(PAPER, -0.4), lw=2)
    with c.at(30, 30, 0.68), c.tinted(blueprint_ink):
        symbol(c)


def upgrade_badge(c, symbol, color):
    c.rrect(8, 8, 120, 120, 28, shade(color, -0.15), lw=3.5)
    c.rrect(16, 14, 112, 110, 22, color, None)
    c.rrect(22, 20, 106, 104, 18, shade(CREAM, 0.2), shade(color, -0.3), 2)
    c.arc(64, 64, 40, 40, 200, 250, alpha(WHITE, 200), 4)
    with c.at(28, 26, 0.72):
        symbol(c)
    c.circle(104, 24, 15, shade(MINT, -0.3), lw=3)  # the "level up" arrow
    c.poly([(104, 14), (114, 25), (108, 25), (108, 33), (100, 33), (100, 25), (94, 25)], WHITE, None)


def medal(c, symbol, special):
    ribbon = TEAL if special else TOMATO
    for s in (-1, 1):
        x = 64 + s * 18
        c.poly([(x - 13, 80), (x + 13, 80), (x + 13 + s * 4, 124), (x + s * 4, 114), (x - 13 + s * 4, 124)],
               shade(ribbon, -0.1 if s < 0 else 0.05), lw=3)
    rim = shade(TOMATO, 0.1) if special else GOLD
    c.poly(oval(64, 58, 54, 54, wobble=lambda t: 0.045 * math.cos(16 * t)), rim, lw=3.2)
    c.circle(64, 58, 43, shade(CREAM, 0.3), shade(rim, -0.35), 2.5)
    if special:
        for a in range(0, 360, 45):
            x, y = 64 + 48.5 * math.cos(math.radians(a)), 58 + 48.5 * math.sin(math.radians(a))
            c.circle(x, y, 2.4, WHITE, None)
    with c.at(34, 28, 0.6):
        symbol(c)


def round_button(c, color, size):
    r = size / 2
    c.circle(r, r + 2, r - 4, shade(color, -0.3), lw=3)
    c.circle(r, r - 1, r - 5, color, lw=3)
    c.arc(r, r - 1, r - 14, r - 14, 200, 250, alpha(WHITE, 190), 4)


def pill_button(c, color, w=256, h=96):
    """Even edges and a flat middle, so a 40 px border slices cleanly."""
    c.rrect(4, 8, w - 4, h - 4, 36, shade(color, -0.3), lw=3.5)
    c.rrect(4, 4, w - 4, h - 12, 36, color, lw=3.5)
    c.rrect(20, 14, w - 20, 34, 10, alpha(WHITE, 90), None)


def panel(c, fill, border, w=256, h=256):
    c.rrect(4, 8, w - 4, h - 4, 40, alpha(CHARCOAL, 70), None)
    c.rrect(4, 4, w - 4, h - 8, 40, border, lw=3)
    c.rrect(14, 14, w - 14, h - 18, 30, fill, None)
    c.rrect(20, 20, w - 20, h - 24, 26, None, alpha(shade(border, 0.3), 160), 2)


# ---------------------------------------------------------------- interface pieces

def ui_heart(c, full):
    with c.at(2, 4, 0.6):
        if full:
            sym_heart(c)
        else:
            c.poly(heart_pts(50, 50, 88), alpha(CHARCOAL, 90), CHARCOAL, 3.4)


def ui_balloon(c):
    c.poly([(36, 86), (58, 86), (30, 122)], WHITE, lw=3)
    c.rrect(6, 6, 122, 96, 34, WHITE, lw=3)
    c.poly([(38, 92.5), (55, 92.5), (34, 112)], WHITE, None)


def ui_face(c, happy):
    face = GOLD if happy else (238, 104, 74)
    c.circle(48, 50, 42, face, lw=3)
    c.arc(48, 50, 34, 34, 200, 245, alpha(WHITE, 150), 4)
    if happy:
        for s in (-1, 1):
            c.arc(48 + s * 15, 42, 7, 7, 200, 340, CHARCOAL, 3.5)
            c.ellipse(48 + s * 25, 58, 6, 4, alpha(TOMATO, 110), None)
        c.pie(48, 56, 18, 0, 180, TOMATO, lw=3, chord=True)
    else:
        for s in (-1, 1):
            c.line([(48 + s * 24, 30), (48 + s * 8, 38)], CHARCOAL, 4)
            c.circle(48 + s * 15, 45, 4, CHARCOAL, None)
        c.arc(48, 72, 14, 9, 200, 340, CHARCOAL, 4)
        for i in range(4):  # the anger mark
            a = math.radians(45 + 90 * i)
            x, y = 80 + 8 * math.cos(a), 16 + 8 * math.sin(a)
            c.arc(x, y, 5, 5, 90 * i + 90, 90 * i + 180, TOMATO, 3.2)


def ui_combo_badge(c):
    c.poly(star_pts(64, 64, 60, 47, 16), GOLD, lw=3)
    c.circle(64, 64, 40, ORANGE, shade(ORANGE, -0.3), 2.5)
    c.arc(64, 64, 33, 33, 200, 250, alpha(WHITE, 170), 4)


def ui_powerup_button(c):
    c.circle(64, 66, 58, shade(TEAL, -0.3), lw=3.5)
    c.circle(64, 62, 58, TEAL, lw=3.5)
    c.circle(64, 62, 47, shade(TEAL, 0.25), shade(TEAL, -0.2), 2.5)
    c.arc(64, 62, 40, 40, 200, 250, alpha(WHITE, 180), 5)


def ui_pause(c):
    round_button(c, ORANGE, 96)
    for x in (36, 52):
        c.rrect(x, 28, x + 9, 66, 3.5, WHITE, lw=2.4)


def ui_options(c):
    # A gear: eight square teeth on a ring, a cream hub and a hole.
    cx, cy, r_out, r_in = 64, 64, 56, 44
    pts = []
    for i in range(8):
        base = i * 45.0
        for a, r in ((base - 13, r_in), (base - 9, r_out), (base + 9, r_out), (base + 13, r_in)):
            pts.append((cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    c.poly(pts, TEAL)
    c.circle(cx, cy, 26, CREAM)
    c.circle(cx, cy, 12, TEAL)


def ui_close(c):
    round_button(c, TOMATO, 96)
    for a, b in (((34, 30), (62, 64)), ((62, 30), (34, 64))):
        c.line([a, b], CHARCOAL, 14)
        c.line([a, b], WHITE, 8)


def ui_arrow(c, right):
    pts = [(70, 48), (34, 14), (34, 34), (14, 34), (14, 62), (34, 62), (34, 82)]
    if not right:
        pts = [(96 - x, y) for x, y in pts]
    c.poly([(x + 6, y + 4) for x, y in pts], shade(ORANGE, -0.3), None)
    c.poly([(x + 6, y) for x, y in pts], ORANGE, lw=3.2)


def ui_check(c):
    pts = [(12, 50), (38, 76), (84, 22)]
    c.line(pts, CHARCOAL, 20)
    c.line(pts, shade(MINT, -0.2), 13)


def ui_focus(c, round_shape):
    """A white rim with a soft glow outside it, tinted by the game; drawn over a focused button."""
    if round_shape:
        c.circle(64, 64, 54, None, WHITE, 7)
    else:
        c.rrect(12, 12, 116, 116, 34, None, WHITE, 7)
    c.glow(5, WHITE)


def ui_toggle(c, on):
    c.rrect(4, 8, 124, 58, 25, shade(MINT, -0.15) if on else shade(GREY, -0.1), lw=3)
    c.rrect(12, 14, 116, 26, 6, alpha(WHITE, 70), None)
    c.circle(98 if on else 30, 33, 22, CREAM, lw=3)


def ui_slider_knob(c):
    c.circle(32, 33, 28, shade(ORANGE, -0.3), lw=3)
    c.circle(32, 31, 28, CREAM, lw=3)
    c.circle(32, 31, 13, ORANGE, shade(ORANGE, -0.3), 2)


def ui_bar(c, fill):
    if fill:
        c.rrect(0, 0, 256, 32, 16, (236, 236, 236), None)
        c.rrect(0, 0, 256, 24, 12, WHITE, None)
    else:
        c.rrect(2, 2, 254, 30, 14, (84, 72, 78), lw=3)
        c.rrect(8, 18, 248, 25, 3.5, alpha(WHITE, 30), None)


def ui_white(c):
    c.img.paste((255, 255, 255, 255), (0, 0) + c.img.size)


def ui_circle(c):
    # A radial falloff rather than a disc: particles and blob shadows want soft edges.
    n = c.img.size[0]
    px = c.img.load()
    for y in range(n):
        for x in range(n):
            d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2) / (n / 2)
            a = max(0.0, 1 - d * d) ** 1.6
            px[x, y] = (255, 255, 255, round(255 * a))


def ui_star(c):
    c.poly(star_pts(32, 32, 28, 6, 4), (255, 250, 222), None)
    c.poly(star_pts(32, 32, 14, 4, 4, -45), WHITE, None)
    c.glow(3, (255, 236, 170))


def ui_hand(c):
    c.rrect(30, 46, 82, 98, 16, SKIN, lw=3)  # palm
    for x, y in ((52, 44), (63, 46), (73, 50)):  # curled fingers, knuckles showing
        c.rrect(x, y, x + 12, y + 15, 6, SKIN, lw=3)
    c.rrect(36, 6, 52, 62, 8, SKIN, lw=3)  # the pointing finger
    c.rrect(24, 62, 60, 76, 7, SKIN, lw=3)  # thumb tucked across the palm
    c.line([(40, 12), (40, 24)], alpha(WHITE, 140), 3)
    c.rrect(28, 98, 84, 122, 6, TEAL, lw=3)
    c.rrect(28, 98, 84, 104, 3, shade(TEAL, 0.3), None)


def ui_reward_box(c):
    red = TOMATO
    c.ellipse(64, 116, 52, 8, alpha(CHARCOAL, 60), None)
    c.rrect(18, 56, 110, 116, 8, shade(red, -0.1), lw=3)
    c.rrect(10, 42, 118, 62, 7, red, lw=3)
    for x0, y0, y1 in ((54, 42, 62), (54, 62, 116)):
        c.rrect(x0, y0, x0 + 20, y1, 2, GOLD, lw=2.6)
    for s in (-1, 1):  # the bow
        c.ellipse(64 + s * 18, 32, 18, 10, GOLD, lw=3, rot=s * 25)
        c.ellipse(64 + s * 18, 32, 8, 4, shade(GOLD, -0.3), None, rot=s * 25)
    c.circle(64, 38, 8, shade(GOLD, -0.1), lw=2.6)
    c.rrect(22, 46, 100, 52, 3, alpha(WHITE, 90), None)
    for x, y, r in ((12, 18, 9), (112, 22, 7), (118, 84, 6)):
        c.poly(star_pts(x, y, r, r * 0.35, 4), WHITE, GOLD, 1.6)


def roller_skate(c):
    """Side view, toe to the right, in a 100x100 box."""
    boot = TOMATO
    c.rrect(12, 66, 92, 78, 5, shade(GREY, 0.2), lw=3)  # the plate under the boot
    c.poly([(16, 8), (46, 8), (48, 40), (82, 46), (94, 58), (94, 68), (14, 68)], boot, lw=3)
    c.rrect(12, 4, 50, 16, 5, CREAM, lw=3)
    for y in (24, 34, 44):
        c.line([(44, y), (58 + (y - 24) * 0.6, y + 6)], CREAM, 3)
    c.rrect(14, 58, 94, 68, 4, CREAM, lw=2.6)
    c.ellipse(97, 72, 6, 8, shade(BROWN, -0.1), lw=2.6)  # toe stop
    for x in (26, 78):
        c.circle(x, 84, 12, TEAL, lw=3)
        c.circle(x, 84, 4.5, CREAM, lw=2)


def ui_logo(c):
    c.ellipse(112, 140, 100, 96, shade(CREAM, -0.12), lw=4)  # the plate
    c.ellipse(112, 136, 100, 96, WHITE, lw=4)
    c.ellipse(112, 136, 70, 66, shade(CREAM, 0.3), shade(CREAM, -0.2), 2.5)
    c.arc(112, 136, 86, 82, 200, 250, alpha(CREAM, 255), 6)
    for y in (118, 138, 158):  # speed lines: the skate is racing off the plate
        c.line([(20 + (y - 118) * 0.3, y), (52, y)], ORANGE, 7)
    with c.at(52, 72, 1.35):
        roller_skate(c)
    if os.path.exists(FONT):
        c.text(354, 84, "Plate", 84, CREAM, CHARCOAL, 7)
        c.text(356, 180, "Sprint", 84, ORANGE, CHARCOAL, 7)


def ui_splash_background(c):
    """1280x720: drawn straight at size, a gradient has no edges to smooth."""
    w, h = c.img.size
    top, bottom = (248, 164, 84), (255, 232, 196)
    grad = Image.linear_gradient("L").resize((w, h))
    img = Image.composite(Image.new("RGBA", (w, h), bottom + (255,)),
                          Image.new("RGBA", (w, h), top + (255,)), grad)
    glow = Image.new("RGBA", (w, h), (255, 246, 226, 0))
    glow.putalpha(Image.radial_gradient("L").resize((w, h)).point(lambda v: max(0, 150 - v)))
    img.alpha_composite(glow)
    dots = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(dots)
    for row in range(0, h + 60, 60):  # a faint tablecloth of dots
        for col in range(0, w + 60, 60):
            x = col + (30 if (row // 60) % 2 else 0)
            d.ellipse((x - 6, row - 6, x + 6, row + 6), fill=(255, 255, 255, 34))
    img.alpha_composite(dots)
    c.img = img


# ---------------------------------------------------------------- the catalogue

ACHIEVEMENTS = {
    "Customers": (crowd((26, 58, MINT, BROWN, ""), (74, 58, ORANGE, CHARCOAL, ""), (50, 70, TOMATO, BROWN, "")),
                  "a crowd of three customers"),
    "TeenBoy": (crowd((50, 80, ORANGE, BROWN, "cap")), "a teenage boy in a cap"),
    "TeenGirl": (crowd((50, 80, MINT, BROWN, "ponytail")), "a teenage girl with a ponytail and bow"),
    "Couple": (crowd((32, 72, TEAL, CHARCOAL, ""), (68, 72, TOMATO, BROWN, "bow"), heart=True),
               "a couple with a heart"),
    "SmallFamily": (crowd((28, 78, TEAL, CHARCOAL, ""), (72, 76, TOMATO, BROWN, "bow"), (50, 48, GOLD, BROWN, "")),
                    "two parents and a child"),
    "Family": (crowd((24, 80, TEAL, CHARCOAL, ""), (76, 78, TOMATO, BROWN, "bow"),
                     (40, 48, GOLD, BROWN, "cap"), (62, 46, MINT, BROWN, "ponytail")),
               "two parents and two children"),
    "ThrowFood": (sym_flying_plate, "a plate of food flying with speed lines"),
    "WesternFood": (dish_hamburger, "a burger"),
    "IndonesianFood": (dish_nasi_goreng, "a plate of fried rice with egg"),
    "Combo": (sym_bolt, "a lightning bolt"),
    "DoubleReward": (sym_two_coins, "two stacked coins"),
    "Freeze": (sym_snowflake, "a snowflake"),
    "LuckyDay": (sym_clover, "a four-leaf clover"),
    "PatientCustomer": (sym_hourglass, "an hourglass"),
    "SpecialCombo": (sym_combo_plus, "a lightning bolt with sparkles"),
    "SpecialScore": (sym_trophy, "a golden trophy"),
}
SPECIAL = {"SpecialCombo", "SpecialScore"}
# Drawn pixel by pixel (or too large to need smoothing), so they skip supersampling.
DIRECT = {"UI_White", "UI_Circle", "UI_SplashBackground"}


# ---------------------------------------------------------------- shop items
# Colours follow the items' 3D looks (src/run/models/ShopLooks.cpp), so a
# picture shows what equipping the item does.

def hexc(v):
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255)


def item_card(c, back):
    c.rrect(6, 6, 122, 122, 22, shade(back, 0.55), shade(back, -0.25), 3)
    c.ellipse(64, 108, 40, 7, alpha(CHARCOAL, 45), None)


def hat_cap(c, color, pom):
    c.pie(64, 78, 38, 180, 360, color, chord=True)
    c.rrect(60, 72, 112, 84, 6, shade(color, -0.1))
    c.circle(64, 38, 7, pom)


def hat_toque(c, color, band):
    c.rrect(36, 70, 92, 92, 4, band)
    c.rrect(38, 46, 90, 72, 4, color)
    for x, y, r in ((40, 40, 16), (64, 32, 20), (88, 40, 16)):
        c.circle(x, y, r, color)


def hat_straw(c, color, band):
    c.ellipse(64, 82, 54, 12, shade(color, -0.05))
    c.rrect(38, 46, 90, 82, 14, color)
    c.rrect(38, 68, 90, 78, 2, band)
    for x in range(44, 90, 8):
        c.line([(x, 50), (x, 66)], shade(color, -0.25), 1.2)


def hat_beret(c, color, stalk):
    c.ellipse(64, 66, 46, 20, color, rot=-8)
    c.rrect(62, 38, 68, 50, 2, stalk)


def hat_crown(c, gold, gem):
    pts = [(26, 88), (26, 46), (42, 64), (54, 38), (64, 58), (74, 38), (86, 64), (102, 46), (102, 88)]
    c.poly(pts, gold)
    c.rrect(26, 78, 102, 90, 3, shade(gold, -0.15))
    for x in (40, 64, 88):
        c.circle(x, 84, 5, gem)


def dress(c, shirt, vest, tie, style=""):
    c.poly([(30, 34), (50, 26), (78, 26), (98, 34), (104, 60), (90, 62), (90, 108), (38, 108), (38, 62), (24, 60)], shirt)
    if style == "dots":
        for y in range(44, 104, 12):
            for x in range(44, 88, 12):
                c.circle(x + (6 if (y // 12) % 2 else 0), y, 3, vest, None)
    elif style == "collar":
        c.poly([(44, 26), (84, 26), (78, 52), (64, 60), (50, 52)], vest)
        c.line([(48, 30), (64, 52), (80, 30)], shirt, 2)
    else:
        long = style == "jacket"
        c.poly([(38, 40), (60, 30), (60, 112 if long else 104), (38, 112 if long else 104)], vest)
        c.poly([(90, 40), (68, 30), (68, 112 if long else 104), (90, 112 if long else 104)], vest)
    c.poly([(56, 30), (64, 36), (56, 42)], tie)
    c.poly([(72, 30), (64, 36), (72, 42)], tie)


def skate(c, boot, stripe, wheels, fin=False):
    c.poly([(30, 30), (62, 30), (66, 62), (100, 68), (104, 86), (26, 86)], boot)
    c.rrect(28, 52, 66, 60, 2, stripe)
    if fin:
        c.poly([(26, 56), (10, 70), (26, 74)], stripe)
    c.rrect(24, 86, 106, 94, 3, CHARCOAL)
    for x in (38, 90):
        c.circle(x, 102, 9, wheels)


def stand(c, dish, awning):
    c.rrect(18, 62, 110, 112, 6, shade(BROWN, 0.2))
    for i in range(6):
        c.pie(26 + i * 15.2, 34, 8, 0, 180, awning if i % 2 == 0 else WHITE)
    c.rrect(16, 22, 112, 36, 4, awning)
    with c.at(30, 40, 0.68):
        dish(c)


def table_item(c, top, legs, cloth, trim):
    c.rrect(58, 62, 70, 104, 2, legs)
    c.ellipse(64, 106, 22, 5, legs)
    c.ellipse(64, 58, 50, 14, cloth)
    c.ellipse(64, 56, 44, 11, top)
    c.rrect(14, 58, 114, 66, 3, trim)
    c.rrect(90, 30, 96, 50, 2, (191, 227, 238))
    c.circle(93, 28, 5, TOMATO)


def swatch_floor(c, paint):
    base = [(239, 217, 192), (221, 189, 155)]
    for row in range(5):
        x = 14 - (row % 2) * 14
        while x < 114:
            tone = base[(row + x // 28) % 2]
            col = tuple(int(a * b / 255) for a, b in zip(tone, paint))
            c.rrect(max(x, 14), 14 + row * 20, min(x + 40, 114), 32 + row * 20, 2, col, shade(col, -0.3), 1.4)
            x += 42


def swatch_wall(c, paint):
    plaster = (243, 221, 179)
    col = tuple(int(a * b / 255) for a, b in zip(plaster, paint))
    c.rrect(14, 14, 114, 114, 6, col)
    c.rrect(14, 92, 114, 114, 4, shade(col, -0.25))
    c.rrect(40, 34, 88, 70, 4, (191, 227, 238), shade(col, -0.45), 3)
    c.line([(64, 34), (64, 70)], shade(col, -0.45), 2.4)


W = hexc(0xFFF8EC)
SHOP_ITEMS = {
    "PT01": (lambda c: hat_cap(c, hexc(0xE04E39), W), TEAL, "red cap with a white pom"),
    "PT02": (lambda c: hat_toque(c, W, hexc(0xA9B4B8)), TEAL, "tall white chef's toque"),
    "PT03": (lambda c: hat_straw(c, hexc(0xF2B134), hexc(0xE04E39)), TEAL, "wide straw hat with a red band"),
    "PT04": (lambda c: hat_beret(c, hexc(0x9E2B3A), hexc(0x2B2222)), TEAL, "tilted burgundy beret"),
    "PT05": (lambda c: hat_crown(c, hexc(0xF7C948), hexc(0x2A9D8F)), TEAL, "gold party crown with teal gems"),
    "PM01": (lambda c: dress(c, W, hexc(0xE04E39), hexc(0x2B2222)), ORANGE, "white shirt under a red waistcoat"),
    "PM02": (lambda c: dress(c, hexc(0xF2B134), hexc(0x6B4226), hexc(0x9E2B3A), "dots"), ORANGE, "mustard batik shirt"),
    "PM03": (lambda c: dress(c, W, hexc(0x2F4B7C), hexc(0xE04E39), "collar"), ORANGE, "sailor shirt with a navy collar"),
    "PM04": (lambda c: dress(c, W, hexc(0x3A3335), hexc(0x2B2222), "jacket"), ORANGE, "black tuxedo with a bow tie"),
    "PM05": (lambda c: dress(c, hexc(0xF6E7C8), hexc(0xF7C948), hexc(0x9E2B3A), "jacket"), ORANGE, "golden jacket"),
    "PB01": (lambda c: skate(c, W, hexc(0xE04E39), hexc(0x2A9D8F)), MINT, "white skate with teal wheels"),
    "PB02": (lambda c: skate(c, hexc(0xE04E39), W, W), MINT, "red skate with white wheels"),
    "PB03": (lambda c: skate(c, hexc(0x9FD8B8), hexc(0xF28CB1), hexc(0xF28CB1)), MINT, "mint skate with pink wheels"),
    "PB04": (lambda c: skate(c, hexc(0x3A3335), hexc(0xEE7B30), hexc(0xEE7B30), True), MINT, "black rocket skate"),
    "SN01": (lambda c: stand(c, dish_nasi_goreng, TOMATO), GOLD, "stand cooking nasi goreng"),
    "SN02": (lambda c: stand(c, dish_soto_ayam, TOMATO), GOLD, "stand cooking soto ayam"),
    "SN03": (lambda c: stand(c, dish_sate_padang, TOMATO), GOLD, "stand cooking sate padang"),
    "SI01": (lambda c: stand(c, dish_hamburger, PAPER), GOLD, "stand cooking hamburgers"),
    "SI02": (lambda c: stand(c, dish_fried_chicken, PAPER), GOLD, "stand cooking fried chicken"),
    "SI03": (lambda c: stand(c, dish_pizza, PAPER), GOLD, "stand cooking pizza"),
    "RT01": (lambda c: table_item(c, hexc(0xB07A4A), hexc(0x6B4226), W, hexc(0xC8553D)), BROWN, "pine table"),
    "RT02": (lambda c: table_item(c, hexc(0xE04E39), hexc(0xA9B4B8), W, hexc(0xE04E39)), BROWN, "red diner table"),
    "RT03": (lambda c: table_item(c, hexc(0x6B4226), hexc(0x2B2222), hexc(0xF6E7C8), hexc(0x3E7D4F)), BROWN, "dark teak table"),
    "RT04": (lambda c: table_item(c, hexc(0xF4F1EC), hexc(0x3A3335), hexc(0xE6E1DA), hexc(0x2F4B7C)), BROWN, "marble table"),
    "RF01": (lambda c: swatch_floor(c, (255, 255, 255)), GREY, "light oak boards"),
    "RF02": (lambda c: swatch_floor(c, hexc(0xF2C98A)), GREY, "honey oak boards"),
    "RF03": (lambda c: swatch_floor(c, hexc(0xE09A7A)), GREY, "terracotta boards"),
    "RF04": (lambda c: swatch_floor(c, hexc(0x9CC3E6)), GREY, "blue boards"),
    "RW01": (lambda c: swatch_wall(c, (255, 255, 255)), GREY, "cream wall with a window"),
    "RW02": (lambda c: swatch_wall(c, hexc(0xBFE6CF)), GREY, "mint wall"),
    "RW03": (lambda c: swatch_wall(c, hexc(0xD9826B)), GREY, "brick-red wall"),
    "RW04": (lambda c: swatch_wall(c, hexc(0x8E9BC9)), GREY, "night-blue wall"),
}


# ---------------------------------------------------------------- the maker's other games

def promo_bakso(c):
    c.pie(64, 60, 40, 0, 180, TEAL, chord=True)
    c.rrect(22, 56, 106, 64, 3, shade(TEAL, -0.2))
    for x, y in ((46, 52), (64, 46), (82, 52)):
        c.circle(x, y, 12, BROWN)
    c.line([(92, 20), (70, 50)], GREY, 4)


def promo_kite(c):
    c.poly([(64, 14), (100, 52), (64, 96), (28, 52)], TOMATO)
    c.poly([(64, 14), (100, 52), (64, 52)], GOLD)
    c.poly([(64, 52), (28, 52), (64, 96)], GOLD)
    c.line([(64, 96), (54, 106), (70, 114), (60, 124)], CHARCOAL, 2)


def promo_ojek(c):
    c.circle(34, 86, 16, CHARCOAL)
    c.circle(96, 86, 16, CHARCOAL)
    c.poly([(34, 86), (54, 56), (86, 56), (96, 86), (70, 86)], MINT)
    c.rrect(50, 34, 74, 50, 8, TOMATO)
    c.line([(86, 56), (92, 40)], CHARCOAL, 4)


def promo_batik(c):
    for i in range(3):
        for j in range(3):
            col = (BROWN, GOLD, TEAL)[(i + j) % 3]
            c.rrect(20 + i * 30, 20 + j * 30, 46 + i * 30, 46 + j * 30, 5, col)
            c.circle(33 + i * 30, 33 + j * 30, 5, CREAM, None)


PROMOTED = {
    "BaksoRush": (promo_bakso, ORANGE, "a bowl of meatballs, for Bakso Rush"),
    "KiteFestival": (promo_kite, (93, 169, 233), "a red and gold kite, for Kite Festival"),
    "OjekDash": (promo_ojek, GOLD, "a motorbike taxi, for Ojek Dash"),
    "BatikMatch": (promo_batik, TOMATO, "tiles of batik patterns, for Batik Match"),
}


def app_icon(c, symbol, back):
    c.rrect(4, 4, 124, 124, 28, back, shade(back, -0.3), 3)
    c.rrect(12, 10, 116, 40, 18, alpha(WHITE, 50), None)
    with c.at(14, 14, 0.78):
        symbol(c)


def _with(c, x, y, k, fn):
    with c.at(x, y, k):
        fn(c)


def catalogue():
    """(name, (w, h), description, draw) for every sprite, in README order."""
    out = []
    for food, (fn, desc) in DISHES.items():
        out.append((f"{food}_Sprite", (128, 128), desc, lambda c, fn=fn: _with(c, 4, 4, 1.2, fn)))
    out.append(("Icon_TamriCoin", (96, 96), "gold coin with an embossed T", lambda c: _with(c, 2, 2, 0.92, sym_coin)))
    for kind in ("Food", "Life", "PatientCustomer", "LuckyDay"):
        fn, desc = SYMBOLS[kind]
        out.append((f"Icon_Blueprint{kind}", (96, 96), f"small blueprint scroll with a {desc}",
                    lambda c, fn=fn: _with(c, 0, 0, 0.75, lambda c: blueprint_scroll(c, fn))))
    for kind, (fn, desc) in SYMBOLS.items():
        out.append((f"Blueprint_{kind}", (128, 128), f"rolled blue blueprint with a white {desc}",
                    lambda c, fn=fn: blueprint_scroll(c, fn)))
    for kind, (fn, desc) in SYMBOLS.items():
        out.append((f"Upgrade_{kind}", (128, 128), f"rounded-square upgrade badge with a {desc} and a level-up arrow",
                    lambda c, fn=fn, k=kind: upgrade_badge(c, fn, BADGE_COLORS[k])))
    for name, (fn, desc) in ACHIEVEMENTS.items():
        special = name in SPECIAL
        frame = "teal-ribboned special medal" if special else "gold medal"
        out.append((f"Achievement_{name}", (128, 128), f"{frame} with {desc}",
                    lambda c, fn=fn, s=special: medal(c, fn, s)))
    for item, (fn, back, desc) in SHOP_ITEMS.items():
        out.append((f"{item}_Sprite", (128, 128), f"shop card: {desc}",
                    lambda c, fn=fn, b=back: (item_card(c, b), fn(c))))
    for game, (fn, back, desc) in PROMOTED.items():
        out.append((f"CrossPromotion_{game}", (128, 128), f"app icon with {desc}",
                    lambda c, fn=fn, b=back: app_icon(c, fn, b)))
    ui = [
        ("UI_Button", (256, 96), "rounded orange button, slice 40 px", lambda c: pill_button(c, ORANGE)),
        ("UI_ButtonGreen", (256, 96), "rounded mint-green button, slice 40 px", lambda c: pill_button(c, shade(MINT, -0.2))),
        ("UI_ButtonGrey", (256, 96), "rounded grey disabled button, slice 40 px", lambda c: pill_button(c, GREY)),
        ("UI_Panel", (256, 256), "cream rounded panel with a soft brown border, slice 48 px",
         lambda c: panel(c, shade(CREAM, 0.3), shade(BROWN, 0.25))),
        ("UI_PanelDark", (256, 256), "dark translucent rounded panel, slice 48 px",
         lambda c: panel(c, alpha(shade(CHARCOAL, 0.08), 225), shade(TEAL, -0.45))),
        ("UI_Heart", (64, 64), "red heart, one life", lambda c: ui_heart(c, True)),
        ("UI_HeartEmpty", (64, 64), "empty heart outline, a lost life", lambda c: ui_heart(c, False)),
        ("UI_BarBack", (256, 32), "dark pill, the back of a progress bar, slice 16 px", lambda c: ui_bar(c, False)),
        ("UI_BarFill", (256, 32), "white pill to be tinted, the fill of a progress bar, slice 16 px", lambda c: ui_bar(c, True)),
        ("UI_Balloon", (128, 128), "white speech balloon with a tail at the lower left, for orders", ui_balloon),
        ("UI_Emoticon_Happy", (96, 96), "smiling yellow face", lambda c: ui_face(c, True)),
        ("UI_Emoticon_Angry", (96, 96), "angry red face with an anger mark", lambda c: ui_face(c, False)),
        ("UI_ComboBadge", (128, 128), "yellow starburst with an orange centre for the combo count", ui_combo_badge),
        ("UI_PowerUpButton", (128, 128), "round teal button, room for a power-up icon", ui_powerup_button),
        ("UI_Pause", (96, 96), "round orange pause button", ui_pause),
        ("UI_Close", (96, 96), "round red close button with an X", ui_close),
        ("UI_Options", (128, 128), "teal gear with a cream hub, the options", ui_options),
        ("UI_ArrowLeft", (96, 96), "chunky orange arrow pointing left", lambda c: ui_arrow(c, False)),
        ("UI_ArrowRight", (96, 96), "chunky orange arrow pointing right", lambda c: ui_arrow(c, True)),
        ("UI_Check", (96, 96), "green check mark", ui_check),
        ("UI_Focus", (128, 128), "white rounded-rectangle rim with a soft glow, the remote's focus frame, slice 44 px",
         lambda c: ui_focus(c, False)),
        ("UI_FocusRing", (128, 128), "white ring with a soft glow, the remote's focus frame of a round button",
         lambda c: ui_focus(c, True)),
        ("UI_Toggle_On", (128, 64), "mint switch, knob on the right", lambda c: ui_toggle(c, True)),
        ("UI_Toggle_Off", (128, 64), "grey switch, knob on the left", lambda c: ui_toggle(c, False)),
        ("UI_SliderKnob", (64, 64), "round cream slider knob with an orange centre", ui_slider_knob),
        ("UI_White", (8, 8), "plain white square", ui_white),
        ("UI_Circle", (64, 64), "soft white radial blob, for particles and shadows", ui_circle),
        ("UI_Star", (64, 64), "four-point white sparkle with a warm glow", ui_star),
        ("UI_Hand", (128, 128), "tutorial hand pointing up", ui_hand),
        ("UI_RewardBox", (128, 128), "red gift box with a gold ribbon", ui_reward_box),
        ("UI_Logo", (512, 256), "the Plate Sprint wordmark over a plate, with a roller skate", ui_logo),
        ("UI_SplashBackground", (1280, 720), "warm orange-to-cream gradient with faint dots", ui_splash_background),
    ]
    return out + ui


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for name, (w, h), desc, draw in catalogue():
        c = Canvas(w, h, 1 if name in DIRECT else SS)
        draw(c)
        c.save(name)
        rows.append(f"| `{name}` | {w}x{h} | {desc} |")
    with open(os.path.join(OUT, "README.md"), "w") as f:
        f.write("# Sprites\n\nWritten by `tools/make_sprites.py`; edit the generator, not the files. "
                "Each file's name without `.png` is its asset address. All are RGBA with a transparent "
                "background. Slice sizes are suggested 9-slice borders.\n\n"
                "| Address | Size | Shows |\n|---|---|---|\n" + "\n".join(rows) + "\n")
    print(f"{len(rows)} sprites in {OUT}")


if __name__ == "__main__":
    main()
