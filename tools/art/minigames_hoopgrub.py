#!/usr/bin/env python3
"""Draws Hoopgrub: the court's three actors (Hoop the grub, the berry ball, the hoop in a back and a front half), the turning
ring and its knob, the faces of the hit points and of the lap grades, the grade banner, the stars of a hit, the tap ring, the
keep-the-beat hint, the break-lap ring, the pause button and score frame, the seven backdrops with their foregrounds, the shop's
item pictures and the how-to-play pages.

The thrower, the ball and both halves of the hoop share one 640x560 court, so that rigs laid on the same rectangle line up:
Hoop stands on the left, the hoop on the right, and the ball rests in Hoop's hand.
"""
import json
import random

from icons import GIFT, NECTAR, NOTE, heap, small
from minigames_cast import *
from props import *
from stages import sun

dice.seed(32)
HG = "minigames/hoopgrub"
COURT_W, COURT_H = 640, 560
GROUND = 540
HAND = (226, 352)  # the ball's centre at rest
RIM = (524, 196)  # the hoop's opening
WIDTH, HEIGHT = 2600, 1460
RIG = CONTENT / "rigs" / HG
PLUM = "#3a2434"


def write_rig(name, rig):
    RIG.mkdir(parents=True, exist_ok=True)
    (RIG / f"{name}.json").write_text(json.dumps(rig, indent=1) + "\n")


# The thrower ---------------------------------------------------------------------------------------------------------------

def outfits():
    """Hoop's outfits, each a group that a skin shows; 'band' is the basic one."""
    return [bone("tet", path("M66 40L122-8L176 38Q122 56 66 40z", ("#fff0a0", "#e8b040"), width=4),
                 line("M94 16L122-8L150 14", "#c89030", 3), path("M72 40Q122 52 170 38L168 46Q122 60 74 48z", RED, width=3),
                 blossom(154, 24, 11, GOLD, RED, width=2.5), blossom(140, 14, 8, GOLD, RED, width=2.5), hidden=True),
            bone("shades", path("M98 48H158L154 64Q142 72 132 62L128 56H126L122 62Q110 72 100 62z", SLATE, width=4),
                 shine("M104 54h12", 3), hidden=True),
            bone("crown", path("M94 36L90 10L106 22L120 2L134 22L150 10L146 36z", GOLD, width=4),
                 [dot(x, y, 4, RED) for x, y in ((90, 10), (120, 2), (150, 10))], hidden=True)]


def thrower_figure(band=True):
    """Hoop on a 200 square, with the crying face and the outfits as extra groups."""
    *body, head = hoop_grub(band=band)
    extra = [bone("tears", path("M104 68q-6 14 0 20q6-6 0-20z", ICE, width=3), path("M142 66q-6 14 0 20q6-6 0-20z", ICE, width=3), hidden=True),
             bone("sob", line("M104 56q10 -6 18 2M130 56q8 -6 14 2", INK, 4), path("M122 84q8 -8 16 0", "none", stroke=INK, width=4), hidden=True)]
    return body + [head[:-len("</g>")] + "".join(outfits()) + "".join(extra) + "</g>"]


def thrower():
    save(f"{HG}/hg_thrower", COURT_W, COURT_H, at(6, GROUND - 184 * 1.5, thrower_figure(), scale=1.5))
    # Pivots in court units: the figure is drawn at 1.5 times, moved by (6, 264).
    p = lambda x, y: [round(6 + 1.5 * x), round(264 + 1.5 * y)]
    write_rig("hg_thrower", {
        "origin": [150, GROUND],
        "bones": {"body": p(80, 176), "tail": p(118, 170), "head": p(112, 90) + ["body"], "arms": p(108, 100) + ["body"],
                  "eyes": p(124, 56) + ["head"], "antennae": p(116, 30) + ["head"], "jaw": p(140, 86) + ["head"],
                  "band": "head", "tet": "head", "shades": "head", "crown": "head", "tears": p(124, 70) + ["head"], "sob": "head"},
        "skins": {"Basic": ["band", "-tet", "-shades", "-crown"], "Tet": ["tet", "-band", "-shades", "-crown"],
                  "Cool": ["shades", "band", "-tet", "-crown"], "King": ["crown", "-band", "-tet", "-shades"]},
        "clips": {
            "Idle": {"time": 1.6, "body.sy": "1, 1.04, 1", "body.sx": "1, .98, 1", "head.rot": "-2, 3, -2", "head.y": "0, 3, 0",
                     "arms.rot": "0, 8, 0", "antennae.rot": "-4, 6, -4", "eyes.sy": "1, .8:1, .84:.1, .88:1, 1", "tail.rot": "0, -3, 0"},
            "ThrowScore": {"time": 0.5, "events": {"Throw": 0.36},
                           "arms.rot": "0, .3:70, .45:-90 in, .7:-50, 1:0", "body.rot": "0, .3:10, .45:-12 in, 1:0",
                           "root.y": "0, .3:0, .45:14 out, .7:0 in, 0", "root.sy": "1, .3:.92, .45:1.06, .7:1, 1",
                           "head.rot": "0, .3:8, .45:-6, 0", "body.sy": "1, .3:.94, .45:1.06, 1", "eyes.sy": "1, .3:.6, .5:1.1, 1",
                           "jaw.rot": "0, .4:-20, .8:-10, 0"},
            "ThrowFail": {"time": 1.0, "events": {"Throw": 0.2},
                          "arms.rot": "0, .15:50, .22:-40 in, .4:-20, .7:10, 1:10", "body.rot": "0, .15:6, .25:-10, .6:4, 1:4",
                          "head.rot": "0, .2:-6, .5:12, 1:-14", "head.y": "0, .5:0, 1:-10", "eyes.sy": "1, .25:1.2, .6:1, 1:.7",
                          "body.sy": "1, .5:1, 1:.94"},
            "Cry": {"time": 1.2, "tears.show": 1, "sob.show": 1, "eyes.show": 0, "jaw.show": 0,
                    "tears.y": "0, -34 in *2", "tears.alpha": "1, .8:1, 0 *2", "head.rot": "-12, -8, -12 *2", "head.y": "-10, -6, -10 *2",
                    "body.sy": ".94, .98, .94 *3", "arms.rot": "20, 30, 20 *2", "antennae.rot": "-14, -20, -14"}}})


