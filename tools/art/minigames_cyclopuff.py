#!/usr/bin/env python3
"""Draws Cyclopuff, the portrait game in the sky: Puff, the three June beetles, the hanging flower, the pickups (bubble,
clover heart, pollen, thorn, twister, mushroom destroyer, magnet), the two portals, the hits, combo and heal effects and the
shield, the sky with its cloud platforms, the ground and the spinning dandelion, the mission icons and the 13 how-to-play
pages. The view is 6 by 11 world units (600x1100 SVG units); a figure of 200 units is one world unit at its rig's scale 0.5.
"""
import json
import math

from icons import CLOCK, TICK, small
from minigames_cast import *
from props import *

dice.seed(31)
CP = "minigames/cyclopuff"
RIG = CONTENT / "rigs" / CP
VIEW_W, VIEW_H = 600, 1100
PLUM = "#3a2434"


def write_rig(name, rig):
    RIG.mkdir(parents=True, exist_ok=True)
    (RIG / f"{name}.json").write_text(json.dumps(rig, indent=1) + "\n")


# Puff ----------------------------------------------------------------------------------------------------------------------

def player():
    # The code turns Cyclopuff's figures with a local x scale of 1 for "left", so Puff is drawn looking left.
    save(f"{CP}/cp_player", 200, 200, at(200, 0, puff(hurt=False), bone("brow", path("M70 64q30-14 62-2", "none", stroke=INK, width=5), hidden=True), flip=True))
    base = {"Idle": {"time": 1.4, "root.y": "0, 6, 0", "body.sy": "1, 1.04, 1", "body.sx": "1, .97, 1", "wings.rot": "0, 14, 0 *2",
                     "wings2.rot": "0, -14, 0 *2", "eyes.sy": "1, .8:1, .84:.1, .88:1, 1", "antennae.rot": "-6, 6, -6", "legs.rot": "-4, 4, -4"},
            "Fly": {"time": 0.5, "root.y": "0, 8, 0", "spin.rot": "-6, -2, -6", "wings.rot": "20, -30, 20 *3", "wings.sy": "1, .6, 1 *3",
                    "wings2.rot": "-20, 30, -20 *3", "wings2.sy": "1, .6, 1 *3", "body.sy": "1.03, .97, 1.03", "antennae.rot": "-14, -6, -14",
                    "legs.rot": "10, 16, 10"},
            "Falling": {"time": 1.0, "root.y": "0, -4, 0", "spin.rot": "4, -4, 4", "wings.rot": "-30, -20, -30", "wings2.rot": "30, 20, 30",
                        "body.sy": ".96, 1, .96", "body.sx": "1.04, 1, 1.04", "antennae.rot": "12, 20, 12", "legs.rot": "-10, 6, -10"},
            "GetHit": {"time": 0.5, "root.x": "0, -12, 8, -4, 0", "spin.rot": "0, 14, -10, 4, 0", "body.sx": "1, 1.2, .9, 1",
                       "body.sy": "1, .8, 1.08, 1", "eyes.sy": "1, .2, .2, 1", "root.alpha": "1, .4, 1, .4, 1"},
            "Die": {"time": 1.0, "spin.rot": "0, -360 linear", "eyes.sy": ".15", "brow.show": 1, "wings.rot": "-40", "wings2.rot": "40",
                    "root.y": "0, -6, 0"}}
    clips = dict(base)
    for name, clip in base.items():
        clips[f"{name}_Hurt"] = {"from": name, "bandage.show": 1, "brow.show": 1}
    clips["Idle_Hurt"]["spin.rot"] = "-4, 4, -4"
    write_rig("cp_player", {"facing": "left", "scale": 0.5, "origin": [100, 100],
                            "bones": {"spin": [100, 100], "body": [100, 110], "head": [100, 100, "body"], "eyes": [96, 98, "head"],
                                      "antennae": [98, 44, "head"], "wings": [54, 108, "body"], "wings2": [146, 108, "body"],
                                      "legs": [100, 156, "body"], "bandage": "head", "brow": "head"},
                            "clips": clips})


# June beetles --------------------------------------------------------------------------------------------------------------

def narrow_eye(x, y, size, colour="#ffe45c"):
    """A pest's narrow, angry eye (the brow slopes down towards the snout, on the left)."""
    return [path(f"M{x - size} {y - size * 0.2}Q{x} {y - size * 0.9} {x + size} {y - size * 0.4}Q{x + size * 0.4} {y + size * 0.7} {x - size} {y - size * 0.2}z", colour, width=3),
            dot(x - size * 0.15, y - size * 0.15, size * 0.35), line(f"M{x - size * 1.1} {y - size * 0.9}L{x + size * 1.1} {y - size * 0.3}", INK, 4)]


