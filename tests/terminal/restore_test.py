#!/usr/bin/env python3
"""However the game ends, the terminal is given back as it was."""
import os
import signal
import sys
import time
import unittest
import uuid

from tmux_harness import Pane, processes_marked, script_screen, wait_until_gone

KRONOBAL, SCRIPT = sys.argv.pop(1), sys.argv.pop(1)
# The pane's shell notes the terminal's mode before and after the game, and the game's
# pid and exit status. It ignores the signals that end the game, to outlive it.
WRAPPED = ("ulimit -c 0; trap '' HUP INT QUIT; stty -a > before; "
           "env --default-signal=HUP,INT,QUIT sh -c 'echo $$ > pid; exec %s'; echo $? > status; "
           "stty -a > after 2>/dev/null; sleep 60") % KRONOBAL


def start(pane):
    pane.start_game()
    pane.send("Enter")
    pane.wait_for_text("Konec!")
    return int(pane.wait_for_file("pid"))


class GivingTheTerminalBack(unittest.TestCase):
    def test_a_signal_ends_the_game_cleanly_restores_the_terminal_and_ends_the_process_by_it(self):
        # The shell sees 128 + the signal's number, so a script running the game stops on Ctrl-C.
        for name, number, stop in [
            ("SIGTERM", signal.SIGTERM, lambda pane, pid: os.kill(pid, signal.SIGTERM)),
            ("SIGHUP", signal.SIGHUP, lambda pane, pid: os.kill(pid, signal.SIGHUP)),
            ("Ctrl-C", signal.SIGINT, lambda pane, pid: pane.send("C-c")),
        ]:
            with self.subTest(name), Pane(WRAPPED) as pane:
                pid = start(pane)
                stop(pane, pid)
                self.assertEqual(pane.wait_for_file("status").strip(), str(128 + number))
                self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
                self.assertEqual(pane.tmux("display-message", "-p", "#{alternate_on} #{cursor_flag}").split(),
                                 ["0", "1"], "out of the alternate screen, the cursor shown")

    def test_every_other_signal_that_ends_the_process_restores_the_terminal_first(self):
        # Every signal at its default action, as a service manager would start the game.
        command = WRAPPED.replace("--default-signal=HUP,INT,QUIT", "--default-signal")
        for number in [signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE, signal.SIGXCPU,
                       signal.SIGXFSZ, signal.SIGVTALRM, signal.SIGPROF, signal.SIGIO, signal.SIGPWR,
                       signal.SIGRTMIN, signal.SIGRTMAX]:
            with self.subTest(signal.Signals(number).name if number < signal.SIGRTMIN else int(number)), \
                    Pane(command) as pane:
                os.kill(start(pane), number)
                self.assertEqual(pane.wait_for_file("status").strip(), str(128 + number))
                self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
                self.assertEqual(pane.tmux("display-message", "-p", "#{alternate_on} #{cursor_flag}").split(),
                                 ["0", "1"], "out of the alternate screen, the cursor shown")

    def test_a_crash_restores_the_terminal_and_still_kills_the_game(self):
        for name, number, crash in [
            ("SIGSEGV", signal.SIGSEGV, lambda pane, pid: os.kill(pid, signal.SIGSEGV)),
            ("SIGABRT", signal.SIGABRT, lambda pane, pid: os.kill(pid, signal.SIGABRT)),
            ("Ctrl-\\", signal.SIGQUIT, lambda pane, pid: pane.send("C-\\")),
            ("SIGSYS", signal.SIGSYS, lambda pane, pid: os.kill(pid, signal.SIGSYS)),
            ("SIGTRAP", signal.SIGTRAP, lambda pane, pid: os.kill(pid, signal.SIGTRAP)),
        ]:
            with self.subTest(name), Pane(WRAPPED) as pane:
                pid = start(pane)
                crash(pane, pid)
                self.assertEqual(pane.wait_for_file("status").strip(), str(128 + number))
                self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
                self.assertEqual(pane.tmux("display-message", "-p", "#{alternate_on} #{cursor_flag}").split(),
                                 ["0", "1"], "out of the alternate screen, the cursor shown")

    def test_a_closed_terminal_ends_the_game_without_spinning(self):
        # With SIGHUP ignored, only the end of the input tells the game the terminal went away.
        for name, command in [("with SIGHUP", WRAPPED), ("SIGHUP ignored", WRAPPED.replace("=HUP,INT,QUIT", "=INT,QUIT"))]:
            with self.subTest(name):
                pane = Pane(command)
                try:
                    pid = start(pane)
                    pane.tmux("kill-server")
                    self.assertTrue(wait_until_gone(pid, 5), "the game outlived its terminal")
                    self.assertEqual(pane.wait_for_file("status").strip(), "0")
                finally:
                    pane.close()

    def test_a_terminal_closed_during_the_title_ends_the_game_at_once_and_leaves_nothing_running(self):
        # The pane's shell outlives the terminal only to note the game's status, then ends.
        command = ("trap '' HUP; env --default-signal=%s sh -c 'echo $$ > pid; exec %s'; echo $? > status")
        marker = uuid.uuid4().hex
        panes = [(name, Pane(command % (signals, KRONOBAL), env={"KRONOBAL_TEST_MARK": marker}))
                 for name, signals in [("with SIGHUP", "HUP,INT,QUIT"), ("SIGHUP ignored", "INT,QUIT")]]
        try:
            for name, pane in panes:
                pane.wait_for_game()
                pane.wait_for(lambda t: t.strip() != "", what="the title flying")
            for name, pane in panes:
                with self.subTest(name):
                    pid = int(pane.wait_for_file("pid"))
                    self.assertIn(pid, processes_marked(marker))
                    pane.tmux("kill-server")
                    self.assertTrue(wait_until_gone(pid, 5), "the game outlived its terminal")
                    self.assertEqual(pane.wait_for_file("status").strip(), "0")
            end = time.monotonic() + 5
            while processes_marked(marker) and time.monotonic() < end:
                time.sleep(0.05)
            self.assertEqual(processes_marked(marker), [], "nothing the panes started runs on")
        finally:
            for _, pane in panes:
                pane.close()

    def test_ctrl_z_gives_the_terminal_to_the_shell_and_fg_redraws_the_game(self):
        with Pane("PS1='$ ' exec bash --norc --noprofile -i") as pane:
            pane.wait_for_text("$")
            pane.send_text("stty -a > before; %s\n" % KRONOBAL)
            pane.start_game()
            pane.send("Enter")
            pane.wait_for_text("Konec!")
            pane.send("C-z")
            pane.wait_for_text("Stopped")
            self.assertEqual(pane.tmux("display-message", "-p", "#{alternate_on} #{cursor_flag}").split(), ["0", "1"])
            pane.send_text("stty -a > after\n")
            self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))
            pane.send_text("fg; echo $? > status\n")
            pane.wait_for_game()
            turn = "\n".join(line.rstrip() for line in script_screen(SCRIPT, "<Enter>")["text"])
            pane.wait_for(lambda t: t == turn, what="the turn screen drawn anew")
            pane.send("Escape")
            pane.wait_for_text("[A/N]")
            pane.send("a")
            self.assertEqual(pane.wait_for_file("status").strip(), "0")


if __name__ == "__main__":
    unittest.main()