# The ball -------------------------------------------------------------------------------------------------------------------

BALLS = {"Berry": (RED, FOREST), "Pea": (GREEN, FOREST), "Acorn": (ACORN, BARK), "Blueberry": (("#8fb4ff", "#3a48b0"), FOREST),
         "Peach": (("#ffd0a0", "#ff7a5c"), GREEN)}


def ball_art(skin, paint, leafy, x=0, y=0):
    x0, y0 = x, y
    if skin == "Acorn":
        parts = [ellipse(x0, y0 + 4, 24, 26, paint), path(f"M{x0 - 28} {y0 - 4}Q{x0} {y0 - 40} {x0 + 28} {y0 - 4}Q{x0} {y0 + 4} {x0 - 28} {y0 - 4}z", BARK),
                 line(f"M{x0} {y0 - 24}v-10", BARK[1], 5)]
    elif skin == "Blueberry":
        parts = [circle(x0, y0, 26, paint), star(x0, y0 - 18, 8, 3, "#2a2a70", points=5, width=2)]
    else:
        parts = [circle(x0, y0, 26, paint), leaf(x0 + 2, y0 - 22, 20, 30, leafy)]
        if skin == "Peach":
            parts.insert(1, line(f"M{x0 - 4} {y0 - 24}q-10 22 0 48", "#e06040", 3))
    return parts + [shine(f"M{x0 - 14} {y0 - 6}q2-10 10-12", 5)]


def ball_rig():
    skins = [bone(skin.lower(), ball_art(skin, paint, leafy, *HAND), hidden=index > 0) for index, (skin, (paint, leafy)) in enumerate(BALLS.items())]
    save(f"{HG}/hg_ball", COURT_W, COURT_H, bone("ball", skins))
    dx, rise = RIM[0] - HAND[0], HAND[1] - RIM[1]
    floor = -(GROUND - 26 - HAND[1])
    write_rig("hg_ball", {
        "origin": [150, GROUND],
        "bones": {"ball": list(HAND)},
        "skins": {skin: [skin.lower()] + [f"-{other.lower()}" for other in BALLS if other != skin] for skin in BALLS},
        "clips": {
            "Idle": {"time": 1.6, "ball.y": "0, 4, 0", "ball.rot": "-4, 4, -4"},
            "ThrowScore": {"time": 1.5, "events": {"Score": 0.66},
                           "ball.x": f"0, .12:0, .44:{dx * 0.6:.0f} linear, .6:{dx} linear, .74:{dx}, .86:{dx + 30}, 1:{dx + 60} linear",
                           "ball.y": f"0, .12:-8, .44:{rise + 110} out, .6:{rise + 24} in, .74:{rise - 140} in, .86:{floor} in, .93:{floor + 50} out, 1:{floor} in",
                           "ball.rot": "0, .12:0, .74:-540 linear, 1:-700", "ball.scale": "1, .6:1, .68:.9, .8:1, 1",
                           "ball.alpha": "1, .9:1, 1:0"},
            "ThrowFail": {"time": 1.5, "events": {"Rim": 0.58},
                          "ball.x": f"0, .12:0, .42:{dx * 0.6:.0f} linear, .58:{dx - 40} linear, .76:{dx - 150}, 1:{dx - 230} linear",
                          "ball.y": f"0, .12:-8, .42:{rise + 80} out, .58:{rise + 6} in, .7:{rise + 60} out, 1:{floor - 20} in",
                          "ball.rot": "0, .12:0, .58:-400 linear, 1:-200", "ball.alpha": "1, .85:1, 1:0"}}})


# The hoop ------------------------------------------------------------------------------------------------------------------

