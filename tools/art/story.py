#!/usr/bin/env python3
"""Draws the films' sets, the four stolen seeds, and the cards and posters of the cinematic list."""
from battlefields import DISTANCES
from stages import *

WIDTH, HEIGHT = 2400, 1350
HORIZON = 720
DISTANCE_SCALE = 1.75  # the battle's skyline, seen from closer
SEEDS = {"meadow": (("#d8ff7a", "#46a82c"), lambda: leaf(60, 112, 56, 0, WHITE, INK, 3)),
         "marsh": (("#a8f0ff", "#2a78d8"), lambda: line("M36 78q12-14 24 0t24 0M36 98q12-14 24 0t24 0", "#ffffff", 7)),
         "wood": (("#ffe872", "#e8641c"), lambda: star(60, 86, 27, 13, WHITE, width=3)),
         "hollow": (("#ffd0f0", "#c048c8"), lambda: blossom(60, 86, 27, WHITE, width=3))}
POSTERS = {"boss1": (MEADOW, "boss_worm", "avatar_worm", "tower_caterpillar"),
           "boss2": (MARSH, "boss_beetle_king", "avatar_kingbeetle", "tower_dung_beetle"),
           "boss3": (WOOD_STAGE, "boss_scorpion_king", "avatar_scorpion", "tower_shield_bug"),
           "ending": (HOLLOW, "boss_hornet_queen", "avatar_hornetqueen", "tower_butterfly")}


def home_distance(stage):
    """Open in the middle, where the great tree stands."""
    return [sunbeams(640, 20, 420, range(-75, 90, 25)), sun(640, 20, 34),
            [place(x, y, cloud(), size) for x, y, size in ((430, 110, 0.6), (1290, 50, 0.7), (1500, 140, 0.5))],
            ridge(0, 1800, 222, 60, 210, 300, stage.far), ridge(0, 1800, 244, 26, 170, 300, "#84c878"),
            scatter(3, 280, 254, 520, 260, stage.trees, 0.8, 1.1, 2), scatter(3, 1420, 254, 1660, 260, stage.trees, 0.8, 1.1, 2),
            place(570, 266, mushroom_house(), 0.9, 2), place(1350, 262, windmill(), 0.85, 2)]


def film_set(stage, distance):
    """A clearing at the height of an insect's eyes, bare in the middle for the cast."""
    dice.seed(stage.name)
    land = (stage.land, mix(stage.land, stage.green[1], 0.6))
    greens = (lambda: leaves(stage.green), lambda: grass(stage.green))
    return [box(0, 0, WIDTH, HORIZON + 20, 0, linear(0, 120, 0, HORIZON - 60, *stage.sky), stroke=None),
            stars(50, 0, 0, WIDTH, 300) if stage is HOLLOW else [],
            at(-480, HORIZON - 262 * DISTANCE_SCALE, distance(stage), scale=DISTANCE_SCALE),
            ridge(0, WIDTH, HORIZON + 6, 12, 150, HEIGHT, land), scatter(26, 0, HORIZON + 16, WIDTH, HORIZON + 34, greens, 0.5, 0.8, 2),
            scatter(18, 0, HORIZON + 36, WIDTH, HORIZON + 70, stage.plants, 0.7, 1.1, 2),
            ellipse(WIDTH / 2, 965, 1080, 115, mix(stage.trail, stage.land, 0.45), stroke=None),
            scatter(50, 0, 810, WIDTH, HEIGHT, [lambda: ground_mark(stage)], 1.1, 1.8),
            scatter(2, 60, 860, 300, 930, stage.plants, 2.2, 2.8), scatter(2, 2100, 860, 2340, 930, stage.plants, 2.2, 2.8),
            scatter(14, 0, 1250, WIDTH, 1290, stage.plants, 1.3, 1.8),
            scatter(16, 0, 1380, WIDTH, 1410, [lambda: leaves(tint(stage.green, INK, 0.2))], 1.9, 2.5),
            fireflies(40, 0, 400, WIDTH, 900) if stage in (HOLLOW, MARSH) else []]


