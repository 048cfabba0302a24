#!/usr/bin/env python3
"""Draws Stingfall, the garden survival game: Bumble, the four creeps (bomber beetle, scuttle bug, ninja fly, queen hornet),
the three hazards (seed grenade, thorn shuriken, burning oil), thirteen pickups, the drone and the firefly collector, the
three platforms, two portals, three stage looks with their ground, the stage cut-scene, the shield dome and its effects,
the HUD's energy tanks and shield button, the how-to-play pictures, the doubled-nectar picture of the result, and the
front door of its own: the logo's splash, the menu's two backdrops and the three pictures of the story.

The code turns Stingfall's figures with a local x scale of 1 for "left" and -1 for "right", so every figure here is drawn
facing left (the rigs say `"facing": "left"`) and Bumble, a friend, runs right when the code flips him. The ground is a
flat line: on the stage grounds it is at y 60 of the strip, and a standing figure's origin is at its feet.
"""
import json

from icons import AMBER, NECTAR, ENERGY, small
from minigames_cast import *
from props import *
from stages import moon, stars, sun

dice.seed(33)
SF = "minigames/stingfall"
RIG = CONTENT / "rigs" / SF
PLUM = "#3a2434"
FEET = 182


def write_rig(name, rig):
    RIG.mkdir(parents=True, exist_ok=True)
    (RIG / f"{name}.json").write_text(json.dumps(rig, indent=1) + "\n")


def mirrored(parts, width=200):
    """The parts turned to face left, in the same box."""
    return at(width, 0, parts, flip=True)


# Bumble ---------------------------------------------------------------------------------------------------------------------

def player():
    aura = bone("aura", circle(100, 110, 92, radial(100, 100, 100, ("#ffe872", 0), ("#ffe872", 0.15), ("#ffb020", 0.55)), stroke="#ffd23f", width=5),
                hidden=True)
    figure = mirrored(bumble() + [bone("visor", path("M118 70Q146 56 176 70L172 80Q146 70 122 80z", ICE, fill_opacity=0.8, width=3), hidden=True)])
    save(f"{SF}/sf_player", 200, 200, aura, figure)
    run_legs = {"legs.rot": "-30, 30, -30", "legs2.rot": "30, -30, 30", "legs.y": "0, .25:6, .5:0, 0", "legs2.y": "0, .5:0, .75:6, 0"}
    base = {
        "Idle": {"time": 1.4, "body.sy": "1, 1.04, 1", "body.sx": "1, .98, 1", "head.rot": "-2, 3, -2", "head.y": "0, 2, 0",
                 "wings.rot": "0, .45:0, .5:12, .55:0, .6:12, .65:0, 0", "antennae.rot": "-5, 5, -5", "arms.rot": "0, 6, 0",
                 "eyes.sy": "1, .8:1, .84:.1, .88:1, 1"},
        "Move": {"time": 0.4, **run_legs, "root.y": "0, 6 out, 0 in, 6 out, 0 in", "spin.rot": "-6", "head.rot": "-2, 2, -2",
                 "arms.rot": "30, -30, 30", "wings.rot": "-10, 20, -10 *2", "antennae.rot": "-14, -6, -14"},
        "GetHit": {"time": 0.6, "spin.rot": "0, 20, 14, 20", "root.x": "0, -14, -10", "body.sx": "1, 1.15, .95, 1",
                   "body.sy": "1, .85, 1.05, 1", "eyes.sy": "1, .2, .2, 1", "root.alpha": "1, .4, 1, .4, 1",
                   "legs.rot": "20, -20, 20", "legs2.rot": "-20, 20, -20", "arms.rot": "60, 40, 60"},
        "Die": {"time": 0.8, "shadow.alpha": 0, "spin.rot": "0, 360 linear", "eyes.sy": ".15", "legs.rot": "40", "legs2.rot": "-40", "arms.rot": "70",
                "antennae.rot": "20"},
    }
    clips = dict(base)
    for name in base:
        clips[f"{name}_Shield"] = {"from": name, "aura.show": 1, "visor.show": 1, "aura.scale": "1, 1.04, 1"}
    # Landing from a stage change squashes him onto his feet; his shadow comes back as he touches the ground.
    clips["grounding"] = {"time": 0.35, "body.sy": "1.04, .8, 1.06, 1", "body.sx": "1, 1.16, .96, 1", "root.y": "0, -4, 1, 0",
                          "arms.rot": "80, 20, 0", "legs.rot": "-20, 12, 0", "legs2.rot": "20, -12, 0", "wings.rot": "30, -10, 0",
                          "eyes.sy": "1.1, .6, 1", "shadow.alpha": "0, .3:1"}
    clips["in_air"] = {"time": 0.6, "arms.rot": "80, 100, 80", "legs.rot": "-20, 10, -20", "legs2.rot": "20, -10, 20",
                       "wings.rot": "-20, 30, -20 *4", "antennae.rot": "20, 30, 20", "body.sy": "1.04, .98, 1.04", "eyes.sy": "1.1",
                       "shadow.alpha": 0}
    write_rig("sf_player", {"facing": "left", "scale": 0.75, "origin": [100, FEET],
                            "bones": {"spin": [100, 110], "body": [116, 120], "head": [54, 90, "body"], "eyes": [58, 88, "head"],
                                      "antennae": [58, 54, "head"], "helmet": "head", "visor": "head", "wings": [132, 72, "body"],
                                      "arms": [76, 128, "body"], "legs": [128, 146], "legs2": [88, 148], "aura": [100, 110]},
                            "clips": clips})


# Creeps ---------------------------------------------------------------------------------------------------------------------

def angry_eye(x, y, size, colour="#ffe45c", brow=True):
    parts = [path(f"M{x - size} {y - size * 0.2}Q{x} {y - size * 0.9} {x + size} {y - size * 0.4}Q{x + size * 0.4} {y + size * 0.7} {x - size} {y - size * 0.2}z", colour, width=3),
             dot(x - size * 0.15, y - size * 0.15, size * 0.36)]
    if brow:
        parts.append(line(f"M{x - size * 1.1} {y - size * 0.9}L{x + size * 1.1} {y - size * 0.3}", INK, 4))
    return parts


