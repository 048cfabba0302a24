#!/usr/bin/env python3
"""Draws the main menu's garden: the backdrop, what sways and drifts in it, and the tree in its five stages."""
from props import *

WIDTH, HEIGHT = 2600, 1460  # covers every window from 4:3 to 21:9; a 16:9 window shows the middle 1920x1080
LEAF = ("#a6e654", "#3f9e3a")
DEEP = ("#62c05a", "#26784a")
BLOOM = ("#ffd6e8", "#f078b0")
TRUNK = ("#b98050", "#6e4228")
TREE, FOOT = 1000, 900  # the side of a tree's picture, and the y at which it stands


def bone(name, *parts):
    return group(*parts, id=name)


def flower_makers():
    return [daisy, lambda: tulip(RED), lambda: tulip(PINK), bluebell, lambda: daisy(GOLD, heart=ORANGE), lambda: grass(GREEN)]


def garden():
    sky = [box(0, 0, WIDTH, 900, 0, ("#4fb4f0", "#9fdcfa", "#fdf6cf"), stroke=None),
           at(760, 330, sunbeams(0, 0, 1100, range(0, 360, 24), strength=0.28)), glow(760, 330, 330, "#fffbd0", 0.95),
           dot(760, 330, 76, "#fffbe0")]
    far = [ridge(0, WIDTH, 720, 110, 520, HEIGHT, ("#a8d8d8", "#c4e8c8"), stroke=None),
           treeline(0, WIDTH, 790, 52, "#86c89c"), ridge(0, WIDTH, 810, 44, 650, HEIGHT, ("#bce67c", "#7cc64e"), stroke=None),
           place(1850, 815, windmill(), 1.9), place(760, 840, mushroom_house(), 1.7),
           [place(x, y, tree(paint, fruit), size) for x, y, paint, fruit, size in (
               (130, 860, DEEP, None, 2.6), (380, 830, LEAF, RED, 1.9), (590, 815, BLOOM, None, 1.3),
               (2040, 830, BLOOM, None, 1.5), (2250, 840, LEAF, ORANGE, 2), (2480, 870, DEEP, None, 2.6))],
           place(330, 905, fence(340), 0.8), place(1990, 905, fence(380), 0.8)]
    lawn = [ridge(0, WIDTH, 915, 26, 870, HEIGHT, ("#a4dc5c", "#58b040"), stroke=None),
            mass("M1240 990C1200 1090 1010 1180 900 1470H1700C1590 1180 1400 1090 1360 990z", ("#f8e4b0", "#e0b878"), width=3),
            [ellipse(x, y, r, r * 0.4, "#d0a468", stroke=None, fill_opacity=0.6)
             for x, y, r in ((1270, 1080, 20), (1380, 1130, 26), (1150, 1240, 30), (1460, 1330, 38), (1200, 1390, 42))],
            [scatter(26, left, 940, right, HEIGHT, [lambda: tuft("#4ca43c")], 1, 2) for left, right in ((0, 950), (1650, WIDTH))],
            pond(1830, 1080, 190, 58, ("#9fe4f8", "#4fb0e0"), "#e8d49c"), ripples(5, 1700, 1060, 1900, 1110),
            place(1780, 1095, lily_pad(True), 1), place(1900, 1075, lily_pad(), 0.8), place(2010, 1075, reeds(), 1.3),
            mass("M980 1010C1040 905 1560 905 1620 1010C1500 1062 1100 1062 980 1010z", ("#b8ec6c", "#6cbc44"), width=3),
            place(930, 960, bush(DEEP, PINK), 1.5), place(1680, 950, bush(DEEP, GOLD), 1.4),
            place(740, 1040, beehive(), 1.4), place(850, 1130, watering_can(), 1.1), place(1640, 1010, mushroom(), 0.7),
            place(200, 1080, stump(), 1.5), place(2400, 1090, pumpkin(), 1.4),
            [scatter(9, left, 1330, right, HEIGHT + 20, flower_makers(), 1.2, 1.8) for left, right in ((0, 860), (1740, WIDTH))]]
    save("menus/menu_garden", WIDTH, HEIGHT, sky, far, lawn, width=2.6)


def flower_bed():
    flowers = ((70, tulip(RED), 1.9), (150, daisy(), 2.3), (235, bluebell(), 1.9), (320, daisy(GOLD, heart=ORANGE), 1.7), (400, tulip(PINK), 1.5))
    save("menus/menu_flower_bed", 480, 300, [bone(f"flower{i}", place(x, 290, prop, size)) for i, (x, prop, size) in enumerate(flowers, 1)],
         bone("leaves", [place(x, 300, leaves(DEEP), size) for x, size in ((100, 1), (250, 0.85), (390, 0.7))]), width=2.6)


