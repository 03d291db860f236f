#!/usr/bin/env python3
"""Whatever stands in the game's folder under the font's name, the game starts, shows its
intro and plays: a real file of any length is its font, anything else is no font."""
import os
import sys
import unittest

from tmux_harness import INTRO_LAST_WORDS, TOP, Pane

KRONOBAL = os.path.abspath(sys.argv.pop(1))
# The pane's shell waits until the test has laid out the folder, and notes the terminal's
# mode before and after the game and the game's exit status.
GATED = ("while [ ! -e ready ]; do sleep 0.02; done; stty -a > before; %s " + KRONOBAL +
         "; echo $? > status; stty -a > after")
# Root opens every file: the game then runs as nobody, for whom a file of mode 0 is closed.
AS_NOBODY = "setpriv --reuid=65534 --regid=65534 --clear-groups" if os.geteuid() == 0 else ""
# In the game's font the intro's Czech letters show as such; in the built-in font as other
# characters.
CZECH_WORDS = "hodinky Větrov"


def copy_of_font(size):
    def make(path):
        with open(os.path.join(TOP, "zodid.fnt"), "rb") as f:
            font = f.read()
        with open(path, "wb") as f:
            f.write(font)
            f.truncate(size)  # past the font, zero bytes
    return make


def empty(path):
    open(path, "wb").close()


def unreadable(path):
    copy_of_font(8199)(path)
    os.chmod(path, 0)


CASES = [
    # name, what stands at zodid.fnt, whether the game takes it for its font
    ("a named pipe with no writer", os.mkfifo, False),
    ("a directory", os.mkdir, False),
    ("10 MB", copy_of_font(10 << 20), True),
    ("an empty file", empty, True),
    ("an unreadable file", unreadable, False),
]


class FontFile(unittest.TestCase):
    def test_the_game_starts_and_plays_whatever_the_font_file_is(self):
        panes = []
        try:
            for name, make, taken in CASES:
                pane = Pane(GATED % (AS_NOBODY if make is unreadable else ""))
                panes.append((name, taken, pane))
                make(pane.path("zodid.fnt"))
                os.chmod(pane.dir, 0o755)  # only the file's own mode may keep nobody out
                pane.send("Space")  # typed ahead, the key skips the whole title
                open(pane.path("ready"), "w").close()
            # Each step in every pane before the next, so that the games play side by side.
            for name, taken, pane in panes:
                with self.subTest(name):
                    pane.wait_for_game()
                    pane.wait_for_text(INTRO_LAST_WORDS)
                    self.assertEqual(CZECH_WORDS in pane.text(), taken, pane.text())
            for _, _, pane in panes:
                pane.wait_for_key_read()  # the intro's last pause throws keys away
            for key, answer in [("Enter", "Konec!"), ("Escape", "[A/N]")]:
                for _, _, pane in panes:
                    pane.send(key)
                for _, _, pane in panes:
                    pane.wait_for_text(answer)
            for _, _, pane in panes:
                pane.send("a")
            for name, _, pane in panes:
                with self.subTest(name):
                    self.assertEqual(pane.wait_for_file("status").strip(), "0")
                    self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
        finally:
            for _, _, pane in panes:
                pane.close()


if __name__ == "__main__":
    unittest.main()
