#!/usr/bin/env python3
"""Draws the world map's four panels and its nodes, and writes where the 100 levels lie on the trail.

The map is laid out as one long picture and then cut, so whatever crosses a cut is the same on both sides.
"""
import json

from icons import CROWN, SKULL, small
from stages import *

PANEL, HEIGHT = 1920, 1440
WIDTH = PANEL * len(STAGES)
HORIZON = 340
LEVELS_PER_STAGE = 25
NORMAL_LEVEL, BOSS_LEVEL = 0, 2
CROSSING = 800  # the y at which the trail bridges the river between two stages
BOSS_ROOM = 1.35  # the last step of a stage, in ordinary steps

# The trail's bends in each panel, from the stage's first level to its boss.
BENDS = (
    ((220, 800), (230, 1040), (450, 1120), (610, 940), (520, 700), (610, 490), (850, 470), (960, 680), (930, 960),
     (1090, 1130), (1320, 1060), (1330, 800), (1330, 560), (1540, 470), (1680, 600), (1700, 790)),
    ((200, 780), (240, 540), (470, 460), (700, 540), (640, 750), (450, 900), (500, 1110), (780, 1130), (980, 960),
     (1020, 680), (1140, 480), (1380, 500), (1400, 730), (1290, 950), (1420, 1120), (1640, 1060), (1710, 820)),
    ((200, 820), (270, 1070), (540, 1130), (820, 1110), (900, 900), (690, 790), (490, 700), (540, 490), (820, 460),
     (1090, 520), (1190, 780), (1230, 1050), (1440, 1120), (1530, 920), (1470, 660), (1620, 540), (1720, 760)),
    ((200, 780), (240, 530), (460, 470), (560, 680), (460, 930), (540, 1120), (780, 1100), (860, 850), (860, 580),
     (1050, 460), (1210, 610), (1160, 880), (1230, 1100), (1480, 1130), (1680, 1030), (1620, 800)),
)


def spline(bends, steps=16):
    """A Catmull-Rom curve through the bends, as close points."""
    padded = [bends[0], *bends, bends[-1]]
    points = []
    for span in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            points.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                                for a, b, c, d in zip(*span)))
    return points + [bends[-1]]


def level_spots(bends):
    points = spline(bends, 200)
    step = sum(map(math.dist, points, points[1:])) / (LEVELS_PER_STAGE - 2 + BOSS_ROOM)
    spots, walked = [points[0]], 0
    for before, point in zip(points, points[1:]):
        walked += math.dist(before, point)
        if walked >= step * len(spots) and len(spots) < LEVELS_PER_STAGE - 1:
            spots.append(point)
    return spots + [points[-1]]


def whole_trail():
    bends = [(-60, 700), (110, 700)]
    for index, stage_bends in enumerate(BENDS):
        left = PANEL * index
        if index:
            bends += [(left - 90, CROSSING), (left + 90, CROSSING)]
        bends += [(left + x, y) for x, y in stage_bends]
    return spline(bends, 8)


def across(colour_of):
    """A paint that holds each stage's colour and blends into the next at the cut."""
    colours = [colour_of(stage) for stage in STAGES]
    stops = [colours[0]]
    for colour, following in zip(colours, colours[1:] + colours[-1:]):
        stops += [colour] * 7 + [mix(colour, following, 0.5)]
    return linear(0, 0, WIDTH, 0, *stops)


def river(x):
    course = f"M{x} {HORIZON}q-50 110 0 230t0 230t0 230t0 230t0 230"
    return [line(course, "#e8d8a8", 112, stroke_linecap="butt"), line(course, "#3c8cb4", 88, stroke_linecap="butt"),
            line(course, "#6cc8e8", 78, stroke_linecap="butt"), line(course, "#ffffff", 5, dashes="30 70", stroke_opacity=0.6),
            [place(x + dx, HORIZON + dy, rock(), size) for dx, dy, size in ((-10, 8, 1.5), (-66, 26, 1.0), (56, 24, 1.1))]]


