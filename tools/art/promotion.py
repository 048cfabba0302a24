#!/usr/bin/env python3
"""Draws the login promotion popup in its four looks (Bonus, Generic, Christmas, LunarNewYear): the boards, the
illustrations, the basket tags, the buttons, every part that the popup's motion moves, and the particles' sprites.

Every moving part is its own picture, named after the part it plays. A part that swings hangs from the middle of its
top edge; the others turn about their centre. Particle sprites that the popup tints are drawn pale, so a tint colours them.
"""
from drawing import *
from icons import AMBER, ENERGY, FLOWER, GENE, NECTAR, small

BOARD_W, BOARD_H = 1360, 909
LACQUER = ("#e8453a", "#a8141a")
HOLLY = ("#4fbf5a", "#1f7a3a")
SNOW = ("#ffffff", "#d8ecff")
PEACH = ("#ffd0e0", "#f07aa8")
MAI = ("#fff2a0", "#f6b81c")
STRAW = ("#f0c27a", "#b07a38")


def both(*parts, width):
    """Shapes, and their mirror image across the middle of a picture `width` wide."""
    return [group(*parts), at(width, 0, *parts, flip=True)]


# Boards -------------------------------------------------------------------------------------------------------------

def board_frame(rim, face, edge=INK):
    """The popup's board: a thick rounded frame round a face; the title's ribbon goes over the top edge."""
    return [box(16, 34, BOARD_W - 32, BOARD_H - 44, 70, mix(rim[-1], INK, 0.35), stroke=None),
            box(16, 20, BOARD_W - 32, BOARD_H - 44, 70, rim, stroke=edge, width=7),
            box(54, 100, BOARD_W - 108, BOARD_H - 170, 46, face, stroke=edge, width=5),
            shine(f"M100 44H{BOARD_W // 2 - 100}", 8)]


def title_ribbon(paint, y=40, fold=INK):
    """The banner that the title text stands on, 900 wide at the top of the board; its tails are `paint` shaded towards `fold`."""
    left, right = BOARD_W / 2 - 460, BOARD_W / 2 + 460
    back = tint(paint, fold, 0.25 if fold == INK else 0.45)
    tails = [path(f"M{left - 60} {y + 46}L{left + 30} {y + 30}V{y + 130}L{left - 60} {y + 140}L{left - 24} {y + 92}z", back),
             path(f"M{right + 60} {y + 46}L{right - 30} {y + 30}V{y + 130}L{right + 60} {y + 140}L{right + 24} {y + 92}z", back)]
    return [tails, path(f"M{left} {y + 10}Q{BOARD_W / 2} {y - 20} {right} {y + 10}V{y + 124}Q{BOARD_W / 2} {y + 94} {left} {y + 124}z", paint, width=6),
            shine(f"M{left + 40} {y + 24}Q{BOARD_W / 2} {y} {right - 40} {y + 24}", 6)]


def toggle_well(paint):
    """A soft well along the bottom that the do-not-show-today row sits in."""
    return box(BOARD_W / 2 - 300, BOARD_H - 118, 600, 78, 39, paint, stroke=None, fill_opacity=0.35)


def generic_board():
    dots = [dot(x, y, 7, "#ffffff", fill_opacity=0.35) for x in range(110, BOARD_W - 80, 120) for y in (60,)]
    sprigs = [leaf(x, BOARD_H - 40, 70, turn, paint, width=4) for x, turn, paint in
              ((60, -40, GREEN), (96, -8, FOREST), (BOARD_W - 60, 40, GREEN), (BOARD_W - 96, 8, FOREST))]
    beams = [at(140, 100, patch("M0 0L-60 900H60z", linear(0, 0, 0, 900, ("#ffffff", 0.5), ("#ffffff", 0))), turn=turn) for turn in (-70, -55, -40)]
    save("promotion/promo_board_generic", BOARD_W, BOARD_H, board_frame(TEAL, CREAM), beams, dots,
         patch(f"M54 {BOARD_H - 260}Q400 {BOARD_H - 330} 680 {BOARD_H - 250}T1306 {BOARD_H - 270}V{BOARD_H - 116}Q1306 {BOARD_H - 70} 1260 {BOARD_H - 70}H100Q54 {BOARD_H - 70} 54 {BOARD_H - 116}z",
               ("#e4f4c4", "#c4e49a"), fill_opacity=0.8),
         toggle_well("#8ac46a"), title_ribbon(ORANGE), sprigs, [blossom(x, BOARD_H - 52, 26, p, width=3.5) for x, p in ((140, PINK), (BOARD_W - 140, WHITE))])


