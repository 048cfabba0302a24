#!/usr/bin/env python3
"""Draws the referral centre: its garden-party backdrop, the tab plates, the code plate and the panels' pictures, the
ladder with its five chests (closed and open), the tooltip, the celebration, the toast, the invited-friends popup and
its plank, the streak invitations and the main menu's medallion. The friends' round portraits are the avatars' own
"_lb" pictures (tools/art/avatars.py)."""
import props
from avatars import bee_nurse, butterfly, caterpillar, ladybug
from drawing import *
from icons import FLOWER, NECTAR, small
from props import bush, cloud, daisy, fence, mushroom_house, place, ridge, scatter, tree, tuft, tulip

WIDTH, HEIGHT = 2600, 1460  # shown to cover the window: 16:9 sees it whole, 21:9 loses its top and bottom, 4:3 its sides
LEAF = ("#a6e654", "#3f9e3a")
DEEP = ("#62c05a", "#26784a")
BLOOM = ("#ffd6e8", "#f078b0")
GREY = ("#d8d4dc", "#9a94a4")


def bunting(x0, x1, y, sag, count):
    flags = [line(f"M{x0} {y}Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}", "#8a5530", 4)]
    for i in range(count):
        t = (i + 0.5) / count
        x = x0 + (x1 - x0) * t
        fy = y + 4 * sag * t * (1 - t)
        flags.append(path(f"M{x - 28:.0f} {fy - 4:.0f}H{x + 28:.0f}L{x:.0f} {fy + 56:.0f}z", (RED, GOLD, BLUE, GREEN, PINK)[i % 5], stroke="#6e4228", width=3))
    return flags


def backdrop():
    """A garden party under a blossoming tree, with bunting between the branches and a picnic on the lawn. The middle
    is kept quiet for the panels."""
    props.dice.seed(29)
    sky = [box(0, 0, WIDTH, 900, 0, ("#6cc4f4", "#b8e6fa", "#fdf4d0"), stroke=None), glow(560, 300, 380, "#fffbd0", 0.9),
           [place(x, y, cloud(), s) for x, y, s in ((900, 300, 1.5), (1700, 230, 1.2), (2250, 380, 1.6))]]
    far = [ridge(0, WIDTH, 760, 90, 520, HEIGHT, ("#b8e2c8", "#9fd4a8")),
           ridge(0, WIDTH, 850, 50, 600, HEIGHT, ("#bce67c", "#7cc64e")),
           place(2010, 880, mushroom_house(PINK), 1.6), place(600, 880, mushroom_house(), 1.5),
           place(330, 950, tree(BLOOM), 3.2), place(2280, 960, tree(LEAF, ORANGE), 3),
           place(1020, 890, fence(900), 0.8)]
    lawn = [ridge(0, WIDTH, 960, 24, 700, HEIGHT, ("#a4dc5c", "#58b040")),
            bunting(120, 1300, 420, 70, 12), bunting(1300, 2500, 440, 70, 12),
            path("M1000 1300L1160 1180H1640L1800 1300z", ("#ff8a7a", "#d84a40"), stroke="#8a2a2a", width=4),
            line("M1080 1240H1720M1040 1270H1760M1300 1180L1260 1300M1500 1180L1540 1300", "#fffaf0", 8, stroke_opacity=0.8),
            place(620, 1200, bush(DEEP, PINK), 1.6), place(2040, 1210, bush(DEEP, GOLD), 1.5),
            [scatter(10, left, 1240, right, HEIGHT + 10, [daisy, lambda: tulip(RED), lambda: tulip(PINK)], 1.2, 1.7) for left, right in ((0, 900), (1900, WIDTH))],
            [scatter(30, 0, 1000, WIDTH, HEIGHT, [lambda: tuft("#4ca43c")], 1.4, 2.2)]]
    save("referral/referral_backdrop", WIDTH, HEIGHT, sky, far, lawn, width=2.6)


