#!/usr/bin/env python3
"""The checks of the folders' includes, on small trees of their own: what the include check refuses and lets through,
and the two-way pairs that the count finds."""
import contextlib
import io
import sys
import tempfile
import unittest
from unittest import mock
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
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
