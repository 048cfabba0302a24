#!/usr/bin/env python3
"""Draws content/art/effects/power_ups/: the areas shown under a dragged power-up, and what its drop throws up."""
from drawing import *
from icons import SNOWFLAKE, small

CELL = 100
RIM = 8  # room for the outline around an area
LEMON = ("#f6ffd0", "#b4d858")
STORM = ("#9a8ce0", "#4c3c94")


def centred(name, w, h, *parts):
    save(f"effects/power_ups/{name}", w, h, at(w / 2, h / 2, parts))


def bone(name, *parts):
    return group(*parts, id=name)


def around(count, *parts, start=0):
    return [at(0, 0, parts, turn=start + 360 * i / count) for i in range(count)]


def ring(radius, colour, width, **style):
    return circle(0, 0, radius, "none", stroke=colour, width=width, **style)


# ---- Areas. They are white, and each power-up's template tints its own. ----

def disc(radius):
    wash = radial(0, 0, radius, ("#ffffff", 0.08), ("#ffffff", 0.2), ("#ffffff", 0.55))
    return [dot(0, 0, radius, wash), ring(radius, INK, 11, stroke_opacity=0.55), ring(radius, "#ffffff", 6)]


def pointers(radius, count):
    return around(count, path(f"M-11 {-radius - 4}h22l-11 20z", "#ffffff", width=3), start=45)


def lanes(size, height):
    chevrons = [at(side * x, 0, cord("M-9-20L11 0L-9 20", "#ffffff", 9, rim=3), flip=side < 0, opacity=1.3 - x / 300)
                for side in (-1, 1) for x in (100, 160, 220, 280)]
    band = box(-320, -height / 2, 640, height, 30, "#ffffff", fill_opacity=0.35, stroke="#ffffff", width=6)
    centred(f"powerup_lanes_{size}", 640 + 2 * RIM, height + 2 * RIM, band, chevrons)


def areas():
    for size in (3, 4):
        radius = size * CELL // 2
        centred(f"powerup_area_{size}", 2 * (radius + RIM), 2 * (radius + RIM), disc(radius), pointers(radius, 8))
    centred("powerup_aim_2", 130, 130, disc(54), pointers(54, 4))
    for size in (2, 3):
        reach = size * CELL
        centred(f"powerup_link_{size}", 2 * (reach + RIM), 2 * (reach + RIM),
                dot(0, 0, reach, "#ffffff", fill_opacity=0.18), ring(reach, "#ffffff", 7, dashes="22 20"),
                disc(reach / 4), pointers(reach / 4, 4))
    lanes(1, 92)
    lanes(2, 292)


# ---- Figures that a rig moves ----

def puffs(spots, paint):
    """Discs that melt into one outlined cloud."""
    top, bottom = min(y - r for _, y, r in spots), max(y + r for _, y, r in spots)
    shade = linear(0, top, 0, bottom, *paint)
    return [[dot(x, y, r + 4) for x, y, r in spots], [dot(x, y, r, shade) for x, y, r in spots]]


