#!/usr/bin/env python3
"""Draws the mini-game hub: its fairground backdrop, a card for each game in its playable and its locked look, the lock, the
plays ticket, the marks of a mission icon, the games' emblems, and the three pictures of every tower that a mission gives.
Run it after the three games' scripts: its cards show their creeps."""
import math
import random
import re

from icons import AMBER, GENE, NECTAR, padlock, small
from minigames_cast import *
from props import *

dice.seed(30)
HUB = "minigames/hub"
WIDTH, HEIGHT = 2600, 1460  # covers every window from 4:3 to 21:9; a 16:9 window shows the middle 1920x1080
CARD_W, CARD_H = 520, 720
SCENE_H = 440  # the picture at the top of a card; below it the card is a cream panel for its counter, icons and button
MISSION_TOWERS = ["TOWER_MATABELE_ANT_NURSE", "TOWER_CRICKET_SINGER", "TOWER_SPIDER_WEAVER",
                  "TOWER_BEE_NURSE", "TOWER_BEETLE_TRUMPETER", "TOWER_STINKBUG_CHEMIST",
                  "TOWER_LADYBUG_DOCTOR", "TOWER_CICADAS_DRUMMER", "TOWER_HAIRY_CATERPILLAR"]
# Each game's frame colour follows its reward: nectar gold, genes teal-violet, amber orange.
GAMES = {"stingfall": (("#ffd23f", "#e8741c"), NECTAR), "hoopgrub": (("#4fd0c0", "#7040c0"), GENE),
         "cyclopuff": (("#ffb648", "#c2400e"), AMBER)}


def bunting(left, right, y, sag, colours):
    flags, count = [], int((right - left) / 90)
    for i in range(count):
        x = left + (right - left) * (i + 0.5) / count
        drop = sag * (1 - ((x - left) / (right - left) * 2 - 1) ** 2)
        flags.append(path(f"M{x - 30:.0f} {y + drop - 4:.0f}L{x + 30:.0f} {y + drop + 4:.0f}L{x:.0f} {y + drop + 62:.0f}z",
                          colours[i % len(colours)], stroke="#7a5a48", width=3))
    rope = f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}"
    return [line(rope, "#7a5a48", 4), flags]


def tent(x, y, w, h, stripes):
    """A striped fair tent standing at (x, y)."""
    half = w / 2
    panels = []
    for i in range(6):
        a, b = x - half + w * i / 6, x - half + w * (i + 1) / 6
        panels.append(path(f"M{x:.0f} {y - h:.0f}L{a:.0f} {y - h * 0.55:.0f}H{b:.0f}z", stripes[i % 2], stroke="#8a5a58", width=3))
    walls = [box(x - half + w * i / 6, y - h * 0.55, w / 6, h * 0.55, 0, stripes[(i + 1) % 2], stroke="#8a5a58", width=3) for i in range(6)]
    scallop = "".join(f"M{x - half + w * i / 6:.0f} {y - h * 0.55:.0f}q{w / 12:.0f} {h * 0.12:.0f} {w / 6:.0f} 0z" for i in range(6))
    return [shadow(x, y, half * 1.05, 18), walls, path(f"M{x - 40:.0f} {y:.0f}V{y - h * 0.3:.0f}Q{x:.0f} {y - h * 0.42:.0f} {x + 40:.0f} {y - h * 0.3:.0f}V{y:.0f}z",
                                                       "#5a3a48", stroke="#8a5a58", width=3),
            panels, path(scallop, stripes[0], stroke="#8a5a58", width=3), line(f"M{x:.0f} {y - h:.0f}v-50", "#8a5a58", 4),
            path(f"M{x:.0f} {y - h - 50:.0f}l40 12l-40 12z", RED, stroke="#8a5a58", width=3)]


def signpost(x, y):
    arrows = [(-18, 300, -1, GAMES["stingfall"][0]), (8, 230, 1, GAMES["hoopgrub"][0]), (-6, 160, -1, GAMES["cyclopuff"][0])]
    boards = [at(x, y - h, path("M-10-26H110L140 0L110 26H-10z" if side > 0 else "M10-26H-110L-140 0L-110 26H10z", paint,
                                stroke="#6a4830", width=4), turn=turn) for turn, h, side, paint in arrows]
    return [shadow(x, y, 60, 12), box(x - 12, y - 340, 24, 340, 8, WOOD, stroke="#6a4830", width=4), boards,
            frond(x - 10, y, 80, -40, FOREST), frond(x + 10, y, 70, 36, GREEN)]


