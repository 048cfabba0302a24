"""Things that grow or stand in the scenery. Each is drawn about its foot and is some 100 units tall.

Scenery is outlined in a darker shade of its own colour, so that the plum-outlined creatures stand out from it.
"""
import random

from drawing import *

dice = random.Random()


def edge(paint):
    return mix(paint[-1], INK, 0.45)


def mass(outline, paint, **style):
    return path(outline, paint, stroke=edge(paint), **style)


def ball(x, y, rx, ry, paint, **style):
    return ellipse(x, y, rx, ry, paint, stroke=edge(paint), **style)


def plank(x, y, w, h, corner=4, paint=WOOD):
    return box(x, y, w, h, corner, paint, stroke=edge(paint))


def frond(x, y, length, turn, paint, width=2):
    return leaf(x, y, length, turn, paint, edge(paint), width)


def stalk(outline, paint, width=4):
    return cord(outline, paint[0], width, edge(paint), 1.5)


def place(x, y, prop, scale=1, rim=2.6, **style):
    """Stands a prop at (x, y) with an outline that hardly grows with it."""
    return at(x, y, prop, scale=scale, width=rim / scale ** 0.7, **style)


def scallops(x, y, rx, ry, count):
    """The outline of a crown of leaves or a cloud."""
    corners = [polar(dice.uniform(0.93, 1.04), 360 * (i + dice.uniform(-0.2, 0.2)) / count) for i in range(count)]
    corners = [(x + dx * rx, y + dy * ry) for dx, dy in corners]
    outline = polyline(corners[-1:])
    for before, corner in zip(corners[-1:] + corners, corners):
        radius = number(math.dist(before, corner) * 0.6)
        outline += f"A{radius} {radius} 0 0 1 {number(corner[0])} {number(corner[1])}"
    return outline + "z"


def blob(x, y, rx, ry, count=9):
    corners = [polar(dice.uniform(0.85, 1.15), 360 * i / count) for i in range(count)]
    return smooth_loop([(x + dx * rx, y + dy * ry) for dx, dy in corners])


def crown(x, y, rx, ry, paint, count=10):
    light = mix(paint[0], "#ffffd0", 0.35)
    marks = "".join(f"M{x + dice.uniform(-0.6, 0.5) * rx:.0f} {y + dice.uniform(0.1, 0.6) * ry:.0f}"
                    f"q{rx * 0.08:.1f} {rx * 0.1:.1f} {rx * 0.18:.1f} 0" for _ in range(3))
    return [mass(scallops(x, y, rx, ry, count), paint),
            patch(scallops(x - rx * 0.2, y - ry * 0.36, rx * 0.55, ry * 0.42, 7), light, fill_opacity=0.5),
            path(marks, "none", stroke=edge(paint), stroke_opacity=0.4)]


def cloud(paint=("#ffffff", "#dcefff")):
    return patch("M-92 0C-122 0-118-38-86-36C-88-70-44-78-30-56C-18-100 50-94 52-50C76-66 100-48 94-30C122-30 122 0 96 0z", paint)


def ridge(left, right, y, rise, step, floor, paint, **style):
    """Rolling hills from left to right, filled down to `floor`."""
    tops = [(x, y - rise * (dice.uniform(0.6, 1.3) if i % 2 else dice.uniform(-0.2, 0.2)))
            for i, x in enumerate(range(left - step, right + 2 * step, step))]
    curves = "".join(f"Q{a[0]} {a[1]:.0f} {(a[0] + b[0]) // 2} {(a[1] + b[1]) / 2:.0f}" for a, b in zip(tops, tops[1:]))
    return path(f"M{left - step} {floor}V{y}{curves}V{floor}z", paint, **{"stroke": None, **style})


def treeline(left, right, y, size, colour):
    """A far wood, as one flat silhouette."""
    outline, x = f"M{left} {y + size}V{y}", left
    while x < right:
        span = size * dice.uniform(0.7, 1.5)
        x += span
        outline += f"A{span * 0.55:.0f} {span * 0.62:.0f} 0 0 1 {x:.0f} {y - dice.uniform(0, size * 0.55):.0f}"
    return patch(f"{outline}V{y + size}z", colour)


