#!/usr/bin/env python3
"""Kills the game at random moments while it buys, claims and ends battles, and checks every save it leaves.

Each round plays one action (a level-up in the gallery, the missions' claims, a won battle, a flower pack bought
from the store, the push token's records made afresh, a mini-game's run paid through the hub, a mini-game's
mission claimed, a referral reward claimed, or a flower pack bought from the store where the back end keeps the books)
twice from the same save: once to its end on a copy, and once killed at a random moment. Each run ends with a relaunch
to the main menu.
Every other round the moment is a random one of the writes that the whole action made to the databases, the game
being stopped just before it (with strace): a save changes only at a write, and the few writes of a commit would
hardly ever be met by a moment picked from the whole run.

The killed save must then be intact, open without a failure, and hold either all of the action or none of it: nothing
paid twice, nothing paid for and missing. An action may also stop at a milestone ("# milestone" in its script), where
a step of it stands by itself: a battle cut short keeps the energy paid for it, and what that counts towards the
missions, as a battle quit would; the daily missions may be claimed without the achievements. A store order that was
paid is credited by the next main menu, once, however the first run ended. A referral reward is the back end's to
grant: its ledger (the requests that it received, kept in a file that outlives the killed game) says whether it did, and
the relaunch signs in to a back end that remembers as much, and opens the referral centre. The save must then hold the
reward once if it was granted, and not at all if it was not. Every action must play to its end and change the save, or
its round would prove nothing. The save's last good copy, made beside it under a draft name whose writes the rounds
that stop at a write may also meet, must be whole after the kill, before the relaunch makes it anew. The copy is made
on a thread of its own, and the tracer counts each thread's writes apart: a round stopped at one of the copy's writes
follows only the copy's files, and one stopped at another write only the others.

Where the back end keeps the books there is no save: the store's queue of paid orders (store_orders.json) and the back
end's ledger, which names each order sent by its store transaction, are what the round looks at. Every order paid in
the killed run (by the game's log, or by the queue that it left) must have been sent to the back end by the end of the
relaunch, the queue must be empty then, and no order that the killed run had confirmed may be sent again. Every other
round stops the game at one of the store's flushes of its queue: just after a payment is on the disk and before the
back end hears of it, or once the back end has credited it and before the store is told; the payment and the
confirmation must each flush the queue and its folder.

With --each-write the rounds give way to scenes (a new guest's first sign-in, which makes the garden with its gifts; a
garden brought back from its last good copy, its save damaged or deleted; a won level; a brew, a pot opened, a power-up's uses bought and its skill learned, a mini-game's prize; a
won level's rewards doubled after an ad; the next day's reward; a sign-out; a guest's deletion, which leaves the garden
whole and signed in or nothing of it), each killed at each of its calls in turn
that change or flush a file of the data folder: its writes, flushes, renames and unlinks, counted first on a run that
is not killed, every kill from the same save. The relaunch must sign in with no notice left, and find the save intact
and holding what the scene ends in: for a scene that pays, all of it, with the missions that it counts, or none of it.

    tools/crash/kill_test.py --play build/release/verdimere-play --rounds 200 --seed 1
    tools/crash/kill_test.py --play build/release/verdimere-play --each-write [SCENE...] [--every N] [--keep-going]
"""
import argparse
import collections
import datetime
import json
import os
import hashlib
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

STEPS = Path(__file__).resolve().parents[2] / "tests" / "journeys" / "steps"
START = datetime.datetime(2026, 6, 10, 0, 10, tzinfo=datetime.timezone.utc)
# Every round plays within the day that START begins, so that no daily reward falls due on the way and covers what a
# round taps: four minutes apart, or closer when there are too many rounds for that. The last round's battle and
# relaunch still end before midnight.
LAST_ROUND = START.replace(hour=23, minute=20)
MINUTES_PER_ROUND = 4

GIVEN = "given level=2 energy=900 genes=90000 flower=5000 nectar=5000 away=0\n"
TO_MENU = """until MainMenu 60
gone PopupLoading 30
wait 1
"""
NOTICE = "PopupMessage/Confirm"

# The first launch of each save. The hub opens after level 30: its action plays on a save of its own, from a player that
# far on. The referral claim's player has been invited by a friend, and has already opened the centre once, from the
# spotlight that points at it until then.
FIRST_LAUNCH = collections.defaultdict(lambda: GIVEN + TO_MENU, {
    "store-order-online": "backend shop_online_credited\nuntil Login/Guest 60\ngone BootOverlay\ntap Login/Guest\n"
    + TO_MENU,
    "mini-game": GIVEN.replace("level=2", "level=31") + TO_MENU,
    # A device where nobody has signed in yet: the new garden's scene begins at its login's buttons.
    "new-garden": "until Login/Guest 60\ngone BootOverlay\nwait 1\n",
    "mini-game-mission": GIVEN.replace("level=2", "level=16") + TO_MENU,
    # The alchemist opens at level 19; amber starts a brew.
    **{scene: GIVEN.replace("level=2", "level=19 amber=5") + TO_MENU for scene in (
        "brew", "pot-opened", "power-up-uses", "power-up-skill")},
    "referral-claim": "backend referral_owed\n" + GIVEN + TO_MENU + """until TutorialMenu/ButtonPassthrough 10
tap TutorialMenu/ButtonPassthrough
until Referral/InvitePanel 20
wait 1
tap Referral/Back
until MainMenu
wait 1
""",
})

# The file in which the test back end keeps the requests that it received, as its ledger of what it granted; the
# relaunch keeps one of its own.
LEDGER = "$ledger"
RELAUNCH_LEDGER = "$relaunch_ledger"
REFERRAL_CLAIM = "POST /brek/referral/join-rewards/claim"

OPEN_REFERRAL_CENTRE = """tap BtnReferral
until Referral/InvitePanel 20
wait 1
"""
# The smallest flower pack, paid on the store's card after the guest's warning.
BUY_FLOWER_PACK = """tap BtnShop
until PopupShop/PageFlower
gone PopupLoading
wait 1
tap Item1
until PopupMessage/Confirm
tap PopupMessage/Confirm
until StoreCard/Pay
tap StoreCard/Pay
until PopupShopConfirm/Ok 10
wait 1
"""
# The menu's lessons are switched off the way the operators do it, so that none of them covers what a round taps.
REMOTE_VALUES = {"enable_local_push_notice": "false", "config_enable_tutorial": "false"}

