#!/usr/bin/env python3
"""Draws each stage's battle backdrop, its lawns and its tiles, at 100 units to a cell."""
from stages import *

WIDTH, HEIGHT = 1800, 1000
HORIZON = 262
LAWN_LEFT, LAWN_TOP = 400, 300
COLUMNS, LANES = 9, 5
OPEN_LANES = {"": range(LANES), "_blocked1": (2,), "_blocked3": (1, 2, 3)}


def meadow_distance(stage):
    return [sun(1240, 150, 36), [place(x, y, cloud(), size) for x, y, size in ((180, 110, 0.9), (620, 90, 0.7), (1060, 175, 0.5), (1480, 160, 0.7))],
            ridge(0, WIDTH, 222, 60, 210, 300, stage.far), place(1380, 222, windmill(), 0.62, 1.6),
            ridge(0, WIDTH, 240, 30, 170, 300, "#84c878"), scatter(9, 0, 250, 1250, 258, stage.trees, 0.8, 1.3, 2),
            place(0, 272, fence(WIDTH), 0.68), place(1225, 272, fence(900), 0.68)]


def marsh_distance(stage):
    return [sun(1130, 160, 30), treeline(0, WIDTH, 178, 46, mix(stage.far, "#ffffff", 0.35)), treeline(0, WIDTH, 196, 28, stage.far),
            box(0, 200, WIDTH, 90, 0, stage.water, stroke=None), ripples(30, 0, 208, WIDTH, 250),
            scatter(14, 0, 214, WIDTH, 246, (lily_pad, lambda: lily_pad(True)), 0.45, 0.7, 1.8), place(1400, 240, stilt_hut(), 0.9, 2),
            [place(x, 268, dice.choice(stage.trees[:2])(), 1.8) for x in (90, 330, 760, 1660)]]


def wood_distance(stage):
    return [sun(1200, 178, 46), ridge(0, WIDTH, 225, 60, 200, 300, mix(stage.far, "#ffe8a4", 0.4)), treeline(0, WIDTH, 232, 40, stage.far),
            scatter(15, 0, 256, 1100, 266, stage.trees, 1.1, 1.9, 2), scatter(7, 1340, 256, WIDTH, 266, stage.trees, 1.1, 1.8, 2)]


def hollow_distance(stage):
    return [stars(70, 0, 0, WIDTH, 210), moon(1150, 170, 38), ridge(0, WIDTH, 236, 60, 150, 300, stage.far), place(1340, 250, pest_keep(), 0.95, 2),
            scatter(11, 0, 256, 1060, 266, stage.trees, 1.1, 1.9, 2), scatter(4, 1480, 256, WIDTH, 266, stage.trees, 1.2, 1.8, 2)]


DISTANCES = {MEADOW: meadow_distance, MARSH: marsh_distance, WOOD_STAGE: wood_distance, HOLLOW: hollow_distance}


def pebbles(stage, count, left, top, right, bottom):
    shades = (mix(stage.soil[0], "#ffffff", 0.2), mix(stage.soil[1], INK, 0.2))
    return [ellipse(dice.uniform(left, right), dice.uniform(top, bottom), dice.uniform(3, 8), dice.uniform(2, 4),
                    dice.choice(shades), stroke=None) for _ in range(count)]


def bed(stage):
    """The bare earth under the lawn, with a mound for each predator plant and the tracks on which the pests come."""
    earth = "M340 286H1310Q1500 280 1800 330V790Q1500 826 1310 814H340Q296 814 296 770V330Q296 286 340 286z"
    middles = [LAWN_TOP + 50 + 100 * lane for lane in range(LANES)]
    return [line(earth, mix(stage.land, stage.green[1], 0.6), 18), path(earth, stage.soil, stroke=edge(stage.soil), width=3),
            [line(f"M1330 {y + 22}q110-10 220 0t260 0", stage.soil[0], 44, stroke_opacity=0.45) for y in middles],
            pebbles(stage, 150, 310, 320, WIDTH, 790),
            [ellipse(350, y + 30, 40, 15, mix(stage.soil[1], INK, 0.25), stroke=None)
             + ellipse(350, y + 26, 34, 11, mix(stage.soil[0], "#ffffff", 0.1), stroke=None) for y in middles],
            scatter(26, 1330, 320, WIDTH, 790, [lambda: ground_mark(stage)], 0.6, 0.9)]