def bomber():
    """A bombardier beetle with a lit fuse on its back, dropping head first; skins: Normal, Fat, Dud."""
    def shell(scale, paint, fuse):
        body = [ellipse(110, 110, 62 * scale, 54 * scale, radial(96, 92, 80 * scale, paint[0], paint[0], paint[1]), width=6),
                line(f"M110 {110 - 52 * scale}V{110 + 52 * scale}", INK, 4), shine(f"M{124} {80}q18 4 26 16", 7)]
        if fuse:
            body += [cord("M140 60Q150 34 170 30", "#d8b070", 6, rim=3), bone(f"spark_{fuse}", star(172, 28, 16, 7, ("#fff3a0", "#ff8a1c"), points=8, width=3))]
        return body
    head = [ellipse(52, 120, 30, 26, ("#ff8a5c", "#a8301c")), angry_eye(44, 114, 10), path("M26 132l8-4l4 6l6-6", "none", stroke="#ffffff", width=3),
            line("M40 98Q30 76 14 74M52 96Q50 74 38 62", INK, 4)]
    legs = line("M90 160l-10 20M116 164v20M140 158l10 18", INK, 6)
    save(f"{SF}/sf_bomber", 220, 220,
         bone("legs", legs), bone("normal", shell(1, SLATE, "n")), bone("fat", shell(1.22, ("#9a7ab8", "#3c2a58"), "f"), hidden=True),
         bone("dud", shell(1, ("#c8c0d0", "#7a7088"), None), path("M150 70q10-10 20-4", "none", stroke="#7a7088", width=4), hidden=True),
         bone("head", head), bone("arms", line("M70 150l-24 14M150 150l22 14", INK, 6)))
    write_rig("sf_bomber", {"facing": "left", "scale": 0.6, "origin": [110, 110],
                            "bones": {"spin": [110, 110], "head": [70, 116], "arms": [110, 150], "legs": [110, 160],
                                      "spark_n": [172, 28, "normal"], "spark_f": [172, 28, "fat"]},
                            "skins": {"Normal": ["normal", "-fat", "-dud"], "Fat": ["fat", "-normal", "-dud"], "Dud": ["dud", "-normal", "-fat"]},
                            "clips": {"idle": {"time": 0.6, "spin.rot": "-6, 6, -6", "arms.rot": "-20, 20, -20", "legs.rot": "10, -10, 10 *2",
                                               "spark_n.scale": "1, .6, 1.2, .8, 1", "spark_f.scale": "1, .6, 1.2, .8, 1",
                                               "spark_n.rot": "0, 90", "spark_f.rot": "0, 90", "head.rot": "-4, 4, -4"}}})


def bug():
    """A scuttle bug that drops, lands and runs about on many legs."""
    legs = [line(f"M{x} 150l{-12 + 4 * i} 28", INK, 5) for i, x in enumerate((60, 86, 112, 138))]
    legs2 = [line(f"M{x} 150l{10 - 4 * i} 28", INK, 5) for i, x in enumerate((72, 98, 124, 150))]
    save(f"{SF}/sf_bug", 200, 200, bone("shadow", shadow(104, 180, 70, 8)), bone("legs2", legs2), bone("legs", legs),
         bone("body", path("M40 140Q40 84 110 84Q176 84 178 140Q176 158 110 158Q40 158 40 140z", ("#d0a070", "#6a4020"), width=5),
              [line(f"M{x} 90Q{x - 6} 124 {x} 156", "#5a3418", 3) for x in (84, 112, 140)], shine("M120 96q26 2 40 18", 6),
              bone("head", ellipse(40, 130, 26, 22, ("#a87850", "#4a2a14")), angry_eye(34, 126, 9, "#c8ff7a"),
                   bone("antennae", line("M26 114Q4 80-6 86M38 110Q30 70 14 60", INK, 4)))))
    write_rig("sf_bug", {"facing": "left", "scale": 0.55, "origin": [104, 180],
                         "bones": {"body": [110, 150], "head": [50, 130, "body"], "antennae": [30, 112, "head"], "legs": [104, 150], "legs2": [104, 150]},
                         "clips": {"idle": {"time": 1.2, "body.sy": "1, 1.04, 1", "antennae.rot": "-8, 8, -8", "head.rot": "-3, 3, -3"},
                                   "walk": {"time": 0.3, "legs.rot": "-16, 16, -16", "legs2.rot": "16, -16, 16", "body.y": "0, 3, 0 *2",
                                            "antennae.rot": "-10, 0, -10"},
                                   "die": {"time": 0.8, "spin.rot": "0, .4:180 out, 1:180", "root.y": "0, .3:30 out, .6:0 in, 1:0",
                                           "legs.rot": "0, 20, -20, 20", "root.alpha": "1, .7:1, 1:.3"}}})


def ninja():
    """A masked ninja fly that drops to its height and throws a thorn star from each hand."""
    shuriken_hand = lambda x: [circle(x, 0, 9, ("#f0c8a0", "#b07848"), width=3), at(x, -14, star(0, 0, 14, 5, STEEL, points=4, width=3))]
    save(f"{SF}/sf_ninja", 220, 220,
         bone("wings", path("M120 60C130 10 176 4 184 30C190 54 160 70 130 74z", ICE, fill_opacity=0.85, width=4)),
         bone("wings2", path("M100 62C92 14 128 0 144 20C156 40 136 62 112 74z", ICE, fill_opacity=0.85, width=4)),
         bone("legs", line("M90 150l-6 26M116 154v24M140 150l8 22", INK, 5)),
         bone("body", ellipse(120, 120, 56, 40, ("#4a4060", "#1a1428"), width=5), [line(f"M{x} 86v68", "#6a6080", 3) for x in (110, 134)],
              shine("M136 92q14 4 22 14", 5)),
         bone("head", circle(60, 100, 38, ("#3a3050", "#141020"), width=5), box(24, 90, 72, 22, 10, ("#5a5070", "#2a2038"), width=3),
              ellipse(46, 100, 14, 10, "#e8392f", width=3), ellipse(76, 100, 12, 9, "#e8392f", width=3), dot(42, 100, 4.5), dot(72, 100, 4),
              line("M30 88L60 96M64 94L92 86", INK, 4), path("M80 64l36-12l-4 14l20 2l-30 8z", RED, width=3)),
         bone("arms", at(0, 130, line("M70 0L34 0M150 0L186 0", INK, 6), bone("gunL", shuriken_hand(30)), bone("gunR", shuriken_hand(190)))))
    write_rig("sf_ninja", {"facing": "left", "scale": 0.6, "origin": [110, 120],
                           "bones": {"body": [120, 120], "head": [80, 104, "body"], "wings": [124, 74, "body"], "wings2": [112, 74, "body"],
                                     "legs": [116, 150, "body"], "arms": [110, 130, "body"], "gunL": [30, 130, "arms"], "gunR": [190, 130, "arms"]},
                           "clips": {"idle": {"time": 0.5, "root.y": "0, 6, 0", "wings.rot": "-20, 24, -20 *4", "wings.sy": "1, .5, 1 *4",
                                              "wings2.rot": "20, -24, 20 *4", "wings2.sy": ".5, 1, .5 *4", "legs.rot": "-6, 6, -6",
                                              "gunL.rot": "0, 360 linear", "gunR.rot": "0, -360 linear"},
                                     "attack": {"time": 1.2, "events": {"Shoot": 0.625},
                                                "arms.sy": "1, .4:1, .55:.7, .62:1.2 in, .8:1, 1", "gunL.y": "0, .45:20, .62:-10 in, 1:0",
                                                "gunR.y": "0, .45:20, .62:-10 in, 1:0", "gunL.show": "1, .62:0 step, .9:1 step", "gunR.show": "1, .62:0 step, .9:1 step",
                                                "body.rot": "0, .45:-6, .62:8 in, 1:0", "head.rot": "0, .45:-8, .62:10, 1:0",
                                                "wings.rot": "-20, 24, -20 *8", "wings2.rot": "20, -24, 20 *8", "root.y": "0, .45:10, .62:-4, 1:0"}}})


