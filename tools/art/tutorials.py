#!/usr/bin/env python3
"""Draws what the tutorials lay over a screen: the pointing glove and its tap ring, the highlight frame, the spotlight,
the guide's speech box and portrait, the glow under a spotlit tower, the power-up unlock badge and the marks of the
damage and armour table."""
from drawing import *

BEE = ("#ffe872", "#f5b21c")
STRAW = ("#fff0b0", "#e3b458")


def bone(name, *parts, hidden=False):
    return group(*parts, id=name, **({"display": "none"} if hidden else {}))


def glove():
    """A white glove on a bee-striped cuff, drawn pointing up with its fingertip at the origin."""
    knuckles = [ellipse(x, y, rx, ry, WHITE) for x, y, rx, ry in ((28, 98, 17, 20), (55, 105, 16, 19), (78, 116, 13, 16))]
    cuff = [box(-28, 166, 108, 36, 15, BEE), patch("M-2 168h20v32h-20zM42 168h20v32h-20z", INK, fill_opacity=0.85),
            box(-28, 166, 108, 36, 15, "none"), shine("M-16 176h10", 4)]
    return [box(-17, 0, 34, 120, 17, WHITE), path("M-24 108Q-26 92-6 90H66Q92 96 90 132Q88 170 54 174H-4Q-26 170-24 108z", WHITE),
            knuckles, at(-22, 130, ellipse(0, 0, 15, 28, WHITE), turn=-38), line("M10 140q12 10 26 2", "#b8c2d4", 4),
            shine("M-7 14V66", 6), cuff]


def finger():
    """The pointer of the tutorials. Its data-origin is the fingertip, so a node on the target puts the tip there."""
    tip = (60, 58)
    ring = bone("ring", circle(*tip, 36, "none", stroke="#fff3a0", width=16, stroke_opacity=0.5),
                circle(*tip, 36, "none", width=11), circle(*tip, 36, "none", stroke="#ffd23f", width=6))
    save("tutorials/tutorial_finger", 240, 290, ring, bone("hand", shadow(tip[0] + 70, tip[1] + 196, 54, 10),
                                                          at(*tip, glove(), turn=-24)), origin=tip)
    rim = [circle(100, 100, 80, "none", stroke="#fff3a0", width=26, stroke_opacity=0.35),
           circle(100, 100, 80, "none", width=15), circle(100, 100, 80, "none", stroke=linear(0, 20, 0, 180, *GOLD), width=9),
           line("M46 62a66 66 0 0 1 40-30", "#ffffff", 4, stroke_opacity=0.8)]
    save("tutorials/tutorial_tap_ring", 200, 200, rim)


def highlight():
    """The frame laid round a control; its corners keep their size when it is stretched."""
    glow_ring = [box(10, 10, 180, 180, 50, "none", stroke="#fff3a0", width=w, stroke_opacity=o) for w, o in ((20, 0.18), (12, 0.3))]
    save("tutorials/tutorial_highlight", 200, 200, glow_ring, box(12, 12, 176, 176, 46, "none", width=12),
         box(12, 12, 176, 176, 46, "none", stroke="#ffd23f", width=7), shine("M34 40q6-14 22-18", 4),
         sparkle(26, 24, 12), sparkle(176, 178, 9), slice=64)


def spotlight():
    """A soft round hole in the dimmer: clear in the middle and the plum ink whole at its edges. The dim fades the hole
    and the plain ink bands round it by one alpha, so that they meet without a seam."""
    soft = radial(256, 256, 256, (INK, 0), (INK, 0), (INK, 0), (INK, 0), (INK, 0), (INK, 0.17), (INK, 0.64), (INK, 1))
    save("tutorials/tutorial_spotlight_hole", 512, 512, box(0, 0, 512, 512, 0, soft, stroke=None))
    dashes = [at(200, 200, box(-5, -170, 10, 22, 5, "#ffffff", stroke=None, fill_opacity=0.9), turn=i * 30) for i in range(12)]
    save("tutorials/tutorial_spotlight_ring", 400, 400, glow(200, 200, 200, "#fff3a0", 0.35),
         dot(200, 200, 150, "#2b1d2e", fill_opacity=0),  # keeps the middle clear for what it lights
         circle(200, 200, 150, "none", stroke="#fff3a0", width=22, stroke_opacity=0.3), circle(200, 200, 150, "none", width=12),
         circle(200, 200, 150, "none", stroke=linear(0, 50, 0, 350, *GOLD), width=7), dashes,
         sparkle(70, 96, 16), sparkle(334, 300, 12), sparkle(320, 80, 9))


