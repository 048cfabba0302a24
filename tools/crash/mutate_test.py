#!/usr/bin/env python3
"""Launches the game over and over on damaged files of its own, and checks that it never crashes or harms the save.

Each case mutates one file at random (bytes flipped, cut short, lines doubled or dropped, cells that are too long,
negative, not numbers or not text): a table that the data folder may replace ("Configs/ConfigShop" and the rest), a
file of the game's own content (the mini-games' levels, laps and waves, the referral settings, the lessons), the
preferences, or the saved snapshot's rows; or a reply of the test back end (the shop's, the referral programme's, the
mini-games'), broken or with a value of the wrong kind; or what the device keeps of itself (its database with its first
page zeroed or emptied, or its id emptied, zeroed or with bytes changed), after which the guest must come back to the
one save there is. The game is then played at random for a while. A crash (a signal, an
uncaught exception, a sanitizer's report) fails the case; so does any failure that the scripted player reports, a
caught exception among them, but those that a damaged table is expected to cause (see EXPECTED). The game is then
launched again, on intact tables and preferences (and on the snapshot as the case left it): it must reach the main
menu on a save that is intact and still holds every level won and every tower owned, at no lower level, unless the
case damaged that very part of the snapshot.

    tools/crash/mutate_test.py --play build/release/verdimere-play --cases 300 --seed 1
"""
import argparse
import collections
import json
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
TABLES = sorted((SOURCE / "content" / "Configs").glob("*.tsv"))

# Content that ships with the game rather than tables a data folder may replace, each with the way to the screen that
# reads it: the mini-games' levels, laps and waves, the referral programme's settings, and the lessons. A damaged copy
# is put in a folder of its own whose files win (the scripted player's --content).
TO_HUB = "tap BtnMiniGame\nwait 2\n"
CONTENT = {
    "Configs/ConfigMiniGames.json": TO_HUB,
    "Configs/StingfallWaves.json": TO_HUB + "tap MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play\nwait 8\n",
    "Configs/HoopgrubLaps.json": TO_HUB + "tap MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play\nwait 8\n",
    "Configs/CyclopuffLevels.json": TO_HUB + "tap MiniGame/Cards/MINI_CYCLOPUFF/TimePlayed/Play\nwait 8\n",
    "Configs/CyclopuffBeetles.json": TO_HUB + "tap MiniGame/Cards/MINI_CYCLOPUFF/TimePlayed/Play\nwait 8\n",
    "Configs/CyclopuffPatterns.json": TO_HUB + "tap MiniGame/Cards/MINI_CYCLOPUFF/TimePlayed/Play\nwait 8\n",
    "Configs/ReferralCenterConfig.json": "tap BtnReferral\nwait 2\n",
    "Configs/ReferralFtueConfig.json": "wait 3\n",
} | {f"menu_tutorials/{path.name}": "wait 2\n" for path in sorted((SOURCE / "content" / "menu_tutorials").glob("*.json"))
     } | {f"tutorials/{path.name}": "tap BtnPlay\nwait 3\n" for path in sorted((SOURCE / "content" / "tutorials").glob("*.json"))}
CONTENT = {name: route for name, route in CONTENT.items() if (SOURCE / "content" / name).exists()}

# Replies of the test back end (a fixture of tests/support/backend/ and the request), each with the way to the screen
# that asks for it. The referral centre's prompts have been seen, so that the medallion is free to tap.
TO_SHOP = "tap BtnShop\nwait 3\n"
TO_STORE = TO_SHOP + "tap Item1\nwait 1\ntap PopupMessage/Confirm\nwait 3\n"  # asks the back end first
BUY_FLOWERS = TO_STORE + "tap StoreCard/Pay\nwait 5\n"
TO_REFERRAL = "tap BtnReferral\nwait 3\n"
TO_JOIN = TO_REFERRAL + "tap Referral/TabJoin\nwait 1\n"
# Into a first Stingfall run, past its pages; Bumble stands, and steps aside from each hint, until a hit ends the run.
TO_STINGFALL_RESULT = (TO_HUB + "tap MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play\nuntil StartBonus/Panel/Skip\n"
                       "gone PopupLoading\ntap StartBonus/Panel/Skip\nuntil PanelTutorial/Panel/Close 5\n"
                       "tap PanelTutorial/Panel/Close\ngone Countdown 10\n"
                       + f"include {SOURCE / 'tests/journeys/steps/stingfall_dismiss_hints.steps'}\n" * 3
                       + "until Result/Panel/ContentResult/Buttons/Next 120\nwait 4\n")