def christmas_board():
    caps = []
    for i in range(9):
        x = 40 + i * 160
        caps.append(f"Q{x + 40} {56 + (i % 2) * 34} {x + 80} 40T{x + 160} 40")
    snow_cap = path(f"M20 110V60Q20 22 80 22H{BOARD_W - 80}Q{BOARD_W - 20} 22 {BOARD_W - 20} 60V110"
                    f"Q{BOARD_W - 60} 150 {BOARD_W - 110} 108Q{BOARD_W - 180} 160 {BOARD_W - 250} 110Q1000 150 900 108Q800 150 680 110"
                    f"Q560 150 460 108Q360 150 250 110Q180 160 110 108Q60 150 20 110z", SNOW, width=6)
    holly = [[leaf(x + dx, 34, 60, turn, HOLLY, width=4) for dx, turn in ((-24, -70), (24, 70))] + [circle(x + dx, 36, 12, RED, width=3.5) for dx in (-9, 9)]
             for x in (110, BOARD_W - 110)]
    flakes = [at(x, y, snowflake_shape(16, "#ffffff"), fill_opacity=0.6) for x, y in ((150, 300), (1220, 360), (200, 640), (1180, 700), (680, 820))]
    save("promotion/promo_board_christmas", BOARD_W, BOARD_H, board_frame(("#e44a44", "#9e1822"), ("#f4fbff", "#cfe4f6")),
         [line(f"M{x} 100V{BOARD_H - 70}", "#ffffff", 26, stroke_opacity=0.22) for x in range(150, BOARD_W - 80, 190)],
         patch(f"M54 {BOARD_H - 230}Q400 {BOARD_H - 300} 680 {BOARD_H - 220}T1306 {BOARD_H - 250}V{BOARD_H - 116}Q1306 {BOARD_H - 70} 1260 {BOARD_H - 70}H100Q54 {BOARD_H - 70} 54 {BOARD_H - 116}z", SNOW),
         flakes, toggle_well("#9cb8d8"), snow_cap, title_ribbon(HOLLY, 44), holly)


def cloud_curl(x, y, size, colour):
    """The curled cloud of the lunar new year's trims."""
    return at(x, y, line("M-40 10Q-40-20-14-20Q-10-40 12-36Q36-34 34-10Q52-8 50 10M-14 10Q-14-6 0-6Q12-6 10 8", colour, 6),
              scale=size / 50)


def lunar_board():
    trims = [cloud_curl(x, y, 44, "#ffd23f") for x, y in ((170, 180), (1190, 190), (180, 720), (1180, 720))]
    studs = [circle(x, y, 11, GOLD, width=3.5) for x in (46, BOARD_W - 46) for y in range(140, BOARD_H - 60, 140)]
    lattice = line("".join(f"M{x} 100L{x + 120} {BOARD_H - 70}" for x in range(-200, BOARD_W, 240)), "#ffd23f", 3, stroke_opacity=0.12)
    fan = [path("M0 0L0-120A120 120 0 0 1 120 0z", ("#ffe872", "#f5a81c"), width=4),
           line("M0 0L46-111M0 0L85-85M0 0L111-46", "#c0400e", 3), path("M0 0L0-60A60 60 0 0 1 60 0z", LACQUER, width=3)]
    fans = [at(x, y, fan, turn=turn) for x, y, turn in ((58, BOARD_H - 74, 0), (BOARD_W - 58, BOARD_H - 74, -90))]
    save("promotion/promo_board_lunar_new_year", BOARD_W, BOARD_H, board_frame(LACQUER, ("#fff3d8", "#f8d8a0")),
         box(70, 116, BOARD_W - 140, BOARD_H - 202, 34, "none", stroke="#d8a040", width=4, dashes="24 12"), lattice, trims,
         toggle_well("#e0a060"), studs, fans, title_ribbon(GOLD, 40, "#c0400e"))