def beetle(kind):
    """A June beetle in flight, facing left. `kind` is normal, smart or tough."""
    shells = {"normal": (("#9be07a", "#2f7a48"), ("#c8f0a0", "#5aa868")), "smart": (("#c79bff", "#5a2ea0"), ("#e6d0ff", "#8a60c8")),
              "tough": (("#5ad0c8", "#1a4a60"), ("#a8f0e8", "#2a7080"))}
    shell, belly = shells[kind]
    legs = [line("M80 140l-14 26l-10 2M104 148l-4 30l-10 4M130 144l8 28l10 4", INK, 6)]
    wings = path("M130 70C160 20 196 30 190 62C186 86 160 94 134 92z", ICE, fill_opacity=0.85, width=4)
    wings2 = path("M120 76C130 26 166 14 172 40C176 66 150 86 126 94z", ICE, fill_opacity=0.85, width=4)
    if kind == "normal":
        body = [ellipse(112, 112, 62, 44, radial(100, 96, 70, shell[0], shell[0], shell[1])), line("M116 70Q112 110 118 154", INK, 4),
                path("M60 110Q100 150 168 120Q150 156 110 156Q70 154 60 110z", belly, width=4), shine("M128 84q20 2 30 14", 6)]
        head = [ellipse(56, 104, 30, 28, ("#7ab868", "#2a5a3c")), narrow_eye(46, 98, 10), path("M30 116q6 6 14 4", "none", stroke=INK, width=4)]
        antennae = [line("M50 80Q40 56 24 52", INK, 4), path("M24 52l-12-8l4 12zM24 52l-14 4l10 6z", "#3c3050", width=3)]
    elif kind == "smart":
        body = [path("M50 112Q60 64 120 66Q176 70 180 110Q176 152 116 156Q60 154 50 112z", radial(110, 90, 80, shell[0], shell[0], shell[1])),
                line("M118 68Q112 110 118 154", INK, 4), [dot(x, y, 6, shell[1]) for x, y in ((140, 92), (150, 122), (96, 90))],
                shine("M130 80q22 4 32 16", 6)]
        head = [path("M26 104Q28 76 60 78Q82 82 82 104Q80 128 56 130Q28 128 26 104z", ("#a080d0", "#4a2a80")),
                circle(44, 98, 13, ICE, width=4), circle(68, 96, 11, ICE, width=4), line("M57 97h-2", INK, 4),
                dot(42, 100, 5), dot(66, 98, 4.5), line("M30 84L58 90M60 86L80 80", INK, 4), path("M34 118q8 5 16 1", "none", stroke=INK, width=4)]
        antennae = [line("M48 80Q40 40 10 30M60 78Q64 40 44 18", INK, 4), dot(10, 30, 5, GOLD), dot(44, 18, 5, GOLD)]
    else:
        body = [ellipse(116, 110, 70, 52, radial(104, 92, 80, shell[0], shell[0], shell[1]), width=6), line("M120 60Q114 110 122 160", INK, 5),
                [path(f"M{x} {y}l8-20l8 20z", STEEL, width=3) for x, y in ((120, 62), (146, 68), (94, 66), (170, 84))],
                shine("M132 78q22 2 34 16", 7)]
        head = [ellipse(56, 108, 34, 30, ("#4a9aa0", "#143a48"), width=6), path("M34 90Q10 60 20 30Q36 66 56 82z", STEEL, width=5),
                narrow_eye(48, 104, 11, "#ff8a5c"), path("M26 124l8-4l4 6l6-6l4 6", "none", stroke="#ffffff", width=3)]
        antennae = [line("M60 82Q64 60 80 56", INK, 5), dot(80, 56, 5)]
    parts = [bone("wings2", wings2), bone("legs", legs), bone("body", body), bone("head", head, bone("antennae", antennae)),
             bone("wings", wings),
             bone("parachute", cord("M60 20L100 100M170 20L120 100", "#fffaf0", 3, rim=1.5),
                  path("M40 30C40-30 190-30 190 30Q172 14 154 30Q134 12 115 30Q96 12 76 30Q58 14 40 30z", (GREEN[0], FOREST[1]), width=5),
                  line("M115 -12V30", "#2c7a3a", 3), hidden=True),
             bone("dizzy", [star(110 + 40 * math.sin(math.radians(a)), 176 + 12 * math.cos(math.radians(a)), 10, 4, GOLD, width=2.5) for a in (0, 120, 240)], hidden=True),
             bone("dead_eyes", line("M40 92l14 14M54 92l-14 14", INK, 5), hidden=True)]
    return parts


BEETLE_SCALE = {"normal": 0.55, "smart": 0.55, "tough": 0.7}


def beetles():
    for kind in ("normal", "smart", "tough"):
        name = f"cp_june_{kind}"
        save(f"{CP}/{name}", 200, 200, beetle(kind))
        fly = {"time": 0.5, "root.y": "0, 6, 0", "wings.rot": "-20, 24, -20 *4", "wings.sy": "1, .55, 1 *4", "wings2.rot": "20, -24, 20 *4",
               "wings2.sy": ".6, 1, .6 *4", "legs.rot": "-6, 6, -6", "antennae.rot": "-6, 6, -6", "body.rot": "-2, 2, -2"}
        clips = {
            "Fly": fly,
            "fly": "Fly",
            "Falling": {"time": 0.8, "root.rot": "8, 12, 8", "wings.rot": "-8, 8, -8 *2", "wings2.rot": "8, -8, 8 *2",
                        "legs.rot": "10, -10, 10", "root.y": "0, -4, 0"},
            "GetHit": {"time": 0.5, "root.x": "0, 14, -8, 4, 0", "root.rot": "0, -16, 10, -4, 0", "body.sx": "1, .86, 1.08, 1",
                       "body.sy": "1, 1.12, .94, 1", "root.alpha": "1, .5, 1, .5, 1", "wings.rot": "-20, 24, -20 *4", "wings2.rot": "20, -24, 20 *4"},
            "Injured": {"from": "Fly", "time": 0.7, "root.rot": "-10, 10, -10", "root.y": "0, -10, 0", "antennae.rot": "-20, -10, -20",
                        "wings.rot": "-10, 14, -10 *3", "wings2.rot": "10, -14, 10 *3"},
            "Parachute": {"time": 1.4, "parachute.show": 1, "wings.show": 0, "wings2.show": 0, "root.rot": "-10, 10, -10",
                          "parachute.rot": "6, -6, 6", "legs.rot": "-20, 20, -20 *2", "antennae.rot": "10, -10, 10 *2"},
            "Restore": {"time": 1.0, "spin.rot": "180", "dizzy.show": 1, "wings.show": 0, "wings2.show": 0, "legs.rot": "-24, 24, -24 *3",
                        "dizzy.rot": "0, 30 linear", "antennae.rot": "-10, 10, -10 *2"},
            "restore": {"time": 0.6, "spin.rot": "180, 150, 180, 210, 180", "wings.show": 0, "wings2.show": 0, "legs.rot": "-30, 30, -30 *3",
                        "root.y": "0, 6, 0, 6, 0", "wings.rot": "0"},
            "Dead": {"time": 0.8, "spin.rot": "0, 360 linear", "dead_eyes.show": 1, "head.show": 1, "wings.show": 0, "wings2.show": 0,
                     "legs.rot": "20", "root.alpha": "1"},
        }
        write_rig(name, {"facing": "left", "scale": BEETLE_SCALE[kind], "origin": [110, 110],
                         "bones": {"spin": [110, 110], "body": [112, 112], "head": [60, 104, "body"], "antennae": [52, 82, "head"],
                                   "wings": [134, 84, "body"], "wings2": [126, 88, "body"], "legs": [104, 144, "body"],
                                   "parachute": [110, 100], "dizzy": [110, 176], "dead_eyes": "head"},
                         "clips": clips})


