#!/usr/bin/env python3
"""Draws the shop: the market stall behind it, its shopkeeper, the seven tab icons, every pack's heap from a small pile
to an overflowing crate, the card with its ribbon, tags and price tag, the confirmation's and the buy-more offer's pictures."""
import random

from drawing import *
from icons import AMBER, ENERGY, FLOWER, GENE, NECTAR, small
import props
from props import bush, cloud, crown, place, ridge, scatter, tuft

dice = random.Random(24)
HEAP = 300  # a pack's picture is HEAP by HEAP; its heap stands on the bottom edge
STRIPES = ("#ff7a5c", "#fffaf0")
WICKER = ("#e9b56c", "#a8672e")
BURLAP = ("#e8cf98", "#b48a50")
CURRENCIES = {"flower": FLOWER, "nectar": NECTAR, "genes": GENE, "energy": ENERGY, "amber": AMBER}
GLOWS = {"flower": "#ffd0e6", "nectar": "#ffe872", "genes": "#d8c0ff", "energy": "#8fdcff", "amber": "#ffc070"}


LEANS = {"energy": 0.3, "genes": 0.6}  # bolts and helices read better standing up


def pile(icon, spots, scale):
    """Icons at (x, y, turn) spots, back to front."""
    lean = next((share for name, share in LEANS.items() if CURRENCIES[name] is icon), 1)
    return [small(x, y, scale * dice.uniform(0.92, 1.05), icon, turn * lean) for x, y, turn in spots]


def mound(count, x, y, spread, rise, rows):
    """Spots for `count` icons heaped round (x, y): wide at the bottom, narrowing as it rises."""
    spots, left = [], count
    for row in range(rows):
        across = max(1, round(count * (rows - row) / sum(range(1, rows + 1))))
        across = min(across, left) if row < rows - 1 else left
        left -= across
        width = spread * (rows - row) / rows
        for i in range(across):
            share = (i + 0.5) / across - 0.5
            spots.append((x + share * 2 * width + dice.uniform(-6, 6), y - row * rise + dice.uniform(-5, 5), dice.uniform(-24, 24)))
        if left <= 0:
            break
    return spots


def sack(x, y):
    return [path(f"M{x - 92} {y}Q{x - 112} {y - 70} {x - 78} {y - 120}Q{x} {y - 140} {x + 78} {y - 120}Q{x + 112} {y - 70} {x + 92} {y}z", BURLAP),
            path(f"M{x - 84} {y - 118}Q{x} {y - 150} {x + 84} {y - 118}Q{x + 96} {y - 100} {x + 80} {y - 94}Q{x} {y - 116} {x - 80} {y - 94}Q{x - 96} {y - 100} {x - 84} {y - 118}z",
                 tint(BURLAP, "#ffffff", 0.25)),
            line(f"M{x - 60} {y - 60}q10 6 20 0M{x + 30} {y - 36}q10 6 20 0", "#9a7040", 4), cord(f"M{x - 70} {y - 100}Q{x} {y - 86} {x + 70} {y - 100}", "#c2402e", 6, rim=3)]


def basket(x, y, front=False):
    if front:
        weave = "".join(f"M{x - 100 + 25 * i} {y - 92}l{8 if i < 4 else -8} 86" for i in range(1, 8))
        return [path(f"M{x - 112} {y - 96}H{x + 112}L{x + 92} {y}H{x - 92}z", WICKER), line(weave, "#8a5426", 4),
                line(f"M{x - 104} {y - 60}H{x + 104}M{x - 98} {y - 28}H{x + 98}", "#8a5426", 4),
                box(x - 120, y - 110, 240, 24, 12, WICKER), shine(f"M{x - 100} {y - 100}h60", 5)]
    return [cord(f"M{x - 96} {y - 100}Q{x} {y - 250} {x + 96} {y - 100}", WICKER[1], 12, rim=4)]


def crate(x, y, w, h, front=False, paint=WOOD):
    if front:
        return [box(x - w / 2, y - h, w, h, 10, paint), line(f"M{x - w / 2} {y - h / 2}H{x + w / 2}", mix(paint[1], INK, 0.3), 4),
                box(x - w / 2 - 6, y - h - 12, w + 12, 26, 8, tint(paint, "#ffffff", 0.15)),
                box(x - w / 2 + 6, y - h + 20, 26, h - 26, 5, tint(paint, INK, 0.15), width=3),
                box(x + w / 2 - 32, y - h + 20, 26, h - 26, 5, tint(paint, INK, 0.15), width=3),
                shine(f"M{x - w / 2 + 46} {y - h + 30}h40", 5)]
    return [box(x - w / 2 + 10, y - h - 30, w - 20, 40, 8, tint(paint, INK, 0.35))]