def backdrop(stage):
    greens = (lambda: leaves(stage.green), lambda: grass(stage.green))
    shade = tint(stage.green, INK, 0.2)
    land = (stage.land, mix(stage.land, stage.green[1], 0.6))
    return [box(0, 0, WIDTH, HORIZON + 20, 0, linear(0, 40, 0, 240, *stage.sky), stroke=None), DISTANCES[stage](stage),
            ridge(0, WIDTH, HORIZON + 2, 8, 90, HEIGHT, land), scatter(90, 0, 290, WIDTH, HEIGHT, [lambda: ground_mark(stage)], 0.7, 1.1),
            bed(stage), scatter(34, 0, 272, WIDTH, 280, greens, 0.3, 0.46, 2), scatter(30, 0, 276, WIDTH, 286, stage.plants, 0.4, 0.62, 2),
            place(140, 440, stage.landmarks[0]() if stage is not HOLLOW else dead_tree(), 1.6),
            pond(130, 620, 105, 56, stage.water, stage.soil[0]), place(110, 620, lily_pad(stage is not HOLLOW), 0.8),
            scatter(5, 10, 480, 250, 540, stage.plants, 0.5, 0.8), scatter(7, 10, 740, 250, 850, stage.plants, 0.6, 1.0),
            [place(282 + dice.uniform(-10, 2), y, dice.choice(greens)(), 0.42, 2) for y in range(340, 830, 52)],
            [place(x, y, dice.choice(stage.plants)(), dice.uniform(0.7, 1.0)) for y in range(360, 840, 100)
             for x in (dice.uniform(1570, 1640), dice.uniform(1690, 1780))],
            scatter(44, 0, 842, WIDTH, 856, greens, 0.36, 0.5, 2), scatter(22, 0, 890, WIDTH, 940, stage.plants, 0.6, 0.85),
            scatter(20, 0, 1005, WIDTH, 1030, [lambda: leaves(shade)], 1.0, 1.45),
            fireflies(36, 0, 120, WIDTH, 290) if stage in (HOLLOW, MARSH) else []]


def tile(stage, dark):
    turf = stage.turf[dark]
    marks = [at(dice.uniform(18, 82), dice.uniform(28, 84), tuft(mix(turf, stage.green[1], 0.38)), scale=dice.uniform(0.4, 0.6))
             for _ in range(dice.randint(2, 3))]
    if dice.random() < 0.45:
        marks.append(at(dice.uniform(22, 70), dice.uniform(26, 78), ground_mark(stage), scale=0.6))
    return [box(1, 5, 98, 95, 13, mix(turf, edge(stage.green), 0.55), stroke=None), box(1, 1, 98, 93, 13, turf, stroke=None),
            line("M8 18q1-10 11-11H80", "#ffffff", 3, stroke_opacity=0.2), marks]


def blocked_lane(stage):
    """Ploughed, stony earth on which nothing can stand."""
    furrows = "".join(f"M16 {y}" + "q54-7 108 0" * 8 for y in (26, 52, 78))
    rubble = (lambda: rock(tint(("#d0d2dc", "#8a8ca4"), stage.soil[0], 0.35)), lambda: grass(tint(stage.green, stage.soil[0], 0.5), 5))
    return [box(2, 4, 896, 92, 14, mix(stage.soil[1], INK, 0.1), stroke=None), line(furrows, mix(*stage.soil, 0.4), 13),
            pebbles(stage, 30, 14, 14, 886, 88), scatter(8, 40, 50, 860, 88, rubble, 0.3, 0.48, 2)]


def lawn(stage, open_lanes):
    return [[at(100 * column, 100 * row, tile(stage, (column + row) % 2)) for column in range(COLUMNS)]
            if row in open_lanes else at(0, 100 * row, blocked_lane(stage)) for row in range(LANES)]


def main():
    for stage in STAGES:
        dice.seed(stage.name)
        save(f"scenery/battle/battle_{stage.name}", WIDTH, HEIGHT, backdrop(stage), width=2)
        for suffix, open_lanes in OPEN_LANES.items():
            save(f"scenery/battle/lawn_{stage.name}{suffix}", 100 * COLUMNS, 100 * LANES, lawn(stage, open_lanes), width=2)
        save(f"scenery/battle/lane_blocked_{stage.name}", 100 * COLUMNS, 100, blocked_lane(stage), width=2)
        for dark, shade in enumerate(("light", "dark")):
            save(f"scenery/battle/tile_{stage.name}_{shade}", 100, 100, tile(stage, dark), width=2)


if __name__ == "__main__":
    main()