def sunbeams(x, y, length, turns, colour="#fffbd8", strength=0.3):
    beam = patch(f"M0 0L-{length // 16} {length}H{length // 16}z", linear(0, 0, 0, length, (colour, strength), (colour, 0)))
    return [at(x, y, beam, turn=turn) for turn in turns]


def tuft(colour):
    return patch("M-9 0Q-10-9-16-15Q-6-12-3-5Q-4-15 1-22Q5-13 4-5Q8-12 16-14Q10-8 9 0z", colour)


def grass(paint, blades=7):
    blade = mass("M-7 0Q-10-56 10-100Q4-50 7 0z", paint)
    leans = sorted((-36 + 72 * i / (blades - 1) for i in range(blades)), key=abs)
    return [at(lean * 0.5, 0, blade, turn=lean, flip=lean < 0, scale=dice.uniform(0.85, 1.05) - abs(lean) / 130) for lean in leans]


def leaves(paint, count=5):
    leans = sorted((-62 + 124 * i / (count - 1) for i in range(count)), key=abs)
    return [frond(lean * 0.12, 0, dice.uniform(88, 104) - abs(lean) * 0.35, lean + dice.uniform(-6, 6),
                  tint(paint, "#ffffc0", abs(lean) / 500), 1.5) for lean in leans]


def fern(paint):
    pinnae = [frond(step * step * 0.35, -12 - step * 12, 30 - step * 3, side * 68 + step * 4, paint, 1.1)
              for step in range(7) for side in (-1, 1)]
    return [pinnae, frond(14, -86, 18, 28, paint, 1.1), line("M0 0Q0-50 14-86", edge(paint), 2)]


def bush(paint, berry=None):
    berries = [blossom(x, y, 7, berry, edge=edge(berry), width=1) for x, y in ((-34, -30), (-6, -52), (12, -26), (38, -34))] if berry else []
    return [shadow(0, 0, 62, 10), crown(0, -40, 36, 28, tint(paint, INK, 0.08)), crown(-28, -20, 28, 20, paint, 8),
            crown(26, -20, 30, 20, paint, 8), berries]


def tree(paint, fruit=None):
    fruits = [ball(x, y, 4.5, 4.5, fruit) for x, y in ((-34, -66), (-10, -104), (4, -72), (34, -70), (20, -96))] if fruit else []
    return [shadow(0, 0, 42, 9), mass("M-16 1Q-6-10-8-60H8Q6-10 17 1Q0 6-16 1z", BARK), crown(0, -92, 34, 28, paint),
            crown(-24, -66, 26, 20, tint(paint, INK, 0.06), 8), crown(22, -66, 28, 21, paint, 8), fruits]


def willow(paint):
    locks = [mass(f"M{x * 0.6 - 11} -92Q{x - 13} -70 {x - 7} {end}q7 12 14 0Q{x + 13} -70 {x * 0.6 + 11} -92z", paint)
             for x, end in ((-46, -30), (46, -26), (-30, -20), (31, -34), (-14, -48), (15, -44))]
    return [shadow(0, 0, 50, 9), mass("M-16 1Q-2-20-8-80H8Q10-20 17 1z", BARK), locks, crown(0, -94, 38, 22, paint)]


def pine(paint):
    tiers = [mass(f"M0 {y - 46}Q{half * 0.4} {y - 18} {half} {y}Q0 {y + 14} {-half} {y}Q{-half * 0.4} {y - 18} 0 {y - 46}z", paint)
             for y, half in ((-20, 38), (-46, 30), (-72, 21))]
    return [shadow(0, 0, 32, 7), plank(-6, -22, 12, 23, 3, BARK), tiers]


def dead_tree(paint=("#665080", "#382a50")):
    return [shadow(0, 0, 34, 7),
            mass("M-24 1Q-6-12-11-48Q-40-54-46-88Q-34-68-24-67L-27-88L-15-64L-8-63Q-14-96 8-122Q0-96 5-76Q26-80 36-106"
                 "Q38-90 30-78L50-80Q32-62 10-56Q6-14 26 1Q0 6-24 1z", paint), ellipse(0, -36, 4.5, 8, "#c8ff7a", stroke=INK)]


