#!/usr/bin/env python3
"""How the screen looks on terminals with fewer means: 8 colours, no colour, no UTF-8."""
import sys
import unicodedata
import unittest

from tmux_harness import Pane, script_screen

KRONOBAL, SCRIPT = sys.argv.pop(1), sys.argv.pop(1)
HIGHLIGHT_COLORS = {12, 14}  # yellow and light red: the game's ~ highlights
TERMINAL_OF_PC = [0, 4, 2, 6, 1, 5, 3, 7]


def first_turn(pane):
    pane.start_game()
    pane.send("Enter")
    pane.wait_for_text("Konec!")
    return pane.cells()


def visible_cells(cells, shot):
    """(pane cell, the PC's text colour) for every cell that shows a character."""
    for row in range(25):
        for column in range(80):
            if shot["text"][row][column] != " ":
                yield cells[row][column], int(shot["fg"][row][column], 16)


class Rendering(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shot = script_screen(SCRIPT, "<Enter>")

    def test_an_8_colour_terminal_shows_bright_text_colours_as_bold(self):
        with Pane(KRONOBAL, env={"TERM": "xterm"}) as pane:
            cells = first_turn(pane)
        wrong = [(cell, fg) for cell, fg in visible_cells(cells, self.shot)
                 if (cell.fg, cell.bold, cell.bg) != (TERMINAL_OF_PC[fg & 7], fg >= 8, 0)]
        self.assertEqual(wrong, [])

    def test_no_color_shows_no_colour_and_the_highlights_in_bold(self):
        with Pane(KRONOBAL, env={"NO_COLOR": "1"}) as pane:
            cells = first_turn(pane)
        self.assertEqual({(c.fg, c.bg) for row in cells for c in row}, {(None, None)})
        wrong = [(cell, fg) for cell, fg in visible_cells(cells, self.shot)
                 if cell.bold != (fg in HIGHLIGHT_COLORS)]
        self.assertEqual(wrong, [])

    def test_an_ascii_locale_shows_the_letters_without_their_accents(self):
        # Without the game's font the PC shows its built-in characters (æ, ¿ and ⌐ among them).
        special = {"æ": "a", "¿": "?", "⌐": "-"}

        def unaccented(c):
            base = "".join(b for b in unicodedata.normalize("NFD", c) if not unicodedata.combining(b))
            return special.get(c, base)

        expected = "\n".join("".join(map(unaccented, line)).rstrip() for line in self.shot["text"])
        self.assertTrue(expected.isascii())
        with Pane(KRONOBAL, env={"LANG": "C", "LC_ALL": "C"}) as pane:
            pane.start_game()
            pane.send("Enter")
            pane.wait_for(lambda t: t == expected, what="the turn screen in ASCII")


if __name__ == "__main__":
    unittest.main()
