#!/usr/bin/env python3
"""Draws content/art/icons/: every icon is 128 by 128, listed by name in the table of its family."""
from drawing import *


def small(x, y, scale, icon, turn=0):
    """Another icon, shrunk and centred on (x, y), its outline thickened to stay in keeping."""
    return at(x, y, at(-64, -64, icon), scale=scale, turn=turn, width=5 / scale ** 0.6)


def face(x, y, scale=1):
    eyes = [dot(side * 11, 0, 4.5) + dot(side * 11 + 1.5, -1.5, 1.6, "#ffffff") for side in (-1, 1)]
    return at(x, y, eyes, line("M-5 8q5 6 10 0", width=3), scale=scale)


def heart(paint):
    return [path("M64 114C22 86 10 64 10 46C10 14 50 8 64 36C78 8 118 14 118 46C118 64 106 86 64 114z", paint),
            shine("M23 46q0-14 14-16")]


def shield(paint):
    return [path("M64 8Q86 22 110 22C112 70 98 102 64 120C30 102 16 70 18 22Q42 22 64 8z", paint),
            patch("M64 12Q86 25 107 25C108 70 96 99 64 116z", INK, fill_opacity=0.12), shine("M30 34q0 18 3 30", 5)]


def drop(paint):
    return [path("M64 7C76 32 104 54 104 81a40 40 0 0 1-80 0C24 54 52 32 64 7z", paint), shine("M37 82q0-14 12-28", 7)]


def arrow(paint):
    return [path("M64 12L112 64H85V114H43V64H16z", paint)]


def cross(paint):
    return [path("M48 16h32v32h32v32H80v32H48V80H16V48h32z", paint)]


def flask(paint):
    glass = "M52 24V48C8 68 20 120 64 120S120 68 76 48V24z"
    return [box(53, 7, 22, 18, 5, WOOD), path(glass, ICE),
            patch("M29 76q17-9 35 0t35 0C106 100 88 118 64 118S22 100 29 76z", paint), path(glass, "none"),
            box(45, 22, 38, 11, 5, WHITE), dot(76, 96, 6, "#ffffff", fill_opacity=0.6),
            dot(60, 104, 3.5, "#ffffff", fill_opacity=0.6), dot(66, 60, 4, paint[1]), shine("M38 88q-2-14 9-24", 5)]


def disc(paint, *marks):
    return [circle(64, 64, 57, paint), shine("M21 50q7-20 27-28", 4), *marks]


def stroke(outline, width=14):
    return cord(outline, "#ffffff", width, rim=6)


def solid(outline):
    return path(outline, "#ffffff", stroke=INK, width=18) + path(outline, "#ffffff", stroke="#ffffff", width=6)


def gear(paint):
    teeth = [polar(radius, 45 * tooth + lean) for tooth in range(8)
             for radius, lean in ((41, -14), (56, -9), (56, 9), (41, 14))]
    return [at(64, 64, path(polyline(teeth) + "z", paint, width=6)), circle(64, 64, 16, SLATE, width=6)]


def padlock(shackle):
    return [cord(shackle, "#cdd6e4", 11), box(22, 54, 84, 64, 14, GOLD), dot(64, 80, 9), line("M64 82v18", width=8),
            shine("M33 68v18", 5)]


def heap(icon, count):
    places = {2: [(42, 58, -12), (84, 72, 10)],
              5: [(46, 38, -10), (84, 40, 12), (32, 80, -16), (96, 82, 16), (64, 88, 0)]}[count]
    return [small(x, y, 0.68 if count == 2 else 0.5, icon, turn) for x, y, turn in places]


def pollen_grain(x, y):
    return [circle(x, y, 26, ("#ffe45c", "#ff9a1c")), dot(x - 9, y - 10, 6, "#fffbd8"),
            dot(x + 10, y + 6, 3, "#e07810"), dot(x - 2, y + 13, 2.5, "#e07810"), dot(x + 9, y - 8, 2, "#e07810")]