# The flower -----------------------------------------------------------------------------------------------------------------

def flower():
    """A bellflower hanging from the top of the sky; its mouth opens downwards to spit thorns and pollen."""
    save(f"{CP}/cp_flower", 240, 300,
         bone("stem", cord("M120 0Q100 60 120 120", FOREST[1], 10, rim=4), leaf(112, 60, 60, -120, GREEN), leaf(118, 80, 50, 110, FOREST)),
         bone("head", circle(120, 150, 44, ("#ffd6e8", "#e0508a")),
              bone("mouth", ellipse(120, 200, 30, 18, "#5a1a3a", width=4), ellipse(120, 204, 16, 8, "#ff8fa3", stroke=None), hidden=True),
              bone("petals2", path("M82 150Q70 220 98 250Q110 214 120 200Q96 190 82 150z", ("#ffb3d1", "#c8306e"))),
              bone("petals", path("M158 150Q170 220 142 250Q130 214 120 200Q144 190 158 150z", ("#ffb3d1", "#c8306e"))),
              patch("M96 128q24-18 48 0", "#ffffff", fill_opacity=0.5), circle(120, 110, 10, GOLD, width=3)))
    write_rig("cp_flower", {"scale": 0.6, "origin": [120, 0],
                            "bones": {"stem": [120, 0], "head": [120, 120, "stem"], "petals": [150, 160, "head"], "petals2": [90, 160, "head"],
                                      "mouth": [120, 200, "head"]},
                            "clips": {
                                "idle_close": {"time": 2.0, "stem.rot": "-3, 3, -3", "head.rot": "2, -2, 2", "head.sy": "1, 1.03, 1"},
                                "open": {"time": 0.4, "petals.rot": "0, 40 back", "petals2.rot": "0, -40 back", "mouth.show": 1,
                                         "mouth.scale": ".2, 1 back", "head.sy": "1, .9, 1.05"},
                                "idle_open": {"time": 0.6, "events": {"Shoot": 0.5}, "petals.rot": "40, 46, 40", "petals2.rot": "-40, -46, -40",
                                              "mouth.show": 1, "mouth.scale": "1, .5:1.25 in, 1", "head.sy": "1.05, .5:.92 in, 1.05"},
                                "close": {"time": 0.4, "petals.rot": "40, 0", "petals2.rot": "-40, 0", "mouth.show": "1, .6:0 step",
                                          "mouth.scale": "1, .2", "head.sy": "1.05, 1"}}})
    save(f"{CP}/cp_flower_body", 240, 300, bone("vine", cord("M120 0V300", FOREST[1], 12, rim=4),
                                                [leaf(120, y, 46, (-1) ** i * 70, (GREEN, FOREST)[i % 2]) for i, y in enumerate(range(40, 300, 60))]),
         outline="#2c5a34")
    write_rig("cp_flower_body", {"scale": 0.6, "origin": [120, 0], "bones": {"vine": [120, 0]},
                                 "clips": {"Idle": {"time": 3.0, "vine.rot": "-2, 2, -2"}}})


# Pickups and hazards ------------------------------------------------------------------------------------------------------------

def clover(x, y, size):
    heart = "M0 0C-10-10-26-14-30-28C-34-44-14-52 0-36C14-52 34-44 30-28C26-14 10-10 0 0z"
    return at(x, y, [at(0, 0, path(heart, ("#9be04a", "#2f8a3a")), turn=90 * i) for i in range(4)],
              dot(0, 0, 6, "#2f8a3a"), shine("M-20-30q4-10 12-10", 4), scale=size / 60)


