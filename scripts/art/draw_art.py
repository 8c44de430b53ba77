#!/usr/bin/env python3
"""Draws the game's sprites as SVG files in assets/art/ (one per sprite name).

Every picture is drawn here from a few shapes in one flat style: a small palette, one outline width and at
most a soft shadow. A sprite's picture is drawn at the size the scenes give it (1 world unit = 100 picture
units, the size of a pixel in a 1280x720 window), so outlines look alike on every sprite.

Run it again after adding sprites: python3 scripts/art/draw_art.py
"""
import json
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
OUT = ASSETS / "art"

INK = "#3a2a22"  # the one outline colour
LINE = 3  # the one outline width
P = {
    "cream": "#fff4dc", "paper": "#fffaf0", "wood": "#a8693a", "woodDark": "#7a4727", "woodLight": "#c98b55",
    "wall": "#f3d9b1", "wallStripe": "#ecc998", "tile": "#d9c2a0", "tileDark": "#c9ad88",
    "red": "#e0533d", "redDark": "#b83a2a", "orange": "#f29a38", "yellow": "#ffd24a", "gold": "#f4b832",
    "green": "#6dbb4a", "greenDark": "#4a8f33", "lime": "#b6dd5a", "teal": "#3fb7a5", "blue": "#4f9ad9",
    "blueDark": "#2f6fae", "purple": "#9b6bd1", "pink": "#f28bb0", "brown": "#8a5530", "brownDark": "#5e3618",
    "toast": "#e5a457", "toastDark": "#c07a35", "crumb": "#f6d08c", "burnt": "#4a3226", "butter": "#ffe680",
    "jam": "#d7263d", "salad": "#59b54a", "tea": "#b8702e", "coffee": "#6b3f22", "cola": "#5a2c1a",
    "juice": "#ff9b2f", "milk": "#fdf7ec", "steel": "#b9c3cc", "steelDark": "#7f8b96", "white": "#ffffff",
    "grey": "#9aa0a6", "greyDark": "#5f656b", "black": "#000000", "shadow": "#000000", "sky": "#bfe3f2",
    "chocolate": "#7b4a2b", "cheese": "#ffc93c", "skin1": "#f7cfa8", "skin2": "#e8b185", "skin3": "#c98b5e",
    "skin4": "#9c6440", "skin5": "#6e4329",
}


# ---------------------------------------------------------------------------------------------------------
# Drawing helpers: each returns SVG text in picture units.

def col(c):
    return P.get(c, c)


def attrs(fill=None, stroke=True, width=LINE, opacity=None, extra=""):
    a = f' fill="{col(fill)}"' if fill else ' fill="none"'
    if stroke:
        a += f' stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        a += f' opacity="{opacity}"'
    return a + extra


def rect(x, y, w, h, fill, r=0, **k):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}"{attrs(fill, **k)}/>'


def circle(cx, cy, r, fill, **k):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}"{attrs(fill, **k)}/>'


def ellipse(cx, cy, rx, ry, fill, **k):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"{attrs(fill, **k)}/>'


def path(d, fill=None, **k):
    return f'<path d="{d}"{attrs(fill, **k)}/>'


def poly(points, fill, **k):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}"{attrs(fill, **k)}/>'


def line(x1, y1, x2, y2, width=LINE, color=INK):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{col(color)}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, "shadow", stroke=False, opacity=0.18)