def seed(name):
    paint, emblem = SEEDS[name]
    return [path("M60 10C100 44 112 80 98 106C84 134 36 134 22 106C8 80 20 44 60 10z", paint), emblem(), shine("M46 42q-14 16-16 34")]


def boulder():
    """The dung beetle's life's work."""
    dice.seed("boulder")
    spots = [(200 + x, 200 + y) for x, y in (polar(dice.uniform(40, 145), turn) for turn in range(0, 360, 28))]
    return [circle(200, 200, 190, BARK, width=8), [ellipse(x, y, dice.uniform(10, 26), dice.uniform(8, 16), "#4a2c20", stroke=None) for x, y in spots],
            leaf(150, 150, 70, -40), blossom(270, 250, 34, WHITE), shine("M70 150q26-66 92-84", 12)]


def borrowed(name, x, y, scale):
    """Another picture, with its top left corner at (x, y) and its ids made its own."""
    text = next((CONTENT / "art").rglob(f"{name}.svg")).read_text()
    inside = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    inside = inside.replace(' id="', f' id="{name}-').replace("url(#", f"url(#{name}-")
    return f'<g transform="translate({x} {y}) scale({scale})" stroke="none">{inside}</g>'


def poster(stage, *figures):
    dice.seed(stage.name)
    return [box(0, 0, 960, 400, 0, stage.sky, stroke=None), stars(24, 0, 0, 960, 260) if stage is HOLLOW else sun(480, 190, 40),
            ridge(0, 960, 340, 60, 170, 420, stage.far), scatter(6, 0, 380, 960, 390, stage.trees, 1.0, 1.5, 2),
            ridge(0, 960, 385, 12, 120, 540, (stage.land, mix(stage.land, stage.green[1], 0.6))), figures,
            scatter(7, 0, 560, 960, 575, stage.plants, 0.7, 1.0)]


def card(paint, *emblem):
    return [box(6, 6, 188, 188, 30, paint, width=6), box(17, 17, 166, 166, 21, "#ffffff", stroke=None, fill_opacity=0.25), emblem]


def main():
    for stage in STAGES:
        save(f"story/story_{stage.name}", WIDTH, HEIGHT, film_set(stage, DISTANCES[stage]), width=2)
        save(f"story/story_seed_{stage.name}", 120, 140, seed(stage.name))
    save("story/story_home", WIDTH, HEIGHT, film_set(MEADOW, home_distance), width=2)
    save("story/story_boulder", 400, 400, boulder())
    save("story/story_star", 600, 600, star(300, 312, 290, 170, "#ffffff", stroke="#ffffff", width=16))
    save("story/story_petal", 40, 40, patch("M20 38C0 26 4 4 15 3l5 6l5-6C36 4 40 26 20 38z", PINK))
    for film, (stage, boss, avatar, hero) in POSTERS.items():
        save(f"story/poster_{film}", 960, 540,
             poster(stage, borrowed(hero, 70, 260, 1.25), glow(420, 200, 130, "#ffffff", 0.9), at(360, 125, seed(stage.name), width=5),
                    borrowed(boss, 470, 50, 0.98)), width=2)
        save(f"story/story_card_{film}", 200, 200, card(stage.sky, borrowed(avatar, 22, 22, 0.78)))
    save("story/poster_opening", 960, 540,
         poster(MEADOW, borrowed("menu_tree_4", 200, -20, 0.56), borrowed("tower_lady_bug", 110, 310, 1),
                borrowed("enemy_fire_ant", 660, 310, 1)), width=2)
    save("story/story_card_opening", 200, 200, card(MEADOW.sky, borrowed("menu_tree_4", 8, 6, 0.185)))
    save("story/story_card_locked", 200, 200, card(SLATE))


if __name__ == "__main__":
    main()