def queen():
    """The queen hornet: hovers above the player, then dives to sting. Drawn tall: the origin is on the player, below her."""
    stripes = patch("M130 90q-10 40 0 80l16 4q-10-44 0-88zM164 84q-10 46 0 94l16-4q-10-42 0-86z", "#2b1d2e")
    save(f"{SF}/sf_queen", 260, 480,
         bone("shadow", shadow(130, 470, 60, 9)),
         bone("queen",
              bone("wings2", path("M150 80C150 20 196 0 214 26C228 48 196 76 160 88z", ICE, fill_opacity=0.85, width=4)),
              bone("legs", line("M90 170l-10 30l-10 4M120 176l-2 34l-8 4M150 170l6 30l10 4", INK, 6)),
              bone("body", ellipse(120, 130, 60, 44, radial(106, 114, 70, "#fff08a", "#ffc928", "#e58a12"), width=6), stripes,
                   path("M176 136L236 166L178 152z", ("#ffe0a0", "#c87020"), width=4), shine("M100 100q16-8 30-6", 6)),
              bone("head", ellipse(58, 118, 36, 32, radial(50, 108, 40, "#ffd860", "#e8a020", "#a86010")), angry_eye(46, 112, 11, "#ff6a55"),
                   path("M26 132l-6 10l10-4zM40 138l-2 10l8-6z", INK, width=2),
                   bone("crown", path("M34 92L30 66L46 80L58 58L70 80L86 66L82 92z", GOLD, width=4),
                        [circle(x, y, 4, RED, width=2) for x, y in ((30, 66), (58, 58), (86, 66))]),
                   line("M50 88Q40 64 20 60M64 86Q66 60 52 44", INK, 4)),
              bone("wings", path("M130 78C120 14 170 -6 186 20C200 44 170 74 140 88z", ICE, fill_opacity=0.85, width=4)),
              bone("sting", path("M236 166L262 176L240 170z", "#2b1d2e", width=3))))
    write_rig("sf_queen", {"facing": "left", "scale": 1.05, "origin": [130, 470],
                           "bones": {"queen": [130, 130], "body": [120, 130, "queen"], "head": [80, 120, "body"], "crown": "head",
                                     "wings": [140, 84, "body"], "wings2": [156, 84, "body"], "legs": [120, 170, "body"], "sting": [236, 166, "body"]},
                           "clips": {
                               "Circle": {"time": 1.2, "queen.x": "0, 24, 0, -24, 0", "queen.y": "0, 10, 0, -10, 0",
                                          "wings.rot": "-16, 20, -16 *8", "wings.sy": "1, .5, 1 *8", "wings2.rot": "16, -20, 16 *8",
                                          "wings2.sy": ".5, 1, .5 *8", "legs.rot": "-6, 6, -6", "shadow.scale": "1, .9, 1, .9, 1"},
                               "All": {"time": 2.2, "events": {"Attack_Begin": 0.42, "Attack_End": 0.66},
                                       "queen.y": "0, .3:40 out, .42:-250 in, .62:-260, .8:-120, 1:200 in",
                                       "queen.rot": "0, .3:-20, .42:70 in, .62:70, .8:20, 1:-20",
                                       "queen.alpha": "1, .85:1, 1:0", "shadow.scale": "1, .3:.8, .42:1.3, .66:1.3, 1:.4",
                                       "wings.rot": "-16, 20, -16 *16", "wings2.rot": "16, -20, 16 *16", "sting.scale": "1, .4:1, .45:1.5, .62:1.5, .7:1"}}})


# Hazards ---------------------------------------------------------------------------------------------------------------------

def hazards():
    save(f"{SF}/sf_grenade", 160, 160,
         bone("center", circle(80, 86, 50, radial(66, 70, 64, "#c8a070", "#8a5a30", "#4a2a14"), width=5),
              path("M40 70Q80 40 120 70Q80 58 40 70z", "#5a3a1a", width=3), [line(f"M{x} 96l8 -8", "#4a2a14", 3) for x in (60, 82, 104)]),
         cord("M80 36Q90 18 108 16", "#d8b070", 6, rim=3), bone("spark", star(110, 14, 14, 6, ("#fff3a0", "#ff8a1c"), points=8, width=3)),
         bone("face", angry_eye(62, 82, 8), angry_eye(96, 82, 8), path("M66 110q14-8 28 0", "none", stroke=INK, width=4)))
    write_rig("sf_grenade", {"scale": 0.5, "bones": {"center": [80, 86], "spark": [110, 14], "face": [80, 90]},
                             "clips": {"bomb_1": {"time": 0.5, "spark.scale": "1, .6, 1.3, 1", "spark.rot": "0, 90", "face.y": "0, 3, 0"},
                                       "bomb_2": {"time": 0.7, "spark.scale": "1, 1.4, .8, 1", "spark.rot": "0, -90", "face.sx": "1, 1.08, 1",
                                                  "root.sy": "1, .94, 1.04, 1"}}})
    save(f"{SF}/sf_shuriken", 120, 120, bone("star", path("M60 4L70 50L116 60L70 70L60 116L50 70L4 60L50 50z", STEEL, width=4),
                                            circle(60, 60, 12, ("#7ae04a", "#2c7a3a"), width=3), line("M60 14V40M106 60H80", "#ffffff", 3, stroke_opacity=0.7)))
    write_rig("sf_shuriken", {"scale": 0.4, "bones": {"star": [60, 60]}, "clips": {"spin": {"time": 0.4, "star.rot": "0, -360 linear"}}})
    save(f"{SF}/sf_shuriken_stuck", 120, 80, shadow(60, 70, 40, 6), at(60, 60, path("M0-56L10-10L0 0L-10-10z", STEEL, width=4), turn=0),
         ellipse(60, 66, 30, 8, "#8a6a48", stroke=None, fill_opacity=0.6))
    flames = [bone(f"flame{i}", path(f"M{x - 22} 120C{x - 26} 90 {x - 6} 80 {x} 40C{x + 8} 76 {x + 26} 88 {x + 22} 120z", ("#ffe872", "#ff8a1c", "#e8392f"), width=4))
              for i, x in enumerate((60, 110, 160))]
    save(f"{SF}/sf_fire", 220, 140, ellipse(110, 124, 100, 14, ("#5a4a60", "#2a2030"), width=4), flames)
    write_rig("sf_fire", {"scale": 0.8, "origin": [110, 124], "bones": {f"flame{i}": [x, 120] for i, x in enumerate((60, 110, 160))},
                          "clips": {"Idle": {"time": 0.6, **{f"flame{i}.sy": f"{1 - 0.1 * i}, {1.2 + 0.05 * i}, {1 - 0.1 * i}" for i in range(3)},
                                             **{f"flame{i}.rot": f"{-4 + 4 * i}, {4 - 4 * i}, {-4 + 4 * i}" for i in range(3)}}}})


# Pickups ---------------------------------------------------------------------------------------------------------------------

def pickup(name, *parts, paint="#fff3a0"):
    save(f"{SF}/{name}", 120, 120, glow(60, 60, 60, paint, 0.6), *parts)


