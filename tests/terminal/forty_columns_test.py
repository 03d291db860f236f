#!/usr/bin/env python3
"""40-column cells are two terminal columns wide; each byte shows in the loaded font's code page."""
import sys
import unittest

from tmux_harness import Pane, pc_color

DRIVER = sys.argv.pop(1)


class FortyColumns(unittest.TestCase):
    def test_cells_are_doubled_and_drawn_in_the_code_page_of_the_font(self):
        with Pane(DRIVER + " screens") as pane:
            pane.wait_for_game()
            for font, first in [("game's font", "Č"), ("built-in font", "Ç")]:
                with self.subTest(font):
                    pane.wait_for(lambda t: t.startswith(first), what="the first row in the " + font)
                    cells = pane.cells()
                    row = cells[0]
                    self.assertEqual("".join(c.char for c in row[:10]), first + " a u   ♦ ")
                    for cell in row[:10]:
                        self.assertEqual((pc_color(cell.fg), pc_color(cell.bg)), (14, 1), cell)
                    self.assertEqual(pc_color(row[10].bg), 0)
                    self.assertEqual((cells[23][78].char, pc_color(cells[23][78].fg)), ("Z", 12))
                    self.assertEqual(cells[23][79].char, " ")
                    self.assertEqual(pane.tmux("display-message", "-p", "#{cursor_x} #{cursor_y} #{cursor_flag}")
                                     .split(), ["4", "11", "1"], "the cursor on the first half of its cell")
                    pane.send("Enter")


if __name__ == "__main__":
    unittest.main()
