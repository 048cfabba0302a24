#!/usr/bin/env python3
"""Draws the reward screens: the lucky wheel, the daily signs, the alchemist's workshop, the medals and the backdrops."""
import random

from drawing import *

dice = random.Random(15)


def bone(name, *parts, hidden=False):
    return group(*parts, id=name, **({"display": "none"} if hidden else {}))


def wheel():
    save("rewards/wheel_disc", 400, 400, dot(200, 200, 200, radial(200, 200, 200, "#d9d9d9", "#ffffff", "#ffffff")))
    bulbs = [at(420, 420, circle(*polar(392, 18 * i), 12, "#fffbe0" if i % 2 else "#ff6a55", width=4)) for i in range(20)]
    save("rewards/wheel_rim", 840, 840,
         circle(420, 420, 392, "none", width=54), circle(420, 420, 392, "none", stroke=linear(0, 0, 0, 840, *GOLD), width=40),
         bulbs)
    save("rewards/wheel_hub", 160, 160, blossom(80, 80, 74, WHITE, GOLD, petals=10, width=5), shine("M68 72q6-10 16-8", 5))
    save("rewards/wheel_pointer", 110, 150, path("M55 142C30 104 10 82 10 54a45 45 0 0 1 90 0C100 82 80 104 55 142z", RED, width=7),
         circle(55, 52, 17, GOLD), shine("M24 46q4-18 22-24"))
    save("rewards/wheel_stand", 760, 330, shadow(380, 302, 330, 24),
         path("M310 10H450L520 270H240z", WOOD, width=7), line("M352 150l-14 100M420 170l10 80", BARK[0], 6),
         [leaf(380 + side * x, 268, length, side * turn, paint, width=6) for side in (-1, 1)
          for x, length, turn, paint in ((150, 170, 38, FOREST), (190, 170, 72, GREEN))],
         box(150, 252, 460, 56, 26, BARK, width=7), shine("M186 268H330"),
         blossom(150, 268, 44), blossom(612, 272, 38, BLUE))


def daily_sign():
    save("rewards/daily_sign", 230, 400, cord("M58 8V70M172 8V70", "#d9b070", 7, rim=4),
         box(8, 54, 214, 338, 30, WOOD, width=6), box(22, 124, 186, 252, 20, CREAM, width=4),
         [circle(x, 72, 7, STEEL, width=3) for x in (58, 172)], leaf(24, 74, 52, -30), glow(115, 220, 88, "#ffd23f", 0.5))
    save("rewards/daily_branch", 1760, 110,
         [leaf(60 + 96 * i, 66, 60, dice.uniform(-55, 55), dice.choice((GREEN, FOREST))) for i in range(18)],
         cord("M20 74Q440 58 880 70T1740 68", WOOD[1], 24), line("M60 68Q440 53 880 65T1700 63", WOOD[0], 7),
         [blossom(252 + 251 * i, 62, 28, (PINK, WHITE, BLUE)[i % 3]) for i in range(6)])


def medals():
    for place, metal in enumerate((GOLD, STEEL, ("#f0b078", "#a85a28")), 1):
        save(f"rewards/medal_{place}", 110, 120, path("M30 60L16 114L38 104L50 116L58 70z", RED), path("M80 60L94 114L72 104L60 116L52 70z", RED),
             star(55, 52, 49, 42, metal, points=14), circle(55, 52, 32, metal[::-1], width=3), shine("M24 40q6-16 20-21", 5))


