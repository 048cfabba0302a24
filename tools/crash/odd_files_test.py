#!/usr/bin/env python3
"""Launches the game on a data folder where something that is not a file stands at the name of one of the game's own.

A pipe where the game writes or reads would hold it for ever, a folder there fails it in the system's words, and a link
there would have it write a file outside its folder, or play another account's garden. Each case starts from a save
that a first launch made (a guest with levels won, and its last good copy), puts a pipe, a folder or a link to a file
outside the data folder at one name (or a file, a pipe or such a link where the saves' folder goes), and launches the
scripted player, and for some the game itself, under a time limit: a launch that hangs fails the case. The game must either reach the main menu (a draft at that name, which the
game writes afresh, or one that it does not need) or stop at once with its launch error naming the file. Either way
the odd thing, every save and the file outside stay as they were; once it is taken away the same garden comes back.
A data folder that is itself a link plays as any other.

    tools/crash/odd_files_test.py --play build/release/verdimere-play --game build/release/verdimere
"""
import argparse
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

HUNG_AFTER = 120  # seconds of the wall clock; a launch takes a few
NOW = "2026-06-10T00:10:00Z"
TO_MENU = "until MainMenu 60\ngone PopupLoading 30\nwait 1\n"
FIRST = "given level=6 energy=10 away=0\n" + TO_MENU

# The name, what stands there, and what the game does: stops at once, naming it ("refused"), plays on ("played"), or
# plays on and writes its draft there afresh ("written"). USER is the guest's save.
CASES = [
    ("game.log", "pipe", "refused"),
    ("game.log", "folder", "refused"),
    ("device-id", "folder", "refused"),
    ("device-id", "pipe", "refused"),
    ("device-id.new", "pipe", "written"),  # the id itself lost, so that the device writes it again
    ("preferences.json", "pipe", "refused"),
    ("preferences.json.new", "pipe", "written"),
    ("preferences.json.new", "folder", "refused"),
    ("app_meta.db-journal", "pipe", "refused"),
    ("app_meta.db-wal", "pipe", "refused"),
    ("app_meta.db-shm", "folder", "refused"),
    ("USER", "pipe", "refused"),
    ("USER-journal", "pipe", "refused"),
    ("USER-wal", "pipe", "refused"),
    ("store_orders.json.new", "pipe", "played"),
    ("USER.last-good", "folder", "refused"),
    ("USER.last-good", "pipe", "refused"),
    ("USER.last-good", "link", "refused"),
    ("USER.last-good.new", "folder", "refused"),
    ("USER.last-good.new", "pipe", "written"),  # the copy made at the sign-in
    ("USER.last-good.new", "link", "written"),
    ("USER.new", "folder", "refused"),
    ("USER.new", "pipe", "played"),  # the draft that a save was made under, needed no more
    ("USER.new", "link", "played"),
    ("USER.new-garden", "folder", "refused"),
    ("USER.new-garden", "pipe", "refused"),
    ("USER.new-garden", "link", "refused"),
    ("USER.came-back", "folder", "refused"),
    ("USER.came-back", "link", "refused"),
    ("USER", "link", "refused"),
    ("app_meta.db", "link", "refused"),
    ("game.log", "link", "refused"),
    ("analytics.jsonl", "link", "refused"),
    ("users", "file", "refused"),  # the saves' folder itself, kept aside whole meanwhile
    ("users", "pipe", "refused"),
    ("users", "link", "refused"),  # to a file: a link to a folder is welcome
]


def launch(play: Path, folder: Path, script: str):
    return subprocess.run([str(play), "--data-dir", str(folder), "--now", NOW, "-"], input=script,
                          capture_output=True, text=True, timeout=HUNG_AFTER)


# The scripted player to the main menu: nothing when it got there, else why not.
def to_menu(play: Path, folder: Path, when: str = "") -> str:
    try:
        done = launch(play, folder, TO_MENU)
    except subprocess.TimeoutExpired:
        return f"the launch{when} hung"
    return "" if done.returncode == 0 else f"no main menu{when}: {done.stderr.strip()[-400:]}"


def levels_won(folder: Path) -> int:
    (save,) = sorted((folder / "users").glob("*.db"))
    with closing(sqlite3.connect(f"file:{save}?mode=ro", uri=True)) as db:
        return db.execute("SELECT COUNT(*) FROM user_level_completed_local").fetchone()[0]


def saves(folder: Path) -> dict:
    return {path.name: path.read_bytes() if path.is_file() else kind_of(path) for path in (folder / "users").glob("*.db")}