# Shared parts -------------------------------------------------------------------------------------------------------

def snowflake_shape(size, colour):
    return [at(0, 0, line(f"M0 {-size}V{size}M{-size * 0.3} {-size * 0.8}L0 {-size * 0.5}L{size * 0.3} {-size * 0.8}"
                          f"M{-size * 0.3} {size * 0.8}L0 {size * 0.5}L{size * 0.3} {size * 0.8}", colour, max(2, size / 6)), turn=turn)
            for turn in (0, 60, 120)]


def shared_parts():
    rays = [at(350, 350, patch("M0 0L-46-350H46z", linear(0, 0, 0, -350, ("#fff3a0", 0.8), ("#fff3a0", 0))), turn=turn) for turn in range(0, 360, 30)]
    save("promotion/promo_glow", 700, 700, glow(350, 350, 350, "#fff6c0", 0.9), rays, outline=None)
    save("promotion/promo_cta_glow", 560, 220, ellipse(280, 110, 270, 100, radial(280, 110, 270, ("#fff3a0", 0.9), ("#ffe872", 0.4), ("#ffe872", 0)), stroke=None))
    save("promotion/promo_shine_bar", 60, 240, box(0, 0, 60, 240, 30, linear(0, 0, 60, 0, ("#ffffff", 0), ("#ffffff", 1), ("#ffffff", 0)), stroke=None))
    save("promotion/promo_clock", 100, 100, circle(50, 52, 42, GOLD), circle(50, 52, 32, CREAM, width=4), line("M50 32V52L64 60", width=7),
         box(40, 2, 20, 12, 5, GOLD, width=4), line("M14 24L24 14M86 24L76 14", width=6))
    twinkle = lambda paint: [path("M40 4Q44 34 76 40Q44 46 40 76Q36 46 4 40Q36 34 40 4z", paint, width=4), dot(40, 40, 6, "#ffffff")]
    save("promotion/promo_crate_star", 80, 80, twinkle(GOLD))
    save("promotion/promo_basket_star", 80, 80, twinkle(("#ffffff", "#ffe872")))


def cta(name, paint, extra=()):
    """The go-to-shop button's art: a lipped button whose corners keep their size; its label goes in the face."""
    lip = mix(paint[-1], INK, 0.35)
    save(f"promotion/promo_button_{name}", 460, 150, box(8, 20, 444, 122, 50, lip, stroke=None), box(8, 8, 444, 122, 50, paint, width=6),
         shine("M48 30H200", 8), extra, slice=(70, 60, 70, 60))


def buttons():
    cta("bonus", GREEN)
    cta("generic", ("#ffd84a", "#f08a1c"))
    cta("christmas", ("#ff6a5c", "#c01e2a"), [path("M8 56Q8 8 58 8H402Q452 8 452 56Q420 40 380 54Q330 34 290 52Q240 36 200 54Q150 36 110 52Q60 34 8 56z", SNOW, width=5)])
    cta("lunar_new_year", LACQUER, [box(20, 20, 420, 98, 40, "none", stroke="#ffd23f", width=4), cloud_curl(60, 70, 22, "#ffd23f"), cloud_curl(400, 70, 22, "#ffd23f")])


# Illustrations, badge and tags --------------------------------------------------------------------------------------

