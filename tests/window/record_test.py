#!/usr/bin/env python3
"""kronobal-vga --record on a virtual X display: the game played with keys, then the
recording replayed by kronobal-script draws the picture the window shows."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

GAME, SCRIPT = sys.argv[1:3]
from xvfb_session import SKIP, Display, missing_tools  # noqa: E402
import xvfb_test  # noqa: E402  (takes GAME and SCRIPT off the command line)
from pictures import read_png  # noqa: E402

TOP = xvfb_test.TOP


class RecordedWindow(unittest.TestCase):
    def wait_until(self, game, shown, picture, what):
        self.assertTrue(shown.display.wait_for_picture(game, lambda: shown.matches(picture)),
                        "the window does not show " + what)

    def wait_for_line(self, path, text):
        """Waits until the recording holds a line ending with `text`: the game has taken
        that key."""
        deadline = time.monotonic() + 60
        while True:
            try:
                with open(path) as f:
                    if any(line.endswith(text) for line in f.read().splitlines()):
                        return
            except FileNotFoundError:
                pass
            self.assertLess(time.monotonic(), deadline, "the game never took " + text)
            time.sleep(0.02)

    def play_recorded(self, keys):
        """kronobal-vga --record game.keys played to the first turn, then `keys`, each
        typed once the game waits for it; the recording is replayed by kronobal-script,
        whose picture the window must show. Returns the recording."""
        display = Display()
        self.addCleanup(display.close)
        folder = tempfile.mkdtemp(prefix="kronobal-window-record-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), folder)
        game = subprocess.Popen([GAME, "--record", "game.keys"], cwd=folder, env=display.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(game.stderr.close)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        window = display.find_window("Kronobal", game=game)
        shown = xvfb_test.WindowPicture(display, window)
        # A key ends the title; the intro rolls on to its end, where the game waits.
        display.keys("Return")
        self.wait_for_line(os.path.join(folder, "game.keys"), "ms> <Enter>")  # taken: the intro rolls
        display.keys("Return")  # thrown away while the intro rolls
        self.wait_until(game, shown, xvfb_test.script_picture("<Enter>", folder), "the intro's end")
        display.wait_for_key_read(game)  # the intro's last pause throws keys away
        display.keys("Return")
        self.wait_until(game, shown, xvfb_test.script_picture("<Enter> <Enter>", folder), "the first turn")
        for key in keys:
            display.press(game, key)
        with open(os.path.join(folder, "game.keys")) as f:
            recorded = f.read()
        picture = os.path.join(folder, "replay.png")
        replay = subprocess.run([SCRIPT, "-f", "game.keys", "--picture", picture], cwd=folder,
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(replay.returncode, 2, replay.stderr)
        self.wait_until(game, shown, read_png(picture), "the replay's picture")
        display.close_window(window)
        self.assertEqual(game.wait(timeout=10), 0, game.stderr.read())
        return recorded

    def test_the_replay_of_a_recorded_window_game_draws_what_the_window_shows(self):
        recorded = self.play_recorded(("s", "c"))
        self.assertRegex(recorded, r"\n<time=\d+>\n")
        keys = re.sub(r"^<screen=[0-9a-f]{8}>\n", "", recorded, flags=re.M)  # the turn screens' checks
        self.assertTrue(keys.endswith("ms> c\n"), recorded)
        self.assertEqual(len(re.findall(r"^<\+\d+ms> ", recorded, re.M)), 5)

    def test_a_boss_key_without_a_terminal_replays_as_it_was_played(self):
        # Started with no terminal, the window has no shell to hand the screen to: the game
        # says so and waits for C, and the recording says so too.
        recorded = self.play_recorded(("a", "x", "s", "c", "e"))
        self.assertIn("ms> a\n<shell=failed>\n", recorded)


if __name__ == "__main__":
    if missing_tools():
        print("skipped: no %s" % ", ".join(missing_tools()))
        sys.exit(SKIP)
    unittest.main()