# As a player would have it: the game's own file is taken away (its bytes kept, or the saves' folder moved aside
# whole) and the odd thing put in its place. A link leads to `outside`.
def put(path: Path, kind: str, outside: Path) -> bytes | Path | None:
    kept = path.read_bytes() if path.is_file() else None
    if kept is not None:
        path.unlink()
    elif path.is_dir():
        kept = path.rename(path.with_name(path.name + ".aside"))
    if kind == "pipe":
        os.mkfifo(path)
    elif kind == "link":
        path.symlink_to(outside)
    elif kind == "file":
        path.write_bytes(b"not a folder")
    else:
        (path / "kept").mkdir(parents=True)
    return kept


def kind_of(path: Path) -> str:
    if path.is_symlink():
        return "link"
    if path.is_fifo():
        return "pipe"
    if path.is_file():
        return "file"
    return "folder" if path.is_dir() else "other"


# What the launch error says of it.
def said_of(name: str, kind: str) -> str:
    if name == "users":
        return f"users is a {'file' if kind == 'link' else kind}, not a folder"
    return f"{name} is a {kind}, not a file"


def check(play: Path, game: Path | None, pristine: Path, work: Path, name: str, kind: str, outcome: str) -> str:
    folder = work / "case"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(pristine, folder, symlinks=True)
    if name.startswith("USER"):
        (save,) = sorted((folder / "users").glob("*.db"))
        name = "users/" + save.name + name.removeprefix("USER")
    path = folder / name
    device = (folder / "device-id").read_bytes()
    # Another account's garden, outside the data folder: whatever the link stands at, nothing may be written to it.
    outside = work / "outside.db"
    (save,) = sorted((pristine / "users").glob("*.db"))
    shutil.copyfile(save, outside)
    theirs = outside.read_bytes()
    why = check_outcome(play, game, pristine, folder, name, path, kind, outcome, device, outside)
    if not why and outside.read_bytes() != theirs:
        return "the file outside the data folder was written"
    return why


def check_outcome(play: Path, game: Path | None, pristine: Path, folder: Path, name: str, path: Path, kind: str,
                  outcome: str, device: bytes, outside: Path) -> str:
    kept = put(path, kind, outside)
    before = saves(folder)
    if name == "device-id.new":
        (folder / "device-id").unlink()
    try:
        done = launch(play, folder, TO_MENU)
    except subprocess.TimeoutExpired:
        return "the scripted player hung"
    if outcome != "refused":
        if done.returncode != 0:
            return f"no main menu: {done.stderr.strip()[-400:]}"
        if outcome == "written" and kind_of(path) == kind:
            return f"the {kind} at the draft's name is still there"
    else:
        if done.returncode == 0:
            return "it played on"
        if said_of(name, kind) not in done.stderr:
            return f"not the launch error naming it: {done.stderr.strip()[-400:]}"
        if kind_of(path) != kind:
            return f"the {kind} was changed into {kind_of(path)}"
        if game:
            try:
                real = subprocess.run([str(game), "--data-dir", str(folder)], capture_output=True, text=True,
                                      timeout=HUNG_AFTER, env=os.environ | {"SDL_VIDEODRIVER": "offscreen"})
            except subprocess.TimeoutExpired:
                return "the game hung"
            if real.returncode == 0 or said_of(name, kind) not in real.stderr:
                return f"the game said: {real.stderr.strip()[-400:]}"
        if saves(folder) != before:
            return "a save changed"
        shutil.rmtree(path) if kind == "folder" else path.unlink()
        if isinstance(kept, Path):
            kept.rename(path)
        elif kept is not None:
            path.write_bytes(kept)
    if why := to_menu(play, folder, " afterwards"):
        return why
    if levels_won(folder) != levels_won(pristine) or (folder / "device-id").read_bytes() != device:
        return "another garden came back"
    return ""


# A garden moved to another disk and linked back plays on from where it was.
def check_linked_folder(play: Path, pristine: Path, work: Path) -> str:
    real, linked = work / "moved", work / "linked"
    shutil.copytree(pristine, real, symlinks=True)
    linked.symlink_to(real, target_is_directory=True)
    if why := to_menu(play, linked):
        return why
    if not linked.is_symlink() or levels_won(real) != levels_won(pristine):
        return "another garden came back"
    return ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--play", type=Path, required=True)
    parser.add_argument("--game", type=Path, help="the game itself, launched on each refused folder too")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="odd-files-") as temporary:
        work = Path(temporary)
        pristine = work / "pristine"
        first = launch(arguments.play, pristine, FIRST)
        if first.returncode != 0:
            sys.exit(f"the first launch failed: {first.stderr}")
        failed = 0
        for name, kind, outcome in CASES:
            why = check(arguments.play, arguments.game, pristine, work, name, kind, outcome)
            print(f"{'FAIL' if why else 'ok  '} {kind} at {name}{': ' + why if why else ''}", flush=True)
            failed += bool(why)
        why = check_linked_folder(arguments.play, pristine, work)
        print(f"{'FAIL' if why else 'ok  '} a data folder that is a link{': ' + why if why else ''}", flush=True)
        failed += bool(why)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
