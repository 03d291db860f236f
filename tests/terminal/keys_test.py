#!/usr/bin/env python3
"""Keys typed in the terminal reach the game as the PC keys they are."""
import sys
import unittest

from tmux_harness import Pane, script_screen

KRONOBAL, SCRIPT = sys.argv.pop(1), sys.argv.pop(1)
WITH_STATUS = KRONOBAL + "; echo $? > status"


def screen_text(shot):
    return "\n".join(line.rstrip() for line in shot["text"])


class Keys(unittest.TestCase):
    def test_arrows_letters_esc_and_alt_act_as_on_the_pc(self):
        # Each step: the keys for tmux, the same keys in the script host's syntax.
        steps = [
            (["Enter"], "<Enter>"),
            (["Up"], "<Up>"),
            (["Down"], "<Down>"),
            (["Right"], "<Right>"),
            (["Left"], "<Left>"),
            (["s"], "s"),           # lower-case letters work like capitals
            (["j"], "j"),
            # Backspace, sent as DEL or as Ctrl-H, takes back the walk into the meadow.
            (["v"], "v"),
            (["BSpace"], "<Backspace>"),
            (["v"], "v"),
            (["C-h"], "<Backspace>"),
            # Alt+A has no character: no command here, and no yes at the quit question.
            # Taken as Esc and A it would quit.
            (["M-a"], "<Alt-A>"),
            (["Escape"], "<Esc>"),
            (["M-a"], "<Alt-A>"),
            (["Escape"], "<Esc>"),
            (["F1"], "<F1>"),       # no command: the question goes, the turn is redrawn
            # Ctrl-S and Ctrl-Q are keys too, not the terminal's flow control: Ctrl-S
            # would otherwise freeze the game's output until a Ctrl-Q.
            (["C-s"], "<Ctrl-S>"),
            (["c"], "c"),           # the things carried: a screen to draw
            (["C-q"], "<Ctrl-Q>"),  # the key that the list waits for
        ]
        with Pane(WITH_STATUS) as pane:
            pane.start_game()
            script_keys = ""
            for tmux_keys, keys in steps:
                script_keys += " " + keys
                expected = screen_text(script_screen(SCRIPT, script_keys))
                pane.send(*tmux_keys)
                pane.wait_for(lambda t: t == expected, what="the screen after " + script_keys)
            pane.quit()
            self.assertEqual(pane.wait_for_file("status").strip(), "0")

    def test_alpha_typed_as_a_character_wins_at_once(self):
        with Pane(WITH_STATUS) as pane:
            pane.start_game()
            pane.send("Enter")
            pane.wait_for_text("Konec!")
            pane.send_text("α")
            pane.wait_for_text("Kronobal II")  # the winning text, waiting for a key
            pane.send("Enter")
            pane.send("Space")  # waiting as the credits start: they are skipped
            self.assertEqual(pane.wait_for_file("status").strip(), "0")


if __name__ == "__main__":
    unittest.main()