def pot():
    belly = "M104 112V88H196V112C252 130 274 176 274 216C274 284 222 318 150 318S26 284 26 216C26 176 48 130 104 112z"
    brew = "M39 190Q95 172 150 190T261 190C272 262 226 305 150 305S28 262 39 190z"
    bubbles = [circle(x, y, r, "#ffffff", fill_opacity=0.6, stroke=None) for x, y, r in ((104, 262, 11), (150, 238, 8), (190, 270, 14), (214, 232, 7), (80, 226, 6))]
    save("rewards/alchemist_pot", 300, 380,
         bone("glow", glow(150, 200, 150, "#ffe45c", 1), hidden=True), bone("shadow", shadow(150, 360, 124, 16)),
         cord("M78 296L56 356M222 296L244 356", SLATE[0], 14),
         bone("fire", path("M104 364C84 340 110 330 112 306C126 314 132 322 134 330C140 314 146 304 156 296C166 316 174 320 174 332C182 326 188 318 190 308C214 336 210 352 196 364z", ORANGE),
              patch("M132 360Q124 344 150 326Q176 346 168 360z", "#ffe872"), hidden=True),
         bone("jar", path(belly, ICE, fill_opacity=0.8, width=6),
              bone("brew", patch(brew, PURPLE), hidden=True), bone("gold", patch(brew, GOLD), hidden=True),
              bone("bubbles", bubbles, hidden=True), shine("M52 196q6-38 44-58", 11),
              bone("cork", path("M114 84L106 40Q150 26 194 40L186 84z", WOOD), leaf(152, 36, 34, 50), hidden=True),
              box(88, 72, 124, 30, 15, GOLD), shine("M104 82h34", 5),
              bone("lock", cord("M34 176Q150 236 266 176M36 262Q150 206 264 262", STEEL[1], 9, rim=4),
                   cord("M124 204V184a26 26 0 0 1 52 0V204", STEEL[0], 11), box(104, 198, 92, 78, 18, GOLD),
                   dot(150, 230, 11), line("M150 234V254", width=9), hidden=True)),
         bone("steam", [dot(x, y, r, "#e6d2ff", fill_opacity=0.85) for x, y, r in ((138, 56, 15), (164, 40, 19), (142, 20, 11))], hidden=True),
         bone("sparks", [sparkle(x, y, size) for x, y, size in ((44, 104, 22), (258, 86, 26), (280, 280, 16), (20, 286, 14))], hidden=True))


def alchemist():
    """A snail in a wizard's hat, with a flask on the boil."""
    eyes = [[cord(f"M{x + 4} 250L{x} 196", "#ffd9a0", 12), circle(x, 184, 29, WHITE), dot(x + 7, 186, 13), dot(x + 11, 180, 5, "#ffffff"),
             circle(x, 184, 29, "none", stroke="#f5a81c", width=4)] for x in (226, 292)]
    skin = ("#ffe6b8", "#f0a860")
    save("rewards/alchemist_snail", 400, 520, bone("shadow", shadow(190, 496, 176, 18)),
         bone("body", path("M14 488Q60 440 150 436L196 320H312Q330 420 300 466Q286 494 240 494H30z", skin, width=6),
              circle(116, 366, 100, TEAL, width=6), line("M122 372a16 16 0 1 1 14-24a38 38 0 0 1-62 46a62 62 0 0 1 92-84", INK, 6),
              shine("M40 336q14-40 52-54", 9), star(180, 410, 15, 7, GOLD, width=3), star(62, 424, 12, 5, GOLD, width=3)),
         bone("head", bone("hat", path("M150 226Q160 130 128 70Q110 44 78 58Q104 6 156 40Q226 96 256 206z", PURPLE, width=6),
                           star(184, 130, 20, 9, GOLD, width=4), circle(76, 62, 14, GOLD), path("M112 256Q150 186 280 190Q240 244 112 256z", PURPLE, width=6)),
              bone("antennae", eyes), ellipse(254, 292, 74, 66, skin, width=6), dot(212, 290, 13, "#ff8f8f", fill_opacity=0.6),
              path("M222 316Q226 386 270 410Q312 376 316 310Q270 336 222 316z", WHITE), path("M250 322Q272 350 292 318z", "#8a2a3c", width=4),
              path("M270 292Q236 284 214 318Q252 328 270 308Q290 326 326 308Q304 280 270 292z", WHITE)),
         bone("arms", cord("M296 430Q326 446 346 424", "#f7c488", 16), path("M342 346H366V374L390 418Q394 432 378 432H330Q314 432 318 418L342 374z", PINK),
              box(336, 336, 36, 14, 7, ICE, width=4), shine("M342 396l-8 18", 5), bone("fizz", circle(350, 318, 8, PINK, width=3), circle(366, 296, 6, PINK, width=3))))