def daisy(paint=WHITE, green=FOREST, petals=8, heart=GOLD):
    return [stalk("M0 0Q-7-40 0-78", green, 3), frond(-2, -18, 32, 52, green, 1.3), frond(-3, -30, 28, -56, green, 1.3),
            blossom(0, -80, 24, paint, heart, petals, edge(paint), 1.3)]


def tulip(paint, green=FOREST):
    return [stalk("M0 0Q5-36 0-66", green, 3), frond(0, 0, 46, -24, green, 1.3), frond(1, 0, 38, 30, green, 1.3),
            mass("M-10-90L0-102L10-90V-70H-10z", tint(paint, INK, 0.15)),
            mass("M-17-98Q-4-94 0-82Q4-94 17-98C24-56-24-56-17-98z", paint)]


def bluebell(paint=BLUE, green=FOREST):
    bell = mass("M0 0C-10 0-8 12-13 19L-5 17L0 21L5 17L13 19C8 12 10 0 0 0z", paint)
    return [stalk("M0 0C-8-60 0-112 36-90", green, 2.5), frond(0, 0, 44, -26, green, 1.3),
            at(36, -90, bell, turn=-15), at(10, -88, bell, turn=-8), at(-2, -62, bell, turn=-42)]


def mushroom(paint=RED, glowing=False):
    spots = [ellipse(x, y, r, r * 0.75, "#fffaf0", stroke=None, fill_opacity=0.9)
             for x, y, r in ((-26, -60, 8), (2, -76, 9), (28, -58, 7), (0, -54, 4))]
    return [glow(0, -56, 100, paint[0], 0.45) if glowing else shadow(0, 0, 32, 7),
            ball(0, -44, 44, 9, ("#d8b890", "#e8d0a8")), mass("M-11-48Q-12-20-18-2Q0 7 18-2Q12-20 11-48z", CREAM),
            mass("M-50-47C-46-104 46-104 50-47Q50-41 40-43Q0-52-40-43Q-50-41-50-47z", paint), spots]


def mushroom_house(paint=RED):
    return [shadow(0, 0, 50, 9), plank(18, -112, 12, 30, 2, STEEL), mass("M-26-56Q-40-20-32-2Q0 8 32-2Q40-20 26-56z", CREAM),
            mass("M-18 2V-20C-18-38 4-38 4-20V3z", TEAL), dot(-1, -14, 1.8, "#ffd23f"), ball(19, -28, 8, 8, GOLD),
            line("M11-28h16M19-36v16", "#8a5530", 1.3), mass("M-58-52C-52-122 52-122 58-52Q56-44 44-47Q0-56-44-47Q-56-44-58-52z", paint),
            [ellipse(x, y, r, r * 0.75, "#fffaf0", stroke=None) for x, y, r in ((-34, -66, 9), (-4, -88, 10), (32, -70, 9), (2, -64, 5))]]


def rock(paint=("#d0d2dc", "#8a8ca4")):
    return [shadow(0, 0, 46, 8), mass("M-40 0Q-46-22-24-40Q-4-52 18-42Q44-26 40 0Q0 8-40 0z", paint),
            patch("M-28-22Q-20-40 4-41Q-2-26-28-22z", "#ffffff", fill_opacity=0.35), mass("M24 4Q24-14 40-14Q56-12 54 4z", paint)]


def reeds(green=FOREST):
    heads = [stalk(f"M{x * 0.3} 0L{x} {y - 12}", green, 2) + at(x * 0.93, y, plank(-5, -2, 10, 28, 5, BARK), turn=x * 0.4)
             for x, y in ((-20, -96), (4, -116), (26, -90))]
    return [heads, grass(green, 5)]


def lily_pad(flowering=False):
    petal = mass("M0 0C-13-8-10-24 0-34C10-24 13-8 0 0z", ("#ffffff", "#ff8fc0"))
    bloom = [at(-4, -2, petal, turn=turn) for turn in (-68, 68, -34, 34, 0)] if flowering else []
    return [ellipse(0, 4, 52, 19, "none", stroke="#ffffff", stroke_opacity=0.35), mass("M4 0L38 9A44 16 0 1 1 44-2z", ("#8fdc6c", "#3fa050")), bloom]


