"""The heroes of the three mini-games, drawn on a 200-unit square facing right, and a way to set another drawing inside one.

Stingfall's hero is Bumble, a bumblebee cub too round to fly, in an acorn-cap helmet; Hoopgrub's is Hoop, a beetle grub in a
sweatband; Cyclopuff's is Puff, a one-eyed ball of thistle-down. Each is its own silhouette (a striped egg on legs, a curl, a
fuzzy ball) and each part a rig moves is a named group.
"""
import hashlib
import math
import re

import drawing
from drawing import *

HONEY = ("#fff08a", "#ffc928", "#e58a12")
GRUB = ("#fffbf0", "#f6dcc0", "#d9a878")
DOWN = ("#fff2f6", "#ffc2d8", "#f28ab6")
ACORN = ("#c98a4c", "#7a4a26")


def bone(name, *parts, hidden=False, **style):
    return group(*parts, id=name, **({"display": "none"} if hidden else {}), **style)


def eye(x, y, rx, ry, look=(3, 2), iris=INK, width=3):
    """A big open friendly eye looking a little forwards."""
    lx, ly = look
    pupil = ellipse(x + lx, y + ly, rx * 0.62, ry * 0.66, iris, stroke=None)
    if iris != INK:
        pupil += ellipse(x + lx * 1.2, y + ly * 1.2, rx * 0.32, ry * 0.34, INK, stroke=None)
    return [ellipse(x, y, rx, ry, "#ffffff", width=width), pupil,
            dot(x + lx + rx * 0.22, y + ly - ry * 0.3, max(2.5, rx * 0.24), "#ffffff"), dot(x + lx - rx * 0.2, y + ly + ry * 0.3, max(1.2, rx * 0.1), "#ffffff")]


def blush(x, y, size=8):
    return ellipse(x, y, size, size * 0.62, "#ff7a5c", stroke=None, fill_opacity=0.55)


def bumble(bones=True, helmet=True):
    """Stingfall's runner: a bumblebee cub on two booted legs."""
    b = bone if bones else (lambda name, *parts, hidden=False, **style: "" if hidden else group(*parts))
    fur = radial(86, 96, 80, *HONEY)
    boots = [box(x - 13, 168, 30, 14, 7, RED, width=4) for x in (70, 112)]
    return [b("shadow", shadow(100, 184, 58, 9)),
            b("legs", cord("M72 146Q66 160 70 170", INK, 8, rim=0), boots[0]),
            b("legs2", cord("M112 148Q116 160 114 170", INK, 8, rim=0), boots[1]),
            b("wings", path("M70 70C52 40 62 14 84 18s16 34-6 56z", ICE, fill_opacity=0.9, width=4),
              path("M62 76C30 68 16 44 30 32s40 12 32 44z", ICE, fill_opacity=0.9, width=4)),
            b("body", path("M30 120L14 128l18 8z", SLATE),
              ellipse(84, 120, 58, 44, fur),
              patch("M54 82q-13 38 0 76l15 6q-14-44 0-88zM84 76q-13 44 0 88l15 0q-14-44 0-88z", "#3d2f4a"),
              shine("M96 86q14 2 24 10")),
            b("arms", cord("M124 128Q140 136 148 124", HONEY[1], 9, rim=4)),
            b("head", circle(146, 88, 38, radial(140, 78, 46, *HONEY)),
              b("eyes", eye(140, 88, 10.5, 13.5), eye(164, 87, 8, 12)), blush(130, 106), blush(170, 105, 6),
              line("M144 108q9 8 18-1", width=4),
              b("helmet", path("M106 78C104 40 182 34 186 74Q146 58 106 78z", ACORN, width=5),
                line("M118 62l10 8M136 52l8 12M156 50l2 12M172 56l-4 12", ACORN[1], 3), line("M146 44q2-12 10-16", BARK[1], 6))
              if helmet else "",
              b("antennae", line("M132 56Q124 36 114 30M158 52Q166 32 180 28", INK, 4), dot(113, 29, 5), dot(181, 27, 5)))]


def hoop_grub(bones=True, band=True):
    """Hoopgrub's thrower: a plump grub sitting up on its curled tail."""
    b = bone if bones else (lambda name, *parts, hidden=False, **style: "" if hidden else group(*parts))
    segments = [(80, 160, 46, 24), (74, 136, 44, 24), (78, 112, 42, 23), (90, 90, 38, 21)]
    rings = [ellipse(x, y, rx, ry, linear(0, y - ry, 0, y + ry, *GRUB), width=5) for x, y, rx, ry in segments]
    return [b("shadow", shadow(96, 184, 66, 9)),
            b("tail", ellipse(118, 170, 26, 14, linear(0, 156, 0, 184, *GRUB)), ellipse(140, 176, 12, 8, linear(0, 168, 0, 184, *GRUB))),
            b("body", rings, line("M52 150q8 6 16 4M48 126q8 6 16 4M54 102q8 6 16 4", "#d9a878", 3), shine("M60 146q-4-10 0-18", 5),
              line("M104 118l10 4M104 104l10 6", INK, 5)),
            b("arms", cord("M108 100Q126 94 132 80", "#f0c898", 8, rim=4), circle(134, 76, 8, ("#f8d8b0", "#e0a870"), width=4)),
            b("head", circle(118, 60, 34, radial(110, 50, 40, "#ffc27a", "#f08a3c", "#c85a24")),
              b("jaw", path("M132 84q10 8 18 0q-4 10-9 10q-5 0-9-10z", "#8a3a2a", width=3)),
              b("eyes", eye(114, 56, 10, 12.5), eye(136, 55, 7.5, 11)), blush(104, 74), blush(146, 72, 5.5),
              line("M122 78q8 6 15-1", width=4),
              b("band", box(86, 30, 66, 13, 6, RED, width=4, transform="rotate(-8 118 36)"),
                line("M94 34l4 8M108 30l4 8", "#ffffff", 3, stroke_opacity=0.8)) if band else "",
              b("antennae", line("M104 30Q96 14 86 12M128 28Q134 12 146 8", INK, 4), dot(85, 12, 4.5), dot(147, 8, 4.5)))]


