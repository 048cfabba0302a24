#!/usr/bin/env python3
"""Checks that includes point down the ranks of docs/architecture.md: a folder includes its own rank and those below.

Rules under a logic/ folder include nothing of the engine, not even through another header, and only the engine and the
platform layer include the headers that tie the game to a machine.
"""
import functools
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
MACHINE_HEADER = re.compile(r"SDL|curl/|openssl/|sys/|netinet/|arpa/|(unistd|fcntl|dirent|pthread|poll|dlfcn)\.h")
# A folder's rank is that of the longest of these that starts its path. A folder of src/ that is not here is refused,
# so that a new one is given its place.
RANKS = {
    "base": 0,
    "engine": 1,
    "platform": 1,
    "store": 2,
    "core": 3,
    "backend/records": 3,  # the back end's records, which the player's state is made of
    "offline": 4,
    "telemetry": 5,
    "ui": 6,
    "backend": 7,
    "shop": 8,
    "referral": 8,
    "rewards": 9,
    "progression": 10,
    "battle": 11,
    "boot": 12,
    "menus": 13,
    "tutorials": 14,
    "minigames": 15,
    "minigames/hub": 15,
    "minigames/cyclopuff": 16,
    "minigames/hoopgrub": 16,
    "minigames/stingfall": 16,
    "app": 20,
}


def rank_of(path: str) -> int | None:
    parts = path.split("/")
    for length in range(len(parts), 0, -1):
        if (prefix := "/".join(parts[:length])) in RANKS:
            return RANKS[prefix]
    return None


def problem_with(source: Path, header: str, is_ours: bool) -> str | None:
    folder = source.parts[0]
    if not is_ours:
        if MACHINE_HEADER.match(header) and folder not in ("engine", "platform"):
            return "only engine/ and platform/ may include it"
        return None

    target = header.split("/")[0]
    if not (SOURCES / header).is_file():
        return "our headers are included by their path under src/"
    if (own := rank_of(source.as_posix())) is None:
        return f"{folder}/ has no rank in check_includes.py"
    if (theirs := rank_of(header)) is None:
        return f"{target}/ has no rank in check_includes.py"
    if theirs > own:
        return f"{source.parent.as_posix()}/ (rank {own}) may not include {Path(header).parent.as_posix()}/ (rank {theirs})"
    if "logic" in source.parts:
        if target == "engine":
            return "logic/ may not include the engine"
        if path := path_to_engine(header):
            return f"logic/ may not include the engine, which it reaches through {' > '.join(path)}"
    return None


@functools.cache
def ours_included_by(header: str) -> tuple[str, ...]:
    lines = (SOURCES / header).read_text(encoding="utf-8").splitlines()
    return tuple(m[2] for line in lines if (m := INCLUDE.match(line)) and m[1] == '"' and (SOURCES / m[2]).is_file())


@functools.cache
def path_to_engine(header: str) -> tuple[str, ...]:
    """The chain of includes from a header of ours to the first engine header it reaches; empty for none."""
    for included in ours_included_by(header):
        if included.split("/")[0] == "engine":
            return (header, included)
        if path := path_to_engine(included):
            return (header, *path)
    return ()


def problems():
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(SOURCES)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and (problem := problem_with(source, match[2], match[1] == '"')):
                yield f"src/{source}:{number}: {match[2]}: {problem}"


if __name__ == "__main__":
    sys.exit("\n".join(problems()) or None)