def hoop_half(front):
    x, y = RIM
    rx, ry = 70, 20
    if front:
        rim = [path(f"M{x - rx} {y}A{rx} {ry} 0 0 0 {x + rx} {y}", "none", stroke=INK, width=16),
               path(f"M{x - rx} {y}A{rx} {ry} 0 0 0 {x + rx} {y}", "none", stroke="#ff6a55", width=8),
               shine(f"M{x - 40} {y + 16}q20 6 44 2", 4)]
        net = [line(f"M{x - rx + 6} {y + 6}L{x - 44} {y + 104}M{x - 30} {y + 18}L{x - 20} {y + 110}M{x} {y + 20}V{y + 112}"
                    f"M{x + 30} {y + 18}L{x + 20} {y + 110}M{x + rx - 6} {y + 6}L{x + 44} {y + 104}", "#ffffff", 5),
               line(f"M{x - 56} {y + 50}Q{x} {y + 76} {x + 56} {y + 50}M{x - 46} {y + 90}Q{x} {y + 112} {x + 46} {y + 90}", "#ffffff", 4)]
        parts = [bone("net", net), bone("rim", rim)]
    else:
        pole = [shadow(600, GROUND, 50, 8), cord(f"M600 {GROUND}V{y - 40}", WOOD[1], 16, rim=5), leaf(600, GROUND - 10, 60, -40, FOREST),
                leaf(604, GROUND - 6, 50, 50, GREEN), path(f"M{x + rx - 10} {y - 10}H606", "none", stroke=INK, width=12),
                line(f"M{x + rx - 10} {y - 10}H606", WOOD[0], 6), box(570, y - 130, 60, 120, 14, CREAM, width=5),
                star(600, y - 70, 20, 9, GOLD, width=3)]
        rim = [path(f"M{x - rx} {y}A{rx} {ry} 0 0 1 {x + rx} {y}", "none", stroke=INK, width=16),
               path(f"M{x - rx} {y}A{rx} {ry} 0 0 1 {x + rx} {y}", "none", stroke="#c8242e", width=8)]
        net = [line(f"M{x - 20} {y - 16}L{x - 10} {y + 100}M{x + 20} {y - 16}L{x + 12} {y + 100}", "#d8e0ee", 4)]
        parts = [bone("pole", pole), bone("net", net), bone("rim", rim)]
    name = "hg_hoop_front" if front else "hg_hoop_back"
    save(f"{HG}/{name}", COURT_W, COURT_H, parts)
    write_rig(name, {
        "origin": [150, GROUND],
        "bones": {"rim": [x, y], "net": [x, y, "rim"], **({"pole": [600, GROUND]} if not front else {})},
        "clips": {
            "Idle": {"time": 2, "net.rot": "-1.5, 1.5, -1.5"},
            "ThrowScore": {"time": 1.5, "events": {"Score": 0.66},
                           "net.sy": "1, .6:1, .68:1.3, .78:.9, .88:1.06, 1", "net.sx": "1, .6:1, .68:.86, .78:1.04, 1",
                           "rim.rot": "0, .6:0, .66:-3, .74:2, .82:-1, 0"},
            "ThrowFail": {"time": 1.5, "events": {"Rim": 0.58},
                          "rim.rot": "0, .56:0, .6:-9, .68:7, .76:-4, .84:2, 0", "rim.y": "0, .56:0, .6:-6, .7:2, 0",
                          **({"pole.rot": "0, .56:0, .62:-2, .72:1.5, .82:-.5, 0"} if not front else {})}}})


# Faces ---------------------------------------------------------------------------------------------------------------------

GRADES = {  # name: (paint, eyes, mouth, extras)
    "Normal": (("#fffaf0", "#f0d8a8"), "dots", "flat"),
    "Miss": (("#c8d4e8", "#7888a8"), "cross", "wobble"),
    "Good": (("#c8f47a", "#58b040"), "smile", "smile"),
    "Great": (("#9fe0ff", "#2a88d8"), "happy", "grin"),
    "Perfect": (("#fff08a", "#f5a81c"), "stars", "grin"),
    "Unstoppable": (("#ffb648", "#e8392f"), "shades", "grin"),
    "Sad": (("#b8c8f0", "#5a6ab0"), "sad", "frown"),
}


def face(grade, size):
    paint, eyes, mouth = GRADES[grade]
    s = size / 120
    c = 60
    parts = []
    if grade == "Unstoppable":
        tongue = path("M-12 0Q-16-24 0-22Q-2-10 4-4Q10-14 6-22Q18-16 12 0z", ("#ffe872", "#ff7a2c"), width=3)
        flames = [at(c, c, at(0, -32, tongue, scale=1.1), turn=a) for a in range(-120, 121, 40)]
    if grade == "Perfect":
        parts += [at(c, c, [star(0, 0, 58, 48, GOLD, points=12, width=3)])]
    parts += [circle(c, c, 46, radial(c - 12, c - 16, 60, paint[0], paint[0], paint[1]), width=5), shine(f"M{c - 30} {c - 14}q6-18 22-24", 5)]
    ex = ((c - 16, c - 6), (c + 16, c - 6))
    if eyes == "dots":
        parts += [dot(x, y, 5.5) for x, y in ex]
    elif eyes == "cross":
        parts += [line(f"M{x - 6} {y - 6}l12 12M{x + 6} {y - 6}l-12 12", INK, 5) for x, y in ex]
    elif eyes == "smile":
        parts += [line(f"M{x - 7} {y + 2}q7-9 14 0", INK, 5) for x, y in ex]
    elif eyes == "happy":
        parts += [[ellipse(x, y, 7, 8.5, "#ffffff", width=3), dot(x + 1, y + 1, 4.5), dot(x + 2.5, y - 2, 1.6, "#ffffff")] for x, y in ex]
    elif eyes == "stars":
        parts += [star(x, y, 10, 4.5, "#ffffff", width=3) for x, y in ex]
    elif eyes == "shades":
        parts += [path(f"M{c - 32} {c - 14}H{c + 32}L{c + 28} {c}Q{c + 16} {c + 8} {c + 4} {c - 2}H{c - 4}Q{c - 16} {c + 8} {c - 28} {c}z", SLATE, width=4),
                  shine(f"M{c - 24} {c - 8}h10", 3)]
    elif eyes == "sad":
        parts += [[ellipse(x, y, 7, 8.5, "#ffffff", width=3), dot(x, y + 2, 4.5)] for x, y in ex]
        parts += [line(f"M{c - 26} {c - 20}l12 -5M{c + 26} {c - 20}l-12 -5", INK, 4), path(f"M{c + 22} {c + 4}q-6 14 0 18q6-4 0-18z", ICE, width=3)]
    if mouth == "flat":
        parts.append(line(f"M{c - 8} {c + 16}h16", INK, 5))
    elif mouth == "wobble":
        parts.append(line(f"M{c - 12} {c + 20}q4-6 8 0t8 0t8 0", INK, 4))
    elif mouth == "smile":
        parts.append(line(f"M{c - 12} {c + 12}q12 12 24 0", INK, 5))
    elif mouth == "grin":
        parts.append(path(f"M{c - 16} {c + 10}H{c + 16}Q{c + 14} {c + 28} {c} {c + 28}Q{c - 14} {c + 28} {c - 16} {c + 10}z", "#8a2a3c", width=4))
        parts.append(patch(f"M{c - 8} {c + 23}q8-6 16 0q-4 5-8 5q-4 0-8-5z", "#ff8fa3"))
    elif mouth == "frown":
        parts.append(line(f"M{c - 12} {c + 22}q12 -12 24 0", INK, 5))
    if grade not in ("Miss", "Sad", "Normal"):
        parts += [ellipse(c - 28, c + 12, 7, 4.5, "#ff7a5c", stroke=None, fill_opacity=0.5), ellipse(c + 28, c + 12, 7, 4.5, "#ff7a5c", stroke=None, fill_opacity=0.5)]
    if grade == "Unstoppable":
        parts = flames + [at(c, c + 4, at(-c, -c, parts), scale=0.8)]
    return at(0, 0, parts, scale=s)