def plates():
    """The tab plates (lit and grey), the code plate and the panels' frames; all stretch with fixed corners."""
    for name, paint in (("referral_tab_selected", ("#ffd84a", "#f08a1c")), ("referral_tab_unselected", GREY)):
        save(f"referral/{name}", 240, 110, box(6, 16, 228, 88, 36, mix(paint[1], INK, 0.35), stroke=None), box(6, 6, 228, 88, 36, paint, width=6),
             shine("M40 22H120", 6), slice=(50, 40, 50, 40))
    save("referral/referral_code_plate", 300, 110, box(6, 6, 288, 98, 30, ("#fff3c8", "#f4d890"), width=6),
         box(18, 18, 264, 74, 22, "none", stroke="#d8a850", width=3, dashes="10 8"), slice=44)
    save("referral/referral_panel", 300, 300, box(8, 18, 284, 274, 46, ("#1b7f7a", "#0f5058"), stroke=None), box(8, 8, 284, 274, 46, TEAL, width=6),
         box(24, 24, 252, 242, 32, CREAM, width=4), shine("M50 16H160", 6), slice=64)
    save("referral/referral_row", 300, 140, box(6, 12, 288, 122, 30, "#d8b26e", stroke=None), box(6, 6, 288, 122, 30, ("#fffdf6", "#f8e8c4"), width=5),
         shine("M34 18H130", 5), slice=44)
    save("referral/referral_ratio_tag", 160, 70, box(6, 6, 148, 58, 29, SLATE, width=5), shine("M26 16H70", 4), slice=32)
    save("referral/referral_notice_dot", 60, 60, circle(30, 30, 24, RED, width=5), shine("M18 24q2-8 10-10", 4))


def header_pictures():
    """Beside the invite code, two friends with a letter between them; over the join rewards, a welcome gift."""
    friend = lambda x, y, portrait, s: at(x, y, portrait(), scale=s)
    letter = [box(210, 130, 140, 96, 10, CREAM, width=5), line("M214 136L280 186L346 136", width=5), small(280, 190, 0.3, [path("M64 114C22 86 10 64 10 46C10 14 50 8 64 36C78 8 118 14 118 46C118 64 106 86 64 114z", RED)])]
    save("referral/referral_invite_picture", 560, 340, glow(280, 180, 220, "#fff6c0", 0.8), shadow(280, 320, 240, 16),
         friend(120, 200, bee_nurse, 1.3), friend(440, 200, ladybug, 1.3), letter,
         line("M180 120q30-40 70-30M390 110q-30-40-70-30", "#ffd23f", 6, dashes="2 14"), sparkle(280, 60, 20), sparkle(520, 90, 14), sparkle(40, 100, 12))
    save("referral/referral_join_picture", 520, 340, glow(260, 170, 220, "#fff6c0", 0.8), shadow(260, 320, 200, 16),
         box(150, 170, 220, 140, 14, ("#9be04a", "#3c9c2c"), width=6), box(244, 170, 32, 140, 3, GOLD, width=4),
         box(136, 130, 248, 50, 12, ("#b8f070", "#5cb83c"), width=6), box(244, 130, 32, 50, 3, GOLD, width=4),
         path("M260 130C200 60 170 130 260 130C350 130 320 60 260 130z", GOLD, width=6), friend(80, 230, caterpillar, 1.1), friend(440, 230, butterfly, 1.1),
         sparkle(260, 40, 20), sparkle(470, 110, 14))


CHESTS = (  # from the first milestone to the top one: the wood, the trim and the lid's jewel
    (WOOD, ("#c7cbd6", "#7e8698"), None), (WOOD, GOLD, None), (("#b86a4a", "#7a3424"), GOLD, RED),
    (("#7a58c0", "#40287a"), GOLD, ("#7fd4ff", "#2a78d8")), (("#e44a44", "#9e1822"), GOLD, ("#c79bff", "#7040c0")))


