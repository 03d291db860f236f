#!/usr/bin/env python3
"""The first turn screen in terminals of several sizes, against the script host's snapshot."""
import sys
import unittest

from screen_compare import differences
from tmux_harness import Pane, script_screen

KRONOBAL, SCRIPT = sys.argv.pop(1), sys.argv.pop(1)


class FirstTurnScreen(unittest.TestCase):
    def test_matches_the_script_host_cell_for_cell_at_every_size(self):
        shot = script_screen(SCRIPT, "<Enter>")
        # width, height, pane row of the first row shown, pane column of column 1, first row shown
        for width, height, top, left, first_row in [
            (80, 25, 0, 0, 1),
            (120, 40, 7, 20, 1),   # centred
            (81, 26, 0, 0, 1),     # an odd margin goes below and to the right
            (80, 24, 0, 0, 2),     # the top row is the one given up
        ]:
            with self.subTest(size="%dx%d" % (width, height)), Pane(KRONOBAL, width, height) as pane:
                pane.start_game()
                pane.send("Enter")
                pane.wait_for_text("Konec!")
                self.assertEqual(differences(pane.cells(), shot, top, left, first_row), [])
                lines = pane.lines()
                margin = lines[:top] + lines[top + 26 - first_row:]
                margin += [line[:left] + line[left + 80:] for line in lines[top:top + 26 - first_row]]
                self.assertEqual("".join(margin).strip(), "", "the margins stay empty")


if __name__ == "__main__":
    unittest.main()