def bridge(x):
    rails = [plank(-92, y, 184, 11, 5, BARK) + plank(-98, y - 14, 16, 32, 5, BARK) + plank(82, y - 14, 16, 32, 5, BARK) for y in (-52, 38)]
    return at(x, CROSSING, [plank(left, -44, 21, 88) for left in range(-84, 84, 21)], rails, width=3)


class Planner:
    """Finds room for props beside the trail and remembers what was put where."""

    def __init__(self, trail):
        self.taken = [(x, y, 72) for x, y in trail]
        self.taken += [(PANEL * cut, y, 80) for cut in range(1, len(STAGES)) for y in range(HORIZON, HEIGHT, 50)]
        self.taken += [(PANEL * index + bends[-1][0], bends[-1][1] - 20, 110) for index, bends in enumerate(BENDS)]
        self.flat, self.standing = [], []

    def room(self, x, y):
        return min(math.hypot(x - a, y - b) - radius for a, b, radius in self.taken if abs(x - a) < 600 or a == 0)

    def widest(self, left):
        spots = [(left + x, y) for x in range(130, PANEL - 120, 30) for y in range(440, 1170, 30)]
        x, y = max(spots, key=lambda spot: self.room(*spot))
        return x, y, min(self.room(x, y), 140)

    def stand(self, x, y, radius, prop):
        self.taken.append((x, y, radius * 0.8))
        foot = y + radius * 0.85
        self.standing.append((foot, x, place(x, foot, prop, radius / 60)))

    def fill(self, left, tries, top, bottom, makers, least, most):
        for _ in range(tries):
            x, y, radius = left + dice.uniform(0, PANEL), dice.uniform(top, bottom), dice.uniform(least, most)
            if self.room(x, y) > radius * 0.75:
                self.stand(x, y, radius, dice.choice(makers)())

    def dig_pond(self, left, stage):
        x, y, radius = self.widest(left)
        self.taken.append((x, y, radius * 0.9))
        lilies = [] if stage is HOLLOW else [place(x - radius * 0.3, y, lily_pad(True), 0.8), place(x + radius * 0.4, y + radius * 0.25, lily_pad(), 0.6)]
        self.flat.append((x, [pond(x, y, radius, radius * 0.68, stage.water, mix(stage.land, stage.trail, 0.6)), lilies]))

    def plant(self, left, stage):
        self.stand(*self.widest(left), stage.landmarks[0]())
        for _ in range(4 if stage is MARSH else 1):
            self.dig_pond(left, stage)
        for landmark in stage.landmarks[1:]:
            x, y, radius = self.widest(left)
            self.stand(x, y, min(radius, 105), landmark())
        self.fill(left, 40, HORIZON - 50, HORIZON + 10, stage.trees, 42, 62)
        self.fill(left, 70, 1250, HEIGHT, stage.trees, 70, 100)
        self.fill(left, 60, 420, 1250, stage.trees, 58, 80)
        self.fill(left, 190, 380, HEIGHT, stage.plants, 28, 44)
        for _ in range(16):
            x, y = left + dice.uniform(200, PANEL - 200), dice.uniform(460, HEIGHT)
            colour = dice.choice(("#ffffff", stage.green[1]))
            self.flat.insert(0, (x, patch(blob(x, y, dice.uniform(100, 200), dice.uniform(40, 80)), colour, fill_opacity=0.1)))
        for _ in range(200):
            x, y = left + dice.uniform(0, PANEL), dice.uniform(380, HEIGHT)
            if self.room(x, y) > 0:
                self.flat.append((x, at(x, y, ground_mark(stage))))


def distance():
    clouds = [place(x + dice.uniform(-90, 90), dice.uniform(90, 250), cloud(), dice.uniform(0.6, 1.1), opacity=0.85)
              for x in range(200, 3 * PANEL - 200, 430)]
    haze = across(lambda stage: mix(stage.far, stage.sky[1], 0.5))
    return [box(0, 0, WIDTH, HORIZON + 40, 0, across(lambda stage: mix(*stage.sky, 0.25)), stroke=None),
            box(0, 0, WIDTH, HORIZON + 40, 0, linear(0, 100, 0, HORIZON, ("#fff4d8", 0), ("#fff4d8", 0.4)), stroke=None),
            sun(1150, 215, 40), sun(2 * PANEL + 1200, 240, 56), stars(70, 3 * PANEL + 150, 0, WIDTH, 270), moon(WIDTH - 620, 215, 46), clouds,
            ridge(0, WIDTH, 310, 90, 230, 400, haze), ridge(0, WIDTH, 330, 44, 170, 400, across(lambda stage: stage.far)),
            ridge(0, WIDTH, HORIZON, 12, 130, HEIGHT, across(lambda stage: stage.land))]