ACTIONS = {
    "level-up": TO_MENU + """tap BtnGallery
until Gallery
wait 1.5
tap TOWER_CATERPILLAR
wait 1
tap LevelUp
wait 1
""",
    "claim": TO_MENU + """tap BtnMission
until Mission
wait 1
tap ClaimAllDaily
until Summary/Ok
# milestone
tap Summary/Ok
gone Summary
tap AchievementTab
until ClaimAllAchievements
wait 1
tap ClaimAllAchievements
until Summary/Ok
wait 1
""",
    "battle": TO_MENU + f"""include {STEPS / "menu_to_level_1_replay.steps"}
until TowerBox/Caterpillar
# milestone
wait 5
drag TowerBox/Caterpillar cell:1,2
tap Speed
until Victory/Next 300
wait 2
tap Victory/Next
wait 2
""",
    "store-order": "backend shop_store_order\n" + TO_MENU + BUY_FLOWER_PACK,
    # The same where the back end keeps the books: the order goes to it, and is confirmed once it has been credited.
    "store-order-online": f"backend shop_online_credited {LEDGER}\n" + TO_MENU + BUY_FLOWER_PACK,
    # The push token's records, made afresh: the first device row, the delete it owes, the fetch and the session.
    "push-token": TO_MENU + "wait 3\n",
    # A Hoopgrub run of 1,500 points, paid through the hub: a free play taken and two genes. A hub that shows fewer
    # than all of the day's free plays was prepared wrongly, and the run could not show what it is for.
    "mini-game": TO_MENU + """tap BtnMiniGame
until MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play
wait 1
expect MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Plays "3/3"
tap MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play
until StartBonus/Panel/Skip
gone PopupLoading
tap StartBonus/Panel/Skip
until PanelTutorial/Panel/CloseHolder/Close 5
tap PanelTutorial/Panel/CloseHolder/Close
until PanelStart/Go 2
gone PanelStart 10
""" + "".join(f"include {STEPS / 'hoopgrub_perfect_lap.steps'}\n" for _ in range(4)) + """until PanelSkip/Skip 10
tap PanelSkip/Skip
until ResultPopup/Panel/Result 10
wait 3
tap PanelCurrency/Home
until MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play
wait 1
expect MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Plays "2/3"
""",
    # Stingfall's first mission done: its claim gives the ant nurse for good.
    "mini-game-mission": TO_MENU + """tap BtnMiniGame
until MiniGame/Cards/MINI_STINGFALL/Missions/Mission1/Noti
wait 1
tap MiniGame/Cards/MINI_STINGFALL/Missions/Mission1
until MissionPopup/Claim
wait 0.5
tap MissionPopup/Claim
until TowerReward/Prize
tap TowerReward
gone TowerReward
until MiniGame/Cards/MINI_STINGFALL/Missions/Mission1/Checked
wait 1
""",
    # The welcome gift of a friend's code, claimed in the referral centre: the back end grants it, and the game
    # credits what its answer says.
    "referral-claim": f"backend referral_owed {LEDGER}\n" + TO_MENU + OPEN_REFERRAL_CENTRE + """tap Referral/TabJoin
until JoinPanel/Rows/ReferralRow/Claim
wait 0.5
tap JoinPanel/Rows/ReferralRow/Claim
until Celebration/Root/Ok
tap Celebration/Root/Ok
gone Celebration/Root
until JoinPanel/Rows/ReferralRow/Claimed
tap Referral/Back
until MainMenu
wait 1
""",
}


def relaunch_script(kind: str, granted: bool) -> str:
    """How each action's relaunch reaches the main menu. A store order still open is credited there, by the back end.
    A referral reward that the back end granted is owed in the centre's configuration until the game credits it."""
    if kind == "store-order":
        return "backend shop_store_order\n" + TO_MENU + "wait 5\n"
    if kind == ONLINE_ORDER:
        return f"backend shop_online_credited {RELAUNCH_LEDGER}\n" + TO_MENU + "wait 5\n"
    if kind == "referral-claim":
        return f"backend {'referral_owed_paid' if granted else 'referral_owed'}\n" + TO_MENU + OPEN_REFERRAL_CENTRE + \
            "tap Referral/Back\nuntil MainMenu\nwait 1\n"
    if kind in SCENES:
        # A garden brought back may be told of again, and a player who signed out taps Guest; but a notice still on
        # the menu (of a disk that would not take a write, say) fails the relaunch.
        first = {scene: "either Login/Guest MainMenu 60\n" for scene in ("sign-out", NEW_GARDEN, DELETION)}.get(
            kind, f"either {NOTICE} MainMenu 60\n" if kind.startswith("restore") else "")
        return first + TO_MENU + "gone PopupMessage 0\n"
    return TO_MENU

# What the player owns, without the times at which it changed.
PROJECTION = {
    "balances": "SELECT flower, nectar, genes, amber, energy, tower_booster, tower_slots, tower_rent_slots, free_spin"
    " FROM user_property_local",
    "towers": "SELECT * FROM user_tower_local ORDER BY tower_code",
    "power-ups": "SELECT * FROM user_powerup_local ORDER BY powerup_code",
    "levels won": "SELECT * FROM user_level_completed_local ORDER BY level_id",
    "progress": "SELECT current_level, current_stage FROM user_level_progression_local",
    "rewards paid": "SELECT reward_source, reward_group FROM applied_reward_group ORDER BY 1, 2",
    "missions": "SELECT mission_id, kind, progress, status FROM user_mission_local ORDER BY 1, 2",
    "store payments credited": "SELECT tx_id FROM applied_iap_tx ORDER BY 1",
    "mini-game plays": "SELECT game_code, ends_at, count FROM user_free_play_window_local ORDER BY 1, 2",
    "mini-game rows": "SELECT game_code, free_plays_consumed_today FROM user_mini_game_local ORDER BY 1",
    # A brew's reward is rolled as it starts: that one is rolled counts, not what.
    "alchemy pots": "SELECT pot_id, status, skipped_by, reward_name IS NOT NULL FROM user_alchemy_pot_local ORDER BY 1",
    # The revision tells the state push that the save has changed: a change kept without it would never be sent.
    "revision": "SELECT local_rev FROM snapshot_meta",
    "daily reward": "SELECT last_claim_date, current_ladder_index FROM user_daily_reward_local",
    "daily reward waiting": "SELECT pending_date, reward_day, currency, amount FROM user_daily_checkin_pending",
}


# What a new garden holds: the day's nectar from the check-in counts whether it is paid yet or still waits to be shown,
# and how often the save changed on the way does not.
GARDEN = {
    "balances": "SELECT flower, nectar + coalesce((SELECT amount FROM user_daily_checkin_pending WHERE currency ="
    " 'NECTAR'), 0), genes, amber, energy, tower_booster, tower_slots FROM user_property_local",
    "towers": "SELECT tower_code, type, current_level, status FROM user_tower_local ORDER BY tower_code",
    "alchemy pots": "SELECT pot_id, status FROM user_alchemy_pot_local ORDER BY 1",
    "progress": PROJECTION["progress"],
    "name": "SELECT nick_name, avatar_name FROM user_info_local",
}


def garden_in(folder: Path):
    saves = sorted((folder / "users").glob("*.db"))
    if len(saves) != 1:
        raise Broken(f"{len(saves)} saves, where one garden was made")
    with closing(sqlite3.connect(f"file:{saves[0]}?mode=ro", uri=True)) as db:
        return {name: db.execute(query).fetchall() for name, query in GARDEN.items()}


# What the device keeps of its push token, looked at in its own action. The tokens are new in every run, so only
# whether one is known counts.
DEVICE_PROJECTION = {
    "push token": "SELECT pending_delete_reason, bound_account_key, token_hash IS NOT NULL, token_tail IS NOT NULL"
    " FROM push_token_device",
    "push accounts": "SELECT account_key, user_code, acked_token_hash IS NOT NULL, upload_pending"
    " FROM push_token_account ORDER BY account_key",
}


