#!/usr/bin/env python3
"""Writes the power-ups' skill trees, and the table and texts that describe them, from TREES and power_up_texts.tsv.

A skill is named by its row in power_up_texts.tsv, where {0} stands for its value.
"""
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parents[1] / "content"

LEVELS = {"DEFENSE": (1, 3, 5), "ATTACK": (2, 4, 6), "SUPPORT": (2, 4, 6)}
SUPPORT = "price 10, price 15, price 25"  # the discounts that PowerupService gives

# The defence branch, then the attack branch. Only what is aimed at towers may have "guard", which shields its targets.
TREES = {
    "MEDICINE": ("recharge 10, guard 20, recharge 20", "recharge 15, neighbour 1, neighbour 1"),
    "POPPING_SEED": ("recharge 10, recharge 10, recharge 15", "damage 20, damage 30, area 1"),
    "SOUND_WAVE": ("recharge 10, recharge 10, recharge 15", "duration 20, duration 30, area 1"),
    "LEMON_GRASS": ("recharge 10, recharge 10, recharge 15", "damage 20, damage 30, area 1"),
    "ELECTRICAL_SWARM": ("recharge 10, duration 40, recharge 20", "damage 15, damage 20, damage 25"),
    "HEAL": ("duration 25, guard 30, recharge 25", "healing 10, healing 15, healing 25"),
    "FREEZE": ("recharge 10, duration 20, recharge 20", "damage 50, duration 25, area 1"),
    "WIND": ("recharge 10, recharge 10, recharge 15", "damage 20, damage 30, lanes 1"),
    "LINKING_CHAIN": ("recharge 10, recharge 10, recharge 15", "duration 25, duration 25, area 1"),
}

# The medicine counts its attack skills itself, so "neighbour" needs no modifier.
MODIFIERS = {
    "damage": ("BrekPUIncreaseAttack", "percent"),
    "healing": ("BrekPUIncreaseAttack", "percent"),
    "duration": ("BrekPUIncreaseBaseDuration", "percent"),
    "recharge": ("BrekPUReduceBaseCooldown", "percent"),
    "guard": ("BrekPUIncreaseDefense", "percent"),
    "price": ("BrekPUReduceBaseCostInShop", "percent"),
    "area": ("BrekPUIncreaseAffectSize", "increasedSize"),
    "lanes": ("BrekPUIncreaseAffectSize", "increasedSize"),
}


def skills_of(name):
    defense, attack = TREES[name]
    for branch, skills in (("DEFENSE", defense), ("ATTACK", attack), ("SUPPORT", SUPPORT)):
        for level, entry in zip(LEVELS[branch], skills.split(", "), strict=True):
            skill, value = entry.split()
            yield branch, level, skill, int(value)


def node(code, branch, level, skill, value):
    modifiers = [{"kind": MODIFIERS[skill][0], MODIFIERS[skill][1]: value}] if skill in MODIFIERS else []
    return json.dumps({"PowerUpCode": code, "TreeType": branch, "RequiredLevel": level, "modifiers": modifiers})


def write(name, lines):
    file = CONTENT / name
    file.parent.mkdir(exist_ok=True)
    file.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    source = (HERE / "power_up_texts.tsv").read_text(encoding="utf-8").splitlines()
    phrases = dict(row.split("\t", 1) for row in source)
    texts = {key: words for key, words in phrases.items() if "{0}" not in words}
    nodes, table = [], ["id\tpowerupCode\tdesc\tdefense\tattack\tsupport\tpowerupName"]
    for number, name in enumerate(TREES, 1):
        code = f"POWERUP_{name}"
        branches = {branch: [] for branch in LEVELS}
        for branch, level, skill, value in skills_of(name):
            nodes.append("  " + node(code, branch, level, skill, value))
            title = f"POWERUP_SKILL_{skill.upper()}"
            description = f"{title}_DESC"
            if description not in texts:
                description = f"{title}_{value}"
                texts[description] = phrases[f"{title}_DESC"].replace("{0}", str(value))
            branches[branch].append({"level": level, "skillName": title, "desc": description})
        cells = [json.dumps(steps) for steps in branches.values()]
        table.append("\t".join([str(number), code, f"{code}_DESC", *cells, f"{code}_NAME"]))

    write("units/skills/PowerUpSkillTrees.json",
          ["// Written by tools/content/make_power_ups.py.", '{"listSkillTree": [', ",\n".join(nodes), "]}"])
    write("Configs/ConfigPowerUpInfo.tsv", table)
    write("text/power_ups.tsv", [f"{key}\t{words}" for key, words in texts.items()])


if __name__ == "__main__":
    main()
