#!/usr/bin/env python3
"""Writes ConfigLevelMapInfo.tsv, the level list that screens fall back on before a save is loaded.

Run it after editing ConfigLevelStatic.tsv, ConfigLevelMissionReward.tsv or ConfigLevelMission.tsv.
"""
import csv
import json
from pathlib import Path

CONFIGS = Path(__file__).resolve().parents[2] / "content" / "Configs"
CURRENCIES = ["FLOWER", "NECTAR", "GENES", "ENERGY", "AMBER"]


def read(name):
    with open(CONFIGS / f"{name}.tsv", encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table, delimiter="\t"))


def mission(row, titles):
    amounts = {currency: int(row[f"reward_{currency.lower()}"]) for currency in CURRENCIES}
    return {
        "missionId": int(row["mission_id"]),
        "title": titles[row["mission_id"]],
        "oneTimeReward": row["is_one_time_reward"] == "true",
        "scoreInfo": {"score": int(row["reward_score"]), "allowCollect": True},
        "reward": {currency: amount for currency, amount in amounts.items() if amount > 0},
        "taskToComplete": True,
    }


def level(row, rewards, titles):
    return {
        "levelId": int(row["level_id"]),
        "defaultPollen": int(row["default_pollen"]),
        "gamePlayCostByEnergy": int(row["game_play_cost_by_energy"]),
        "unblockMiniGame": row["unblock_mini_game"],
        "missions": [mission(reward, titles) for reward in rewards if reward["level_id"] == row["level_id"]],
        "towerCodes": row["tower_codes"].split(","),
        "powerupCodes": row["powerup_codes"].split(","),
        "bossLevel": row["is_boss"] == "true",
    }


def main():
    titles = {row["id"]: row["title"] for row in read("ConfigLevelMission")}
    rewards = read("ConfigLevelMissionReward")
    levels = [level(row, rewards, titles) for row in read("ConfigLevelStatic")]
    cell = json.dumps({"currentLevel": 1, "stage": 1, "levelInfo": levels}, separators=(",", ":"))
    (CONFIGS / "ConfigLevelMapInfo.tsv").write_text(f"id\tlevelInfo\n0\t{cell}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