# The only way that SQLite writes a database or its log, and so the moments at which a save can change.
WRITE = "pwrite64"
# Where the back end keeps the books, the moments that count are the store's flushes of its queue of orders: of the
# new queue, and then of its folder, once the new queue has taken the old one's place.
ONLINE_ORDER = "store-order-online"
FLUSH = "fsync"
ORDERS = "store_orders.json"
PAID = re.compile(r"\[Store\] the order (\S+) of \S+ is paid")


class Broken(Exception):
    pass


def databases(folder: Path):
    return sorted(folder.glob("*.db")) + sorted((folder / "users").glob("*.db"))


# The save's last good copy, made beside it under a draft name that it takes once it is whole.
COPY = ".last-good"


def check_intact(folder: Path, kind: str = ""):
    found = databases(folder)
    if kind != ONLINE_ORDER and not any(path.parent.name == "users" for path in found):
        raise Broken("the player's save is gone")
    check_whole(found + last_good_copies(folder))


def last_good_copies(folder: Path):
    return sorted((folder / "users").glob("*.db" + COPY))


def check_whole(found: list[Path]):
    for path in found:
        if damage := damage_of(path):
            raise Broken(f"{path.name} is damaged: {damage}")


def damage_of(path: Path):
    """What the database's integrity check finds wrong with it, or nothing."""
    try:
        with closing(sqlite3.connect(f"file:{path}?mode=ro", uri=True)) as db:
            verdict = db.execute("PRAGMA integrity_check").fetchall()
    except sqlite3.DatabaseError as error:
        verdict = str(error)
    return None if verdict == [("ok",)] else verdict


def held_in(save: Path):
    """What a save, or a last good copy, holds of the player's things."""
    with closing(sqlite3.connect(f"file:{save}?mode=ro", uri=True)) as db:
        return {name: db.execute(query).fetchall() for name, query in PROJECTION.items()}


def holdings(folder: Path, kind: str = ""):
    (save,) = sorted((folder / "users").glob("*.db"))
    held = held_in(save)
    if kind not in PREPARED_ON_DEVICE:
        return held
    with closing(sqlite3.connect(f"file:{folder / 'app_meta.db'}?mode=ro", uri=True)) as db:
        held.update({name: db.execute(query).fetchall() for name, query in DEVICE_PROJECTION.items()})
    return held


