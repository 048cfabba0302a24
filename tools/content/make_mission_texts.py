#!/usr/bin/env python3
"""Writes content/text/missions.tsv, a title for each mission of src/offline/logic/mission_catalog.cpp.

The wordings are in mission_titles.tsv. In them {n} is a number, and {n:one/many} or {n:one/few/many} a word that agrees with it.
"""
import csv
import re
from pathlib import Path

HERE = Path(__file__).resolve().parent
TEXTS = HERE.parents[1] / "content" / "text"


def read(file):
    with open(file, encoding="utf-8") as lines:
        return {row[0]: row[1:] for row in csv.reader(lines, delimiter="\t", quoting=csv.QUOTE_NONE) if row}


def agreeing(count, forms):
    if len(forms) == 2:
        return forms[count != 1]
    last = 0 if 11 <= count % 100 <= 14 else count % 10
    return forms[0 if last == 1 else 1 if 2 <= last <= 4 else 2]


def fill(wording, **values):
    return re.sub(r"\{(\w+)(?::([^}]*))?\}",
                  lambda m: agreeing(values[m[1]], m[2].split("/")) if m[2] else str(values[m[1]]), wording)


def counted(key, *counts):
    return [(key, {"n": n}) for n in counts]


def portal(currency, in_one_play, *totals):
    return [("one_play", {"n": in_one_play, "what": currency})] + [("all_plays", {"n": n, "what": currency}) for n in totals]


# The first id of a run of missions, and each one's wording and numbers.
RUNS = {
    1: [(str(daily), {}) for daily in range(1, 9)],
    101: counted("level", *range(5, 45, 5)),
    110: counted("level", 50),
    111: [("tower_level", {"n": n, "m": m}) for n in (1, 3, 6, 9, 12, 15, 18) for m in range(3, 19, 3)],
    153: [("tower_skills", {"n": n, "m": m}) for m in (1, 3, 6, 9, 12, 15, 18) for n in (1, 5, 10, 15, 20, 25, 30)],
    202: [("power_up_skills", {"n": n, "m": m}) for m in (1, 3, 6, 9) for n in (1, 3, 6, 9)],
    218: counted("tower_slots", 1, 3, 4),
    221: counted("pots", 1, 3, 5, 7, 9),
    226: counted("portal_plays", 10, 20, 40, 70, 100),
    231: counted("brews", 1, 5, 10, 20, 40, 70, 100),
    238: counted("level", *range(55, 100, 5), 99),
    1001: portal("NECTAR", 300, 3000, 6000) + portal("GENES", 20, 200, 400) + portal("AMBER", 3, 30, 60),
}

wordings, common = read(HERE / "mission_titles.tsv"), read(TEXTS / "common.tsv")
rows = [["key", *wordings["key"]]]
for first, missions in RUNS.items():
    for mission, (key, values) in enumerate(missions, first):
        names = common[values.get("what", "key")]
        rows.append([f"MISS_{mission}", *(fill(text, **{**values, "what": name}) for text, name in zip(wordings[key], names))])
(TEXTS / "missions.tsv").write_text("".join("\t".join(row) + "\n" for row in rows), encoding="utf-8")
