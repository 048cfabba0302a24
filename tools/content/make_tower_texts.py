#!/usr/bin/env python3
"""Writes content/text/towers.tsv and content/Configs/ConfigTowerInfo.tsv.

The wording is in tower_texts/ and the numbers come from content/units/towers, so run this after changing either.

  towers.tsv     each tower's ability and ultimate, its name where a language gives it one, and what creature it is
  abilities.tsv  what abilities and ultimates do; {field} is a field of the tower's data
  skills.tsv     one pattern for each skill-tree ability; {p} is the row's percent and {v} its value
  words.tsv      labels, the skills' names, and advice by damage type or role
"""
import csv
import json
from collections import Counter
from pathlib import Path

SOURCES = Path(__file__).resolve().parent / "tower_texts"
CONTENT = Path(__file__).resolve().parents[2] / "content"
LANGUAGES = ["en", "vi", "id", "fil", "th", "zh", "ru", "pt"]
BRANCHES = {"Attack": "ATK", "Defense": "DEF", "Support": "SUP"}
NUMERALS = ["", " II", " III", " IV", " V", " VI"]
FULL_STOPS = {"th": " ", "zh": "。"}
DECIMAL_COMMA = {"vi", "id", "ru", "pt"}
# The screens swap the two headings for the translated labels, and the two colours for their own.
HEADED = "<color=#4C2721>{heading}:</color> <color=#952C15>{text}</color>"


def read(name):
    with open(SOURCES / name, encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file, delimiter="\t", quoting=csv.QUOTE_NONE))


def write(path, rows):
    path.write_text("".join("\t".join(row) + "\n" for row in rows), encoding="utf-8")


def in_every_language(text_in):
    return [text_in(language) for language in LANGUAGES]


def number(value, language):
    return f"{value:g}".replace(".", "," if language in DECIMAL_COMMA else ".")


WORDS = {row["key"]: row for row in read("words.tsv")}
ABILITIES = {row["key"]: row for row in read("abilities.tsv")}
SKILLS = {ability: row for row in read("skills.tsv") for ability in row["abilities"].split()}


def headed(heading, key, data):
    if not key:
        return [""] * len(LANGUAGES)
    return in_every_language(lambda lang: HEADED.format(heading=heading, text=ABILITIES[key][lang].format(**data)))


def tower_texts(tower, data):
    fights = data["attackType"] in ("Range", "Melee")
    advice = WORDS[data["attributes"]["damageType"] if fights else data["attackType"]]
    return {
        "NAME": in_every_language(lambda lang: tower.get("name_" + lang) or data["towerNameUI"]),
        "PAS": headed("ABILITY", tower["ability"], data),
        "ULT": headed("ULTIMATE", tower["ultimate"], data),
        "DESC": in_every_language(lambda lang: tower[lang] + FULL_STOPS.get(lang, ". ") + advice[lang]),
    }


def skill_texts(branch, rows):
    """The names and the descriptions of a branch's rows. A name that comes again is numbered."""
    seen = Counter()
    for row in rows:
        pattern = SKILLS[f"{branch}.{row['ability']}"]
        numeral = NUMERALS[seen[pattern["name"]]]
        seen[pattern["name"]] += 1
        percent, value = row.get("percent", 0), row.get("value", 0)
        yield (
            in_every_language(lambda lang: WORDS[pattern["name"]][lang] + numeral),
            in_every_language(lambda lang: pattern[lang].format(p=number(percent, lang), v=number(value, lang))),
        )


def main():
    texts = [["key", *LANGUAGES]]
    texts += [[f"{key.upper()}_LABEL", *in_every_language(WORDS[key].get)] for key in ("ability", "ultimate")]
    table = ["id towerCode passive ultimate desc attack defense support towerName".split()]

    for index, tower in enumerate(read("towers.tsv"), start=1):
        code = tower["code"]
        data = json.loads((CONTENT / "units" / "towers" / f"{code}.json").read_text(encoding="utf-8"))
        own = tower_texts(tower, data)
        texts += [[f"{prefix}_{code}", *cells] for prefix, cells in own.items()]

        trees = []
        for branch, prefix in BRANCHES.items():
            steps = []
            for level, (names, descriptions) in enumerate(skill_texts(branch, data["skillTree" + branch]), start=1):
                texts.append([f"{prefix}_{code}_SKILL_NAME_{level}", *names])
                texts.append([f"{prefix}_{code}_{level}", *descriptions])
                steps.append({"level": level, "skillName": names[0], "desc": descriptions[0]})
            trees.append(json.dumps(steps))
        table.append([str(index), code, own["PAS"][0], own["ULT"][0], own["DESC"][0], *trees, own["NAME"][0]])

    write(CONTENT / "text" / "towers.tsv", texts)
    write(CONTENT / "Configs" / "ConfigTowerInfo.tsv", table)


if __name__ == "__main__":
    main()