def pickups():
    tiny = lambda icon, s=0.66, x=60, y=60: small(x, y, s, icon)
    heart = [path("M64 114C22 86 10 64 10 46C10 14 50 8 64 36C78 8 118 14 118 46C118 64 106 86 64 114z", RED), shine("M23 46q0-14 14-16")]
    pickup("sf_pick_energy", tiny(ENERGY, 0.6), paint="#bff4ff")
    pickup("sf_pick_big_energy", tiny(ENERGY, 0.8), sparkle(96, 24, 10), sparkle(20, 90, 8), paint="#8fe4ff")
    pickup("sf_pick_health", tiny(heart, 0.66), box(48, 44, 24, 8, 3, "#ffffff", stroke=None), box(56, 36, 8, 24, 3, "#ffffff", stroke=None), paint="#ffc0c0")
    pickup("sf_pick_nectar", tiny(NECTAR, 0.6))
    pickup("sf_pick_nectar_bag", path("M30 50Q20 110 60 112Q100 110 90 50z", ("#f0d0a0", "#b07840")), cord("M36 50Q60 60 84 50", RED[1], 4, rim=2),
           path("M40 50Q44 30 60 34Q76 30 80 50z", ("#f0d0a0", "#b07840")), tiny(NECTAR, 0.36, 60, 82))
    pickup("sf_pick_double_nectar", tiny(NECTAR, 0.46, 44, 56), tiny(NECTAR, 0.46, 76, 66), circle(92, 28, 18, GOLD, width=3),
           line("M85 22l14 12M99 22L85 34", INK, 4))
    pickup("sf_pick_placebo", circle(60, 60, 36, ("#fffaf0", "#d8c8b0")), line("M40 60H80", "#c0a890", 4), paint="#ffffff")
    pickup("sf_pick_time_slow", path("M36 20H84Q86 48 64 60Q86 72 84 100H36Q34 72 56 60Q34 48 36 20z", ICE),
           patch("M44 36H76L60 54zM40 96Q60 70 80 96z", "#f5a81c"), box(28, 12, 64, 12, 6, WOOD), box(28, 96, 64, 12, 6, WOOD), paint="#d8f0ff")
    pickup("sf_pick_magnet", path("M24 30V68A36 36 0 0 0 96 68V30H74V68A14 14 0 0 1 46 68V30z", RED, width=5),
           box(24, 22, 22, 14, 3, STEEL, width=4), box(74, 22, 22, 14, 3, STEEL, width=4), paint="#ffd0d0")
    pickup("sf_pick_drone", at(0, 0, drone_art(), scale=0.6), paint="#d8f0ff")
    pickup("sf_pick_collector", at(0, 0, collector_art(), scale=0.6), paint="#f4ffb0")
    pickup("sf_pick_bomb_destroyer", circle(60, 64, 40, SLATE), line("M30 34L90 94", RED[1], 12), line("M30 34L90 94", "#ffffff", 4),
           star(90, 24, 16, 7, GOLD, width=3), paint="#ffe0c0")
    pickup("sf_pick_taro", taro_art(60, 100, 0.45), paint="#e8d8ff")
    save(f"{SF}/sf_fx_pickup", 200, 200, bone("ring", circle(100, 100, 60, "none", stroke="#fff3a0", width=10)),
         bone("sparks", [sparkle(100 + 70 * math.sin(math.radians(a)), 100 - 70 * math.cos(math.radians(a)), 14, "#fff3a0") for a in range(0, 360, 45)]),
         outline="none")
    write_rig("sf_fx_pickup", {"scale": 0.6, "bones": {"ring": [100, 100], "sparks": [100, 100]},
                               "clips": {"Idle": {"time": 0.5, "ring.scale": ".3, 1.3 out", "ring.alpha": "1, 0", "sparks.scale": ".4, 1.2 out",
                                                  "sparks.alpha": "1, .5:1, 0", "sparks.rot": "0, 40"}}})


# Pets ------------------------------------------------------------------------------------------------------------------------

def drone_art():
    return [bone("rotor", box(40, 28, 120, 10, 5, ("#ffffff", "#c8d0e0"), width=4), line("M100 38V56", INK, 5)),
            bone("body", ellipse(100, 100, 56, 44, ("#ffe872", "#f5a81c"), width=5), patch("M70 64q-10 36 0 72l14 4q-10-40 0-78zM112 58q-10 42 0 84l14-2q-10-40 0-80z", "#3d2f4a"),
                 circle(62, 96, 22, ICE, width=4), dot(58, 96, 8, "#2a78d8"), dot(54, 92, 3, "#ffffff"), box(130, 118, 24, 10, 4, STEEL, width=3),
                 shine("M110 72q16 2 24 12", 5)),
            bone("arms", line("M84 140l-10 20M116 140l10 20", INK, 5), circle(74, 162, 6, STEEL, width=3), circle(126, 162, 6, STEEL, width=3))]


def collector_art():
    return [bone("wings", path("M110 64C110 20 150 10 160 34C168 56 140 70 116 76z", ICE, fill_opacity=0.85, width=4),
                 path("M92 64C84 22 50 16 44 40C40 60 66 72 88 76z", ICE, fill_opacity=0.85, width=4)),
            bone("body", ellipse(100, 100, 34, 30, ("#ffd86a", "#e8a020")),
                 bone("lamp", glow(100, 150, 50, "#f4ff9a", 0.9), ellipse(100, 146, 24, 22, ("#f8ffb0", "#c8e840"), width=4)),
                 eye(88, 96, 9, 11, (-2, 2)), eye(110, 96, 7, 10, (-2, 2)), blush(80, 112, 5), line("M92 116q6 5 12 0", INK, 3),
                 line("M90 72Q82 50 70 46M108 72Q114 50 128 46", INK, 4), dot(70, 46, 4), dot(128, 46, 4)),
            bone("arms", cord("M70 110Q52 130 60 150", "#ffd86a", 6, rim=3), path("M40 150H84L78 176H46z", WOOD, width=4))]


def pets():
    save(f"{SF}/sf_drone", 200, 200, drone_art())
    write_rig("sf_drone", {"facing": "left", "scale": 0.6, "origin": [100, 100],
                           "bones": {"rotor": [100, 33], "body": [100, 100], "arms": [100, 140, "body"]},
                           "clips": {"idle": {"time": 0.6, "rotor.sx": "1, -1, 1 *4", "root.y": "0, 8, 0", "body.rot": "-3, 3, -3", "arms.rot": "-6, 6, -6"},
                                     "hit": {"time": 0.6, "events": {"Attack": 0.45}, "rotor.sx": "1, -1, 1 *6",
                                             "body.rot": "0, .3:20, .45:-30 in, .7:-10, 0", "root.x": "0, .3:-20, .45:40 in, 1:0",
                                             "arms.rot": "0, .3:-30, .45:50 in, 1:0", "body.sx": "1, .3:.9, .45:1.15, 1"}}})
    save(f"{SF}/sf_collector", 200, 200, collector_art())
    write_rig("sf_collector", {"facing": "left", "scale": 0.6, "origin": [100, 100],
                               "bones": {"wings": [100, 70], "body": [100, 100], "lamp": [100, 130, "body"], "arms": [66, 112, "body"]},
                               "clips": {"idle": {"time": 0.8, "wings.sy": "1, .5, 1 *4", "root.y": "0, 10, 0", "lamp.scale": "1, 1.1, 1", "arms.rot": "-6, 6, -6"},
                                         "pickup": {"time": 0.5, "wings.sy": "1, .4, 1 *4", "body.rot": "-12", "arms.rot": "20, 40, 20",
                                                    "lamp.scale": "1.1, 1.25, 1.1", "root.y": "0, 4, 0"}}})
    save(f"{SF}/sf_fx_smoke", 240, 200, [bone(f"puff{i}", circle(x, y, r, ("#ffffff", "#d8dce8"), stroke="#a8b0c0", width=4))
                                          for i, (x, y, r) in enumerate(((80, 120, 46), (150, 110, 52), (116, 70, 40)))])
    write_rig("sf_fx_smoke", {"scale": 0.7, "bones": {f"puff{i}": [x, y] for i, (x, y) in enumerate(((80, 120), (150, 110), (116, 70)))},
                              "clips": {"Idle": {"time": 0.8, **{f"puff{i}.scale": f".2, {.3 + .1 * i}:1.1 out, 1:1.4" for i in range(3)},
                                                 **{f"puff{i}.alpha": "1, .6:1, 0" for i in range(3)}, **{f"puff{i}.y": "0, 30" for i in range(3)}}}})


