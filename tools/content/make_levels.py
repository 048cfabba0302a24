#!/usr/bin/env python3
"""Writes content/levels from the outlines in tools/content/campaign (their form is in docs/levels.md).

An outline says which pests come and in what formation. How many of them is worked out here, from the curve below and
the pests' health, so run this after editing an outline, the curve or a pest's `hp`. It ends by remaking the level tables.
"""
import json
import re
from dataclasses import dataclass, field
from itertools import cycle, groupby, islice
from pathlib import Path

import make_level_tables

ROOT = Path(__file__).resolve().parents[2]

# ---- The curve ----

# By level, with straight lines between: the pests' health in a classic level's first wave, and the starting pollen.
FIRST_WAVE_HEALTH = {8: 600, 24: 1050, 26: 1150, 49: 2200, 51: 2300, 74: 4000, 76: 4200, 99: 6000}
START_POLLEN = {8: 300, 24: 400, 49: 550, 74: 750, 99: 950}


@dataclass
class Mode:
    ramp: tuple  # each wave's health in first waves: it follows how fast the defence can grow
    pollen: float  # in classic purses
    fields: dict


SKY_POLLEN = {"isDropPollen": True, "timeToDropPollen": 9}
MODES = {
    "classic": Mode((1, 2.1, 3.6, 5.6, 7.5), 1, SKY_POLLEN),
    "no_milkweed": Mode((1.8, 2.8, 3.8, 5), 5, {"coreGamePlay": "CORE_GAMEPLAY_2", **SKY_POLLEN}),
    "dealt_towers": Mode((1, 2, 3.2, 4.6), 0, {"coreGamePlay": "CORE_GAMEPLAY_3", "towerUseRandomLogic": "RandomTowers"}),
    "dealt_power_ups": Mode((2.4, 3.2, 4, 4.8), 0,
                            {"coreGamePlay": "CORE_GAMEPLAY_4", "powerUpUseRandomLogic": "RandomPowerUps"}),
}
PRESSURE_BY_OPEN_LANES = {5: 1, 3: 0.9, 1: 0.5}

# A wave is three beats: when each starts, and its share of the wave.
BEATS = ((0, 0.28), (14, 0.32), (28, 0.4))
BEAT_SECONDS = 12
LONGEST_COLUMN = 6


# ---- Formations: each turns a beat's pests into groups of (seconds after the beat, pests, clauses) ----

def deal(pests, lanes, gap):
    """One pest to each of the lanes in turn, `gap` seconds apart."""
    return [(i * gap, pests[i::len(lanes)], {"every": gap * len(lanes), "lane": lane})
            for i, lane in enumerate(lanes[:len(pests)])]


def spread(pests, lanes, seconds):
    gap = seconds / len(pests)
    if len(lanes) == 5:
        return [(0, pests, {"every": gap, "cap": 1, "window": BEAT_SECONDS})]
    return deal(pests, lanes, gap)


def swarm(pests, lanes):
    if len(lanes) == 5:
        return [(0, pests, {"every": min(1, 6 / len(pests)), "converge": 2})]
    return deal(pests, lanes[:2], min(1, 6 / len(pests)))


