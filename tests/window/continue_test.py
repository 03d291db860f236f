#!/usr/bin/env python3
"""kronobal-vga --continue on a virtual X display: a game recorded in the window and quit
goes on at the turn it was quit from, pixel for pixel what kronobal-script draws of the
recording, and the keys played then replay with the rest to the picture the window shows
last."""
import os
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


class ContinuedWindow(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.folder = tempfile.mkdtemp(prefix="kronobal-window-continue-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), self.folder)

    def start(self, *args):
        game = subprocess.Popen([GAME, *args], cwd=self.folder, env=self.display.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(game.stderr.close)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        window = self.display.find_window("Kronobal", game=game)
        return game, window, xvfb_test.WindowPicture(self.display, window)

    def replayed(self):
        """What kronobal-script draws at the end of the recording as it is now."""
        picture = os.path.join(self.folder, "replay.png")
        replay = subprocess.run([SCRIPT, "-f", "game.keys", "--picture", picture], cwd=self.folder,
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(replay.returncode, 2, replay.stderr)
        return read_png(picture)

    def wait_until(self, game, shown, picture, what):
        self.assertTrue(shown.display.wait_for_picture(game, lambda: shown.matches(picture)),
                        "the window does not show " + what)

    def test_a_quit_window_game_goes_on_where_it_was_quit_and_replays_as_one_game(self):
        game, window, shown = self.start("--record", "game.keys")
        self.display.keys("Return")  # the title
        self.wait_until(game, shown, xvfb_test.script_picture("<Enter>", self.folder), "the intro's end")
        self.display.wait_for_key_read(game)  # its last pause, whose keys are thrown away
        # The intro ended, the cigarettes taken, a walk west, the quit question: each key once
        # the window shows what the one before led to.
        played = "<Enter>"
        for key, script_key in (("Return", "<Enter>"), ("e", "E"), ("a", "A"), ("Return", "<Enter>"), ("z", "Z"),
                                ("k", "K")):
            self.display.keys(key)
            played += " " + script_key
            self.wait_until(game, shown, xvfb_test.script_picture(played, self.folder), played)
        self.display.keys("a")
        self.assertEqual(game.wait(timeout=10), 0, game.stderr.read())
        with open(os.path.join(self.folder, "game.keys")) as f:
            quit_game = f.read()
        self.assertEqual([line.split()[-1] for line in quit_game.splitlines()[-2:]], ["k", "a"])

        started = time.monotonic()
        game, window, shown = self.start("--continue", "game.keys")
        # The quit is cut off once the game plays, after its window opened: by the time the
        # game waits for a key on its turn, the file is cut.
        self.display.wait_for_key_read(game)
        left_at = self.replayed()
        self.wait_until(game, shown, left_at, "the turn the game was quit from")
        print("the continued window shows its picture after %.2f s" % (time.monotonic() - started), file=sys.stderr)
        self.display.keys("v")
        self.wait_until(game, shown, xvfb_test.script_picture(played[:-2] + " V", self.folder), "the way back east")
        self.display.keys("c")
        self.wait_until(game, shown, self.replayed(), "the replay's last picture")
        shown.save(os.path.join(os.environ.get("KRONOBAL_KEEP_PICTURES", self.folder), "continued.png"))
        self.display.close_window(window)
        self.assertEqual(game.wait(timeout=10), 0, game.stderr.read())
        with open(os.path.join(self.folder, "game.keys")) as f:
            both = f.read()
        keys = [line for line in both.splitlines() if not line.startswith("<screen=")]  # the turn screens' checks
        self.assertEqual([line.split()[-1] for line in keys[-2:]], ["v", "c"])
        kept = quit_game[:quit_game.rindex("\n", 0, quit_game.rindex("ms> k\n")) + 1]  # up to the quit's line
        self.assertTrue(both.startswith(kept), both)

    def test_without_a_display_the_file_is_left_as_it_was(self):
        # A quit at its end would be cut off as the game began: it never begins.
        quit_game = "<time=1000000000>\n<+300ms> <Space>\n<+9000ms> <Enter>\n<+2000ms> k\n<+500ms> a\n"
        with open(os.path.join(self.folder, "game.keys"), "w") as f:
            f.write(quit_game)
        bare = {k: v for k, v in self.display.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        result = subprocess.run([GAME, "--continue", "game.keys"], cwd=self.folder, env=bare,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        with open(os.path.join(self.folder, "game.keys")) as f:
            self.assertEqual(f.read(), quit_game)


if __name__ == "__main__":
    if missing_tools():
        print("skipped: no %s" % ", ".join(missing_tools()))
        sys.exit(SKIP)
    unittest.main()