# Platforms --------------------------------------------------------------------------------------------------------------------

def taro_art(x, y, scale):
    return at(x, y, [path("M-110 0Q-130-90-40-110Q0-130 40-110Q130-90 110 0z", ("#c8a0e0", "#6a3a8a"), width=6),
                     [line(f"M{dx} -100q-10 40 0 96", "#5a2a7a", 4) for dx in (-60, -20, 20, 60)], shine("M-70-80q20-20 50-24", 8),
                     frond(-10, -112, 90, -20, FOREST, 4), frond(10, -112, 80, 24, GREEN, 4)], scale=scale)


def platforms():
    """Three pop-up platforms, about 2.6 units wide; the player stands on the top edge (y 60 in the drawing: 1.9 units up)."""
    looks = {
        "sf_platform_taro": [bone("shadow", shadow(160, 252, 140, 10)), bone("top", taro_art(160, 250, 1.3))],
        "sf_platform_mushroom": [bone("shadow", shadow(160, 252, 140, 10)), bone("top", at(160, 252, mushroom(("#ffb0e0", "#c040a0")), scale=2.8, width=5 / 2.8 ** 0.6))],
        "sf_platform_flower": [bone("shadow", shadow(160, 252, 140, 10)),
                               bone("top", cord("M160 250V110", FOREST[1], 16, rim=5), frond(160, 220, 90, -60, GREEN, 4), frond(160, 200, 80, 60, FOREST, 4),
                                    ellipse(160, 96, 140, 30, ("#ffd6e8", "#e0508a"), width=6), ellipse(160, 90, 110, 20, ("#fff0f6", "#ffb3d1"), width=4),
                                    circle(160, 88, 26, GOLD, width=5))]}
    for name, parts in looks.items():
        save(f"{SF}/{name}", 320, 260, parts)
        write_rig(name, {"scale": 1.0, "origin": [160, 252], "bones": {"top": [160, 252]},
                         "clips": {"appear": {"time": 0.6, "top.sy": "0, .6:1.2 out, 1", "top.sx": ".6, .6:.9, 1", "shadow.scale": "0, 1"},
                                   "idle": {"time": 1.6, "top.sy": "1, 1.02, 1", "top.sx": "1, .99, 1"},
                                   "disappear": {"time": 0.5, "top.sy": "1, .3:1.1, 1:0 in", "top.alpha": "1, .6:1, 1:0", "shadow.scale": "1, 0"}}})


# Portals ----------------------------------------------------------------------------------------------------------------------

def portals():
    for name, paint in (("sf_portal_a", ("#8ff0e0", "#2fa39a", "#0e4a50")), ("sf_portal_b", ("#ffd0a0", "#e8741c", "#6a2a0e"))):
        ring = [frond(130 + 84 * math.sin(math.radians(a)), 160 - 114 * math.cos(math.radians(a)), 44, a, (GREEN, FOREST)[i % 2], 3)
                for i, a in enumerate(range(0, 360, 24))]
        save(f"{SF}/{name}", 260, 320, shadow(130, 312, 90, 10), bone("glow", glow(130, 160, 140, paint[0], 0.7)),
             bone("door", ellipse(130, 160, 84, 116, radial(130, 160, 116, paint[2], paint[1], paint[0]), width=6)),
             bone("swirl", [at(130, 160, path("M0 0C30-20 60-10 80 30C50 0 30 0 0 0z", paint[0], fill_opacity=0.6, stroke="none"), turn=60 * i) for i in range(6)]),
             bone("frame", ring))
        write_rig(name, {"scale": 0.6, "origin": [130, 312], "bones": {"glow": [130, 160], "door": [130, 160], "swirl": [130, 160], "frame": [130, 160]},
                         "clips": {"Idle": {"time": 1.6, "swirl.rot": "0, -360 linear", "glow.alpha": ".7, 1, .7", "door.sx": "1, 1.03, 1",
                                            "frame.rot": "-2, 2, -2"},
                                   "Appear": {"time": 0.4, "root.sy": "0, 1.1 back, 1", "root.sx": ".2, 1"}}})


# Shield ------------------------------------------------------------------------------------------------------------------------

def shield():
    cells = []
    for row in range(-3, 4):
        for col in range(-3, 4):
            x, y = 130 + col * 36 + (18 if row % 2 else 0), 130 + row * 31
            if (x - 130) ** 2 + (y - 130) ** 2 < 100 ** 2:
                cells.append(path(polyline([(x + 16 * math.cos(math.radians(a)), y + 16 * math.sin(math.radians(a))) for a in range(30, 390, 60)]) + "z",
                                  "none", stroke="#ffe872", width=3, stroke_opacity=0.55))
    save(f"{SF}/sf_shield", 260, 260, bone("dome", circle(130, 130, 118, radial(110, 100, 140, ("#fffbe0", 0.1), ("#ffe872", 0.2), ("#ffb020", 0.45)),
                                                          stroke="#ffd23f", width=7), cells, path("M50 90q24-50 76-62", "none", stroke="#ffffff", width=10, stroke_opacity=0.8)))
    write_rig("sf_shield", {"scale": 1.0, "bones": {"dome": [130, 130]},
                            "clips": {"Idle": {"time": 1.0, "dome.scale": "1, 1.03, 1", "dome.alpha": ".9, 1, .9"},
                                      "Hit": {"time": 0.3, "dome.scale": "1, 1.12, 1", "dome.alpha": "1, .6, 1"}}})
    save(f"{SF}/sf_shield_vfx", 300, 300, bone("ring", circle(150, 150, 110, "none", stroke="#ffd23f", width=12)),
         bone("burst", star(150, 150, 140, 100, "#fff3a0", points=16, stroke="none", fill_opacity=0.8)),
         bone("sparks", [sparkle(150 + 120 * math.sin(math.radians(a)), 150 - 120 * math.cos(math.radians(a)), 16, "#fff3a0") for a in range(0, 360, 40)]), outline="none")
    write_rig("sf_shield_vfx", {"scale": 0.9, "bones": {"ring": [150, 150], "burst": [150, 150], "sparks": [150, 150]},
                                "clips": {"VFX_move_shield_1": {"time": 0.7, "ring.scale": ".2, .5:1.1 out, 1:1.3", "ring.alpha": "1, .6:1, 0",
                                                                "burst.scale": ".2, .4:1 out, 1:1.2", "burst.alpha": ".9, .5:.6, 0", "sparks.rot": "0, 60",
                                                                "sparks.scale": ".5, 1.2 out", "sparks.alpha": "1, .6:1, 0"}}})
    save(f"{SF}/sf_invincible", 240, 240, bone("halo", circle(120, 120, 104, "none", stroke=linear(0, 0, 0, 240, "#fff3a0", "#ff8a1c"), width=14),
                                                 [star(120 + 104 * math.sin(math.radians(a)), 120 - 104 * math.cos(math.radians(a)), 14, 6, GOLD, width=3) for a in range(0, 360, 60)]))
    write_rig("sf_invincible", {"scale": 0.8, "bones": {"halo": [120, 120]}, "clips": {"Idle": {"time": 2.0, "halo.rot": "0, 360 linear", "halo.scale": "1, 1.05, 1 *2"}}})
    for name, paint in (("sf_fx_explode", ORANGE), ("sf_fx_explode_air", GOLD)):
        save(f"{SF}/{name}", 240, 240, bone("burst", star(120, 120, 110, 60, paint, points=11, width=5), star(120, 120, 60, 34, ("#fffbe0", "#ffe872"), points=9, stroke="none")),
             bone("smoke", [circle(120 + 80 * math.sin(math.radians(a)), 120 - 80 * math.cos(math.radians(a)), 26, ("#e8e0f0", "#a8a0b8"), stroke="#7a7088", width=3) for a in range(0, 360, 72)]))
        write_rig(name, {"scale": 0.8, "bones": {"burst": [120, 120], "smoke": [120, 120]},
                         "clips": {"Idle": {"time": 0.6, "burst.scale": ".2, .3:1.1 out, 1:.6", "burst.alpha": "1, .4:1, 0", "burst.rot": "0, 20",
                                            "smoke.scale": ".3, 1.3 out", "smoke.alpha": "0, .2:1, 1:0"}}})
    for name, paint in (("sf_fx_dust", ("#e8d0a8", "#a88858")), ("sf_fx_hit", ("#ffffff", "#ffe45c"))):
        save(f"{SF}/{name}", 160, 160, bone("puff", star(80, 80, 70, 40, paint, points=8, width=4)))
        write_rig(name, {"scale": 0.5, "bones": {"puff": [80, 80]},
                         "clips": {"Idle": {"time": 0.4, "puff.scale": ".3, 1.2 out", "puff.alpha": "1, .5:1, 0", "puff.rot": "0, 30"}}})


