#!/usr/bin/env python3
"""The checks of the sources, on small trees of their own: what the include check refuses and lets through, the two-way
pairs that the count finds, and the reads of the clocks that the clock check refuses."""
import contextlib
import io
import sys
import tempfile
import unittest
from unittest import mock
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_clocks  # noqa: E402
import check_includes  # noqa: E402
import count_two_way  # noqa: E402


@contextlib.contextmanager
def tree(files: dict[str, str]):
    """A folder of sources that holds these files."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        yield root


class IncludeCheckTest(unittest.TestCase):
    def problems_of(self, files: dict[str, str]) -> list[str]:
        with tree(files) as root:
            check_includes.SOURCES = root
            check_includes.ours_included_by.cache_clear()
            check_includes.path_to_engine.cache_clear()
            return list(check_includes.problems())

    def test_each_include_is_judged_by_the_ranks(self):
        headers = {
            "base/log.h": "",
            "engine/node.h": "",
            "core/player.h": "",
            "backend/records/reply.h": "",
            "backend/client/http.h": "",
            "battle/unit.h": "",
        }
        cases = [
            # source, what it includes, the finding or None
            ("battle/unit.cpp", '#include "core/player.h"', None),
            ("core/player.cpp", '#include "battle/unit.h"', "core/ (rank 3) may not include battle/ (rank 11)"),
            ("core/player.cpp", '#include "backend/records/reply.h"', None),
            ("core/player.cpp", '#include "backend/client/http.h"', "may not include backend/client/ (rank 7)"),
            ("core/player.cpp", "#include <SDL2/SDL.h>", "only engine/ and platform/ may include it"),
            ("engine/node.cpp", "#include <SDL2/SDL.h>", None),
            ("core/player.cpp", '#include "player.h"', "our headers are included by their path under src/"),
            ("core/logic/rule.cpp", '#include "engine/node.h"', "logic/ may not include the engine"),
        ]
        for source, line, finding in cases:
            with self.subTest(source=source, line=line):
                found = self.problems_of({**headers, source: line + "\n"})
                if finding is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(finding, found[0])
                    self.assertTrue(found[0].startswith(f"src/{source}:1: "), found[0])

    def test_logic_may_not_reach_the_engine_through_another_header(self):
        found = self.problems_of({
            "engine/node.h": "",
            "core/view.h": '#include "engine/node.h"\n',
            "core/logic/rule.cpp": '#include "core/view.h"\n',
        })
        self.assertEqual(found, ["src/core/logic/rule.cpp:1: core/view.h: logic/ may not include the engine, which it "
                                 "reaches through core/view.h > engine/node.h"])

    def test_a_folder_without_a_rank_is_refused_and_so_is_an_include_of_it(self):
        found = self.problems_of({"base/log.h": "", "gadgets/tool.h": '#include "base/log.h"\n',
                                  "core/player.cpp": '#include "gadgets/tool.h"\n'})
        self.assertEqual(found, ["src/core/player.cpp:1: gadgets/tool.h: gadgets/ has no rank in check_includes.py",
                                 "src/gadgets/tool.h:1: base/log.h: gadgets/ has no rank in check_includes.py"])


class ClockCheckTest(unittest.TestCase):
    SOURCE = """namespace game {

void Pot::Tick() {
    if (IsDone(base::WaitNowMs())) Settle();
}

class Popup {
    void Open() {
        Run([this] { _openedAt = engine::RealTime(); });  // base::UnixNowMs() in a comment is no read
    }
};

std::int64_t Lifecycle::UtcNow() { return _clock.UtcNow(); }

}  // namespace game
"""
    LISTED = ["rewards/pot.cpp\tPot::Tick\tWaitNowMs\twait\ta brew's time",
              "rewards/pot.cpp\tPopup::Open\tRealTime\tframe\tthe popup's motion"]

    def problems_of(self, source: str, listed: list[str], file: str = "rewards/pot.cpp") -> list[str]:
        with tree({"src/" + file: source, "clocks.tsv": "# file\tfunction\n" + "\n".join(listed)}) as root:
            return list(check_clocks.problems(root / "src", root / "clocks.tsv"))

    def test_each_read_is_held_by_its_row(self):
        cases = [
            # what the source is, the rows, the findings
            ("as listed", self.SOURCE, self.LISTED, []),
            ("moved down", "\n\n" + self.SOURCE, self.LISTED, []),
            ("a read not listed", self.SOURCE.replace("Settle();", "Settle(base::UnixNowMs());"), self.LISTED,
             ["src/rewards/pot.cpp:4: UnixNowMs() in Pot::Tick is not listed: add a row to tools/build/clock_reads.tsv"]),
            ("a read gone", self.SOURCE.replace("_openedAt = engine::RealTime();", ""), self.LISTED,
             ["clocks.tsv:3: src/rewards/pot.cpp reads RealTime() in Popup::Open no more: remove the row"]),
            ("the system's calendar", self.SOURCE.replace("Settle();", "Settle(std::chrono::system_clock::now());"),
             self.LISTED, ["src/rewards/pot.cpp:4: reads the system's calendar: read base::UtcNow()"]),
            ("a row cut short", self.SOURCE, self.LISTED + ["rewards/pot.cpp\tPot::Tick\tWaitNowMs"],
             ["clocks.tsv:4: a row is five fields parted by tabs"]),
            # Other spellings of a read: a clock handed on to be called later, named from the global namespace, or
            # taken in by its own name; the host's steady clock, and a name for it that would hide its reads.
            ("a clock handed on", self.SOURCE.replace("Settle();", "Settle(&engine::RealTime);"), self.LISTED,
             ["src/rewards/pot.cpp:4: RealTime() in Pot::Tick is not listed"]),
            ("a clock from the global namespace", self.SOURCE.replace("Settle();", "Settle(::base::UnixNowMs());"),
             self.LISTED, ["src/rewards/pot.cpp:4: UnixNowMs() in Pot::Tick is not listed"]),
            ("a clock's name taken in",
             "using base::UnixNowMs;\n" + self.SOURCE.replace("Settle();", "Settle(UnixNowMs());"), self.LISTED,
             ["src/rewards/pot.cpp:5: UnixNowMs() in Pot::Tick is not listed"]),
            ("a steady clock", self.SOURCE.replace("Settle();", "Settle(std::chrono::steady_clock::now());"),
             self.LISTED, ["src/rewards/pot.cpp:4: steady_clock() in Pot::Tick is not listed"]),
            ("a steady clock by another name", "using Stopwatch = std::chrono::steady_clock;\n" + self.SOURCE,
             self.LISTED, ["src/rewards/pot.cpp:1: names the steady_clock by another name"]),
        ]
        for what, source, listed, findings in cases:
            with self.subTest(what):
                found = self.problems_of(source, listed)
                self.assertEqual(len(found), len(findings), found)
                for finding, problem in zip(findings, found):
                    self.assertTrue(problem.startswith(finding), problem)

    def test_what_only_looks_like_a_read_is_none(self):
        cases = [
            # where, what the source holds
            ("a name that begins with a clock's", "Settle(base::UnixNowMsText(), engine::RealTimeScale);"),
            ("a clock's name in a text", 'Settle("engine::RealTime");'),
            ("the steady clock where the platform builds on it", "Settle(std::chrono::steady_clock::now());"),
        ]
        for what, settle in cases:
            with self.subTest(what):
                file = "platform/pot.cpp" if "platform" in what else "rewards/pot.cpp"
                listed = [row.replace("rewards/", file.split("/")[0] + "/") for row in self.LISTED]
                self.assertEqual(self.problems_of(self.SOURCE.replace("Settle();", settle + "\n"), listed, file), [])

    def test_a_kind_is_refused_on_a_clock_that_is_not_its_own(self):
        cases = [
            # the clock that the pot reads, its kind, the finding or None
            ("WaitNowMs", "wait", None),
            ("UnixNowMs", "wait", "a wait on the calendar clock (UnixNowMs in Pot::Tick of src/rewards/pot.cpp): a wait "
                                  "counts by base::WaitNowMs()"),
            ("LocalNow", "wait", "a wait on the local clock"),
            ("RealTime", "wait", "a wait on the frame clock"),
            ("UnixNowMs", "misplaced", "misplaced is none of the kinds"),
            ("UtcNow", "day", None),
            ("RealTime", "day", "a day is not read on the frame clock"),
            ("UnixNowMs", "frame", "a frame is not read on the calendar clock"),
            ("UtcNow", "record", None),
            ("UnixNowMs", "hurry", "hurry is none of the kinds"),
            # A count-down shown is a wait, and the frames tell no time of day; a steady clock only times work.
            ("WaitNowMs", "display", None),
            ("RealTime", "display", "a display is not read on the frame clock"),
            ("steady_clock", "work", None),
            ("RealTime", "work", "a timing of work is not read on the frame clock"),
            ("steady_clock", "wait", "a wait on the host clock"),
            ("steady_clock", "frame", "a frame is not read on the host clock"),
            ("steady_clock", "record", "a record is not read on the host clock"),
        ]
        reads = {"RealTime": "engine::RealTime()", "steady_clock": "std::chrono::steady_clock::now()"}
        for clock, kind, finding in cases:
            with self.subTest(clock=clock, kind=kind):
                source = self.SOURCE.replace("base::WaitNowMs()", reads.get(clock, f"base::{clock}()"))
                found = self.problems_of(source, [f"rewards/pot.cpp\tPot::Tick\t{clock}\t{kind}\twhy", self.LISTED[1]])
                if finding is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(finding, found[0])


class TwoWayCountTest(unittest.TestCase):
    def test_pairs_are_printed_with_their_counts_and_fail_above_the_limit(self):
        files = {
            "base/log.h": "",
            "core/a.h": '#include "backend/b.h"\n',
            "core/c.cpp": '#include "backend/b.h"\n#include "base/log.h"\n',
            "backend/b.h": '#include "core/a.h"\n#include "base/log.h"\n',
            "ui/d.h": '#include "core/a.h"\n#include <vector>\n#include "missing.h"\n',
        }
        with tree(files) as root:
            count_two_way.SOURCES = root
            for most, failed in [(None, 0), (1, 0), (0, 1)]:
                with self.subTest(most=most):
                    printed = io.StringIO()
                    argv = ["count_two_way.py"] + ([] if most is None else ["--most", str(most)])
                    with mock.patch.object(sys, "argv", argv), contextlib.redirect_stdout(printed):
                        self.assertEqual(count_two_way.main(), failed)
                    self.assertEqual(printed.getvalue().splitlines(),
                                     ["backend -> core: 1, core -> backend: 2",
                                      "1 two-way pairs between the folders of src/"])


if __name__ == "__main__":
    unittest.main()
