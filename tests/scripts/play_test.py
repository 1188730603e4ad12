#!/usr/bin/env python3
"""scripts/play on a stand-in repository (its dependency step, cmake and
the program replaced by small scripts): the program runs from where the
command was given, so a relative --screenshot lands there and a relative
--script is read from there (run by ctest as "play_script_paths")."""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing is left beside the script
PLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'play')

# The program's stand-in: writes the --screenshot file and copies the
# --script file beside it, both as the real program would, from its
# working directory.
PROGRAM = """#!/bin/sh
while [ $# -gt 0 ]; do
  case "$1" in
    --screenshot) echo picture > "$2"; shift ;;
    --script) cp "$2" "$2.read"; shift ;;
  esac
  shift
done
"""


def write_program(in_path, in_text):
    os.makedirs(os.path.dirname(in_path), exist_ok=True)
    with open(in_path, 'w') as out:
        out.write(in_text)
    os.chmod(in_path, os.stat(in_path).st_mode | stat.S_IXUSR)


class play_paths_test(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.repo = os.path.join(self.root, 'repo')
        os.makedirs(os.path.join(self.repo, 'scripts'))
        shutil.copy(PLAY, os.path.join(self.repo, 'scripts', 'play'))
        write_program(os.path.join(self.repo, 'scripts', 'install-deps'), '#!/bin/sh\n')
        write_program(os.path.join(self.repo, 'build', 'release', 'app', 'kolu'), PROGRAM)
        self.bin = os.path.join(self.root, 'bin')
        write_program(os.path.join(self.bin, 'cmake'), '#!/bin/sh\n')
        self.caller = os.path.join(self.root, 'caller')
        os.makedirs(self.caller)

    def tearDown(self):
        shutil.rmtree(self.root)

    def play(self, in_args):
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ.get('PATH', ''))
        return subprocess.run(['bash', os.path.join(self.repo, 'scripts', 'play')] + in_args, cwd=self.caller,
                              env=env, capture_output=True, text=True)

    def test_relative_files_are_taken_from_where_the_command_was_given(self):
        with open(os.path.join(self.caller, 'moves.txt'), 'w') as out:
            out.write('tap 100 100\n')
        done = self.play(['--headless', '--frames', '10', '--screenshot', 'shot.png', '--script', 'moves.txt'])
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.exists(os.path.join(self.caller, 'shot.png')))
        self.assertTrue(os.path.exists(os.path.join(self.caller, 'moves.txt.read')))
        self.assertFalse(os.path.exists(os.path.join(self.repo, 'shot.png')), 'nothing lands in the repository')

    def test_an_absolute_path_stays_as_given(self):
        target = os.path.join(self.root, 'elsewhere.png')
        done = self.play(['--headless', '--screenshot', target])
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.exists(target))


if __name__ == '__main__':
    unittest.main()
