#!/usr/bin/env python3
"""Checks that every read of the game's clocks in src/ is one that tools/build/clock_reads.tsv lists, with what it is
for, and that each wait counts by the wait clock.

The clocks: the calendar (base::UnixNowMs, base::UtcNow), the wall clock of the player's zone (base::LocalNow), the
frame clocks (engine::RealTime, engine::GameTime, engine::TimeOn), the wait clock (base::WaitNowMs), and in game code
the host's own steady clocks (std::chrono::steady_clock, high_resolution_clock), which stand while the device sleeps. A
read is a call, or a clock handed on to be called later (&engine::RealTime); it is known by its file, the function that
holds it and the clock, so that it survives lines moving. What it is for:

  day        a calendar day or week (the day's reward, the free spin, the week's turn): the calendar or the local clock
  display    the time or a date as the player is shown it
  record     a stamp that is only stored or sent, or compared with other stamps, never counted down
  wait       a time the player waits for (a refill, a brew, a cool-down, a count-down, a pause): the wait clock only
  frame      a span that runs with the frames and stands when they do (an animation, a tap held a moment, how long an
             answer is waited for): the frame clocks only, never a time the player is told or waits for
  work       how long some work takes within one call or one thread, through which no frame runs (a time logged, how
             long a lock is waited for): the steady clocks only, and nothing else reads them

Nothing but the calendar's own source reads the system's calendar (std::chrono::system_clock, time(), localtime).
"""
import bisect
import itertools
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
LIST = ROOT / "tools" / "build" / "clock_reads.tsv"

CLOCKS = {
    "UnixNowMs": "calendar",
    "UtcNow": "calendar",
    "LocalNow": "local",
    "RealTime": "frame",
    "GameTime": "frame",
    "TimeOn": "frame",
    "WaitNowMs": "wait",
    "steady_clock": "host",
    "high_resolution_clock": "host",
}
KINDS = {"day", "display", "record", "wait", "frame", "work"}
# The clocks that a kind may read; a kind that is not here may read any but the steady clocks.
KIND_CLOCKS = {
    "day": ("calendar", "local"),
    "wait": ("wait",),
    "frame": ("frame",),
    "display": ("calendar", "local", "wait"),
    "work": ("host",),
}
ANY_BUT_HOST = ("calendar", "local", "frame", "wait")
# The clocks themselves, whose reads of each other are how they are made.
OWN_FILES = {
    "base/calendar.h",
    "base/calendar.cpp",
    "base/wait_clock.h",
    "base/wait_clock.cpp",
    "engine/time/clock.h",
    "engine/time/clock.cpp",
}
# Outside base/ and engine/ a clock is read by its full name; a function of the same name elsewhere is some other thing.
# A name handed on without a call (&engine::RealTime) is read wherever it is called, and is listed where it is handed.
READ = re.compile(r"(?<![\w:.>])(?:::)?(base::|engine::)?(UnixNowMs|UtcNow|LocalNow|RealTime|GameTime|WaitNowMs)\(\s*\)|"
                  r"(?<![\w:.>])(?:::)?(engine::)?(TimeOn)\(|"
                  r"(?<![\w:.>])(?:::)?(base::|engine::)(UnixNowMs|UtcNow|LocalNow|RealTime|GameTime|WaitNowMs|TimeOn)\b"
                  r"(?!\s*[(\w])")
# The host's steady clocks, which game code reads only to time its own work: base/, engine/ and platform/ build on them.
STEADY = re.compile(r"(?<![\w.>])(?:(?:::)?std::)?(?:chrono::)?(steady_clock|high_resolution_clock)::now\s*\(|"
                    r"\busing\s+\w+\s*=\s*(?:(?:::)?std::)?(?:chrono::)?(steady_clock|high_resolution_clock)\s*;")