def columns(pests, lanes):
    leader, followers = pests[0], pests[1:]
    count = -(-len(pests) // LONGEST_COLUMN)
    files = [[leader] + followers[count - 1:][i::count] for i in range(count)]
    return [(i * 6 / count, file, {"every": 1.2, **({"column": ""} if len(lanes) == 5 else {"lane": lane})})
            for i, (file, lane) in enumerate(zip(files, cycle(lanes)))]


def line(pests, lanes):
    return [(0, file, {**clauses, "every": 2.5}) for _, file, clauses in deal(pests, from_the_middle(lanes), 0)]


def from_the_middle(lanes):
    return sorted(lanes, key=lambda lane: abs(lane - 3))


def over_the_beat(pests, lanes):
    return deal(pests, lanes, min(4, BEAT_SECONDS / len(pests)))


FORMATIONS = {
    "meet": lambda pests, lanes: [(0, pests[:1], {"lane": 3})],
    "trickle": lambda pests, lanes: spread(pests, lanes, BEAT_SECONDS),
    "rush": lambda pests, lanes: spread(pests, lanes, 4),
    "swarm": swarm,
    "column": columns,
    "line": line,
    "sweep": lambda pests, lanes: deal(pests, sorted(lanes), min(1.5, BEAT_SECONDS / len(pests))),
    "flanks": lambda pests, lanes: over_the_beat(pests, sorted({min(lanes), max(lanes)})),
    "centre": lambda pests, lanes: over_the_beat(pests, [3, 2, 3, 4] if len(lanes) == 5 else [3]),
    **{f"lane {n}": lambda pests, lanes, n=n: over_the_beat(pests, [n]) for n in range(1, 6)},
}


# ---- Outlines ----

class Units:
    """The pests or the towers, each known by its code or by a beginning that no other code has."""

    def __init__(self, folder, prefix):
        self.prefix = prefix
        self.files = {path.stem.removeprefix(prefix): path for path in (ROOT / "content/units" / folder).glob("*.json")}

    def code(self, word):
        found = [code for code in self.files if code == word.upper()] or \
                [code for code in self.files if code.startswith(word.upper())]
        if len(found) != 1:
            raise ValueError(f"'{word}' could be {' or '.join(found) or 'nothing'}")
        return found[0]

    def health(self, code):
        return float(re.search(r'"hp":\s*([\d.]+)', self.files[code].read_text(encoding="utf-8"))[1])

    def placed(self, member, name, *cells):
        return [{"position": json.loads(f"[{cell}]"), member: self.prefix + self.code(name)} for cell in cells]


PESTS = Units("enemies", "ENEMY_")
TOWERS = Units("towers", "TOWER_")


@dataclass
class Outline:
    number: int
    idea: str
    mode: str = "classic"
    lanes: int = 5
    pressure: float = 1
    pollen: int = 0
    first_wave: int = 16
    nests: list = field(default_factory=list)
    towers: list = field(default_factory=list)
    waves: list = field(default_factory=list)

    def set(self, name, *values):
        if name == "nests":
            self.nests += PESTS.placed("enemy", *values)
        elif name == "towers":
            self.towers += TOWERS.placed("tower", *values)
        else:
            setattr(self, name, self.__annotations__[name](*values))

    def open_lanes(self):
        return from_the_middle(range(1, 6))[:self.lanes]


def read_beat(text):
    formation, pests = re.fullmatch(r"(lane \d|\w+) (.+)", text.strip()).groups()
    if formation not in FORMATIONS:
        raise ValueError(f"'{formation}' is no formation")
    return formation, [PESTS.code(word) for word in pests.split()]


def read_outlines(path):
    outlines = []
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if heading := re.fullmatch(r"(\d+) (.+)", text):
                outlines.append(Outline(int(heading[1]), heading[2]))
            elif text.startswith("    with "):
                for setting in text.removeprefix("    with ").split(";"):
                    outlines[-1].set(*setting.split())
            elif text and not text.startswith("#"):
                outlines[-1].waves.append([read_beat(beat) for beat in text.split(";")])
        except (ValueError, KeyError, TypeError, AttributeError) as error:
            raise SystemExit(f"{path}:{number}: {error}")
    return outlines


# ---- Levels ----

def on_curve(curve, level):
    low = max(known for known in curve if known <= level)
    high = min(known for known in curve if known >= level)
    return curve[low] + (curve[high] - curve[low]) * (level - low) / max(1, high - low)


def muster(formation, kinds, health):
    """Each kind once, then more in turn for as long as that brings their health nearer to what is wanted."""
    pests = list(kinds)
    if formation == "meet":
        return pests
    for kind in cycle(kinds[1:] if formation == "column" else kinds):
        if sum(map(PESTS.health, pests)) + PESTS.health(kind) / 2 > health:
            return pests
        pests.append(kind)


def group_text(at, pests, clauses):
    runs = [(len(list(run)), pest) for pest, run in groupby(pests)]
    words = [f"at {round(at, 1):g}"] * (at > 0) + [", ".join(f"{n} {pest}" if n > 1 else pest for n, pest in runs)]
    for name, value in clauses.items():
        if name != "every" or len(pests) > 1:
            words.append(f"{name} {round(value, 1):g}" if value != "" else name)
    return "; ".join(words)


def make_wave(beats, health, lanes):
    groups, owed = [], 0
    for (start, share), (formation, kinds) in zip(BEATS, islice(cycle(beats), len(BEATS))):
        owed += health * share
        pests = muster(formation, kinds, owed)
        owed -= sum(map(PESTS.health, pests))
        groups += [(start + delay, file, clauses) for delay, file, clauses in FORMATIONS[formation](pests, lanes)]
    return [group_text(*group) for group in sorted(groups, key=lambda group: group[0])]


def level_text(outline):
    mode, lanes = MODES[outline.mode], outline.open_lanes()
    health = on_curve(FIRST_WAVE_HEALTH, outline.number) * outline.pressure * PRESSURE_BY_OPEN_LANES[outline.lanes]
    pollen = outline.pollen or 25 * round(on_curve(START_POLLEN, outline.number) * mode.pollen / 25)
    rows = [
        {"startPollen": pollen, **mode.fields},
        {"timeCountDownFirstWave": outline.first_wave, "timeBetweenWave": 10},
        {f"blockedLane{lane}": True for lane in range(1, 6) if lane not in lanes},
    ]
    lists = {
        "towerFromSettings": outline.towers,
        "enemyFromSettings": outline.nests,
        "enemyWaves": [make_wave(beats, health * mode.ramp[i], lanes) for i, beats in enumerate(outline.waves)],
    }
    members = [json.dumps(row)[1:-1] for row in rows if row]
    members += [f'"{name}": [\n    ' + ",\n    ".join(map(json.dumps, items)) + "\n  ]" for name, items in lists.items() if items]
    return f"// {outline.idea}\n// Made by tools/content/make_levels.py.\n{{\n  " + ",\n  ".join(members) + "\n}\n"


def main():
    for path in sorted((ROOT / "tools/content/campaign").glob("*.txt")):
        for outline in read_outlines(path):
            (ROOT / f"content/levels/Level{outline.number:03}.json").write_text(level_text(outline), encoding="utf-8")
    make_level_tables.main()


if __name__ == "__main__":
    main()