def wheel_slice(index):
    paint = ("#e8392f", "#fff3d0", "#2fa39a", "#ffd23f")[index % 4]
    return at(64, 64, path("M0 0V-43A43 43 0 0 1 30.4-30.4z", paint, width=3), turn=45 * index + 22)


FLOWER = [blossom(64, 64, 56, width=5), shine("M53 24q6-8 15-6", 5), dot(58, 58, 4, "#fffbd8")]
NECTAR = drop(("#ffe872", "#ffb520", "#e8741c")) + [sparkle(80, 92, 13)]
GENE = [at(64, 64, [cord(f"M-{half} {y}H{half}", "#ffe872", 5, rim=3) for y, half in ((-42, 18), (-9, 18), (9, 18), (42, 18))],
           cord("M-22-50C-22-22 22-28 22 0S-22 22-22 50", "#b47cff", 11),
           cord("M22-50C22-22-22-28-22 0S22 22 22 50", "#4fe0c8", 11), turn=35, scale=0.92)]
AMBER = [path("M40 12H88L118 48L102 104L64 120L26 104L10 48z", ("#ffa030", "#c2400e")),
         path("M48 30H80L98 54L88 92L64 102L40 92L30 54z", ("#ffd870", "#ff8a1c"), stroke="#a8400e", width=3),
         line("M53 58l22 20M75 58L53 78M50 68h28", "#8a3a12", 3), ellipse(64, 71, 8, 12, "#8a3a12", stroke=None),
         dot(64, 55, 6, "#8a3a12"), shine("M22 48L43 22", 5), sparkle(92, 32, 13)]
ENERGY = [path("M56 7H98L76 48H106L42 122L55 72H22z", ("#a8f4ff", "#2a90f0")), shine("M62 19L43 56", 5)]
POLLEN = pollen_grain(64, 39) + pollen_grain(36, 86) + pollen_grain(92, 86)
BOOSTER = [star(64, 64, 60, 48, PURPLE, 10), small(64, 62, 0.62, arrow(GOLD)), sparkle(98, 30, 13)]
STAR = [star(64, 69, 60, 32, GOLD), shine("M54 48l9-18", 5)]
SWORD = [at(64, 64, path("M0-72L15-54V22H-15V-54z", STEEL), line("M0-52V16", "#8e9bb4", 3), box(-7, 28, 14, 28, 4, BARK),
            box(-30, 18, 60, 14, 7, GOLD), circle(0, 58, 9, GOLD), turn=45)]
HAMMER = [at(62, 66, box(-8, -20, 16, 82, 7, WOOD), box(-38, -50, 76, 46, 10, STEEL), line("M-22-50v46M22-50v46"), turn=40)]
WAND = [cord("M20 110L68 58", "#b47cff", 10), at(80, 48, star(0, 0, 40, 20, GOLD), turn=18), sparkle(26, 38, 14)]
GEM = [path("M34 20H94L120 52L64 116L8 52z", ICE), line("M8 52H120M34 20L44 52L64 20L84 52L94 20M44 52L64 116L84 52", width=3)]
FEATHER = [path("M28 98C16 52 62 14 114 12C116 50 92 102 28 98z", WHITE), line("M14 116Q46 66 92 36M62 62l26 4M48 78V56")]
BULLSEYE = [circle(64, 64, 54, RED), circle(64, 64, 36, WHITE, width=3), circle(64, 64, 17, RED, width=3)]
BURST = [star(64, 64, 60, 36, ORANGE, 9), star(64, 64, 34, 19, "#ffe872", 9, stroke=None)]
CLOCK = [circle(64, 64, 54, TEAL), circle(64, 64, 41, CREAM, width=4), line("M64 36V64L83 76", width=8)]
HOURGLASS = [path("M34 20H94Q96 48 72 64Q96 80 94 108H34Q32 80 56 64Q32 48 34 20z", ICE),
             patch("M45 40H83L64 60zM40 105Q64 72 88 105z", "#f5a81c"), box(24, 8, 80, 14, 7, WOOD),
             box(24, 106, 80, 14, 7, WOOD)]
