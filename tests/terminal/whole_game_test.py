#!/usr/bin/env python3
"""The real game in a terminal from the title to the credits, with the game's font, and
its boss key handing the terminal to the player's shell and taking it back."""
import os
import shutil
import stat
import sys
import tempfile
import time
import unittest

from tmux_harness import TOP, Pane, assert_given_back

KRONOBAL = sys.argv.pop(1)
# The pane stays open after the game for a look at how it left the terminal.
WITH_STATUS = "stty -a > before; %s; echo $? > status; stty -a > after; exec sleep 60" % KRONOBAL


class WholeGame(unittest.TestCase):
    def test_from_the_title_to_the_credits_every_czech_letter_shows_right(self):
        with Pane(WITH_STATUS) as pane:
            shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
            pane.start_game()
            pane.wait_for_text("Po letech bádání, pokusů a hlavně omylů")
            pane.send("Enter")
            pane.wait_for_text("Můžeš jít na:")
            pane.wait_for_text("Věci, které vidíš:")
            pane.send_text("α")
            pane.wait_for_text("Medailonek zapadl do stroje přesně")
            pane.send("Enter")
            # The credits fly in 40 columns, every cell two terminal columns wide.
            pane.wait_for(lambda t: "Kronobal" in t.replace(" ", ""), timeout=20, what="the title line")
            pane.wait_for(lambda t: "poděkování" in t.replace(" ", ""), timeout=20, what="the first credit")
            pane.send("Space")
            self.assertEqual(pane.wait_for_file("status", timeout=20).strip(), "0")
            assert_given_back(self, pane)

    def test_the_boss_key_gives_the_shell_the_terminal_as_it_was_and_the_game_comes_back(self):
        scratch = tempfile.mkdtemp(prefix="kronobal-shell-")
        self.addCleanup(shutil.rmtree, scratch, True)
        shell = os.path.join(scratch, "shell")
        with open(shell, "w") as f:
            f.write("#!/bin/sh\nstty -a > %s/inside\necho done > %s/ran\n" % (scratch, scratch))
        os.chmod(shell, stat.S_IRWXU)
        with Pane(WITH_STATUS, env={"SHELL": shell}) as pane:
            pane.start_game()
            pane.send("Enter")
            first = pane.wait_for_text("Konec!")
            pane.send("a")
            end = time.monotonic() + 10
            while not os.path.exists(os.path.join(scratch, "ran")) and time.monotonic() < end:
                time.sleep(0.05)
            with open(os.path.join(scratch, "inside")) as f:
                self.assertEqual(f.read(), pane.wait_for_file("before"), "the shell gets the terminal as it was")
            pane.wait_for(lambda t: t == first, what="the same turn drawn anew")
            pane.quit("k")
            self.assertEqual(pane.wait_for_file("status").strip(), "0")
            assert_given_back(self, pane)


if __name__ == "__main__":
    unittest.main()
