#!/usr/bin/env python3
"""Draws the Verdimere wordmark, the garden behind it, and the loading veil's flower."""
from stages import *

WIDTH, HEIGHT = 2560, 1440
STROKE = 40

# The pen's path through each letter, from a baseline at y = 0, and the room that the letter takes.
LETTERS = {
    "V": ("M0-232Q34-96 84 0Q134-96 168-232", 190),
    "e": ("M4-68H116C116-160 0-160 0-68C0 6 70 12 108-14", 168),
    "r": ("M0 0V-136M0-76Q14-144 78-132", 120),
    "d": ("M116-68C116-160 0-160 0-68C0 24 116 24 116-68M116-226V0", 178),
    "i": ("M0-136V0", 62),
    "m": ("M0 0V-136M0-80C4-154 88-154 88-80V0M88-80C92-154 176-154 176-80V0", 232),
}


def set_word(word, left, baseline, arch):
    """Each letter's path with its place and tilt, along a shallow arch."""
    length = sum(LETTERS[letter][1] for letter in word)
    x = 0
    for letter in word:
        outline, room = LETTERS[letter]
        across = 2 * (x + room / 2) / length - 1
        yield outline, left + x, baseline - arch * (1 - across ** 2), across * 5
        x += room


def lettering():
    letters = list(set_word("Verdimere", 110, 440, 44))

    def pen(colour, width, dx=0, dy=0, **style):
        return [at(x + dx, y + dy, line(outline, colour, width, **style), turn=turn) for outline, x, y, turn in letters]

    face = linear(0, -230, 0, 20, "#f4ff9a", "#a6e64c", "#3fa632")
    return [pen(INK, STROKE + 72, dy=14), pen(INK, STROKE + 72), pen(CREAM[1], STROKE + 54, dy=6), pen(CREAM[0], STROKE + 54),
            pen(INK, STROKE + 20, dy=8), pen(INK, STROKE + 20), pen(FOREST[1], STROKE, dy=8), pen(face, STROKE),
            pen("#ffffff", 8, -8, -8, stroke_opacity=0.55)]


def foliage():
    fan = ((150, 400, 190, -100), (130, 330, 170, -62), (140, 250, 170, -34), (420, 300, 170, -22), (470, 300, 150, 20),
           (930, 290, 150, -18), (1000, 290, 180, 14), (1090, 300, 140, 40), (1330, 320, 170, 18), (1400, 350, 190, 52),
           (1420, 420, 180, 98), (330, 430, 170, -140), (1230, 430, 170, 138), (690, 410, 150, -132), (870, 410, 150, 132))
    return [leaf(x, y, length, turn, FOREST if index % 2 else TEAL, width=8) for index, (x, y, length, turn) in enumerate(fan)]


def wordmark():
    dice.seed(1)
    save("logo/logo_wordmark", 1640, 600, at(40, 0, foliage(), lettering(),
         blossom(766, 172, 56, PINK, width=8), leaf(290, 196, 130, 44, GREEN, width=8),
         blossom(780, 500, 46, WHITE, petals=8, width=7), blossom(96, 440, 44, GOLD, ORANGE, width=7),
         blossom(1470, 470, 42, PINK, width=7), sparkle(560, 130, 26), sparkle(1210, 170, 22), sparkle(1240, 130, 12)))


def garden():
    dice.seed(7)
    stage = MEADOW
    greens = (lambda: leaves(stage.green), lambda: grass(stage.green))
    deep = tint(stage.green, INK, 0.22)
    clouds = ((260, 330, 1.9), (820, 190, 1.2), (1820, 230, 1.5), (2340, 420, 2.0), (80, 640, 1.1), (2050, 660, 1.0))
    save("logo/logo_garden", WIDTH, HEIGHT,
         box(0, 0, WIDTH, 1000, 0, ("#48b0f0", "#a8e4f8", "#f4fce0"), stroke=None),
         glow(1280, 560, 900, "#fffbd0", 0.95), sunbeams(1280, 600, 1300, range(75, 300, 15), strength=0.4),
         [place(x, y, cloud(), size) for x, y, size in clouds],
         ridge(0, WIDTH, 900, 110, 300, 1100, stage.far), place(1530, 890, windmill(), 0.9, 2),
         ridge(0, WIDTH, 950, 50, 240, 1100, "#84c878"),
         scatter(5, 0, 960, 760, 985, stage.trees, 1.6, 2.6, 3), scatter(4, 1780, 960, WIDTH, 985, stage.trees, 1.6, 2.6, 3),
         ridge(0, WIDTH, 995, 24, 420, HEIGHT, (stage.land, "#58b048")),
         pond(1280, 1040, 520, 56, stage.water, "#d8ecb0"), ripples(14, 900, 1020, 1620, 1066, 60),
         place(1010, 1048, lily_pad(True), 0.8), place(1540, 1056, lily_pad(), 0.8), place(770, 1040, reeds(), 1.1),
         place(1790, 1040, reeds(), 1.0), place(330, 1090, mushroom_house(), 2.1, 3.4), place(2260, 1080, beehive(), 1.6, 3.2),
         scatter(70, 0, 1110, WIDTH, 1400, [lambda: tuft("#5cac44")], 1.0, 1.9),
         scatter(5, 0, 1150, 420, 1260, stage.plants[:4], 1.2, 1.8, 3), scatter(5, 2140, 1150, WIDTH, 1260, stage.plants[:4], 1.2, 1.8, 3),
         scatter(26, 0, 1450, WIDTH, 1480, greens, 1.0, 1.5, 3),
         [place(x, 1470, leaves(deep), size, 4) for x, size in ((60, 4.0), (300, 2.5), (2280, 2.6), (2510, 4.1))],
         place(190, 1470, tulip(RED), 3.4, 4), place(2390, 1470, daisy(), 3.4, 4))


def spinner():
    petals = [at(100, 100, ellipse(0, -58, 20, 32, tint(WHITE, PINK[1], index / 9)), turn=45 * index) for index in range(8)]
    save("logo/loading_flower", 200, 200, petals, circle(100, 100, 32, GOLD), dot(89, 89, 8, "#ffffff", fill_opacity=0.7))


if __name__ == "__main__":
    wordmark()
    garden()
    spinner()