SKULL = [path("M40 92C0 76 12 12 64 12S128 76 88 92V114H40z", CREAM), path("M32 50l25 10q-2 16-14 14T32 50z", INK, width=3),
         path("M96 50L71 60q2 16 14 14T96 50z", INK, width=3), line("M56 100v14M72 100v14M61 86l3-5 3 5")]
CROWN = [path("M22 100L12 40L42 62L64 24L86 62L116 40L106 100z", GOLD), box(18, 94, 92, 18, 7, ORANGE),
         [circle(x, y, 8, RED, width=4) for x, y in ((13, 36), (64, 20), (115, 36), (64, 76))]]
SNOWFLAKE = [[at(64, 64, line("M0 0V-50M-14-43L0-29L14-43", colour, width), turn=60 * i) for i in range(6)]
             for colour, width in ((INK, 19), ("#e4faff", 9))]
GIFT = [box(20, 60, 88, 58, 8, RED), path("M64 42C30-6 8 40 64 42C120 40 98-6 64 42z", GOLD), box(12, 42, 104, 26, 7, RED),
        box(53, 42, 22, 76, 3, GOLD), shine("M22 53h18", 5)]
TROPHY = [cord("M34 26H14Q12 58 42 62M94 26h20q2 32-28 36", "#ffd23f", 6), box(55, 76, 18, 26, 2, ORANGE),
          path("M30 12H98C100 62 86 82 64 82S28 62 30 12z", GOLD), box(34, 98, 60, 21, 6, BARK),
          star(64, 45, 19, 9, "#fffaf0", width=3)]
LADYBUG = [line("M50 34Q46 16 34 14M78 34q4-18 16-20", width=5), ellipse(64, 78, 48, 42, RED), line("M64 70v50"),
           dot(33, 86, 8), dot(95, 86, 8), dot(49, 104, 6), dot(79, 104, 6), ellipse(64, 54, 33, 27, SLATE),
           [circle(x, 52, 11, "#ffffff", width=3) + dot(x + 1, 53, 6) for x in (51, 77)], line("M58 69q6 5 12 0", "#ff8fa3", 3)]
PEST = [path("M40 40L20 8L56 28M88 40L108 8L72 28", CREAM), path("M64 22L108 40L114 80L86 112H42L14 80L20 40z", PURPLE),
        path("M28 52L58 66Q40 86 28 52zM100 52L70 66Q88 86 100 52z", "#ffe45c", width=4), dot(45, 66, 4), dot(83, 66, 4),
        path("M44 92H84L78 104L71 94L64 104L57 94L50 104z", "#ffffff", width=3)]
NOTE = [path("M42 26L110 10V84H98V38L54 48V98H42z", "#ffffff", width=6), ellipse(34, 99, 20, 16, "#ffffff", width=6),
        ellipse(90, 86, 20, 16, "#ffffff", width=6), line("M48 44V96M104 30V82", "#ffffff", 6)]
SPEAKER = [solid("M16 50H34L58 28V100L34 78H16z")]
WAVES = [stroke("M80 50q9 14 0 28M98 34q22 30 0 60", 7)]
SLASH = [cord("M20 20L108 108", "#e8392f", 9)]
TICK = "M22 68L52 96L106 34"
PERSON = [path("M20 116C20 62 108 62 108 116z", WHITE, width=6), circle(64, 42, 28, WHITE, width=6)]
BELL = [circle(64, 106, 13, ORANGE), circle(64, 15, 8, ORANGE), path("M14 100Q30 84 30 56C30 8 98 8 98 56Q98 84 114 100z", GOLD),
        shine("M43 56q0-16 11-22", 5)]