def bottle(x, y):
    height, paint = dice.uniform(60, 96), tint(dice.choice((PINK, BLUE, GREEN, GOLD, PURPLE)), "#6b4a52", 0.35)
    body = box(x - 22, y - height + 18, 44, height - 18, 12, paint) if dice.random() < 0.5 else circle(x, y - 30, 30, paint)
    return [box(x - 9, y - height, 18, height - 30, 5, tint(ICE, "#6b4a52", 0.45)), body, box(x - 11, y - height - 10, 22, 14, 4, WOOD)]


def workshop():
    # The window keeps clear of the sides that a 4:3 screen crops, of the title that a 21:9 screen brings down onto it,
    # and of the pots and the alchemist.
    planks = [line(f"M{x} 0q{dice.uniform(-24, 24):.0f} 540 0 1080", "#3f2a38", 4, stroke_opacity=0.5) for x in range(90, 1920, 150)]
    lanterns = [[glow(x, y + 30, 230, "#ffd98a", 0.5), line(f"M{x} 0V{y}"), ellipse(x, y + 30, 24, 32, GOLD), path(f"M{x - 28} {y + 14}q28-44 56 0z", FOREST)]
                for x, y in ((420, 190), (1130, 150), (1830, 170))]
    shelves = [[[bottle(x, 270) for x in range(left + 40, left + 460, 76)], box(left, 270, 460, 22, 8, BARK)] for left in (540, 1240)]
    save("rewards/alchemist_workshop", 1920, 1080, box(0, 0, 1920, 1080, 0, ("#4c3350", "#8a5f48"), stroke=None), planks,
         circle(345, 340, 90, WOOD), circle(345, 340, 75, ("#2c3a86", "#7a6ad0")), dot(368, 316, 23, "#fff3c0"),
         [sparkle(x, y, 7) for x, y in ((306, 314), (319, 379), (381, 372))], line("M345 265V415M270 340H420", WOOD[1], 8),
         shelves, lanterns, box(-10, 860, 1940, 230, 0, BARK), line("M0 930H1920M0 1010H1920", "#4a2c20", 4),
         [leaf(x, -10, dice.uniform(70, 130), 180 + dice.uniform(-30, 30), FOREST, "#1d4a30", 3) for x in range(0, 1960, 56)],
         outline="#3a2434", width=3)


def meadow():
    clouds = [[ellipse(x + dx, y + dy, r * 1.5, r, "#ffffff", stroke=None) for dx, dy, r in ((-60, 10, 30), (0, -8, 44), (66, 12, 28))]
              for x, y in ((250, 600), (900, 70), (1700, 180))]
    grass = [leaf(x, 1100, dice.uniform(120, 230), dice.uniform(-28, 28), dice.choice((GREEN, FOREST)), "#2c7a3a", 3) for x in range(0, 1960, 44)]
    flowers = [blossom(x, dice.uniform(980, 1060), dice.uniform(22, 36), dice.choice((PINK, WHITE, BLUE)), edge="#7a5070", width=3) for x in range(30, 1920, 130)]
    save("rewards/mission_meadow", 1920, 1080, box(0, 0, 1920, 1080, 0, ("#7fd0f5", "#e8fbe6"), stroke=None), glow(1400, 40, 420, "#fff6c0"), clouds,
         patch("M0 720Q400 600 900 720T1920 660V1080H0z", ("#bfe68e", "#8fd070")), patch("M0 820Q600 740 1100 850T1920 820V1080H0z", ("#9bd860", "#58b040")),
         grass, flowers)


for draw in (wheel, daily_sign, medals, pot, alchemist, workshop, meadow):
    draw()