def faces():
    for grade in ("Normal",):
        save(f"{HG}/img_{grade}", 120, 120, face(grade, 120))
    for grade in ("Miss", "Good", "Great", "Perfect", "Unstoppable"):
        save(f"{HG}/img_Hit_{grade}", 120, 120, face(grade, 120))
    for grade, name in (("Sad", "SAD"), ("Good", "GOOD"), ("Great", "GREAT"), ("Perfect", "PERFECT"), ("Unstoppable", "UNSTOPPABLE")):
        extras = [sparkle(x, y, s) for x, y, s in ((30, 40, 16), (212, 60, 20), (200, 200, 12))] if grade != "Sad" else []
        save(f"{HG}/img_emoji_{name}", 240, 240, glow(120, 120, 120, "#ffffff", 0.6), face(grade, 240), extras)


# The ring, the knob and the marks --------------------------------------------------------------------------------------------

def ring_parts():
    save(f"{HG}/hg_circle", 760, 760, circle(380, 380, 350, "none", stroke=INK, width=40),
         circle(380, 380, 350, "none", stroke=linear(0, 30, 0, 730, "#ffffff", "#e4e8f0"), width=28),
         circle(380, 380, 336, "none", stroke="#ffffff", width=4, stroke_opacity=0.8),
         [circle(380 + 350 * math.sin(math.radians(a)), 380 - 350 * math.cos(math.radians(a)), 6, "#c8d0e0", stroke=None) for a in range(15, 360, 30)])
    save(f"{HG}/hg_knob", 100, 100, circle(50, 50, 40, radial(40, 38, 50, "#ffffff", "#ffffff", "#c8d0e0"), width=6), shine("M30 40q4-12 16-14", 6))
    save(f"{HG}/hg_marker_ring", 160, 160, circle(80, 80, 70, "none", stroke=INK, width=14), circle(80, 80, 70, "none", stroke="#ffffff", width=7))
    save(f"{HG}/hg_marker_fill", 160, 160, circle(80, 80, 70, "none", stroke="#ffd23f", width=12), outline="none")
    save(f"{HG}/hg_breaklap_ring", 320, 320, circle(160, 160, 140, "none", stroke=INK, width=30),
         circle(160, 160, 140, "none", stroke="#3c3050", width=20), outline=INK)
    save(f"{HG}/hg_breaklap_fill", 320, 320, circle(160, 160, 140, "none", stroke=linear(0, 20, 0, 300, "#ffe872", "#ff8a1c"), width=20), outline="none")
    save(f"{HG}/btn_Pause_Forest", 128, 128, circle(64, 68, 56, FOREST, width=6), circle(64, 62, 54, GREEN, width=6),
         box(44, 38, 14, 46, 6, "#ffffff", width=4), box(70, 38, 14, 46, 6, "#ffffff", width=4), shine("M24 50q6-18 22-24", 5),
         leaf(104, 20, 30, 30, FOREST))
    save(f"{HG}/hg_score_frame_forest", 460, 140, box(10, 14, 440, 116, 40, WOOD, width=6), box(26, 28, 408, 88, 30, ("#6a4830", "#4a3020"), width=4),
         [leaf(x, y, 46, t, FOREST) for x, y, t in ((20, 30, -50), (40, 18, -10), (440, 120, 130), (424, 134, 170))], blossom(446, 24, 16))


# Effects --------------------------------------------------------------------------------------------------------------------

BANNER = {"MISS_VFX": ("miss", ("#c8d4e8", "#7888a8"), 0), "GOOD_VFX": ("good", GREEN, 1), "GREAT_VFX": ("great", BLUE, 2),
          "PERFECT_VFX": ("perfect", GOLD, 3), "UNSTOPPABLE": ("unstoppable", ORANGE, 3)}