def pumpkin():
    return [shadow(0, 0, 50, 8), stalk("M0-56q0-12 9-16", FOREST, 6), ball(-22, -28, 24, 27, ORANGE), ball(22, -28, 24, 27, ORANGE),
            ball(0, -28, 20, 30, ORANGE), frond(0, -57, 26, -72, FOREST, 1.4)]


def acorn():
    return at(0, -22, mass("M-19-8C-22 14-8 22 0 27C8 22 22 14 19-8z", ("#f0b868", "#b87430")), stalk("M0-24l3-9", BARK),
              mass("M-23-4C-26-32 26-32 23-4Q0 2-23-4z", BARK), turn=38)


def stump():
    return [shadow(0, 0, 56, 9), mass("M-32-52Q-32-14-50 0Q-30 4-18-1Q0 10 16 0Q32 5 50 0Q32-14 32-52z", BARK),
            ball(0, -52, 32, 11, ("#f6dca8", "#dcb070")), ellipse(0, -52, 18, 5.5, "none", stroke="#b88850"),
            path("M-16-34v22M4-30v24M20-36v16", "none", stroke=edge(BARK), stroke_opacity=0.6)]


def crystals(paint=("#e0b8ff", "#8a48e0")):
    shard = mass("M-10 0L-14-62L0-84L14-62L10 0z", paint) + patch("M0-80L-11-61L-8-2H0z", "#ffffff", fill_opacity=0.3)
    return [glow(0, -34, 84, paint[0], 0.4), at(-12, 0, shard, turn=-28, scale=0.68), at(14, 0, shard, turn=30, scale=0.6), shard]


def bramble(paint=("#6a4888", "#40285c")):
    thorn = mass("M-5 0L0-17L5 0z", paint)
    thorns = [at(x, y, thorn, turn=turn) for x, y, turn in
              ((-38, -24, -80), (-28, -58, -50), (0, -76, 0), (26, -62, 60), (40, -28, 20), (8, -16, -45), (60, -20, 70))]
    return [thorns, stalk("M-38 0C-46-90 34-92 28-50C24-30 0-40 8-52M2 0C12-36 60-40 64 0", paint, 7)]


def fence(length, paint=CREAM):
    pickets = [mass(f"M{x} 0V-78l13-16 13 16V0z", paint) for x in range(0, length, 42)]
    return [plank(-10, -64, length + 10, 12, 2, tint(paint, INK, 0.15)), plank(-10, -30, length + 10, 12, 2, tint(paint, INK, 0.15)), pickets]


def watering_can():
    return [shadow(0, 0, 52, 8), stalk("M-26-54C-66-64-62-12-28-16", TEAL, 6), mass("M24-12L62-62L54-68L22-36z", TEAL),
            at(62, -68, ball(0, 0, 14, 7, GOLD), turn=42), mass("M-26-64H26L31-2Q0 6-31-2z", TEAL), ball(0, -64, 26, 6, ("#176b73", "#176b73")),
            blossom(0, -28, 14, WHITE, edge="none")]


def flower_pot(paint=PINK):
    clay = ("#f09a64", "#b85a34")
    return [shadow(0, 0, 32, 7), at(-10, -38, tulip(paint), scale=0.7, turn=-14), at(10, -38, daisy(), scale=0.75, turn=12),
            mass("M-26-38H26L19 0Q0 5-19 0z", clay), plank(-31, -48, 62, 14, 3, clay)]


def beehive():
    straw = ("#ffdf7a", "#e0a030")
    coils = [plank(-half, y, 2 * half, 19, 9, straw) for half, y in ((40, -34), (38, -50), (32, -66), (20, -80))]
    return [shadow(0, 0, 50, 8), plank(-34, -14, 9, 15), plank(25, -14, 9, 15), coils, plank(-48, -18, 96, 8),
            patch("M-10-18C-10-40 10-40 10-18z", "#5c3826")]