def heap(currency, size):
    """Size 1 is a small pile, 6 an overflowing crate with light spilling out of it."""
    icon, glow_colour = CURRENCIES[currency], GLOWS[currency]
    dice.seed(f"{currency}{size}")
    ground = shadow(150, 284, 120, 14)
    if size == 1:
        return [glow(150, 200, 110, glow_colour, 0.5), ground, pile(icon, [(112, 236, -14), (190, 238, 16), (150, 196, 4)], 0.72)]
    if size == 2:
        return [glow(150, 190, 130, glow_colour, 0.55), ground, pile(icon, mound(6, 150, 240, 100, 42, 3), 0.66)]
    if size == 3:
        return [glow(150, 170, 140, glow_colour, 0.6), ground, pile(icon, mound(4, 150, 156, 60, 30, 2), 0.6), sack(150, 282),
                pile(icon, [(74, 262, -20), (232, 258, 22)], 0.56)]
    if size == 4:
        return [glow(150, 160, 150, glow_colour, 0.65), ground, basket(150, 282), pile(icon, mound(8, 150, 186, 96, 34, 3), 0.56),
                basket(150, 282, front=True)]
    if size == 5:
        return [glow(150, 150, 150, glow_colour, 0.7), ground, crate(150, 282, 236, 118), pile(icon, mound(12, 150, 166, 112, 36, 4), 0.52),
                crate(150, 282, 236, 118, front=True), pile(icon, [(40, 262, -28)], 0.5)]
    rays = [at(150, 150, patch("M0 0L-26-150H26z", linear(0, 0, 0, -150, ("#fffbe0", 0.8), ("#fffbe0", 0))), turn=t) for t in range(-75, 80, 25)]
    return [glow(150, 140, 150, glow_colour, 0.9), rays, ground, crate(150, 284, 250, 124, paint=BARK),
            pile(icon, mound(20, 150, 170, 126, 28, 5), 0.5), crate(150, 284, 250, 124, True, BARK),
            pile(icon, [(36, 270, -30), (262, 266, 26), (228, 286, 8), (70, 180, -20), (236, 176, 22)], 0.48), sparkle(50, 70, 18), sparkle(252, 90, 14), sparkle(270, 180, 10)]


def no_ads():
    screen = [box(40, 70, 220, 160, 24, PURPLE, width=6), box(58, 88, 184, 124, 14, CREAM, width=4), path("M128 118L178 150L128 182z", RED, width=5),
              line("M110 40L150 70L190 40", width=7)]
    slash = [circle(150, 150, 112, "none", width=34), circle(150, 150, 112, "none", stroke="#e8392f", width=22),
             line("M72 72L228 228", width=34), line("M72 72L228 228", "#e8392f", 22)]
    return [glow(150, 150, 150, "#ffe872", 0.6), shadow(150, 284, 110, 12), screen, slash, shine("M70 96q10-20 30-26", 6),
            sparkle(262, 50, 18), sparkle(38, 250, 12)]


def tab_icons():
    """The seven tabs: the five currencies, the towers and no ads. Each is 128 by 128."""
    mantis = [path("M64 18C40 18 22 34 22 58Q22 98 64 114Q106 98 106 58C106 34 88 18 64 18z", GREEN),
              [circle(x, 56, 17, "#fffbd0", width=4) + dot(x + 3, 58, 8) + dot(x, 53, 3, "#ffffff") for x in (44, 84)],
              line("M52 90Q64 100 76 90", width=5), line("M44 24Q34 8 20 8M84 24Q94 8 108 8", width=5)]
    icons = {"flower": FLOWER, "nectar": NECTAR, "genes": GENE, "energy": ENERGY, "amber": AMBER,
             "towers": [mantis, star(104, 104, 20, 10, GOLD, width=4)],
             "no_ads": [box(14, 30, 100, 74, 14, PURPLE), box(26, 42, 76, 50, 8, CREAM, width=4), path("M56 52L80 67L56 82z", RED, width=4),
                        circle(64, 67, 52, "none", width=20), circle(64, 67, 52, "none", stroke="#e8392f", width=11),
                        line("M28 31L100 103", width=20), line("M28 31L100 103", "#e8392f", 11)]}
    for name, icon in icons.items():
        save(f"shop/shop_tab_{name}", 128, 128, icon)