CURRENCIES = {
    "ic_Daily_Flower": FLOWER, "ic_Daily_Nectar": NECTAR, "ic_Daily_Gene": GENE, "ic_Daily_Amber": AMBER,
    "ic_Daily_Energy": ENERGY, "ic_pollen": POLLEN, "ic_BOOST_Result": BOOSTER,
    "img_flowers_buy_x2": heap(FLOWER, 2), "img_flowers_buy_x5": heap(FLOWER, 5), "img_nectar_x2": heap(NECTAR, 2),
    "img_gene_buy_x2": heap(GENE, 2), "img_energy_buy_x2": heap(ENERGY, 2),
    "img_amber_buy_1": [glow(64, 64, 64, "#ffe872"), small(64, 64, 0.82, AMBER)],
    "ic_chest": [path("M14 62C14 8 114 8 114 62z", WOOD), box(14, 60, 100, 54, 8, BARK), box(28, 26, 13, 88, 3, GOLD, width=4),
                 box(87, 26, 13, 88, 3, GOLD, width=4), line("M14 62H114", width=5), box(52, 50, 24, 32, 8, GOLD), dot(64, 65, 4)],
}

# Each power-up goes by two names: its code in battle, and the name that reward lists use.
POWER_UPS = {
    ("powerup_medicine", "img_item_2_Result"): [flask(("#ff8ad0", "#c0289c")), star(64, 93, 19, 9, GOLD, width=3),
                                                sparkle(106, 34, 14, "#ffe872"), sparkle(22, 42, 10, "#ffe872")],
    ("powerup_popping_seed", "img_Item_Result"): [
        line("M68 42Q72 20 92 24", width=6), star(100, 25, 23, 11, GOLD, 8, width=4), leaf(64, 42, 42, -58),
        path("M68 34C104 56 108 120 56 120C6 116 10 54 68 34z", ("#e8a050", "#8a4520")),
        line("M66 44l-8 20 14 12-12 16 6 16", "#ffe872", 5), shine("M30 86q0-16 14-27")],
    ("powerup_sound_wave", "ic_Item_3_Result"): [
        cord("M12 114Q10 74 30 68", "#6cc43c", 7), path("M24 58Q52 52 66 20L76 104Q56 78 26 80z", PURPLE),
        at(72, 62, ellipse(0, 0, 14, 43, PINK), ellipse(1, 0, 6, 18, "#7040c0", stroke=None), turn=-6),
        cord("M97 44q8 16 2 32M108 26q17 32 4 66", "#ffe872", 5, rim=4)],
    ("powerup_lemon_grass", "img_lemon_grass_smoke"): [
        path("M30 66C2 66 4 32 28 34C26 6 62 2 70 20C90 2 112 18 104 36C128 40 122 68 98 66z", ("#f6ffd0", "#c4e070")),
        [at(64, 98, path("M-6 20C-12-10-8-40 0-66C8-40 12-10 6 20z", GREEN, width=4), turn=turn) for turn in (-34, 34, -16, 16, 0)],
        box(48, 90, 32, 13, 5, GOLD, width=4)],
    ("powerup_electrical_swarm", "img_lighting_strike"): [
        path("M50 52H86L74 78H94L48 124L58 92H38z", GOLD),
        path("M28 64C0 62 4 28 28 30C30 4 66 0 74 20C94 6 110 22 104 36C128 40 122 66 100 64z", ("#9a8ce0", "#4c3c94")),
        [glow(x, y, 13, "#ffe872") + dot(x, y, 4.5, "#fff6a8") for x, y in ((30, 47), (52, 28), (68, 47), (94, 44))],
        circle(20, 88, 7, GOLD, width=3), circle(108, 94, 7, GOLD, width=3)],
    ("powerup_heal", "img_heal"): [heart(GREEN), small(64, 62, 0.46, cross(WHITE)), sparkle(110, 100, 14)],
    ("powerup_freeze", "img_freeze_machine"): [path("M64 5L115 34V94L64 123L13 94V34z", BLUE), small(64, 64, 0.74, SNOWFLAKE)],
    ("powerup_wind", "img_wind"): [cord("M12 46H62C90 46 84 10 62 20M20 68H96C126 68 118 30 98 42M12 90H66C94 90 88 122 68 110",
                                        "#c8f4ff", 10), leaf(96, 116, 36, 35)],
    ("powerup_linking_chain", "img_linking_chain"): [
        at(64, 64, [cord(f"M{x}-17h16a17 17 0 0 1 0 34h-16a17 17 0 0 1 0-34z", "#7cd040", 10) for x in (-40, 24)],
           cord("M-22 0H22", "#ffd23f", 11), turn=-45), leaf(46, 50, 38, -40), leaf(82, 80, 38, 140)],
}