# Stages -----------------------------------------------------------------------------------------------------------------------

STAGE_W, STAGE_H = 3600, 1460
GROUND_W, GROUND_H = 3600, 420
LOOKS = {
    1: {"sky": ("#62c0f2", "#a8e0fa", "#fdf6cf"), "far": ("#a8d8d8", "#c4e8c8"), "wood": "#86c89c", "near": ("#bce67c", "#7cc64e"),
        "soil": ("#a4dc5c", "#58b040", "#8a5a30"), "line": "#3a4a3a"},
    2: {"sky": ("#ff9a70", "#ffc890", "#fff0c8"), "far": ("#d8a0a0", "#e8c0a8"), "wood": "#b87878", "near": ("#d8c060", "#a89040"),
        "soil": ("#c8b048", "#8a7a30", "#6a4020"), "line": "#4a3030"},
    3: {"sky": ("#1a1440", "#3a2a78", "#6a4a98"), "far": ("#3a3a70", "#4a4a80"), "wood": "#2a3058", "near": ("#3a6a58", "#24483c"),
        "soil": ("#3a7a58", "#1e4a38", "#2a1a24"), "line": "#141028"},
}


def stages():
    for stage, look in LOOKS.items():
        sky = [box(0, 0, STAGE_W, STAGE_H, 0, look["sky"], stroke=None)]
        if stage == 1:
            sky += [sun(2600, 300, 90), [place(x, y, cloud(), s, rim=0) for x, y, s in ((500, 260, 1.8), (1500, 160, 1.4), (3100, 380, 1.6))]]
        elif stage == 2:
            sky += [sun(1800, 900, 160), [place(x, y, cloud(("#ffe0c8", "#ffb8a0")), s, rim=0) for x, y, s in ((600, 300, 1.6), (2800, 220, 1.8))]]
        else:
            sky += [stars(120, 0, 0, STAGE_W, 900), moon(2700, 280, 100), fireflies(40, 0, 700, STAGE_W, 1300)]
        land = [ridge(0, STAGE_W, 900, 140, 600, STAGE_H, look["far"]), treeline(0, STAGE_W, 980, 80, look["wood"]),
                ridge(0, STAGE_W, 1040, 60, 700, STAGE_H, look["near"])]
        trees = [place(x, 1120, (tree(FOREST if stage == 1 else ("#d88a40", "#8a4a20") if stage == 2 else ("#3a6a78", "#1a3a48"), RED if stage == 1 else None)), s, rim=2)
                 for x, s in ((200, 3.2), (900, 2.2), (2300, 2.6), (3300, 3.4))]
        bushes = {1: (FOREST, PINK), 2: (("#c89040", "#7a5020"), RED), 3: (("#2a6a58", "#143a30"), ("#a0f0ff", "#2a88c8"))}[stage]
        trees += [place(x, 1124, bush(bushes[0], bushes[1] if i % 2 else None), dice.uniform(1.1, 1.6)) for i, x in enumerate(range(420, STAGE_W, 560))]
        if stage == 1:
            trees += [place(1500, 1120, beehive(), 1.8), place(1900, 1124, fence(420), 1.1), place(2700, 1120, mushroom_house(), 1.6)]
        if stage == 2:
            trees += [place(1500, 1120, windmill(), 2.2), place(2000, 1124, fence(420), 1.1), place(600, 1120, pumpkin(), 1.6), place(2700, 1120, pumpkin(), 1.3)]
        if stage == 3:
            trees += [place(1600, 1120, mushroom(("#a0f0ff", "#2a88c8"), True), 2.4), place(2900, 1120, mushroom(("#ffb0ff", "#a040c0"), True), 2.0)]
        save(f"{SF}/sf_stage{stage}_bg", STAGE_W, STAGE_H, sky, land, trees, outline=look["line"], width=3)
        soil = look["soil"]
        strip = [box(0, 60, GROUND_W, GROUND_H - 60, 0, (soil[2], mix(soil[2], INK, 0.4)), stroke=None),
                 path(f"M0 60H{GROUND_W}V110Q{GROUND_W / 2} 130 0 110z", (soil[0], soil[1]), stroke=look["line"], width=4),
                 [ellipse(dice.uniform(0, GROUND_W), dice.uniform(180, 400), dice.uniform(14, 30), dice.uniform(8, 14), mix(soil[2], "#ffffff", 0.2),
                          stroke=None, fill_opacity=0.5) for _ in range(60)],
                 [place(dice.uniform(0, GROUND_W), 64, tuft(mix(soil[1], INK, 0.2)), dice.uniform(1.4, 2.4), rim=0) for _ in range(80)]]
        save(f"{SF}/sf_stage{stage}_ground", GROUND_W, GROUND_H, strip, outline=look["line"], width=3)


# The stage cut-scene -------------------------------------------------------------------------------------------------------------