HOST_FOLDERS = ("base", "engine", "platform")
ANY_CLOCK = re.compile(r"NowMs|UtcNow|LocalNow|RealTime|GameTime|TimeOn|system_clock|\btime\s*\(|gettimeofday|localtime|"
                       r"CLOCK_REALTIME|steady_clock|high_resolution_clock")
USING = re.compile(r"using\s+namespace\s+(?:base|engine)\s*;")
USING_ONE = re.compile(r"using\s+(?:::)?(?:base|engine)::(\w+)\s*;")
SYSTEM_CALENDAR = re.compile(r"system_clock|\bgettimeofday\s*\(|\blocaltime(?:_r)?\s*\(|(?<![\w.>])(?:std::)?time\s*\("
                             r"|CLOCK_REALTIME")
TEXT = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
SIGNATURE = re.compile(r"([~\w]+(?:::[~\w]+)*)\s*\(")
NOT_A_FUNCTION = {"if", "for", "while", "switch", "return", "catch", "sizeof", "decltype", "static_assert"}
WHERE = {
    "day": "a calendar day is the calendar's, base::UtcNow() or base::LocalNow()",
    "frame": "a span of the frames is read on engine::RealTime() or engine::GameTime(); a time the player waits for "
    "is a wait, on base::WaitNowMs()",
    "display": "a time shown is the calendar's, the local clock's or a wait's; a count-down shown is a wait",
    "work": "a steady clock times only work within a call or a thread; a span of the frames is read on "
    "engine::RealTime(), and a time the player waits for on base::WaitNowMs()",
    "record": "a stamp is the calendar's",
}
NOUNS = {"work": "timing of work"}
HOW_TO = ("add a row to tools/build/clock_reads.tsv: file, function, clock, kind ({}) and why; a wait reads "
          "base::WaitNowMs() and nothing else").format(", ".join(sorted(KINDS)))


def code_of(lines: list[str]) -> list[str]:
    """The lines without their texts and comments."""
    code, comment = [], False
    for line in lines:
        line = TEXT.sub('""', line)
        if comment:
            end = line.find("*/")
            line, comment = ("", True) if end < 0 else (line[end + 2:], False)
        while (start := line.find("/*")) >= 0:
            end = line.find("*/", start + 2)
            if end < 0:
                line, comment = line[:start], True
                break
            line = line[:start] + line[end + 2:]
        code.append(line.split("//")[0].rstrip())
    return code


def function_at(code: list[str], index: int) -> str:
    """The function that holds this line, as "Class::Method" or "Function": the outermost line that opens it, found by
    the indentation of the lines above, with the class it sits in."""
    openers, indent = [], len(code[index]) - len(code[index].lstrip())
    for line in (code[above] for above in range(index - 1, -1, -1)):
        stripped = line.lstrip()
        if not stripped or stripped[0] in "#}{:)" or stripped.startswith(("public", "private", "protected")):
            continue
        if (own := len(line) - len(stripped)) < indent:
            openers.append(stripped)
            indent = own
            if own == 0:
                break
    klass = ""
    for opener in reversed(openers):
        if match := re.match(r"(?:template\s*<.*>\s*)?(?:class|struct)\s+(\w+)", opener):
            klass = match[1] + "::"
            continue
        if opener.startswith(("namespace", "template", "enum", "union", "extern")):
            continue
        name = next((m[1] for m in SIGNATURE.finditer(opener) if m[1].split("::")[-1] not in NOT_A_FUNCTION), None)
        if name is None and (assigned := re.match(r".*?(\w+)\s*=", opener)):
            name = assigned[1]
        return klass + (name or opener[:40])
    return klass.rstrip(":") or "(file)"