MENU = {
    "ic_menu_shop": [box(20, 48, 88, 68, 6, WOOD), box(30, 56, 68, 34, 4, "#5c3826", width=4), small(50, 78, 0.26, NECTAR),
                     small(78, 78, 0.26, FLOWER), box(12, 88, 104, 13, 5, CREAM),
                     [path(f"M{22 + 17 * i} 12h17L{31 + 22 * i} 46q-2 12-11 12t-11-12z", WHITE if i % 2 else RED, width=4)
                      for i in range(5)]],
    "ic_menu_wheel": [path("M64 70L92 122H36z", WOOD), circle(64, 64, 53, GOLD), [wheel_slice(i) for i in range(8)],
                      circle(64, 64, 10, GOLD, width=4), path("M52 5H76L64 32z", RED, width=4)],
    "ic_menu_alchemist": [cord("M38 104l-6 12M90 104l6 12", "#4c4060", 6), path("M26 56C-4 128 132 128 102 56z", SLATE),
                          path("M26 52C28 30 48 36 54 40C66 24 84 32 86 40Q102 36 102 52z", GREEN), box(14, 48, 100, 16, 8, SLATE),
                          circle(46, 20, 9, GREEN, width=4), circle(82, 13, 7, PINK, width=4), star(64, 88, 15, 7, GOLD, width=3)],
    "ic_menu_gallery": [box(22, 24, 88, 96, 10, CREAM), path("M76 104v20l8-6 8 6v-20z", RED, width=3), box(18, 8, 92, 98, 10, TEAL),
                        line("M33 8v98"), circle(71, 57, 30, CREAM, width=4), small(71, 55, 0.42, LADYBUG)],
    "ic_menu_mission": [box(16, 14, 96, 106, 11, WOOD), box(26, 26, 76, 84, 5, CREAM, width=4), box(44, 6, 40, 22, 8, STEEL),
                        [line(f"M35 {y}l7 7 11-14", "#46a82c", 6) + line(f"M63 {y}h28", "#b08a5c", 6) for y in (48, 71, 94)]],
    "ic_menu_minigame": [path("M38 32H90C122 32 132 108 108 108Q96 108 84 88H44Q32 108 20 108C-4 108 6 32 38 32z", PURPLE),
                         leaf(64, 32, 30, 40), small(38, 61, 0.32, cross(WHITE)), circle(84, 68, 8, GOLD, width=3),
                         circle(98, 54, 8, RED, width=3)],
    "ic_menu_story": [path("M8 30L44 18L84 30L120 18V102L84 114L44 102L8 114z", CREAM),
                      patch("M44 21L84 33V111L44 99z", "#9be04a", fill_opacity=0.6),
                      line("M22 94Q34 62 56 80T90 74", "#c8242e", 5, dashes="3 10"),
                      path("M90 70C52 30 72 8 90 8S128 30 90 70z", RED), dot(90, 30, 8, "#ffffff")],
    "ic_menu_leaderboard": TROPHY,
    "ic_menu_referral": [small(88, 72, 0.62, [path("M20 116C20 62 108 62 108 116z", ORANGE), circle(64, 42, 32, GOLD), face(64, 42)]),
                         small(42, 80, 0.68, [path("M20 116C20 62 108 62 108 116z", TEAL), circle(64, 42, 32, CREAM), face(64, 42)]),
                         small(64, 20, 0.3, heart(RED))],
    "ic_menu_daily": [box(12, 20, 104, 98, 12, CREAM), path("M12 50V32q0-12 12-12h80q12 0 12 12V50z", RED),
                      cord("M38 12v18M90 12v18", "#cdd6e4", 6, rim=4), star(64, 86, 27, 14, GOLD, width=4)],
    "ic_menu_gift": GIFT,
    "ic_menu_gift_code": [at(64, 64, path("M-54-32H54V-12a12 12 0 0 0 0 24V32H-54V12a12 12 0 0 0 0-24z", GOLD),
                             line("M24-24V26", width=3, dashes="5 8"), small(-10, 0, 0.38, GIFT), turn=-16)],
    "ic_menu_settings": gear(STEEL),
    "ic_menu_profile": disc(TEAL, small(64, 62, 0.72, LADYBUG)),
    "ic_menu_cinematic": [box(14, 50, 100, 66, 8, SLATE), path("M53 66L83 83L53 100z", GOLD, width=4),
                          at(14, 50, box(0, -22, 100, 22, 5, WHITE), line("M22-19l-8 16M52-19l-8 16M82-19l-8 16", width=9), turn=-13)],
    "ic_menu_rate": [STAR, face(64, 68)],
    "ic_menu_mail": [box(10, 26, 108, 78, 10, CREAM), line("M14 32L64 72L114 32"), small(64, 72, 0.28, heart(RED))],
    "ic_menu_battle": [at(128, 0, SWORD, flip=True), SWORD],
    "ic_towers": LADYBUG, "ic_enemies": PEST, "ic_power_ups": flask(PURPLE), "ic_boss": SKULL, "ic_crown": CROWN, "ic_bell": BELL,
}

