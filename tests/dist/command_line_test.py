#!/usr/bin/env python3
"""Every program answers --help and --version on standard output with status 0; the games
a person plays take --record FILE or --continue FILE and refuse anything else, both of those
together too, with one line and status 64."""
import subprocess
import sys
import unittest

PROGRAMS = sys.argv[1:4]
del sys.argv[1:4]
GAMES = PROGRAMS[:2]  # kronobal, kronobal-vga


def run(*args):
    return subprocess.run(list(args), capture_output=True, text=True, timeout=30, stdin=subprocess.DEVNULL)


class CommandLine(unittest.TestCase):
    def test_help_and_version_go_to_standard_output_with_status_zero(self):
        for program in PROGRAMS:
            name = program.rsplit("/", 1)[-1]
            with self.subTest(program=name):
                shown = run(program, "--help")
                self.assertEqual((shown.returncode, shown.stderr), (0, ""))
                self.assertIn("usage: " + name, shown.stdout)
                version = run(program, "--version")
                self.assertEqual((version.returncode, version.stderr), (0, ""))
                self.assertRegex(version.stdout, r"^%s \d+\.\d+\.\d+\n$" % name)

    def test_the_games_refuse_any_other_argument_in_one_line_with_status_64(self):
        for program in GAMES:
            name = program.rsplit("/", 1)[-1]
            for args in (["--bogus"], ["file"], ["-"], ["--record"], ["--record", ""],
                         ["--record", "a", "--record", "b"], ["--record", "a", "extra"], ["--no-shell", "extra"], ["--help=1"],
                         ["--bad\x1b[2J"], ["--continue"], ["--continue", ""], ["--continue", "a", "--continue", "b"],
                         ["--record", "a", "--continue", "b"], ["--continue", "b", "--record", "a"]):
                with self.subTest(program=name, args=args):
                    refused = run(program, *args)
                    self.assertEqual(refused.returncode, 64)
                    self.assertEqual(refused.stdout, "")
                    self.assertEqual(refused.stderr.count("\n"), 1, refused.stderr)
                    self.assertTrue(refused.stderr.startswith(name + ": "), refused.stderr)
                    self.assertNotIn("\x1b", refused.stderr)


if __name__ == "__main__":
    unittest.main()