def windmill():
    sail = [plank(2, -52, 15, 40, 1, CREAM), line("M0 0V-54M2-39h15M2-26h15", "#8a5530", 1.6)]
    return [shadow(0, 0, 38, 7), mass("M-17-72H17L27 0Q0 6-27 0z", CREAM), mass("M-23-70Q0-118 23-70z", RED),
            mass("M-7 2V-14C-7-24 7-24 7-14V2z", BARK), [at(0, -74, sail, turn=35 + 90 * i) for i in range(4)], ball(0, -74, 4, 4, BARK)]


def stilt_hut():
    return [shadow(0, 0, 52, 8), [plank(x, -30, 6, 31, 1, BARK) for x in (-34, -3, 28)], plank(-30, -74, 60, 46), plank(-44, -32, 88, 8),
            mass("M-20-32V-52C-20-64-2-64-2-52V-32z", TEAL), ball(15, -52, 7, 7, GOLD),
            mass("M0-118Q20-84 50-68Q0-58-50-68Q-20-84 0-118z", ("#f0dc8c", "#b89a48")), line("M-4-100L-22-69M4-100L22-69M0-96V-68", "#a08438", 1.2)]


def pest_keep():
    wall = ("#6c5490", "#33244c")
    spire = [mass("M-20 0Q-12-50-13-78L0-122L13-78Q12-50 20 0z", wall), ellipse(0, -70, 4, 8, "#c8ff7a", stroke=None)]
    return [glow(0, -56, 110, "#d070ff", 0.5), at(-40, 0, spire, scale=0.74, turn=-8), at(40, 0, spire, scale=0.8, turn=8), spire,
            mass("M-44 2C-44-66 44-66 44 2z", wall), patch("M-30-34l20 9q-14 8-20-9zM30-34l-20 9q14 8 20-9z", "#ffe45c"),
            patch("M-18 2V-14l6 6 6-9 6 8 6-8 6 9 6-6V2z", "#c8ff7a")]


def lantern():
    return [glow(24, -70, 60, "#ffe872", 0.6), stalk("M0 0V-88Q2-106 24-98V-86", BARK), mass("M24-88C2-84 8-58 24-50C40-58 46-84 24-88z", GOLD)]


def butterfly(paint):
    wing = mass("M0 0C4-26 30-26 24-6Q22 0 12 1C26 8 12 24 0 2z", paint) + dot(15, -10, 3.5, "#ffffff")
    return [wing, at(0, 0, wing, flip=True), line("M0-8V10", INK, 3.5), line("M-5-16L0-8L5-16", INK, 1.2)]


def fireflies(count, left, top, right, bottom, colour="#f4ff9a"):
    firefly = glow(0, 0, 18, colour, 0.6) + dot(0, 0, 3, "#ffffe8")
    return [at(dice.uniform(left, right), dice.uniform(top, bottom), firefly, scale=dice.uniform(0.6, 1.4)) for _ in range(count)]


def pond(x, y, rx, ry, water, bank):
    corners = [polar(dice.uniform(0.9, 1.15), 36 * i) for i in range(10)]
    outline = smooth_loop([(x + dx * rx, y + dy * ry) for dx, dy in corners])
    return [line(outline, bank, 24), path(outline, water[::-1], stroke=edge(water), width=3), ripples(4, x - rx * 0.6, y - ry * 0.5, x + rx * 0.4, y + ry * 0.5)]


def ripples(count, left, top, right, bottom, length=40):
    strokes = "".join(f"M{dice.uniform(left, right):.0f} {dice.uniform(top, bottom):.0f}h{dice.uniform(0.5, 1.4) * length:.0f}" for _ in range(count))
    return line(strokes, "#ffffff", 4, stroke_opacity=0.45)


def scatter(count, left, top, right, bottom, makers, small, large, rim=2.6):
    """Props picked from `makers`, the nearer drawn over the farther."""
    spots = sorted((dice.uniform(top, bottom), left + (right - left) * (i + dice.random()) / count) for i in range(count))
    return [place(x, y, dice.choice(makers)(), dice.uniform(small, large), rim, flip=dice.random() < 0.5) for y, x in spots]