def crate():
    """The Bonus look's crate, brimming with flowers and the other currencies."""
    heap = [small(x, y, s, icon, turn) for x, y, s, icon, turn in (
        (150, 190, 0.8, FLOWER, -10), (250, 160, 0.9, FLOWER, 8), (350, 186, 0.8, FLOWER, 16), (200, 116, 0.7, NECTAR, -6),
        (300, 106, 0.72, GENE, 10), (110, 236, 0.7, AMBER, -18), (400, 236, 0.7, ENERGY, 14), (250, 70, 0.8, FLOWER, 0))]
    save("promotion/promo_crate", 500, 440, shadow(250, 420, 220, 18), box(52, 176, 396, 50, 10, tint(WOOD, INK, 0.4)), heap,
         box(40, 214, 420, 200, 16, WOOD, width=6), line("M40 314H460", "#6e4228", 5),
         box(52, 226, 40, 176, 6, tint(WOOD, INK, 0.15), width=4), box(408, 226, 40, 176, 6, tint(WOOD, INK, 0.15), width=4),
         box(30, 200, 440, 34, 10, tint(WOOD, "#ffffff", 0.15), width=6), shine("M120 246H300", 7),
         circle(250, 314, 46, GOLD, width=6), star(250, 316, 30, 14, "#fffaf0", width=4))


def basket_shape(paint=STRAW):
    weave = "".join(f"M{60 + 45 * i} 236L{70 + 42 * i} 382" for i in range(9))
    return {"back": [cord("M76 236Q240 20 404 236", paint[1], 16, rim=5)],
            "front": [path("M40 226H440L400 392Q390 404 370 404H110Q90 404 80 392z", paint, width=6), line(weave, mix(paint[1], INK, 0.3), 4),
                      line("M58 290H422M70 344H410", mix(paint[1], INK, 0.3), 4), box(26, 214, 428, 34, 17, tint(paint, "#ffffff", 0.15), width=6),
                      shine("M60 224H200", 6)]}


def basket(name, goods, front_decor=()):
    parts = basket_shape()
    save(f"promotion/promo_basket_{name}", 480, 420, shadow(240, 404, 200, 14), parts["back"], goods, parts["front"], front_decor)


def baskets():
    flowers = [small(x, y, s, FLOWER, t) for x, y, s, t in ((120, 200, 0.7, -14), (210, 170, 0.8, 6), (300, 190, 0.72, 14), (370, 210, 0.62, 20))]
    basket("generic", [flowers, small(250, 120, 0.62, NECTAR), small(170, 130, 0.55, GENE, -12), small(330, 140, 0.56, AMBER, 10)],
           [blossom(80, 236, 24, PINK, width=3.5), leaf(58, 246, 40, -60, GREEN, width=3.5)])
    presents = [box(120, 140, 100, 90, 10, RED), box(160, 140, 20, 90, 2, GOLD, width=3), box(250, 110, 110, 120, 10, HOLLY),
                box(295, 110, 20, 120, 2, "#fffaf0", width=3), path("M305 110C270 70 250 110 305 110C360 110 340 70 305 110z", "#fffaf0", width=4),
                path("M170 140C140 104 120 140 170 140C220 140 200 104 170 140z", GOLD, width=4)]
    basket("christmas", [presents, small(200, 90, 0.55, FLOWER, -8), circle(380, 190, 26, GOLD), box(372, 158, 16, 10, 3, STEEL, width=3)],
           [[leaf(60 + dx, 232, 46, turn, HOLLY, width=3.5) for dx, turn in ((-10, -60), (14, 30))], circle(64, 226, 10, RED, width=3), circle(78, 234, 10, RED, width=3)])
    envelopes = [at(x, y, box(-34, -46, 68, 92, 8, LACQUER), path("M-34-30L0-6L34-30", "none", stroke="#ffd23f", width=4), circle(0, -4, 10, GOLD, width=3), turn=t)
                 for x, y, t in ((150, 170, -14), (330, 160, 12))]
    oranges = [[circle(x, y, 34, ORANGE), leaf(x + 6, y - 30, 26, 40, GREEN, width=3)] for x, y in ((230, 190), (290, 206))]
    basket("lunar_new_year", [envelopes, oranges, coin_shape(200, 130, 30), coin_shape(400, 200, 26)],
           [path("M240 248l-24 60h48z", LACQUER, width=4), circle(240, 250, 14, GOLD, width=3.5)])