def backdrop():
    sky = [box(0, 0, WIDTH, 1000, 0, ("#62c0f2", "#a8e0fa", "#fdf6cf"), stroke=None),
           at(1300, 260, sunbeams(0, 0, 1200, range(0, 360, 20), strength=0.22)), glow(1300, 260, 300, "#fffbd0", 0.9),
           [place(x, y, cloud(), s, rim=0) for x, y, s in ((340, 200, 1.6), (2200, 160, 1.9), (1780, 330, 1.1), (760, 380, 1))]]
    far = [ridge(0, WIDTH, 760, 120, 560, HEIGHT, ("#a8d8d8", "#c4e8c8"), stroke=None),
           treeline(0, WIDTH, 830, 56, "#8ccaa0"), ridge(0, WIDTH, 870, 50, 640, HEIGHT, ("#bce67c", "#7cc64e"), stroke=None),
           at(0, 0, tent(560, 900, 360, 330, ("#ffe2a0", "#ff8a70")), tent(2090, 910, 400, 360, ("#d8f4ff", "#8cc8f0")), tent(1300, 860, 260, 250, ("#f2e0ff", "#b890f0"))),
           [place(x, y, tree(paint, fruit), size, rim=2) for x, y, paint, fruit, size in (
               (120, 920, FOREST, None, 2.6), (300, 900, GREEN, RED, 1.8), (2330, 900, GREEN, ORANGE, 1.9), (2500, 930, FOREST, None, 2.6))]]
    lawn = [ridge(0, WIDTH, 960, 24, 900, HEIGHT, ("#a4dc5c", "#58b040"), stroke=None),
            mass("M1120 1040C1090 1140 930 1260 840 1470H1760C1670 1260 1510 1140 1480 1040z", ("#f8e4b0", "#e0b878"), width=3),
            [ellipse(x, y, r, r * 0.4, "#d0a468", stroke=None, fill_opacity=0.6)
             for x, y, r in ((1200, 1120, 20), (1390, 1170, 26), (1110, 1280, 30), (1470, 1350, 38), (1240, 1420, 42))],
            place(86, 1180, signpost(0, 0), 0.6, rim=3),  # in the strip left of the cards that a 16:9 window shows
            [scatter(24, left, 990, right, HEIGHT, [lambda: tuft("#4ca43c")], 1, 2) for left, right in ((0, 900), (1700, WIDTH))],
            [place(x, y, maker(), s) for x, y, maker, s in (
                (110, 1360, lambda: daisy(), 1.6), (480, 1400, lambda: tulip(RED), 1.5), (2150, 1380, lambda: tulip(PINK), 1.6),
                (2470, 1330, bluebell, 1.5), (700, 1300, lambda: bush(FOREST, PINK), 1.3), (1930, 1290, lambda: bush(FOREST, GOLD), 1.4),
                (2340, 1210, mushroom, 1.3), (880, 1130, lambda: grass(GREEN), 0.9))]]
    garland = [bunting(-40, 1000, 70, 70, [RED, GOLD, TEAL, PINK, BLUE]), bunting(1600, WIDTH + 40, 60, 80, [GOLD, PURPLE, GREEN, RED, ORANGE]),
               bunting(760, 1840, 40, 40, [TEAL, PINK, GOLD])]
    save(f"{HUB}/mg_hub_backdrop", WIDTH, HEIGHT, sky, far, lawn, garland, outline="#3a4a3a", width=3)


# The top 100 of a card's picture is kept to sky: the card's title stands there.
def sky_scene(top, bottom, *parts):
    return [box(14, 14, CARD_W - 28, SCENE_H, 34, (top, bottom), stroke=None), *parts]


def card_stingfall():
    """Bumble dashes under a shower of pests and nectar."""
    bombs = [embed("minigames/stingfall/sf_bomber.svg", x - 55, y - 55, 0.5) for x, y in ((100, 170), (290, 150), (440, 230))]  # after minigames_stingfall.py
    drops = [small(x, y, 0.42, NECTAR) for x, y in ((200, 135), (470, 140), (60, 280))]
    streaks = [line(f"M{x} {y - 70}v50", "#ffffff", 6, stroke_opacity=0.6) for x, y in ((100, 170), (290, 150), (440, 230))]
    ground = [patch(f"M14 360Q260 330 {CARD_W - 14} 360V{SCENE_H + 14}H14z", ("#a4dc5c", "#58b040")),
              [at(x, 372, tuft("#3c8c34"), scale=1.4) for x in (60, 170, 420, 470)]]
    return sky_scene("#7fd0f5", "#e8fbe6", glow(420, 110, 150, "#fffbd0"), streaks, bombs, drops, ground,
                     at(150, 196, bumble(bones=False), scale=1.2))