def reads(sources: Path = None):
    """Each read in src/: (place, file, function, clock), the reads of the system's calendar: (place, None, None, None),
    and a steady clock under another name: (place, None, None, the clock)."""
    sources = sources or SOURCES
    for path in sorted(sources.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        file = path.relative_to(sources).as_posix()
        if file in OWN_FILES:
            continue
        text = path.read_text(encoding="utf-8")
        if not ANY_CLOCK.search(text):
            continue
        code = code_of(text.splitlines())
        # Where a file takes the names of base/ or engine/ in, or one clock's name, a read needs no full name either.
        joined = "\n".join(code)
        unqualified = set(CLOCKS) if file.split("/")[0] in ("base", "engine") or USING.search(joined) else {
            name for name in USING_ONE.findall(joined)}
        starts = list(itertools.accumulate((len(line) + 1 for line in code), initial=0))
        for match in SYSTEM_CALENDAR.finditer(joined):
            yield f"src/{file}:{bisect.bisect_right(starts, match.start())}", None, None, None
        for match in READ.finditer(joined):
            index = bisect.bisect_right(starts, match.start()) - 1
            at = next(at for at in (1, 3, 5) if match[at + 1])
            qualified, clock = match[at], match[at + 1]
            if at == 5 and re.search(r"\busing\s+(?:::)?$", joined[starts[index]:match.start()]):
                continue  # the name taken in, read where it is called
            if qualified or clock in unqualified:
                yield f"src/{file}:{index + 1}", file, function_at(code, index), clock
        if file.split("/")[0] in HOST_FOLDERS:
            continue
        for match in STEADY.finditer(joined):
            index = bisect.bisect_right(starts, match.start()) - 1
            if match[2]:
                yield f"src/{file}:{index + 1}", None, None, match[2]
            else:
                yield f"src/{file}:{index + 1}", file, function_at(code, index), match[1]


def rows(text: str):
    """Each row of the list: (line number, file, function, clock, kind, why); a row that cannot be read is a problem."""
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        yield number, line.split("\t")


def problems(sources: Path = None, listed: Path = None):
    listed = listed or LIST
    name = listed.name
    wanted: dict[tuple[str, str, str], list[int]] = {}
    for number, fields in rows(listed.read_text(encoding="utf-8")):
        if len(fields) != 5 or not all(f.strip() for f in fields):
            yield f"{name}:{number}: a row is five fields parted by tabs: file, function, clock, kind, why"
            continue
        file, function, clock, kind, _ = fields
        if clock not in CLOCKS:
            yield f"{name}:{number}: {clock} is none of the clocks: {', '.join(CLOCKS)}"
        elif kind not in KINDS:
            yield f"{name}:{number}: {kind} is none of the kinds: {', '.join(sorted(KINDS))}"
        elif kind == "wait" and CLOCKS[clock] != "wait":
            yield (f"{name}:{number}: a wait on the {CLOCKS[clock]} clock ({clock} in {function} of src/{file}): a wait "
                   f"counts by base::WaitNowMs(), which no setting of the device's clock moves and which goes on "
                   f"while it sleeps; read that, and list it as a wait on WaitNowMs")
        elif CLOCKS[clock] not in KIND_CLOCKS.get(kind, ANY_BUT_HOST):
            yield (f"{name}:{number}: a {NOUNS.get(kind, kind)} is not read on the {CLOCKS[clock]} clock ({clock} in "
                   f"{function} of "
                   f"src/{file}): {WHERE[kind]}")
        wanted.setdefault((file, function, clock), []).append(number)
    for place, file, function, clock in reads(sources):
        if file is None and clock is not None:
            yield (f"{place}: names the {clock} by another name, which hides its reads: read "
                   f"std::chrono::{clock}::now() by its own name")
            continue
        if file is None:
            yield f"{place}: reads the system's calendar: read base::UtcNow() or base::UnixNowMs(), its one source"
            continue
        if numbers := wanted.get((file, function, clock)):
            numbers.pop(0)
            continue
        yield f"{place}: {clock}() in {function} is not listed: {HOW_TO}"
    for (file, function, clock), numbers in wanted.items():
        for number in numbers:
            yield (f"{name}:{number}: src/{file} reads {clock}() in {function} no more: remove the row, or if the read "
                   f"moved, give the row its file and function")


if __name__ == "__main__":
    sys.exit("\n".join(problems()) or None)
