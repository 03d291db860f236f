#!/usr/bin/env python3
"""The game in plain lines (TERM=dumb) as a player hears it through a screen reader: what it
writes, as tmux's pipe-pane logs it. The title's lines once each as they land, never a
letter in flight; keys typed ahead lose no screen: each is written, in the order played."""
import os
import shutil
import sys
import time
import unittest

from tmux_harness import INTRO_LAST_WORDS, TOP, Pane

KRONOBAL = os.path.abspath(sys.argv.pop(1))
TITLE_LINES = ["Kronobal", "Tak trochu poblázněná textová hra z Česka.", "(C) Rýčsoft, všechna práva vykopána"]
FIRST_TURN = "Ocitl ses v neznámém čase na neznámém místě."
SOUTH_OF_IT = "Tady se cesta rozbočuje."  # location 4, one step south
QUESTION = "Opravdu chceš zkončit tuto nádhernou hru? [A/N]"


class PlainPlay(unittest.TestCase):
    def start(self):
        pane = Pane(KRONOBAL + "; echo $? > status", env={"TERM": "dumb"}, gated=True)
        self.addCleanup(pane.close)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
        pane.tmux("pipe-pane", "-o", "cat >> %s" % pane.path("written"))
        self.pane = pane
        self.read_to = 0
        return pane

    def written(self):
        try:
            with open(self.pane.path("written"), "rb") as f:
                return f.read().decode(errors="replace").replace("\r\n", "\n")
        except FileNotFoundError:
            return ""

    def lines_until(self, last, timeout=15):
        """The lines written since the last call, up to the one holding `last`."""
        end = time.monotonic() + timeout
        while True:
            text = self.written()
            at = text.find(last, self.read_to)
            if at >= 0:
                stop = text.find("\n", at)
                lines = [line.rstrip() for line in text[self.read_to:stop].split("\n")]
                self.read_to = stop + 1
                return lines
            if time.monotonic() > end:
                self.fail("%r never written; after what was read, the game wrote:\n%s" % (last, text[self.read_to:]))
            time.sleep(0.02)

    def assert_in_order(self, lines, wanted):
        """Each of `wanted` in a line of its own, in this order, each once."""
        found = [next((i for i, line in enumerate(lines) if want in line), -1) for want in wanted]
        self.assertNotIn(-1, found, "all of %r in:\n%s" % (wanted, "\n".join(lines)))
        self.assertEqual(found, sorted(found), "in the order played:\n%s" % "\n".join(lines))
        for want in wanted:
            self.assertEqual(sum(want in line for line in lines), 1, "%r once in:\n%s" % (want, "\n".join(lines)))

    def test_the_title_shows_each_line_once_it_has_landed(self):
        pane = self.start()
        open(pane.path("ready"), "w").close()
        lines = self.lines_until(TITLE_LINES[-1])
        # Centred, and between two lines the screen cleared: an empty line.
        self.assertEqual([line.strip() for line in lines], [TITLE_LINES[0], "", TITLE_LINES[1], "", TITLE_LINES[2]])
        pane.send("Space")
        self.lines_until(INTRO_LAST_WORDS)
        pane.wait_for_key_read()  # the intro's last pause throws keys away
        pane.send("Enter")
        self.lines_until(FIRST_TURN)
        pane.quit()
        self.assertEqual(pane.wait_for_file("status").strip(), "0")

    def test_keys_typed_ahead_write_every_screen_they_pass(self):
        pane = self.start()
        pane.send("Space")  # typed ahead, the key skips the whole title
        open(pane.path("ready"), "w").close()
        self.lines_until(INTRO_LAST_WORDS)
        pane.wait_for_key_read()  # the intro's last pause throws keys away
        cases = [
            # keys typed at once, what the game writes for them in order
            (["Enter", "k"], [FIRST_TURN, "Můžeš jít na:", QUESTION]),
            (["n"], [FIRST_TURN]),
            (["s", "j"], [SOUTH_OF_IT, FIRST_TURN]),
        ]
        for keys, wanted in cases:
            with self.subTest(keys=keys):
                pane.send(*keys)
                self.assert_in_order(self.lines_until(wanted[-1]), wanted)
        pane.quit()
        self.assertEqual(pane.wait_for_file("status").strip(), "0")
        self.assertNotIn("\x1b", self.written())


if __name__ == "__main__":
    unittest.main()