def card():
    """A pack's card: cream face in a teal frame, its ribbon for the amount at the top; corners keep their size."""
    save("shop/shop_card", 280, 380, box(8, 18, 264, 356, 40, ("#1b7f7a", "#0f5058"), stroke=None),
         box(8, 8, 264, 356, 40, TEAL, width=6), box(22, 22, 236, 326, 30, CREAM, width=4),
         patch("M22 260H258V318Q258 348 228 348H52Q22 348 22 318z", "#f0d49a", fill_opacity=0.55),
         shine("M44 30H150", 6), slice=(64, 64, 64, 84))
    save("shop/shop_card_ribbon", 320, 96, path("M14 36L44 28V86L14 92L28 62z", tint(RED, INK, 0.25)),
         path("M306 36L276 28V86L306 92L292 62z", tint(RED, INK, 0.25)), path("M36 12Q160 0 284 12V74Q160 62 36 74z", RED),
         shine("M56 20Q160 10 264 20", 5), slice=(60, 20, 60, 20))
    save("shop/shop_card_selected", 280, 380, box(6, 6, 268, 368, 42, "none", stroke="#fff3a0", width=14, stroke_opacity=0.5),
         box(8, 8, 264, 364, 40, "none", width=10), box(8, 8, 264, 364, 40, "none", stroke="#ffd23f", width=6), slice=64)
    # The price tag hangs from a pin on its string; the plate's middle stretches for a long price.
    save("shop/shop_price_tag", 240, 110, line("M120 8L60 34M120 8L180 34", "#8a5530", 4), circle(120, 8, 6, GOLD, width=3),
         box(14, 30, 212, 72, 22, GOLD, width=6), circle(38, 66, 7, "#fffaf0", width=3), shine("M56 42H150", 5),
         slice=(60, 40, 40, 20))
    # "Best value": a gold star burst for the best pack of a tab; "bonus": a green pennant over a card's corner.
    save("shop/shop_tag_best_value", 200, 200, star(100, 100, 92, 74, GOLD, points=18, width=6),
         circle(100, 100, 62, ORANGE, width=4), circle(100, 100, 52, "none", stroke="#ffe872", width=3, dashes="4 8"),
         shine("M54 74q10-22 32-30", 6), sparkle(158, 36, 14))
    save("shop/shop_tag_bonus", 220, 120, path("M8 30L40 10H200Q212 10 212 22V86Q212 98 200 98H40L8 78L24 54z", GREEN),
         circle(38, 54, 8, "#fffaf0", width=3), shine("M56 22H160", 5), slice=(50, 30, 30, 30))
    save("shop/shop_discount_badge", 160, 160, star(80, 80, 74, 60, RED, points=14, width=6), circle(80, 80, 48, "none", stroke="#ffd0c0", width=3,
                                                                                                     dashes="4 8"), shine("M42 60q8-18 26-24", 5))
    save("shop/shop_strike", 120, 24, cord("M10 14L110 10", "#e8392f", 7, rim=3), slice=(20, 0, 20, 0))
    save("shop/shop_bought_mark", 200, 200, circle(100, 100, 84, tint(GREEN, "#ffffff", 0.2), width=7),
         circle(100, 100, 70, "none", stroke="#ffffff", width=4, dashes="6 10"), cord("M58 102L88 132L144 70", "#ffffff", 20, rim=6),
         shine("M52 70q8-20 28-26", 6))
    save("shop/shop_tab_glow", 180, 120, glow(90, 60, 88, "#fff3a0", 0.8))


def keeper():
    """Mo, the shop's stag beetle grocer in a striped apron, who waves from the stall. Faces right."""
    shell = ("#b07040", "#5e3420")
    antler = ("#d89a5c", "#8a5530")
    horns = [cord("M180 116C150 92 140 58 172 30M154 74L176 66", antler[1], 18, rim=5),
             cord("M228 116C258 92 268 58 236 30M254 74L232 66", antler[1], 18, rim=5),
             line("M174 100C156 84 150 62 166 44M234 100C252 84 258 62 242 44", antler[0], 5)]
    eyes = [[ellipse(x, 158, 17, 20, "#ffffff", width=4), dot(x + 5, 161, 9), dot(x + 1, 154, 3.5, "#ffffff")] for x in (180, 228)]
    apron = [path("M118 248Q200 226 282 248L290 380Q200 400 110 380z", STRIPES[1]),
             [patch(f"M{x} 244L{x + 20} 242L{x + 26} 388L{x + 4} 390z", STRIPES[0], fill_opacity=0.9) for x in (132, 184, 236)],
             path("M118 248Q200 226 282 248L290 380Q200 400 110 380z", "none"), box(164, 300, 72, 46, 10, CREAM, width=4),
             small(200, 322, 0.28, FLOWER)]
    save("shop/shop_keeper", 400, 460, shadow(200, 440, 150, 16),
         group(cord("M140 380L120 436M260 380L280 436", "#4a2c20", 12), ellipse(112, 438, 26, 12, SLATE), ellipse(288, 438, 26, 12, SLATE), id="legs"),
         group(ellipse(200, 300, 106, 110, shell), line("M200 200V400", "#3e2216", 4), apron, id="body"),
         group(cord("M114 270Q66 250 60 196", shell[1], 16), circle(58, 186, 18, shell), id="arms"),
         group(horns, ellipse(204, 162, 70, 56, shell), shine("M154 138q10-24 36-30", 7), eyes,
               ellipse(160, 186, 10, 6, "#ff8a9a", stroke=None, fill_opacity=0.7), ellipse(256, 184, 10, 6, "#ff8a9a", stroke=None, fill_opacity=0.7),
               path("M190 192Q210 214 236 190z", "#8a2a3c", width=4), id="head"))


