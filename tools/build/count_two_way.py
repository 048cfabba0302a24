#!/usr/bin/env python3
"""Counts the pairs of top-level folders of src/ that include each other, and prints each with its two counts.

    python3 tools/build/count_two_way.py        # the pairs, then "N two-way pairs"
    python3 tools/build/count_two_way.py --most 2   # fails when there are more than 2
"""
import argparse
import collections
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def includes_between_folders() -> collections.Counter:
    counts = collections.Counter()
    for path in SOURCES.rglob("*"):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(SOURCES).parts[0]
        for line in path.read_text(encoding="utf-8").splitlines():
            if (match := INCLUDE.match(line)) and (SOURCES / match[1]).is_file():
                if (target := match[1].split("/")[0]) != folder:
                    counts[folder, target] += 1
    return counts


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--most", type=int, help="fail when there are more pairs than this")
    arguments = parser.parse_args()
    counts = includes_between_folders()
    pairs = sorted((a, b) for a, b in counts if a < b and (b, a) in counts)
    for a, b in pairs:
        print(f"{a} -> {b}: {counts[a, b]}, {b} -> {a}: {counts[b, a]}")
    print(f"{len(pairs)} two-way pairs between the folders of src/")
    return 1 if arguments.most is not None and len(pairs) > arguments.most else 0


if __name__ == "__main__":
    sys.exit(main())