def text_box():
    """The guide's speech panel, and its tails apart. The panel's corners keep their size when it is stretched, and the
    guide's portrait sits over its top left corner. A tail is laid over the panel's edge on the side that faces what the
    lesson points at: below it or above it, leaning left or right, or at its left or right side; each covers the
    outline where it joins, in the panel's own colour there."""
    shade = lambda y: mix(CREAM[0], CREAM[1], (y - 10) / 196)  # the panel's gradient runs from 10 to 206 down
    panel = [box(12, 20, 616, 196, 46, "#d8b26e", stroke=None), box(12, 10, 616, 196, 46, CREAM, width=6),
             box(26, 24, 588, 168, 34, "none", stroke="#e6c98c", width=3, dashes="2 12"), shine("M60 30H200", 7), shine("M30 64q0-18 10-26", 5)]
    save("tutorials/tutorial_text_box", 640, 250, panel, slice=(150, 64, 64, 70))
    save("tutorials/tutorial_text_box_flip", 640, 250, at(640, 0, panel, flip=True), slice=(64, 64, 150, 70))
    # Drawn as they stand on the panel's left half, in pictures 106 by 62 (the sides 60 by 70) placed by the template.
    down = [patch("M32 6L10 54L96 6z", shade(200)), line("M33 13L10 54L84 13", width=6)]
    up = [patch("M32 56L10 8L96 56z", shade(14)), line("M33 49L10 8L84 49", width=6)]
    side = [patch("M56 6L4 60L56 64z", shade(146)), line("M49 8L4 60L49 56", width=6)]
    for name, w, h, tail in (("down", 106, 62, down), ("up", 106, 62, up), ("side", 60, 70, side)):
        save(f"tutorials/tutorial_text_tail_{name}_left", w, h, tail)
        save(f"tutorials/tutorial_text_tail_{name}_right", w, h, at(w, 0, tail, flip=True))


def guide_bee():
    """Nan Bumble, who shows a new gardener round: a grandmotherly bumblebee in a straw sun hat, facing right."""
    wings = [at(x, y, ellipse(0, 0, 26, 40, ICE, fill_opacity=0.9), turn=turn) for x, y, turn in ((60, 160, -40), (78, 146, -14))]
    body = [ellipse(116, 200, 58, 32, BEE), path("M72 186Q116 172 160 186L166 204Q116 190 66 204z", SLATE, stroke=None),
            ellipse(116, 200, 58, 32, "none"), cord("M156 198Q182 192 190 170", BEE[1], 11, rim=4), circle(192, 164, 12, BEE)]
    antennae = [line("M108 50Q98 22 78 14"), circle(76, 13, 9, SLATE, width=4), line("M146 48Q158 20 180 14"), circle(182, 13, 9, SLATE, width=4)]
    eyes = [[ellipse(x, 110, 13, 16, "#ffffff", width=3.5), dot(x + 4, 112, 8), dot(x + 1, 107, 3.2, "#ffffff")] for x in (124, 162)]
    glasses = [circle(x, 110, 20, "none", stroke="#b07a3a", width=4) for x in (124, 162)] + [line("M144 108h-2", "#b07a3a", 4)]
    face = [circle(132, 114, 60, BEE, width=5.5), shine("M86 96q6-26 30-36", 7), eyes, glasses,
            ellipse(104, 134, 10, 6, "#ff8a9a", stroke=None, fill_opacity=0.8), ellipse(182, 132, 8, 5, "#ff8a9a", stroke=None, fill_opacity=0.8),
            path("M134 138Q148 156 164 138z", "#c8344a", width=4)]
    hat = [ellipse(130, 66, 80, 18, STRAW), path("M92 64Q92 26 130 24Q168 26 168 64Q130 72 92 64z", STRAW),
           path("M93 52Q130 60 167 52L168 62Q130 70 92 62z", PINK, width=4), line("M102 40q28-8 56 0", "#d7a24a", 3),
           blossom(164, 54, 15, WHITE, GOLD, width=3.5), leaf(176, 58, 22, 70, GREEN, width=3)]
    return [wings, body, antennae, face, hat]


def guide():
    save("tutorials/tutorial_guide", 240, 240, box(6, 6, 228, 228, 44, tint(TEAL, "#ffffff", 0.45), width=6),
         glow(120, 112, 104, "#ffffff", 0.6), at(0, 2, guide_bee()))


