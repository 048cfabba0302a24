"""The four stages' colours and what grows in each; the battle backdrops and the world map share them."""
from dataclasses import dataclass

from props import *

SPRING = ("#8fd65c", "#3c9a44")
SEDGE = ("#7fcf8c", "#2c8468")
MAPLE = ("#ff9c48", "#cc4428")
BIRCH = ("#ffd95c", "#e08c28")
OLIVE = ("#b4b04c", "#6c7430")
NIGHT = ("#4f8a98", "#2a4668")
GLOW_BLUE = ("#8cf4ff", "#3894d8")
GLOW_PINK = ("#ff9cf0", "#a848c8")


@dataclass(frozen=True)
class Stage:
    name: str
    sky: tuple  # zenith, horizon
    far: str  # the hills on the horizon
    land: str
    soil: tuple
    turf: tuple  # the light and the dark lawn tile
    green: tuple
    water: tuple
    trail: str
    trees: tuple  # these three hold functions that each draw one prop
    plants: tuple
    landmarks: tuple


MEADOW = Stage(
    "meadow", sky=("#6cc4f4", "#e0f8f0"), far="#9cd8b0", land="#9cd462", soil=("#a87448", "#7c5034"),
    turf=("#acdc78", "#98d06c"), green=SPRING, water=("#9ce4f8", "#48b0e0"), trail="#f6dfa8",
    trees=(lambda: tree(SPRING), lambda: tree(SPRING, RED), lambda: tree(FOREST), lambda: tree(("#ffd0e4", "#f080b0"))),
    plants=(daisy, lambda: tulip(RED), lambda: tulip(PINK), lambda: daisy(GOLD, petals=10, heart=BARK),
            lambda: bush(SPRING, WHITE), lambda: leaves(SPRING), bluebell),
    landmarks=(mushroom_house, windmill, beehive, watering_can, flower_pot))
MARSH = Stage(
    "marsh", sky=("#70c8d0", "#f0fadc"), far="#90ccbc", land="#6cbc8c", soil=("#7c7c58", "#525a44"),
    turf=("#9cdcac", "#86cea0"), green=SEDGE, water=("#8ce0dc", "#389cb8"), trail="#e4dcb0",
    trees=(lambda: willow(SEDGE), lambda: willow(("#b4e07c", "#549c58")), lambda: tree(SEDGE)),
    plants=(lambda: reeds(SEDGE), lambda: reeds(SPRING), lambda: grass(SEDGE), lambda: bluebell(PURPLE, SEDGE),
            lambda: leaves(SEDGE), lambda: rock(("#b4ccc0", "#68887c"))),
    landmarks=(stilt_hut, lambda: willow(SPRING), lantern))
WOOD_STAGE = Stage(
    "wood", sky=("#f4907c", "#ffe8a4"), far="#e8a078", land="#dcb058", soil=("#a4603c", "#703c2c"),
    turf=("#e0d484", "#d2c272"), green=OLIVE, water=("#a4dce0", "#5098bc"), trail="#fceac0",
    trees=(lambda: tree(MAPLE), lambda: tree(BIRCH), lambda: tree(("#f0705c", "#a82c3c")), lambda: pine(OLIVE)),
    plants=(mushroom, pumpkin, acorn, lambda: bush(MAPLE), lambda: fern(BIRCH), lambda: grass(OLIVE), lambda: leaves(MAPLE)),
    landmarks=(lambda: mushroom_house(ORANGE), pumpkin, stump, lambda: tree(BIRCH, RED), mushroom))
HOLLOW = Stage(
    "hollow", sky=("#241c54", "#8058a8"), far="#544088", land="#585488", soil=("#54446c", "#342a4c"),
    turf=("#8cb0b4", "#7ca0ac"), green=NIGHT, water=("#b8f078", "#48a870"), trail="#b4a4d0",
    trees=(dead_tree, dead_tree, lambda: pine(NIGHT)),
    plants=(lambda: mushroom(GLOW_BLUE, True), lambda: mushroom(GLOW_PINK, True), crystals, bramble, bramble,
            lambda: grass(NIGHT), lambda: rock(("#8c84ac", "#4c446c"))),
    landmarks=(pest_keep, lambda: mushroom(GLOW_BLUE, True), crystals, lambda: mushroom(GLOW_PINK, True)))

STAGES = (MEADOW, MARSH, WOOD_STAGE, HOLLOW)


def ground_mark(stage):
    """Something small and flat, that a creature may walk over."""
    if dice.random() < 0.6:
        return tuft(mix(stage.land, stage.green[1], 0.7))
    if stage is WOOD_STAGE:
        return frond(0, 0, 24, dice.uniform(50, 130), dice.choice((MAPLE, BIRCH)), 1.2)
    if stage is HOLLOW:
        return glow(0, 0, 14, GLOW_BLUE[0], 0.5) + dot(0, 0, 3, "#d8fcff")
    colour = dice.choice(("#ffffff", "#ffd0e4" if stage is MEADOW else "#d8ccff"))
    return [dot(*polar(5, 72 * i), 3.6, colour) for i in range(5)] + [dot(0, 0, 3, "#ffd23f")]


def moon(x, y, radius):
    craters = [dot(x + dx * radius, y + dy * radius, size * radius, "#e0d8b8")
               for dx, dy, size in ((-0.35, -0.2, 0.2), (0.3, 0.35, 0.24), (0.3, -0.45, 0.11))]
    return [glow(x, y, radius * 3.4, "#e8dcff", 0.55), dot(x, y, radius, "#fff8dc"), craters]


def sun(x, y, radius):
    return [glow(x, y, radius * 4.5, "#fff6b8", 0.9), dot(x, y, radius, "#fffbe0")]


def stars(count, left, top, right, bottom):
    return [sparkle(dice.uniform(left, right), dice.uniform(top, bottom), dice.uniform(3, 9), "#f4ecff") for _ in range(count)]
