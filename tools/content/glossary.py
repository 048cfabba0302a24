#!/usr/bin/env python3
"""Holds the game's key terms to one word each in every language of content/text/.

glossary.tsv names each term: the English that means it, and for every other language the word the game uses for it
there (patterns, so that a word may agree with its sentence). A text whose English names a term must use that word, and
a word kept for one term may not stand for another. A lesson that sends the player to a button names it by the button's
own label, and each language speaks to the player in one way only.

  glossary.py            lists every text that breaks the glossary; fails when there is one
  glossary.py --report   shows, for each term, the words each language uses for it
"""
import argparse
import csv
import re
import sys
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
TEXTS = HERE.parents[1] / "content" / "text"

# How a language must not speak to the player, and the texts that are the player's own words to a friend.
ADDRESS = {
    "ru": re.compile(r"(?<![а-яё])(ты|тебя|тебе|тобой|тво[йяеёи]\w*|нажми|жми|перетащи|выбери|возьми|брось|используй|открой"
                     r"|попробуй|проверь|введи|защищай|собирай|следи|ставь|поставь|играй|возвращайся|заплати|потрать"
                     r"|вернись|держи|сделай|посылай|смотри|давай|приготовься)(?![а-яё])", re.I)
}
# Texts whose English word names another thing: Stingfall's energy fills its shield.
SEPARATE = {"energy": {"SF_TUTORIAL_ENERGY"}}
OWN_WORDS = {"REFERRAL_SHARE_CAPTION", "REFERRAL_SHARE_CAPTION_RESULT", "REFERRAL_SHARE_CODE_HINT"}
# The lessons that send the player to a button, and the button's label.
LESSON_BUTTONS = {
    **dict.fromkeys(["TUTORIAL_V2_L1_PLAY_BUTTON", "TUTORIAL_V2_L2_PLAY_BUTTON", "TUTORIAL_V2_L3_PLAY_BUTTON",
                     "TUTORIAL_V2_L4_INTRO", "TUTORIAL_V2_L5_INTRO", "TUTORIAL_V2_L6_INTRO", "TUTORIAL_V2_L7_PLAY_BUTTON",
                     "TUTORIAL_V2_L11_INTRO", "TUTORIAL_MENU_L1_PLAY", "TUTORIAL_MENU_L2_MAP", "TUTORIAL_MENU_L2_START"],
                    "PLAY"),
    "TUTORIAL_V2_L2_UPGRADE_BUTTON": "LOADOUT_LEVEL_UP",
    "TUTORIAL_V2_L3_BOOST_BUTTON": "LOADOUT_BOOST",
    "TUTORIAL_V2_L7_POWERUP_SKILL_TREE": "LOADOUT_SKILLS",
    "TUTORIAL_V2_L7_POWERUP_UPGRADE_BUTTON": "UPGRADE",
    "TUTORIAL_V2_L13_OPEN_POWERUP_TAB": "LOADOUT_POWER_UPS",
    "TUTORIAL_MENU_MISSIONS_OPEN": "MENU_MISSIONS",
    "TUTORIAL_MENU_MINIGAME_OPEN": "MENU_MINI_GAMES",
}
MARKUP = re.compile(r"<[^>]*>")
NOTHING = re.compile(r"(?!)")


def read(file):
    with open(file, encoding="utf-8") as lines:
        return list(csv.reader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


def texts():
    for file in sorted(TEXTS.glob("*.tsv")):
        header, *rows = read(file)
        for row in rows:
            if len(row) > 1:
                yield file.name, row[0], {lang: MARKUP.sub("", text) for lang, text in zip(header[1:], row[1:])}


class Term:
    def __init__(self, name, use, words):
        self.name, self.use, self.words, self.avoid = name, use, words, {}

    def in_english(self, row):
        return bool(self.words["en"].search(row["en"]))


def glossary():
    # A row names a term, how it is held, and a pattern for each language:
    #   kept    every text that names it uses the word, and the word stands for nothing else
    #   named   every text that names it uses the word
    #   listed  only reported: short texts may leave the word out ("pierces every one in range")
    #   avoid   words that must not stand for the term named on the row above
    header, *rows = read(HERE / "glossary.tsv")
    terms = []
    for name, use, *patterns in rows:
        words = {lang: re.compile(word, re.I) for lang, word in zip(header[2:], patterns) if word}
        if use == "avoid":
            terms[-1].avoid = words
        else:
            terms.append(Term(name, use, words))
    return terms


def problems(terms):
    rows = {key: row for _, key, row in texts()}
    for lesson, button in LESSON_BUTTONS.items():
        for lang, label in rows[button].items():
            if label.casefold() not in rows[lesson].get(lang, "").casefold():
                yield f"{lesson}: {lang} does not name the button '{label}': {rows[lesson].get(lang)}"
    for file, key, row in texts():
        place = f"{file} {key}"
        for term in terms:
            if key in SEPARATE.get(term.name, ()):
                continue
            english = term.in_english(row)
            for lang, word in term.words.items():
                if lang == "en" or lang not in row:
                    continue
                used = word.search(row[lang])
                if english and not used and term.use in ("kept", "named"):
                    yield f"{place}: {lang} does not call the {term.name} '{word.pattern}': {row[lang]}"
                elif used and not english and term.use == "kept" and not names_another(terms, term, lang, row, used):
                    yield f"{place}: {lang} says '{used.group(0)}', the {term.name}'s word, for something else: {row[lang]}"
                if english and lang in term.avoid and (wrong := term.avoid[lang].search(row[lang])):
                    yield f"{place}: {lang} calls the {term.name} '{wrong.group(0)}', not '{word.pattern}': {row[lang]}"
        for lang, informal in ADDRESS.items():
            if key not in OWN_WORDS and (found := informal.search(row.get(lang, ""))):
                yield f"{place}: {lang} speaks to the player as '{found.group(0)}': {row[lang]}"


def names_another(terms, term, lang, row, used):
    # Where two terms share a word in a language (zh 升級 levels a tower up and upgrades a skill), either may use it:
    # the word that stands here must be the other term's own, not merely another word of the same text.
    return any(other is not term and other.in_english(row) and any(
        found.start() < used.end() and used.start() < found.end()
        for found in other.words.get(lang, NOTHING).finditer(row[lang])) for other in terms)


def report(terms):
    for term in terms:
        print(term.name)
        for lang, word in term.words.items():
            seen = Counter()
            for _, _, row in texts():
                seen.update(match.group(0).lower() for match in word.finditer(row.get(lang, "")))
            print(f"  {lang}: {', '.join(f'{w} ({n})' for w, n in seen.most_common()) or '-'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--report", action="store_true")
    terms = glossary()
    if parser.parse_args().report:
        return report(terms)
    found = list(problems(terms))
    print("\n".join(found) or "The glossary holds in every language.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