def coin_shape(x, y, r):
    return [circle(x, y, r, GOLD, width=4), box(x - r * 0.3, y - r * 0.3, r * 0.6, r * 0.6, 2, "#d8901c", width=3),
            shine(f"M{x - r * 0.6} {y - r * 0.2}q{r * 0.1} {-r * 0.4} {r * 0.4} {-r * 0.5}", 3)]


def badge_and_tags():
    """The Bonus look's badge that shows the multiplier (its text in the middle, 200 wide), and the seasonal looks' tags
    that hang from the basket's handle by a string and show the discount (text in the plate, 180 x 90)."""
    save("promotion/promo_badge", 300, 300, star(150, 150, 140, 120, ("#ff7a5c", "#d8242e"), points=20, width=6),
         circle(150, 150, 106, GOLD, width=6), circle(150, 150, 90, "none", stroke="#fff6c0", width=4, dashes="6 10"),
         shine("M74 108q14-36 48-50", 8), sparkle(244, 50, 18))
    tag = lambda paint, trim: [line("M130 6L80 56M130 6L180 56", "#8a5530", 4), circle(130, 8, 7, GOLD, width=3),
                               path("M30 70Q30 52 48 52H212Q230 52 230 70V180Q230 196 212 196H48Q30 196 30 180z", paint, width=6),
                               circle(130, 72, 8, "#fffaf0", width=3), trim, shine("M50 66H120", 5)]
    save("promotion/promo_tag_generic", 260, 210, tag(GREEN, []))
    save("promotion/promo_tag_christmas", 260, 210, tag(("#ff6a5c", "#c01e2a"), [path("M30 80Q30 52 48 52H212Q230 52 230 80Q200 66 170 80Q140 64 110 80Q80 64 30 80z", SNOW, width=4),
                                                                                [leaf(70 + dx, 60, 34, turn, HOLLY, width=3) for dx, turn in ((-10, -60), (10, 60))]]))
    save("promotion/promo_tag_lunar_new_year", 260, 210, tag(LACQUER, [box(42, 64, 176, 120, 10, "none", stroke="#ffd23f", width=4),
                                                                       path("M130 196l-16 12h32z", GOLD, width=3)]))


# Generic look: the gift ---------------------------------------------------------------------------------------------

def gift():
    save("promotion/promo_gift_body", 240, 200, box(20, 20, 200, 170, 16, ("#c79bff", "#7040c0")), box(104, 20, 32, 170, 3, GOLD, width=4),
         patch("M20 20H220V50H20z", INK, fill_opacity=0.15), shine("M34 64v70", 7), star(60, 130, 14, 6, "#fffaf0", width=3), star(180, 90, 12, 5, "#fffaf0", width=3))
    save("promotion/promo_gift_lid", 280, 140, path("M140 70C90 0 50 40 140 70C230 40 190 0 140 70z", GOLD, width=6),
         box(10, 64, 260, 60, 14, ("#d8b4ff", "#8050d0"), width=6), box(122, 64, 36, 60, 3, GOLD, width=4), shine("M30 78H100", 6))
    rays = [at(250, 250, patch("M0 0L-30-250H30z", linear(0, 0, 0, -250, ("#fff6c0", 0.95), ("#fff6c0", 0))), turn=turn) for turn in range(-80, 90, 20)]
    save("promotion/promo_gift_rays", 500, 500, rays, outline=None)
    save("promotion/promo_warm_glow", 260, 260, glow(130, 130, 130, "#ffc870", 0.95), outline=None)


# Christmas look -----------------------------------------------------------------------------------------------------