STINGFALL_DOUBLED = ("ads Fill\n" + TO_STINGFALL_RESULT + "tap Result/Panel/ContentResult/Buttons/Next\n"
                     "until Result/Panel/ContentX2Nectar/Buttons/Ads/Button 3\n"
                     "tap Result/Panel/ContentX2Nectar/Buttons/Ads/Button\nwait 10\n")
REPLIES = {
    ("shop_plain", "/brek/shopping/purchase-v5"): BUY_FLOWERS,
    ("shop_plain", "/brek/actuator/info"): TO_STORE,
    # The offer runs out 20 s after the sign-in's shop, and the shop is fetched afresh.
    ("shop_discount", "/brek/shopping/items/v2"): TO_SHOP + "wait 25\n",
    ("shop_bonus", "/brek/shopping/offer-check/v1"): TO_SHOP + "tap Item3\nwait 1\ntap PopupMessage/Confirm\nwait 3\n",
    ("referral_online", "/brek/home"): "wait 3\n",
    ("referral_invitee", "/brek/referral/config/v2"): TO_REFERRAL,
    ("referral_invitee", "/brek/referral/enter-code"): TO_JOIN + "tap JoinPanel/Code\ntype MIRA42\ntap JoinPanel/Confirm\n"
                                                               "wait 3\n",
    ("referral_owed", "/brek/referral/join-rewards/claim"): TO_JOIN + "tap JoinPanel/Rows/ReferralRow/Claim\nwait 3\n",
    ("referral_inviter", "/brek/referral/activity-points/claim"): TO_REFERRAL + "tap Chest2\nwait 3\n",
    ("referral_inviter", "/brek/referral/invite-missions/claim"): TO_REFERRAL + "tap Rows/ReferralRow/Claim\nwait 3\n",
    ("minigames", "/brek/user/mission/reward-portal"): TO_HUB,
    # A Hoopgrub run left to miss its first point ends by itself, and its result asks for the run's reward.
    ("minigames_open", "/brek/minigame/endgame-reward"): TO_HUB + "tap MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play\n"
                                                         "wait 3\ntap StartBonus/Panel/Skip\nwait 1\n"
                                                         "tap PanelTutorial/Panel/CloseHolder/Close\nwait 16\n",
    # A Stingfall run that earns nectar, and the ad that doubles it: the back end pays the double with the ad, and the
    # game reads the balances after.
    ("minigames_doubled", "/brek/minigame/endgame-reward"): TO_STINGFALL_RESULT,
    ("minigames_doubled", "/brek/home/reload-property"): STINGFALL_DOUBLED,
}
# A route that waits on chance plays on a seed of its own (here: a run in which Bumble picks up nectar).
SEEDS = {("minigames_doubled", "/brek/minigame/endgame-reward"): 3, ("minigames_doubled", "/brek/home/reload-property"): 3}
# The menu's lessons are switched off the way the operators do it, so that none of them covers a route to a reply.
NO_MENU_LESSONS = {"config_enable_tutorial": "false"}
ODD_VALUES = [None, -1, -(2**31), 2**31 - 1, 2**62, 1e39, 1.5, "", "abc", "x" * 5000, True, [], {}, [1, 2], {"a": 1}]

# Far enough on for the three mini-games to be open.
# The daily reward that is due and the lesson of the new game are seen to on the first launch, so that the way to each
# screen below is clear on the next.
GIVEN = ("given level=52 flower=500 nectar=5000 genes=500 amber=5 away=1\nuntil DailyRewards/Preview 60\nwait 1\n"
         "tap DailyRewards/Preview\nwait 1\ntap DailyRewards/Close\ngone DailyRewards\n"
         f"include {SOURCE / 'tests/journeys/steps/skip_menu_tutorial.steps'}\n")
