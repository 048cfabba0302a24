#!/usr/bin/env python3
"""Launches the game on saves that this version cannot use as they stand, twice each, and looks at what the player has.

Each case starts from a garden that a first launch made (a guest at level 12 with 777 flowers, and its last good copy),
then: gives the save a step that this version does not know and renames one of its tables, as a newer version would
(the player is told to update, the notice's one button ends the game, and the save and its copy stay as they were);
does the same to the device's database (the launch stops at once, saying so, in the scripted player and in the game);
puts the device's database where the copy was and deletes the save (a new garden begins, told that the file held no
garden, and the file is kept under a name of its own); and, as an ordinary user on a folder that user owns, makes the
copy unreadable (mode 000) and deletes the save (the player is told which file and why, the sign-in buttons come back,
no new garden is made, and the copy is the same file afterwards).

    tools/crash/unusable_saves_test.py --play build/release/verdimere-play --game build/release/verdimere
"""
import argparse
import csv
import os
import shutil
import sqlite3
import stat
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

HUNG_AFTER = 120  # seconds of the wall clock; a launch takes a few
NOW = "2026-06-10T00:10:00Z"
FIRST = "given level=12 flower=777 away=0\nuntil MainMenu 60\ngone PopupLoading 30\nwait 1\n"
TO_MENU = "until MainMenu 60\ngone PopupLoading 30\nwait 1\n"
NOBODY = 65534
# Run as root, an ordinary user is taken on; otherwise the one running this is one.
AS_NOBODY = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] if os.geteuid() == 0 else []
TEXTS = Path(__file__).resolve().parents[2] / "content" / "text"


def english(key: str, *values: str) -> str:
    """The game's English text, written as a script's quoted words."""
    for file in TEXTS.glob("*.tsv"):
        with open(file, encoding="utf-8") as lines:
            for row in csv.reader(lines, delimiter="\t", quoting=csv.QUOTE_NONE):
                if row and row[0] == key:
                    text = row[1]
                    for number, value in enumerate(values):
                        text = text.replace("{%d}" % number, value)
                    return '"' + text.replace('"', '\\"') + '"'
    raise KeyError(key)


def launch(play: Path, folder: Path, script: str, as_nobody=False, shots: Path | None = None):
    command = [str(play), "--data-dir", str(folder), "--now", NOW, *(["--shots", str(shots)] if shots else []), "-"]
    return subprocess.run(AS_NOBODY + command if as_nobody else command, input=script, capture_output=True, text=True,
                          timeout=HUNG_AFTER)


def the_save(folder: Path) -> Path:
    (save,) = sorted((folder / "users").glob("*.db"))
    return save


# The saves, their copies and journals, and the device's database, by name.
def files(folder: Path) -> dict:
    return {str(path.relative_to(folder)): (path.stat().st_mode, path.read_bytes()) for path in sorted(folder.rglob("*"))
            if path.is_file() and (path.parent.name == "users" or path.name.startswith("app_meta.db"))}


def lay_out_anew(database: Path, table: str):
    with closing(sqlite3.connect(database)) as db:
        (latest,) = db.execute("SELECT MAX(version) FROM schema_migrations").fetchone()
        db.execute("INSERT INTO schema_migrations VALUES (?, 0, 'a later step')", (latest + 1,))
        db.execute(f"ALTER TABLE {table} RENAME TO {table}_renamed")
        db.commit()


def newer_save(play: Path, game: Path | None, folder: Path, shots: Path) -> str:
    save = the_save(folder)
    lay_out_anew(save, "user_property_local")
    before = files(folder)
    for number in (1, 2):
        done = launch(play, folder, f"until text:SAVE_MADE_BY_NEWER_VERSION 60\nwait 1\nshot newer_save_{number}.png\n"
                                    'tap "Quit"\nended\n', shots=shots)
        if done.returncode != 0:
            return f"launch {number}: {done.stderr.strip()[-400:]}"
    return "the save or its copy changed" if files(folder) != before else ""