STATS = {
    "ic_stat_health": heart(RED), "ic_stat_attack": SWORD, "ic_stat_defense": shield(BLUE),
    "ic_stat_support": [cross(GREEN), sparkle(64, 64, 18)], "ic_stat_range": BULLSEYE, "ic_stat_cooldown": HOURGLASS,
    "ic_stat_duration": CLOCK, "ic_stat_critical": [BURST, line("M64 44V68M64 84v1", width=10)],
    "ic_stat_attack_speed": [cord("M12 44H38M10 66H26M34 22H62", "#7fd4ff", 6, rim=4), small(72, 70, 0.85, SWORD)],
    "ic_stat_speed": [path("M14 22H40L72 64L40 106H14L46 64z", GOLD), path("M58 22H84L116 64L84 106H58L90 64z", ORANGE)],
    "ic_stat_area": [ellipse(64, 80, 56, 34, BLUE), ellipse(64, 80, 32, 17, ICE, width=3), small(64, 46, 0.6, arrow(GOLD), 180)],
    "ic_stat_ultimate": [star(64, 64, 61, 42, PURPLE, 8), small(64, 61, 0.6, STAR)], "ic_upgrade": arrow(GREEN),
    "ic_none_attack": disc(STEEL, stroke("M40 64H88", 10)), "ic_normal_attack": disc(ORANGE, small(64, 64, 0.74, SWORD)),
    "ic_heavy_attack": disc(RED, small(64, 64, 0.72, HAMMER)), "ic_magic_attack": disc(PURPLE, small(64, 64, 0.7, WAND)),
    "ic_pure_attack": disc(TEAL, small(64, 68, 0.68, GEM)),
    "ic_none_armor": [shield(CREAM), stroke("M46 60H82", 9)], "ic_light_armor": [shield(GREEN), small(64, 60, 0.52, FEATHER)],
    "ic_medium_armor": [shield(WOOD), line("M48 20V106M80 20V106", width=3), circle(64, 60, 18, STEEL)],
    "ic_heavy_armor": [shield(SLATE), small(64, 62, 0.58, shield(STEEL)),
                       [dot(x, y, 4, "#ffd23f") for x, y in ((28, 32), (100, 32), (64, 20), (33, 76), (95, 76), (64, 107))]],
    "ic_pure_armor": [shield(TEAL), small(64, 63, 0.52, GEM)],
    "img_target_none": disc(STEEL, stroke("M40 64H88", 10)), "img_target_single": disc(BLUE, small(64, 64, 0.56, BULLSEYE)),
    "img_target_aoe": disc(BLUE, [small(x, y, 0.38, BULLSEYE) for x, y in ((64, 38), (41, 79), (87, 79))]),
}

