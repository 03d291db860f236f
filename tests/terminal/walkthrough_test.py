#!/usr/bin/env python3
"""The whole walkthrough, played in tmux on the game with its time virtual (the driver's
quick mode): the bytes the terminal host sends, as tmux's screen shows them, are the
script host's screens cell and colour for cell and colour at every wait for a key; and
with TERM=dumb the same walkthrough plays to the win in plain lines, with no escape
byte, each turn's text once and in reading order, the credits after it."""
import json
import os
import re
import shutil
import subprocess
import sys
import time
import unittest

from screen_compare import differences
from tmux_harness import TOP, Pane

DRIVER, SCRIPT = sys.argv[1:3]
del sys.argv[1:3]
WALKTHROUGH = os.path.join(TOP, "scripts", "walkthrough.keys")
TMUX_NAMES = {"Space": "Space", "Enter": "Enter"}


def walkthrough_keys():
    """The walkthrough's keys as tmux send-keys names."""
    keys = []
    with open(WALKTHROUGH) as f:
        for line in f:
            for token in re.findall(r"<(\w+)>|(\S)", line.split("#")[0]):
                keys.append(TMUX_NAMES[token[0]] if token[0] else token[1])
    return keys


def script_screens(folder):
    """kronobal-script's screen at each wait for a key, the game's own font beside it."""
    result = subprocess.run([SCRIPT, "--time", "0", "--every-key", "--json", "-f", WALKTHROUGH], cwd=folder,
                            capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    return [json.loads(line) for line in result.stdout.splitlines()]


def wait_for_screen(pane, number, timeout=10):
    """The driver's screen at its wait number `number`, once it has written it."""
    path = pane.path("screen-%d" % number)
    end = time.monotonic() + timeout
    while not os.path.exists(path):
        if time.monotonic() > end:
            raise AssertionError("no wait number %d; the pane shows:\n%s" % (number, pane.text()))
        time.sleep(0.01)
    with open(path) as f:
        return json.load(f)


def same_screen(a, b):
    return all(a[key] == b[key] for key in ("text", "fg", "bg", "cols", "cursor", "cursor_visible"))


class Walkthrough(unittest.TestCase):
    def setUp(self):
        self.keys = walkthrough_keys()

    def start(self, env=None):
        pane = Pane("%s quick; echo $? > status" % DRIVER, env=env, gated=True)
        self.addCleanup(pane.close)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
        return pane

    def play(self, pane, at_each_wait):
        """Types the walkthrough, one key at each wait, after at_each_wait(number, screen)."""
        open(pane.path("ready"), "w").close()
        # Typed once the game has the terminal, or the terminal would echo it.
        pane.wait_for_file("playing")
        pane.send(self.keys[0])
        for number, key in enumerate(self.keys[1:-1], 1):
            at_each_wait(number, wait_for_screen(pane, number))
            pane.send(key)
        # The last key ends the credits, which fly until one comes.
        pane.send(self.keys[-1])
        self.assertEqual(pane.wait_for_file("status").strip(), "0")

    def test_the_bytes_sent_show_the_script_hosts_screens_in_tmux(self):
        pane = self.start()
        expected = script_screens(pane.dir)

        def compare(number, screen):
            self.assertTrue(same_screen(screen, expected[number - 1]), "wait %d is the script host's" % number)
            end = time.monotonic() + 5
            while differences(pane.cells(), screen):
                if time.monotonic() > end:
                    self.fail("at wait %d, before the key %r, tmux shows:\n%s" % (
                        number, self.keys[number], "\n".join(differences(pane.cells(), screen)[:10])))
                time.sleep(0.02)

        self.play(pane, compare)
        self.assertEqual(len(expected), len(self.keys) - 1, "a screen at each wait, and the last")

    def test_in_plain_lines_the_walkthrough_plays_to_the_win_each_text_once_in_order(self):
        pane = self.start(env={"TERM": "dumb"})
        written = pane.path("written")
        pane.tmux("pipe-pane", "-o", "cat >> %s" % written)
        segments = []
        previous = []

        def read_written():
            with open(written, "rb") as f:
                return f.read()

        def collect(number, screen):
            # As a listener hears a row: no blanks at its ends, a menu's leader dots a dash.
            rows = [re.sub(r" *\.{4,} *", " – ", row).strip() for row in screen["text"]]
            new = [row for row in rows if row and row not in previous]
            # What the game wrote at this wait: at least the lines not on the screen before.
            end = time.monotonic() + 5
            while True:
                segment = read_written()[sum(len(s) for s in segments):]
                lines = segment.decode().replace("\r\n", "\n").split("\n")[:-1]
                if not [row for row in new if row not in lines]:
                    # ...and all of it: the game waits for its key, the copy has caught up.
                    pane.wait_until_quiet()
                    segment = read_written()[sum(len(s) for s in segments):]
                    lines = segment.decode().replace("\r\n", "\n").split("\n")[:-1]
                    break
                if time.monotonic() > end:
                    self.fail("wait %d: the new lines %r are not in what the game wrote:\n%s" % (
                        number, [row for row in new if row not in lines], "\n".join(lines)))
                time.sleep(0.01)
            segments.append(segment)
            if number > 1:  # the title's lines come before the intro's
                shown = iter(rows)
                self.assertTrue(all(line == "" or line in shown for line in lines),
                                "wait %d: lines in the screen's order, each once:\n%s" % (number, "\n".join(lines)))
            previous[:] = rows

        self.play(pane, collect)
        everything = read_written()
        self.assertNotIn(b"\x1b", everything)
        self.assertEqual(everything.decode().count("Medailonek zapadl do stroje přesně"), 1)
        # The credits fly after the win, each line written once it has landed.
        after_the_win = everything.decode().split("Medailonek zapadl do stroje přesně")[1]
        self.assertIn("Zvláštní poděkování patří:\n", after_the_win.replace("\r\n", "\n"))


if __name__ == "__main__":
    unittest.main()
