#!/usr/bin/env python3
"""Writes the four level tables of content/Configs: what each level costs, unlocks and pays.

The reward curve is `mission_rewards` below. Unlocks come from the offline catalogs and the starting pollen from
content/levels, so run this after editing any of the three.
"""
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIGS = ROOT / "content" / "Configs"
CURRENCIES = ["FLOWER", "NECTAR", "GENES", "ENERGY", "AMBER"]
LEVELS = range(1, 101)
LEVELS_PER_STAGE = 25
ENERGY_PER_BATTLE = 1
USUAL_START_POLLEN = 300
MINI_GAMES = {15: "MINI_STINGFALL", 30: "MINI_HOOPGRUB", 51: "MINI_CYCLOPUFF"}

# The screens know the two missions that take a number by the words "tower" and "Ensure".
MISSION_TITLES = {
    1: "Complete the level",
    2: "Win for the first time",
    3: "Keep every Predator Plant",
    4: "Lose no more than {0} towers",
    5: "Ensure that no more than {0} defenders fall",
}


def is_boss(level):
    return level % LEVELS_PER_STAGE == 0


def mission_rewards(level):
    """By mission id. Every win passes 1 and 2, so they carry what a player cannot do without."""
    bonus = 3 if is_boss(level) else 1
    gives_amber = level >= 10 and level % 5 == 0
    return {
        1: {"nectar": 20 + 2 * level, "genes": 5 + level // 4, "score": 10 + level},
        2: {"genes": (15 + level) * bonus, "flower": (5 + level // 10) * bonus, "amber": bonus * gives_amber, "score": 30},
        3: {"flower": (5 + level // 5) * bonus, "energy": int(level % 10 == 0), "score": 20},
        5 if is_boss(level) else 4: {"nectar": (40 + 4 * level) * bonus, "score": 20 * bonus},
    }


def unlocks(catalog, pattern):
    """The codes of one offline catalog by the level whose win grants them."""
    source = (ROOT / "src" / "offline" / "logic" / catalog).read_text(encoding="utf-8")
    by_level = {}
    for code, level in re.findall(pattern, source):
        by_level.setdefault(int(level), []).append(code)
    return by_level


def start_pollen(level):
    path = ROOT / "content" / "levels" / f"Level{level:03}.json"
    found = path.exists() and re.search(r'"startPollen":\s*(\d+)', path.read_text(encoding="utf-8"))
    return int(found[1]) if found else USUAL_START_POLLEN


def static_rows():
    towers = unlocks("tower_catalog.cpp", r'{"(TOWER_\w+)", "[^"]*", TypeNormal, (\d+)')
    power_ups = unlocks("powerup_catalog.cpp", r'{"(POWERUP_\w+)", "[^"]*", (\d+)')
    for level in LEVELS:
        yield {
            "level_id": level,
            "default_pollen": start_pollen(level),
            "game_play_cost_by_energy": ENERGY_PER_BATTLE,
            "unblock_mini_game": MINI_GAMES.get(level, ""),
            "is_boss": is_boss(level),
            "tower_codes": ",".join(towers.get(level, ["NONE"])),
            "powerup_codes": ",".join(power_ups.get(level, ["NONE"])),
        }


def reward_rows():
    columns = [currency.lower() for currency in CURRENCIES] + ["score"]
    for level in LEVELS:
        for mission, paid in mission_rewards(level).items():
            amounts = {f"reward_{column}": paid.get(column, 0) for column in columns}
            yield {"level_id": level, "mission_id": mission, "is_one_time_reward": mission != 1, **amounts}


def mission_detail(row):
    amounts = {currency: row[f"reward_{currency.lower()}"] for currency in CURRENCIES}
    return {
        "missionId": row["mission_id"],
        "title": MISSION_TITLES[row["mission_id"]],
        "oneTimeReward": row["is_one_time_reward"],
        "scoreInfo": {"score": row["reward_score"], "allowCollect": True},
        "reward": {currency: amount for currency, amount in amounts.items() if amount > 0},
        "taskToComplete": True,
    }


def level_detail(row, rewards):
    return {
        "levelId": row["level_id"],
        "defaultPollen": row["default_pollen"],
        "gamePlayCostByEnergy": row["game_play_cost_by_energy"],
        "unblockMiniGame": row["unblock_mini_game"] or "NONE",  # in a cell, "" would read as one quote
        "missions": [mission_detail(reward) for reward in rewards if reward["level_id"] == row["level_id"]],
        "towerCodes": row["tower_codes"].split(","),
        "powerupCodes": row["powerup_codes"].split(","),
        "bossLevel": row["is_boss"],
    }


def write(name, rows):
    def cell(value):
        return str(value).lower() if isinstance(value, bool) else str(value)

    lines = [rows[0].keys()] + [map(cell, row.values()) for row in rows]
    (CONFIGS / f"{name}.tsv").write_text("".join("\t".join(line) + "\n" for line in lines), encoding="utf-8")


def main():
    levels, rewards = list(static_rows()), list(reward_rows())
    write("ConfigLevelStatic", levels)
    write("ConfigLevelMissionReward", rewards)
    write("ConfigLevelMission", [{"id": mission, "title": title} for mission, title in MISSION_TITLES.items()])
    # The list that screens fall back on before a save is loaded.
    level_map = {"currentLevel": 1, "stage": 1, "levelInfo": [level_detail(row, rewards) for row in levels]}
    write("ConfigLevelMapInfo", [{"id": 0, "levelInfo": json.dumps(level_map, separators=(",", ":"))}])


if __name__ == "__main__":
    main()