PLAY = "{backend}wait 3\n{route}tapper {seconds} {seed}\n"  # damaged preferences may bring back the login screen
LAUNCH = "until MainMenu 60\nwait 1\n"

# Failures that a damaged table is expected to cause: what it names is missing, or a step that the game guards on
# purpose gave up and sent its crash report ("LevelComp/CheckMissionCompleted: ..."). An exception that reached the
# engine ("BrekGamePlayManager/Update on Battle: ...") is the game's fault.
EXPECTED = re.compile(r"missing|not found|no such|unknown (picture|sound|text|key|rig|template)", re.IGNORECASE)
# Damaged content may also take a control off its screen, or name itself in the failure it causes.
EXPECTED_OF_CONTENT = re.compile(r"is not on screen|(Configs|menu_tutorials|tutorials)/")
GUARDED = re.compile(r": [A-Za-z]+/[A-Za-z\[\]]+: ")

ODD_CELLS = ["", "-1", "-2147483648", "2147483647", "99999999999999999999", "1e39", "nan", "abc", "0x10", " 7 ",
             "\u0e01\u0e32", "\"", "\\", "{", "[1,2", "null", "x" * 5000]

# What the player must never lose, with the table that holds it.
HOLDINGS = {
    "user_level_completed_local": "SELECT level_id, 0 FROM user_level_completed_local",
    "user_tower_local": "SELECT tower_code, current_level FROM user_tower_local WHERE status = 'OWNING'",
}


# What the cases damage in turn.
KINDS = ["table", "content", "reply", "preferences", "snapshot", "device", "table", "content", "reply"]

# A damaged device database is told at the login screen, where the guest signs in again.
SIGN_IN_AGAIN = 'until PopupMessage 30\ntap "OK"\ngone PopupMessage\ntap Login/Guest\nuntil MainMenu 60\nwait 1\n'


def damage_device(folder: Path, chance: random.Random) -> tuple[str, str]:
    """Damages the device's database or its id in a way that it can tell, and answers what it did and the way back
    to the main menu."""
    name = chance.choice(["app_meta.db", "device-id"])
    path = folder / name
    data = path.read_bytes()
    how = chance.choice(["emptied", "zeroed"] + (["changed"] if name == "device-id" else []))
    if how == "emptied":
        data = b""
    elif how == "zeroed":
        data = bytes(min(100, len(data))) + data[100:]
    else:
        data = mutate_bytes(data, chance)
    path.write_bytes(data)
    return f"{name} {how}", SIGN_IN_AGAIN if name == "app_meta.db" else ""


