#!/usr/bin/env python3
"""The boss key in the real game with whatever $SHELL the player has: a usable one runs,
anything else gives /bin/sh, one that fails hands the game back at once, one that cannot
start at all, and any under --no-shell, gets the game's own message; the game comes back to the same turn every time
and gives the terminal back as it was."""
import os
import shutil
import stat
import sys
import tempfile
import unittest

from tmux_harness import INTRO_LAST_WORDS, Pane, cpu_used_while_waiting

KRONOBAL = os.path.abspath(sys.argv.pop(1))
# The pane's shell waits until the test has laid out the pane's folder, and notes the
# terminal's mode before and after the game, the game's pid and its exit status, and stays
# for the test to look at the terminal.
GATED = ("while [ ! -e ready ]; do sleep 0.02; done; stty -a > before; "
         "sh -c 'echo $$ > pid; exec %s %%s'; echo $? > status; stty -a > after; sleep 60") % KRONOBAL
PROMPT = "boss$ "
# Shown in the built-in font, which the game has put back for the shell by then.
NO_MEMORY = "Není dostatek pam"


def script(path, text, mode):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)
    return path


class BossKeyShells(unittest.TestCase):
    def test_the_boss_key_survives_every_kind_of_shell_variable(self):
        scratch = tempfile.mkdtemp(prefix="kronobal-shells-")
        self.addCleanup(shutil.rmtree, scratch, True)

        def ran(name):
            return "#!/bin/sh\necho ran > %s/%s_ran\n" % (scratch, name)

        notes = script(os.path.join(scratch, "notes"), ran("notes"), 0o644)
        # It leaves the terminal in raw mode, its cursor hidden, a scroll region set and the
        # alternate screen on, as a crashing program might.
        failing = script(os.path.join(scratch, "failing"),
                         ran("failing") + "stty raw -echo\nprintf '\\033[?25l\\033[5;10r\\033[?1049h'\nexit 3\n",
                         stat.S_IRWXU)
        usable = script(os.path.join(scratch, "usable"), ran("usable"), stat.S_IRWXU)
        unstartable = script(os.path.join(scratch, "unstartable"), "#!/no/such/interpreter\n", stat.S_IRWXU)
        cases = [
            # name, $SHELL (None: unset), what the boss key leads to, the game's arguments
            ("unset", None, "sh", ""),
            ("missing", os.path.join(scratch, "missing"), "sh", ""),
            ("not executable", notes, "sh", ""),
            ("a directory", scratch, "sh", ""),
            ("relative", "evil", "sh", ""),  # an executable "evil" stands in the game's folder
            ("a program that fails", failing, "fails", ""),
            ("a program that cannot start", unstartable, "no memory", ""),
            ("a usable program under --no-shell", usable, "no memory", "--no-shell"),
        ]
        panes = []
        try:
            for name, shell, outcome, arguments in cases:
                pane = Pane(GATED % arguments, env={"SHELL": shell, "PS1": PROMPT})
                panes.append((name, outcome, pane))
                script(pane.path("evil"), ran("evil"), stat.S_IRWXU)
                pane.send("Space")  # typed ahead, the key skips the whole title
                open(pane.path("ready"), "w").close()
            # Each step in every pane before the next, so that the games play side by side.
            for _, _, pane in panes:
                pane.wait_for_game()
                pane.wait_for_text(INTRO_LAST_WORDS)
            for _, _, pane in panes:
                pane.wait_for_key_read()  # the intro's last pause throws keys away
            turns = {}
            for _, _, pane in panes:
                pane.send("Enter")
            for name, _, pane in panes:
                turns[name] = pane.wait_for_text("Konec!")
                pane.send("a")
            for name, outcome, pane in panes:
                with self.subTest(name):
                    if outcome == "sh":
                        pane.wait_for_text(PROMPT.strip())
                        self.assertEqual(pane.tmux("display-message", "-p", "#{alternate_on}").strip(), "0",
                                         "the shell has the normal screen")
                        pane.send_text("exit\n")
                    elif outcome == "fails":
                        pane.wait_for_file(os.path.join(scratch, "failing_ran"))  # and back at once
                    else:
                        pane.wait_for_text(NO_MEMORY)
                        pid = int(pane.wait_for_file("pid"))
                        self.assertLess(cpu_used_while_waiting(pid, 0.5), 0.1, "waiting for C without spinning")
                        pane.press("k")  # only C goes on
                        pane.press("Escape")
                        self.assertIn(NO_MEMORY, pane.text())
                        pane.send("c")
            for name, _, pane in panes:
                with self.subTest(name):
                    pane.wait_for(lambda t: t == turns[name], what="the same turn drawn anew")
                    pane.send("k")
            for name, _, pane in panes:
                with self.subTest(name):
                    pane.wait_for_text("[A/N]")
                    pane.send("a")
            for name, _, pane in panes:
                with self.subTest(name):
                    self.assertEqual(pane.wait_for_file("status").strip(), "0")
                    self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
                    self.assertEqual(
                        pane.tmux("display-message", "-p",
                                  "#{alternate_on} #{cursor_flag} #{scroll_region_upper} #{scroll_region_lower}").split(),
                        ["0", "1", "0", "24"], "out of the alternate screen, the cursor shown, the whole screen scrolling")
            self.assertEqual(sorted(os.listdir(scratch)), ["failing", "failing_ran", "notes", "unstartable", "usable"],
                             "only the failing program ran")
        finally:
            for _, _, pane in panes:
                pane.close()


if __name__ == "__main__":
    unittest.main()
