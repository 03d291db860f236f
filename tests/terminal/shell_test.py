#!/usr/bin/env python3
"""The command interpreter runs in the terminal's normal mode and the game comes back whole."""
import os
import stat
import sys
import unittest

from tmux_harness import Pane

DRIVER = sys.argv.pop(1)
WRAPPED = "stty -a > before; %s shell; echo $? > status" % DRIVER


class CommandInterpreter(unittest.TestCase):
    def test_the_shell_gets_the_normal_terminal_and_the_game_is_redrawn_after(self):
        with Pane(WRAPPED, env={"SHELL": "/bin/sh", "PS1": "shell$ "}) as pane:
            pane.wait_for_game()
            pane.wait_for_text("press a key")
            pane.send("Enter")
            pane.wait_for_text("shell$")
            pane.send("C-c")  # the shell's business, not the game's
            pane.send_text("stty -a > in_shell; exit\n")
            pane.wait_for_game()
            pane.wait_for(lambda t: t.strip() == "shell driver: press a key", what="the screen drawn anew")
            self.assertEqual(pane.wait_for_file("in_shell"), pane.wait_for_file("before"))
            pane.send("Enter")
            pane.wait_for_text("started: yes")
            pane.send("Enter")
            self.assertEqual(pane.wait_for_file("status").strip(), "0")

    def test_a_relative_shell_is_not_run_from_the_current_directory(self):
        with Pane(WRAPPED, env={"SHELL": "evil", "PS1": "shell$ "}) as pane:
            evil = pane.path("evil")
            with open(evil, "w") as f:
                f.write("#!/bin/sh\necho ran > %s\n" % pane.path("evil_ran"))
            os.chmod(evil, stat.S_IRWXU)
            pane.wait_for_game()
            pane.wait_for_text("press a key")
            pane.send("Enter")
            pane.wait_for_text("shell$")  # /bin/sh instead
            pane.send_text("exit\n")
            pane.wait_for_game()
            pane.send("Enter")
            pane.wait_for_text("started: yes")
            self.assertFalse(os.path.exists(pane.path("evil_ran")))


if __name__ == "__main__":
    unittest.main()