def stall():
    """The market stall that the shop stands in: a striped awning, a shelf of goods and a sunny garden behind. 3460 by
    1460 and shown to cover the window: 21:9 sees it whole, 16:9 loses a garden strip at each side (the stall and its
    produce stand in the middle 2600), 4:3 loses more. The cards stand on the counter, which runs on to the left under
    the grocer and past the cards' first place at 21:9, so it is kept plain."""
    width, height, side = 3460, 1460, 430  # what 16:9 does not see, at each side
    left = side + 340  # the stall's left post
    sky = [box(0, 0, width, 900, 0, ("#58baf0", "#bfe8fb", "#fdf6cf"), stroke=None), glow(side + 2000, 300, 360, "#fffbd0", 0.9),
           [place(x, y, cloud(), s) for x, y, s in ((220, 420, 1.2), (side + 520, 330, 1.6), (side + 1500, 260, 1.3), (side + 2300, 400, 1.5),
                                                     (width - 200, 300, 1.1))]]
    hills = [ridge(0, width, 760, 90, 520, height, ("#bce67c", "#7cc64e")),
             [place(x, 860, bush(("#62c05a", "#26784a"), berry), s) for x, berry, s in
              ((side + 200, PINK, 2.4), (side + 2420, GOLD, 2.6), (side + 640, None, 1.8), (side + 1980, WHITE, 1.8),
               (width - 150, PINK, 2.2), (width - 330, None, 1.6))]]
    posts = [box(x, 250, 54, 880, 14, WOOD, stroke="#6e4228", width=4) for x in (left + 60, left + 1806)]
    awning = [box(left - 10, 210, 1940, 60, 18, BARK, stroke="#4a2c20", width=4)]
    for i in range(18):
        x = left - 10 + i * 108
        colour = STRIPES[i % 2]
        awning.append(path(f"M{x} 250H{x + 108}V340Q{x + 54} 380 {x} 340z", (colour, mix(colour, "#c06040", 0.25)), stroke="#8a3a2a", width=4))
    awning.append(line(f"M{left - 10} 256H{left + 1930}", "#ffffff", 5, stroke_opacity=0.6))
    shelf_goods = []
    for row, y in enumerate((520,)):  # one shelf: the cards stand where a second would be
        shelf_goods.append(box(left + 130, y, 1660, 26, 8, WOOD, stroke="#6e4228", width=4))
        for i in range(11):
            x = left + 200 + i * 150 + (40 if row else 0)
            kind = dice.choice(("jar", "pot", "sack"))
            paint = dice.choice((PINK, GOLD, BLUE, GREEN, PURPLE))
            if kind == "jar":
                shelf_goods += [box(x - 32, y - 86, 64, 86, 18, tint(ICE, "#ffffff", 0.2), stroke="#6b4a52", width=4),
                                box(x - 26, y - 56, 52, 52, 12, paint, stroke=None, fill_opacity=0.85), box(x - 36, y - 100, 72, 20, 6, WOOD, stroke="#6e4228", width=4)]
            elif kind == "pot":
                shelf_goods += [path(f"M{x - 36} {y - 70}H{x + 36}L{x + 28} {y}H{x - 28}z", ("#e88a5a", "#b04e2a"), stroke="#6e2e1a", width=4),
                                [place(x + dx, y - 70, crown(0, -18, 18, 16, ("#9be04a", "#3c9c2c"), 7), 1) for dx in (-14, 14)],
                                blossom(x, y - 96, 14, paint, width=3)]
            else:
                shelf_goods += [path(f"M{x - 40} {y}Q{x - 48} {y - 50} {x - 26} {y - 74}H{x + 26}Q{x + 48} {y - 50} {x + 40} {y}z", BURLAP, stroke="#7a5a30", width=4),
                                ellipse(x, y - 74, 28, 10, paint, stroke="#7a5a30", width=3)]
    start, end = 360, left + 1960  # the counter's ends
    counter = [box(start, 880, end - start, 60, 16, WOOD, stroke="#4a2c20", width=5), box(start + 30, 930, end - start - 60, 560, 0, ("#b98050", "#6e4228"), stroke="#4a2c20", width=5),
               [line(f"M{x} 950V1460", "#5c3826", 4, stroke_opacity=0.6) for x in range(start + 120, end - 30, 180)], shine(f"M{start + 40} 896H{start + 640}", 6)]
    scallops = (end - start) // 70
    valance = [path(f"M{start} 930H{end}V980" + "".join(f"Q{end - 70 * i - 35} 1020 {end - 70 * (i + 1)} 980" for i in range(scallops)) + f"L{start} 980z",
                    TEAL, stroke="#0f5058", width=4), line(f"M{start} 946H{end}", "#ffd23f", 5)]
    goods = [at(left + 2030, 1010, at(-150, -300, heap("nectar", 5)), scale=0.9)]  # produce beside the stall, behind the last card at 16:9
    hanging = [[line(f"M{x} 270V{330}", "#8a5530", 4), place(x, 420, bush(("#62c05a", "#26784a"), PINK), 0.9),
                path(f"M{x - 50} 380H{x + 50}L{x + 36} 430H{x - 36}z", WICKER, stroke="#6e4228", width=4)] for x in (left + 87, left + 1833)]
    grass_front = [scatter(54, 0, 1380, width, height, [lambda: tuft("#4ca43c")], 1.4, 2.2)]
    save("shop/shop_stall", width, height, sky, hills, posts, shelf_goods, hanging, awning, counter, valance, goods,
         box(0, 1420, width, 40, 0, ("#62b44c", "#3c8a34"), stroke=None), grass_front, width=3)