# A damaged or lost save gives back the garden of its last good copy, which the sign-in made, after a notice; the
# damaged one is kept aside.
SAVE_DAMAGES = {
    "cut to half": lambda data: data[:len(data) // 2],
    "emptied": lambda data: b"",
    "zeroed": lambda data: bytes(min(100, len(data))) + data[100:],
    "deleted": None,
}
TOLD_OF_THE_SAVE = 'until PopupMessage 30\ntap "OK"\ngone PopupMessage\n' + LAUNCH


def damaged_save_cases(play: Path, pristine: Path, held: dict, work: Path) -> list[str]:
    faults = []
    for how, damage in SAVE_DAMAGES.items():
        folder = work / "case"
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(pristine, folder)
        save = save_of(folder)
        if damage:
            save.write_bytes(damage(save.read_bytes()))
        else:
            save.unlink()
        done = run(play, folder, TOLD_OF_THE_SAVE, work)
        if problem := verdict(done, excused=False):
            faults.append(f"the save {how}: {problem}")
        elif (left := holdings(folder)) == "damaged":
            faults.append(f"the save {how}: it is still damaged")
        elif gone := lost(held, left, ""):
            faults.append(f"the save {how}: the garden has lost " + "; ".join(gone))
        elif damage and not list(folder.glob("users/*.db.damaged-1")):
            faults.append(f"the save {how}: the damaged save was not kept")
    return faults


def mutate_text(text: str, chance: random.Random) -> str:
    lines = text.split("\n")
    kind = chance.randrange(7)
    row = chance.randrange(len(lines))
    if kind == 0:  # a cell replaced
        cells = lines[row].split("\t")
        cells[chance.randrange(len(cells))] = chance.choice(ODD_CELLS)
        lines[row] = "\t".join(cells)
    elif kind == 1:  # a line doubled
        lines.insert(row, lines[row])
    elif kind == 2:  # a line dropped
        del lines[row]
    elif kind == 3:  # cells lost or gained
        lines[row] = "\t".join(lines[row].split("\t")[: chance.randrange(4)] + [""] * chance.randrange(3))
    elif kind == 4:  # cut short
        return text[: chance.randrange(len(text) + 1)]
    elif kind == 5:  # a tab or a line break where none belongs
        at = chance.randrange(len(lines[row]) + 1)
        lines[row] = lines[row][:at] + chance.choice(["\t", "\r", "\n", "\x00", '"']) + lines[row][at:]
    else:  # every number in a line made odd
        lines[row] = re.sub(r"-?\d+(\.\d+)?", lambda _: chance.choice(ODD_CELLS[1:8]), lines[row])
    return "\n".join(lines)


def mutate_bytes(data: bytes, chance: random.Random) -> bytes:
    data = bytearray(data)
    for _ in range(chance.randint(1, 8)):
        if data:
            data[chance.randrange(len(data))] = chance.randrange(256)
    if chance.random() < 0.3:
        del data[chance.randrange(len(data) + 1):]
    return bytes(data)


def mutate_json(value, chance: random.Random):
    """The value with one of its members or items, or itself, given a value of another kind or size."""
    nested = list(members(value))
    if not nested:
        return chance.choice(ODD_VALUES)
    holder, key = chance.choice(nested)
    holder[key] = chance.choice(ODD_VALUES)
    return value


def members(value):
    """Every (object or list, key) pair within the value."""
    if isinstance(value, dict):
        pairs = list(value.items())
    elif isinstance(value, list):
        pairs = list(enumerate(value))
    else:
        return
    for key, item in pairs:
        yield value, key
        yield from members(item)


def mutate_reply(fixture: str, path: str, chance: random.Random) -> dict:
    """A fixture of the test back end that gives the fixture's replies, but a damaged one to the path."""
    replies = fixture_replies(fixture)[path]
    reply = dict(chance.choice(replies))
    if "json" in reply:
        if chance.random() < 0.5:
            reply["json"] = mutate_json(reply["json"], chance)
        else:
            reply = {"body": mutate_text(json.dumps(reply.pop("json"), indent=1), chance)} | reply
    return {"use": [fixture], "replies": {path: [reply]}}


def fixture_replies(name: str) -> dict:
    """The replies of a fixture, with those of the fixtures it uses."""
    fixture = json.loads((SOURCE / "tests" / "support" / "backend" / f"{name}.json").read_text())
    replies = {}
    for other in fixture.get("use", []):
        replies |= fixture_replies(other)
    return replies | fixture.get("replies", {})


def save_of(folder: Path) -> Path:
    (save,) = sorted((folder / "users").glob("*.db"))
    return save


def holdings(folder: Path):
    """"damaged", or what the player holds: each level won and tower owned, with its level."""
    with closing(sqlite3.connect(f"file:{save_of(folder)}?mode=ro", uri=True)) as db:
        if db.execute("PRAGMA integrity_check").fetchall() != [("ok",)]:
            return "damaged"
        return {table: dict(db.execute(query).fetchall()) for table, query in HOLDINGS.items()}


def lost(before: dict, after: dict, damaged_table: str) -> list[str]:
    """What was held before and is gone, or is at a lower level."""
    return [f"{table}: {key} at {level}, now {after[table].get(key)}" for table in HOLDINGS if table != damaged_table
            for key, level in before[table].items() if after[table].get(key, -1) < level]


def mutate_snapshot(folder: Path, chance: random.Random) -> tuple[str, str]:
    """Rewrites a cell of the snapshot with a value of the wrong kind or size, as a bad sync might leave it. Answers
    what it did and the table, or no table when the database refused the value and so nothing was damaged."""
    with closing(sqlite3.connect(save_of(folder))) as db:
        tables = [name for (name,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")
                  if name.startswith("user_")]
        table = chance.choice(tables)
        columns = [row[1] for row in db.execute(f"PRAGMA table_info({table})")]
        column = chance.choice(columns)
        value = chance.choice([None, -1, -(2**31), 2**31 - 1, 2**62, "", "abc", "x" * 5000, 1.5, "1,2,,3", "[]"])
        try:
            db.execute(f"UPDATE {table} SET {column} = ?", (value,))
            db.commit()
        except sqlite3.DatabaseError:
            return f"{table}.{column} refused {value!r:.20}", ""
        return f"{table}.{column} = {value!r:.20}", table


def asked(ledger: Path, path: str) -> bool:
    """Whether the back end's ledger has a request to the path. A line is the method, the path and, for a request
    that names itself, its name: "POST /brek/shopping/purchase-v5 x-req-id=..."."""
    return ledger.exists() and any(line.split(" ")[1:2] == [path] for line in ledger.read_text().splitlines())


def free_the_medallion(folder: Path):
    """The referral centre's prompts seen, as a player who has opened it and shared their code."""
    with closing(sqlite3.connect(folder / "app_meta.db")) as db:
        db.execute("UPDATE user_account SET referral_ftue_icon_tapped = 1, referral_ftue_share_tapped = 1")
        db.commit()


HUNG_AFTER = 900  # seconds of a case's run on the wall clock


def run(play: Path, folder: Path, script: str, work: Path, content: Path | None = None):
    path = work / "case.play"
    path.write_text(script)
    extra = ["--content", str(content)] if content else []
    command = [str(play), "--data-dir", str(folder)] + extra + [str(path)]
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=HUNG_AFTER)
    except subprocess.TimeoutExpired as hung:  # a game that hangs fails its case, and the cases go on
        stderr = hung.stderr.decode(errors="replace") if isinstance(hung.stderr, bytes) else hung.stderr or ""
        return subprocess.CompletedProcess(command, None, "", f"hung for {HUNG_AFTER} s:\n{stderr[-3000:]}")


def failures(stderr: str) -> list[str]:
    """The failures that the scripted player names, one a line after its step, up to the actions that led there."""
    report = stderr[stderr.find("verdimere-play:"):].split("\n  after:")[0] if "verdimere-play:" in stderr else ""
    return [line for line in report.splitlines() if line.strip()]


def verdict(done: subprocess.CompletedProcess, excused: bool, content: bool = False) -> str:
    """Empty when the game held up. Only a damaged table or content file excuses the failures that it is expected to
    cause."""
    if done.returncode is None:
        return done.stderr
    if done.returncode < 0 or "terminate called" in done.stderr or "Sanitizer" in done.stderr:
        return f"crashed ({done.returncode}):\n{done.stderr[-3000:]}"
    lines = failures(done.stderr)
    expected = [EXPECTED, GUARDED] + ([EXPECTED_OF_CONTENT] if content else [])
    if done.returncode != 0 and not (excused and lines and all(any(pattern.search(line) for pattern in expected)
                                                                for line in lines)):
        return "failed:\n" + done.stderr[done.stderr.find("verdimere-play:"):][:4000]
    return ""


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--play", type=Path, default=Path("build/release/verdimere-play"))
    arguments.add_argument("--cases", type=int, default=6)
    arguments.add_argument("--seconds", type=int, default=20, help="of random play in each case")
    arguments.add_argument("--seed", type=int, default=1)
    arguments.add_argument("--kinds", nargs="+", choices=sorted(set(KINDS)), help="what to damage (all of it unless told)")
    arguments.add_argument("--replies", nargs="+", metavar="PATH",
                           help="of the back end, to damage only (all of them unless told)")
    options = arguments.parse_args()
    replies = sorted(key for key in REPLIES if not options.replies or key[1] in options.replies)
    if not replies:
        arguments.error("no reply of the test back end is asked for at those paths")
    kinds = [kind for kind in KINDS if kind in (options.kinds or KINDS)]
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="verdimere-mutate-") as temporary:
        work = Path(temporary)
        pristine = work / "pristine"
        done = run(options.play, pristine, GIVEN, work)
        if done.returncode != 0:
            sys.exit("mutate_test: the first launch failed:\n" + done.stderr[-3000:])
        free_the_medallion(pristine)
        held = holdings(pristine)
        faults = []
        untried = 0
        damaged = collections.Counter()
        for case in range(options.cases):
            folder = work / "case"
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(pristine, folder)
            kind = kinds[case % len(kinds)]
            damaged_table = ""
            route = backend = ""
            content = None
            if kind == "content":
                name = chance.choice(sorted(CONTENT))
                route = CONTENT[name]
                content = work / "content"
                shutil.rmtree(content, ignore_errors=True)
                target = content / name
                target.parent.mkdir(parents=True)
                target.write_text(mutate_text((SOURCE / "content" / name).read_text(encoding="utf-8"), chance),
                                  encoding="utf-8")
                what = name
            elif kind == "reply":
                fixture, path = chance.choice(replies)
                backend, route = f"backend {work / 'reply.json'} {work / 'ledger.txt'}\n", REPLIES[fixture, path]
                if (fixture, path) in SEEDS:
                    backend = f"seed {SEEDS[fixture, path]}\n" + backend
                (work / "ledger.txt").unlink(missing_ok=True)
                (work / "reply.json").write_text(json.dumps(mutate_reply(fixture, path, chance)))
                (folder / "remote_config.json").write_text(json.dumps(NO_MENU_LESSONS))
                what = f"the reply to {path} of {fixture}"
            elif kind == "table":
                table = chance.choice(TABLES)
                target = folder / "Configs" / table.stem
                target.parent.mkdir(exist_ok=True)
                target.write_text(mutate_text(table.read_text(encoding="utf-8"), chance), encoding="utf-8")
                what = f"Configs/{table.stem}"
            elif kind == "device":
                what, route = damage_device(folder, chance)
            elif kind == "preferences":
                target = folder / "preferences.json"
                target.write_bytes(mutate_bytes(target.read_bytes(), chance))
                what = "preferences.json"
            else:
                what, damaged_table = mutate_snapshot(folder, chance)
                what = "snapshot " + what
            # Drawn whatever the case, so that each case plays the same under the same seed.
            tapper_seed = chance.randrange(1, 2**31)
            if kind == "snapshot" and not damaged_table:
                untried += 1  # the database kept the save whole: there is nothing to try
                continue
            damaged[what.split(" ", 2)[0] if kind == "snapshot" else what] += 1
            done = run(options.play, folder, PLAY.format(backend=backend, route=route, seconds=options.seconds, seed=tapper_seed), work,
                       content)
            if problem := verdict(done, excused=kind in ("table", "content", "reply"), content=kind == "content"):
                faults.append(f"case {case + 1}, {what}: {problem}")
                continue
            if kind == "reply" and not asked(work / "ledger.txt", path):
                faults.append(f"case {case + 1}, {what}: the game never asked for it, and so it proved nothing")
                continue
            if kind == "table":
                shutil.rmtree(folder / "Configs")
            elif kind == "preferences":
                shutil.copy(pristine / "preferences.json", folder / "preferences.json")
            done = run(options.play, folder, LAUNCH, work)
            if problem := verdict(done, excused=False):
                faults.append(f"case {case + 1}, {what}: the launch after it {problem}")
            elif len(saves := sorted((folder / "users").glob("*.db"))) != 1:
                faults.append(f"case {case + 1}, {what}: the data folder holds {len(saves)} saves")
            elif (left := holdings(folder)) == "damaged":
                faults.append(f"case {case + 1}, {what}: the save is damaged")
            elif gone := lost(held, left, damaged_table):
                faults.append(f"case {case + 1}, {what}: the save has lost " + "; ".join(gone))
        if "device" in kinds:
            faults += damaged_save_cases(options.play, pristine, held, work)
        if faults:
            sys.exit("mutate_test:\n" + "\n\n".join(faults))
        tried = options.cases - untried
        if tried == 0:
            sys.exit("mutate_test: the database refused every damage, and so nothing was tried")
        print(f"mutate_test: {tried} damaged files, and the game held up against each"
              + (f" ({untried} refused by the database, not tried)" if untried else ""))
        for what, count in sorted(damaged.items()):
            print(f"  {what}: {count}")
        if "device" in kinds:
            print("mutate_test: a save " + ", ".join(SAVE_DAMAGES) + " gave its garden back each time")


if __name__ == "__main__":
    main()