def banner():
    groups = []
    for clip, (name, paint, stars) in BANNER.items():
        parts = [path("M40 150L10 120L40 96H120V150zM520 150L550 120L520 96H440V150z", tint(paint, INK, 0.25), width=5),
                 path("M90 70H470L490 130H70z", paint, width=6), shine("M110 86H300", 6)]
        if name == "miss":
            parts += [path("M240 20L262 52L250 60L276 96L236 64L248 56z", SLATE, width=4)]
        for i in range(stars):
            x = 280 + (i - (stars - 1) / 2) * 70
            parts.append(star(x, 40 if i != (stars - 1) / 2 else 28, 30, 13, "#fff3a0" if name != "unstoppable" else "#ffe872", width=4))
        if name == "unstoppable":
            parts = [path("M280 -10C320 30 300 40 350 20C350 60 380 50 400 40C390 90 370 110 280 130C190 110 170 90 160 40C180 50 210 60 210 20C260 40 240 30 280-10z",
                          ("#ffe872", "#ff5a2c"), transform="translate(0 20)")] + parts
        groups.append(bone(name, parts, hidden=True))
    save(f"{HG}/hg_score_banner", 560, 170, bone("banner", groups))
    clips = {}
    for clip, (name, _, _) in BANNER.items():
        clips[clip] = {"time": 1.0, f"{name}.show": 1, "banner.scale": "0, .2:1.15 back, .3:1, .8:1, 1:.9",
                       "banner.alpha": "0, .1:1, .8:1, 1:0", "banner.y": "0, .3:10 out, .8:14, 1:30"}
    clips["MISS_VFX"]["banner.rot"] = "0, .25:-6, .4:4, .55:-2, 0"
    write_rig("hg_score_banner", {"bones": {"banner": [280, 100]}, "clips": clips})

    stars = [bone(f"star{i}", star(0, 0, 16, 7, GOLD, width=3), transform=f"translate({100 + 70 * math.sin(math.radians(72 * i)):.0f} {100 - 70 * math.cos(math.radians(72 * i)):.0f})")
             for i in range(5)]
    save(f"{HG}/hg_stars_effect", 200, 200, bone("flash", glow(100, 100, 60, "#fff6b0", 0.9)), stars)
    write_rig("hg_stars_effect", {
        "bones": {"flash": [100, 100], **{f"star{i}": [round(100 + 70 * math.sin(math.radians(72 * i))), round(100 - 70 * math.cos(math.radians(72 * i)))] for i in range(5)}},
        "clips": {"STARS_EFFECT": {"time": 0.6, "flash.scale": ".4, .3:1.2 out, 1:.6", "flash.alpha": "1, .4:.8, 1:0",
                                   **{f"star{i}.scale": "0, .3:1.2 back, 1:.3" for i in range(5)},
                                   **{f"star{i}.rot": "0, 1:160" for i in range(5)},
                                   **{f"star{i}.alpha": "1, .6:1, 1:0" for i in range(5)},
                                   **{f"star{i}.x": f"{-30 * math.sin(math.radians(72 * i)):.0f}, .5:0 out, 1:{12 * math.sin(math.radians(72 * i)):.0f}" for i in range(5)},
                                   **{f"star{i}.y": f"{-30 * math.cos(math.radians(72 * i)):.0f}, .5:0 out, 1:{12 * math.cos(math.radians(72 * i)):.0f}" for i in range(5)}}}})

    save(f"{HG}/hg_tap_effect", 160, 160, bone("ring", circle(80, 80, 60, "none", stroke="#ffffff", width=10)),
         bone("spark", [sparkle(80 + 48 * math.sin(math.radians(a)), 80 - 48 * math.cos(math.radians(a)), 10, "#fff3a0") for a in range(0, 360, 60)]),
         outline="none")
    write_rig("hg_tap_effect", {"bones": {"ring": [80, 80], "spark": [80, 80]},
                                "clips": {"Idle": {"time": 0.4, "ring.scale": ".3, 1.2 out", "ring.alpha": "1, 0",
                                                   "spark.scale": ".5, 1.3 out", "spark.alpha": "1, .5:1, 0", "spark.rot": "0, 30"}}})

    save(f"{HG}/hg_keep_the_beat", 300, 240,
         bone("notes", at(40, 30, NOTE, scale=0.5), at(220, 10, NOTE, scale=0.4)),
         bone("ripple", circle(150, 190, 40, "none", stroke="#ffffff", width=8)),
         bone("hand", path("M132 196V122C132 108 152 108 152 122V152Q166 144 170 158Q184 152 187 166Q202 162 201 180C201 204 192 208 190 224H142"
                           "C132 208 118 200 106 182C102 168 120 162 132 176z", WHITE, width=5), line("M152 152V172M170 158V174M187 166V178", INK, 4)))
    write_rig("hg_keep_the_beat", {"bones": {"hand": [160, 220], "ripple": [150, 190], "notes": [150, 60]},
                                   "clips": {"Idle": {"time": 0.8, "events": {"Beat": 0.3}, "hand.y": "0, .3:-18 in, .6:0 out, 0",
                                                      "hand.rot": "0, .3:-4, 0", "ripple.scale": ".2, .3:.2, 1:1.3 out",
                                                      "ripple.alpha": "0, .3:1, 1:0", "notes.y": "0, 10, 0", "notes.rot": "-6, 6, -6"}}})


# Backdrops ------------------------------------------------------------------------------------------------------------------

def backdrop(name, sky, hills, features, ground, fg):
    """A court backdrop: sky, far land, the theme's landmarks, and a ground band; the foreground is a separate strip."""
    clouds = [] if name in ("Space", "Circus") else [place(x, y, cloud(), size, rim=0) for x, y, size in ((420, 260, 1.8), (2420, 568, 1.3), (1900, 420, 1.5))]
    back = [box(0, 0, WIDTH, HEIGHT, 0, sky, stroke=None), clouds, hills,
            patch(f"M0 1200Q{WIDTH / 2} 1160 {WIDTH} 1200V{HEIGHT}H0z", ground), features]
    save(f"{HG}/hg_bg_{name}", WIDTH, HEIGHT, back, outline=PLUM, width=3)
    save(f"{HG}/hg_fg_{name}", WIDTH, 300, fg, outline=PLUM, width=3)


def tufts_strip(colour, makers, count=40):
    return [place(dice.uniform(0, WIDTH), dice.uniform(270, 310), dice.choice(makers)(), dice.uniform(0.8, 1.3)) for _ in range(count)]