def christmas():
    def bauble(paint, mark):
        return [line("M50 0V34", "#8a5530", 3), box(38, 30, 24, 16, 4, STEEL, width=3.5), circle(50, 88, 44, paint, width=5),
                mark, shine("M22 74q6-22 24-28", 6), dot(66, 104, 5, "#ffffff", fill_opacity=0.6)]
    save("promotion/promo_bauble_red", 100, 140, bauble(RED, line("M8 88Q50 104 92 88", "#ffd23f", 5)))
    save("promotion/promo_bauble_gold", 100, 140, bauble(GOLD, [star(50, 90, 16, 7, RED, width=3)]))
    colours = {"red": RED, "white": ("#ffffff", "#dde6f2"), "green": GREEN, "gold": GOLD}
    for index, colour in enumerate(("red", "white", "green", "gold", "white", "red")):
        side = "l" if index < 3 else "r"
        save(f"promotion/promo_bulb_{side}{index + 1}", 60, 100, line("M30 0V16", "#2f5a2a", 4), box(20, 14, 20, 18, 4, HOLLY, width=3.5),
             path("M30 30C8 44 10 86 30 94C50 86 52 44 30 30z", colours[colour], width=4.5), shine("M22 50q-2 14 2 26", 4))
    save("promotion/promo_bulb_glow", 120, 120, glow(60, 60, 60, "#ffffff", 0.95), outline=None)
    wire = "M0 40Q170 110 340 60T680 60T1020 60T1360 40"
    save("promotion/promo_garland", BOARD_W, 120, line(wire, "#2f5a2a", 6),
         [leaf(x, 60 + 20 * math.sin(x / 54), 44, turn, HOLLY, width=3.5) for x, turn in ((80, -70), (260, 70), (520, -60), (840, 60), (1100, -70), (1280, 70))])
    # Santa is a ladybird in a red hat and a white beard; his right arm waves from the shoulder (the arm's top middle).
    face = [circle(150, 150, 66, ("#4c3c5c", "#2b1d2e")), [ellipse(x, 148, 15, 18, "#ffffff", width=4) + dot(x + 4, 150, 8) + dot(x, 144, 3.5, "#ffffff") for x in (130, 174)],
            ellipse(110, 178, 10, 6, "#ff8a9a", stroke=None, fill_opacity=0.8), ellipse(196, 176, 10, 6, "#ff8a9a", stroke=None, fill_opacity=0.8)]
    beard = path("M92 176Q100 250 150 262Q200 250 208 176Q180 196 150 190Q120 196 92 176z", SNOW, width=5)
    hat = [path("M84 116Q100 40 170 46Q230 56 250 120Q220 90 200 96Q210 110 216 116Q150 96 84 116z", RED), circle(252, 126, 18, SNOW),
           box(76, 100, 152, 30, 15, SNOW)]
    shell = [ellipse(150, 300, 110, 96, RED), line("M150 214V396", width=5), [dot(x, y, r) for x, y, r in ((100, 270, 16), (200, 270, 16), (110, 340, 13), (190, 340, 13))],
             box(40, 296, 220, 30, 8, ("#3c3050", "#1c1420")), box(132, 290, 36, 42, 6, GOLD, width=4)]
    save("promotion/promo_santa", 300, 420, shadow(150, 402, 120, 14), shell, face, beard,
         path("M134 200Q150 218 166 200z", "#8a2a3c", width=4), hat, shine("M96 256q10-26 30-36", 7))
    save("promotion/promo_santa_arm", 90, 170, cord("M45 10Q52 70 44 112", RED[1], 22), box(22, 104, 46, 20, 10, SNOW, width=4),
         circle(44, 142, 20, ("#4c3c5c", "#2b1d2e"), width=5), shine("M34 136q2-8 8-10", 4))


# LunarNewYear look --------------------------------------------------------------------------------------------------

