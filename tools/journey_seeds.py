#!/usr/bin/env python3
"""Plays every journey on many seeds, several at a time, and lists the ones that failed with their seed and line.

A journey must pass on any seed: one that waits for chance pins its own seed or makes the event certain. This plays
each of tests/journeys/*.play once for every seed of the range (a journey with a `seed` step of its own plays the same
on all of them, and is played once), each in a new folder that is removed when it ends, with its screenshots and the
game's own temporary folders inside it, so that nothing is left behind, even by a run stopped at its time limit.

    tools/journey_seeds.py --play build/release/verdimere-play --seeds 1-30 --jobs 5
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

JOURNEYS = Path(__file__).resolve().parents[1] / "tests" / "journeys"


def ReadSeeds(text):
    """'1-30', '7' or '1,5,9-12'."""
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        try:
            seeds += range(int(first), int(last or first) + 1)
        except ValueError:
            raise argparse.ArgumentTypeError(f"not a seed or a range of seeds: {part!r}")
    if not seeds:
        raise argparse.ArgumentTypeError(f"no seeds in {text!r}")
    return seeds


def PinsItsSeed(script, seen=None):
    """Whether the script, or a script it includes, has a `seed` step: --seed then changes nothing."""
    seen = seen if seen is not None else set()
    if script in seen or not script.is_file():
        return False
    seen.add(script)
    for line in script.read_text().splitlines():
        words = line.split()
        if words[:1] == ["seed"]:
            return True
        if words[:1] == ["include"] and len(words) > 1 and PinsItsSeed(script.parent / words[1], seen):
            return True
    return False


class Runs:
    """The runs under way, so that an interrupted sweep stops them all."""

    def __init__(self):
        self._lock = threading.Lock()
        self._running = set()
        self.stopping = False

    def Start(self, command, folder, environment):
        with self._lock:
            if self.stopping:
                return None
            process = subprocess.Popen(command, cwd=folder, env=environment, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True, errors="replace", start_new_session=True)
            self._running.add(process)
            return process

    def End(self, process):
        with self._lock:
            self._running.discard(process)

    def StopAll(self):
        with self._lock:
            self.stopping = True
            for process in self._running:
                Kill(process)


def Kill(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def FailingLine(output, ending):
    """The player's own account of the failure (the script's file, line and step), else the end of its output."""
    lines = [line for line in output.splitlines() if line.strip()]
    named = [line for line in lines if line.startswith("verdimere-play:")]
    if named:
        return named[-1].removeprefix("verdimere-play:").strip()
    tail = " | ".join(lines[-3:])
    return ending + (f", after: {tail}" if tail else "")


def Play(runs, arguments, journey, seed):
    """Plays one journey on one seed; returns (seconds, None) or (seconds, the failure)."""
    folder = Path(tempfile.mkdtemp(prefix="verdimere-seeds-"))
    started = time.monotonic()
    try:
        work = folder / "work"
        temporary = folder / "tmp"
        work.mkdir()
        temporary.mkdir()
        environment = dict(os.environ, TMPDIR=str(temporary))
        command = [str(arguments.play), "--seed", str(seed)]
        if arguments.shotsOption:  # the screenshots stay in the run's folder, and go with it
            command += ["--shots", str(work)]
        command.append(str(journey))
        process = runs.Start(command, work, environment)
        if process is None:
            return 0, "not played: the sweep was stopped"
        try:
            output, _ = process.communicate(timeout=arguments.timeout)
        except subprocess.TimeoutExpired:
            Kill(process)
            output, _ = process.communicate()
            return time.monotonic() - started, FailingLine(output, f"stopped after {arguments.timeout} s")
        finally:
            runs.End(process)
        if process.returncode != 0:
            return time.monotonic() - started, FailingLine(output, f"exit code {process.returncode}")
        return time.monotonic() - started, None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--play", type=Path, default=Path("build/release/verdimere-play"))
    arguments.add_argument("--seeds", type=ReadSeeds, default=ReadSeeds("1-30"), help="e.g. 1-30 or 3,7,11-14")
    arguments.add_argument("--jobs", type=int, default=4, help="journeys played at once")
    arguments.add_argument("--timeout", type=int, default=900, help="seconds of wall clock for one run")
    arguments.add_argument("--only", metavar="REGEX", help="the journeys whose name matches (all of them unless told)")
    arguments.add_argument("journeys", nargs="*", type=Path, help="scripts to play (tests/journeys/*.play unless told)")
    arguments = arguments.parse_args()
    if not os.access(arguments.play, os.X_OK):
        sys.exit(f"{arguments.play}: no scripted player there (build the verdimere-play target)")
    arguments.play = arguments.play.resolve()
    usage = subprocess.run([str(arguments.play), "--help"], capture_output=True, text=True, errors="replace").stdout
    arguments.shotsOption = "--shots" in usage
    journeys = [path.resolve() for path in arguments.journeys] or sorted(JOURNEYS.glob("*.play"))
    if arguments.only:
        journeys = [journey for journey in journeys if re.search(arguments.only, journey.stem)]
    if not journeys:
        sys.exit("no journeys to play")

    # Seed by seed, so that a sweep cut short has still played every journey on its first seeds.
    pinned = {journey for journey in journeys if PinsItsSeed(journey)}
    plays = [(journey, seed) for index, seed in enumerate(arguments.seeds) for journey in journeys
             if index == 0 or journey not in pinned]
    print(f"{len(plays)} plays of {len(journeys)} journeys on seeds {arguments.seeds[0]}..{arguments.seeds[-1]}, "
          f"{arguments.jobs} at a time" + (f" ({len(pinned)} pin their own seed and play once)" if pinned else ""),
          flush=True)

    runs = Runs()
    failures = []
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
        pending = {pool.submit(Play, runs, arguments, journey, seed): (journey, seed) for journey, seed in plays}
        try:
            for done, future in enumerate(concurrent.futures.as_completed(pending), 1):
                journey, seed = pending[future]
                seconds, failure = future.result()
                verdict = "FAILED " + failure if failure else "passed"
                print(f"[{done}/{len(plays)}] {journey.stem} --seed {seed}: {verdict} ({seconds:.0f} s)", flush=True)
                if failure:
                    failures.append((journey.stem, seed, failure))
        except KeyboardInterrupt:
            runs.StopAll()
            for future in pending:
                future.cancel()
            print("stopped", file=sys.stderr)
            raise

    minutes = (time.monotonic() - started) / 60
    if not failures:
        print(f"every journey passed on every seed ({minutes:.0f} min)")
        return
    print(f"\n{len(failures)} of {len(plays)} plays failed ({minutes:.0f} min):")
    for name, seed, failure in sorted(failures, key=lambda failure: (failure[0], failure[1])):
        print(f"  {name} --seed {seed}: {failure}")
    sys.exit(1)


if __name__ == "__main__":
    main()