def figures():
    centred("powerup_blast", 320, 320,
            bone("wave", ring(148, "#fff6c8", 10)),
            bone("flash", star(0, 0, 140, 84, ORANGE, 11), at(0, 0, star(0, 0, 98, 58, GOLD, 9, stroke=None), turn=14),
                 star(0, 0, 52, 30, "#ffffff", 7, stroke=None)))
    centred("powerup_frost", 320, 320,
            bone("wave", dot(0, 0, 150, radial(0, 0, 150, ("#ffffff", 0.1), ("#c8f0ff", 0.3), ("#ffffff", 0.75))),
                 around(12, path("M-15-104L0-154L15-104L0-92z", ICE, stroke="#2a78d8", width=3), start=15)),
            bone("flash", small(0, 0, 1.3, SNOWFLAKE)))
    centred("powerup_beat", 320, 320,
            [bone(name, ring(144, INK, 17), ring(144, colour, 11))
             for name, colour in (("wave", "#ff7ab8"), ("wave2", "#ffe872"), ("wave3", "#b088ff"))])
    centred("powerup_tonic", 220, 220,
            bone("wave", glow(0, 0, 105, "#ff8ad0"), ring(96, "#ffb3e0", 8)),
            bone("flash", around(8, path("M-7-44L0-92L7-44z", GOLD, width=3))))
    cloud = [(-108, 10, 34), (-62, -10, 44), (0, -18, 50), (60, -8, 44), (108, 12, 32), (-36, 22, 36), (36, 22, 36)]
    fireflies = [(-104, 8), (-58, -20), (-22, 18), (8, -34), (44, 16), (72, -16), (108, 14)]
    centred("powerup_storm", 300, 150,
            bone("body", puffs(cloud, STORM), shine("M-28-38q10-18 32-18")),
            bone("glow", [glow(x, y, 18, "#ffe872") + dot(x, y, 5.5, "#fff6a8") for x, y in fireflies]))
    coils = [(-125, 150), (-65, 124), (-8, 96), (46, 68), (94, 44), (134, 22)]
    centred("powerup_gust", 340, 340,
            [bone(f"coil{index % 3}_{index // 3}",
                  ellipse(0, y, radius, radius * 0.14 + 18, ICE, width=10),
                  line(f"M{-radius * 0.6:.0f} {y + 6}Q0 {y + 24} {radius * 0.7:.0f} {y + 2}", "#58a8e0", 9))
             for index, (y, radius) in reversed(list(enumerate(coils)))])


# ---- Particles ----

def bits():
    centred("powerup_bit_seed", 40, 48, path("M0-20C18-6 16 19 0 19C-16 19-18-6 0-20z", WOOD, width=4))
    centred("powerup_bit_leaf", 40, 56, leaf(0, 25, 50, 0, width=3))
    centred("powerup_bit_shard", 32, 56, path("M0-24L12 0L0 24L-12 0z", ICE, stroke="#2a78d8", width=3))
    centred("powerup_bit_star", 48, 48, star(0, 1, 21, 10, "#ffffff", width=3))
    centred("powerup_bit_note", 56, 64, cord("M2 14V-22Q8-10 18-8", "#ffffff", 5, rim=3),
            ellipse(-8, 17, 13, 10, "#ffffff", width=3))
    centred("powerup_bit_smoke", 110, 90, puffs([(-24, 8, 24), (2, -10, 28), (26, 10, 22), (0, 16, 22)], LEMON),
            line("M-8-4q10-16 20-2q2 10-8 10", "#7ca830", 4))
    centred("powerup_bit_swirl", 70, 70, cord("M-26 14Q-28-24 4-24Q28-20 24 4Q18 20 2 16Q-10 8-2-2", "#d8f6ff", 7, rim=3))
    centred("powerup_bit_bolt", 90, 230, glow(0, 68, 44, "#fff6a8", 0.9),
            path("M-10-110H26L8-46H30L0 18H18L-12 104L-6 38H-26L-6-26H-28z", ("#ffffff", "#ffd23f"), width=4))
    centred("powerup_chain_link", 60, 40, box(-19, -10, 38, 20, 10, "none", width=11),
            box(-19, -10, 38, 20, 10, "none", stroke="#7cd040", width=6), cord("M-35 0H-14M14 0H35", "#ffd23f", 5, rim=3))


def button():
    centred("powerup_plate", 128, 128, circle(0, 0, 61, TEAL), circle(0, 0, 51, CREAM, width=3),
            shine("M-44-35A56 56 0 0 1-14-54", 4))
    centred("powerup_endless", 72, 44, cord("M0 0C-12-20-28-12-28 0S-12 20 0 0S28-12 28 0S12 20 0 0", "#ffffff", 6, rim=4))


if __name__ == "__main__":
    areas()
    figures()
    bits()
    button()