class Game:
    def __init__(self, play: Path, work: Path):
        self.play = play
        self.work = work

    @property
    def ledger(self) -> Path:
        return self.work / "ledger.txt"

    @property
    def relaunch_ledger(self) -> Path:
        return self.work / "relaunch_ledger.txt"

    def granted(self, request: str) -> bool:
        """Whether the back end of the last run received that request, killed or not."""
        return self.ledger.exists() and request in self.ledger.read_text().splitlines()

    def command(self, folder: Path, script: str, now: datetime.datetime, name: str):
        path = self.work / f"{name}.play"
        for token, ledger in ((LEDGER, self.ledger), (RELAUNCH_LEDGER, self.relaunch_ledger)):
            if token in script:
                ledger.unlink(missing_ok=True)
                script = script.replace(token, str(ledger))
        path.write_text(script)
        return [str(self.play), "--data-dir", str(folder), "--now", now.strftime("%Y-%m-%dT%H:%M:%SZ"), str(path)]

    def run(self, folder: Path, script: str, now: datetime.datetime, name: str, watch: list[str] = ()):
        """The seconds that it took, and how it ended."""
        started = time.monotonic()
        done = subprocess.run(list(watch) + self.command(folder, script, now, name), capture_output=True, text=True,
                              timeout=900, env=traced_environment() if watch else None)
        return time.monotonic() - started, done

    def count_writes(self, folder: Path, script: str, now: datetime.datetime, kind: str = ""):
        """The seconds that the action took, the files of its writes to the databases in turn (copy files or others,
        below), and how it ended."""
        log = self.work / "writes.txt"
        seconds, done = self.run(folder, script, now, "whole", strace(folder, log, kind) + ["-y"])
        calls = [line.split(None, 1)[-1] for line in log.read_text().splitlines()]  # after the thread's number
        written = [call.split("<", 1)[-1].split(">", 1)[0] for call in calls if call.startswith(moment_call(kind) + "(")]
        return seconds, [COPIES if COPY in file else OTHERS for file in written], done

    def run_killed(self, folder: Path, script: str, now: datetime.datetime, after: float):
        process = subprocess.Popen(self.command(folder, script, now, "killed"), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            process.wait(timeout=after)
            return False
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            return True

    def run_killed_at_write(self, folder: Path, script: str, now: datetime.datetime, write: int, kind: str = "",
                            files: str = ""):
        """Whether the game reached that write (of those files, when named), and was killed there before making it."""
        log = self.work / "killed.txt"
        watch = strace(folder, log, kind, files) + ["-e", f"inject={moment_call(kind)}:signal=KILL:when={write}"]
        subprocess.run(watch + self.command(folder, script, now, "killed"), capture_output=True, timeout=900,
                       env=traced_environment())
        return "killed by SIGKILL" in log.read_text()

    def relaunch(self, folder: Path, now: datetime.datetime, kind: str = "", granted: bool = False):
        later = now + datetime.timedelta(minutes=1)
        _, done = self.run(folder, relaunch_script(kind, granted), later, "relaunch")
        if done.returncode != 0:
            raise Broken("the relaunch failed:\n" + done.stderr[-3000:] + self.what_the_player_reads(folder, later))
        check_intact(folder, kind)

    def what_the_player_reads(self, folder: Path, now: datetime.datetime) -> str:
        """The words of the popups that a launch on a copy of the folder shows, once it has had time to sign in."""
        look = self.work / "look"
        shutil.rmtree(look, ignore_errors=True)
        shutil.copytree(folder, look)
        _, done = self.run(look, "wait 30\ntree\n", now + datetime.timedelta(minutes=1), "look")
        shown = re.findall(r'^Popup\S* +\S+ +\S+ +"(.*?)"$', done.stdout, re.MULTILINE | re.DOTALL)
        return "\n  the next launch shows: " + " / ".join(text.replace("\n", " ") for text in shown) if shown else ""

    def count_calls(self, folder: Path, script: str, now: datetime.datetime):
        """The seconds that the action took, the game's own thread, each of its calls to the folder's files in turn
        (below), and how it ended."""
        log = self.work / "calls.txt"
        seconds, done = self.run(folder, script, now, "whole", tracer(log, ["execve", *EACH_CALL]) + ["-y"])
        return seconds, traced_calls(log, folder), done

    def run_killed_at_call(self, folder: Path, script: str, now: datetime.datetime, call: "Call", nth: int,
                           every_thread: bool):
        """Whether the game was killed just before the nth call of that name to its files, by any thread or only by
        the game's own, and the call at which it was."""
        log = self.work / "killed.txt"
        watch = tracer(log, [call.name], [in_folder(folder, file) for file in call.files], every_thread) + [
            "-y", "-e", f"inject={call.name}:signal=KILL:when={nth}"]
        subprocess.run(watch + self.command(folder, script, now, "killed"), capture_output=True, timeout=900,
                       env=traced_environment())
        _, met = traced_calls(log, folder)
        return "killed by SIGKILL" in log.read_text(), met[-1] if met else None


def traced_environment():
    """The environment of a traced game: the leak checker of a sanitized build cannot work under a tracer, and would
    end the run with an error of its own. Untraced runs still look for leaks."""
    environment = dict(os.environ)
    environment["ASAN_OPTIONS"] = ":".join(filter(None, [environment.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return environment


def moment_call(kind: str) -> str:
    return FLUSH if kind == ONLINE_ORDER else WRITE


# The two kinds of files that a kill at a write is aimed at: the last good copies, which the copies' thread writes, and
# the others, which the main thread writes. A tracer counts the writes of each thread apart, so a kill at the Nth write
# follows only the files of the thread that made it.
COPIES = "copies"
OTHERS = "others"


def strace(folder: Path, log: Path, kind: str = "", only: str = ""):
    """The start of a command that follows the game's writes to the databases of the folder (or only to the copies or
    only to the others) into the log, or, where the back end keeps the books, the store's flushes of its queue and of
    the folder that holds it."""
    if kind == ONLINE_ORDER:
        files = [str(folder / (ORDERS + ".new")), str(folder)]
    else:
        files = [] if only == COPIES else [
            str(path) + suffix for path in databases(folder) for suffix in ("", "-wal", "-journal")]
        # And each save's last good copy and its draft, which a kill may also meet.
        files += [] if only == OTHERS else [
            str(path) + COPY + suffix for path in databases(folder) if path.parent.name == "users"
            for suffix in ("", "-journal", ".new", ".new-journal")]
    return tracer(log, [moment_call(kind)], files)


def tracer(log: Path, calls: list[str], files=(), every_thread: bool = True):
    """The start of a command that follows those calls of the game (to those files, when named) into the log: of
    every thread, or only of the game's own."""
    return ["strace"] + ["-f"] * every_thread + ["-o", str(log), "-e", f"trace={','.join(calls)}"] + [
        f"-P{file}" for file in files]


# What each action finds before it, so that every round has something to buy, claim and count: the caterpillar back
# at its first level, every mission done and not yet claimed, and a daily mission for the battle to count towards.
PREPARE = {
    "level-up": "UPDATE user_tower_local SET current_level = 1 WHERE tower_code = 'TOWER_CATERPILLAR'",
    "claim": "INSERT OR IGNORE INTO user_mission_local (mission_id, kind, progress, status) VALUES (111, "
             "'ACHIEVEMENT', '1', 'COMPLETED'); UPDATE user_mission_local SET status = 'COMPLETED'",
    "battle": "UPDATE user_mission_local SET progress = '0', status = 'ACTION' WHERE kind = 'DAILY' AND "
              "mission_id = 1",  # "Complete One Level"
    "store-order": "DELETE FROM applied_iap_tx",  # the test back end pays every order with the same payment
    "push-token": "DELETE FROM push_token_device; DELETE FROM push_token_account",
    # Every run starts with its free plays: the windows that count them go, and the hub's rows too, from which a launch
    # would give the windows back.
    "mini-game": "DELETE FROM user_free_play_window_local; DELETE FROM user_mini_game_local",
    # The mission done and not yet claimed, and its tower still only for hire.
    "mini-game-mission": "INSERT OR REPLACE INTO user_mission_local (mission_id, kind, progress, status) VALUES "
                         "(1001, 'ACHIEVEMENT', '1', 'COMPLETED'); UPDATE user_tower_local SET status = 'RENTED' "
                         "WHERE tower_code = 'TOWER_MATABELE_ANT_NURSE'",
    # The alchemist's lesson already done, so that its mark, which the first brew writes after it, stays out of the
    # brew's scene.
    "alchemist": "INSERT OR IGNORE INTO user_tutorial_completed_track VALUES ('MENU_L19_ALCHEMIST_GUIDE_ALCHEMIZE', 0, "
                 "'AUTO_SKIP')",
    # Every back end grants the welcome gift afresh: the save has never been paid it.
    "referral-claim": "DELETE FROM applied_reward_group WHERE reward_source = 'REFERRAL_JOIN'",
}

# The actions that the back end grants, by the request that asks it to: the game only credits what it answers.
GRANTED_BY_THE_BACK_END = {"referral-claim": REFERRAL_CLAIM}

# The actions whose preparation is in the device's database rather than the player's save.
PREPARED_ON_DEVICE = {"push-token"}

# Preferences dropped before an action: every Hoopgrub run opens with its how-to-play pages, as a first one does.
FORGOTTEN_PREFERENCES = {"mini-game": ["ShowTutorial"]}


def prepare(save: Path, kind: str):
    (path,) = [save / "app_meta.db"] if kind in PREPARED_ON_DEVICE else sorted((save / "users").glob("*.db"))
    with closing(sqlite3.connect(path)) as db:
        db.executescript(PREPARE[kind])
    preferences = save / "preferences.json"
    if kind in FORGOTTEN_PREFERENCES and preferences.exists():
        values = json.loads(preferences.read_text())  # by kind: "ints", "floats", "strings"
        for key in FORGOTTEN_PREFERENCES[kind]:
            for section in values.values():
                section.pop(key, None)
        preferences.write_text(json.dumps(values))


def x_req_id(transaction: str) -> str:
    """The id under which the game sends a store order to the back end: an MD5 of its transaction, as a version 3
    UUID."""
    digits = list(hashlib.md5(transaction.encode()).hexdigest())
    digits[12] = "3"
    digits[16] = "89ab"[int(digits[16], 16) & 3]
    text = "".join(digits)
    return "-".join([text[:8], text[8:12], text[12:16], text[16:20], text[20:]])


def queued_orders(folder: Path) -> set[str]:
    path = folder / ORDERS
    return {order["transactionId"] for order in json.loads(path.read_text())} if path.exists() else set()


def sent_orders(ledger: Path) -> list[str]:
    """The x-req-id of every store order that the back end was sent, in turn."""
    lines = ledger.read_text().splitlines() if ledger.exists() else []
    return [line.split("x-req-id=", 1)[1] for line in lines if "/brek/shopping/purchase-v4 x-req-id=" in line]


def play_online_order(game: Game, folder: Path, now: datetime.datetime, run):
    """Plays the purchase with `run`, relaunches, and checks that every order paid was sent and nothing left in the
    queue, nor anything confirmed sent again. Whether it was killed, and how many orders it paid and credited."""
    (folder / "game.log").unlink(missing_ok=True)
    (folder / "game.log.old").unlink(missing_ok=True)
    killed = run()
    log = (folder / "game.log").read_text(errors="replace") if (folder / "game.log").exists() else ""
    left = queued_orders(folder)
    paid = set(PAID.findall(log)) | left
    sent_before = sent_orders(game.ledger)
    game.relaunch(folder, now, ONLINE_ORDER)
    sent_after = sent_orders(game.relaunch_ledger)
    if queued_orders(folder):
        raise Broken(f"the relaunch left orders with the store, never credited: {sorted(queued_orders(folder))}")
    lost = [order for order in paid if x_req_id(order) not in sent_before + sent_after]
    if lost:
        raise Broken(f"an order was paid and never sent to the back end: {lost}")
    again = [order for order in paid - left if x_req_id(order) in sent_after]
    if again:
        raise Broken(f"an order that the store had been told of was sent again: {again}")
    strangers = set(sent_before + sent_after) - {x_req_id(order) for order in paid}
    if strangers:
        raise Broken(f"the back end was sent orders that nobody paid: {sorted(strangers)}")
    return killed, len(paid)


def play_online_round(game: Game, save: Path, now: datetime.datetime, chance: random.Random, at_a_write: bool):
    script = ACTIONS[ONLINE_ORDER]
    copy = game.work / "whole"
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(save, copy)
    measured = {}

    def whole():
        if at_a_write:
            measured["seconds"], flushes, done = game.count_writes(copy, script, now, ONLINE_ORDER)
            measured["writes"] = len(flushes)
        else:
            measured["seconds"], done = game.run(copy, script, now, "whole")
        if done.returncode != 0:
            raise Broken(f"the action did not play to its end:\n{done.stderr[-3000:]}")
        return False

    _, paid = play_online_order(game, copy, now, whole)
    if paid != 1:
        raise Broken(f"the action paid {paid} orders, where it buys one, and so would prove nothing")
    if at_a_write and measured["writes"] < 4:
        raise Broken(f"the store flushed its queue {measured['writes']} times, where the payment and the confirmation "
                     "each owe two (the queue and its folder): a power cut could take them back")
    if at_a_write and measured.get("writes", 0) > 0:
        write = chance.randint(1, measured["writes"])
        moment = f"at flush {write} of {measured['writes']}"
        kill = lambda: game.run_killed_at_write(save, script, now, write, ONLINE_ORDER)  # noqa: E731
    else:
        after = chance.uniform(0.05, measured["seconds"])
        moment = f"after {after:.2f} s of {measured['seconds']:.2f} s"
        kill = lambda: game.run_killed(save, script, now, after)  # noqa: E731
    try:
        killed, paid = play_online_order(game, save, now, kill)
    except Broken as broken:
        raise Broken(f"killed {moment}: {broken}") from None
    return f"{'killed' if killed else 'not killed'} {'with the order paid' if paid else 'before the payment'}"


def allowed_saves(game: Game, save: Path, kind: str, script: str, now: datetime.datetime, count):
    """What each allowed end of the action leaves, after a relaunch: none of it, each milestone and all of it, each
    played on a copy of the save; the whole action is played by `count` when given, which counts its writes. Then the
    seconds that the whole action took, and what `count` gave of its writes."""
    allowed = {"none of it": holdings(save, kind)}
    seconds = 0
    written = []
    milestones = [at for at in range(len(script)) if script.startswith("# milestone", at)]
    for name, end in [(f"milestone {number + 1}", at) for number, at in enumerate(milestones)] + [("all of it", None)]:
        copy = game.work / "whole"
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(save, copy)
        if end is None and count:
            seconds, written, done = count(copy)
        else:
            seconds, done = game.run(copy, script[:end], now, "whole")
        if done.returncode != 0:
            raise Broken(f"the action did not play to {name}:\n{done.stderr[-3000:]}")
        if kind in GRANTED_BY_THE_BACK_END and end is None and not game.granted(GRANTED_BY_THE_BACK_END[kind]):
            raise Broken("the back end was never asked to grant it")
        game.relaunch(copy, now, kind, granted=end is None)
        allowed[name] = holdings(copy, kind)
    if allowed["all of it"] == allowed["none of it"]:
        raise Broken("the action changed nothing, and so would prove nothing")
    return allowed, seconds, written


def judge(left: dict, allowed: dict, kind: str, moment: str) -> str:
    """Which of the allowed saves the killed run left, or what it holds of each."""
    for name, state in allowed.items():
        if left == state:
            return name
    differences = "\n".join(
        f"  {part}: {left[part]}, where " + "; ".join(f"{name} gives {state[part]}" for name, state in allowed.items())
        for part in left if any(state[part] != left[part] for state in allowed.values()))
    raise Broken(f"killed {moment}, the save holds a part of {kind}:\n{differences}")


def play_round(game: Game, save: Path, kind: str, now: datetime.datetime, chance: random.Random, at_a_write: bool):
    """How the round ended: "killed" or "not killed", and which of the allowed saves it left."""
    if kind == ONLINE_ORDER:
        return play_online_round(game, save, now, chance, at_a_write)
    script = ACTIONS[kind]
    prepare(save, kind)
    count = (lambda copy: game.count_writes(copy, script, now)) if at_a_write else None  # noqa: E731
    allowed, seconds, written = allowed_saves(game, save, kind, script, now, count)
    if at_a_write and written:
        write = chance.randint(1, len(written))
        files = written[write - 1]
        nth = written[:write].count(files)
        moment = f"at write {write} of {len(written)} (write {nth} to the {files})"
        killed = game.run_killed_at_write(save, script, now, nth, files=files)
        aim = " at a write to the " + files
    else:
        after = chance.uniform(0.05, seconds)
        moment = f"after {after:.2f} s of {seconds:.2f} s"
        killed = game.run_killed(save, script, now, after)
        aim = ""
    # A copy that the kill met while it was made is still its whole earlier self, before the relaunch makes it anew.
    check_whole(last_good_copies(save))
    granted = kind in GRANTED_BY_THE_BACK_END and game.granted(GRANTED_BY_THE_BACK_END[kind])
    game.relaunch(save, now, kind, granted)
    if kind in GRANTED_BY_THE_BACK_END:
        # The back end's ledger decides: what it granted must be held, and nothing that it did not.
        allowed = {name: allowed[name] for name in (["all of it"] if granted else ["none of it"])}
    end = judge(holdings(save, kind), allowed, kind, moment)
    return f"{'killed' if killed else 'not killed'}{aim}, {end}"


# ---- A kill at each call in turn ----
# The calls by which the game changes the files of its data folder or puts them on the disk, and what each is.
EACH_CALL = {"pwrite64": "write", "write": "write", "ftruncate": "write", "fsync": "flush", "fdatasync": "flush",
             "rename": "rename", "renameat": "rename", "renameat2": "rename", "unlink": "unlink", "unlinkat": "unlink"}
# Left out: the logs, and the databases' shared memory, an index of the log that the next opening builds anew.
NOT_KEPT = re.compile(r"(-shm|\.log|\.log\.old|\.jsonl)$")

# A call, by the thread that made it: the folder's files that it names (a rename names two), from the folder's own
# place (".").
Call = collections.namedtuple("Call", "thread name files")


def in_folder(folder: Path, file: str) -> str:
    return str(folder.resolve() / file) if file != "." else str(folder.resolve())


def traced_calls(log: Path, folder: Path):
    """The game's own thread (the first that the log names) and its calls to the folder's files, in the order that
    they began."""
    main = None
    calls = []
    inside = str(folder.resolve())
    for line in log.read_text(errors="replace").splitlines():
        # A log of one thread names none.
        thread, rest = re.fullmatch(r"(?:(\d+) +)?(.*)", line).groups()
        thread = int(thread or 0)
        if rest.startswith(("<...", "+++", "---")):
            continue
        main = main if main is not None else thread
        name, _, arguments = rest.partition("(")
        if name not in EACH_CALL:
            continue
        if EACH_CALL[name] in ("rename", "unlink"):
            files = re.findall(r'"(/[^"]*)"', arguments)[:2 if EACH_CALL[name] == "rename" else 1]
        else:
            files = re.findall(r"^\d+<([^>]*)>", arguments)
        files = tuple(os.path.relpath(file, inside) for file in files
                      if (file == inside or file.startswith(inside + "/")) and not NOT_KEPT.search(file))
        if files:
            calls.append(Call(thread, name, files))
    return main, calls


def describe(call: Call) -> str:
    return f"{call.name} {' to '.join(call.files)}"


def aim(calls: list[Call], main: int, index: int):
    """The number of the call at `index` among those that the tracer counts with it: the same calls to its files, of
    each thread apart (of the game's own thread only, where it is that thread's). None where another thread would
    reach that number first, a folder flushed by two threads for one."""
    target = calls[index]
    counted = [(at, call.thread) for at, call in enumerate(calls) if call.name == target.name
               and set(call.files) & set(target.files) and (target.thread != main or call.thread == main)]
    nth = sum(1 for at, thread in counted if thread == target.thread and at <= index)
    counts = collections.Counter()
    for at, thread in counted:
        counts[thread] += 1
        if counts[thread] == nth:
            return nth if at == index else None


# The scenes: how the save is made ready (a damage of the scripted player's, with the game closed), the launch that is
# killed, and the action whose end is judged.
NEW_GARDEN = "new-garden"
SIGN_OUT = TO_MENU + f"include {STEPS / 'open_settings.steps'}\n" + """tap Buttons/Logout
until PopupLogout/Confirm
tap PopupLogout/Confirm
until Login/Guest 60
wait 1
"""
# A guest's deletion, from the Delete button that eleven quick taps on the version show.
DELETION = "deletion"
DELETE = TO_MENU + f"include {STEPS / 'open_settings.steps'}\n" + "tap Version\n" * 11 + """tap Buttons/Delete
until PopupDelete/Confirm
tap PopupDelete/Confirm
until Login/Guest 60
wait 1
"""
RESTORE = f"until {NOTICE} 60\ntap {NOTICE}\n" + TO_MENU
ALCHEMIST = TO_MENU + "tap BtnAlchemist\nuntil Alchemy\nwait 1\n"
MEDICINE = TO_MENU + """tap BtnGallery
until Gallery
wait 1.5
tap PowerUpsTab
wait 1
tap POWERUP_MEDICINE
wait 0.5
"""
SCENES = {
    # The garden brought back from its last good copy as the player signs in: the save cut in half by a failing disk
    # (and set aside), or gone.
    "restore-damaged": ("damage-save half\n", RESTORE),
    "restore-deleted": ("damage-save delete\n", RESTORE),
    # A won level: its energy, its reward, the daily mission that it counts towards, and the copy that it asks for.
    "level-won": ("", ACTIONS["battle"]),
    # The actions that pay and count missions: each is kept with what it counts, or not at all.
    "brew": ("", ALCHEMIST + "tap Pot0/Brew\nuntil Pot0/Skip\nwait 1\n"),
    "pot-opened": ("", ALCHEMIST + "tap Pot3/Unlock\nuntil AskUnlock/Yes\ntap AskUnlock/Yes\nuntil Pot3/Brew\nwait 1\n"),
    "power-up-uses": ("", MEDICINE + """tap BuyUses
until PopupBuyPowerUpUsage
wait 0.5
tap PopupBuyPowerUpUsage/Panel/Body/Buy
until PopupMessage
tap "OK"
gone PopupMessage
wait 1
"""),
    "power-up-skill": ("", MEDICINE + """tap PowerUps/Pane/Info/Buttons/Skills
until PopupPowerUpSkillTree
wait 0.5
tap Offer/Learn
wait 1
"""),
    "mini-game": ("", ACTIONS["mini-game"]),
    "sign-out": ("", SIGN_OUT),
    # The guest's garden deleted: decided by one write, before any of its files goes, and finished from it.
    DELETION: ("", DELETE),
    # A new guest's first sign-in: the garden made with its gifts, or no save at all.
    NEW_GARDEN: ("", "until Login/Guest 60\ngone BootOverlay\ntap Login/Guest\n" + TO_MENU),
    # The next day's reward: decided as the game signs in, paid as its board shows it, and taken.
    "daily-reward": ("", TO_MENU.replace("until MainMenu 60", "until DailyRewards/Preview 60")
                     + f"include {STEPS / 'take_daily_reward.steps'}\nwait 1\n"),
    # A won level's rewards doubled after an ad, once the win is saved, and once the first victory's hint has gone by
    # itself, 10 s after the panel came, which is kept as seen in a step of its own.
    "doubled-reward": ("", ACTIONS["battle"].replace("wait 2\ntap Victory/Next", """wait 2
# milestone
wait 9
# milestone
tap Double
until Doubled/Ok 20
wait 1.5
tap Doubled/Ok
wait 1
tap Victory/Next""")),
}
# Scenes that begin on the day after the first launch, for the day's reward that falls due.
A_DAY_LATER = {"daily-reward"}
# The scenes that are actions, judged as the rounds judge them, and what each finds before it.
ACTION_SCENES = {"level-won": "battle", "brew": "alchemist", "pot-opened": None, "power-up-uses": None,
                 "power-up-skill": None, "mini-game": "mini-game", "doubled-reward": "battle"}


def record_an_account_without_its_save(folder: Path):
    """The guest's account recorded as a first sign-in that a full disk gave up leaves it, before its save was made: a
    save's name is new in every run, and the calls of the new garden's scene are aimed at by their files."""
    guest = (folder / "device-id").read_text().strip()
    with closing(sqlite3.connect(folder / "app_meta.db")) as db, db:
        db.execute("INSERT INTO user_account (external_id, user_type, db_name, last_login_date, save_made) "
                   "VALUES (?, 'GUEST', 'guest_0123456789abcdef0123456789abcdef.db', 0, 0)", (guest,))


def signed_in(folder: Path) -> bool:
    """Whether the device says that someone is signed in: in its database, or by the login that the preferences keep
    for the next launch."""
    with closing(sqlite3.connect(f"file:{folder / 'app_meta.db'}?mode=ro", uri=True)) as db:
        (user,) = db.execute("SELECT coalesce(user_id, '') FROM active_session").fetchone() or ("",)
    sections = json.loads((folder / "preferences.json").read_text()).values()  # by kind: "ints", "floats" ...
    login = next((section["KEY_SAVE_LOGIN_BY"] for section in sections if "KEY_SAVE_LOGIN_BY" in section), -1)
    return bool(user) or login != -2  # -2: logged out


def session_user(folder: Path) -> str:
    """Whom the device's session names: the one record of who is signed in, which the launch reads."""
    with closing(sqlite3.connect(f"file:{folder / 'app_meta.db'}?mode=ro", uri=True)) as db:
        (user,) = db.execute("SELECT coalesce(user_id, '') FROM active_session").fetchone() or ("",)
    return user


def left_of_a_deleted_save(folder: Path, name: str) -> list[str]:
    """What is still there of a save deleted: the save, its copy, its account, and the record of its deletion."""
    left = [file.name for file in (folder / "users").glob(name + "*")]
    with closing(sqlite3.connect(f"file:{folder / 'app_meta.db'}?mode=ro", uri=True)) as db:
        if db.execute("SELECT 1 FROM user_account WHERE db_name = ?", (name,)).fetchone():
            left.append("its account")
        if db.execute("SELECT 1 FROM sqlite_master WHERE name = 'save_being_deleted'").fetchone() and \
                db.execute("SELECT 1 FROM save_being_deleted").fetchone():
            left.append("the record of its deletion")
    return left


def the_deleted_save(base: Path) -> str:
    (save,) = (base / "users").glob("*.db")
    return save.name


GARDEN_KEPT, GARDEN_GONE = "the garden as it was, signed in", "nothing of the garden, and a new one"


def deletion_end(folder: Path, base: Path, allowed: dict, signed_in_before: bool, moment: str) -> str:
    """The garden whole and signed in, or nothing left of it and a new garden made with its gifts, nothing said."""
    name = the_deleted_save(base)
    if (folder / "users" / name).exists():
        if not signed_in_before:
            raise Broken(f"killed {moment}, the garden was kept and its player signed out of it")
        return judge(holdings(folder), {GARDEN_KEPT: allowed[GARDEN_KEPT]}, DELETION, moment)
    if left := left_of_a_deleted_save(folder, name):
        raise Broken(f"killed {moment}, the garden is deleted and left: {', '.join(left)}")
    return judge(garden_in(folder), {GARDEN_GONE: allowed[GARDEN_GONE]}, DELETION, moment)


def scene_ends(game: Game, base: Path, scene: str, now: datetime.datetime):
    """What each allowed end of the scene leaves after a relaunch, and its calls counted: the game's own thread, the
    calls. The whole scene plays on a copy and must do what it is for."""
    script = SCENES[scene][1]
    count = lambda copy: game.count_calls(copy, script, now)  # noqa: E731
    if scene in ACTION_SCENES:
        allowed, _, (main, calls) = allowed_saves(game, base, scene, script, now, count)
        if allowed["all of it"]["missions"] == allowed["none of it"]["missions"]:
            raise Broken(f"{scene} counts no mission, and so would prove nothing")
        return allowed, main, calls
    if scene == "sign-out":
        allowed = {"the garden as it was": holdings(base)}
    elif scene == DELETION:
        allowed = {GARDEN_KEPT: holdings(base)}
    elif scene in ("daily-reward", NEW_GARDEN):
        allowed = {}  # whatever the kill, the relaunch leaves what the whole scene and its relaunch leave
    else:
        (kept,) = last_good_copies(base)
        save = base / "users" / kept.name.removesuffix(COPY)
        if save.exists() and not damage_of(save):
            raise Broken("the save is whole and in its place, and so the scene would prove nothing")
        allowed = {"the garden of its last good copy": held_in(kept)}
    copy = game.work / "whole"
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(base, copy)
    _, (main, calls), done = count(copy)
    if done.returncode != 0:
        raise Broken(f"{scene} did not play to its end:\n{done.stderr[-3000:]}")
    if scene == "sign-out" and signed_in(copy):
        raise Broken("the sign-out left the player signed in, and so would prove nothing")
    if scene == DELETION and (session_user(copy) or left_of_a_deleted_save(copy, the_deleted_save(base))):
        raise Broken(f"the deletion left {left_of_a_deleted_save(copy, the_deleted_save(base))}, signed in as "
                     f"'{session_user(copy)}'")
    game.relaunch(copy, now, scene)
    if scene == DELETION:
        allowed[GARDEN_GONE] = garden_in(copy)
        if allowed[GARDEN_GONE]["balances"] != [(50, 1200, 50, 0, 20, 0, 5)]:
            raise Broken(f"the new garden holds {allowed[GARDEN_GONE]['balances']}")
        return allowed, main, calls
    if scene == "daily-reward":
        allowed = {"the day paid once": holdings(copy)}
        if allowed["the day paid once"] == holdings(base):
            raise Broken("the day's reward changed nothing, and so would prove nothing")
    if scene == NEW_GARDEN:
        allowed = {"the new garden with its gifts": garden_in(copy)}
        if allowed["the new garden with its gifts"]["balances"] != [(50, 1200, 50, 0, 20, 0, 5)]:
            raise Broken(f"the new garden holds {allowed['the new garden with its gifts']['balances']}")
        return allowed, main, calls
    if holdings(copy) not in allowed.values():
        raise Broken(f"{scene}, played to its end, leaves another garden than {next(iter(allowed))}")
    return allowed, main, calls


def left_by_the_kill(scene: str, folder: Path, base: Path) -> str:
    """What a killed restore or sign-out had done before the kill, as the relaunch finds it."""
    if scene == "sign-out":
        return ", still signed in" if signed_in(folder) else ", signed out"
    if scene == DELETION:
        left = left_of_a_deleted_save(folder, the_deleted_save(base))
        return (", still signed in" if session_user(folder) else ", signed out") + (
            f", with {len(left)} of the garden's things left" if left else ", the garden gone")
    if scene == NEW_GARDEN:
        return ", its save made" if list((folder / "users").glob("*.db")) else ", before its save was made"
    if scene.startswith("restore"):
        saves = sorted((folder / "users").glob("*.db"))
        return ", the garden back" if saves and not damage_of(saves[0]) else ", before the garden came back"
    return ""


def play_each_call(game: Game, given: Path, scene: str, now: datetime.datetime, every: int, failed: list):
    """Kills the scene at every `every`th of its calls in turn, from its first, each time from the same save, and
    judges what the relaunch finds. What each round left, by the kinds of calls; a failing round is added to
    `failed`, or ends the run when it is None."""
    base = game.work / f"base-{scene}"
    shutil.rmtree(base, ignore_errors=True)
    shutil.copytree(given, base)
    damage, script = SCENES[scene]
    if damage:
        _, done = game.run(base, damage, now, "damage")
        if done.returncode != 0:
            raise Broken(f"the save could not be damaged:\n{done.stderr[-3000:]}")
    if ACTION_SCENES.get(scene):
        prepare(base, ACTION_SCENES[scene])
    if scene == NEW_GARDEN:
        record_an_account_without_its_save(base)
    allowed, main, calls = scene_ends(game, base, scene, now)
    if not calls:
        raise Broken(f"{scene} made no call to the data folder, and so would prove nothing")
    ends = collections.Counter()
    # Every `every`th call from the first, and each end of a rollback journal, where a kill just before leaves it hot.
    chosen = [index for index, call in enumerate(calls) if index % every == 0 or (
        EACH_CALL[call.name] == "unlink" and call.files[0].endswith("-journal"))]
    for index in chosen:
        moment = f"at call {index + 1} of {len(calls)} ({describe(calls[index])})"
        # A call that the tracer cannot single out (a folder that two threads flush) is met as the next call of its
        # thread: a kill just before a flush leaves what one just after it does.
        at = next((later for later in range(index, len(calls)) if calls[later].thread == calls[index].thread
                   and aim(calls, main, later)), None)
        if at != index:
            ends[f"not singled out by the tracer: a {EACH_CALL[calls[index].name]}, " + (
                "the last of its thread, left untried" if at is None else "met as its thread's next call")] += 1
            if at is None or at in chosen:
                continue
            moment += f", met as call {at + 1}"
        killed = game.work / "killed-save"
        try:
            # The preferences are written by a thread of their own as their changes come, and so more often in one
            # run than in another: a call of theirs that did not come is aimed at again.
            for _ in range(3):
                shutil.rmtree(killed, ignore_errors=True)
                shutil.copytree(base, killed)
                was_killed, met = game.run_killed_at_call(killed, script, now, calls[at], aim(calls, main, at),
                                                          calls[at].thread != main)
                if was_killed:
                    break
            if was_killed and (met is None or (met.name, met.files) != (calls[at].name, calls[at].files)):
                raise Broken(f"the tracer met {describe(met) if met else 'no call'} in its place")
            check_whole(last_good_copies(killed))
            before = left_by_the_kill(scene, killed, base)
            signed_in_before = bool(session_user(killed))
            game.relaunch(killed, now, scene)
            end = deletion_end(killed, base, allowed, signed_in_before, moment) if scene == DELETION else judge(
                garden_in(killed) if scene == NEW_GARDEN else holdings(killed), allowed, scene, moment)
            kind = EACH_CALL[calls[at].name]
            ends[f"killed at {'an' if kind[0] in 'aeiou' else 'a'} {kind}{before}, {end}" if was_killed else
                 f"not killed, the call not come in three runs, {end}"] += 1
        except Broken as broken:
            message = f"{scene}: killed {moment}: {broken}"
            if failed is None:
                kept = Path(tempfile.mkdtemp(prefix="verdimere-kill-failed-"))
                shutil.copytree(killed, kept / "save")
                raise Broken(f"{message}\n  the save is kept in {kept}") from None
            failed.append(message)
            ends["failed"] += 1
    if not any(end.startswith("killed") for end in ends):
        raise Broken(f"{scene}: no kill met its call, and so none proved anything")
    return len(calls), ends


def round_time(round_number: int, rounds: int) -> datetime.datetime:
    apart = min(datetime.timedelta(minutes=MINUTES_PER_ROUND), (LAST_ROUND - START) / rounds)
    return START + apart * (round_number + 1)


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--play", type=Path, default=Path("build/release/verdimere-play"))
    arguments.add_argument("--rounds", type=int, default=3)
    arguments.add_argument("--seed", type=int, default=1)
    arguments.add_argument("--actions", nargs="+", choices=list(ACTIONS), default=list(ACTIONS),
                           help="the actions to play in turn (all of them unless told)")
    arguments.add_argument("--each-write", nargs="*", choices=list(SCENES), metavar="SCENE",
                           help="kill each of the scenes (all of them unless told) at each of its writes, flushes, "
                           f"renames and unlinks in turn, in place of the rounds: {', '.join(SCENES)}")
    arguments.add_argument("--every", type=int, default=1,
                           help="with --each-write, only one call in N, from the first, and each end of a journal")
    arguments.add_argument("--keep-going", action="store_true",
                           help="with --each-write, go on after a failure, and list every one at the end")
    options = arguments.parse_args()
    if options.every < 1:
        arguments.error("--every counts from 1")
    if not shutil.which("strace"):
        sys.exit("kill_test: strace is needed, to stop the game at one of its writes")

    chance = random.Random(options.seed)
    with tempfile.TemporaryDirectory(prefix="verdimere-kill-") as temporary:
        work = Path(temporary)
        game = Game(options.play.resolve(), work)
        if options.each_write is not None:
            return each_write(game, options.each_write or list(SCENES), options.every, options.keep_going)
        saves = {}
        for kind in options.actions:
            given = FIRST_LAUNCH[kind]
            if given not in saves:
                saves[given] = work / f"save{len(saves)}"
                saves[given].mkdir(parents=True)
                (saves[given] / "remote_config.json").write_text(json.dumps(REMOTE_VALUES))
                _, done = game.run(saves[given], given, START, "given")
                if done.returncode != 0:
                    sys.exit("kill_test: the first launch failed:\n" + done.stderr[-3000:])
        ends = collections.Counter()
        for round_number in range(options.rounds):
            kind = options.actions[round_number % len(options.actions)]
            at_a_write = round_number // len(options.actions) % 2 == 0
            now = round_time(round_number, options.rounds)
            save = saves[FIRST_LAUNCH[kind]]
            try:
                ends[kind, at_a_write, play_round(game, save, kind, now, chance, at_a_write)] += 1
            except Broken as broken:
                kept = Path(tempfile.mkdtemp(prefix="verdimere-kill-failed-"))
                shutil.copytree(save, kept / "save")
                sys.exit(f"kill_test: round {round_number + 1} ({kind}): {broken}\n  the save is kept in {kept}")
        if not any(end.startswith("killed") for (_, _, end) in ends):
            sys.exit("kill_test: no round was killed before its end, and so none proved anything")
        print(f"kill_test: {options.rounds} rounds; every save intact, nothing lost or paid twice")
        for (kind, at_a_write, end), count in sorted(ends.items()):
            print(f"  {kind}, stopped {'at a write' if at_a_write else 'at a moment'}: {count} {end}")


def each_write(game: Game, scenes: list[str], every: int, keep_going: bool):
    saves = {}
    for scene in scenes:
        if FIRST_LAUNCH[scene] in saves:
            continue
        saves[FIRST_LAUNCH[scene]] = given = game.work / f"given{len(saves)}"
        given.mkdir()
        (given / "remote_config.json").write_text(json.dumps(REMOTE_VALUES))
        _, done = game.run(given, FIRST_LAUNCH[scene], START, "given")
        if done.returncode != 0:
            sys.exit("kill_test: the first launch failed:\n" + done.stderr[-3000:])
    failed = [] if keep_going else None
    report = []
    for number, scene in enumerate(scenes):
        started = time.monotonic()
        # Each scene ten minutes after the last, all on the day that the first launch began, or the next for the day's
        # reward.
        now = START + datetime.timedelta(minutes=10 * (number + 1), days=1 if scene in A_DAY_LATER else 0)
        try:
            calls, ends = play_each_call(game, saves[FIRST_LAUNCH[scene]], scene, now, every, failed)
        except Broken as broken:
            sys.exit(f"kill_test: {broken}")
        report.append(f"  {scene}: {calls} calls, {sum(ends.values())} of them chosen, in "
                      f"{time.monotonic() - started:.0f} s")
        report += [f"    {count} {end}" for end, count in sorted(ends.items())]
    if failed:
        sys.exit("kill_test: " + "\n".join(failed) + f"\n{len(failed)} kills failed\n" + "\n".join(report))
    chosen = "each of their calls" if every == 1 else f"one of their calls in {every} and each end of a journal"
    print(f"kill_test: killed at {chosen}; every save intact, each holding all of its scene, none of it or a step of "
          "it\n" + "\n".join(report))


if __name__ == "__main__":
    main()
