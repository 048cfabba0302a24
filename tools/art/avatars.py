#!/usr/bin/env python3
"""Draws the portraits that a player can choose from, each also round for the leaderboard, and writes their table."""
from drawing import *

SIDE = 200
DARK = ("#6a5878", "#382a48")
LIME = ("#c8f070", "#68b838")


def both(*parts):
    """Shapes of the left side, and their mirror image."""
    return [at(0, 0, parts), at(0, 0, parts, flip=True)]


def face(paint, rx=52, ry=46, mouth=INK):
    eye = [ellipse(-21, 4, 14, 17, "#ffffff", width=3.5), dot(-18, 6, 8), dot(-21, 2, 3, "#ffffff")]
    blush = ellipse(-36, 27, 8, 5, "#ff8a9a", stroke=None, fill_opacity=0.8)
    return [ellipse(0, 10, rx, ry, paint), both(eye, blush), line("M-11 31Q0 43 11 31", mouth, 4)]


def feelers(tip):
    return both(line("M-16-30Q-20-58-40-64"), circle(-42, -64, 8, tip, width=4))


def bee_nurse():
    cap = [path("M-34-22L-40-52Q0-70 40-52L34-22Q0-32-34-22z", WHITE), line("M0-54v16M-8-46h16", "#3cb878", 7)]
    return [both(at(-54, -6, ellipse(0, 0, 18, 32, ICE), turn=-38)), face(GOLD), cap]


def ladybug():
    return [ellipse(0, -4, 68, 60, RED), both(dot(-44, -32, 9), dot(-20, -48, 7)), feelers(GOLD), face(DARK, 48, 42, "#ffd0dc")]


def caterpillar():
    return [circle(44, 34, 26, FOREST), circle(-44, 34, 26, FOREST), feelers(RED), face(LIME), leaf(0, -32, 34, 16, FOREST)]


def butterfly():
    wing = [path("M-20 0C-30-70-84-64-76-14Q-72 6-52 12C-82 30-56 70-20 40z", PINK), dot(-58, -28, 8, "#ffffff")]
    return [both(wing), feelers(BLUE), face(("#e8d4ff", "#a880e8"), 46, 44)]


def mantis():
    head = path("M-62-12Q0-50 62-12Q50 40 0 66Q-50 40-62-12z", GREEN)
    eye = [circle(-40, -10, 22, "#fffbd0"), dot(-35, -7, 10), dot(-39, -12, 4, "#ffffff")]
    return [both(line("M-8-28Q-12-62-34-72")), head, both(eye), line("M-11 34Q0 45 11 34")]


def stag_beetle():
    antler = path("M-34-18C-66-40-54-72-22-78L-32-62L-16-56L-30-46L-12-28z", ORANGE)
    return [both(antler), face(WOOD, 56, 46)]


def dragonfly():
    wings = [at(-52, y, ellipse(0, 0, 28, 12, ICE, width=4), turn=turn) for y, turn in ((-22, 28), (14, -10))]
    goggles = [line("M-44-18Q0-36 44-18", "#8a5530", 9), both(circle(-18, -34, 15, GOLD, width=4))]
    return [both(wings), face(BLUE, 48, 46), goggles]


def army_ant():
    helmet = [path("M-56-10C-56-64 56-64 56-10Q0-26-56-10z", FOREST), star(0, -34, 12, 5, GOLD, width=2.5)]
    return [feelers(ORANGE), face(("#ffa878", "#d85a34")), helmet]


def moth():
    plume = leaf(-14, -28, 54, -32, CREAM)
    return [both(plume), [circle(x, y, 17, WHITE, width=4) for x, y in ((-44, 42), (44, 42), (-22, 54), (22, 54), (0, 58))], face(("#f4dcc0", "#c8a078"), 50, 42)]


def milkweed():
    return [[at(0, 4, ellipse(0, -48, 21, 25, PURPLE), turn=turn) for turn in range(0, 360, 45)], at(0, -4, face(GOLD, 48, 46), scale=0.92)]


AVATARS = (("Bee_Nurse", bee_nurse, TEAL), ("Lady_Bug", ladybug, GREEN), ("Caterpillar", caterpillar, ORANGE),
           ("Butterfly", butterfly, BLUE), ("Mantis", mantis, PURPLE), ("Stag_Beetle", stag_beetle, FOREST),
           ("Dragon_Fly", dragonfly, PINK), ("Army_Ant", army_ant, GOLD), ("Moth", moth, SLATE), ("Milkweed", milkweed, ICE))

if __name__ == "__main__":
    rows = ["id\timgName"]
    for number_in_table, (name, portrait, ground) in enumerate(AVATARS, 1):
        paint = tint(ground, "#ffffff", 0.3)
        halo = glow(100, 100, 90, "#ffffff", 0.6)
        save(f"menus/avatars/img_{name}", SIDE, SIDE, box(4, 4, 192, 192, 36, paint, width=6), halo, at(100, 108, portrait(), scale=1.12))
        save(f"menus/avatars/img_{name}_lb", SIDE, SIDE, circle(100, 100, 96, paint, width=6), halo, at(100, 104, portrait()))
        rows.append(f"{number_in_table}\timg_{name}")
    (CONTENT / "Configs" / "ConfigAvatar.tsv").write_text("\n".join(rows) + "\n")