def card_hoopgrub():
    """Hoop throws a berry at a hoop on a turning ring of dots."""
    ring = [circle(300, 270, 130, "none", stroke="#ffffff", width=10, stroke_opacity=0.5),
            [circle(300 + 130 * math.sin(math.radians(a)), 270 - 130 * math.cos(math.radians(a)), 12, GOLD if a % 90 == 0 else "#ffffff", width=3)
             for a in range(0, 360, 30)]]
    hoop = [cord("M420 370V180", WOOD[1], 10, rim=4), ellipse(400, 170, 56, 18, "none", stroke=INK, width=14),
            ellipse(400, 170, 56, 18, "none", stroke=RED[1], width=7), path("M350 176L362 230H438L450 176", "none", stroke="#ffffff", width=3)]
    berry = [circle(300, 126, 26, RED), shine("M290 116q4-8 12-8", 5), leaf(300, 102, 20, 20), line("M180 230Q220 130 290 126", "#ffffff", 5, stroke_opacity=0.6, dashes="10 12")]
    ground = patch(f"M14 370Q260 350 {CARD_W - 14} 370V{SCENE_H + 14}H14z", ("#9bd860", "#58b040"))
    return sky_scene("#b4a0f0", "#e8f6ff", ring, hoop, ground, at(40, 200, hoop_grub(bones=False), scale=1.2), berry)


def card_cyclopuff():
    """Puff bumps a June beetle high in a tall sky."""
    beetle = embed("minigames/cyclopuff/cp_june_normal.svg", 290, 110, 0.9)  # run minigames_cyclopuff.py first
    stars = [star(x, y, 16, 7, "#ffffff", width=3) for x, y in ((270, 130), (470, 290), (240, 250))]
    clouds = [place(x, y, cloud(), s, rim=0) for x, y, s in ((134, 330, 0.95), (386, 380, 0.95))]  # inside the frame
    amber = [small(x, y, 0.4, AMBER) for x, y in ((80, 140), (470, 330))]
    return sky_scene("#4a8ae0", "#ffd8b8", clouds, stars, beetle, amber, at(70, 170, puff(bones=False), scale=1.25))


def desaturate(text):
    """The same drawing greyed and darkened, for a game that the player cannot play yet."""
    def grey(match):
        r, g, b = (int(match.group(0)[i:i + 2], 16) for i in (1, 3, 5))
        level = round((0.3 * r + 0.59 * g + 0.11 * b) * 0.78)
        return "#" + "".join(f"{min(255, round(level * k)):02x}" for k in (0.96, 0.98, 1.1))
    text = text.replace('id="', 'id="grey_').replace("url(#", "url(#grey_")  # its gradients are its own, not the playable card's
    return re.sub(r"#[0-9a-fA-F]{6}\b", grey, text)


def cards():
    scenes = {"stingfall": card_stingfall, "hoopgrub": card_hoopgrub, "cyclopuff": card_cyclopuff}
    for game, scene in scenes.items():
        frame, reward = GAMES[game]
        name = f"{HUB}/mg_card_{game}"
        save(name, CARD_W, CARD_H, shadow(CARD_W / 2, CARD_H - 6, CARD_W / 2 - 20, 10),
             box(4, 4, CARD_W - 8, CARD_H - 14, 44, frame, width=7), box(14, 14, CARD_W - 28, CARD_H - 36, 34, CREAM, stroke=None),
             scene(), box(14, 14, CARD_W - 28, SCENE_H, 34, "none", width=5),
             small(CARD_W - 70, SCENE_H - 10, 0.7, [circle(64, 64, 60, CREAM, width=6), small(64, 64, 0.75, reward)]),
             shine(f"M40 {SCENE_H + 60}q0-20 20-24", 6))
        file = CONTENT / "art" / f"{name}.svg"
        (CONTENT / "art" / f"{name}_locked.svg").write_text(desaturate(file.read_text()))