def cutscene():
    """Before the third stage: night falls and the queen's swarm crosses the moon (part 1); Bumble lights his lantern-helmet and
    stands firm (part 2). Each part is a full-screen rig with one clip, "Animation", drawn past the 1920x1080 middle so that it
    fills the screen from 4:3 to 21:9."""
    W, H, OX, OY = 2560, 1440, 320, 180
    mid = lambda *parts: at(OX, OY, *parts)
    pivot = lambda x, y: [x + OX, y + OY]
    night = [box(0, 0, W, H, 0, ("#1a1440", "#4a3a90"), stroke=None), stars(80, 0, 0, W, 900), mid(moon(1300, 320, 140))]
    swarm = [at(x, y, ellipse(0, 0, 26, 16, "#1a1028", stroke=None), path("M-4-10L10-34L18-8z", "#2a2040", stroke=None), scale=s)
             for x, y, s in ((0, 0, 1.4), (-120, 60, 1), (-220, -30, 1.2), (-320, 80, 0.9), (-420, 10, 1.1), (-520, 90, 0.8))]
    save(f"{SF}/sf_cutscene_1", W, H, bone("sky", night), bone("swarm", mid(at(1400, 360, swarm))),
         bone("land", ridge(0, W, 860 + OY, 90, 480, H, ("#2a2a58", "#1a1a38")), treeline(0, W, 900 + OY, 60, "#141030")),
         outline="#0e0a20", width=3)
    write_rig("sf_cutscene_1", {"bones": {"swarm": pivot(1400, 360), "sky": pivot(960, 540)},
                                "clips": {"Animation": {"time": 2.4, "swarm.x": "900, -2300 linear", "swarm.y": "0, 40, -20, 30",
                                                        "sky.alpha": "0, .2:1, 1", "swarm.scale": ".8, 1.2"}}})
    hero = at(660, 200, mirrored(bumble(bones=False)), scale=3.2)
    save(f"{SF}/sf_cutscene_2", W, H, bone("sky", night), bone("glow", mid(glow(980, 560, 520, "#ffe872", 0.6))),
         bone("land", ridge(0, W, 900 + OY, 60, 480, H, ("#2a4a48", "#1a3030"))), bone("hero", mid(hero)), outline="#0e0a20", width=3)
    write_rig("sf_cutscene_2", {"bones": {"hero": pivot(980, 840), "glow": pivot(980, 560)},
                                "clips": {"Animation": {"time": 2.4, "hero.y": "-300, .3:20 out, .45:0, 1:0", "hero.sy": "1, .3:1, .38:.9, .5:1.05, .6:1",
                                                        "glow.alpha": "0, .45:0, .6:1, 1:.8", "glow.scale": ".5, .45:.5, .7:1.1 out, 1"}}})


# HUD ---------------------------------------------------------------------------------------------------------------------------

def hud():
    save(f"{SF}/sf_energy_tank", 120, 60, box(4, 4, 112, 52, 22, ("#3c3050", "#2a2038"), width=5), shine("M20 18h40", 4), slice=(24, 24, 24, 24))
    save(f"{SF}/sf_energy_fill", 104, 44, box(2, 2, 100, 40, 18, ("#a8f4ff", "#2a90f0"), stroke=None), shine("M16 12h40", 4), slice=(20, 20, 20, 20))
    save(f"{SF}/sf_shield_button", 200, 200, circle(100, 106, 88, ("#ffb020", "#c87010"), width=7), circle(100, 98, 86, GOLD, width=7),
         at(100, 98, path("M0-56Q30-38 52-38C54 10 36 44 0 62C-36 44-54 10-52-38Q-30-38 0-56z", ("#fff8d0", "#ffd23f"), width=6), scale=1),
         line("M100 60V150", "#e8a020", 5), shine("M40 70q10-24 34-34", 7))
    save(f"{SF}/sf_energy_full", 240, 240, glow(120, 120, 120, "#bff4ff", 0.9), [sparkle(120 + 96 * math.sin(math.radians(a)), 120 - 96 * math.cos(math.radians(a)), 12) for a in range(0, 360, 60)])
    save(f"{SF}/sf_hud_health", 96, 96, path("M48 86C16 64 8 48 8 34C8 10 38 6 48 27C58 6 88 10 88 34C88 48 80 64 48 86z", RED, width=5),
         shine("M18 34q0-10 10-12", 4))


# How to play ---------------------------------------------------------------------------------------------------------------------

def tutorial():
    """The pages of the how-to-play panel, 900x560, in the order of the tutorial table's `id`."""
    def page(index, *parts):
        save(f"{SF}/sf_tutorial_{index}", 900, 560, box(6, 6, 888, 548, 40, ("#7fd0f5", "#e8fbe6"), width=6),
             patch("M10 440H890V520Q890 550 860 550H40Q10 550 10 520z", ("#a4dc5c", "#58b040")), *parts)
    fig = lambda name, x, y, s, show=(): embed(f"{SF}/{name}.svg", x, y, s, show=show)
    # A finger held on the left half of the screen runs Bumble left, one on the right half runs him right.
    page(1, line("M450 24V430", WHITE[0], 6, dashes="18 16"), fig("sf_player", 350, 250, 1.0), finger_on(150, 300), finger_on(750, 300),
         path("M320 350H240l20-20M240 350l20 20", "none", stroke="#ffb020", width=10), path("M580 350H660l-20-20M660 350l-20 20", "none", stroke="#ffb020", width=10))
    page(2, fig("sf_player", 100, 250, 1.0), fig("sf_bomber", 560, 40, 1.1), line("M670 260V400", "#ffffff", 8, dashes="16 14"),
         path("M300 380H420l-20-20M420 380l-20 20", "none", stroke="#ffb020", width=10))
    page(3, fig("sf_player", 120, 250, 1.0), [fig("sf_pick_nectar", x, y, 1.1) for x, y in ((420, 200), (560, 120), (700, 260))])
    page(4, fig("sf_player", 120, 250, 1.0, show=("aura", "visor")), [fig("sf_pick_energy", x, 160, 1.0) for x in (420, 540)],
         fig("sf_shield_button", 680, 140, 0.9))
    page(5, fig("sf_queen", 290, 24, 1.3), fig("sf_player", 350, 260, 1.0))
    page(6, fig("sf_ninja", 360, 40, 1.2), fig("sf_player", 100, 250, 1.0), fig("sf_shuriken", 260, 250, 0.8), fig("sf_shuriken", 640, 250, 0.8))
    page(7, fig("sf_platform_taro", 80, 180, 1.0), fig("sf_drone", 420, 80, 1.0), fig("sf_collector", 640, 100, 1.0), fig("sf_pick_magnet", 460, 320, 1.0))
    page(8, fig("sf_portal_a", 80, 130, 1.0), fig("sf_portal_b", 560, 130, 1.0), fig("sf_player", 340, 250, 1.0),
         line("M300 300Q450 200 560 300", "#ffb020", 8, dashes="18 14"))


def hint():
    """The count-down's hint picture: a finger held on either half of the screen runs Bumble that way."""
    save(f"{SF}/sf_hint", 320, 220, embed(f"{SF}/sf_player.svg", 115, 60, 0.45),
         finger_on(40, 140, 0.6), finger_on(280, 140, 0.6),
         path("M112 150H80l12-12M80 150l12 12", "none", stroke="#ffb020", width=7), path("M208 150H240l-12-12M240 150l-12 12", "none", stroke="#ffb020", width=7))


def nectar_x2():
    """The result's offer to double the nectar: two big drops, the second over the first, and a green plus."""
    save(f"{SF}/sf_nectar_x2", 320, 320, glow(160, 170, 158, "#ffe872", 0.6), embed(f"{SF}/sf_pick_nectar.svg", 10, 60, 1.6),
         embed(f"{SF}/sf_pick_nectar.svg", 110, 110, 1.7), circle(250, 80, 46, ("#9be04a", "#46a82c"), width=6),
         line("M250 56V104M226 80H274", "#ffffff", 12))