ROLES = {
    "none": (STEEL, [stroke("M30 64H98")]),
    "melee": (RED, MENU["ic_menu_battle"]),
    "counter": (ORANGE, [star(64, 64, 64, 40, STEEL, 10), small(64, 66, 0.66, shield(RED))]),
    "range": (GREEN, [line("M26 20L108 102", "#fffaf0"), cord("M26 20C90 4 124 38 108 102", "#cf9558", 10),
                      cord("M22 106L98 30", "#fffaf0", 6), path("M118 10L110 46L82 18z", STEEL)]),
    "resource": (TEAL, POLLEN),
    "tank": (BLUE, shield(STEEL)),
    "trap": (WOOD, [path("M12 94L26 34L44 82L64 16L84 82L102 34L116 94z", STEEL), box(8, 88, 112, 22, 10, SLATE)]),
    "obstacleconsumer": (FOREST, [path("M12 112C16 60 36 14 64 14Q78 14 88 30Q66 48 88 58Q82 80 110 80L116 112z", ("#f2cc8c", "#b8783c")),
                                  path("M44 112C44 76 76 76 76 112z", INK), circle(108, 42, 7, WOOD), line("M32 64H62M44 40H62")]),
    "special": (PURPLE, STAR),
    "buffer": (PINK, arrow(GOLD)),
    "debuffer": (SLATE, [small(64, 66, 1, arrow(PURPLE), 180)]),
}