def star_points(cx, cy, r, inner=0.45, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def steam(cx, top, h, n=2):
    out = []
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * 9
        out.append(path(f"M{x:.1f},{top + h:.1f} q-5,{-h / 3:.1f} 0,{-h * 2 / 3:.1f} t0,{-h / 3:.1f}",
                        stroke=True, width=2.2, opacity=0.55))
    return "".join(out)


# ---------------------------------------------------------------------------------------------------------
# Pictures. Each takes the picture's width and height and returns its body.

def bg_wall(w, h):
    s = rect(0, 0, w, h, "wall", stroke=False)
    for x in range(0, int(w), 80):
        s += rect(x, 0, 40, h, "wallStripe", stroke=False)
    s += rect(0, h - 14, w, 14, "woodLight", stroke=False)
    # two windows with a view
    for cx in (w * 0.3, w * 0.7):
        s += rect(cx - 90, h * 0.18, 180, h * 0.45, "sky", r=8)
        s += line(cx, h * 0.18, cx, h * 0.63)
        s += line(cx - 90, h * 0.4, cx + 90, h * 0.4)
    return s


def bg_floor(w, h):
    s = rect(0, 0, w, h, "tile", stroke=False)
    for x in range(0, int(w), 60):
        for y in range(0, int(h), 60):
            if (x // 60 + y // 60) % 2 == 0:
                s += rect(x, y, 60, 60, "tileDark", stroke=False)
    return s


def bg_counter(w, h):
    s = rect(0, 0, w, h, "wood", stroke=False)
    for x in range(0, int(w), 160):
        s += line(x, 6, x, h - 4, width=2, color="woodDark")
    s += rect(0, 0, w, 6, "woodLight", stroke=False)
    s += rect(0, h - 5, w, 5, "woodDark", stroke=False)
    return s


def bg_counter_top(w, h):
    return rect(0, 0, w, h, "woodLight", stroke=False) + rect(0, h - 3, w, 3, "woodDark", stroke=False)


def bg_hud(w, h):
    return rect(0, 0, w, h, "#4a2f22", stroke=False) + rect(0, h - 6, w, 6, "#2f1d15", stroke=False)


def bg_solid(color):
    return lambda w, h: rect(0, 0, w, h, color, stroke=False)


def bg_shutter(w, h):
    s = rect(0, 0, w, h, "steel", stroke=False)
    for y in range(0, int(h), 36):
        s += rect(0, y, w, 30, "#c8d1d9", stroke=False) + line(0, y + 33, w, y + 33, width=2, color="steelDark")
    s += rect(w / 2 - 60, h - 40, 120, 18, "steelDark", r=9)
    return s


def panel(fill="cream", border="wood"):
    def draw(w, h):
        r = min(28, h * 0.2)
        return (rect(6, 10, w - 12, h - 14, "shadow", r=r, stroke=False, opacity=0.15) +
                rect(4, 4, w - 8, h - 12, border, r=r) + rect(14, 14, w - 28, h - 32, fill, r=r * 0.7, stroke=False))
    return draw


def bubble(w, h):
    r = min(h * 0.4, 30)
    return (rect(3, 3, w - 6, h - 14, "paper", r=r) +
            poly([(w * 0.42, h - 13), (w * 0.5, h - 2), (w * 0.55, h - 13)], "paper") +
            rect(w * 0.42 + 2, h - 17, w * 0.13 - 4, 6, "paper", stroke=False))


def hint_bubble(w, h):
    r = min(h * 0.4, 24)
    return rect(3, 3, w - 6, h - 6, "paper", r=r) + rect(8, h - 12, w - 16, 4, "wallStripe", r=2, stroke=False)


def button(color):
    def draw(w, h):
        r = h * 0.45
        return (rect(3, 6, w - 6, h - 8, col(color), r=r) +
                rect(10, 9, w - 20, (h - 14) * 0.38, "white", r=r * 0.6, stroke=False, opacity=0.3))
    return draw


def icon_button(icon):
    def draw(w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        body = circle(cx, cy, s / 2 - 3, "orange")
        return body + icon(cx, cy, s)
    return draw


def pause_icon(cx, cy, s):
    return rect(cx - s * 0.17, cy - s * 0.2, s * 0.12, s * 0.4, "white", r=2) + \
        rect(cx + s * 0.05, cy - s * 0.2, s * 0.12, s * 0.4, "white", r=2)


def cross_icon(cx, cy, s):
    d = s * 0.17
    return line(cx - d, cy - d, cx + d, cy + d, width=LINE * 2, color="white") + \
        line(cx + d, cy - d, cx - d, cy + d, width=LINE * 2, color="white")


def clock(w, h):
    s = min(w, h)
    cx, cy, r = w / 2, h / 2, s / 2 - 3
    return (circle(cx, cy, r, "white") + circle(cx, cy, r * 0.78, "cream", stroke=False) +
            line(cx, cy, cx, cy - r * 0.6) + line(cx, cy, cx + r * 0.45, cy) + circle(cx, cy, 2.5, "red", stroke=False))


def coin(w, h):
    s = min(w, h)
    cx, cy, r = w / 2, h / 2, s / 2 - 3
    return (circle(cx, cy, r, "gold") + circle(cx, cy, r * 0.7, "yellow", width=2) +
            f'<text x="{cx:.1f}" y="{cy + r * 0.35:.1f}" font-size="{r:.1f}" font-family="sans-serif" '
            f'font-weight="bold" text-anchor="middle" fill="{P["orange"]}">$</text>')


def person_icon(w, h):
    cx = w / 2
    return circle(cx, h * 0.32, min(w, h) * 0.2, "skin1") + path(
        f"M{w * 0.15:.1f},{h - 3:.1f} q0,{-h * 0.42:.1f} {w * 0.35:.1f},{-h * 0.42:.1f} "
        f"q{w * 0.35:.1f},0 {w * 0.35:.1f},{h * 0.42:.1f} z", "blue")


def star(fill="yellow", outline=True):
    def draw(w, h):
        s = min(w, h)
        return poly(star_points(w / 2, h / 2 + s * 0.04, s / 2 - 4), fill, stroke=outline)
    return draw


def star_slot(w, h):
    s = min(w, h)
    return poly(star_points(w / 2, h / 2 + s * 0.04, s / 2 - 4), "#6b5a4e", opacity=0.55)


def lock(w, h):
    s = min(w, h)
    cx, cy = w / 2, h / 2
    return (path(f"M{cx - s * 0.2:.1f},{cy:.1f} v{-s * 0.12:.1f} a{s * 0.2:.1f},{s * 0.2:.1f} 0 0 1 {s * 0.4:.1f},0 "
                 f"v{s * 0.12:.1f}", stroke=True, width=LINE * 2) +
            rect(cx - s * 0.3, cy, s * 0.6, s * 0.38, "gold", r=6) + circle(cx, cy + s * 0.17, s * 0.06, "brownDark", stroke=False))


def badge(w, h):
    return rect(3, 3, w - 6, h - 6, "red", r=h * 0.45)


def bar(color, stretch=True):
    return lambda w, h: rect(1.5, 1.5, w - 3, h - 3, color, r=h * 0.45, width=2)


def cash_bar_bg(w, h):
    return rect(2, 2, w - 4, h - 4, "#2a1a12", r=h * 0.45)


def healthbar_frame(w, h):
    return rect(2, 2, w - 4, h - 4, "#2a1a12", r=w * 0.4)


# --- customers ---

CUSTOMERS = [  # skin, hair, hair style, shirt, extra
    ("skin1", "#6b3e1f", "bob", "red", None),
    ("skin2", "#1e1e1e", "short", "blue", "glasses"),
    ("skin3", "#2b1a10", "bun", "purple", None),
    ("skin4", "#111111", "curly", "green", None),
    ("skin1", "#e0b64a", "long", "pink", None),
    ("skin5", "#0d0d0d", "short", "orange", "cap"),
    ("skin2", "#8a3c1c", "ponytail", "teal", None),
    ("skin3", "#3a3a3a", "bald", "brown", "beard"),
    ("skin4", "#5a2e12", "long", "yellow", "glasses"),
    ("skin1", "#b9b9b9", "short", "greenDark", "moustache"),
]


def head_parts(i, cx, hy, hr, mood=None, mouth=True):
    """Customer i's head centred at (cx, hy) with radius hr: hair behind, the head, features, hair in front."""
    skin, hair, style, shirt, extra = CUSTOMERS[i]
    s = ""
    if style in ("long", "ponytail"):
        s += rect(cx - hr * 1.05, hy - hr * 0.3, hr * 2.1, hr * 1.9, hair, r=hr * 0.8)
    if style == "ponytail":
        s += ellipse(cx + hr * 1.15, hy + hr * 0.3, hr * 0.35, hr * 0.7, hair)
    s += circle(cx, hy, hr, skin)
    s += ellipse(cx - hr * 0.95, hy + hr * 0.1, hr * 0.16, hr * 0.24, skin)
    s += ellipse(cx + hr * 0.95, hy + hr * 0.1, hr * 0.16, hr * 0.24, skin)
    if mood:
        s += f'<g transform="translate({cx - hr:.1f},{hy - hr * 0.75:.1f})">{face(mood, mouth)(hr * 2, hr * 1.6)}</g>'
    if style == "bob":
        s += path(f"M{cx - hr * 1.05:.1f},{hy + hr * 0.5:.1f} q{-hr * 0.1:.1f},{-hr * 1.7:.1f} {hr * 1.05:.1f},"
                  f"{-hr * 1.55:.1f} q{hr * 1.15:.1f},{-hr * 0.15:.1f} {hr * 1.05:.1f},{hr * 1.55:.1f} "
                  f"q{-hr * 0.5:.1f},{-hr * 0.9:.1f} {-hr * 1.6:.1f},{-hr * 0.8:.1f} z", hair)
    elif style in ("short", "long", "ponytail"):
        s += path(f"M{cx - hr * 1.0:.1f},{hy - hr * 0.1:.1f} q{hr * 0.05:.1f},{-hr * 1.05:.1f} {hr:.1f},"
                  f"{-hr * 1.0:.1f} q{hr * 0.95:.1f},{-hr * 0.05:.1f} {hr:.1f},{hr:.1f} "
                  f"q{-hr * 0.8:.1f},{-hr * 0.5:.1f} {-hr * 2:.1f},0 z", hair)
    elif style == "bun":
        s += circle(cx, hy - hr * 1.15, hr * 0.4, hair)
        s += path(f"M{cx - hr * 1.0:.1f},{hy - hr * 0.05:.1f} a{hr:.1f},{hr:.1f} 0 0 1 {hr * 2:.1f},0 "
                  f"q{-hr:.1f},{-hr * 0.45:.1f} {-hr * 2:.1f},0 z", hair)
    elif style == "curly":
        for k in range(7):
            a = math.pi * (1.05 + k * 0.15)
            s += circle(cx + hr * 0.92 * math.cos(a), hy + hr * 0.92 * math.sin(a), hr * 0.32, hair)
    if extra == "cap":
        s += path(f"M{cx - hr:.1f},{hy - hr * 0.15:.1f} a{hr:.1f},{hr * 0.95:.1f} 0 0 1 {hr * 2:.1f},0 z", "red")
        s += path(f"M{cx:.1f},{hy - hr * 0.15:.1f} h{hr * 1.4:.1f} q0,{hr * 0.25:.1f} {-hr * 0.4:.1f},"
                  f"{hr * 0.25:.1f} h{-hr:.1f} z", "redDark")
    if extra == "beard":
        s += path(f"M{cx - hr * 0.85:.1f},{hy + hr * 0.25:.1f} q{hr * 0.85:.1f},{hr * 1.3:.1f} {hr * 1.7:.1f},0 "
                  f"q{-hr * 0.85:.1f},{hr * 0.55:.1f} {-hr * 1.7:.1f},0 z", hair)
    if extra == "moustache":
        s += path(f"M{cx - hr * 0.35:.1f},{hy + hr * 0.3:.1f} q{hr * 0.35:.1f},{-hr * 0.22:.1f} {hr * 0.7:.1f},0",
                  stroke=True, width=LINE * 1.6)
    if extra == "glasses":
        s += circle(cx - hr * 0.38, hy - hr * 0.18, hr * 0.27, None, width=2.2)
        s += circle(cx + hr * 0.38, hy - hr * 0.18, hr * 0.27, None, width=2.2)
        s += line(cx - hr * 0.11, hy - hr * 0.18, cx + hr * 0.11, hy - hr * 0.18, width=2.2)
    return s


def torso(i):
    """Customer i below the head: the face pictures draw the head (with the customer's own hair and mood)."""
    skin, hair, style, shirt, extra = CUSTOMERS[i]

    def draw(w, h):
        cx = w / 2
        top = h * 0.36
        s = path(f"M{cx - w * 0.42:.1f},{h - 2:.1f} q0,{-(h - top) * 0.95:.1f} {w * 0.42:.1f},{-(h - top):.1f} "
                 f"q{w * 0.42:.1f},{(h - top) * 0.05:.1f} {w * 0.42:.1f},{h - top:.1f} z", shirt)
        s += rect(cx - w * 0.08, top - h * 0.05, w * 0.16, h * 0.1, skin)
        s += path(f"M{cx - w * 0.12:.1f},{top + h * 0.01:.1f} l{w * 0.12:.1f},{h * 0.09:.1f} l{w * 0.12:.1f},{-h * 0.09:.1f}",
                  "white", width=2)
        return s
    return draw


def customer_face(i, mood, mouth=True):
    def draw(w, h):
        return head_parts(i, w / 2, h * 0.55, h * 0.38, mood, mouth)
    return draw


def customer(i):
    """A whole customer, head and all (for restaurants whose bodies carry their own head)."""
    def draw(w, h):
        return torso(i)(w, h) + head_parts(i, w / 2, h * 0.22, min(w, h) * 0.22, "happy")
    return draw


def face(mood, mouth=True):
    def draw(w, h):
        cx, cy = w / 2, h / 2
        ex, ey, er = w * 0.13, cy - h * 0.12, min(w, h) * 0.07
        s = circle(cx - ex, ey, er, "#2a1a12", stroke=False) + circle(cx + ex, ey, er, "#2a1a12", stroke=False)
        s += circle(cx - ex + er * 0.35, ey - er * 0.35, er * 0.35, "white", stroke=False)
        s += circle(cx + ex + er * 0.35, ey - er * 0.35, er * 0.35, "white", stroke=False)
        my, mw = cy + h * 0.16, w * 0.14
        if not mouth:  # the cupcake shop's customers wear their mouth as a picture of its own (the lips)
            if mood == "sad":
                s += line(cx - ex - er, ey - er * 2.2, cx - ex + er, ey - er * 1.5, width=2.2)
                s += line(cx + ex + er, ey - er * 2.2, cx + ex - er, ey - er * 1.5, width=2.2)
            elif mood == "happy":
                s += ellipse(cx - w * 0.22, cy + h * 0.08, w * 0.06, h * 0.05, "pink", stroke=False, opacity=0.7)
                s += ellipse(cx + w * 0.22, cy + h * 0.08, w * 0.06, h * 0.05, "pink", stroke=False, opacity=0.7)
        elif mood == "happy":
            s += ellipse(cx - w * 0.22, cy + h * 0.08, w * 0.06, h * 0.05, "pink", stroke=False, opacity=0.7)
            s += ellipse(cx + w * 0.22, cy + h * 0.08, w * 0.06, h * 0.05, "pink", stroke=False, opacity=0.7)
            s += path(f"M{cx - mw:.1f},{my - 3:.1f} q{mw:.1f},{h * 0.2:.1f} {mw * 2:.1f},0 z", "#c0392b", width=2)
        elif mood == "normal":
            s += line(cx - mw * 0.7, my, cx + mw * 0.7, my, width=2.5)
        else:
            s += path(f"M{cx - mw:.1f},{my + 4:.1f} q{mw:.1f},{-h * 0.16:.1f} {mw * 2:.1f},0", width=2.5)
            s += line(cx - ex - er, ey - er * 2.2, cx - ex + er, ey - er * 1.5, width=2.2)
            s += line(cx + ex + er, ey - er * 2.2, cx + ex - er, ey - er * 1.5, width=2.2)
        return s
    return draw


def chef(w, h):
    cx = w / 2
    hr = w * 0.24
    hy = h * 0.45
    s = path(f"M{cx - w * 0.45:.1f},{h - 2:.1f} q0,{-h * 0.3:.1f} {w * 0.45:.1f},{-h * 0.32:.1f} "
             f"q{w * 0.45:.1f},{h * 0.02:.1f} {w * 0.45:.1f},{h * 0.32:.1f} z", "white")
    s += circle(cx, hy, hr, "skin2")
    s += f'<g transform="translate({cx - hr:.1f},{hy - hr * 0.8:.1f})">{face("happy")(hr * 2, hr * 1.6)}</g>'
    s += path(f"M{cx - hr:.1f},{hy - hr * 0.7:.1f} h{hr * 2:.1f} v{-hr * 0.5:.1f} "
              f"a{hr * 0.45:.1f},{hr * 0.45:.1f} 0 0 0 {-hr * 0.5:.1f},{-hr * 0.75:.1f} "
              f"a{hr * 0.55:.1f},{hr * 0.55:.1f} 0 0 0 {-hr:.1f},0 "
              f"a{hr * 0.45:.1f},{hr * 0.45:.1f} 0 0 0 {-hr * 0.5:.1f},{hr * 0.75:.1f} z", "white")
    return s


# --- food ---

def plate(w, h, fill="white"):
    cx, cy = w / 2, h * 0.55
    rx, ry = w / 2 - 3, h * 0.36
    return shadow(cx, cy + ry * 0.35, rx, ry * 0.9) + ellipse(cx, cy, rx, ry, fill) + \
        ellipse(cx, cy, rx * 0.68, ry * 0.62, "#f1ede6", width=1.5)


def toast_shape(x, y, w, h, fill="toast", crust="toastDark"):
    r = w * 0.22
    return (path(f"M{x + w * 0.1:.1f},{y + h:.1f} v{-h * 0.62:.1f} a{r:.1f},{r:.1f} 0 1 1 {w * 0.3:.1f},"
                 f"{-h * 0.3:.1f} h{w * 0.2:.1f} a{r:.1f},{r:.1f} 0 1 1 {w * 0.3:.1f},{h * 0.3:.1f} "
                 f"v{h * 0.62:.1f} z", crust) +
            path(f"M{x + w * 0.2:.1f},{y + h * 0.9:.1f} v{-h * 0.48:.1f} a{r * 0.7:.1f},{r * 0.7:.1f} 0 1 1 "
                 f"{w * 0.22:.1f},{-h * 0.26:.1f} h{w * 0.16:.1f} a{r * 0.7:.1f},{r * 0.7:.1f} 0 1 1 {w * 0.22:.1f},"
                 f"{h * 0.26:.1f} v{h * 0.48:.1f} z", fill, stroke=False))


def topping_on_toast(kind, x, y, w, h):
    if kind == "jam":
        return path(f"M{x + w * 0.28:.1f},{y + h * 0.45:.1f} q{w * 0.22:.1f},{-h * 0.2:.1f} {w * 0.44:.1f},0 "
                    f"q{w * 0.05:.1f},{h * 0.3:.1f} {-w * 0.1:.1f},{h * 0.35:.1f} q{-w * 0.12:.1f},{h * 0.1:.1f} "
                    f"{-w * 0.24:.1f},0 q{-w * 0.12:.1f},{-h * 0.1:.1f} {-w * 0.1:.1f},{-h * 0.35:.1f} z", "jam", width=2)
    if kind == "butter":
        return rect(x + w * 0.33, y + h * 0.42, w * 0.34, h * 0.28, "butter", r=4, width=2) + \
            rect(x + w * 0.37, y + h * 0.45, w * 0.14, h * 0.07, "white", r=2, stroke=False, opacity=0.6)
    if kind == "salad":
        s = ""
        for k, (dx, dy) in enumerate([(0.32, 0.45), (0.5, 0.4), (0.66, 0.48), (0.42, 0.6), (0.6, 0.62)]):
            s += ellipse(x + w * dx, y + h * dy, w * 0.12, h * 0.09, "salad" if k % 2 == 0 else "lime", width=1.8)
        s += circle(x + w * 0.5, y + h * 0.52, w * 0.06, "red", width=1.5)
        return s
    return ""


def plate_with(kind=None):
    def draw(w, h):
        s = plate(w, h)
        if kind == "empty":
            return s
        tw, th = w * 0.56, h * 0.62
        tx, ty = w / 2 - tw / 2, h * 0.55 - th * 0.62
        s += toast_shape(tx, ty, tw, th)
        return s + topping_on_toast(kind, tx, ty, tw, th)
    return draw


def toast_alone(burnt=False):
    def draw(w, h):
        s = min(w, h * 1.3)
        x, y = w / 2 - s * 0.45, 3
        if burnt:
            return toast_shape(x, y, s * 0.9, h - 6, "burnt", "#2b1d16") + \
                steam(w / 2, 0, h * 0.4).replace(INK, "#555")
        return toast_shape(x, y, s * 0.9, h - 6)
    return draw


def bread_slice(w, h):
    return toast_shape(w * 0.12, 3, w * 0.76, h - 6, "crumb", "toast")


def bread_basket(w, h):
    s = ""
    for k in range(3):
        s += toast_shape(w * (0.12 + k * 0.22), h * 0.08 + (k % 2) * 5, w * 0.32, h * 0.5, "crumb", "toast")
    s += path(f"M{w * 0.06:.1f},{h * 0.45:.1f} h{w * 0.88:.1f} l{-w * 0.08:.1f},{h * 0.5:.1f} h{-w * 0.72:.1f} z", "woodLight")
    for k in range(1, 5):
        s += line(w * 0.06 + k * w * 0.176, h * 0.47, w * 0.14 + k * w * 0.144, h * 0.93, width=1.8, color="woodDark")
    return s


def toaster(state):
    def draw(w, h):
        s = shadow(w / 2, h - 6, w * 0.42, 5)
        if state in ("fill", "ready", "burnt"):
            slice_fill = {"fill": ("crumb", "toast"), "ready": ("toast", "toastDark"), "burnt": ("burnt", "#2b1d16")}[state]
            up = h * (0.02 if state != "fill" else 0.14)
            s += toast_shape(w * 0.22, up, w * 0.26, h * 0.42, *slice_fill)
            s += toast_shape(w * 0.52, up, w * 0.26, h * 0.42, *slice_fill)
        s += rect(w * 0.08, h * 0.3, w * 0.84, h * 0.62, "steel", r=h * 0.18)
        s += rect(w * 0.16, h * 0.27, w * 0.3, h * 0.08, "#444", r=3, width=2)
        s += rect(w * 0.54, h * 0.27, w * 0.3, h * 0.08, "#444", r=3, width=2)
        s += rect(w * 0.14, h * 0.42, w * 0.72, h * 0.07, "white", r=3, stroke=False, opacity=0.4)
        lamp = {"empty": "greyDark", "fill": "orange", "ready": "green", "burnt": "red"}[state]
        s += circle(w * 0.78, h * 0.72, h * 0.06, lamp, width=2)
        s += rect(w * 0.88, h * 0.48, w * 0.08, h * 0.1, "greyDark", r=2, width=2)
        if state == "burnt":
            s += steam(w / 2, 0, h * 0.3, 3).replace(INK, "#444")
        return s
    return draw


def plate_stack(w, h):
    s = shadow(w / 2, h - 6, w * 0.45, 6)
    for k in range(6):
        y = h - 14 - k * (h * 0.1)
        s += ellipse(w / 2, y, w / 2 - 3, h * 0.08, "white", width=2)
    return s


def plate_slot(w, h):
    return ellipse(w / 2, h * 0.55, w / 2 - 3, h * 0.34, "#000000", stroke=False, opacity=0.12) + \
        ellipse(w / 2, h * 0.55, w / 2 - 3, h * 0.34, None, width=1.5, opacity=0.35)


def jar(color, label):
    def draw(w, h):
        s = shadow(w / 2, h - 5, w * 0.36, 5)
        s += rect(w * 0.2, h * 0.22, w * 0.6, h * 0.72, "white", r=w * 0.12, opacity=0.95)
        s += rect(w * 0.24, h * 0.38, w * 0.52, h * 0.52, color, r=w * 0.1, stroke=False)
        s += rect(w * 0.18, h * 0.1, w * 0.64, h * 0.14, "red" if label != "jam" else "greenDark", r=4)
        s += rect(w * 0.3, h * 0.5, w * 0.4, h * 0.2, "paper", r=3, width=2)
        return s
    return draw


def salad_bowl(w, h):
    s = shadow(w / 2, h - 5, w * 0.42, 5)
    for k, dx in enumerate([0.3, 0.45, 0.6, 0.7, 0.38, 0.55]):
        s += ellipse(w * dx, h * (0.38 + (k % 2) * 0.08), w * 0.13, h * 0.12, "salad" if k % 2 else "lime", width=2)
    s += circle(w * 0.48, h * 0.34, w * 0.06, "red", width=2)
    s += path(f"M{w * 0.08:.1f},{h * 0.45:.1f} h{w * 0.84:.1f} a{w * 0.42:.1f},{h * 0.45:.1f} 0 0 1 "
              f"{-w * 0.84:.1f},0 z", "teal")
    return s


def spread(color):
    def draw(w, h):
        return ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, color, width=2)
    return draw


def cheese_block(w, h):
    s = shadow(w / 2, h - 5, w * 0.4, 5)
    s += poly([(w * 0.12, h * 0.45), (w * 0.7, h * 0.22), (w * 0.9, h * 0.45), (w * 0.9, h * 0.85), (w * 0.12, h * 0.85)], "butter")
    s += line(w * 0.12, h * 0.45, w * 0.9, h * 0.45, width=2)
    return s


# --- drinks ---

def cup(liquid=None, spoilt=False, steamy=True):
    def draw(w, h):
        s = min(w, h)
        cx, base = w / 2, h - 4
        out = ellipse(cx, base - s * 0.06, s * 0.46, s * 0.1, "white", width=2)
        out += path(f"M{cx + s * 0.22:.1f},{base - s * 0.5:.1f} a{s * 0.14:.1f},{s * 0.14:.1f} 0 1 1 0,{s * 0.26:.1f}",
                    stroke=True, width=LINE * 1.2)
        out += path(f"M{cx - s * 0.3:.1f},{base - s * 0.62:.1f} h{s * 0.6:.1f} l{-s * 0.06:.1f},{s * 0.5:.1f} "
                    f"q{-s * 0.24:.1f},{s * 0.08:.1f} {-s * 0.48:.1f},0 z", "white")
        if liquid:
            c = "#6d6b3a" if spoilt else liquid
            out += ellipse(cx, base - s * 0.6, s * 0.28, s * 0.07, c, width=1.5)
            if steamy and not spoilt:
                out += steam(cx, 0, s * 0.3)
            if spoilt:
                out += circle(cx - s * 0.1, base - s * 0.62, s * 0.04, "#4d4b25", stroke=False)
                out += circle(cx + s * 0.08, base - s * 0.6, s * 0.03, "#4d4b25", stroke=False)
        return out
    return draw


def tea_cup(spoilt=False, lemon=False):
    """Tea: the white cup on its saucer with the tea bag's string and tag over the rim (hot tea: a lemon slice)."""
    def draw(w, h):
        sz = min(w, h)
        cx, base = w / 2, h - 4
        out = cup("tea", spoilt)(w, h)
        if spoilt:
            return out
        if lemon:
            ly = base - sz * 0.64
            out += circle(cx - sz * 0.26, ly, sz * 0.13, "yellow", width=1.5)
            out += circle(cx - sz * 0.26, ly, sz * 0.08, "#fff3a8", stroke=False)
            return out
        rim = base - sz * 0.62
        out += path(f"M{cx - sz * 0.05:.1f},{rim + sz * 0.02:.1f} q{-sz * 0.2:.1f},{-sz * 0.02:.1f} {-sz * 0.3:.1f},"
                    f"{sz * 0.22:.1f}", stroke=True, width=1.5)
        out += rect(cx - sz * 0.44, rim + sz * 0.2, sz * 0.16, sz * 0.16, "green", r=2, width=1.5)
        return out
    return draw


def coffee_mug(spoilt=False):
    """Coffee: a tall coloured mug with a milk-foam top and a heart in it, no saucer, so it never reads as tea."""
    def draw(w, h):
        sz = min(w, h)
        cx, base = w / 2, h - 3
        mw, mh = sz * 0.5, sz * 0.62
        top = base - mh
        out = path(f"M{cx + mw / 2 - 2:.1f},{top + mh * 0.22:.1f} a{sz * 0.15:.1f},{sz * 0.15:.1f} 0 1 1 0,"
                   f"{mh * 0.5:.1f}", stroke=True, width=LINE * 1.4)
        out += rect(cx - mw / 2, top, mw, mh, "blue", r=sz * 0.06)
        if spoilt:
            out += ellipse(cx, top + 2, mw * 0.44, sz * 0.06, "#6d6b3a", width=1.5)
            out += circle(cx - mw * 0.1, top + 2, sz * 0.035, "#4d4b25", stroke=False)
            return out
        out += ellipse(cx, top + 2, mw * 0.44, sz * 0.07, "milk", width=1.5)
        hx, hy, r = cx, top + 2, sz * 0.035
        out += path(f"M{hx:.1f},{hy + r * 1.4:.1f} l{-r * 1.3:.1f},{-r * 1.2:.1f} a{r * 0.7:.1f},{r * 0.7:.1f} 0 0 1 "
                    f"{r * 1.3:.1f},{-r * 0.6:.1f} a{r * 0.7:.1f},{r * 0.7:.1f} 0 0 1 {r * 1.3:.1f},{r * 0.6:.1f} z",
                    "coffee", stroke=False)
        out += steam(cx, 0, sz * 0.28)
        return out
    return draw


def glass(liquid, spoilt=False, full=True):
    def draw(w, h):
        s = min(w, h)
        cx, base = w / 2, h - 3
        gw, gh = s * 0.5, s * 0.85
        out = ""
        if full:
            c = "#6d6b3a" if spoilt else liquid
            out += path(f"M{cx - gw * 0.46:.1f},{base - gh * 0.8:.1f} h{gw * 0.92:.1f} l{-gw * 0.08:.1f},{gh * 0.76:.1f} "
                        f"h{-gw * 0.76:.1f} z", c, stroke=False)
            if not spoilt:
                out += circle(cx - gw * 0.1, base - gh * 0.45, s * 0.03, "white", stroke=False, opacity=0.7)
                out += circle(cx + gw * 0.12, base - gh * 0.3, s * 0.025, "white", stroke=False, opacity=0.7)
                out += line(cx + gw * 0.15, base - gh * 0.98, cx + gw * 0.3, base - gh * 1.1 + 4, width=3, color="red")
        out += path(f"M{cx - gw / 2:.1f},{base - gh:.1f} h{gw:.1f} l{-gw * 0.1:.1f},{gh:.1f} h{-gw * 0.8:.1f} z",
                    "white", opacity=0.35)
        out += path(f"M{cx - gw / 2:.1f},{base - gh:.1f} h{gw:.1f} l{-gw * 0.1:.1f},{gh:.1f} h{-gw * 0.8:.1f} z")
        return out
    return draw


def machine(body, accent, kind):
    def draw(w, h):
        s = shadow(w / 2, h - 5, w * 0.44, 5)
        s += rect(w * 0.08, h * 0.12, w * 0.84, h * 0.8, body, r=10)
        s += rect(w * 0.16, h * 0.2, w * 0.68, h * 0.2, "#2a2a2a", r=5, width=2)
        s += circle(w * 0.3, h * 0.3, h * 0.04, "lime", stroke=False)
        s += circle(w * 0.42, h * 0.3, h * 0.04, accent, stroke=False)
        s += rect(w * 0.36, h * 0.44, w * 0.28, h * 0.1, "steelDark", r=3, width=2)
        s += rect(w * 0.2, h * 0.8, w * 0.6, h * 0.06, "steelDark", r=2, width=2)
        if kind == "tea":
            s += f'<g transform="translate({w * 0.62:.1f},{h * 0.02:.1f})">{cup("tea", steamy=False)(w * 0.3, h * 0.26)}</g>'
        elif kind == "coffee":
            s += ellipse(w * 0.7, h * 0.1, w * 0.14, h * 0.07, "coffee")
        else:
            s += rect(w * 0.66, h * 0.0 + 2, w * 0.14, h * 0.14, "red", r=3, width=2)
        return s
    return draw


def pour(color):
    def draw(w, h):
        return rect(w * 0.3, 0, w * 0.4, h - 4, color, r=w * 0.2, stroke=False) + \
            circle(w / 2, h - w * 0.3, w * 0.3, color, stroke=False)
    return draw


def drop(color):
    def draw(w, h):
        return path(f"M{w / 2:.1f},1 q{w * 0.5:.1f},{h * 0.55:.1f} 0,{h - 2:.1f} q{-w * 0.5:.1f},{-h * 0.45:.1f} 0,{-(h - 2):.1f} z",
                    color, stroke=False)
    return draw


def saucer(w, h):
    return ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "white", width=2)


# --- desserts ---

def dessert(kind):
    def draw(w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        out = shadow(cx, cy + s * 0.38, s * 0.4, s * 0.07)
        if kind == "cake":
            out += path(f"M{cx - s * 0.38:.1f},{cy + s * 0.3:.1f} v{-s * 0.3:.1f} l{s * 0.56:.1f},{-s * 0.22:.1f} "
                        f"l{s * 0.2:.1f},{s * 0.22:.1f} v{s * 0.3:.1f} z", "crumb")
            out += path(f"M{cx - s * 0.38:.1f},{cy:.1f} l{s * 0.56:.1f},{-s * 0.22:.1f} l{s * 0.2:.1f},{s * 0.22:.1f} z", "pink")
            out += line(cx - s * 0.38, cy + s * 0.14, cx + s * 0.38, cy + s * 0.14, width=2, color="chocolate")
            out += circle(cx + s * 0.1, cy - s * 0.26, s * 0.07, "red", width=2)
        elif kind == "cupcake":
            out += path(f"M{cx - s * 0.3:.1f},{cy:.1f} h{s * 0.6:.1f} l{-s * 0.08:.1f},{s * 0.36:.1f} h{-s * 0.44:.1f} z", "pink")
            for k in range(4):
                out += line(cx - s * 0.18 + k * s * 0.12, cy + s * 0.04, cx - s * 0.16 + k * s * 0.11, cy + s * 0.32, width=1.5)
            out += path(f"M{cx - s * 0.36:.1f},{cy + s * 0.02:.1f} q{-s * 0.04:.1f},{-s * 0.3:.1f} {s * 0.2:.1f},{-s * 0.3:.1f} "
                        f"q{s * 0.16:.1f},{-s * 0.2:.1f} {s * 0.32:.1f},0 q{s * 0.24:.1f},0 {s * 0.2:.1f},{s * 0.3:.1f} z", "cream")
            out += circle(cx, cy - s * 0.34, s * 0.07, "red", width=2)
        elif kind == "corn":
            out += path(f"M{cx - s * 0.14:.1f},{cy + s * 0.4:.1f} q{-s * 0.1:.1f},{-s * 0.5:.1f} {s * 0.14:.1f},{-s * 0.78:.1f} "
                        f"q{s * 0.24:.1f},{s * 0.28:.1f} {s * 0.14:.1f},{s * 0.78:.1f} z", "yellow")
            for k in range(4):
                out += line(cx - s * 0.1, cy - s * 0.2 + k * s * 0.14, cx + s * 0.1, cy - s * 0.2 + k * s * 0.14, width=1.5, color="orange")
            out += path(f"M{cx - s * 0.14:.1f},{cy + s * 0.4:.1f} q{-s * 0.24:.1f},{-s * 0.2:.1f} {-s * 0.18:.1f},{-s * 0.5:.1f} "
                        f"q{s * 0.1:.1f},{s * 0.3:.1f} {s * 0.18:.1f},{s * 0.5:.1f} z", "green")
        elif kind == "gujia":
            out += path(f"M{cx - s * 0.4:.1f},{cy + s * 0.2:.1f} a{s * 0.4:.1f},{s * 0.34:.1f} 0 0 1 {s * 0.8:.1f},0 z", "crumb")
            for k in range(7):
                out += circle(cx - s * 0.36 + k * s * 0.12, cy + s * 0.2, s * 0.05, "toast", width=1.5)
        elif kind == "sandwich":
            out += poly([(cx - s * 0.38, cy + s * 0.3), (cx + s * 0.38, cy + s * 0.3), (cx - s * 0.38, cy - s * 0.32)], "crumb")
            out += line(cx - s * 0.36, cy + s * 0.16, cx + s * 0.2, cy + s * 0.16, width=4, color="salad")
            out += line(cx - s * 0.36, cy + s * 0.05, cx + s * 0.05, cy + s * 0.05, width=4, color="red")
        elif kind in ("fish1", "fish2"):
            c = "orange" if kind == "fish1" else "blue"
            out += ellipse(cx - s * 0.05, cy, s * 0.3, s * 0.18, c)
            out += poly([(cx + s * 0.22, cy), (cx + s * 0.42, cy - s * 0.16), (cx + s * 0.42, cy + s * 0.16)], c)
            out += circle(cx - s * 0.2, cy - s * 0.04, s * 0.04, "#222", stroke=False)
        elif kind == "cookie":
            out += circle(cx, cy, s * 0.36, "toast")
            for dx, dy in [(-0.14, -0.1), (0.12, -0.14), (0.05, 0.12), (-0.12, 0.14), (0.18, 0.06)]:
                out += circle(cx + s * dx, cy + s * dy, s * 0.05, "chocolate", stroke=False)
        elif kind == "sweetballs":  # syrup-soaked balls in a little dish
            for dx, dy in [(-0.17, 0.02), (0.17, 0.02), (0.0, -0.14), (0.0, 0.1)]:
                out += circle(cx + s * dx, cy + s * dy, s * 0.15, "brown", width=1.5)
                out += circle(cx + s * (dx - 0.07), cy + s * (dy - 0.07), s * 0.025, "white", stroke=False, opacity=0.5)
            out += path(f"M{cx - s * 0.4:.1f},{cy + s * 0.12:.1f} h{s * 0.8:.1f} q{-s * 0.06:.1f},{s * 0.26:.1f} "
                        f"{-s * 0.4:.1f},{s * 0.26:.1f} q{-s * 0.34:.1f},0 {-s * 0.4:.1f},{-s * 0.26:.1f} z", "white")
        elif kind == "colorcandy":  # round sweets of every colour
            for (dx, dy), c in zip([(-0.2, 0.12), (0.0, 0.16), (0.2, 0.12), (-0.1, -0.06), (0.1, -0.06), (0.0, -0.24)],
                                   ["red", "yellow", "blue", "green", "pink", "orange"]):
                out += circle(cx + s * dx, cy + s * dy, s * 0.11, c, width=1.5)
                out += circle(cx + s * (dx - 0.03), cy + s * (dy - 0.03), s * 0.03, "white", stroke=False, opacity=0.7)
        elif kind == "pudding":
            out += path(f"M{cx - s * 0.34:.1f},{cy + s * 0.3:.1f} l{s * 0.1:.1f},{-s * 0.5:.1f} h{s * 0.48:.1f} "
                        f"l{s * 0.1:.1f},{s * 0.5:.1f} z", "cheese")
            out += path(f"M{cx - s * 0.24:.1f},{cy - s * 0.2:.1f} h{s * 0.48:.1f} v{s * 0.1:.1f} q{-s * 0.06:.1f},{s * 0.1:.1f} "
                        f"{-s * 0.12:.1f},0 q{-s * 0.06:.1f},{s * 0.14:.1f} {-s * 0.12:.1f},0 q{-s * 0.06:.1f},{s * 0.1:.1f} "
                        f"{-s * 0.12:.1f},0 q{-s * 0.06:.1f},{s * 0.14:.1f} {-s * 0.12:.1f},0 z", "chocolate")
        return out
    return draw


def bowl(content=None):
    def draw(w, h):
        out = shadow(w / 2, h - 5, w * 0.42, 5)
        if content:
            for k, dx in enumerate([0.3, 0.5, 0.7]):
                out += f'<g transform="translate({w * dx - w * 0.18:.1f},{h * 0.02 + (k % 2) * 4:.1f})">{dessert(content)(w * 0.36, h * 0.55)}</g>'
        out += path(f"M{w * 0.06:.1f},{h * 0.45:.1f} h{w * 0.88:.1f} a{w * 0.44:.1f},{h * 0.48:.1f} 0 0 1 "
                    f"{-w * 0.88:.1f},0 z", "blue")
        out += path(f"M{w * 0.2:.1f},{h * 0.62:.1f} q{w * 0.3:.1f},{h * 0.12:.1f} {w * 0.6:.1f},0", width=2, opacity=0.4)
        return out
    return draw


def order_icon(draw_item):
    def draw(w, h):
        return draw_item(w, h)
    return draw


def shop_card(picture):
    def draw(w, h):
        return rect(3, 3, w - 6, h - 6, "paper", r=12) + \
            f'<g transform="translate({w * 0.1:.1f},{h * 0.12:.1f})">{picture(w * 0.8, w * 0.8)}</g>'
    return draw


def shop_item(kind):
    def draw(w, h):
        out = rect(3, 3, w - 6, h - 6, "paper", r=12)
        out += f'<g transform="translate({w * 0.1:.1f},{h * 0.12:.1f})">{dessert(kind)(w * 0.8, w * 0.8)}</g>'
        return out
    return draw


def pudding_btn(w, h):
    return circle(w / 2, h / 2, min(w, h) / 2 - 3, "pink") + \
        f'<g transform="translate({w * 0.2:.1f},{h * 0.16:.1f})">{dessert("cupcake")(w * 0.6, h * 0.66)}</g>'


def dustbin(open_):
    def draw(w, h):
        out = shadow(w / 2, h - 5, w * 0.4, 5)
        out += path(f"M{w * 0.16:.1f},{h * 0.3:.1f} h{w * 0.68:.1f} l{-w * 0.07:.1f},{h * 0.64:.1f} h{-w * 0.54:.1f} z", "greyDark")
        for k in range(3):
            x = w * (0.34 + k * 0.16)
            out += line(x, h * 0.4, x - w * 0.01, h * 0.85, width=2, color="#404448")
        if open_:
            out += f'<g transform="rotate(-35 {w * 0.14:.1f} {h * 0.26:.1f})">' + \
                rect(w * 0.1, h * 0.18, w * 0.8, h * 0.1, "grey", r=4) + rect(w * 0.42, h * 0.1, w * 0.16, h * 0.09, "grey", r=3) + "</g>"
        else:
            out += rect(w * 0.1, h * 0.2, w * 0.8, h * 0.1, "grey", r=4) + rect(w * 0.42, h * 0.12, w * 0.16, h * 0.09, "grey", r=3)
        return out
    return draw


def cash_note(w, h):
    out = rect(3, 3, w - 6, h - 6, "green", r=6) + rect(9, 9, w - 18, h - 18, None, r=4, width=1.5)
    out += circle(w / 2, h / 2, min(w, h) * 0.26, "lime", width=2)
    out += (f'<text x="{w / 2:.1f}" y="{h / 2 + h * 0.14:.1f}" font-size="{h * 0.42:.1f}" font-family="sans-serif" '
            f'font-weight="bold" text-anchor="middle" fill="{P["greenDark"]}">$</text>')
    return out


def coin_burst(w, h):
    out = ""
    for k in range(8):
        a = k * math.pi / 4
        out += circle(w / 2 + math.cos(a) * w * 0.32, h / 2 + math.sin(a) * h * 0.32, min(w, h) * 0.09, "gold", width=2)
    return out + circle(w / 2, h / 2, min(w, h) * 0.14, "yellow", width=2)


def sparks(w, h):
    return poly(star_points(w / 2, h / 2, min(w, h) / 2 - 2, 0.3, 4), "yellow", width=2)


def smoke(w, h):
    out = ""
    for dx, r in [(0.25, 0.3), (0.5, 0.42), (0.75, 0.3)]:
        out += circle(w * dx, h * 0.58, h * r, "#d7d7d7", opacity=0.85, width=2)
    return out


def puff(w, h):
    # No outline: many of them overlap in a trail, and outlined they read as a pile of rings.
    out = ""
    for dx, dy, r in [(0.32, 0.6, 0.3), (0.55, 0.5, 0.4), (0.72, 0.62, 0.26)]:
        out += circle(w * dx, h * dy, h * r, "#d2d2d8", stroke=False, opacity=0.75)
    return out + circle(w * 0.5, h * 0.42, h * 0.18, "white", stroke=False, opacity=0.6)


def filling(w, h):
    return rect(2, 2, w - 4, h - 4, "orange", r=h * 0.4, width=2)


def dessert_shop(w, h):
    return panel("cream", "pink")(w, h)


def shop_bar(w, h):
    return rect(3, 3, w - 6, h - 6, "paper", r=12)


# --- cupcake shop ---

CAKE = {"Green": ("#8fcf6a", "#b9e49a"), "Pink": ("#f29ab8", "#f8c6d8"), "Choco": ("#7b4a2b", "#a8714a"),
        "White": ("#fffaf2", "#ffffff"), "Blue": ("#5aa9e6", "#9dd0f5"), "Red": ("#e0453d", "#f08a84"),
        "Yellow": ("#ffd24a", "#ffe68f")}


def wrapper(c):
    def draw(w, h):
        dark, light = CAKE[c] if c else ("#d9d0c4", "#ece6dd")
        x0, x1, top, bot = w * 0.12, w * 0.88, h * 0.08, h - 4
        out = path(f"M{x0:.1f},{top:.1f} H{x1:.1f} L{x1 - w * 0.1:.1f},{bot:.1f} H{x0 + w * 0.1:.1f} Z", dark,
                   opacity=None if c else 0.5)
        for k in range(1, 6):
            xt = x0 + (x1 - x0) * k / 6
            xb = x0 + w * 0.1 + (x1 - x0 - w * 0.2) * k / 6
            out += line(xt, top + 3, xb, bot - 3, width=2, color=light)
        return out
    return draw


def sponge(c):
    def draw(w, h):
        dark, light = CAKE[c] if c else ("#e6dccd", "#f3ece1")
        out = path(f"M{w * 0.08:.1f},{h - 4:.1f} Q{w * 0.1:.1f},{h * 0.1:.1f} {w * 0.5:.1f},{h * 0.08:.1f} "
                   f"Q{w * 0.9:.1f},{h * 0.1:.1f} {w * 0.92:.1f},{h - 4:.1f} Z", dark, opacity=None if c else 0.5)
        for dx, dy in [(0.3, 0.5), (0.55, 0.35), (0.7, 0.6), (0.42, 0.7)]:
            out += circle(w * dx, h * dy, min(w, h) * 0.05, light, stroke=False)
        return out
    return draw


def swirl(c):
    def draw(w, h):
        dark, light = CAKE[c] if c else ("#eee7dc", "#f7f3ec")
        op = None if c else 0.5
        out = ellipse(w / 2, h * 0.72, w * 0.44, h * 0.24, dark, opacity=op)
        out += ellipse(w / 2, h * 0.48, w * 0.32, h * 0.2, dark, opacity=op)
        out += path(f"M{w * 0.38:.1f},{h * 0.32:.1f} Q{w * 0.5:.1f},{h * 0.02:.1f} {w * 0.62:.1f},{h * 0.32:.1f} Z", dark, opacity=op)
        out += path(f"M{w * 0.25:.1f},{h * 0.68:.1f} q{w * 0.25:.1f},{h * 0.12:.1f} {w * 0.5:.1f},0", width=2, opacity=0.5)
        return out + ellipse(w * 0.4, h * 0.42, w * 0.07, h * 0.05, light, stroke=False)
    return draw


def drizzle(c):
    def draw(w, h):
        dark, light = CAKE[c] if c else ("#e8e1d6", "#f4f0ea")
        op = None if c else 0.5
        d = f"M{w * 0.06:.1f},{h * 0.3:.1f} H{w * 0.94:.1f} V{h * 0.5:.1f} "
        for k in range(6, 0, -1):
            x = w * (0.06 + 0.88 * k / 6)
            d += f"L{x - w * 0.04:.1f},{h * 0.5:.1f} q{-w * 0.035:.1f},{h * 0.45:.1f} {-w * 0.07:.1f},0 "
        d += f"L{w * 0.06:.1f},{h * 0.5:.1f} Z"
        return path(d, dark, opacity=op) + rect(w * 0.12, h * 0.34, w * 0.3, h * 0.06, light, r=2, stroke=False)
    return draw


def fruit(kind):
    def draw(w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        if kind == "Cherry":
            return (path(f"M{cx:.1f},{cy - s * 0.05:.1f} q{s * 0.05:.1f},{-s * 0.3:.1f} {s * 0.25:.1f},{-s * 0.38:.1f}", width=2.5) + circle(cx - s * 0.02, cy + s * 0.12, s * 0.26, "red") +
                    ellipse(cx + s * 0.2, cy - s * 0.42, s * 0.12, s * 0.06, "green", width=2) +
                    circle(cx - s * 0.1, cy + s * 0.04, s * 0.06, "white", stroke=False, opacity=0.6))
        if kind == "Kiwi":
            out = circle(cx, cy, s * 0.4, "#7a5a2a") + circle(cx, cy, s * 0.34, "#8fd14f", stroke=False)
            out += circle(cx, cy, s * 0.12, "#e9f5c9", stroke=False)
            for k in range(10):
                a = k * math.pi / 5
                out += circle(cx + math.cos(a) * s * 0.2, cy + math.sin(a) * s * 0.2, s * 0.025, "#222", stroke=False)
            return out
        if kind == "Strawberry":
            out = path(f"M{cx - s * 0.32:.1f},{cy - s * 0.15:.1f} Q{cx:.1f},{cy - s * 0.3:.1f} {cx + s * 0.32:.1f},{cy - s * 0.15:.1f} "
                       f"Q{cx + s * 0.3:.1f},{cy + s * 0.25:.1f} {cx:.1f},{cy + s * 0.42:.1f} "
                       f"Q{cx - s * 0.3:.1f},{cy + s * 0.25:.1f} {cx - s * 0.32:.1f},{cy - s * 0.15:.1f} Z", "red")
            for dx, dy in [(-0.12, 0), (0.1, -0.02), (0, 0.15), (-0.06, 0.28), (0.12, 0.14)]:
                out += ellipse(cx + s * dx, cy + s * dy, s * 0.025, s * 0.035, "yellow", stroke=False)
            return out + poly([(cx - s * 0.2, cy - s * 0.2), (cx, cy - s * 0.34), (cx + s * 0.2, cy - s * 0.2), (cx, cy - s * 0.12)], "green", width=2)
        return circle(cx, cy, s * 0.3, "#e8e1d6", opacity=0.5)
    return draw


def sprinkle(kind):
    def draw(w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        if kind == "Heart":
            return path(f"M{cx:.1f},{cy + s * 0.35:.1f} C{cx - s * 0.55:.1f},{cy - s * 0.05:.1f} {cx - s * 0.25:.1f},{cy - s * 0.5:.1f} "
                        f"{cx:.1f},{cy - s * 0.18:.1f} C{cx + s * 0.25:.1f},{cy - s * 0.5:.1f} {cx + s * 0.55:.1f},{cy - s * 0.05:.1f} "
                        f"{cx:.1f},{cy + s * 0.35:.1f} Z", "pink")
        if kind == "Star":
            return poly(star_points(cx, cy + s * 0.03, s * 0.42), "yellow")
        if kind == "Voilet":
            out = ""
            for k in range(5):
                a = -math.pi / 2 + k * 2 * math.pi / 5
                out += circle(cx + math.cos(a) * s * 0.2, cy + math.sin(a) * s * 0.2, s * 0.16, "purple", width=2)
            return out + circle(cx, cy, s * 0.1, "yellow", width=2)
        return circle(cx, cy, s * 0.25, "#e8e1d6", opacity=0.5)
    return draw


def stand(full_kind=None):
    def draw(w, h):
        out = shadow(w / 2, h - 5, w * 0.42, 5)
        if full_kind:
            for k, dx in enumerate([0.3, 0.5, 0.7]):
                out += f'<g transform="translate({w * dx - w * 0.16:.1f},{h * 0.04 + (k % 2) * 3:.1f})">{dessert(full_kind)(w * 0.32, h * 0.6)}</g>'
        out += ellipse(w / 2, h * 0.66, w * 0.46, h * 0.12, "white")
        out += rect(w * 0.44, h * 0.7, w * 0.12, h * 0.2, "white", width=2)
        out += ellipse(w / 2, h * 0.92, w * 0.2, h * 0.05, "white", width=2)
        return out
    return draw


def saving_pot(w, h):
    out = shadow(w / 2, h - 5, w * 0.42, 6)
    out += path(f"M{w * 0.1:.1f},{h * 0.35:.1f} H{w * 0.9:.1f} L{w * 0.82:.1f},{h - 6:.1f} H{w * 0.18:.1f} Z", "pink")
    out += rect(w * 0.06, h * 0.28, w * 0.88, h * 0.1, "#f8c6d8", r=6)
    out += poly(star_points(w / 2, h * 0.62, w * 0.14), "white", width=2)
    return out


def arrow(left):
    def draw(w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        d = -1 if left else 1
        return circle(cx, cy, s / 2 - 3, "orange") + poly(
            [(cx - d * s * 0.12, cy - s * 0.2), (cx + d * s * 0.16, cy), (cx - d * s * 0.12, cy + s * 0.2)], "white")
    return draw


def tag(color):
    def draw(w, h):
        return (rect(3, 4, w - 6, h - 8, color, r=h * 0.3) + circle(h * 0.4, h / 2, h * 0.1, "paper", width=2))
    return draw


def price_pill(w, h):
    # A light pill so dark digits read, with the coin they pay in at its left end.
    r = h / 2 - 4
    cx, cy, cr = h / 2 + 2, h / 2, h * 0.3
    return (rect(3, 4, w - 6, h - 8, "#fff1c2", r=r) + circle(cx, cy, cr, "gold", width=2) +
            circle(cx, cy, cr * 0.62, "yellow", width=1.5))


def cover(fill):
    # Greys out the card under it; no border of its own, so the card keeps its one outline.
    def draw(w, h):
        return rect(4, 4, w - 8, h - 12, fill, r=min(28, h * 0.2), stroke=False)
    return draw


def check_mark(w, h):
    return button("green")(w, h) + path(f"M{w * 0.1:.1f},{h * 0.5:.1f} l{h * 0.15:.1f},{h * 0.18:.1f} l{h * 0.28:.1f},{-h * 0.34:.1f}",
                                         width=LINE * 1.5).replace(INK, "#ffffff")


def lips(mood):
    def draw(w, h):
        if mood == "happy":
            return path(f"M{w * 0.1:.1f},{h * 0.3:.1f} Q{w / 2:.1f},{h * 1.1:.1f} {w * 0.9:.1f},{h * 0.3:.1f} Z", "#c0392b", width=2)
        if mood == "sad":
            return path(f"M{w * 0.15:.1f},{h * 0.85:.1f} Q{w / 2:.1f},{h * 0.05:.1f} {w * 0.85:.1f},{h * 0.85:.1f}", width=2.5)
        return path(f"M{w * 0.1:.1f},{h * 0.75:.1f} L{w * 0.35:.1f},{h * 0.35:.1f} L{w * 0.65:.1f},{h * 0.35:.1f} L{w * 0.9:.1f},{h * 0.75:.1f}",
                    width=2.5)
    return draw


# The cupcake shop's nine customers are the first nine looks. A customer comes in two bodies (seated and
# walking) that show the same person: the body is the torso, the head is a picture on it (the mood faces while
# seated, a calm head while walking) and the mouth is the lips picture on top.
CUPCAKE_CUSTOMERS = 9


def tint_bg(fill, stripe):
    def draw(w, h):
        out = rect(0, 0, w, h, fill, stroke=False)
        for x in range(0, int(w), 80):
            out += rect(x, 0, 40, h, stripe, stroke=False)
        return out
    return draw


def cupcake_counter(w, h):
    return bg_counter(w, h).replace(P["wood"], "#c46a8a").replace(P["woodDark"], "#8e4562").replace(P["woodLight"], "#e59ab5")


def cupcake_counter_top(w, h):
    return bg_counter_top(w, h).replace(P["woodLight"], "#f3c0d2").replace(P["woodDark"], "#8e4562")


def cupcake_floor(w, h):
    return bg_floor(w, h).replace(P["tile"], "#f1e3ea").replace(P["tileDark"], "#e2cbd6")


def salad_wall(w, h):
    # Mint tiles and two arched windows onto a garden.
    out = rect(0, 0, w, h, "#e3f1d6", stroke=False)
    for y in range(0, int(h), 40):
        out += line(0, y, w, y, width=1.5, color="#c9e0b8")
        off = 30 if (y // 40) % 2 else 0
        for x in range(off, int(w), 60):
            out += line(x, y, x, y + 40, width=1.5, color="#c9e0b8")
    out += rect(0, h - 16, w, 16, "#8cc474", stroke=False) + rect(0, h - 16, w, 3, "greenDark", stroke=False)
    for cx in (w * 0.3, w * 0.7):
        x0, x1, top, bottom = cx - 95, cx + 95, h * 0.22, h * 0.66
        arch = f"M{x0:.1f},{bottom:.1f} V{top + 95:.1f} A95,95 0 0 1 {x1:.1f},{top + 95:.1f} V{bottom:.1f} Z"
        out += path(arch, "sky")
        out += path(f"M{x0:.1f},{bottom - 40:.1f} q{95 * 0.6:.1f},-50 95,-20 t95,-10 V{bottom:.1f} H{x0:.1f} Z",
                    "#9bd17a", stroke=False)
        out += circle(cx + 45, bottom - 42, 22, "green", width=2) + circle(cx - 50, bottom - 30, 16, "greenDark", width=2)
        out += path(arch, None, width=LINE * 2.2)
        out += line(cx, top, cx, bottom) + line(x0, top + 95, x1, top + 95)
        out += rect(x0 - 12, bottom, 214, 12, "woodLight", r=4, width=2)
        for k in range(3):
            px = x0 + 30 + k * 65
            out += rect(px - 14, bottom - 22, 28, 22, "#d0704a", r=3, width=2)
            out += circle(px, bottom - 30, 13, "green", width=2)
    return out


def salad_counter(w, h):
    # Green tiles along the front, a stone edge on top.
    out = rect(0, 0, w, h, "#7fbf6a", stroke=False)
    for y in range(8, int(h), 22):
        out += line(0, y, w, y, width=1.5, color="#5e9c4c")
    for x in range(0, int(w), 44):
        out += line(x, 8, x, h - 5, width=1.5, color="#5e9c4c")
    return out + rect(0, 0, w, 8, "#f1ede3", stroke=False) + rect(0, h - 5, w, 5, "#4a8f33", stroke=False)


def salad_counter_top(w, h):
    return rect(0, 0, w, h, "#f1ede3", stroke=False) + rect(0, h - 3, w, 3, "#9b9486", stroke=False)


def salad_floor(w, h):
    out = rect(0, 0, w, h, "#e6b991", stroke=False)
    for x in range(0, int(w), 60):
        for y in range(0, int(h), 60):
            if (x // 60 + y // 60) % 2 == 0:
                out += rect(x, y, 60, 60, "#d9a57c", stroke=False)
    for x in range(0, int(w), 60):
        out += line(x, 0, x, h, width=1.5, color="#c08d66")
    for y in range(0, int(h), 60):
        out += line(0, y, w, y, width=1.5, color="#c08d66")
    return out


def sea_wall(w, h):
    # Painted boards, a rope along them and round portholes onto the sea.
    out = rect(0, 0, w, h, "#cfe3ee", stroke=False)
    for y in range(0, int(h), 36):
        out += line(0, y, w, y, width=2, color="#a9c7d9")
        off = 140 if (y // 36) % 2 else 0
        for x in range(off, int(w), 280):
            out += line(x, y, x, y + 36, width=2, color="#a9c7d9")
    out += rect(0, h - 16, w, 16, "#2f5f8a", stroke=False)
    out += path(" ".join(f"M{x},{h * 0.12:.1f} q40,22 80,0" for x in range(0, int(w), 80)), None, width=4).replace(
        INK, "#b08a55")
    for cx in (w * 0.22, w * 0.5, w * 0.78):
        cy, r = h * 0.46, 78
        out += circle(cx, cy, r + 14, "#c9a25a")
        out += circle(cx, cy, r, "#bfe3f2", width=2)
        out += path(f"M{cx - r:.1f},{cy + 12:.1f} q{r * 0.25:.1f},-12 {r * 0.5:.1f},0 t{r * 0.5:.1f},0 t{r * 0.5:.1f},0 "
                    f"t{r * 0.5:.1f},0 A{r:.1f},{r:.1f} 0 0 1 {cx - r:.1f},{cy + 12:.1f} Z", "#3f8fc4", stroke=False)
        out += path(f"M{cx - r * 0.6:.1f},{cy + 34:.1f} q{r * 0.15:.1f},-8 {r * 0.3:.1f},0 t{r * 0.3:.1f},0", None,
                    width=2).replace(INK, "#ffffff")
        out += circle(cx, cy, r, None, width=LINE * 1.5)
        for k in range(8):
            a = k * math.pi / 4
            out += circle(cx + math.cos(a) * (r + 7), cy + math.sin(a) * (r + 7), 3.5, "#8a6a35", stroke=False)
        out += line(cx - r * 0.45, cy - r * 0.55, cx - r * 0.15, cy - r * 0.75, width=4, color="white")
    return out


def sea_counter(w, h):
    # Navy boards with a rope along the top.
    out = rect(0, 0, w, h, "#2f5f8a", stroke=False)
    for x in range(0, int(w), 64):
        out += line(x, 10, x, h - 4, width=2, color="#224766")
    out += rect(0, 0, w, 10, "#d8c08a", stroke=False)
    for x in range(0, int(w), 14):
        out += line(x, 1, x + 10, 9, width=1.5, color="#a88a4e")
    return out + rect(0, h - 5, w, 5, "#1b3550", stroke=False)


def sea_counter_top(w, h):
    return rect(0, 0, w, h, "#f4efe4", stroke=False) + rect(0, h - 3, w, 3, "#1b3550", stroke=False)


def sea_floor(w, h):
    # A deck of planks with staggered seams.
    out = rect(0, 0, w, h, "#b98b5e", stroke=False)
    for i, y in enumerate(range(0, int(h), 30)):
        if i % 2:
            out += rect(0, y, w, 30, "#ad7f53", stroke=False)
        out += line(0, y, w, y, width=2, color="#8a5f3a")
        for x in range(i * 70 % 210, int(w), 210):
            out += line(x, y, x, y + 30, width=2, color="#8a5f3a")
    return out


def tray(w, h):
    return rect(3, h * 0.3, w - 6, h * 0.5, "steel", r=h * 0.2) + rect(8, h * 0.3, w - 16, h * 0.12, "white", r=3, stroke=False, opacity=0.5)


def dot(w, h):
    return circle(w / 2, h / 2, min(w, h) * 0.3, "greyDark", stroke=False, opacity=0.5)


# --- salad bar ---

def roti(state="cooked"):
    def draw(w, h):
        fill, spots = {"raw": ("#f3e2bf", None), "cooked": ("#e9c27a", "#b97a35"),
                       "burnt": ("#5a3a26", "#2b1a10")}[state]
        out = ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill)
        if spots:
            for dx, dy, r in [(0.3, 0.4, 0.07), (0.6, 0.3, 0.05), (0.7, 0.6, 0.08), (0.45, 0.65, 0.05)]:
                out += ellipse(w * dx, h * dy, w * r, h * r * 0.8, spots, stroke=False, opacity=0.7)
        return out
    return draw


def roti_with(filling_kind):
    def draw(w, h):
        out = roti("cooked")(w, h)
        return out + f'<g transform="translate({w * 0.2:.1f},{h * 0.22:.1f})">{filling_pile(filling_kind)(w * 0.6, h * 0.56)}</g>'
    return draw


def filling_pile(kind):
    def draw(w, h):
        out = ""
        if kind == "salad":
            for k, (dx, dy) in enumerate([(0.25, 0.55), (0.45, 0.4), (0.65, 0.55), (0.4, 0.7), (0.6, 0.72)]):
                out += ellipse(w * dx, h * dy, w * 0.17, h * 0.17, "salad" if k % 2 == 0 else "lime", width=1.8)
            out += circle(w * 0.5, h * 0.55, min(w, h) * 0.1, "red", width=1.5)
        elif kind == "nodle":
            out += ellipse(w / 2, h * 0.6, w * 0.45, h * 0.32, "#f4cf6a", width=2)
            for k in range(4):
                out += path(f"M{w * 0.12:.1f},{h * (0.45 + k * 0.08):.1f} q{w * 0.2:.1f},{-h * 0.15:.1f} {w * 0.38:.1f},0 "
                            f"t{w * 0.38:.1f},0", width=1.8, opacity=0.7)
        elif kind == "nacho":
            for k, dx in enumerate([0.25, 0.5, 0.72, 0.38, 0.6]):
                y = h * (0.35 if k < 3 else 0.6)
                out += poly([(w * dx - w * 0.14, y + h * 0.25), (w * dx, y - h * 0.2), (w * dx + w * 0.14, y + h * 0.25)], "cheese", width=2)
            out += ellipse(w * 0.5, h * 0.55, w * 0.2, h * 0.12, "orange", stroke=False, opacity=0.8)
        return out
    return draw


def food_bowl(kind):
    def draw(w, h):
        out = shadow(w / 2, h - 5, w * 0.42, 5)
        out += f'<g transform="translate({w * 0.14:.1f},{h * 0.0:.1f})">{filling_pile(kind)(w * 0.72, h * 0.6)}</g>'
        out += path(f"M{w * 0.06:.1f},{h * 0.45:.1f} h{w * 0.88:.1f} a{w * 0.44:.1f},{h * 0.48:.1f} 0 0 1 {-w * 0.88:.1f},0 z", "teal")
        return out
    return draw


def stove(state="idle"):
    def draw(w, h):
        out = shadow(w / 2, h - 5, w * 0.44, 5)
        out += rect(w * 0.06, h * 0.45, w * 0.88, h * 0.48, "greyDark", r=8)
        out += circle(w * 0.2, h * 0.75, h * 0.06, "red" if state != "idle" else "grey", width=2)
        out += ellipse(w / 2, h * 0.42, w * 0.42, h * 0.2, "#333b42")
        out += ellipse(w / 2, h * 0.4, w * 0.34, h * 0.14, "#4b555e", stroke=False)
        out += rect(w * 0.88, h * 0.36, w * 0.1, h * 0.08, "#333b42", r=3, width=2)
        if state != "idle":
            out += f'<g transform="translate({w * 0.2:.1f},{h * 0.26:.1f})">{roti(state)(w * 0.6, h * 0.28)}</g>'
        if state == "burnt":
            out += smoke(w * 0.6, h * 0.3).replace("#d7d7d7", "#7a7a7a")
        return out
    return draw


def roti_stack(w, h):
    out = shadow(w / 2, h - 5, w * 0.44, 5)
    for k in range(5):
        out += ellipse(w / 2, h - 14 - k * h * 0.1, w * 0.44, h * 0.12, "#f3e2bf", width=2)
    return out


def fryer(w, h):
    out = shadow(w / 2, h - 5, w * 0.44, 5)
    out += rect(w * 0.06, h * 0.3, w * 0.88, h * 0.62, "steel", r=10)
    out += rect(w * 0.14, h * 0.22, w * 0.72, h * 0.18, "#e8b33c", r=6)
    for k in range(6):
        out += circle(w * (0.2 + k * 0.12), h * 0.3, h * 0.025, "white", stroke=False, opacity=0.7)
    out += rect(w * 0.2, h * 0.55, w * 0.6, h * 0.12, "steelDark", r=4, width=2)
    out += line(w * 0.7, h * 0.22, w * 0.92, h * 0.02, width=LINE * 1.5)
    return out


def fries(w, h, with_box=True):
    out = ""
    for k in range(7):
        x = w * (0.26 + k * 0.08)
        out += rect(x, h * (0.1 + (k % 3) * 0.05), w * 0.07, h * 0.5, "yellow", r=2, width=1.8)
    if with_box:
        out += path(f"M{w * 0.2:.1f},{h * 0.42:.1f} h{w * 0.6:.1f} l{-w * 0.08:.1f},{h * 0.52:.1f} h{-w * 0.44:.1f} z", "red")
        out += circle(w / 2, h * 0.66, min(w, h) * 0.08, "yellow", stroke=False)
    return out


def fries_basket(w, h):
    return fries(w, h, False) + rect(w * 0.1, h * 0.5, w * 0.8, h * 0.45, "steelDark", r=4) + \
        line(w * 0.9, h * 0.6, w, h * 0.3, width=LINE * 1.5)


def fries_place(w, h):
    return ellipse(w / 2, h * 0.6, w / 2 - 3, h * 0.3, "#000000", stroke=False, opacity=0.12) + \
        ellipse(w / 2, h * 0.6, w / 2 - 3, h * 0.3, None, width=1.5, opacity=0.35)


def bubbles(w, h):
    out = ""
    for k in range(6):
        out += circle(w * (0.12 + k * 0.15), h * (0.4 + (k % 2) * 0.25), min(w, h) * 0.18, "white", width=1.5, opacity=0.8)
    return out


def kettle(w, h):
    out = shadow(w / 2, h - 4, w * 0.4, 4)
    out += path(f"M{w * 0.2:.1f},{h - 5:.1f} q{-w * 0.05:.1f},{-h * 0.7:.1f} {w * 0.3:.1f},{-h * 0.72:.1f} "
                f"q{w * 0.35:.1f},{h * 0.02:.1f} {w * 0.3:.1f},{h * 0.72:.1f} z", "red")
    out += path(f"M{w * 0.78:.1f},{h * 0.55:.1f} l{w * 0.18:.1f},{-h * 0.3:.1f}", width=LINE * 2)
    out += path(f"M{w * 0.32:.1f},{h * 0.3:.1f} q{w * 0.18:.1f},{-h * 0.35:.1f} {w * 0.36:.1f},0", width=LINE * 1.3)
    return out


def lid(w, h):
    return ellipse(w / 2, h * 0.6, w / 2 - 2, h * 0.35, "redDark", width=2) + circle(w / 2, h * 0.25, h * 0.2, "redDark", width=2)


def lamp(color):
    return lambda w, h: circle(w / 2, h / 2, min(w, h) / 2 - 2, color, width=2) + \
        circle(w * 0.4, h * 0.4, min(w, h) * 0.12, "white", stroke=False, opacity=0.6)


def gauge(w, h):
    # The tea the machine has made so far, in a glass tube beside it.
    return (rect(w * 0.1, 2, w * 0.8, h - 4, "tea", r=w * 0.35, width=2) +
            rect(w * 0.28, 6, w * 0.16, h - 12, "white", r=w * 0.08, stroke=False, opacity=0.45))


def knob(w, h):
    return circle(w / 2, h / 2, min(w, h) / 2 - 2, "greyDark", width=2) + line(w / 2, h / 2, w / 2, 4, width=2, color="white")


def cup_place(w, h):
    return ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#000000", stroke=False, opacity=0.15)


def steam_only(w, h):
    return steam(w / 2, 0, h, 3)


def candy(kind):
    def draw(w, h):
        s = min(w, h)
        cx, cy = w / 2, h / 2
        c = {"1": "red", "2": "blue", "3": "green"}[kind]
        if kind == "1":  # wrapped sweet
            return (poly([(cx - s * 0.22, cy), (cx - s * 0.42, cy - s * 0.16), (cx - s * 0.42, cy + s * 0.16)], c, width=2) +
                    poly([(cx + s * 0.22, cy), (cx + s * 0.42, cy - s * 0.16), (cx + s * 0.42, cy + s * 0.16)], c, width=2) +
                    ellipse(cx, cy, s * 0.24, s * 0.18, c) + path(f"M{cx - s * 0.12:.1f},{cy - s * 0.12:.1f} q{s * 0.12:.1f},{s * 0.24:.1f} {s * 0.24:.1f},0", width=2, opacity=0.5))
        if kind == "2":  # lollipop
            return (line(cx, cy + s * 0.05, cx, cy + s * 0.45, width=LINE * 1.3) + circle(cx, cy - s * 0.1, s * 0.28, c) +
                    path(f"M{cx:.1f},{cy - s * 0.1:.1f} m{-s * 0.15:.1f},0 a{s * 0.15:.1f},{s * 0.15:.1f} 0 1 1 {s * 0.15:.1f},{s * 0.15:.1f}",
                         width=2.5, opacity=0.6))
        return (rect(cx - s * 0.3, cy - s * 0.22, s * 0.6, s * 0.44, c, r=s * 0.1) +  # candy bar
                line(cx - s * 0.1, cy - s * 0.22, cx - s * 0.1, cy + s * 0.22, width=2) +
                line(cx + s * 0.1, cy - s * 0.22, cx + s * 0.1, cy + s * 0.22, width=2))
    return draw


def candy_bowl(w, h, kinds=("1", "2", "3")):
    out = shadow(w / 2, h - 5, w * 0.42, 5)
    for k, (dx, kind) in enumerate(zip([0.3, 0.5, 0.7], kinds)):
        out += f'<g transform="translate({w * dx - w * 0.15:.1f},{h * 0.05 + (k % 2) * 4:.1f})">{candy(kind)(w * 0.3, h * 0.5)}</g>'
    out += path(f"M{w * 0.06:.1f},{h * 0.45:.1f} h{w * 0.88:.1f} a{w * 0.44:.1f},{h * 0.48:.1f} 0 0 1 {-w * 0.88:.1f},0 z", "pink")
    return out


def hottea_machine(w, h):
    return machine("#c0813a", "orange", "tea")(w, h)


def plate_lock(w, h):
    return plate_slot(w, h) + f'<g transform="translate({w * 0.25:.1f},{h * 0.1:.1f})">{lock(w * 0.5, h * 0.8)}</g>'


def plate_with_roti(kind=None):
    def draw(w, h):
        out = plate(w, h)
        rw, rh = w * 0.7, h * 0.5
        inner = roti_with(kind)(rw, rh) if kind else roti("cooked")(rw, rh)
        return out + f'<g transform="translate({(w - rw) / 2:.1f},{h * 0.55 - rh * 0.6:.1f})">{inner}</g>'
    return draw


def fries_portion(w, h):
    return fries(w, h)


# --- sea-food restaurant ---

def seafood(kind, cooked=True):
    """food1 fish, food2 crab, food3 prawn, as the shop sells them."""
    look = {"1": "fish", "2": "crab", "3": "prawn"}[kind]

    def draw(w, h):
        s = min(w, h * 1.3)
        cx, cy = w / 2, h / 2
        if look == "prawn":
            c = "#ff8a5c" if cooked else "#c9a9a0"
            out = path(f"M{cx + s * 0.3:.1f},{cy - s * 0.1:.1f} a{s * 0.3:.1f},{s * 0.28:.1f} 0 1 1 {-s * 0.5:.1f},{s * 0.3:.1f} "
                       f"l{s * 0.12:.1f},{-s * 0.02:.1f} a{s * 0.18:.1f},{s * 0.16:.1f} 0 1 0 {s * 0.26:.1f},{-s * 0.22:.1f} z", c)
            for k in range(3):
                out += line(cx - s * 0.05 + k * s * 0.1, cy - s * 0.2 + k * s * 0.05, cx + k * s * 0.1, cy + s * 0.05, width=1.5)
            return out + poly([(cx - s * 0.2, cy + s * 0.2), (cx - s * 0.4, cy + s * 0.1), (cx - s * 0.38, cy + s * 0.32)], c, width=2)
        if look == "fish":
            c = "#f2a65a" if cooked else "#a9c4d6"
            out = ellipse(cx - s * 0.05, cy, s * 0.32, s * 0.18, c)
            out += poly([(cx + s * 0.22, cy), (cx + s * 0.44, cy - s * 0.17), (cx + s * 0.44, cy + s * 0.17)], c)
            out += circle(cx - s * 0.22, cy - s * 0.04, s * 0.035, "#222", stroke=False)
            if cooked:
                for k in range(3):
                    out += line(cx - s * 0.1 + k * s * 0.1, cy - s * 0.12, cx - s * 0.14 + k * s * 0.1, cy + s * 0.12, width=2, color="toastDark")
            return out
        c = "#e2553d" if cooked else "#b98a7e"
        out = ellipse(cx, cy + s * 0.05, s * 0.28, s * 0.2, c)
        for d in (-1, 1):
            out += circle(cx + d * s * 0.36, cy - s * 0.14, s * 0.1, c, width=2)
            for k in range(3):
                out += line(cx + d * s * 0.2, cy + s * 0.1 + k * s * 0.06, cx + d * s * 0.4, cy + s * 0.18 + k * s * 0.08, width=2)
        out += circle(cx - s * 0.08, cy - s * 0.1, s * 0.035, "#222", stroke=False) + circle(cx + s * 0.08, cy - s * 0.1, s * 0.035, "#222", stroke=False)
        return out
    return draw


SAUCES = {"1": ("green", "jalapeno"), "2": ("yellow", "lemon"), "3": ("red", "tomato"), "4": ("purple", "onion")}


def sauce_dots(kind):
    def draw(w, h):
        c = SAUCES[kind][0]
        out = ""
        for dx, dy in [(0.3, 0.4), (0.55, 0.3), (0.7, 0.55), (0.45, 0.6), (0.25, 0.65)]:
            r = min(w, h) * 0.09
            if kind == "2":  # lemon slices
                out += path(f"M{w * dx - r:.1f},{h * dy:.1f} a{r:.1f},{r:.1f} 0 0 1 {2 * r:.1f},0 z", c, width=1.5)
            elif kind == "3":  # tomato
                out += circle(w * dx, h * dy, r, c, width=1.5) + circle(w * dx, h * dy, r * 0.35, "#ffb199", stroke=False)
            else:  # jalapeno and onion rings
                out += circle(w * dx, h * dy, r, c, width=1.5) + circle(w * dx, h * dy, r * 0.5, "white", width=1)
        return out
    return draw


def sauce_bowl(kind):
    def draw(w, h):
        out = shadow(w / 2, h - 4, w * 0.42, 4)
        out += ellipse(w / 2, h * 0.45, w * 0.4, h * 0.14, col(SAUCES[kind][0]), width=2)
        out += path(f"M{w * 0.08:.1f},{h * 0.45:.1f} h{w * 0.84:.1f} a{w * 0.42:.1f},{h * 0.45:.1f} 0 0 1 {-w * 0.84:.1f},0 z", "white")
        return out
    return draw


def seafood_plate(kind=None, sauce=None):
    def draw(w, h):
        out = plate(w, h)
        if kind:
            out += f'<g transform="translate({w * 0.15:.1f},{h * 0.18:.1f})">{seafood(kind)(w * 0.7, h * 0.6)}</g>'
        if sauce:
            out += f'<g transform="translate({w * 0.2:.1f},{h * 0.2:.1f})">{sauce_dots(sauce)(w * 0.6, h * 0.6)}</g>'
        return out
    return draw


def crate(kind):
    def draw(w, h):
        out = shadow(w / 2, h - 4, w * 0.44, 4)
        out += f'<g transform="translate({w * 0.1:.1f},{h * 0.02:.1f})">{seafood(kind, False)(w * 0.8, h * 0.55)}</g>'
        out += rect(w * 0.06, h * 0.45, w * 0.88, h * 0.5, "woodLight", r=4)
        out += line(w * 0.06, h * 0.7, w * 0.94, h * 0.7, width=2, color="woodDark")
        return out
    return draw


def pot(w, h):
    out = shadow(w / 2, h - 4, w * 0.44, 4)
    out += rect(w * 0.02, h * 0.3, w * 0.12, h * 0.1, "greyDark", r=3, width=2)
    out += rect(w * 0.86, h * 0.3, w * 0.12, h * 0.1, "greyDark", r=3, width=2)
    out += path(f"M{w * 0.12:.1f},{h * 0.25:.1f} h{w * 0.76:.1f} v{h * 0.55:.1f} q0,{h * 0.15:.1f} {-w * 0.12:.1f},{h * 0.15:.1f} "
                f"h{-w * 0.52:.1f} q{-w * 0.12:.1f},0 {-w * 0.12:.1f},{-h * 0.15:.1f} z", "steel")
    out += ellipse(w / 2, h * 0.25, w * 0.38, h * 0.08, "#7fb8d8", width=2)
    return out


def flame(big):
    def draw(w, h):
        out = ""
        n = 5
        for k in range(n):
            x = w * (0.1 + 0.8 * k / (n - 1))
            t = h * (0.05 if big else 0.3)
            out += path(f"M{x - w * 0.07:.1f},{h - 2:.1f} q{w * 0.0:.1f},{-(h - t) * 0.6:.1f} {w * 0.07:.1f},{-(h - t):.1f} "
                        f"q{w * 0.07:.1f},{(h - t) * 0.4:.1f} {w * 0.07:.1f},{h - t:.1f} z", "orange", width=1.5)
            out += path(f"M{x - w * 0.03:.1f},{h - 2:.1f} q0,{-(h - t) * 0.4:.1f} {w * 0.03:.1f},{-(h - t) * 0.6:.1f} "
                        f"q{w * 0.03:.1f},{(h - t) * 0.3:.1f} {w * 0.03:.1f},{(h - t) * 0.6:.1f} z", "yellow", stroke=False)
        return out
    return draw


def pizza(kind=None, raw=False, dough=False):
    def draw(w, h):
        cx, cy = w / 2, h / 2
        rx, ry = w / 2 - 3, h / 2 - 3
        if dough:
            return circle(cx, cy, min(rx, ry), "#f3e2bf") + circle(cx - min(rx, ry) * 0.3, cy - min(rx, ry) * 0.3,
                                                                    min(rx, ry) * 0.15, "white", stroke=False, opacity=0.5)
        out = ellipse(cx, cy, rx, ry, "#f3e2bf" if raw else "#e9b35f")
        out += ellipse(cx, cy, rx * 0.84, ry * 0.8, "#e0533d" if not raw else "#e98a6a", width=1.5)
        out += ellipse(cx, cy, rx * 0.74, ry * 0.68, "cheese", stroke=False, opacity=0.85)
        if kind:
            out += f'<g transform="translate({cx - rx * 0.7:.1f},{cy - ry * 0.65:.1f})">{pizza_bits(kind)(rx * 1.4, ry * 1.3)}</g>'
        return out
    return draw


def pizza_bits(kind):
    def draw(w, h):
        out = ""
        pts = [(0.25, 0.35), (0.55, 0.25), (0.75, 0.5), (0.45, 0.6), (0.3, 0.75), (0.65, 0.78)]
        for dx, dy in pts:
            x, y, r = w * dx, h * dy, min(w, h) * 0.1
            if kind == "3":  # olives
                out += circle(x, y, r, "#2b2b2b", width=1.5) + circle(x, y, r * 0.4, "cheese", stroke=False)
            elif kind == "2":  # capsicum rings
                out += circle(x, y, r, "green", width=1.5) + circle(x, y, r * 0.55, "cheese", stroke=False)
            else:  # carrot sticks
                out += rect(x - r, y - r * 0.3, r * 2, r * 0.6, "orange", r=2, width=1.2)
        return out
    return draw


def pizza_bowl(kind):
    def draw(w, h):
        out = shadow(w / 2, h - 4, w * 0.42, 4)
        out += f'<g transform="translate({w * 0.12:.1f},{h * 0.0:.1f})">{pizza_bits(kind)(w * 0.76, h * 0.5)}</g>'
        out += path(f"M{w * 0.06:.1f},{h * 0.45:.1f} h{w * 0.88:.1f} a{w * 0.44:.1f},{h * 0.48:.1f} 0 0 1 {-w * 0.88:.1f},0 z", "blue")
        return out
    return draw


def pizza_oven(w, h):
    out = shadow(w / 2, h - 4, w * 0.46, 5)
    out += rect(w * 0.04, h * 0.12, w * 0.92, h * 0.8, "#b5533c", r=14)
    for k in range(4):
        out += line(w * 0.04, h * (0.3 + k * 0.16), w * 0.96, h * (0.3 + k * 0.16), width=1.5, color="#8e3b29")
    out += rect(w * 0.14, h * 0.3, w * 0.72, h * 0.45, "#3a2018", r=10)
    out += flame(False)(w * 0.72, h * 0.2).replace("<path", f'<path transform="translate({w * 0.14:.1f},{h * 0.55:.1f})"')
    return out


def oven_glass(w, h):
    return rect(2, 2, w - 4, h - 4, "#bfe3f2", r=8, opacity=0.45) + rect(2, 2, w - 4, h - 4, None, r=8) + \
        line(w * 0.15, h * 0.25, w * 0.35, h * 0.1, width=3, color="white")


def juice_machine(c):
    def draw(w, h):
        out = shadow(w / 2, h - 4, w * 0.44, 5)
        out += rect(w * 0.14, h * 0.05, w * 0.72, h * 0.4, "#eaf6fb", r=10)
        out += rect(w * 0.18, h * 0.18, w * 0.64, h * 0.25, c, r=6, stroke=False, opacity=0.9)
        for k in range(3):
            out += circle(w * (0.3 + k * 0.2), h * 0.3, h * 0.04, "orange" if c != "orange" else "yellow", stroke=False)
        out += rect(w * 0.1, h * 0.42, w * 0.8, h * 0.5, "greyDark", r=8)
        out += rect(w * 0.42, h * 0.46, w * 0.16, h * 0.1, "steel", r=3, width=2)
        out += rect(w * 0.22, h * 0.82, w * 0.56, h * 0.05, "steel", r=2, width=1.5)
        return out
    return draw


def juice_glass(c, full=True):
    return glass(c, full=full)


def handle(on):
    def draw(w, h):
        return rect(w * 0.3, h * 0.1, w * 0.4, h * 0.8, "red" if on else "greyDark", r=w * 0.2)
    return draw


def dial(w, h):
    # The needle points up; the dial turns as patience runs out.
    r = min(w, h) / 2 - 2
    return (circle(w / 2, h / 2, r, "white", width=2) + line(w / 2, h / 2, w / 2, h / 2 - r * 0.8, width=2)
            + circle(w / 2, h / 2, min(w, h) * 0.15, INK, stroke=False))


# --- menus ---

def storefront(open_, awning, body):
    def draw(w, h):
        out = rect(6, 10, w - 12, h - 14, "shadow", r=16, stroke=False, opacity=0.15)
        out += rect(4, 4, w - 8, h - 12, body, r=16)
        out += rect(w * 0.1, h * 0.36, w * 0.8, h * 0.44, "sky", r=8)
        out += line(w * 0.5, h * 0.36, w * 0.5, h * 0.8)
        for k in range(6):
            c = awning if k % 2 == 0 else "white"
            out += path(f"M{w * (0.06 + k * 0.147):.1f},{h * 0.12:.1f} h{w * 0.147:.1f} v{h * 0.14:.1f} "
                        f"a{w * 0.0735:.1f},{h * 0.06:.1f} 0 0 1 {-w * 0.147:.1f},0 z", c, width=2)
        if not open_:
            out += rect(4, 4, w - 8, h - 12, "#3a3a3a", r=16, stroke=False, opacity=0.45)
            out += f'<g transform="translate({w * 0.72:.1f},{h * 0.6:.1f})">{lock(w * 0.22, h * 0.3)}</g>'
        return out
    return draw


def sky_bg(w, h):
    out = rect(0, 0, w, h, "#bfe3f2", stroke=False) + rect(0, h * 0.72, w, h * 0.28, "#9bd17a", stroke=False)
    for cx, cy, r in [(w * 0.2, h * 0.2, 50), (w * 0.75, h * 0.14, 60)]:
        out += circle(cx, cy, r, "white", stroke=False, opacity=0.9) + circle(cx + r, cy + 10, r * 0.8, "white", stroke=False, opacity=0.9)
    return out


def cloud(w, h):
    return (ellipse(w * 0.35, h * 0.6, w * 0.28, h * 0.32, "white", width=2) + ellipse(w * 0.6, h * 0.45, w * 0.3, h * 0.4, "white", width=2) +
            ellipse(w * 0.5, h * 0.7, w * 0.42, h * 0.25, "white", stroke=False))


def ship(w, h):
    # Two funnels, one for each of the level screen's smoke trails.
    return (path(f"M{w * 0.05:.1f},{h * 0.55:.1f} h{w * 0.9:.1f} l{-w * 0.12:.1f},{h * 0.4:.1f} h{-w * 0.66:.1f} z", "red") +
            rect(w * 0.32, h * 0.06, w * 0.07, h * 0.2, "greyDark", r=2, width=2) +
            rect(w * 0.5, h * 0.02, w * 0.08, h * 0.2, "greyDark", r=2, width=2) +
            rect(w * 0.25, h * 0.2, w * 0.42, h * 0.35, "white", r=4))


def level_tile(w, h):
    return (rect(4, 8, w - 8, h - 10, "shadow", r=14, stroke=False, opacity=0.2) + rect(3, 3, w - 6, h - 10, "orange", r=14) +
            rect(10, 8, w - 20, (h - 16) * 0.35, "white", r=10, stroke=False, opacity=0.3))


def locked_layer(w, h):
    return rect(2, 2, w - 4, h - 4, "#3a3a3a", r=10, stroke=False, opacity=0.55) + \
        f'<g transform="translate({w * 0.3:.1f},{h * 0.25:.1f})">{lock(w * 0.4, h * 0.5)}</g>'


def lock_cover(w, h):
    return rect(2, 2, w - 4, h - 4, "#3a3a3a", r=12, stroke=False, opacity=0.5) + \
        f'<g transform="translate({w / 2 - min(w, h) * 0.25:.1f},{h / 2 - min(w, h) * 0.25:.1f})">{lock(min(w, h) * 0.5, min(w, h) * 0.5)}</g>'


def burnt(picture):
    def draw(w, h):
        out = picture(w, h)
        for c in ("#ff8a5c", "#f2a65a", "#e2553d", "#e9b35f", P["cheese"]):
            out = out.replace(c, "#4a3226")
        return out
    return draw


def sign_board(w, h, kinds):
    out = rect(w * 0.46, h * 0.6, w * 0.08, h * 0.38, "woodDark", width=2)
    out += rect(3, 3, w - 6, h * 0.62, "woodLight", r=6)
    for k, kind in enumerate(kinds):
        x = w * (0.5 if len(kinds) == 1 else 0.3 + 0.4 * k)
        out += f'<g transform="translate({x - h * 0.28:.1f},{h * 0.04:.1f})">{candy(kind)(h * 0.56, h * 0.56)}</g>'
    return out


def teaser(kind):
    def draw(w, h):
        out = rect(3, 3, w - 6, h - 6, "paper", r=10)
        pic = seafood("3") if kind == "bar" else salad_bowl
        out += f'<g transform="translate({w * 0.25:.1f},{h * 0.1:.1f})">{pic(w * 0.5, h * 0.75)}</g>'
        return out
    return draw


# ---------------------------------------------------------------------------------------------------------
# Which picture each sprite name gets. Exact names first, then patterns.

def exact():
    d = {
        "wall": (bg_wall, True), "floor": (bg_floor, True), "counter": (bg_counter, True),
        "counter_top": (bg_counter_top, True), "hud_bar": (bg_hud, True), "black": (bg_solid("black"), True),
        "blk_bg": (bg_solid("black"), True), "tut_blkBg": (bg_solid("black"), True), "shutter": (bg_shutter, True),
        "prompt_bg": (panel(), True), "order_bubble": (bubble, True), "hint": (hint_bubble, True),
        "tut_bubble": (hint_bubble, True), "dessert_shop": (dessert_shop, True), "shop_bar": (shop_bar, True),
        "pause_btn": (icon_button(pause_icon), False), "close_btn": (icon_button(cross_icon), False),
        "clock": (clock, False), "coin": (coin, False), "customer_icon": (person_icon, False),
        "star": (star(), False), "star_slot": (star_slot, False), "star_mark_on": (star(), False),
        "star_mark_off": (star("#6b5a4e"), False), "lock": (lock, False), "badge": (badge, False),
        "yellow_bar": (bar("yellow"), True), "green_bar": (bar("green"), True), "bar_fill": (bar("green"), True),
        "cash_bar_bg": (cash_bar_bg, True), "healthbar_frame": (healthbar_frame, True),
        "healthbar_fill": (bar("green"), True),
        "face_happy": (face("happy"), False), "face_normal": (face("normal"), False), "face_sad": (face("sad"), False),
        "tut_chef": (chef, False),
        "plate_empty": (plate_with("empty"), False), "plate_reveal": (plate_with("empty"), False),
        "plate_slot": (plate_slot, False), "plate_stack": (plate_stack, False),
        "plate_toast": (plate_with(None), False), "plate_toast_jam": (plate_with("jam"), False),
        "plate_toast_butter": (plate_with("butter"), False), "plate_toast_salad": (plate_with("salad"), False),
        "toast_flying": (toast_alone(), False), "toast_burnt_flying": (toast_alone(True), False),
        "bread_slice": (bread_slice, False), "bread_basket": (bread_basket, False),
        "toaster_empty": (toaster("empty"), False), "toaster_fill": (toaster("fill"), False),
        "toster_bread_ready": (toaster("ready"), False), "toaster_burnt": (toaster("burnt"), False),
        "jam_toping": (jar("jam", "jam"), False), "cheese_toping": (cheese_block, False),
        "salad_toping": (salad_bowl, False), "jam_anim": (spread("jam"), False),
        "cheese_anim": (spread("butter"), False), "salad_anim": (spread("salad"), False),
        "tea_machine": (machine("teal", "orange", "tea"), False),
        "coffee_machine": (machine("red", "yellow", "coffee"), False),
        "colddrink_machine": (machine("blue", "red", "cold"), False),
        "tea_making": (cup(), False), "coffee_making": (cup(), False),
        "colddrink_making": (glass("cola", full=False), False), "juice_making": (glass("juice", full=False), False),
        "tea_ready": (tea_cup(), False), "coffee_ready": (coffee_mug(), False),
        "colddrink_ready": (glass("cola"), False), "juice_ready": (glass("juice"), False),
        "tea_spoilt": (tea_cup(spoilt=True), False), "coffee_spoilt": (coffee_mug(spoilt=True), False),
        "colddrink_spoilt": (glass("cola", spoilt=True), False),
        "tea_anim": (pour("tea"), True), "coffeeFalling": (pour("coffee"), True), "beer_anim": (pour("cola"), True),
        "drop": (drop("tea"), False), "drop_coffee": (drop("coffee"), False), "saucer": (saucer, True),
        "bowl_empty": (bowl(), False), "pudding_btn": (pudding_btn, False), "pudding_icon": (dessert("cupcake"), False),
        "dustbin_close": (dustbin(False), False), "dustbin_open": (dustbin(True), False),
        "cash_note": (cash_note, False), "coin_burst": (coin_burst, False), "coin_sparks": (sparks, False),
        "smoke": (smoke, False), "filling": (filling, True),
        "order_toast": (plate_with(None), False), "order_toast_jam": (plate_with("jam"), False),
        "order_toast_butter": (plate_with("butter"), False), "order_toast_salad": (plate_with("salad"), False),
        "order_tea": (tea_cup(), False), "order_coffee": (coffee_mug(), False),
        "order_coldDrink": (glass("cola"), False),
    }
    for kind in ("cake", "corn", "cupcake", "gujia", "sandwich", "fish1", "fish2", "cookie", "pudding"):
        d[f"dessert_{kind}"] = (dessert(kind), False)
        d[f"order_{kind}"] = (dessert(kind), False)
        d[f"shop_item_{kind}"] = (shop_item(kind), False)
        d[f"bowl_{kind}_full"] = (bowl(kind), False)
    for i in range(10):
        d[f"customer{i + 1}_body"] = (torso(i), False)
    for i in range(CUPCAKE_CUSTOMERS):
        d[f"cupcake_customer{i + 1}"] = (torso(i), False)
    d["customer_head"] = (customer_face(0, "happy", mouth=False), False)
    for c in ("Green", "Pink", "Choco"):
        d[f"base{c}"] = (wrapper(c), False)
        d[f"baseFill{c}"] = (sponge(c), False)
    for c in ("Choco", "Pink", "White"):
        d[f"cream{c}"] = (swirl(c), False)
    for c in ("Blue", "Red", "Yellow"):
        d[f"icing{c}"] = (drizzle(c), False)
    for k in ("Cherry", "Kiwi", "Strawberry"):
        d[f"fruit{k}"] = (fruit(k), False)
    for k in ("Heart", "Star", "Voilet"):
        d[f"toping{k}"] = (sprinkle(k), False)
    d.update({"base": (wrapper(None), False), "baseFill": (sponge(None), False), "cream": (swirl(None), False),
              "icing": (drizzle(None), False), "fruit": (fruit(None), False), "toping": (sprinkle(None), False)})
    # The cupcake shop's ready desserts: sweet balls, cookies and colour candy.
    for i, kind in enumerate(("sweetballs", "cookie", "colorcandy")):
        n = f"ReadyToServe_{i + 1}"
        d[n] = (dessert(kind), False)
        d[n + "_empty"] = (stand(), False)
        d[n + "_fill"] = (stand(kind), False)
    for kind in ("salad", "nodle", "nacho"):
        d[f"filling_{kind}"] = (filling_pile(kind), False)
        d[f"{kind}_bowl"] = (food_bowl(kind), False)
        d[f"order_roti_{kind}"] = (plate_with_roti(kind), False)
        d[f"plate_roti_{kind}"] = (plate_with_roti(kind), False)
        d[f"roti_{kind}"] = (roti_with(kind), False)
    for k in ("1", "2", "3"):
        d[f"candy{k}"] = (candy(k), False)
        d[f"order_candy{k}"] = (candy(k), False)
        d[f"shop_item_candy{k}"] = (shop_card(candy(k)), False)
        d[f"candy{k}_bowl_full"] = ((lambda k: lambda w, h: candy_bowl(w, h, (k, k, k)))(k), False)
    d["candy_bowl_empty"] = (lambda w, h: candy_bowl(w, h, ()), False)
    d["fries_ready"] = (fries_basket, False)
    for k in ("1", "2", "3"):
        d[f"food{k}_source"] = (crate(k), False)
        d[f"food{k}_raw"] = (seafood(k, False), False)
        d[f"food{k}_cooked"] = (seafood(k), False)
        d[f"food{k}"] = (seafood(k), False)
        d[f"order_food{k}"] = (seafood_plate(k), False)
        d[f"plate_food{k}"] = (seafood_plate(k), False)
        for t in ("1", "2", "3", "4"):
            d[f"order_food{k}_topping{t}"] = (seafood_plate(k, t), False)
            d[f"plate_food{k}_topping{t}"] = (seafood_plate(k, t), False)
        d[f"pizza_topping{k}"] = (pizza_bowl(k), False)
        d[f"pizza_topping{k}_flying"] = (pizza_bits(k), False)
        d[f"order_pizzaBase_topping{k}"] = (pizza(k), False)
        d[f"pizza_ready_topping{k}"] = (pizza(k), False)
    for t in ("1", "2", "3", "4"):
        d[f"topping{t}_bowl"] = (sauce_bowl(t), False)
        d[f"topping{t}_on_plate"] = (sauce_dots(t), False)
    for n, c in (("1", "orange"), ("2", "purple")):
        d[f"juice_machine{n}"] = (juice_machine(c), False)
        d[f"juice{n}_pouring"] = (glass(c, full=False), False)
        d[f"juice{n}_ready"] = (glass(c), False)
        d[f"order_juice{n}"] = (glass(c), False)
    for k in ("1", "2", "3"):
        d[f"food{k}_ready"] = (seafood(k), False)
        d[f"food{k}_burnt"] = (burnt(seafood(k)), False)
    for name, kind in (("jalapeno", "1"), ("lemon", "2"), ("tomato", "3"), ("onion", "4")):
        d[name] = (sauce_dots(kind), False)
    for name, kind in (("pizza_carrot", "1"), ("pizza_capsicum", "2"), ("pizza_olive", "3")):
        d[name] = (pizza_bits(kind), False)
    for name, kinds in (("sign_none", ()), ("sign_candy", ("1",)), ("sign_lollipop", ("2",)), ("sign_both", ("1", "2"))):
        d[name] = ((lambda kinds: lambda w, h: sign_board(w, h, kinds))(kinds), False)
    d.update({
        "pizza_base_baking": (pizza(raw=True), False), "pizza_base_ready": (pizza(), False),
        "pizza_base_burnt": (burnt(pizza()), False),
        "food_on_plate": (seafood("2"), False), "topping": (sauce_dots("3"), False), "topping_on_plate": (sauce_dots("2"), False),
        "topping_shelf": (bg_counter_top, True), "topping_lock": (lock_cover, False), "pot": (pot, False),
        "pot_place": (fries_place, False), "flame_high": (flame(True), True), "flame_low": (flame(False), True),
        "bubbles_high": (bubbles, True), "bubbles_low": (bubbles, True), "burn_smoke": (lambda w, h: smoke(w, h).replace("#d7d7d7", "#777"), False),
        "smoke_puff": (puff, False), "smoke_puff2": (puff, False), "pizza_oven": (pizza_oven, False),
        "oven_glass": (oven_glass, True), "oven_glass_up": (oven_glass, True), "pizza_dough": (pizza(dough=True), False),
        "pizza_raw": (pizza(raw=True), False), "pizza_plain": (pizza(), False), "order_pizzaBase": (pizza(), False),
        "pizzaBase": (pizza(), False), "pizza_place": (fries_place, False), "pizza_place_lock": (plate_lock, False),
        "pizza_station_lock": (lock_cover, True), "cupcake_lock": (lock_cover, False), "plate_place": (plate_slot, False), "juice_filling": (glass("orange", full=False), False),
        "juice_pour": (pour("orange"), True), "cup_upper": (lambda w, h: ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "white", width=2), True),
        "cup_upper2": (lambda w, h: ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "white", width=2), True),
        "handle_on": (handle(True), False), "handle_off": (handle(False), False), "bar_dial": (dial, False),
        "bar_green": (bar("green"), True), "machine_lock": (lock_cover, False), "machine_layer": (bar("steelDark"), True),
        "breakfast_open": (storefront(True, "red", "woodLight"), False),
        "cupcake_closed": (storefront(False, "pink", "#f6d2e0"), False), "cupcake_open": (storefront(True, "pink", "#f6d2e0"), False),
        "saladbar_closed": (storefront(False, "green", "#d9efc6"), False), "saladbar_open": (storefront(True, "green", "#d9efc6"), False),
        "seafood_closed": (storefront(False, "blue", "#cfe6f5"), False), "seafood_open": (storefront(True, "blue", "#cfe6f5"), False),
        "home_bg": (sky_bg, True), "levels_bg": (tint_bg("#f6e7d0", "#efdcbc"), True), "loading_bg": (sky_bg, True),
        "splash_bg": (sky_bg, True), "old_bg": (tint_bg("#e8eef6", "#dde6f0"), True), "intro_sky": (sky_bg, True),
        "prompt_trans": (bg_solid("black"), True), "panel_bg": (panel(), True), "tut_panel": (panel(), True),
        "cloud1": (cloud, False), "cloud2": (cloud, False), "ship": (ship, False), "level_btn": (level_tile, True),
        "level_active": (bar("yellow"), True), "lockedLayer": (locked_layer, False), "old_level": (level_tile, True),
        "starFill": (star(), False), "star_icon": (star(), False), "coin_icon": (coin, False),
        "backBtn": (arrow(True), False), "nextBtn": (arrow(False), False), "teaser_bar": (teaser("bar"), False),
        "teaser_salad": (teaser("salad"), False),
    })
    d.update({
        "roti_raw": (roti("raw"), False), "roti": (roti("cooked"), False), "roti_cooked": (roti("cooked"), False),
        "roti_ready": (roti("cooked"), False), "roti_burnt": (roti("burnt"), False),
        "stove": (stove(), False), "stove_idle": (stove(), False), "stove_cooking": (stove("raw"), False),
        "stove_ready": (stove("cooked"), False), "stove_burnt": (stove("burnt"), False),
        "roti_stack": (roti_stack, False), "order_roti": (plate_with_roti(), False), "plate_roti": (plate_with_roti(), False),
        "plate_moving": (plate_with("empty"), False), "plate_lock": (plate_lock, False),
        "fryer": (fryer, False), "fries_basket": (fries_basket, False), "fries_place": (fries_place, False),
        "fries_portion": (fries_portion, False), "fry_bubbles": (bubbles, True), "order_frenchFry": (fries_portion, False),
        "frenchFry": (fries_portion, False),
        "hottea_machine": (hottea_machine, False), "hottea_making": (cup(), False), "hottea_ready": (tea_cup(lemon=True), False),
        "hottea_pour": (pour("tea"), True), "tea_pour": (pour("tea"), True), "beer_pour": (pour("cola"), True),
        "tea_drop": (drop("tea"), False), "kettle": (kettle, False), "kettle_lid": (lid, False),
        "light_green": (lamp("lime"), False), "light_red": (lamp("red"), False), "tea_gauge": (gauge, True),
        "tea_handle": (knob, False), "cup_place": (cup_place, True), "cup_steam": (steam_only, True),
        "order_hotTea": (tea_cup(lemon=True), False), "candy_bowl": (candy_bowl, False), "salad_bowl": (food_bowl("salad"), False),
        "smoke_light": (smoke, False), "smoke_ready": (smoke, False), "exit_bg": (panel(), True),
    })
    d.update({
        "dessert": (dessert("cupcake"), False), "saving_pot": (saving_pot, False), "cake_tray": (tray, True),
        "arrow_left": (arrow(True), False), "arrow_right": (arrow(False), False),
        "lips_happy": (lips("happy"), False), "lips_sad": (lips("sad"), False), "lips_angry": (lips("angry"), False),
"dustbin_closed": (dustbin(False), False),
        "counter_cupcake": (cupcake_counter, True), "counter_top_cupcake": (cupcake_counter_top, True),
        "floor_cupcake": (cupcake_floor, True), "wall_cupcake": (tint_bg("#fbe3ec", "#f6d2e0"), True),
        "wall_saladBar": (salad_wall, True), "floor_saladBar": (salad_floor, True),
        "counter_saladBar": (salad_counter, True), "counter_top_saladBar": (salad_counter_top, True),
        "wall_forth": (sea_wall, True), "floor_forth": (sea_floor, True), "counter_forth": (sea_counter, True),
        "counter_top_forth": (sea_counter_top, True),
        "store_bg": (tint_bg("#f6e7d0", "#efdcbc"), True), "shop_bg": (panel(), True), "item_bg": (panel(), True),
        "item_row": (panel("paper", "woodLight"), True), "upgrade_row": (panel("paper", "woodLight"), True),
        "cake_row": (panel("paper", "pink"), True), "level_lock": (cover("#d8d2cc"), True),
        "lock_bar": (cover("#d8d2cc"), True), "nocoin_bg": (panel(), True), "welcome_bg": (panel(), True),
        "target_card": (panel(), True), "hint_bg": (hint_bubble, True),
        "loading_back": (cash_bar_bg, True), "loading_fill": (bar("green"), True), "step_fill": (bar("green"), True),
        "pos3": (dot, False),
    })
    # Looks the code switches to by name: the other state of a tab or a button, the later mood colours.
    d.update({
        "food_unpressed": (button("woodLight"), True), "upgrade_pressed": (button("orange"), True),
        "sound_on": (button("orange"), True), "sound_off": (button("greyDark"), True),
        "mode2_open": (button("orange"), True), "mode3_open": (button("orange"), True),
        "bar_yellow": (bar("yellow"), True), "bar_red": (bar("red"), True),
    })
    return d


BUTTON_COLOURS = {"close": "red", "home": "blue", "next": "green", "replay": "orange", "resume": "green",
                  "store": "purple", "shop": "purple", "ok": "green", "yes": "green", "no": "red", "back": "blue",
                  "buy": "green"}


CAPTIONED = {"PPAccept": button("green"), "achievementBtn": button("purple"), "leaderBtn": button("blue"),
             "soundBtn": button("orange"), "store_btn": button("purple"), "start_btn": button("green"),
             "back_btn": button("blue"), "more_games": button("orange"), "adtest_button": button("greyDark"),
             "ppBtn": button("blue"), "pp_back": button("blue"), "yes": button("green"), "no": button("red"),
             "cooming": tag("red"), "forSale": tag("yellow"), "mode2_closed": button("greyDark"),
             "mode3_closed": button("greyDark"), "mode1_open": button("orange"),
             "buy_btn": button("green"), "bought": button("greyDark"), "upgraded": button("blue"),
             "price_tag": price_pill, "tab": button("woodLight"), "food_pressed": button("orange"),
             "upgrade_unpressed": button("woodLight")}


# Pictures whose object's caption says what they are (a restaurant's name, "play" on a level).
KEEP_CAPTION = {"food_unpressed", "upgrade_pressed", "sound_on", "sound_off", "mode2_open", "mode3_open", "level_active", "breakfast_open", "cupcake_open", "cupcake_closed", "saladbar_open", "saladbar_closed",
                "seafood_open", "seafood_closed"}


def by_pattern(name):
    m = re.fullmatch(r"btn_(\w+)", name)
    if m:
        return button(BUTTON_COLOURS.get(m.group(1), "orange")), True
    if name in CAPTIONED:
        return CAPTIONED[name], True
    return None


# ---------------------------------------------------------------------------------------------------------

def sprite_sizes():
    """The size each sprite is drawn at in the scenes (the largest one given), in world units."""
    sizes = {}

    def walk(o):
        if isinstance(o, dict):
            # A shop card's picture shows a station or a dish in the shape it has in play.
            shown = [] if o.get("name") == "picture" else o.get("components", []) or []
            for c in shown:
                if isinstance(c, dict) and isinstance(c.get("sprite"), str) and isinstance(c.get("size"), list):
                    w, h = c["size"][:2]
                    old = sizes.get(c["sprite"])
                    if not old or w * h > old[0] * old[1]:
                        sizes[c["sprite"]] = (w, h)
            for v in o.values():
                if isinstance(v, (list, dict)):
                    walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)

    for f in sorted((ASSETS / "scenes").glob("*.json")) + sorted((ASSETS / "templates").rglob("*.json")):
        walk(json.loads(f.read_text()))
    return sizes


# Pictures set from code take the size of the sprite they replace.
SIZE_LIKE = [(r"toaster_|toster_", "toaster_empty"), (r"plate_toast", "plate_empty"), (r"dustbin_", "dustbin_close"),
             (r"(tea|coffee)_(ready|spoilt)", "tea_making"), (r"(colddrink|juice)_(ready|spoilt)", "colddrink_making"),
             (r"bowl_", "bowl_empty"), (r"food_unpressed", "food_pressed"), (r"upgrade_pressed", "upgrade_unpressed"),
             (r"sound_o", "soundBtn"), (r"lips_", "lips_happy"), (r"mode[23]_open", "mode2_closed"), (r"bar_(yellow|red)", "bar_green")]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    sizes = sprite_sizes()
    table = exact()
    written = 0
    for name, (fn, stretch) in sorted(table.items()):
        size = sizes.get(name)
        if not size:
            for pat, like in SIZE_LIKE:
                if re.match(pat, name) and like in sizes:
                    size = sizes[like]
                    break
        w, h = size or (0.5, 0.5)
        write(name, fn, stretch, w, h, caption=name in KEEP_CAPTION)
        written += 1
    for name, (w, h) in sorted(sizes.items()):
        if name in table:
            continue
        got = by_pattern(name)
        if got:
            write(name, got[0], got[1], w, h, caption=True)
            written += 1
    face_w, face_h = sizes.get("face_happy", (0.5, 0.4))
    for i in range(10):
        for mood in ("happy", "normal", "sad"):
            write(f"customer{i + 1}_body.face_{mood}", customer_face(i, mood), False, face_w, face_h, scale=1.6)
            written += 1
    for i in range(CUPCAKE_CUSTOMERS):
        body = f"cupcake_customer{i + 1}"
        for mood in ("happy", "normal", "sad"):
            write(f"{body}.face_{mood}", customer_face(i, mood, mouth=False), False, face_w, face_h, scale=1.6)
        write(f"{body}.customer_head", customer_face(i, "normal", mouth=False), False, face_w, face_h, scale=1.6)
        written += 4
    print(f"{written} pictures in {OUT.relative_to(ROOT)}")
    undrawn = [n for n in sorted(sizes) if n not in table and not by_pattern(n)]
    if undrawn:
        print("no drawing yet for: " + " ".join(f"{n}({sizes[n][0]:g}x{sizes[n][1]:g})" for n in undrawn))


def write(name, fn, stretch, w, h, caption=False, scale=1.0):
    W, H = max(8.0, w * 100 * scale), max(8.0, h * 100 * scale)
    body = fn(W, H)
    extra = ' preserveAspectRatio="none"' if stretch else ""
    if caption:
        extra += ' data-caption="keep"'
    if scale != 1:
        extra += f' data-scale="{scale:g}"'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W:.0f}" height="{H:.0f}" '
           f'viewBox="0 0 {W:.1f} {H:.1f}"{extra}>{body}</svg>\n')
    (OUT / f"{name}.svg").write_text(svg)


if __name__ == "__main__":
    sys.exit(main())
