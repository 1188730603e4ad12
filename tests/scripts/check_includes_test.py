#!/usr/bin/env python3
"""The include check on small trees of its own: what it lets through and
what it names (run by ctest as "include_check_cases")."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing is left beside the script
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts'))
import check_includes  # noqa: E402

RULES = """
[units]
runtime  runtime
base     logic/log logic/enums
core     core
logic    logic
screens  stages/*

[may include]
runtime  ->
base     -> runtime
core     -> runtime base
logic    -> runtime base core
screens  -> runtime base core logic

[against the order]
core/image -> logic/hooks   # the reason stands here
"""


class include_check_test(unittest.TestCase):
    def run_check(self, in_files, in_rules=RULES):
        """Writes the tree and the table, runs the check: (exit code, lines)."""
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, 'src')
            for path, text in in_files.items():
                full = os.path.join(src, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, 'w') as out:
                    out.write(text)
            rules_path = os.path.join(root, 'edges.txt')
            with open(rules_path, 'w') as out:
                out.write(in_rules)
            shown = io.StringIO()
            with contextlib.redirect_stdout(shown), contextlib.redirect_stderr(io.StringIO()):
                code = check_includes.main(['--src', src, '--rules', rules_path])
            return code, [line for line in shown.getvalue().splitlines() if line.startswith('src/')]

    def test_includes_down_the_order_within_a_unit_and_on_listed_edges_pass(self):
        code, lines = self.run_check({
            'runtime/core/loop.h': '#include <vector>\n',
            'logic/log/log.h': '#include "runtime/core/loop.h"\n#include "logic/enums.h"\n',
            'logic/enums.h': '',
            'core/image/image.cpp': '#include "logic/log/log.h"\n#include "logic/hooks.h"\n',
            'logic/hooks.h': '',
            'logic/game/game.cpp': '#include "core/image/image.h"\n#include "logic/hooks.h"\n',
            'core/image/image.h': '',
            'stages/login/login.cpp': '#include "stages/login/login.h"\n#include "logic/hooks.h"\n',
            'stages/login/login.h': '',
        })
        self.assertEqual((0, []), (code, lines))

    def test_each_fault_is_named_with_file_and_line(self):
        code, lines = self.run_check({
            'runtime/core/loop.h': '\n#include "logic/log/log.h"\n',
            'logic/log/log.h': '',
            'core/stage/stage.cpp': '#include "logic/hooks.h"\n',
            'logic/hooks.h': '',
            'stages/login/login.cpp': '#include "stages/world/world.h"\n#include "nowhere/x.h"\n',
            'stages/world/world.h': '',
            'tools/lost.h': '',
        })
        self.assertEqual(1, code)
        self.assertEqual([
            'src/core/stage/stage.cpp:1: includes "logic/hooks.h": core may not include logic',
            'src/runtime/core/loop.h:2: includes "logic/log/log.h": runtime may not include base',
            'src/stages/login/login.cpp:1: includes "stages/world/world.h": '
            'stages/login (one of screens) may not include stages/world (one of screens)',
            'src/stages/login/login.cpp:2: includes "nowhere/x.h", which lies in no unit of the folder map',
            'src/tools/lost.h:1: the file lies in no unit of the folder map',
        ], lines)

    def test_a_cycle_of_headers_is_named_once_even_inside_one_unit(self):
        code, lines = self.run_check({
            'logic/a.h': '#include "logic/b.h"\n',
            'logic/b.h': '// b\n#include "logic/c.h"\n',
            'logic/c.h': '#include "logic/a.h"\n',
            'logic/a.cpp': '#include "logic/a.h"\n',
            'logic/self.h': '#include "logic/self.h"\n',
        })
        self.assertEqual(1, code)
        self.assertEqual([
            'src/logic/a.h:1: header cycle: logic/a.h:1 -> logic/b.h:2 -> logic/c.h:1 -> logic/a.h',
            'src/logic/self.h:1: header cycle: logic/self.h:1 -> logic/self.h',
        ], lines)

    def test_a_table_that_cannot_be_read_stops_the_check(self):
        for broken in ['[units]\nlogic\n', '[units]\nlogic logic\n[may include]\nlogic -> nothing\n',
                       '[units]\nlogic logic\n', 'logic -> logic\n']:
            code, _ = self.run_check({'logic/a.h': ''}, broken)
            self.assertEqual(2, code, broken)


if __name__ == '__main__':
    unittest.main()
