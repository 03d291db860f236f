#!/usr/bin/env python3
"""The game in every kind of terminal, and with its input gone: it plays where it can draw
and in plain lines where the terminal has no usable description, refuses in one line
without a terminal, never spins while it waits, and always gives the terminal back as it
was."""
import os
import sys
import unittest

from tmux_harness import INTRO_LAST_WORDS, Pane, cpu_used_while_waiting

KRONOBAL = os.path.abspath(sys.argv.pop(1))
# The pane's shell notes the terminal's mode before and after the game, the game's pid,
# what it says on standard error and its exit status.
WRAPPED = ("stty -a > before; sh -c 'echo $$ > pid; exec %s %%s' 2> errors; echo $? > status; "
           "stty -a > after") % KRONOBAL
NOT_A_TERMINAL = ("kronobal: standard input and output must be a terminal; for scripted play use "
                  "kronobal-script\n")
# A process waiting for input uses next to no CPU time; a spinning one about all of it.
IDLE_CPU_SECONDS = 0.1
NOTICE = "80x24"
# Plain lines not chosen: the player learns why, and what gives the full screen.
UNSET_TERM = ("kronobal: TERM is not set, so the game plays in plain lines; for the full screen set it, as in "
              "TERM=xterm-256color kronobal\n")
UNKNOWN_TERM = ("kronobal: this system has no terminfo entry for TERM '%s', so the game plays in plain lines; for "
                "the full screen install one or run TERM=xterm-256color kronobal\n")


class TerminalKinds(unittest.TestCase):
    def test_each_terminal_is_played_or_refused_and_given_back_as_it_was(self):
        cases = [
            # name, TERM (None: unset), how standard input is redirected, the one line of
            # refusal (None: the game plays), what it says on standard error when it plays
            ("TERM unset", None, "", None, UNSET_TERM),
            ("TERM unknown", "no-such-terminal", "", None, UNKNOWN_TERM % "no-such-terminal"),
            ("TERM of control bytes", "bad\x1b[2Jterm", "", None, UNKNOWN_TERM % "bad\\x1B[2Jterm"),
            ("TERM=dumb", "dumb", "", None, ""),
            ("TERM=vt100", "vt100", "", None, ""),
            ("TERM=linux", "linux", "", None, ""),
            ("input closed", "tmux-256color", "<&-", NOT_A_TERMINAL, None),
            ("input at its end", "tmux-256color", "< /dev/null", NOT_A_TERMINAL, None),
        ]
        panes = []
        try:
            for name, term, redirection, refusal, said in cases:
                pane = Pane(WRAPPED % redirection, env={"TERM": term})
                pane.send("Space")  # typed ahead, the key skips the whole title
                panes.append((name, refusal, pane))
            saying = {name: said for name, _, _, _, said in cases}
            playing = [(name, pane) for name, refusal, pane in panes if refusal is None]
            for name, refusal, pane in panes:
                if refusal is None:
                    continue
                with self.subTest(name):
                    self.assertEqual(pane.wait_for_file("status").strip(), "1")
                    with open(pane.path("errors")) as f:
                        self.assertEqual(f.read(), refusal)
                    self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
            # Neither vt100 nor linux has an alternate screen: the intro shows where the
            # shell was; plain lines follow the shell's too.
            for name, pane in playing:
                with self.subTest(name):
                    pane.wait_for_text(INTRO_LAST_WORDS)
                    pane.wait_for_key_read()  # the intro's last pause throws keys away
                    pid = int(pane.wait_for_file("pid"))
                    self.assertLess(cpu_used_while_waiting(pid, 0.5), IDLE_CPU_SECONDS, "waits without spinning")
            for key, answer in [("Enter", "Konec!"), ("Escape", "[A/N]")]:
                for name, pane in playing:
                    pane.send(key)
                for name, pane in playing:
                    with self.subTest(name):
                        pane.wait_for_text(answer)
            for name, pane in playing:
                pane.send("a")
            for name, pane in playing:
                with self.subTest(name):
                    self.assertEqual(pane.wait_for_file("status").strip(), "0")
                    self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
                    with open(pane.path("errors")) as f:
                        self.assertEqual(f.read(), saying[name])
        finally:
            for _, _, pane in panes:
                pane.close()

    def test_a_terminal_of_one_cell_waits_quietly_for_a_larger_window_and_then_plays(self):
        with Pane(WRAPPED % "", 1, 1) as pane:
            pane.send("Space")  # held back until the game can be seen
            pane.wait_for_game()
            pid = int(pane.wait_for_file("pid"))
            # The title goes on behind the notice, drawing nothing.
            self.assertLess(cpu_used_while_waiting(pid, 0.5), IDLE_CPU_SECONDS, "waits without spinning")
            # A single cell holds no notice (curses cannot write the last cell of a
            # terminal without scrolling it): it shows as soon as there is room for it.
            pane.resize(30, 2)
            pane.wait_for_text(NOTICE)
            pane.resize(80, 25)
            # The held key ends the title once its round has flown.
            pane.wait_for_text(INTRO_LAST_WORDS, timeout=20)
            pane.wait_for_key_read()  # the intro's last pause throws keys away
            pane.send("Enter")
            pane.wait_for_text("Konec!")
            pane.quit()
            self.assertEqual(pane.wait_for_file("status").strip(), "0")
            # The same modes, in the window's new size.
            self.assertEqual(pane.wait_for_file("after").replace("rows 25; columns 80;", "rows 1; columns 1;"),
                             pane.wait_for_file("before"))


if __name__ == "__main__":
    unittest.main()