def chest(index, opened):
    """Chest `index` (1 to 5) of the ladder; later chests are bigger and richer. Drawn on a 200 by 200 picture, its
    foot on the bottom edge."""
    wood, trim, jewel = CHESTS[index - 1]
    size = 0.72 + 0.07 * index
    body = [box(-70, -10, 140, 80, 12, wood, width=6), box(-76, -16, 152, 20, 8, trim, width=5), box(-60, 8, 16, 60, 4, trim, width=4),
            box(44, 8, 16, 60, 4, trim, width=4), box(-16, -4, 32, 36, 8, trim, width=4), dot(0, 12, 5), shine("M-52 10v40", 5)]
    if opened:
        lid = [path("M-70-14L-84-86Q0-100 84-86L70-14z", tint(wood, INK, 0.35), width=6), path("M-58-22L-68-76Q0-88 68-76L58-22z", tint(wood, INK, 0.55), stroke=None),
               path("M-84-86Q0-100 84-86L86-74Q0-88-86-74z", trim, width=4)]
        treasure = [glow(0, -40, 96, "#fff3a0", 0.9), small(-34, -26, 0.42, FLOWER, -14), small(30, -30, 0.42, NECTAR, 12),
                    circle(0, -38, 18, GOLD, width=4), sparkle(-56, -92, 14), sparkle(60, -96, 11)]
        parts = [lid, treasure, body]
    else:
        lid = [path("M-72-12Q-72-70 0-70Q72-70 72-12z", wood, width=6), box(-60, -66, 16, 56, 4, trim, width=4), box(44, -66, 16, 56, 4, trim, width=4)]
        gem = [path("M0-54L14-40L0-26L-14-40z", jewel, width=4)] if jewel else []
        parts = [lid, body, gem, shine("M-50-30q6-20 24-26", 5)]
    return [shadow(100, 192, 90 * size, 10), at(100, 120 + 62 * (1 - size), parts, scale=size, width=5 / size ** 0.5)]


def ladder():
    """The activity ladder: the vine's track and its green fill (both stretch along), the zero gem, the flower marker,
    a chest's node and glow, the end plate, and the five chests closed and open."""
    save("referral/referral_ladder_track", 200, 40, box(4, 4, 192, 32, 16, ("#8a6a4a", "#5c3826"), width=5),
         line("M20 20H180", "#a8865e", 3, dashes="2 16"), slice=(24, 0, 24, 0))
    save("referral/referral_ladder_fill", 200, 40, box(4, 4, 192, 32, 16, GREEN, width=5), shine("M20 13H180", 4), slice=(24, 0, 24, 0))
    save("referral/referral_ladder_gem", 100, 100, path("M50 8L90 40L50 92L10 40z", ("#b8f4ff", "#2a9ad8"), width=5),
         line("M10 40H90M30 24L50 40L70 24M50 40V92", width=3), shine("M26 40L42 22", 4))
    save("referral/referral_ladder_marker", 100, 130, line("M50 70V124", FOREST[1], 8), leaf(50, 110, 40, -50, GREEN, width=4),
         blossom(50, 52, 44, PINK, GOLD, width=5), dot(50, 52, 8, "#fffbd8"))
    save("referral/referral_ladder_node", 60, 60, circle(30, 30, 22, ("#c4f07a", "#4ca83c"), width=5), dot(30, 30, 8, "#fffbd8"))
    save("referral/referral_ladder_node_locked", 60, 60, circle(30, 30, 22, GREY, width=5), dot(30, 30, 8, "#f4f0f8"))
    save("referral/referral_ladder_end_plate", 200, 90, box(6, 6, 188, 78, 26, ("#fff3c8", "#f4d890"), width=5), shine("M30 18H90", 5), slice=36)
    save("referral/referral_chest_glow", 240, 240, glow(120, 120, 120, "#fff3a0", 0.9),
         [at(120, 120, patch("M0 0L-16-118H16z", linear(0, 0, 0, -118, ("#ffe872", 0.7), ("#ffe872", 0))), turn=t) for t in range(0, 360, 30)], outline=None)
    save("referral/referral_chest_tick", 80, 80, circle(40, 40, 34, GREEN, width=5), cord("M24 42L36 54L58 28", "#ffffff", 9, rim=4))
    for index in range(1, 6):
        save(f"referral/referral_chest_{index}", 200, 200, chest(index, False))
        save(f"referral/referral_chest_{index}_open", 200, 200, chest(index, True))