def tower_highlight():
    """The glow laid under a spotlit tower. Drawn from above: the battle tilts it onto the ground."""
    save("tutorials/tower_spawn_highlight", 180, 180, glow(90, 90, 90, "#fff3a0", 0.85),
         circle(90, 90, 62, "none", stroke="#ffffff", width=8, stroke_opacity=0.7),
         circle(90, 90, 74, "none", stroke="#ffd23f", width=5, stroke_opacity=0.8, dashes="14 12"),
         [sparkle(*(90 + d for d in polar(78, turn)), 10) for turn in (30, 150, 270)], outline=None)


def badge():
    """The badge that tells a power-up is unlocked: it springs out, shines, and flies to the power-up's button.
    Its ribbon leaves room for the label "UnlockBadgeText" (160 to 240 down, 280 wide)."""
    rays = [at(180, 150, patch("M0 0L-30-176H30z", linear(0, 0, 0, -176, ("#ffe872", 0.95), ("#ffd23f", 0.6), ("#fff3a0", 0))), turn=turn)
            for turn in range(0, 360, 30)]
    flask = [box(-11, -52, 22, 16, 5, WOOD), path("M-12-38V-18C-52 0-40 48 0 48S52 0 12-18V-38z", ICE),
             patch("M-34 6Q-17-2 0 6T34 6C40 30 22 46 0 46S-40 30-34 6z", PINK), path("M-12-38V-18C-52 0-40 48 0 48S52 0 12-18V-38z", "none"),
             box(-16, -40, 32, 9, 4, WHITE), dot(14, 28, 6, "#ffffff", fill_opacity=0.6), dot(-4, 34, 3.5, "#ffffff", fill_opacity=0.6),
             shine("M-26 16q-2-12 8-22", 5)]
    save("tutorials/tutorial_unlock_badge", 360, 300,
         bone("glow", glow(180, 150, 140, "#fff3a0", 0.8)), bone("rays", rays),
         bone("badge", star(180, 132, 106, 94, GOLD, points=16, width=6), circle(180, 132, 76, PURPLE, width=5),
              circle(180, 132, 64, "none", stroke="#b98cff", width=4, stroke_opacity=0.8),
              bone("star", star(180, 136, 48, 22, GOLD, width=5)), bone("flask", at(180, 128, flask, scale=1.05), hidden=True),
              shine("M118 104q10-26 34-36", 7)),
         bone("ribbon", path("M30 206L58 196L58 256L30 262L44 234z", tint(RED, INK, 0.2)),
              path("M330 206L302 196L302 256L330 262L316 234z", tint(RED, INK, 0.2)),
              path("M52 190Q180 170 308 190V250Q180 230 52 250z", RED), shine("M70 196Q180 180 290 196", 5)),
         bone("sparkles", sparkle(56, 60, 18), sparkle(312, 80, 14), sparkle(292, 276, 10), sparkle(40, 150, 10)))


def table_marks():
    """The marks of the damage and armour table: strong, even and weak."""
    chevrons = lambda y, paint, up: cord(f"M28 {y + (18 if up else -18)}L64 {y + (-18 if up else 18)}L100 {y + (18 if up else -18)}", paint, 14, rim=5)
    save("tutorials/ic_effect_strong", 128, 128, circle(64, 64, 58, tint(GREEN, "#ffffff", 0.55), width=5),
         chevrons(48, "#46a82c", True), chevrons(82, "#46a82c", True))
    save("tutorials/ic_effect_normal", 128, 128, circle(64, 64, 58, tint(STEEL, "#ffffff", 0.3), width=5),
         cord("M34 52H94M34 78H94", "#8e9bb4", 13, rim=5))
    save("tutorials/ic_effect_weak", 128, 128, circle(64, 64, 58, tint(RED, "#ffffff", 0.6), width=5),
         chevrons(64, "#e8392f", False))
    sword = at(64, 64, path("M0-58L12-44V18H-12V-44z", STEEL), box(-24, 16, 48, 12, 6, GOLD), box(-6, 26, 12, 22, 4, BARK), turn=-40)
    shield = path("M80 40Q96 50 114 50C116 86 106 108 80 122C54 108 44 86 46 50Q64 50 80 40z", BLUE)
    save("tutorials/ic_attack_vs_armor", 128, 128, shield, patch("M80 44Q96 53 111 53C112 86 103 106 80 118z", INK, fill_opacity=0.12),
         at(-8, -6, sword), sparkle(30, 102, 12, "#ffe872"))


for draw in (finger, highlight, spotlight, text_box, guide, tower_highlight, badge, table_marks):
    draw()