def backdrops():
    far = lambda paint: ridge(0, WIDTH, 900, 120, 560, HEIGHT, paint)
    backdrop("Default", ("#7fd0f5", "#e8fbe6"),
             [far(("#a8d8d8", "#c4e8c8")), treeline(0, WIDTH, 980, 70, "#86c89c")],
             [at(1960, 240, sunbeams(0, 0, 900, range(0, 360, 24), strength=0.25)), sun(1960, 240, 80),
              place(1300, 990, windmill(), 1.4), place(900, 1000, mushroom_house(), 1.3),
              [place(x, 1208, bush(FOREST, berry), size) for x, berry, size in ((760, PINK, 1.3), (1120, None, 1.0), (1560, GOLD, 1.2), (1820, None, 1.4))],
              place(620, 1212, fence(260), 0.9), place(1660, 1212, fence(300), 0.9),
              [place(x, 1210, tree(p, f), s, rim=2) for x, p, f, s in ((200, FOREST, None, 3.4), (520, GREEN, RED, 2.4), (2100, GREEN, ORANGE, 2.6), (2420, FOREST, None, 3.6))],
              [place(dice.uniform(100, WIDTH - 100), dice.uniform(1250, 1440), dice.choice((daisy, lambda: tulip(RED), bluebell, lambda: grass(GREEN)))(),
                     dice.uniform(0.7, 1.1)) for _ in range(26)]],
             ("#a4dc5c", "#58b040"), tufts_strip(GREEN, [lambda: grass(GREEN), lambda: grass(FOREST), lambda: daisy(), lambda: tulip(PINK)]))
    waves = [line(f"M0 {y}" + "".join(f"q65 -16 130 0t130 0" for _ in range(11)), "#ffffff", 5, stroke_opacity=0.6) for y in (1010, 1070, 1120)]
    backdrop("Beach", ("#5ac8f5", "#fff0c8"),
             [box(0, 960, WIDTH, 260, 0, ("#3ab0e0", "#7ad8f0"), stroke=None), waves, sun(2100, 260, 90)],
             [place(x, 1220, [shadow(0, 0, 80, 12), mass("M-10 0Q0-200 30-380H46Q20-200 12 0z", WOOD)] +
                    [frond(38, -380, 160, a, FOREST, 2) for a in (-110, -60, -10, 50, 100)], s) for x, s in ((260, 2), (2330, 2.3))],
             ("#ffe8a8", "#f0c070"), tufts_strip(GOLD, [lambda: [ball(0, -12, 26, 14, ("#ffb3d1", "#ee5596"))], lambda: [star(0, -14, 18, 8, ORANGE)], lambda: rock()], 24))
    stripes = [path(f"M{WIDTH / 2} -200L{x} 1300L{x + 200} 1300z", ("#ff8a70", "#ffe2a0")[i % 2], stroke=None, fill_opacity=0.7)
               for i, x in enumerate(range(-1400, 4000, 200))]
    backdrop("Circus", ("#ffe2a0", "#ffb070"),
             [stripes, bunting_strip()],
             [place(x, 1220, [shadow(0, 0, 90, 12), box(-70, -160, 140, 160, 20, RED), box(-80, -180, 160, 30, 14, GOLD), star(0, -90, 40, 18, GOLD)], s) for x, s in ((300, 1.6), (2300, 1.6))],
             ("#d8a060", "#a06038"), tufts_strip(RED, [lambda: [circle(0, -30, 30, dice.choice((RED, BLUE, GOLD)))], lambda: [star(0, -20, 20, 9, GOLD)]], 20))
    maple = ("#ffb648", "#d8501c")
    backdrop("MapleForest", ("#ffd8a0", "#fff3e0"),
             [far(("#f0b080", "#f8d0a0")), treeline(0, WIDTH, 980, 70, "#e08858")],
             [place(x, 1210, tree(p, None), s, rim=2) for x, p, s in ((200, maple, 3.4), (520, ("#ff8a5c", "#c02a1c"), 2.4), (2100, ("#ffd23f", "#e88a1c"), 2.6), (2420, maple, 3.6))],
             ("#d8b060", "#a07038"), tufts_strip(ORANGE, [lambda: [frond(0, 0, 40, dice.uniform(-80, 80), maple)], lambda: mushroom()], 30))
    backdrop("Space", ("#1a1440", "#4a3a90"),
             [[sparkle(dice.uniform(0, WIDTH), dice.uniform(0, 1000), dice.uniform(4, 12), "#f4ecff") for _ in range(90)],
              glow(2000, 300, 260, "#c0a8ff", 0.6), circle(2000, 300, 110, ("#ffb3d1", "#a050c0")), ellipse(2000, 310, 190, 34, "none", stroke="#ffe0f0", width=10)],
             [place(420, 1210, [mass("M-40 0Q-50-120 0-260Q50-120 40 0z", STEEL), circle(0, -150, 20, BLUE), path("M-40-40L-80 0H-40zM40-40L80 0H40z", RED)], 1.8)],
             ("#8a7ab0", "#4a3a70"), tufts_strip(PURPLE, [lambda: crystals(), lambda: rock(("#b0a8d0", "#6a6090"))], 24))
    backdrop("Stadium", ("#3a78d0", "#a0d0ff"),
             [box(0, 720, WIDTH, 300, 0, ("#5a4a70", "#3a3050"), stroke=None),
              [dot(x, y, 14, dice.choice(("#ff7a5c", "#ffd23f", "#7fd4ff", "#9be04a", "#ffb3d1"))) for x in range(20, WIDTH, 44) for y in range(760, 1000, 50)],
              [place(x, 700, [box(-8, -400, 16, 400, 4, STEEL), box(-60, -440, 120, 60, 10, STEEL), [glow(dx, -410, 60, "#ffffe0", 0.8) for dx in (-30, 0, 30)]], 1) for x in (400, 2200)]],
             [], ("#6cc850", "#3c9c2c"), [line(f"M0 {y}H{WIDTH}", "#ffffff", 8) for y in (250,)] + tufts_strip(GREEN, [lambda: grass(GREEN)], 30))
    fall = [patch(f"M{x} 300Q{x + 40} 700 {x} 1200H{x + 180}Q{x + 220} 700 {x + 180} 300z", ("#e8faff", "#7fd4ff"), fill_opacity=0.9) for x in (1100,)]
    backdrop("Waterfall", ("#8ad8f5", "#e0fff0"),
             [far(("#88c0a0", "#a8d8b8")), mass("M700 1200L800 260H1500L1600 1200z", ("#b8b0c0", "#7a7088"), width=4), fall,
              [line(f"M{1120 + i * 30} {320 + i * 40}v120", "#ffffff", 5, stroke_opacity=0.6) for i in range(5)],
              ellipse(1190, 1190, 300, 40, "#ffffff", stroke=None, fill_opacity=0.7)],
             [place(x, 1210, tree(p, None), s, rim=2) for x, p, s in ((260, FOREST, 3.2), (2350, GREEN, 3.0))],
             ("#7cc860", "#3c8c44"), tufts_strip(BLUE, [lambda: reeds(), lambda: bluebell(), lambda: grass(FOREST)], 30))


