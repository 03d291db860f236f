#!/usr/bin/env python3
"""Every program answers --help and --version on standard output with status 0; the games
a person plays take --record FILE or --continue FILE and refuse anything else, both of those
together too, with one line and status 64."""
import os
import pty
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAMS = sys.argv[1:4]
del sys.argv[1:4]
GAMES = PROGRAMS[:2]  # kronobal, kronobal-vga
SCRIPT = PROGRAMS[2]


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
                         ["--record", "a", "--continue", "b"], ["--continue", "b", "--record", "a"],
                         ["--language"], ["--language", "de"], ["--language", ""], ["--language", "EN"],
                         ["--language", "en", "--language", "cs"], ["--language", "en", "--continue", "b"]):
                with self.subTest(program=name, args=args):
                    refused = run(program, *args)
                    self.assertEqual(refused.returncode, 64)
                    self.assertEqual(refused.stdout, "")
                    self.assertEqual(refused.stderr.count("\n"), 1, refused.stderr)
                    self.assertTrue(refused.stderr.startswith(name + ": "), refused.stderr)
                    self.assertNotIn("\x1b", refused.stderr)


def run_on_a_terminal(*args, cwd=None, env=None):
    """Runs a game with a pseudo-terminal for its standard input and output (which it needs
    before it looks at --record); its standard error comes back."""
    controller, terminal = pty.openpty()
    try:
        done = subprocess.run(list(args), stdin=terminal, stdout=terminal, stderr=subprocess.PIPE, text=True,
                              timeout=30, cwd=cwd, env=dict(os.environ, TERM="xterm", **(env or {})))
    finally:
        os.close(terminal)
        os.close(controller)
    return done


class Languages(unittest.TestCase):
    def test_the_script_host_refuses_an_unknown_language_in_one_line_with_status_64(self):
        for args in (["--language", "de", "e"], ["--language"], ["--language", "cz", "e"]):
            with self.subTest(args=args):
                refused = run(SCRIPT, *args)
                self.assertEqual((refused.returncode, refused.stdout), (64, ""))
                self.assertEqual(refused.stderr.count("\n"), 1, refused.stderr)
                self.assertTrue(refused.stderr.startswith("kronobal-script: --language takes en"), refused.stderr)

    def test_the_language_chooses_the_edition_and_wins_over_the_script(self):
        first_turn = "<Space> <Enter>"
        for args, menu in ((["--language", "en"], "Take   EXamine"), (["--language", "cs"], "VEzmi   Prozkoumej"),
                           ([], "VEzmi   Prozkoumej"), (["--language", "cs", "<language=en>"], "VEzmi   Prozkoumej"),
                           (["<language=en>"], "Take   EXamine")):
            with self.subTest(args=args):
                keys = [a for a in args if a.startswith("<")]
                options = [a for a in args if not a.startswith("<")]
                shown = run(SCRIPT, "--time", "0", *options, " ".join(keys + [first_turn]))
                self.assertEqual(shown.returncode, 2, shown.stderr)
                self.assertIn(menu, shown.stdout)


class FileNames(unittest.TestCase):
    # A control sequence in a file name would retitle or clear the player's terminal.
    HOSTILE = "/nonexistent/\x1b]0;X\x07"
    SHOWN = "/nonexistent/\\x1B]0;X\\x07"

    def test_a_refusal_names_the_file_with_its_control_bytes_written_out(self):
        long_name = "/nonexistent/" + "a" * 60 + "\x1b" + "b" * 60 + "/end.keys"
        long_shown = ("/nonexistent/" + "a" * 60)[:40] + "..." + ("b" * 60 + "/end.keys")[-40:]
        for name, shown in ((self.HOSTILE, self.SHOWN), (long_name, long_shown)):
            refusals = [(GAMES[0], run_on_a_terminal(GAMES[0], "--record", name), 73,
                         "kronobal: cannot record to %s: " % shown),
                        (GAMES[1], run(GAMES[1], "--record", name), 73, "kronobal-vga: cannot record to %s: " % shown),
                        (SCRIPT, run(SCRIPT, "-f", name), 64, "kronobal-script: cannot read %s: " % shown)]
            for program, refused, status, start in refusals:
                with self.subTest(program=program.rsplit("/", 1)[-1], name=shown):
                    self.assertEqual(refused.returncode, status, refused.stderr)
                    self.assertTrue(refused.stderr.startswith(start), refused.stderr)
                    self.assertEqual(refused.stderr.count("\n"), 1, refused.stderr)
                    self.assertFalse(any(ord(c) < 0x20 for c in refused.stderr[:-1]), repr(refused.stderr))

    def test_a_window_that_cannot_open_leaves_no_record_file(self):
        folder = tempfile.mkdtemp(prefix="kronobal-no-window-")
        self.addCleanup(shutil.rmtree, folder, True)
        env = dict(os.environ, SDL_VIDEODRIVER="x11")
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        for attempt in ("first", "second"):  # the second is not refused as existing
            with self.subTest(attempt=attempt):
                tried = subprocess.run([GAMES[1], "--record", "x.keys"], cwd=folder, env=env, capture_output=True,
                                       text=True, timeout=30, stdin=subprocess.DEVNULL)
                self.assertEqual(tried.returncode, 1, tried.stderr)
                self.assertIn("cannot open a window", tried.stderr)
                self.assertEqual(os.listdir(folder), [])


if __name__ == "__main__":
    unittest.main()