def pickups():
    def item(name, parts, clips, bones=None, size=120, scale=0.5):
        save(f"{CP}/{name}", size, size, parts)
        write_rig(name, {"scale": scale, "bones": bones or {"item": [size / 2, size / 2]}, "clips": clips})

    bob = {"Idle": {"time": 1.6, "item.y": "0, 8, 0", "item.rot": "-6, 6, -6"}}
    item("cp_bubble", bone("item", circle(60, 60, 50, radial(46, 44, 60, ("#ffffff", 0.9), ("#bfeaff", 0.5), ("#7fb8ff", 0.35)), stroke="#3a6aa8", width=4),
                           path("M30 46q8-20 28-24", "none", stroke="#ffffff", width=7, stroke_opacity=0.9), dot(84, 80, 6, "#ffffff", fill_opacity=0.8),
                           small(60, 64, 0.32, [star(64, 64, 60, 30, GOLD)])),
         {"Idle": {"time": 1.4, "item.sx": "1, 1.06, .96, 1", "item.sy": "1, .95, 1.05, 1", "item.y": "0, 6, 0"}})
    item("cp_heart", bone("item", glow(60, 60, 58, "#d8ffb0", 0.7), clover(60, 60, 48), line("M60 64q6 30 20 40", "#2f8a3a", 5)),
         {"Idle": {"time": 2.0, "item.rot": "-10, 10, -10", "item.scale": "1, 1.08, 1", "item.y": "0, 6, 0"}})
    item("cp_pollen", bone("item", glow(60, 60, 58, "#fff3a0", 0.8), [circle(60 + dx, 60 + dy, 20, ("#ffe45c", "#ff9a1c"), width=4) for dx, dy in ((-14, 10), (14, 10), (0, -14))],
                           [dot(60 + dx, 60 + dy, 3, "#e07810") for dx, dy in ((-18, 12), (12, 6), (2, -18), (18, 16))]),
         {"Idle": {"time": 1.2, "item.scale": "1, 1.12, 1", "item.rot": "0, 20, 0"}})
    item("cp_thorn", bone("item", path("M60 8L74 46L112 60L74 74L60 112L46 74L8 60L46 46z", ("#c79bff", "#5a2ea0"), width=4),
                          circle(60, 60, 14, ("#ff7a5c", "#a01a2a"), width=3), dot(56, 56, 4, "#ffffff", fill_opacity=0.6)),
         {"Idle": {"time": 1.0, "item.rot": "0, 360 linear"}})
    item("cp_mushroom", [glow(60, 64, 58, "#ffb0c0", 0.7), bone("item", mushroom(("#ff8ad0", "#a02a8a")), transform="translate(60 110) scale(1.15)")],
         {"Idle": {"time": 1.6, "item.y": "0, 8, 0", "item.sy": "1, 1.05, 1"}}, {"item": [60, 108]})
    swirl = lambda paint: [path("M20 30Q60 10 100 30Q60 44 20 30z", paint, width=4), path("M30 54Q60 40 90 54Q60 66 30 54z", paint, width=4),
                           path("M40 76Q60 66 80 76Q60 86 40 76z", paint, width=4), path("M50 96Q60 90 70 96Q62 112 58 112Q54 106 50 96z", paint, width=4)]
    item("cp_twister_pickup", [glow(60, 60, 58, "#e0f8ff", 0.7), bone("item", circle(60, 64, 52, CREAM, width=5), at(0, 4, swirl(ICE)), bone("arrow", path("M60 4L76 24H66V40H54V24H44z", GOLD, width=3)))],
         {"straight": {"time": 0.8, "item.rot": "-4, 4, -4", "arrow.y": "0, 8, 0", "arrow.rot": "0"},
          "Left": {"time": 0.8, "item.rot": "-4, 4, -4", "arrow.rot": "90", "arrow.y": "0, 8, 0"},
          "right": {"time": 0.8, "item.rot": "-4, 4, -4", "arrow.rot": "-90", "arrow.y": "0, 8, 0"}},
         {"item": [60, 64], "arrow": [60, 64, "item"]})
    item("cp_twister", bone("item", swirl(ICE), [dot(x, y, 4, "#ffffff") for x, y in ((16, 20), (104, 40), (90, 92))]),
         {"Idle": {"time": 0.4, "item.sx": "1, -1, 1", "item.rot": "-6, 6, -6"}}, {"item": [60, 60]}, 120, 0.8)
    item("cp_magnet", bone("item", glow(60, 60, 58, "#ffd0d0", 0.7), path("M24 30V70A36 36 0 0 0 96 70V30H74V70A14 14 0 0 1 46 70V30z", RED, width=5),
                           box(24, 24, 22, 16, 3, STEEL, width=4), box(74, 24, 22, 16, 3, STEEL, width=4), shine("M32 72q2 12 10 18", 5)),
         {"Idle": {"time": 1.0, "item.rot": "-12, 12, -12", "item.scale": "1, 1.06, 1"}})
    for colour, paint in (("Blue", ("#8fe4ff", "#2a6ad8", "#1a2a80")), ("Purple", ("#f0c0ff", "#9040d0", "#3a1470"))):
        name = f"cp_portal_{colour.lower()}"
        arms = [at(150, 150, path("M0 0C40-20 90-10 120 30C80 0 40 0 0 0z", paint[1], fill_opacity=0.7, stroke="none"), turn=60 * i) for i in range(6)]
        save(f"{CP}/{name}", 300, 300, bone("glow", glow(150, 150, 150, paint[0], 0.8)), bone("swirl", arms),
             bone("core", circle(150, 150, 58, radial(150, 150, 60, paint[2], paint[1], paint[0]), width=6)),
             bone("rim", circle(150, 150, 104, "none", stroke=paint[0], width=8, stroke_opacity=0.8, dashes="30 24")),
             [sparkle(150 + 120 * math.sin(math.radians(a)), 150 - 120 * math.cos(math.radians(a)), 10) for a in (20, 140, 260)])
        write_rig(name, {"scale": 0.8, "bones": {"swirl": [150, 150], "core": [150, 150], "rim": [150, 150], "glow": [150, 150]},
                         "clips": {"Idle": {"time": 2.0, "swirl.rot": "0, -360 linear", "rim.rot": "0, 180 linear", "core.scale": "1, 1.1, 1 *2",
                                            "glow.alpha": ".8, 1, .8"},
                                   "Appear": {"time": 0.5, "root.scale": "0, 1.1 back, 1", "swirl.rot": "0, -180"}}})


# Effects ----------------------------------------------------------------------------------------------------------------------