def puff(bones=True, hurt=False):
    """Cyclopuff's flier: a ball of thistle-down with one big eye and two feather wings."""
    b = bone if bones else (lambda name, *parts, hidden=False, **style: "" if hidden else group(*parts))
    tufts = smooth_loop([(100 + radius * math.sin(math.radians(15 * i)), 100 - radius * math.cos(math.radians(15 * i)))
                         for i, radius in enumerate((66, 56, 62, 54)[i % 4] for i in range(24))])
    return [b("shadow", shadow(100, 186, 44, 7)),
            b("wings2", path("M52 104C22 80 8 98 14 112C20 126 42 124 56 116z", WHITE, width=4), line("M22 108q14 0 28 4", "#b8c8e0", 3)),
            b("legs", line("M86 158q-2 10-8 14M114 158q2 10 8 14", INK, 5)),
            b("body", path(tufts, radial(90, 80, 80, *DOWN), width=5),
              patch("M60 122Q100 156 140 122Q132 150 100 154Q68 150 60 122z", "#e070a0", fill_opacity=0.35),
              shine("M62 76q10-22 32-28", 7)),
            b("head", b("antennae", path("M98 40C88 24 92 10 100 6C104 18 112 24 104 40z", DOWN[1], width=4),
                        path("M106 42C112 28 124 26 130 30C122 36 118 42 110 46z", DOWN[1], width=4)),
              b("eyes", ellipse(102, 96, 30, 33, "#ffffff", width=4), ellipse(107, 99, 19, 22, radial(107, 99, 22, "#8fe4ff", "#2a8ad8", "#1a5aa8"), stroke=None),
                ellipse(109, 101, 10, 12, INK, stroke=None), dot(115, 90, 6, "#ffffff"), dot(101, 110, 2.5, "#ffffff")),
              path("M70 72q30-16 62-2", "none", stroke=INK, width=5) if hurt else "",
              blush(72, 124), blush(134, 124, 7), line("M94 136q8 7 16 0", width=4),
              b("bandage", box(118, 46, 34, 14, 5, CREAM, width=3, transform="rotate(24 135 53)"),
                line("M130 48l4 10M140 52l4 10", "#e07a70", 2.5), hidden=not hurt)),
            b("wings", path("M146 104C176 80 192 98 186 112C180 126 158 124 144 116z", WHITE, width=4), line("M178 108q-14 0-28 4", "#b8c8e0", 3))]


def hand(x, y, scale=1):
    """A pointing hand, its fingertip at (x, y), held up from below."""
    return at(x, y, path("M0 64V-10C0-24 20-24 20-10V20Q34 12 38 26Q52 20 55 34Q70 30 69 48C69 72 60 76 58 92H10C0 76-14 68-26 50C-30 36-12 30 0 44z",
                         WHITE, width=5), scale=scale)


def finger_on(x, y, scale=1):
    """A hand whose fingertip presses at (x, y), with the ripples of the press."""
    return [[circle(x, y, r * scale, "none", stroke=TEAL[1], width=5, stroke_opacity=0.8) for r in (30, 48)],
            hand(x - 10 * scale, y + 22 * scale, scale)]


def embed(file, x, y, scale=1, turn=0, show=()):
    """Another drawing set inside this one with its top left corner at (x, y), its gradients renamed to stay its own;
    `show` names hidden groups to show."""
    text = (CONTENT / "art" / file).read_text()
    prefix = "e" + hashlib.sha1(f"{file} {x} {y} {scale} {turn} {show}".encode()).hexdigest()[:6]

    def renamed(name):
        return prefix + re.sub(r"\W", "_", name)

    defs = re.search(r"<defs>(.*?)</defs>", text, re.S)
    body = re.search(r"</defs>(.*)</svg>", text, re.S) if defs else re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
    body = body.group(1)
    if defs:
        for tag in re.findall(r"<(?:linear|radial)Gradient\b.*?</(?:linear|radial)Gradient>", defs.group(1), re.S):
            name = re.search(r'id="([^"]+)"', tag).group(1)
            drawing._gradients[renamed(name)] = tag.replace(f'id="{name}"', f'id="{renamed(name)}"', 1)
        body = re.sub(r"url\(#([^)]+)\)", lambda found: f"url(#{renamed(found.group(1))})", body)
    for name in show:
        body = body.replace(f'id="{name}" display="none"', f'id="{name}"')
    body = re.sub(r'\sid="[^"]*"', "", body)
    return at(x, y, body, scale=scale, turn=turn)
