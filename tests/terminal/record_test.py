#!/usr/bin/env python3
"""A game played in a terminal with --record replays with kronobal-script to the same
screen, the watch's time included; the recording never overwrites a file nor follows a
symbolic link."""
import json
import os
import re
import shutil
import subprocess
import sys
import time
import unittest

from screen_compare import differences
from tmux_harness import TOP, Pane, at_a_failed_shell

KRONOBAL, SCRIPT = sys.argv[1:3]
del sys.argv[1:3]


class Recording(unittest.TestCase):
    def test_a_recorded_game_replays_to_the_same_screen(self):
        with Pane("%s --record game.keys; echo $? > status" % KRONOBAL) as pane:
            shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
            started = time.time()
            pane.start_game()
            pane.send("Enter")
            pane.wait_for_text("Věci, které vidíš:")
            for _ in range(3):  # the cigarettes, the matches, the watch
                pane.press("e")
                pane.wait_for_text("O co máš zájem?")
                pane.press("a")
                pane.press("Enter")
            # Time itself is under test here: the watch shows the real time that has passed
            # since the start, and the replay must show the same.
            time.sleep(1.1)
            pane.send("u")
            pane.wait_for_text("Kterou věc chceš použít?")
            pane.press("c")
            pane.wait_for_text("Je právě:")
            shown = pane.lines()
            with open(pane.path("game.keys")) as f:
                recorded = f.read()
            # The recording is complete while the game still runs: every key is written at once.
            self.assertTrue(recorded.endswith("ms> c\n"), recorded)
            replayed = subprocess.run([SCRIPT, "-f", "game.keys"], cwd=pane.dir, capture_output=True, text=True,
                                      timeout=60)
        self.assertEqual(replayed.returncode, 2, replayed.stderr)  # the keys ran out, as the game waits
        rows = replayed.stdout.split("\n")
        self.assertTrue(rows[0].startswith("@ keys="), rows[0])
        self.assertEqual([r.rstrip() for r in rows[1:26]], [line.rstrip() for line in shown])

        lines = recorded.splitlines()
        self.assertTrue(lines[0].startswith("# "))
        self.assertRegex(lines[1], r"^<version=\d+\.\d+\.\d+>$")
        self.assertEqual(lines[2], "<language=cs>")
        start = int(re.fullmatch(r"<time=(\d+)>", lines[3]).group(1))
        self.assertLessEqual(abs(start - started), 5)
        # The keys, and at each turn screen its check.
        keys = [line for line in lines[4:] if not re.fullmatch(r"<screen=[0-9a-f]{8}>", line)]
        self.assertGreater(len(lines) - 4 - len(keys), 1)
        self.assertTrue(all(re.fullmatch(r"<\+\d+ms> \S+", line) for line in keys), keys)
        self.assertEqual([line.split()[1] for line in keys][-3:], ["<Enter>", "u", "c"])

    def test_a_boss_key_shell_that_cannot_start_replays_as_it_was_played(self):
        # The shell is a file that only starts like a program: the game's own message and
        # a wait for C, which the replay must take too.
        with at_a_failed_shell("%s --record game.keys; echo $? > status" % KRONOBAL) as pane:
            for key in ("x", "s", "c", "e"):  # only the C ends the message; the e is a turn's
                pane.press(key)
            pane.wait_for_text("[C].....Hodinky")  # the menu drawn to its last line break
            cells = pane.cells()
            with open(pane.path("game.keys")) as f:
                recorded = f.read()
            replayed = subprocess.run([SCRIPT, "--json", "-f", "game.keys"], cwd=pane.dir, capture_output=True,
                                      text=True, timeout=60)
        # The a is the turn screen's key, checked once the screen had its menu line.
        self.assertRegex(recorded, r"ms> a\n(<screen=[0-9a-f]{8}>\n)?<shell=failed>\n")
        self.assertEqual(replayed.returncode, 2, replayed.stderr)
        shot = json.loads(replayed.stdout.splitlines()[-1])
        self.assertEqual(differences(cells, shot), [], "\n".join(shot["text"]) + "\n" + recorded)

    def test_an_existing_file_or_a_symbolic_link_is_refused_and_left_as_it_was(self):
        for name in ("existing", "link", "dangling"):
            # The game starts once the files are there.
            command = "until [ -e go ]; do sleep 0.05; done; %s --record %s 2> err; echo $? > status"
            with self.subTest(name=name), Pane(command % (KRONOBAL, name)) as pane:
                with open(pane.path("existing"), "w") as f:
                    f.write("keep me\n")
                os.symlink("existing", pane.path("link"))
                os.symlink("nowhere", pane.path("dangling"))
                open(pane.path("go"), "w").close()
                self.assertEqual(pane.wait_for_file("status").strip(), "73")
                with open(pane.path("err")) as f:
                    error = f.read()
                self.assertRegex(error, r"^kronobal: cannot record to %s: [^\n]+\n$" % name)
                with open(pane.path("existing")) as f:
                    self.assertEqual(f.read(), "keep me\n")
                self.assertFalse(os.path.lexists(pane.path("nowhere")))


if __name__ == "__main__":
    unittest.main()