def effects():
    leaves = [bone(f"leaf{i}", leaf(0, 0, 30, 0, (GREEN, FOREST)[i % 2]), transform="translate(100 100)") for i in range(6)]
    save(f"{CP}/cp_fx_hitleaf", 200, 200, bone("flash", star(100, 100, 40, 18, "#fff3a0", points=8, width=3)), leaves)
    write_rig("cp_fx_hitleaf", {"scale": 0.5, "bones": {"flash": [100, 100], **{f"leaf{i}": [100, 100] for i in range(6)}},
                                "clips": {"Idle": {"time": 0.6, "flash.scale": ".3, .2:1.2 out, 1:.2", "flash.alpha": "1, .3:1, 1:0",
                                                   **{f"leaf{i}.x": f"0, {70 * math.sin(math.radians(60 * i)):.0f} out" for i in range(6)},
                                                   **{f"leaf{i}.y": f"0, .5:{70 * math.cos(math.radians(60 * i)) + 10:.0f} out, 1:{70 * math.cos(math.radians(60 * i)) - 30:.0f} in" for i in range(6)},
                                                   **{f"leaf{i}.rot": f"{60 * i}, {60 * i + 200}" for i in range(6)},
                                                   **{f"leaf{i}.alpha": "1, .6:1, 0" for i in range(6)}}}})
    save(f"{CP}/cp_fx_collision", 200, 200, bone("burst", star(100, 100, 80, 40, ("#ffffff", "#ffe45c"), points=10, width=4)),
         bone("ring", circle(100, 100, 60, "none", stroke="#ffffff", width=8)))
    write_rig("cp_fx_collision", {"scale": 0.5, "bones": {"burst": [100, 100], "ring": [100, 100]},
                                  "clips": {"Idle": {"time": 0.4, "burst.scale": ".2, .3:1.1 out, 1:.8", "burst.alpha": "1, .5:1, 0",
                                                     "burst.rot": "0, 30", "ring.scale": ".4, 1.4 out", "ring.alpha": "1, 0"}}})
    tiers = {"Combo1": (BLUE, 1), "Combo2": (PURPLE, 2), "Combo3": (GOLD, 3)}
    groups = []
    for clip, (paint, stars) in tiers.items():
        groups.append(bone(clip.lower(), star(100, 100, 90, 60, paint, points=12, width=4),
                           [sparkle(100 + 70 * math.sin(math.radians(a)), 100 - 70 * math.cos(math.radians(a)), 12) for a in range(0, 360, 360 // (3 * stars))],
                           hidden=True))
    save(f"{CP}/cp_fx_combo", 200, 200, bone("burst", groups))
    write_rig("cp_fx_combo", {"scale": 0.6, "bones": {"burst": [100, 100]},
                              "clips": {clip: {"time": 0.6, f"{clip.lower()}.show": 1, "burst.scale": ".2, .35:1.2 back, 1:1.4",
                                               "burst.alpha": "1, .6:1, 0", "burst.rot": "0, 40"} for clip in tiers}})
    for index, (paint, _) in enumerate(tiers.values(), 1):
        save(f"{CP}/cp_combo_{index}", 300, 120, path("M20 20H280L260 60L280 100H20L40 60z", paint, width=6), shine("M40 34H200", 6),
             [star(30 + 240 * side, 60, 14, 6, "#ffffff", width=3) for side in (0, 1)])
    save(f"{CP}/cp_fx_heal", 200, 200, bone("ring", circle(100, 100, 70, "none", stroke="#9be04a", width=10, stroke_opacity=0.8)),
         bone("hearts", [at(100 + dx, 100 + dy, clover(0, 0, 18)) for dx, dy in ((-50, 10), (40, -20), (0, 50))]))
    write_rig("cp_fx_heal", {"scale": 0.6, "bones": {"ring": [100, 100], "hearts": [100, 100]},
                             "clips": {"Idle": {"time": 0.8, "ring.scale": ".5, 1.3 out", "ring.alpha": "1, 0", "hearts.y": "0, 60 out",
                                                "hearts.alpha": "1, .6:1, 0"}}})
    save(f"{CP}/cp_fx_shield", 240, 240, bone("shell", circle(120, 120, 108, radial(100, 90, 130, ("#ffffff", 0.15), ("#bfeaff", 0.25), ("#ffd23f", 0.5)),
                                                            stroke="#ffd23f", width=6, stroke_opacity=0.9),
                                              path("M50 80q20-40 60-50", "none", stroke="#ffffff", width=10, stroke_opacity=0.8)))
    write_rig("cp_fx_shield", {"scale": 0.5, "bones": {"shell": [120, 120]},
                               "clips": {"Idle": {"time": 1.0, "shell.scale": "1, 1.05, 1", "shell.alpha": ".9, 1, .9"},
                                         "Blink": {"time": 0.3, "shell.alpha": "1, .2, 1"}}})


# The sky ---------------------------------------------------------------------------------------------------------------------

def sky():
    """The sky tiles downwards: its top and bottom rows match, so copies stacked on each other scroll without a seam."""
    clouds = [place(x, y + shift, cloud(("#ffffff", "#e8f4ff")), size, rim=0, fill_opacity=0.8)
              for x, y, size in ((100, 200, 0.9), (480, 460, 1.1), (160, 760, 0.8), (520, 1040, 0.7)) for shift in (-VIEW_H, 0)]
    specks = [sparkle(dice.uniform(20, 580), dice.uniform(60, 1040), dice.uniform(4, 8), "#ffffff") for _ in range(14)]
    save(f"{CP}/cp_bg_sky", VIEW_W, VIEW_H, box(0, 0, VIEW_W, VIEW_H, 0, "#8fd4f8", stroke=None),
         box(0, 0, VIEW_W, VIEW_H, 0, linear(0, 0, 0, VIEW_H, ("#ffffff", 0), ("#ffffff", 0.25), ("#ffffff", 0)), stroke=None), clouds, specks,
         outline="#6a90b0", width=2)
    save(f"{CP}/cp_bg_far", VIEW_W, 500, box(0, 0, VIEW_W, 500, 0, linear(0, 0, 0, 500, ("#8fd4f8", 0), ("#c8f0ff", 1)), stroke=None),
         ridge(0, VIEW_W, 360, 70, 160, 500, ("#b8e4d8", "#9cd0c0")), treeline(0, VIEW_W, 420, 30, "#8cc8a8"), outline="#5a8a78", width=2)
    save(f"{CP}/cp_platform", 260, 110, mass("M20 60C0 60 4 30 30 32C30 6 70 0 86 20C100-6 150 0 156 26C176 10 214 16 214 40C240 40 250 60 230 70H30z",
                                               ("#ffffff", "#dcefff")), patch("M40 70H220Q200 96 130 96Q60 96 40 70z", "#c8ddf0"),
         outline="#8aa8c8", width=3)
    ground_top = "M0 60Q80 30 160 50T320 44T480 52T600 40V200H0z"
    save(f"{CP}/cp_ground_back", VIEW_W, 200, path(ground_top, ("#9bd860", "#4a9a3c"), stroke="#2c6a34", width=3),
         [place(x, 60, bush(FOREST, PINK), 0.7, rim=2) for x in (90, 470)], outline="#2c6a34", width=3)
    save(f"{CP}/cp_ground_front", VIEW_W, 160, path("M0 60Q100 30 200 56T400 50T600 60V160H0z", ("#7cc850", "#3c8c34"), stroke="#245a2c", width=3),
         [place(dice.uniform(0, VIEW_W), dice.uniform(70, 150), dice.choice((lambda: grass(GREEN), lambda: daisy(), lambda: tulip(PINK)))(), 0.6, rim=2) for _ in range(14)],
         outline="#245a2c", width=3)
    save(f"{CP}/cp_spin_anchor", 120, 400, cord("M60 400Q50 200 60 20", FOREST[1], 10, rim=4), leaf(56, 300, 70, -70, GREEN), leaf(60, 220, 60, 70, FOREST),
         outline="#2c5a34", width=4)
    fluff = [line(f"M0 0L{130 * math.sin(math.radians(a)):.0f} {-130 * math.cos(math.radians(a)):.0f}", "#ffffff", 4) +
             circle(130 * math.sin(math.radians(a)), -130 * math.cos(math.radians(a)), 16, ("#ffffff", "#e0ecf8"), stroke="#a8b8d0", width=2) for a in range(0, 360, 30)]
    save(f"{CP}/cp_spin_back", 320, 320, at(160, 160, fluff), outline="#a8b8d0", width=2)
    save(f"{CP}/cp_spin_front", 100, 100, circle(50, 50, 30, ("#d8b890", "#8a6a48"), stroke="#5a4030", width=4), dot(44, 42, 7, "#ffffff", fill_opacity=0.5))
    write_rig("cp_spin_back", {"bones": {"spin": [160, 160]}, "clips": {"Idle": {"time": 12, "spin.rot": "0, -360 linear"}}})


def letterbox():
    """What fills a landscape window on both sides of the portrait view: a paler, softer sky with drifting seeds."""
    width, height = 2600, 1460
    seeds = [at(dice.uniform(0, width), dice.uniform(0, height), line("M0 0v26", "#c8d8e8", 3),
                [line(f"M0 0L{18 * math.sin(math.radians(a)):.0f} {-18 * math.cos(math.radians(a)):.0f}", "#ffffff", 2) for a in range(-60, 61, 30)],
                turn=dice.uniform(-30, 30)) for _ in range(40)]
    save(f"{CP}/cp_letterbox", width, height, box(0, 0, width, height, 0, ("#9ed8f8", "#d8f0ff", "#ffe8d8"), stroke=None),
         [place(x, y, cloud(("#ffffff", "#eef6ff")), size, rim=0, fill_opacity=0.7) for x, y, size in
          ((200, 240, 2.6), (2350, 300, 2.8), (420, 900, 2.2), (2200, 1000, 2.4), (120, 1300, 2.0), (2480, 1320, 2.2))],
         seeds, ridge(0, width, 1300, 80, 500, height, ("#c8ecd8", "#b0dcc0")), outline="#8aa8c0", width=2)


# The mission board's icons and the HUD ---------------------------------------------------------------------------------------

def mission_icons():
    icon = lambda name, *parts: save(f"{CP}/{name}", 128, 128, circle(64, 64, 58, ("#e8fbff", "#bfe4f8"), width=5), *parts)
    icon("cp_mission_combo", small(64, 64, 0.7, [circle(64, 64, 50, radial(50, 48, 60, "#ffffff", "#bfeaff", "#7fb8ff"), stroke="#3a6aa8", width=5)]),
         star(86, 86, 22, 10, GOLD, width=4), star(40, 40, 14, 6, GOLD, width=3))
    for kind in ("normal", "smart", "tough"):
        icon(f"cp_mission_{kind}_jb", at(10, 14, beetle(kind)[:5], scale=0.55))
    icon("cp_mission_clover", clover(64, 60, 40))
    icon("cp_mission_twister", at(4, 6, [path("M20 30Q60 10 100 30Q60 44 20 30z", ICE, width=5), path("M30 54Q60 40 90 54Q60 66 30 54z", ICE, width=5),
                                          path("M40 76Q60 66 80 76Q60 86 40 76z", ICE, width=5), path("M50 96Q60 90 70 96Q62 112 58 112Q54 106 50 96z", ICE, width=5)]))
    icon("cp_mission_mushroom", at(64, 108, mushroom(RED), scale=0.95, width=3))
    save(f"{CP}/cp_star", 96, 96, star(48, 50, 44, 22, GOLD, width=5), shine("M38 34l6-12", 4))
    save(f"{CP}/cp_hud_health", 128, 128, glow(64, 64, 64, "#d8ffb0", 0.5), clover(64, 64, 52))


# How to play -----------------------------------------------------------------------------------------------------------------

# A page is as tall as the panel leaves it, above its row of buttons: a sky of 780 for the picture, drawn for one of 700
# and set in its middle, over a band for up to five lines of words.
PAGE_W, PAGE_H = 720, 1100
SKY_H = 780


def page(number, *parts):
    sky_box = [box(8, 8, PAGE_W - 16, PAGE_H - 16, 44, CREAM, width=6),
               box(30, 30, PAGE_W - 60, SKY_H, 30, ("#7fd0f5", "#e8fbe6"), width=4)]
    save(f"{CP}/cp_tutorial_{number:02d}", PAGE_W, PAGE_H, sky_box, at(0, (SKY_H - 700) / 2, parts))


def arrow_up(x, y, paint=GOLD):
    return path(f"M{x} {y - 50}L{x + 36} {y - 10}H{x + 16}V{y + 40}H{x - 16}V{y - 10}H{x - 36}z", paint, width=5)


def joystick(x, y, dx=0, dy=-30):
    return [circle(x, y, 70, ("#ffffff", "#c8d8e8"), fill_opacity=0.8, width=5), circle(x + dx, y + dy, 34, TEAL, width=5)]


def stick_under(x, y, dx=0, dy=0):
    """The floating stick where a finger went down: its ring there, its knob pushed by (dx, dy)."""
    return [circle(x, y, 70, ("#ffffff", "#c8d8e8"), fill_opacity=0.55, width=4, stroke_opacity=0.7),
            circle(x + dx, y + dy, 32, TEAL, width=5)]


def flight(x1, y1, x2, y2, paint="#ffb020"):
    """A dashed path of flight ending in an arrowhead at (x2, y2)."""
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    return [line(f"M{x1} {y1}L{x2} {y2}", paint, 14, dashes="24 16"),
            at(x2, y2, path("M22 0L-30 -32L-30 32z", GOLD, width=5), turn=angle)]


def figure(name, x, y, scale=1, turn=0, show=()):
    return embed(f"{CP}/{name}.svg", x, y, scale, turn, show)


def burst(x, y, size=1):
    return figure("cp_fx_collision", x - 100 * size, y - 100 * size, size)


def tutorial():
    """Thirteen pages, one idea each; the words are the page's label."""
    # Held anywhere on the sky, the stick comes under the finger and Puff rises straight up; dragged, it flies that way.
    page(1, line("M360 60V700", "#ffffff", 6, dashes="6 18", stroke_opacity=0.8),
         figure("cp_player", 90, 60, 1.0), flight(190, 440, 190, 290),
         stick_under(190, 560), finger_on(190, 560),
         figure("cp_player", 470, 50, 1.0), flight(440, 470, 580, 290),
         stick_under(430, 580, 42, -30), line("M430 580L472 550", INK, 5, dashes="8 8"), finger_on(472, 550))
    # Held, it climbs; let go (the finger springs up off the sky), the stick goes home and Puff drifts down.
    page(2, figure("cp_player", 60, 90, 1.2), arrow_up(180, 90), stick_under(180, 590), finger_on(180, 590),
         figure("cp_player", 360, 280, 1.2), path("M480 500V560M456 536L480 562L504 536", "none", stroke=INK, width=10),
         at(480, 610, hand(0, 0, 1.0), turn=-12), line("M444 574L430 560M472 562V542M500 574L514 560", TEAL[1], 6))
    # Puff flies off the right side and comes back in at the left, going the same way.
    page(3, figure("cp_player", -40, 300, 1.4), figure("cp_player", 470, 300, 1.4),
         flight(560, 610, 660, 610), flight(40, 610, 140, 610),
         path("M670 280Q360 60 50 280", "none", stroke="#ffffff", width=8, dashes="14 14", stroke_opacity=0.9),
         at(50, 280, path("M22 0L-30 -32L-30 32z", WHITE, width=5), turn=math.degrees(math.atan2(220, -310))))
    # A beetle sinks onto the top of Puff's head, where Puff is hurt.
    page(4, figure("cp_june_normal", 190, 50, 1.6), path("M580 130V240M556 216L580 242L604 216", "none", stroke="#ffb020", width=10),
         figure("cp_player", 200, 380, 1.5, show=("bandage", "brow")), burst(352, 388, 0.8), minus_sign(550, 480, RED[1]))
    # Puff comes down on a beetle's back, where the beetle is hurt.
    page(5, flight(90, 110, 190, 200), figure("cp_player", 160, 130, 1.4), centred("cp_june_tough", 400, 510, 1.7),
         burst(400, 388, 0.9), minus_sign(620, 400, RED[1]))
    # Brought to its last breath the beetle floats down on its parachute; on the ground Puff touches it and it is out.
    page(6, figure("cp_june_smart", 40, 40, 1.3, show=("parachute",)), flight(170, 320, 240, 450),
         meadow(600), centred("cp_june_smart", 330, 610, 1.3, 180, show=("dizzy",)),
         figure("cp_player", 400, 330, 1.2), burst(444, 540, 0.7), [sparkle(x, y, 16, GOLD[1]) for x, y in ((220, 520), (300, 500), (520, 620))])
    # Left alone on its back, the beetle's clock runs, and it is up and flying again.
    page(7, meadow(600), centred("cp_june_normal", 200, 590, 1.4, 180, show=("dizzy",)), at(136, 330, CLOCK, scale=1.0),
         flight(260, 470, 420, 330), centred("cp_june_normal", 510, 250, 1.4, -10, flip=True), figure("cp_player", 500, 560, 0.9))
    # The level's board: its clock running down over three missions, two of them done and starred, the third under way
    # as Puff takes a bubble.
    page(8, box(100, 0, 520, 470, 36, ("#3fb8b0", "#14626a"), width=6),
         at(130, 24, CLOCK, scale=0.66), box(232, 46, 350, 40, 20, "#0d4a50", width=4), box(232, 46, 210, 40, 20, GOLD, width=4),
         mission_row(130, "cp_mission_normal_jb", 1), mission_row(240, "cp_mission_clover", 1), mission_row(350, "cp_mission_combo", 0.4),
         figure("cp_player", 110, 510, 1.0), figure("cp_bubble", 330, 520, 1.1), burst(396, 586, 0.6), flight(410, 520, 380, 466))
    # The clock has run out: its hand is at the top, it rings, and Puff tumbles down out of the run.
    page(9, alarm_clock(360, 200), box(190, 390, 340, 36, 18, "#0d4a50", width=4), box(190, 390, 36, 36, 18, RED, width=4),
         meadow(640),
         centred("cp_player", 330, 560, 1.1, 150, show=("bandage", "brow")), path("M200 450Q190 520 240 560", "none", stroke=INK, width=6, dashes="10 12"),
         path("M480 480V570M456 546L480 572L504 546", "none", stroke=INK, width=10), [sparkle(x, y, 16, GOLD[1]) for x, y in ((250, 470), (430, 480), (400, 650))])
    # Puff flies through a string of bubbles: each one taken bursts bigger and lifts the count.
    page(10, at(0, 70, line("M110 650L200 500L330 380L450 260L560 140", "#ffb020", 10, dashes="20 16"),
                combo_step(200, 500, 1, 0), combo_step(330, 380, 2, 2), combo_step(450, 260, 3, 3), figure("cp_player", 360, 170, 0.9),
                figure("cp_bubble", 506, 86, 0.9), figure("cp_bubble", 600, -10, 0.7)))
    # Left, a clover heals Puff; right, the flower's thorns hurt it.
    page(11, line("M360 20V700", "#ffffff", 6, dashes="6 18", stroke_opacity=0.8),
         figure("cp_heart", 110, 40, 1.5), path("M200 250V300M180 284L200 306L220 284", "none", stroke="#2f8a3a", width=10),
         figure("cp_fx_heal", 40, 340, 1.6), figure("cp_player", 70, 370, 1.3), plus_sign(300, 340, "#58c040"),
         figure("cp_flower", 420, -10, 0.9, show=("mouth",)), [figure("cp_thorn", x, y, 0.7) for x, y in ((440, 260), (540, 300))],
         figure("cp_player", 420, 430, 1.3, show=("bandage", "brow")), burst(560, 460, 0.6), minus_sign(630, 380, RED[1]))
    # Pollen puts the shield on Puff, and it strikes the beetles all around it.
    page(12, at(0, 60, figure("cp_pollen", 70, 20, 1.3), flight(200, 140, 270, 230),
         centred("cp_june_normal", 150, 520, 1.1, -20), centred("cp_june_smart", 560, 500, 1.1, 20), centred("cp_june_tough", 540, 160, 1.0, 10),
         figure("cp_fx_shield", 160, 170, 1.65), figure("cp_player", 210, 220, 1.5),
         burst(190, 490, 0.7), burst(520, 480, 0.7), burst(510, 190, 0.7), knocked(72, 540, -1), knocked(650, 530, 1), knocked(640, 150, 1)))
    # A twister bowls a beetle over; the mushroom's flash drops every beetle on its parachute; a portal swallows them.
    page(13, line("M30 360H690M360 20V360", "#ffffff", 6, dashes="6 18", stroke_opacity=0.8),
         figure("cp_twister", 40, 130, 1.3), line("M200 200H232M196 232H228", INK, 7),
         centred("cp_june_normal", 270, 150, 0.85, 110, show=("dizzy",)), burst(230, 190, 0.45),
         path("M250 70Q320 40 340 110", "none", stroke=INK, width=6, dashes="10 10"),
         glow(540, 110, 120, "#fff8c0", 0.9), sunbeams(540, 110, 110, range(0, 360, 45), "#fff3a0", 0.6), figure("cp_mushroom", 480, 40, 1.0),
         figure("cp_june_smart", 380, 170, 0.75, show=("parachute",)), figure("cp_june_tough", 530, 170, 0.75, show=("parachute",)),
         figure("cp_portal_purple", 210, 390, 1.0), centred("cp_june_smart", 360, 540, 0.3, 200),
         path("M560 660Q600 560 520 500Q450 460 410 520", "none", stroke=INK, width=6, dashes="10 10"),
         centred("cp_june_normal", 600, 480, 0.65, -30), centred("cp_june_tough", 120, 620, 0.55, 40),
         path("M170 600Q220 640 270 600", "none", stroke=INK, width=6, dashes="10 10"))


def meadow(top):
    """The ground across the bottom of a page's sky, its corners rounded with the sky's."""
    bottom = 30 + SKY_H - (SKY_H - 700) / 2
    return patch(f"M30 {top}Q360 {top - 40} 690 {top}V{bottom - 30}Q690 {bottom} 660 {bottom}H60Q30 {bottom} 30 {bottom - 30}z", ("#a4dc5c", "#58b040"))


def centred(name, x, y, scale=1, turn=0, show=(), size=200, flip=False):
    """A figure of the given size set by its middle at (x, y), turned about it (and mirrored, to face right)."""
    return at(x, y, figure(name, -size / 2 * scale, -size / 2 * scale, scale, show=show), turn=turn, flip=flip)


def mission_row(y, icon, done):
    """A row of the board: the mission's icon, its progress and its star, gold once it is done."""
    finished = done >= 1
    return [box(130, y, 460, 96, 24, ("#e8fbff", "#bfe4f8"), width=4), figure(icon, 142, y + 8, 0.625),
            box(240, y + 34, 230, 28, 14, "#9cb8c8", width=4), box(240, y + 34, 230 * done, 28, 14, GREEN if finished else GOLD, width=4),
            star(532, y + 50, 36, 17, GOLD if finished else SLATE, width=4, fill_opacity=1 if finished else 0.45),
            at(190, y + 56, cord(TICK, "#7cd83c", 18, rim=6), scale=0.36) if finished else ""]


def alarm_clock(x, y):
    """An alarm clock whose hands stand at the top: the time is up, and it rings."""
    return at(x, y, [line("M-84-112L-118-150M84-112L118-150", INK, 8), [circle(side * 96, -124, 32, RED, width=5) for side in (-1, 1)],
                     circle(0, 0, 140, RED, width=6), circle(0, 0, 112, CREAM, width=5),
                     [line(f"M{96 * math.sin(math.radians(a)):.0f} {-96 * math.cos(math.radians(a)):.0f}L{84 * math.sin(math.radians(a)):.0f} {-84 * math.cos(math.radians(a)):.0f}",
                           INK, 6) for a in range(0, 360, 30)],
                     line("M0 0V-84", INK, 10), line("M0 0V-58", RED[1], 14), dot(0, 0, 12, INK),
                     [line(f"M{side * 168} -60q{side * 20} 20 0 40M{side * 190} -80q{side * 30} 40 0 80", INK, 7) for side in (-1, 1)]])


def digits(text, x, y, size=1):
    """A count drawn in thick strokes, for a picture that must read in every language: x and the figures 1 to 9."""
    shapes = {"x": "M2 10L20 32M20 10L2 32", "2": "M2 8Q2 0 12 0Q22 0 22 9Q22 16 2 32H24", "3": "M2 3Q12-3 20 3Q25 12 12 15Q25 18 21 28Q12 36 2 29",
              "4": "M18 32V0L0 22H26"}
    parts, left = [], 0
    for char in text:
        parts.append(at(left, 0, cord(shapes[char], "#ffffff", 7, rim=4)))
        left += 28
    return at(x, y, parts, scale=size)


def combo_step(x, y, tier, count):
    """A bubble just taken: its burst for the combo's tier, bigger as the string grows, and from the second on the count in
    its banner to the left."""
    size = 0.45 + 0.15 * tier
    banner = [figure(f"cp_combo_{tier}", x - 250, y - 28, 0.46), digits(f"x{count}", x - 209, y - 20, 1.0)] if count > 1 else []
    popped = circle(x, y, 90 * size + 14, "none", stroke="#3a6aa8", width=4, dashes="10 12", stroke_opacity=0.7)
    return [figure("cp_fx_combo", x - 100 * size, y - 100 * size, size, show=(f"combo{tier}",)), popped, banner]


def plus_sign(x, y, colour):
    return cord(f"M{x - 24} {y}H{x + 24}M{x} {y - 24}V{y + 24}", colour, 12, rim=5)


def minus_sign(x, y, colour):
    return cord(f"M{x - 24} {y}H{x + 24}", colour, 12, rim=5)


def knocked(x, y, side):
    """Lines of a knock that sends a beetle flying off to that side."""
    return line(f"M{x} {y}l{side * 30} 10M{x - side * 6} {y + 24}l{side * 30} 6M{x - side * 12} {y + 48}l{side * 30} 2", INK, 6)


def hint():
    """The count-down's hint picture: hold anywhere to fly up, the stick under the finger."""
    save(f"{CP}/cp_hint", 320, 220, figure("cp_player", 0, 30, 0.8), at(200, 70, arrow_up(0, 0), scale=0.6),
         at(262, 150, stick_under(0, 0, 0, 0), scale=0.6), at(262, 150, finger_on(0, 0, 1.0), scale=0.6))


for draw in (player, beetles, flower, pickups, effects, sky, letterbox, mission_icons, tutorial, hint):
    draw()