def confirm_picture():
    """Over the confirmation: a paper bag of shopping with a gold bow, tied up and ready."""
    save("shop/shop_confirm_bag", 360, 340, glow(180, 170, 170, "#fff3a0", 0.7), shadow(180, 320, 130, 14),
         small(120, 112, 0.8, FLOWER, -14), small(236, 104, 0.7, NECTAR, 16), small(178, 84, 0.7, GENE, 4),
         path("M64 150H296L276 318H84z", ("#f2cc8c", "#c08a4c")), path("M64 150H296L288 178H72z", tint(("#f2cc8c", "#c08a4c"), INK, 0.15)),
         cord("M118 160Q120 110 150 110M242 160Q240 110 210 110", "#8a5530", 6, rim=3),
         path("M180 214C140 170 120 220 180 214C240 220 220 170 180 214z", GOLD), circle(180, 216, 14, ORANGE),
         line("M168 226L150 270M192 226L212 270", "#f5a81c", 10), line("M168 226L150 270M192 226L212 270", GOLD[0], 5),
         shine("M92 186q-4 50 6 100", 8), sparkle(52, 90, 18), sparkle(318, 70, 14), sparkle(316, 236, 10))


def buy_more_picture():
    """The offer to buy more: the shopkeeper's crate tipped over, spilling every currency, with a big plus."""
    dice.seed("more")
    spill = [small(x, y, 0.5, icon, dice.uniform(-30, 30)) for (x, y), icon in zip(
        ((110, 250), (160, 272), (210, 258), (80, 290), (250, 296), (136, 306), (196, 312), (290, 270)),
        (FLOWER, NECTAR, GENE, ENERGY, AMBER, FLOWER, NECTAR, AMBER))]
    save("shop/shop_buy_more", 400, 340, glow(200, 190, 190, "#fff3a0", 0.7), shadow(200, 324, 170, 14),
         at(290, 250, crate(0, 60, 170, 100, paint=WOOD), crate(0, 60, 170, 100, True, WOOD), turn=-18), spill,
         circle(96, 110, 62, GREEN, width=7), cord("M96 76V144M62 110H130", "#ffffff", 18, rim=6), shine("M56 92q6-18 24-24", 6),
         sparkle(340, 60, 18), sparkle(190, 60, 12))


def main():
    props.dice.seed(24)  # the scenery's own randomness, so that every run draws the same stall
    for currency in CURRENCIES:
        for size in range(1, 7):
            save(f"shop/pack_{currency}_{size}", HEAP, HEAP, heap(currency, size))
    save("shop/pack_no_ads", HEAP, HEAP, no_ads())
    tab_icons()
    card()
    keeper()
    stall()
    confirm_picture()
    buy_more_picture()


if __name__ == "__main__":
    main()