def draw_panels():
    dice.seed("world map")
    trail = whole_trail()
    planner = Planner(trail)
    for index, stage in enumerate(STAGES):
        planner.plant(PANEL * index, stage)
    backdrop = distance()
    cuts = range(PANEL, WIDTH, PANEL)
    rivers = [(x, river(x)) for x in cuts]
    standing = [(x, prop) for _, x, prop in sorted(planner.standing)]
    for index, stage in enumerate(STAGES):
        left = PANEL * index

        def near(items):
            return [item for x, item in items if left - 260 < x < left + PANEL + 260]

        course = polyline(near((point[0], point) for point in trail))
        road = [line(course, across(lambda s: mix(s.land, edge(s.soil), 0.45)), 74), line(course, across(lambda s: s.trail), 62)]
        save(f"scenery/map/map_{stage.name}", PANEL, HEIGHT,
             at(-left, 0, backdrop, near(planner.flat), near(rivers), road, near((x, bridge(x)) for x in cuts), near(standing)),
             fireflies(40, 150, 380, PANEL - 50, HEIGHT) if stage is HOLLOW else [], width=2)


def node(paint):
    """A round stone, 128 wide, whose face is centred 8 above the middle and takes the level's number."""
    return [shadow(64, 104, 62, 21), ellipse(64, 70, 57, 48, mix(paint[1], INK, 0.35)), ellipse(64, 56, 57, 48, paint),
            ellipse(64, 56, 47, 38, "none", stroke="#ffffff", stroke_opacity=0.35, width=3), shine("M22 42q8-18 28-22", 5)]


def boss_node(paint, badge):
    horn = path("M34 84Q2 66 10 26Q26 56 56 58z", CREAM)
    return [horn, at(192, 0, horn, flip=True), at(13, 22, node(paint), scale=1.3, width=4), small(96, 32, 0.46, badge)]


def draw_nodes():
    stone = ("#c8c8d8", "#80809c")
    pictures = {"locked": node(stone), "open": node(("#ffd85c", "#f0861c")), "done": node(("#9be04a", "#46a82c"))}
    for name, picture in pictures.items():
        save(f"scenery/map/map_node_{name}", 128, 128, picture)
    for name, paint, badge in (("boss", RED, SKULL), ("boss_locked", stone, SKULL), ("boss_done", PURPLE, CROWN)):
        save(f"scenery/map/map_node_{name}", 192, 192, boss_node(paint, badge))
    save("scenery/map/map_node_glow", 256, 256, glow(128, 128, 128, "#fff6a8", 1), at(128, 128, sunbeams(0, 0, 128, range(0, 360, 30), "#ffffff", 1)))


def write_positions():
    """Positions are from the middle of the stage's panel, y up."""
    rows = ["stage\tlevelPos"]
    for index, bends in enumerate(BENDS):
        levels = [{"Level": index * LEVELS_PER_STAGE + level, "X": round(x - PANEL / 2), "Y": round(HEIGHT / 2 - y),
                   "LevelType": BOSS_LEVEL if level == LEVELS_PER_STAGE else NORMAL_LEVEL}
                  for level, (x, y) in enumerate(level_spots(bends), 1)]
        rows.append(f"STAGE_{index + 1}\t{json.dumps(levels, separators=(',', ':'))}")
    (CONTENT / "Configs").mkdir(exist_ok=True)
    (CONTENT / "Configs" / "ConfigLevelPos.tsv").write_text("\n".join(rows) + "\n")


if __name__ == "__main__":
    draw_panels()
    draw_nodes()
    write_positions()