def lunar():
    # A Hoi An silk lantern, hanging from the middle of its top edge.
    lantern = [line("M70 0V30", "#8a5530", 4), box(48, 28, 44, 16, 5, GOLD, width=4),
               path("M70 40C-4 56-4 176 70 192C144 176 144 56 70 40z", LACQUER, width=5),
               line("M70 42C40 70 40 160 70 190M70 42C100 70 100 160 70 190M70 42V190", "#ffd23f", 3, stroke_opacity=0.8),
               box(48, 186, 44, 14, 5, GOLD, width=4), line("M58 200L52 246M70 200V250M82 200L88 246", "#ffd23f", 5), shine("M30 110q2-30 16-48", 6)]
    for side in ("left", "right"):
        save(f"promotion/promo_lantern_{side}", 140, 250, lantern if side == "left" else at(140, 0, lantern, flip=True))
        save(f"promotion/promo_lantern_glow_{side}", 190, 190, glow(95, 95, 95, "#ff7330", 0.9), outline=None)
    branch = lambda paint, petals: [cord("M10 20Q120 60 200 160T400 300", BARK[0], 14, rim=4), cord("M120 66Q160 30 220 30", BARK[0], 9, rim=4),
                                    cord("M210 176Q270 140 330 160", BARK[0], 8, rim=4),
                                    [blossom(x, y, r, paint, GOLD if paint is PEACH else ORANGE, petals, width=3.5) for x, y, r in
                                     ((120, 64, 30), (220, 30, 26), (200, 160, 32), (330, 160, 26), (300, 250, 30), (400, 300, 22), (60, 40, 22))],
                                    [leaf(x, y, 34, t, GREEN, width=3) for x, y, t in ((160, 110, 150), (260, 210, 40), (360, 270, 120))]]
    save("promotion/promo_branch_left", 440, 340, branch(PEACH, 5))
    save("promotion/promo_branch_right", 440, 340, at(440, 0, branch(MAI, 5), flip=True))
    # A string of firecrackers hanging from its knot (the top middle, 70 26); sparks fly from the fuses at the bottom.
    crackers = [line("M70 26V60M70 60L38 100M70 60L100 100M70 60L60 126", "#8a5530", 4),
                [at(x, y, box(-12, -22, 24, 44, 6, LACQUER, width=4), box(-13, -22, 26, 8, 3, GOLD, width=3), line("M0 22V32", "#5c3826", 3), turn=t)
                 for x, y, t in ((38, 110, 12), (100, 110, -12), (60, 136, 4), (86, 70, -20), (50, 74, 20))],
                path("M70 8L82 26L70 40L58 26z", GOLD, width=4), circle(70, 26, 8, RED, width=3)]
    save("promotion/promo_firecrackers_left", 140, 180, crackers)
    save("promotion/promo_firecrackers_right", 140, 180, at(140, 0, crackers, flip=True))
    # The lion dance: a red and gold lion's head on its cloth body, with two pairs of dancing legs and a fluffy tail.
    save("promotion/promo_lion_body", 420, 260, shadow(210, 246, 180, 14),
         [cord(f"M{x} 170L{x + d} 232", "#ffb648", 16) for x, d in ((110, -10), (150, 14), (280, -12), (320, 12))],
         [ellipse(x, 238, 22, 10, INK) for x in (100, 164, 268, 332)],
         path("M40 120Q60 40 210 50Q360 40 390 120Q400 190 330 186H90Q30 190 40 120z", LACQUER, width=6),
         line("M70 176Q210 150 370 176", "#ffd23f", 8), [circle(x, 110, 18, GOLD, width=4) for x in (130, 210, 290)],
         [circle(x, 186, 14, ("#fffaf0", "#ffd23f"), width=3.5) for x in range(70, 380, 34)], shine("M90 80q40-24 90-26", 7))
    mane = [circle(x, y, r, ("#fffaf0", "#ffd23f"), width=4) for x, y, r in ((40, 150, 34), (60, 90, 36), (110, 46, 36), (170, 30, 36), (226, 50, 34), (252, 104, 30))]
    save("promotion/promo_lion_head", 300, 300, mane, path("M60 110Q70 40 160 50Q250 60 250 140Q250 240 150 260Q50 250 60 110z", LACQUER, width=6),
         path("M100 60Q150 20 200 60L190 86Q150 60 110 86z", GOLD, width=4), circle(150, 48, 12, ("#8ad8ff", "#2a78d8"), width=3.5),
         [ellipse(x, 132, 26, 24, "#ffffff", width=5) + dot(x + 8, 136, 13) + dot(x + 2, 128, 5, "#ffffff") for x in (120, 196)],
         [path(f"M{x - 28} 96Q{x} 74 {x + 28} 96", "none", stroke=INK, width=7) for x in (120, 196)],
         path("M96 190Q160 250 236 184Q220 232 160 240Q108 236 96 190z", "#8a1a26", width=5), ellipse(168, 222, 30, 14, "#ff8fa3", stroke=None),
         path("M104 194l10 14 10-10zM222 188l-8 14-12-8z", "#ffffff", width=3),
         circle(160, 176, 16, GOLD, width=4), shine("M80 120q4-34 30-50", 7))
    save("promotion/promo_lion_tail", 160, 160, path("M20 80Q60 40 110 30Q150 40 140 80Q150 120 110 130Q60 120 20 80z", LACQUER, width=5),
         [circle(x, y, 14, ("#fffaf0", "#ffd23f"), width=3.5) for x, y in ((120, 40), (140, 80), (120, 120))], shine("M46 70q20-16 44-20", 5))
    save("promotion/promo_coin", 80, 80, coin_shape(40, 40, 34))