def bubbles():
    """The chest's tooltip: a cream bubble whose pointer is near its right edge at the bottom (the ladder mirrors it for
    chests on the left); the pointer and the corners keep their size. The toast: a dark pill with a tick."""
    save("referral/referral_tooltip", 360, 200, box(8, 16, 344, 150, 34, "#d8b26e", stroke=None), box(8, 8, 344, 150, 34, CREAM, width=6),
         patch("M250 150L286 192L306 150z", mix(CREAM[0], CREAM[1], 0.95)), line("M250 157L286 192L304 157", width=6), shine("M40 20H140", 5),
         slice=(44, 40, 120, 50))
    save("referral/referral_toast", 300, 100, box(6, 6, 288, 88, 44, ("#4c3c5c", "#2b1d2e"), stroke="#fffaf0", width=4),
         circle(50, 50, 26, GREEN, width=4), cord("M38 51L47 60L63 40", "#ffffff", 6, rim=3), slice=(90, 40, 50, 40))


def celebration():
    """The burst behind a claimed reward: turning rays, and a ring of stars and confetti that pops out."""
    rays = [at(300, 300, patch("M0 0L-40-300H40z", linear(0, 0, 0, -300, ("#fff3a0", 0.85), ("#fff3a0", 0))), turn=t) for t in range(0, 360, 24)]
    save("referral/referral_celebration_rays", 600, 600, glow(300, 300, 300, "#fff6c0", 0.9), rays, outline=None)
    pieces = []
    for i in range(16):
        x, y = (300 + d for d in polar(200 + 40 * (i % 2), 360 * i / 16 + 8))
        pieces.append(star(x, y, 22, 10, GOLD, width=3.5) if i % 3 == 0 else
                      at(x, y, box(-8, -14, 16, 28, 4, (PINK, BLUE, GREEN, ORANGE)[i % 4], width=3), turn=i * 37))
    save("referral/referral_celebration_burst", 600, 600, pieces, [sparkle(*(300 + d for d in polar(130, t)), 16) for t in range(20, 360, 72)])


def friends_list():
    """The invited-friends popup: a group of friends over its list, the plank of one friend (portrait on the left,
    name and stage on the right) and the marks of a friend's stage."""
    save("referral/referral_friends_picture", 600, 300, glow(300, 160, 240, "#fff6c0", 0.8), shadow(300, 286, 260, 14),
         [at(x, y, portrait(), scale=s) for x, y, portrait, s in ((120, 190, caterpillar, 1.0), (480, 190, butterfly, 1.0), (220, 160, ladybug, 1.15), (380, 160, bee_nurse, 1.15))],
         bunting(30, 570, 40, 20, 9))
    save("referral/referral_friend_plank", 400, 140, box(6, 14, 388, 120, 30, tint(WOOD, INK, 0.2), stroke=None),
         box(6, 6, 388, 120, 30, WOOD, width=5), box(18, 18, 364, 96, 22, ("#fffdf6", "#f8e8c4"), width=4),
         line("M140 66H360", "#e6c98c", 3, dashes="2 12"), circle(74, 66, 48, "none", stroke=GOLD[1], width=6), slice=(140, 40, 40, 40))
    stages = {"just_joined": (("#c4f07a", "#4ca83c"), [path("M40 14L48 32L68 34L53 47L58 66L40 56L22 66L27 47L12 34L32 32z", "#fffaf0", width=3.5)]),
              "level_1": (("#7fd4ff", "#2a78d8"), [line("M32 28L42 22V60M32 60H52", "#ffffff", 8)]),
              "level_11": (("#c79bff", "#7040c0"), [line("M24 28L32 22V60M24 60H40M46 28L54 22V60M46 60H62", "#ffffff", 7)]),
              "level_25": (GOLD, [star(40, 42, 24, 11, "#fffaf0", width=4)])}
    for name, (paint, mark) in stages.items():
        save(f"referral/referral_stage_{name}", 80, 80, circle(40, 40, 34, paint, width=5), mark)