def marks():
    save(f"{HUB}/mg_lock", 160, 190, glow(80, 110, 80, "#ffffff", 0.5), at(16, 50, padlock("M34 56V36a30 30 0 0 1 60 0V56")),
         leaf(30, 160, 40, -50), leaf(40, 166, 34, -100, FOREST))
    for game, (frame, reward) in GAMES.items():
        save(f"{HUB}/mg_lock_{game}", 160, 190, glow(80, 110, 80, frame[0], 0.6), at(16, 50, padlock("M34 56V36a30 30 0 0 1 60 0V56")),
             small(126, 160, 0.34, [circle(64, 64, 60, CREAM, width=6), small(64, 64, 0.75, reward)]))
    save(f"{HUB}/mg_ticket", 128, 128,
         path("M14 34H114V52A12 12 0 0 0 114 76V94H14V76A12 12 0 0 0 14 52z", GOLD, transform="rotate(-12 64 64)"),
         line("M84 30v68", "#b06010", 3, dashes="6 6", transform="rotate(-12 64 64)"),
         star(48, 66, 20, 9, RED, width=3), shine("M26 44h34", 5))
    slot = [circle(85, 85, 76, CREAM, width=6), circle(85, 85, 64, "none", stroke=TEAL[0], width=6)]
    save(f"{HUB}/mg_mission_frame", 170, 170, slot)
    save(f"{HUB}/mg_mission_locked", 170, 170, circle(85, 85, 76, SLATE, fill_opacity=0.72, stroke=None),
         small(85, 88, 0.55, padlock("M34 56V36a30 30 0 0 1 60 0V56")))
    save(f"{HUB}/mg_mission_glow", 200, 200, glow(100, 100, 100, "#ffe45c", 0.9), circle(100, 100, 80, "none", stroke="#ffd23f", width=8),
         [sparkle(100 + 86 * math.sin(math.radians(a)), 100 - 86 * math.cos(math.radians(a)), 10) for a in (30, 150, 270)], outline="#c88a10")
    save(f"{HUB}/mg_mission_noti", 64, 64, circle(32, 32, 27, RED, width=5), box(27, 13, 10, 25, 5, "#ffffff", stroke=None), dot(32, 47, 5, "#ffffff"))
    save(f"{HUB}/mg_mission_checked", 170, 170, circle(85, 85, 76, INK, fill_opacity=0.35, stroke=None),
         circle(122, 128, 34, ("#9be04a", "#46a82c"), width=5), line("M106 128l11 11l20-22", "#ffffff", 9))
    save(f"{HUB}/mg_download_swirl", 240, 240,
         [at(120, 120, leaf(0, -70, 40, 90, (GREEN, FOREST)[i % 2]), turn=45 * i) for i in range(8)],
         [sparkle(120 + 100 * math.sin(math.radians(a)), 120 - 100 * math.cos(math.radians(a)), 9) for a in range(22, 360, 90)])


def start_timer():
    """The start bonus's countdown: a stopwatch's cream face (its crown and quarter marks), and the teal ring that drains
    round it as the seconds go, drawn on its own so that it sweeps; the ring's centre is the middle of its picture."""
    ticks = [line(f"M{90 + 50 * math.sin(math.radians(a)):.0f} {110 - 50 * math.cos(math.radians(a)):.0f}"
                  f"L{90 + 60 * math.sin(math.radians(a)):.0f} {110 - 60 * math.cos(math.radians(a)):.0f}", INK, 5) for a in range(0, 360, 90)]
    save(f"{HUB}/mg_timer_face", 180, 200, box(74, 4, 32, 24, 8, TEAL, width=5), line("M138 40L150 28", INK, 8),
         circle(90, 110, 84, TEAL, width=6), circle(90, 110, 64, CREAM, width=5), ticks, shine("M40 80q14-30 44-40", 6))
    save(f"{HUB}/mg_timer_ring", 160, 160, circle(80, 80, 72, "none", stroke=INK, width=16), circle(80, 80, 72, "none", stroke="#7ed23c", width=8))


def emblems():
    heads = {"stingfall": (bumble, 10, 40), "hoopgrub": (hoop_grub, 0, 40), "cyclopuff": (puff, 30, 40)}
    for game, (hero, x, y) in heads.items():
        frame, reward = GAMES[game]
        save(f"{HUB}/mg_emblem_{game}", 256, 256, circle(128, 128, 120, frame, width=7), circle(128, 128, 100, ("#e8fbff", "#bfe4f8"), width=4),
             at(x, y, hero(bones=False), scale=0.9), small(200, 204, 0.36, reward))