def bunting_strip():
    flags = []
    for i in range(30):
        x = i * 90 + 20
        flags.append(path(f"M{x} 60L{x + 70} 66L{x + 35} 140z", (RED, GOLD, BLUE, GREEN)[i % 4], width=3))
    return [line(f"M0 56Q{WIDTH / 2} 90 {WIDTH} 56", "#7a5a48", 4), flags]


# The shop's pictures ---------------------------------------------------------------------------------------------------------

def shop_items():
    skins = {"img_outfit_basic": "band", "img_TET": "tet", "img_outfit_cool": "shades", "img_outfit_king": "crown"}
    for name, shown in skins.items():
        figure = thrower_figure(band=shown in ("band", "shades"))
        figure = [part.replace(f'id="{shown}" display="none"', f'id="{shown}"') for part in figure]
        save(f"{HG}/{name}", 300, 300, circle(150, 150, 140, ("#e8fbff", "#bfe4f8"), width=6), at(10, 6, figure, scale=1.4))
    for skin, (paint, leafy) in BALLS.items():
        save(f"{HG}/img_ball_{skin.lower()}", 256, 256, circle(128, 128, 118, CREAM, width=6), at(128, 132, ball_art(skin, paint, leafy), scale=3.4))
    for name in ("Default", "Beach", "Circus", "MapleForest", "Space", "Stadium", "Waterfall"):
        save(f"{HG}/img_bg_{name}", 340, 200, box(4, 4, 332, 192, 24, "#ffffff", width=6), embed(f"{HG}/hg_bg_{name}.svg", 10, 10, 320 / WIDTH),
             box(4, 4, 332, 192, 24, "none", width=6))
    tile = lambda name, *parts: save(f"{HG}/{name}", 300, 300, circle(150, 150, 140, ("#fff6d8", "#ffd88a"), width=6), *parts)
    tile("img_shop_items", at(40, 24, thrower_figure(), scale=0.9), at(150, 190, ball_art("Berry", RED, FOREST), scale=1.6))
    tile("img_shop_nectar", small(150, 150, 1.7, heap(NECTAR, 5)))
    tile("img_shop_bundle", small(150, 160, 1.6, GIFT), at(30, 14, outfits()[2].replace(' display="none"', ""), scale=1.0))
    # One tile for each track the shop sells, named after it, with the note and a mark of its mood.
    tracks = {
        "GameplayDefault": (GREEN, [leaf(150, 160, 40, 30, FOREST)]),
        "GameplayBamboo": (("#c8f07a", "#4a9a3c"), [box(140 + 16 * i, 118 - 10 * i, 12, 70 + 10 * i, 4, ("#9be04a", "#3c8c34"), width=3) for i in range(2)]),
        "GameplayCharacterBall": (RED, [at(156, 150, ball_art("Berry", RED, FOREST), scale=0.8)]),
        "GameplayFitness": (ORANGE, [box(128, 146, 50, 10, 4, STEEL, width=3), box(122, 134, 12, 34, 4, SLATE, width=3), box(172, 134, 12, 34, 4, SLATE, width=3)]),
        "GameplayGymnastic": (PINK, [cord("M124 170Q140 120 160 150T184 126", "#ffffff", 6, rim=3)]),
        "GameplayMagicBall": (PURPLE, [circle(156, 150, 22, ("#e6d0ff", "#8a60c8"), width=4), star(172, 130, 10, 4, GOLD, width=2)]),
        "GameplayPlayground": (BLUE, [line("M130 176L146 120M182 176L166 120M140 120H172", INK, 5), box(144, 150, 24, 8, 3, WOOD, width=3)]),
    }
    for track, (paint, mark) in tracks.items():
        save(f"{HG}/img_music_{track}", 200, 200, circle(100, 100, 92, paint, width=6), small(88, 92, 0.8, NOTE), mark)


# How to play -----------------------------------------------------------------------------------------------------------------

FINGER = "M0 64V-10C0-24 20-24 20-10V20Q34 12 38 26Q52 20 55 34Q70 30 69 48C69 72 60 76 58 92H10C0 76-14 68-26 50C-30 36-12 30 0 44z"