def trunk(half, height):
    """From the foot up, with roots and two boughs."""
    outline = (f"M{-half * 2.3} 6Q{-half} -8 {-half * 0.9} {-height * 0.35}Q{-half * 0.8} {-height * 0.6} {-half * 2.6} {-height * 0.95}"
               f"L{-half * 1.7} {-height}L{-half * 0.3} {-height * 0.74}L0 {-height * 1.1}L{half * 0.5} {-height * 0.72}"
               f"L{half * 2} {-height}L{half * 2.7} {-height * 0.92}Q{half * 0.8} {-height * 0.56} {half * 0.95} {-height * 0.33}"
               f"Q{half} -8 {half * 2.3} 6Q{half * 1.3} 20 {half * 0.6} 6Q0 26 {-half * 0.6} 6Q{-half * 1.3} 20 {-half * 2.3} 6z")
    grain = f"M{-half * 0.5} {-height * 0.1}q{half * 0.2} {-height * 0.2} 0 {-height * 0.38}M{half * 0.55} {-height * 0.25}q{-half * 0.2} {-height * 0.12} 0 {-height * 0.26}"
    return [path(outline, TRUNK), line(grain, "#5c3826", 4, stroke_opacity=0.5)]


def face(y, size):
    eyes = [ellipse(x, 0, 7, 10, INK, stroke=None) + dot(x - 2, -4, 3, "#ffffff") for x in (-22, 22)]
    cheeks = [ellipse(x, 16, 9, 6, "#ff9a8a", stroke=None, fill_opacity=0.8) for x in (-34, 34)]
    return at(0, y, eyes, cheeks, line("M-12 16Q0 30 12 16", width=4), scale=size)


def foliage(x, y, rx, ry, paint, trim, count):
    spots = [polar(0.35 + 0.4 * (i % 2), 360 * i / count + 20) for i in range(count)] if trim else []
    return [path(scallops(x, y, rx, ry, 11), paint),
            patch(scallops(x - rx * 0.18, y - ry * 0.34, rx * 0.58, ry * 0.42, 8), mix(paint[0], "#ffffe0", 0.45), fill_opacity=0.55),
            [trim(x + dx * rx, y + dy * ry) for dx, dy in spots]]


def grown_tree(half, height, spread, back, front, trim=None, extras=()):
    """The groups of a tree whose crown is `spread` to each side."""
    top = -height - spread * 0.1
    return {"trunk": [trunk(half, height), face(-height * 0.3, min(half / 42, 1.3)), extras],
            "left": foliage(-spread * 0.55, top + spread * 0.06, spread * 0.45, spread * 0.33, back, trim, 4),
            "right": foliage(spread * 0.55, top + spread * 0.06, spread * 0.45, spread * 0.33, back, trim, 4),
            "top": foliage(0, top - spread * 0.24, spread * 0.62, spread * 0.44, front, trim, 8)}


def sapling():
    stem = path("M-44 4C-56-60-30-110-12-130Q-4-190-8-250H8Q16-190 14-130C34-110 56-60 44 4Q0 20-44 4z", ("#b6e860", "#5cae3c"))
    return {"trunk": [stem, face(-58, 0.95), path("M-96 14Q-70-18-40 0Q0 14 40 0Q70-18 96 14Q0 40-96 14z", BARK)],
            "left": [leaf(-6, -160, 190, -66, DEEP, width=5), leaf(-4, -232, 150, -42, LEAF, width=5)],
            "right": [leaf(10, -176, 200, 64, DEEP, width=5), leaf(4, -236, 150, 44, LEAF, width=5)],
            "top": [leaf(0, -240, 130, 2, LEAF, width=5), sparkle(70, -372, 16), sparkle(-84, -356, 11)]}


def trees():
    bud = lambda x, y: blossom(x, y, 17, WHITE, width=2.5)
    fruit = lambda x, y: circle(x, y, 19, GOLD, width=3.5) + dot(x - 6, y - 7, 5, "#ffffff")
    flower = lambda x, y: blossom(x, y, 25, WHITE, width=3)
    swing = [line("M-250-330V-110M-180-330V-110", "#8a5530", 6), box(-268, -116, 106, 18, 6, WOOD, width=4)]
    lamps = [[line(f"M{x} -330V{y}", INK, 3), glow(x, y + 22, 70, "#ffe872"), ellipse(x, y + 22, 19, 24, GOLD, width=4)] for x, y in ((190, -230), (290, -260))]
    stages = (sapling(), grown_tree(30, 240, 210, DEEP, LEAF), grown_tree(44, 290, 290, DEEP, LEAF, bud),
              grown_tree(58, 330, 360, DEEP, LEAF, fruit, swing), grown_tree(68, 350, 410, tint(BLOOM, "#c04890", 0.25), BLOOM, flower, [swing, lamps]))
    for index, groups in enumerate(stages):
        save(f"menus/menu_tree_{index}", TREE, TREE, bone("shadow", shadow(TREE / 2, FOOT + 10, 130 + 40 * index, 26)),
             [bone(name, at(TREE / 2, FOOT, parts)) for name, parts in groups.items()])


if __name__ == "__main__":
    dice.seed(11)
    garden()
    flower_bed()
    trees()
    save("menus/menu_cloud", 260, 110, bone("body", at(130, 104, cloud())))
    save("menus/menu_seed", 120, 140, path("M60 10C100 44 112 80 98 106C84 134 36 134 22 106C8 80 20 44 60 10z", GOLD), shine("M40 62q-10 20-4 38"))
    save("menus/menu_snowflake", 40, 40, [at(20, 20, line("M0-16V16M-5-13L0-8L5-13M-5 13L0 8L5 13", "#ffffff", 3), turn=turn) for turn in (0, 60, 120)])