def newer_device_database(play: Path, game: Path | None, folder: Path, shots: Path) -> str:
    lay_out_anew(folder / "app_meta.db", "user_account")
    before = files(folder)
    for number in (1, 2):
        done = launch(play, folder, TO_MENU)
        if done.returncode == 0 or "made by a newer version of the game" not in done.stderr:
            return f"launch {number} went on: {done.stderr.strip()[-400:]}"
    if game:
        real = subprocess.run([str(game), "--data-dir", str(folder)], capture_output=True, text=True,
                              timeout=HUNG_AFTER, env=os.environ | {"SDL_VIDEODRIVER": "offscreen"})
        if real.returncode == 0 or "made by a newer version of the game" not in real.stderr:
            return f"the game said: {real.stderr.strip()[-400:]}"
    return "a database changed" if files(folder) != before else ""


def device_database_at_the_copy(play: Path, game: Path | None, folder: Path, shots: Path) -> str:
    save = the_save(folder)
    copy = Path(f"{save}.last-good")
    put = (folder / "app_meta.db").read_bytes()
    copy.write_bytes(put)
    save.unlink()
    aside = f"{copy.name}.set-aside-1"
    told = english("SAVE_MISSING_COPY_NO_GARDEN", aside)
    first = launch(play, folder, f"until PopupMessage 60\nexpect PopupMessage {told}\nwait 1\nshot device_at_copy.png\n"
                                 f'tap "OK"\n{TO_MENU}expect MainMenu/Flower "50"\n', shots=shots)
    if first.returncode != 0:
        return f"launch 1: {first.stderr.strip()[-400:]}"
    if (copy.parent / aside).read_bytes() != put:
        return "the file at the copy was not kept aside as it was"
    second = launch(play, folder, f'{TO_MENU}gone PopupMessage 0\nexpect MainMenu/Flower "50"\n')
    return f"launch 2: {second.stderr.strip()[-400:]}" if second.returncode != 0 else ""


def unreadable_copy(play: Path, game: Path | None, folder: Path, shots: Path) -> str:
    save = the_save(folder)
    copy = Path(f"{save}.last-good")
    if AS_NOBODY:
        for path in [folder, *folder.rglob("*"), shots]:
            os.chown(path, NOBODY, NOBODY)
    save.unlink()
    kept, inode = copy.read_bytes(), copy.stat().st_ino
    copy.chmod(0)
    told = english("SAVE_COPY_NOT_ALLOWED", copy.name)
    for number in (1, 2):
        done = launch(play, folder, f"until PopupMessage 60\nexpect PopupMessage {told}\nwait 1\n"
                                    f'shot unreadable_copy_{number}.png\ntap "OK"\nuntil "Guest" 10\n',
                      as_nobody=True, shots=shots)
        if done.returncode != 0:
            return f"launch {number}: {done.stderr.strip()[-400:]}"
    if copy.stat().st_ino != inode or stat.S_IMODE(copy.stat().st_mode) != 0:
        return "the copy was replaced"
    copy.chmod(0o600)
    if copy.read_bytes() != kept:
        return "the copy changed"
    if list((folder / "users").glob("*.db")):
        return "a new garden was made over it"
    return ""


CASES = [
    ("a save laid out by a newer version", newer_save),
    ("the device's database laid out by a newer version", newer_device_database),
    ("the device's database at the copy, the save deleted", device_database_at_the_copy),
    ("a copy that an ordinary user cannot read, the save deleted", unreadable_copy),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--play", type=Path, required=True)
    parser.add_argument("--game", type=Path, help="the game itself, launched where the launch must stop")
    parser.add_argument("--shots", type=Path, help="where the screenshots go; none are kept without it")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="unusable-saves-") as temporary:
        work = Path(temporary)
        work.chmod(0o755)  # for the ordinary user
        pristine = work / "pristine"
        first = launch(arguments.play, pristine, FIRST)
        if first.returncode != 0:
            sys.exit(f"the first launch failed: {first.stderr}")
        failed = 0
        for name, case in CASES:
            folder = work / "case"
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(pristine, folder, symlinks=True)
            shots = work / "shots"
            shots.mkdir(exist_ok=True)
            try:
                why = case(arguments.play, arguments.game, folder, shots)
            except subprocess.TimeoutExpired:
                why = "a launch hung"
            print(f"{'FAIL' if why else 'ok  '} {name}{': ' + why if why else ''}", flush=True)
            failed += bool(why)
            if arguments.shots:
                arguments.shots.mkdir(parents=True, exist_ok=True)
                for shot in shots.glob("*.png"):
                    shutil.copy(shot, arguments.shots / shot.name)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