def streaks():
    """The streak invitations after a battle: five wins in a row (a friend cheers with a trophy), three losses in a row
    (a friend comes running with a helping hand)."""
    trophy = [cord("M-40-40H-60Q-62-6-30-2M40-40H60q2 34-30 38", "#ffd23f", 8), box(-10, 8, 20, 30, 3, ORANGE),
              path("M-44-54H44C46 4 28 18 0 18S-46 4-44-54z", GOLD), box(-34, 36, 68, 22, 6, BARK), star(0, -22, 20, 9, "#fffaf0", width=3)]
    save("referral/referral_streak_win", 520, 360, glow(260, 180, 230, "#fff6c0", 0.9), shadow(260, 340, 220, 16),
         [at(260, 180, patch("M0 0L-30-180H30z", linear(0, 0, 0, -180, ("#ffe872", 0.7), ("#ffe872", 0))), turn=t) for t in range(-80, 90, 20)],
         at(260, 170, trophy, scale=1.9), at(100, 250, ladybug(), scale=1.05), at(420, 250, bee_nurse(), scale=1.05),
         [at(260 + dx, 300, circle(0, 0, 22, GOLD, width=4), dot(0, 0, 6, "#fffaf0")) for dx in (-60, 0, 60)],
         sparkle(60, 80, 18), sparkle(470, 70, 16), sparkle(330, 40, 12))
    heart = [path("M0 44C-44 16-54-8-54-24C-54-52-16-58 0-30C16-58 54-52 54-24C54-8 44 16 0 44z", RED, width=6),
             at(0, -6, box(-30, -10, 60, 20, 8, ("#ffe6b8", "#f0c080"), width=4), dot(-8, -2, 2.5, "#c08a50"), dot(8, 2, 2.5, "#c08a50"), turn=-30),
             shine("M-38-30q4-14 16-16", 5)]
    save("referral/referral_streak_lose", 520, 360, glow(260, 180, 230, "#e0f4ff", 0.9), shadow(260, 340, 220, 16),
         at(150, 240, caterpillar(), scale=1.15), at(370, 230, butterfly(), scale=1.15), at(262, 150, heart, scale=1.1, turn=-8),
         line("M430 120l30-20M440 160l40-4M420 84l16-32", "#7fd4ff", 7), [at(70 + i * 30, 120 + i * 16, path("M0-10Q8 0 0 10Q-8 0 0-10z", "#7fd4ff", width=3)) for i in range(2)],
         sparkle(300, 60, 16))


def medallion():
    """The main menu's way into the referral centre: a gold medallion with two friends and a heart, on a ribbon."""
    friends = [at(112, 116, ladybug(), scale=0.62), at(188, 116, bee_nurse(), scale=0.62)]
    save("referral/referral_medallion", 300, 300, path("M96 200L74 290L112 270L132 292L146 214z", RED, width=5),
         path("M204 200L226 290L188 270L168 292L154 214z", RED, width=5), star(150, 140, 128, 112, GOLD, points=18, width=6),
         circle(150, 140, 96, TEAL, width=5), glow(150, 130, 90, "#ffffff", 0.5), friends,
         at(150, 62, path("M0 24C-24 8-30-4-30-12C-30-28-8-30 0-16C8-30 30-28 30-12C30-4 24 8 0 24z", RED, width=4)),
         shine("M78 100q10-30 40-44", 7), sparkle(256, 40, 18))


def main():
    backdrop()
    plates()
    header_pictures()
    ladder()
    bubbles()
    celebration()
    friends_list()
    streaks()
    medallion()


if __name__ == "__main__":
    main()