# The front door ----------------------------------------------------------------------------------------------------------------

def shell():
    """The logo's splash (Bumble swoops in and the honeycomb badge pops, with its events: the swoosh, the music, the fanfare),
    the menu's backdrops (the meadow, and a snowy night for Christmas) and the story: a sunny meadow of nectar (1), the
    pests' bombs raining from a dark sky (2), and Bumble raising his shield to run (3). Each story picture is a full-screen
    rig with one clip, "Animation", whose events name the sounds it plays."""
    W, H = 1920, 1080
    comb = [path(f"M{x} {y - 62}l54 31v62l-54 31l-54-31v-62z", GOLD, width=6) for x, y in ((906, 494), (1014, 494), (960, 587))]
    badge = [circle(960, 540, 210, ("#fff3a0", "#ffb020"), width=8), comb, shine("M830 420q40-60 110-80", 10)]
    save(f"{SF}/sf_splash", W, H, bone("badge", badge), bone("hero", at(1380, 300, bumble(bones=False), scale=1.6)),
         bone("sparks", [sparkle(960 + 300 * math.cos(math.radians(a)), 540 + 300 * math.sin(math.radians(a)), 22) for a in range(0, 360, 45)]),
         outline=INK, width=5)
    write_rig("sf_splash", {"bones": {"badge": [960, 540], "hero": [1540, 460], "sparks": [960, 540]},
                            "clips": {"Splash": {"time": 2.6, "events": {"Swoosh_Accent_1": 0.05, "PlayMusic": 0.45, "Orchestral_Accent": 0.55},
                                                 "badge.scale": "0, .35:0, .5:1.15 out, .6:1", "badge.rot": "-30, .35:-30, .6:0",
                                                 "hero.x": "-1900, .4:0 out, 1:0", "hero.y": "200, .2:-120, .4:0 in, .7:-14, 1:0",
                                                 "hero.rot": "-40, .4:0, 1:0", "sparks.alpha": "0, .5:0, .6:1, 1:0",
                                                 "sparks.scale": ".6, .5:.6, 1:1.3"}}})
    meadow = embed(f"{SF}/sf_stage1_bg.svg", -380, -230, 0.9)
    save(f"{SF}/sf_shell_bg", W, H, meadow, outline=None)
    snow = [dot(dice.uniform(0, W), dice.uniform(0, H), dice.uniform(3, 8), "#ffffff", fill_opacity=0.85) for _ in range(160)]
    night = embed(f"{SF}/sf_stage3_bg.svg", -380, -230, 0.9)
    drifts = path(f"M0 {H - 120}Q480 {H - 190} 960 {H - 130}T{W} {H - 140}V{H}H0z", ("#ffffff", "#d8e8ff"), width=4)
    save(f"{SF}/sf_shell_bg_xmas", W, H, night, drifts, [place(x, H - 130, pine(("#3a8a5a", "#1e5a3a")), 2.4) for x in (260, 1660)], snow,
         outline=None)

    # The story's pictures reach past the 1920x1080 middle, so that they fill the screen from 4:3 to 21:9.
    SW, SH, OX, OY = 2560, 1440, 320, 180
    sky = lambda top, bottom: box(0, 0, SW, SH, 0, (top, bottom), stroke=None)
    hills = lambda paint: ridge(0, SW, 820 + OY, 110, 480, SH, paint)
    mid = lambda *parts: at(OX, OY, *parts)
    pivot = lambda x, y: [x + OX, y + OY]
    drops = [at(x, y, embed(f"{SF}/sf_pick_nectar.svg", 0, 0, 1.0)) for x, y in ((520, 360), (760, 260), (1180, 300), (1420, 400))]
    save(f"{SF}/sf_story_1", SW, SH, bone("sky", sky("#62c0f2", "#fdf6cf"), mid(sun(1600, 220, 110))),
         bone("land", hills(("#bce67c", "#7cc64e")), mid([place(x, 900, daisy(), 2.2) for x in (-160, 200, 640, 1320, 1760, 2080)])),
         bone("drops", mid(drops)), bone("hero", mid(at(760, 420, bumble(bones=False), scale=2.2))), outline=INK, width=4)
    write_rig("sf_story_1", {"bones": {"hero": pivot(980, 860), "drops": pivot(960, 330)},
                             "clips": {"Animation": {"time": 3.0, "events": {"Pop": [0.3, 0.55], "ItemCollect": 0.8},
                                                     "hero.y": "0, -20, 0, -20, 0", "hero.rot": "-4, 4, -4",
                                                     "drops.y": "0, 30, 0", "drops.scale": "1, .8:1, 1:.2", "drops.alpha": "1, .8:1, 1:0"}}})
    bombs = [at(x, y, embed(f"{SF}/sf_bomber.svg", 0, 0, 1.3)) for x, y in ((300, 120), (880, 40), (1460, 100))]
    save(f"{SF}/sf_story_2", SW, SH, bone("sky", sky("#3a2a58", "#a06878"),
                                          mid([place(x, y, cloud(("#6a5a80", "#4a3a60")), 2.0, rim=0) for x, y in ((-100, 200), (300, 160), (1400, 120), (2000, 220))])),
         bone("land", hills(("#7a9a5c", "#4a6a3c"))), bone("bombs", mid(bombs)),
         bone("hero", mid(at(800, 560, bumble(bones=False), scale=1.8))), outline=INK, width=4)
    write_rig("sf_story_2", {"bones": {"bombs": pivot(960, 200), "hero": pivot(980, 900)},
                             "clips": {"Animation": {"time": 3.0, "events": {"Falling": 0.1, "Oh_No": 0.5, "Knock_Accident": 0.85},
                                                     "bombs.y": "-900, 1:240 in", "hero.x": "0, .5:0, .55:-30, .6:30, .65:-20, .7:0",
                                                     "hero.sy": "1, .5:1, .55:.9, .7:1"}}})
    dome = circle(0, 0, 300, radial(0, 0, 300, ("#bff4ff", 0.15), ("#7fd8ff", 0.45)), stroke="#7fd8ff", width=8)
    save(f"{SF}/sf_story_3", SW, SH, bone("sky", sky("#62c0f2", "#fff0c8"), mid(sun(400, 200, 100))), bone("land", hills(("#a4dc5c", "#58b040"))),
         bone("dome", mid(at(980, 640, dome))),
         bone("hero", mid(at(1200, 420, embed(f"{SF}/sf_player.svg", 0, 0, 2.2, show=("aura", "visor")), flip=True))),
         outline=INK, width=4)
    write_rig("sf_story_3", {"bones": {"dome": pivot(980, 640), "hero": pivot(980, 860)},
                             "clips": {"Animation": {"time": 3.0, "events": {"LoadUltimateShield": 0.25, "Run_Up": 0.7},
                                                     "dome.scale": "0, .25:0, .45:1.1 out, .55:1", "dome.alpha": "0, .25:0, .35:1, 1",
                                                     "hero.x": "0, .65:0, 1:1200 in", "hero.y": "0, .65:0, .7:-30, .75:0, .8:-30, .85:0"}}})

for draw in (player, bomber, bug, ninja, queen, hazards, pets, pickups, platforms, portals, shield, stages, cutscene, hud, tutorial, hint,
             nectar_x2, shell):
    draw()
