#!/usr/bin/env python3
"""The terminal and the window keep one game: a game left in a closed terminal (tmux) is
offered by kronobal-vga at its start, on the game's own screen, and after A the window
shows, pixel for pixel, what kronobal-script draws at the end of the kept game."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))
GAME, TERMINAL_GAME, SCRIPT = sys.argv[1:4]
del sys.argv[1:4]
from tmux_harness import INTRO_LAST_WORDS, TOP, Pane, wait_for_key_read, wait_until_gone  # noqa: E402
from xvfb_session import SKIP, Display, missing_tools  # noqa: E402
from pictures import read_png, read_xwd  # noqa: E402
sys.argv[1:1] = [GAME, SCRIPT]
import xvfb_test  # noqa: E402  (takes GAME and SCRIPT off the command line)

ROOM_0 = "Věci, které vidíš:"
FOREST = "Došel jsi do hlubokého lesa."


def text_rows_drawn(display, window):
    """For each of the 25 text rows of the window's picture, which of the game's colours it
    shows: "green" (its text), "yellow" (its highlights), "other"; an empty set: black.
    Worked out from the pixels alone, not from a picture the game drew."""
    x, y, width, height = display.geometry(window)
    px, py, pw, ph = xvfb_test.picture_place(width, height)
    picture = read_xwd(display.screen_file, x + px, y + py, pw, ph)
    rows = [set() for _ in range(25)]
    for wy in range(0, ph, 3):
        row = rows[min(24, wy * 400 // ph // 16)]
        for pixel in picture.row(wy)[::3]:
            r, g, b = pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255
            if r < 24 and g < 24 and b < 24:
                continue
            row.add("green" if g > 128 and r < 64 and b < 64 else "yellow" if r > 192 and g > 192 and b < 144
                    else "other")
    return rows


def wait_until(condition, what, shows=lambda: "", timeout=15):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what + shows())
        time.sleep(0.05)


class SharedKeeping(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.state = tempfile.mkdtemp(prefix="kronobal-state-")
        self.addCleanup(shutil.rmtree, self.state, True)
        self.kept = os.path.join(self.state, "kronobal", "game.keys")

    def play_in_the_terminal(self):
        pane = Pane(TERMINAL_GAME, env={"XDG_STATE_HOME": self.state})
        self.addCleanup(pane.close)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
        pane.send("Space")
        pane.wait_for_game()
        pane.wait_for_text(INTRO_LAST_WORDS, 20)
        for key, then in (("Enter", ROOM_0), ("e", "O co máš zájem?"), ("a", None), ("Enter", None), ("z", FOREST)):
            wait_for_key_read(pane)
            pane.send(key)
            if then:
                pane.wait_for_text(then)
        pid = wait_for_key_read(pane)
        pane.close()  # the terminal closes; the game ends by its SIGHUP
        self.assertTrue(wait_until_gone(pid))

    def replayed(self, folder):
        """What kronobal-script draws at the end of the kept game."""
        picture = os.path.join(folder, "replay.png")
        replay = subprocess.run([SCRIPT, "-f", self.kept, "--picture", picture], cwd=TOP, capture_output=True,
                                text=True, timeout=60)
        self.assertEqual(replay.returncode, 2, replay.stderr)
        return read_png(picture)

    def test_the_window_goes_on_with_the_game_left_in_the_terminal(self):
        self.play_in_the_terminal()
        folder = tempfile.mkdtemp(prefix="kronobal-window-kept-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), folder)
        left_at = self.replayed(folder)
        env = dict(self.display.env, XDG_STATE_HOME=self.state)
        game = subprocess.Popen([GAME], cwd=folder, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
        self.addCleanup(game.stderr.close)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        window = self.display.find_window("Kronobal")
        shown = xvfb_test.WindowPicture(self.display, window)
        # The question first, on the 24th row as the game asks whether to quit, in its
        # colours; the window waits for A.
        seen = []

        def asks():
            rows = text_rows_drawn(self.display, window)
            seen.append(rows)
            # The letters' edges are smoothed into colours between.
            return rows[23] >= {"green", "yellow"} and not any(rows[:23] + rows[24:])

        wait_until(asks,
                   "the question", lambda: "; the window shows %s" % seen[-1:])
        shown.save(os.path.join(os.environ.get("KRONOBAL_KEEP_PICTURES", folder), "kept-question.png"))
        self.assertFalse(shown.matches(left_at), "the game waits for the answer")
        self.display.keys("a")
        wait_until(lambda: shown.matches(left_at), "the screen the terminal's game was left at")
        self.display.close_window(window)
        self.assertEqual(game.wait(timeout=10), 0, game.stderr.read())


if __name__ == "__main__":
    if missing_tools():
        print("skipped: no %s" % ", ".join(missing_tools()))
        sys.exit(SKIP)
    unittest.main()