# Particles ----------------------------------------------------------------------------------------------------------

def particles():
    """Pale sprites for the emitters that tint them; coloured ones for those that only fade them."""
    pale = "#ffffff"
    save("promotion/particles/promo_snowflake", 40, 40, at(20, 20, snowflake_shape(16, "#ffffff")), outline="#9cc4e8", width=2)
    save("promotion/particles/promo_peach_petal", 40, 40, path("M20 4C34 10 36 28 20 36C4 28 6 10 20 4z", PEACH, width=2.5), line("M20 14V30", "#e86a98", 2), width=2.5)
    save("promotion/particles/promo_mai_flower", 40, 40, blossom(20, 20, 17, MAI, ORANGE, width=2))
    save("promotion/particles/promo_mai_petal", 40, 40, path("M20 4C34 12 34 28 20 36C6 28 6 12 20 4z", MAI, width=2.5), width=2.5)
    save("promotion/particles/promo_confetti", 20, 32, box(2, 2, 16, 28, 3, pale, stroke=None), patch("M2 10H18V16H2z", "#e8e8e8"))
    save("promotion/particles/promo_sparkle", 40, 40, glow(20, 20, 20, pale, 0.6), sparkle(20, 20, 18, pale), outline=None)
    save("promotion/particles/promo_burst_spark", 40, 40, star(20, 20, 18, 8, ("#ffffff", "#fff2c0"), width=2), width=2)
    save("promotion/particles/promo_gift_sparkle", 30, 30, sparkle(15, 15, 14, pale), outline=None)
    save("promotion/particles/promo_firecracker_spark", 30, 30, glow(15, 15, 15, pale, 0.9), dot(15, 15, 5, pale), outline=None)
    save("promotion/particles/promo_glint", 40, 40, path("M20 0Q22 18 40 20Q22 22 20 40Q18 22 0 20Q18 18 20 0z", pale, stroke=None), outline=None)
    save("promotion/particles/promo_branch_peach", 36, 36, blossom(18, 18, 15, PEACH, GOLD, width=2))
    save("promotion/particles/promo_branch_mai", 36, 36, blossom(18, 18, 15, MAI, ORANGE, width=2))


for draw in (generic_board, christmas_board, lunar_board, shared_parts, buttons, crate, baskets, badge_and_tags, gift, christmas, lunar, particles):
    draw()
