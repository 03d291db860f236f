#!/usr/bin/env python3
"""Resizing the terminal redraws the game at once, and nothing of the old picture stays,
whatever the terminal clears with; too small a window hides it behind a
notice while the game keeps its state and the keys typed meanwhile."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from screen_compare import differences
from tmux_harness import Pane, script_screen

KRONOBAL, SCRIPT = sys.argv.pop(1), sys.argv.pop(1)
NOTICE = "80x24"


# Entries of tmux's own terminal without the capabilities a clear is made of, compiled
# into a folder of the test's own: ansi+cup and avatar have no clear either.
WITHOUT = {"tmux-256color": "", "kronobal-no-clear": "clear@", "kronobal-no-clear-nor-ed": "clear@, ed@"}


def terminfo_folder():
    folder = tempfile.mkdtemp(prefix="kronobal-terminfo-")
    source = os.path.join(folder, "entries.src")
    with open(source, "w") as f:
        for name, cancelled in WITHOUT.items():
            if cancelled:
                f.write("%s|tmux without %s,\n\t%s, use=tmux-256color,\n" % (name, cancelled, cancelled))
    subprocess.run(["tic", "-x", "-o", folder, source], check=True, capture_output=True, timeout=30)
    return folder


def outside(text, top, left, height=25, width=80):
    """What the pane shows outside the game's screen at `top`, `left`."""
    rows = text.split("\n")
    return "".join(row[:left] + row[left + width:] if top <= i < top + height else row for i, row in enumerate(rows))


class Resizing(unittest.TestCase):
    def test_a_larger_window_recentres_the_screen_at_once_clearing_the_rest(self):
        shot = script_screen(SCRIPT, "<Enter>")
        folder = terminfo_folder()
        self.addCleanup(shutil.rmtree, folder, True)
        for term in WITHOUT:
            with self.subTest(term), Pane(KRONOBAL, 80, 25, env={"TERM": term, "TERMINFO": folder}) as pane:
                pane.start_game()
                pane.send("Enter")
                pane.wait_for_text("Konec!")
                pane.resize(120, 40)
                text = pane.wait_for(lambda t: len(t.split("\n")) == 40 and "Konec!" in t.split("\n")[31])
                self.assertEqual(differences(pane.cells(), shot, 7, 20), [])
                self.assertEqual(outside(text, 7, 20).strip(), "", "nothing left of the picture before:\n" + text)
                pane.resize(80, 24)
                pane.wait_for(lambda t: len(t.split("\n")) == 24 and "Konec!" in t.split("\n")[23])
                self.assertEqual(differences(pane.cells(), shot, 0, 0, 2), [])

    def test_too_small_a_window_holds_the_keys_until_the_game_can_be_seen(self):
        with Pane(KRONOBAL, 80, 25) as pane:
            pane.start_game()
            pane.send("Enter")
            pane.wait_for_text("Konec!")
            for width, height in [(79, 25), (80, 23), (30, 10)]:
                with self.subTest(size="%dx%d" % (width, height)):
                    pane.resize(width, height)
                    pane.wait_for(lambda t: NOTICE in t and "Konec!" not in t, what="the notice")
            pane.send("s")  # north, typed blind: the game must not walk yet
            pane.resize(60, 20)
            text = pane.wait_for(lambda t: NOTICE in t, what="the notice")
            self.assertEqual(len(text.split("\n")), 20)
            pane.resize(80, 25)
            north = "\n".join(line.rstrip() for line in script_screen(SCRIPT, "<Enter> s")["text"])
            pane.wait_for(lambda t: t == north, what="the turn north of the start")

    def test_the_notice_speaks_the_language_of_the_game(self):
        # The Czech edition says it in English too; the English one only in English.
        english_intro = subprocess.run([SCRIPT, "--language", "en", "--time", "0", "<Space>"], capture_output=True,
                                       text=True, timeout=60).stdout.rstrip().split("\n")[-1]
        for language, intro_end, said in (("cs", None, ["Zvětši okno aspoň na 80x24.", "Please make the window 80x24."]),
                                          ("en", english_intro.strip()[-12:], ["Please make the window 80x24."])):
            with self.subTest(language), Pane("%s --language %s" % (KRONOBAL, language), 80, 25) as pane:
                if intro_end is None:
                    pane.start_game()
                else:
                    pane.start_game(intro_end=intro_end)
                pane.resize(60, 20)
                text = pane.wait_for(lambda t: NOTICE in t, what="the notice")
                self.assertEqual([line.strip() for line in text.split("\n") if line.strip()], said)

    def test_a_key_typed_behind_the_notice_is_not_played_until_the_game_shows(self):
        # The recording writes each key as the game takes it.
        with Pane(KRONOBAL + " --record game.keys", 80, 25) as pane:
            pane.start_game()
            pane.send("Enter")
            pane.wait_for_text("Konec!")
            pane.resize(60, 20)
            pane.wait_for(lambda t: NOTICE in t, what="the notice")
            pane.press("z")  # west, taken in and held
            with open(pane.path("game.keys")) as f:
                self.assertNotIn("> z", f.read(), "the game took the key unseen")
            pane.resize(80, 25)
            west = "\n".join(line.rstrip() for line in script_screen(SCRIPT, "<Enter> z")["text"])
            pane.wait_for(lambda t: t == west, what="the turn west of the start")
            with open(pane.path("game.keys")) as f:
                # The key, and the check of the turn screen it led to.
                self.assertRegex(f.read(), r"> z\n(<screen=[0-9a-f]{8}>\n)?$")


if __name__ == "__main__":
    unittest.main()