def tower_pictures():
    for code in MISSION_TOWERS:
        file = f"towers/{code.lower()}.svg"
        save(f"{HUB}/ic_{code}", 160, 160, circle(80, 80, 74, ("#fffaf0", "#f6d894"), width=5), embed(file, 14, 12, 0.66))
        save(f"{HUB}/img_{code}", 440, 440, glow(220, 210, 210, "#fff3a0", 0.9),
             [at(220, 230, patch("M0 0L-30-220H30z", "#fffbd8", fill_opacity=0.35), turn=a) for a in range(0, 360, 30)],
             ellipse(220, 372, 150, 36, ("#b8ec6c", "#58a040"), width=5), ellipse(220, 364, 130, 24, "#d4f49a", stroke=None),
             embed(file, 40, 40, 1.8))
        save(f"{HUB}/img_reward_{code}", 220, 220, box(8, 8, 204, 204, 36, ("#fff6d8", "#ffd88a"), width=5),
             glow(110, 104, 96, "#ffffff", 0.8), embed(file, 16, 10, 0.94),
             path("M150 8H190Q212 8 212 30V70z", RED, width=4), star(188, 32, 12, 5, GOLD, width=2.5))


# The pen's path through each letter of the games' names, from a baseline at y = 0, and the room it takes (as the logo's).
LETTERS = {
    "S": ("M124-206C96-240 12-238 12-176C12-116 132-124 132-58C132 6 30 12 0-26", 156),
    "t": ("M30-200V-34Q30 0 72-6M0-136H78", 100),
    "i": ("M0-136V0", 62),
    "n": ("M0 0V-136M0-80C4-154 88-154 88-80V0", 144),
    "g": ("M116-68C116-160 0-160 0-68C0 24 116 24 116-68M116-136V30C116 110 16 104 0 74", 178),
    "f": ("M92-222C44-238 30-204 30-160V0M0-130H78", 104),
    "a": ("M116-68C116-160 0-160 0-68C0 24 116 24 116-68M116-136V0", 178),
    "l": ("M0-232V-32Q0 0 30-2", 76),
    "H": ("M0-232V0M130-232V0M0-116H130", 192),
    "o": ("M58-136C-18-136-18 0 58 0S134-136 58-136", 176),
    "p": ("M0 84V-136M0-68C0-160 116-160 116-68C116 24 0 24 0-68", 176),
    "r": ("M0 0V-136M0-76Q14-144 78-132", 120),
    "u": ("M0-136V-58C0 20 88 20 88-58M88-136V0", 148),
    "b": ("M0-232V0M0-68C0-160 116-160 116-68C116 24 0 24 0-68", 176),
    "C": ("M150-196C108-250 0-234 0-116C0 4 104 16 148-32", 176),
    "y": ("M0-136V-62C0 10 88 10 88-62M88-136V24C88 104 14 104 0 74", 148),
    "c": ("M112-112C80-150 0-146 0-68C0 10 82 14 112-22", 140),
}
WORDS = {"stingfall": ("Stingfall", ("#fff3a0", "#ffc928", "#e8741c")), "hoopgrub": ("Hoopgrub", ("#c8fff0", "#4fd0c0", "#7040c0")),
         "cyclopuff": ("Cyclopuff", ("#fff2f6", "#ffb3d1", "#f07a3c"))}
STROKE = 40


def wordmarks():
    """Each game's name, lettered like the Verdimere logo, for the cards, the loading and Hoopgrub's own logo scene."""
    for game, (word, face) in WORDS.items():
        tracking = 12
        length = sum(LETTERS[letter][1] + tracking for letter in word) - tracking
        left, baseline, arch = 70, 330, 30
        placed, x = [], 0
        for letter in word:
            outline, room = LETTERS[letter]
            across = 2 * (x + room / 2) / length - 1
            placed.append((outline, left + x, baseline - arch * (1 - across ** 2), across * 5))
            x += room + tracking

        def pen(colour, width, dx=0, dy=0, **style):
            return [at(px + dx, py + dy, line(outline, colour, width, **style), turn=turn) for outline, px, py, turn in placed]

        paint = linear(0, -230, 0, 20, *face)
        save(f"{HUB}/mg_logo_{game}", length + 140, 480,
             pen(INK, STROKE + 60, dy=12), pen(INK, STROKE + 60), pen(CREAM[1], STROKE + 44, dy=5), pen(CREAM[0], STROKE + 44),
             pen(INK, STROKE + 16, dy=7), pen(INK, STROKE + 16), pen(GAMES[game][0][1], STROKE, dy=7), pen(paint, STROKE),
             pen("#ffffff", 7, -7, -7, stroke_opacity=0.55))


for draw in (backdrop, cards, marks, start_timer, emblems, tower_pictures, wordmarks):
    draw()