GLYPHS = {
    "close": stroke("M30 30L98 98M98 30L30 98", 18), "back": stroke("M58 26L20 64L58 102M24 64H108", 16),
    "plus": stroke("M64 24V104M24 64H104", 20), "minus": stroke("M24 64H104", 20), "tick": stroke(TICK, 18),
    "checked": cord(TICK, "#7cd83c", 18, rim=6), "cross": cord("M30 30L98 98M98 30L30 98", "#e8392f", 18, rim=6),
    "lock": padlock("M40 58V40C40 6 88 6 88 40V58"), "unlock": padlock("M40 58V34C40 6 84 4 88 30"),
    "pause": solid("M32 24H50V104H32zM78 24H96V104H78z"), "play": solid("M38 22L106 64L38 106z"),
    "fast": solid("M16 32L58 64L16 96zM70 32L112 64L70 96z"), "skip": solid("M22 28L76 64L22 100zM94 28H104V100H94z"),
    "settings": gear("#ffffff"), "info": stroke("M64 22v1M54 58H65V106M50 106H80", 15),
    "help": stroke("M38 42C38 10 92 10 90 42C88 60 64 58 64 76M64 108v1"),
    "warning": [path("M64 12L120 112H8z", GOLD, width=6), line("M64 48V76M64 96v1", width=11)],
    "ad": [line("M44 8L64 28L84 8", width=6), box(10, 28, 108, 86, 16, PURPLE), box(22, 40, 84, 62, 9, CREAM, width=4),
           path("M52 53L84 71L52 89z", RED, width=4)],
    "share": [stroke("M94 28L32 64L94 100", 7), [circle(x, y, 18, "#ffffff", width=6) for x, y in ((94, 28), (32, 64), (94, 100))]],
    "star": STAR, "star_empty": star(64, 69, 60, 32, SLATE), "clock": CLOCK, "heart": heart(RED),
    "sound": SPEAKER + WAVES, "sound_off": SPEAKER + [cord("M84 48l28 32M112 48L84 80", "#e8392f", 8)],
    "music": NOTE, "music_off": NOTE + SLASH,
    "vibrate": [box(38, 14, 52, 100, 11, "#ffffff", width=6), box(48, 28, 32, 62, 3, TEAL, width=3),
                stroke("M20 40l-7 16 8 16-7 16M108 40l7 16-8 16 7 16", 4)],
    "arrow_left": stroke("M82 22L40 64L82 106", 18), "arrow_right": stroke("M46 22L88 64L46 106", 18),
    "arrow_up": stroke("M22 82L64 40L106 82", 18), "arrow_down": stroke("M22 46L64 88L106 46", 18),
    "restart": [stroke("M102 78A40 40 0 1 1 88 34"), solid("M108 18V54H72z")],
    "swap": stroke("M20 40H104M86 20l20 20-20 20M108 88H24M42 68L22 88l20 20", 10),
    "home": solid("M64 16L112 62H98V108H78V76H50V108H30V62H16z"),
    "exit": stroke("M60 20H22V108H60M52 64H108M88 42l22 22-22 22", 11),
    "edit": at(64, 64, path("M-15-58H15V34L0 62L-15 34z", "#ffffff", width=6), line("M-15-38H15M-15 34H15", width=5), turn=45),
    "copy": [box(18, 14, 64, 76, 10, "#ffffff", width=6), box(46, 38, 64, 76, 10, "#ffffff", width=6)],
    "trash": [path("M28 40H100L92 116H36z", "#ffffff", width=6), stroke("M22 32H106M52 28V16H76V28", 7),
              line("M53 60V98M75 60V98", width=6)],
    "search": [stroke("M80 80L108 108"), circle(54, 54, 39, "#ffffff", width=6), circle(54, 54, 25, ICE)],
    "language": [circle(64, 64, 52, "#ffffff", width=6), ellipse(64, 64, 23, 52, "none"), line("M17 46H111M17 82H111", width=5)],
    "link": at(64, 64, [stroke(f"M{x}-17h14a17 17 0 0 1 0 34h-14a17 17 0 0 1 0-34z", 8) for x in (-38, 24)],
               stroke("M-20 0H20", 8), turn=-45),
    "download": stroke("M64 16V80M38 56L64 82L90 56M20 90v20H108V90", 12),
    "eye": [path("M8 64Q64-4 120 64Q64 132 8 64z", "#ffffff", width=6), circle(64, 64, 21, TEAL), dot(64, 64, 9)],
    "list": stroke("M24 30H104M24 64H104M24 98H104"), "user": PERSON,
    "offline": [stroke("M16 50Q64 6 112 50M38 76Q64 52 90 76M64 102v1", 11), SLASH],
    "pin": [path("M64 120C0 52 30 8 64 8S128 52 64 120z", RED), circle(64, 46, 15, "#ffffff")],
    "flag": [path("M30 16Q52 6 70 18T114 18L104 44L114 70Q90 80 70 68T30 68z", RED), cord("M28 14V116", "#cf9558", 8)],
    "shovel": at(64, 64, cord("M0-44V10M-14-62H14Q14-42 0-42T-14-62", "#cf9558", 7),
                 path("M-26 8H26Q30 52 0 68Q-30 52-26 8z", STEEL), line("M0 10V40"), turn=40),
    "hand": [path("M44 72V18C44 4 64 4 64 18V48Q78 40 82 54Q96 48 99 62Q114 58 113 76C113 100 104 104 102 120H54C44 104 30 96 18 78"
                  "C14 64 32 58 44 72z", WHITE), line("M64 48V68M82 54V70M99 62V74")],
}


def main():
    families = {
        "currencies": CURRENCIES,
        "power_ups": {name: icon for names, icon in POWER_UPS.items() for name in names},
        "menu": MENU,
        "stats": STATS,
        "roles": {f"img_attack_{role}": disc(paint, small(64, 63, 0.66, mark)) for role, (paint, mark) in ROLES.items()},
        "glyphs": {f"ic_{name}": icon for name, icon in GLYPHS.items()},
    }
    for family, icons in families.items():
        for name, icon in icons.items():
            save(f"icons/{family}/{name}", 128, 128, icon)


if __name__ == "__main__":
    main()