def running_dot(cx, cy, r, size=1):
    """The ring as it plays: its four faces, the dot that runs clockwise from the top with its trail, just reaching
    the right-hand face, which the match ring circles; and the finger that taps then, anywhere."""
    on = lambda a, d=0: (cx + (r + d) * math.sin(math.radians(a)), cy - (r + d) * math.cos(math.radians(a)))
    kx, ky = on(68)
    fx, fy = on(90)
    ax, ay = on(292, 44 * size)
    bx, by = on(336, 44 * size)
    return [circle(cx, cy, r, "none", stroke=INK, width=26 * size), circle(cx, cy, r, "none", stroke="#ffe9a8", width=16 * size),
            path(f"M{cx} {cy - r}A{r} {r} 0 0 1 {kx:.0f} {ky:.0f}", "none", stroke="#ffd23f", width=14 * size),
            [at(x - 30 * size, y - 30 * size, face("Normal", 60 * size)) for x, y in (on(0), on(180), on(270))],
            at(fx - 30 * size, fy - 30 * size, face("Normal", 60 * size)),
            circle(kx, ky, 20 * size, radial(kx - 4, ky - 6, 22 * size, "#ffffff", "#ffffff", "#c8d0e0"), width=5),
            circle(fx, fy, 52 * size, "none", stroke=INK, width=12 * size), circle(fx, fy, 52 * size, "none", stroke="#ffffff", width=6 * size),
            [sparkle(fx + dx * size, fy + dy * size, 12 * size) for dx, dy in ((-46, -56), (52, -44))],
            path(f"M{ax:.0f} {ay:.0f}A{r + 44 * size:.0f} {r + 44 * size:.0f} 0 0 1 {bx:.0f} {by:.0f}", "none", stroke=INK, width=8 * size),
            at(bx, by, path("M16 0L-14 -16L-14 16z", INK, width=3), scale=size, turn=336)]


def tapping(x, y, scale=1):
    """A finger tapping at (x, y), with the ripples of the tap."""
    return [[circle(x, y, r * scale, "none", stroke="#2fa39a", width=6) for r in (34, 56)],
            at(x - 10 * scale, y + 22 * scale, path(FINGER, WHITE, width=5), scale=scale)]


def tutorial():
    page = lambda *parts: [box(6, 6, 788, 488, 40, CREAM, width=6), *parts]
    ring = lambda cx, cy, r: [circle(cx, cy, r, "none", stroke=INK, width=26), circle(cx, cy, r, "none", stroke="#ffffff", width=16)]
    hand = path(FINGER, WHITE, width=5)
    markers = lambda cx, cy, r, grades: [at(cx + r * math.sin(math.radians(a)) - 30, cy - r * math.cos(math.radians(a)) - 30, face(g, 60)) for a, g in zip((0, 90, 180, 270), grades)]
    save(f"{HG}/hg_tutorial_1", 800, 500, page(running_dot(290, 255, 170), tapping(660, 290, 1.5)))
    save(f"{HG}/hg_tutorial_2", 800, 500, page(ring(260, 250, 150), markers(260, 250, 150, ["Good", "Great", "Perfect", "Good"]),
                                               at(500, 120, face("Good", 90)), at(600, 120, face("Great", 90)), at(700, 120, face("Perfect", 90)),
                                               at(560, 260, face("Unstoppable", 140)), [sparkle(x, y, 14) for x, y in ((540, 250), (720, 300))]))
    save(f"{HG}/hg_tutorial_3", 800, 500, page(circle(280, 250, 150, "none", stroke=INK, width=30), circle(280, 250, 150, "none", stroke="#3c3050", width=20),
                                               path("M280 100A150 150 0 1 1 150 325", "none", stroke="#ffb020", width=20),
                                               at(220, 190, face("Perfect", 120)), at(600, 280, hand, scale=1.5),
                                               [at(560 + 50 * i, 140 - 20 * i, circle(0, 0, 24 - 4 * i, "none", stroke="#2fa39a", width=6)) for i in range(3)]))


def transition():
    """The curtain between scenes: two walls of leaves that close over the screen and part again."""
    def wall(side):
        x0 = 0 if side < 0 else WIDTH / 2
        leaves = [leaf(x0 + dice.uniform(-60, WIDTH / 2 + 60), dice.uniform(-80, HEIGHT + 80), dice.uniform(260, 420), dice.uniform(0, 360),
                       dice.choice((GREEN, FOREST, ("#b8ec6c", "#58a040"))), "#1d4a30", 5) for _ in range(70)]
        return bone("left" if side < 0 else "right", box(x0 - (200 if side < 0 else 0), 0, WIDTH / 2 + 200, HEIGHT, 0, ("#3c9c2c", "#22703c"), stroke=None), leaves)
    save(f"{HG}/hg_transition", WIDTH, HEIGHT, wall(-1), wall(1))
    write_rig("hg_transition", {"bones": {"left": [0, HEIGHT / 2], "right": [WIDTH, HEIGHT / 2]},
                                "clips": {"Show": {"time": 0.5, "left.x": "-1500, 0 out", "right.x": "1500, 0 out"},
                                          "Hide": {"time": 0.5, "left.x": "0, -1500 in", "right.x": "0, 1500 in"}}})


def hint():
    """The count-down's hint picture: tap anywhere as the dot reaches the circled face."""
    save(f"{HG}/hg_hint", 320, 220, running_dot(100, 112, 74, 0.6), tapping(272, 118, 0.8))


def sprite_table():
    """The names that the game's sprite table serves: its still pictures, not the backdrops nor what a rig moves."""
    rigged = {file.stem for file in RIG.glob("*.json")}
    names = sorted(file.stem for file in (CONTENT / "art" / HG).glob("*.svg")
                   if file.stem not in rigged and not file.stem.startswith(("hg_bg_", "hg_fg_")))
    table = CONTENT / "Text" / "spriteHG.json"
    table.parent.mkdir(parents=True, exist_ok=True)
    table.write_text(json.dumps(names, indent=1) + "\n")


for draw in (thrower, ball_rig, lambda: hoop_half(False), lambda: hoop_half(True), faces, ring_parts, banner, backdrops, shop_items, tutorial, transition, hint, sprite_table):
    draw()
