#!/usr/bin/env python3
"""The real game in English in a terminal: kronobal --language en plays the English
walkthrough, one key at each key read, every screen it waits on the one kronobal-script
--language en shows at that wait, to the win and the English credits."""
import json
import os
import re
import shutil
import subprocess
import sys
import unittest

from tmux_harness import TOP, Pane, assert_given_back

KRONOBAL, SCRIPT = sys.argv[1:3]
del sys.argv[1:3]
WALKTHROUGH = os.path.join(TOP, "scripts", "walkthrough-en.keys")
TMUX_NAMES = {"Space": "Space", "Enter": "Enter"}
WITH_STATUS = "stty -a > before; %s --language en; echo $? > status; stty -a > after; exec sleep 60" % KRONOBAL


def walkthrough_keys():
    """The English walkthrough's keys as tmux send-keys names (its directive left out)."""
    keys = []
    with open(WALKTHROUGH) as f:
        for line in f:
            for token in re.findall(r"<(\w+)>|<[^>]*>|(\S)", line.split("#")[0]):
                if token[0]:
                    keys.append(TMUX_NAMES[token[0]])
                elif token[1]:
                    keys.append(token[1])
    return keys


def first_credit_line():
    """The English column of the credits' first line, as the source has it."""
    with open(os.path.join(TOP, "screen", "title_texts.h"), encoding="utf-8") as f:
        source = f.read()
    credits = source[source.index("credit_lines"):]
    return re.findall(r'"([^"]*)"_k', credits)[1]


def rows(text_rows):
    return [row.rstrip() for row in text_rows]


class English(unittest.TestCase):
    def test_the_english_walkthrough_plays_to_the_english_credits(self):
        keys = walkthrough_keys()
        with Pane(WITH_STATUS) as pane:
            shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
            done = subprocess.run([SCRIPT, "--time", "0", "--every-key", "--json", "-f", WALKTHROUGH], cwd=pane.dir,
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            expected = [json.loads(line) for line in done.stdout.splitlines()]
            self.assertEqual(len(expected), len(keys) - 1, "a screen at each wait, and the last")
            intro = [row for row in rows(expected[0]["text"]) if row]
            pane.start_game(intro_end=intro[-1][-12:])
            for number, key in enumerate(keys[1:-1], 1):
                pane.wait_for_key_read()
                self.assertEqual(rows(pane.lines()), rows(expected[number - 1]["text"]), "at wait %d" % number)
                # The key after the winning text starts the credits, which wait for no key.
                if number < len(keys) - 2:
                    pane.press(key)
                else:
                    pane.send(key)
            # The last key ends the credits, which fly until one comes: the title, then the first.
            credit = first_credit_line().replace(" ", "")
            pane.wait_for(lambda t: credit in t.replace(" ", ""), timeout=30, what="the first English credit")
            pane.send(keys[-1])
            self.assertEqual(pane.wait_for_file("status", timeout=20).strip(), "0")
            assert_given_back(self, pane)


if __name__ == "__main__":
    unittest.main()
