#!/usr/bin/env python3
"""However the game ends, the terminal is given back as it was.

Every ending is a test of its own, so that they run side by side:
restore_test.py --list names them, restore_test.py KRONOBAL SCRIPT [NAME...] runs them."""
import os
import signal
import sys
import time
import unittest

from tmux_harness import Pane, assert_given_back, processes_marked, script_screen, wait_until_gone

KRONOBAL = SCRIPT = None  # set from the command line

# The pane's shell notes the terminal's mode before and after the game, and the game's
# pid and exit status. It ignores the signals that end the game, to outlive it; then, if the
# terminal is still there, it keeps the pane open for a look at its screen, with SIGHUP back
# at its default so that it goes with the terminal.
WRAPPED = ("ulimit -c 0; trap '' HUP INT QUIT; stty -a > before; "
           "env --default-signal%s sh -c 'echo $$ > pid; exec %s'; echo $? > status; "
           "stty -a > after 2>/dev/null && exec env --default-signal=HUP sleep 60")
AS_A_SHELL_STARTS_IT = "=HUP,INT,QUIT"
EVERY_SIGNAL_AT_ITS_DEFAULT = ""  # as a service manager would start the game


def kill(number):
    return lambda pane, pid: os.kill(pid, number)


def key(name):
    return lambda pane, pid: pane.send(name)


# How each signal comes, and which signals the game starts with at their default action.
# The shell sees 128 + the signal's number, so a script running the game stops on Ctrl-C.
SIGNALS = {
    # A signal that ends the game cleanly and then ends the process by it.
    "SIGTERM": (signal.SIGTERM, kill(signal.SIGTERM), AS_A_SHELL_STARTS_IT),
    "SIGHUP": (signal.SIGHUP, kill(signal.SIGHUP), AS_A_SHELL_STARTS_IT),
    "ctrl_c": (signal.SIGINT, key("C-c"), AS_A_SHELL_STARTS_IT),
    # Every other signal that ends the process restores the terminal first.
    **{name: (number, kill(number), EVERY_SIGNAL_AT_ITS_DEFAULT) for name, number in [
        ("SIGUSR1", signal.SIGUSR1), ("SIGUSR2", signal.SIGUSR2), ("SIGALRM", signal.SIGALRM),
        ("SIGPIPE", signal.SIGPIPE), ("SIGXCPU", signal.SIGXCPU), ("SIGXFSZ", signal.SIGXFSZ),
        ("SIGVTALRM", signal.SIGVTALRM), ("SIGPROF", signal.SIGPROF), ("SIGIO", signal.SIGIO),
        ("SIGPWR", signal.SIGPWR), ("SIGRTMIN", signal.SIGRTMIN), ("SIGRTMAX", signal.SIGRTMAX)]},
    # A crash restores the terminal and still kills the game.
    "SIGSEGV": (signal.SIGSEGV, kill(signal.SIGSEGV), AS_A_SHELL_STARTS_IT),
    "SIGABRT": (signal.SIGABRT, kill(signal.SIGABRT), AS_A_SHELL_STARTS_IT),
    "ctrl_backslash": (signal.SIGQUIT, key("C-\\"), AS_A_SHELL_STARTS_IT),
    "SIGSYS": (signal.SIGSYS, kill(signal.SIGSYS), AS_A_SHELL_STARTS_IT),
    "SIGTRAP": (signal.SIGTRAP, kill(signal.SIGTRAP), AS_A_SHELL_STARTS_IT),
}

# With SIGHUP ignored, only the end of the input tells the game the terminal went away.
CLOSED_TERMINALS = {"with_sighup": "=HUP,INT,QUIT", "sighup_ignored": "=INT,QUIT"}


def start(pane):
    pane.start_game()
    pane.send("Enter")
    pane.wait_for_text("Konec!")
    return int(pane.wait_for_file("pid"))


def wrapped(default_signals):
    return WRAPPED % (default_signals, KRONOBAL)


class GivingTheTerminalBack(unittest.TestCase):
    def signal_ends_the_game(self, number, send, default_signals):
        with Pane(wrapped(default_signals), gated=True) as pane:
            send(pane, start(pane))
            self.assertEqual(pane.wait_for_file("status").strip(), str(128 + number))
            assert_given_back(self, pane)

    def closed_terminal_ends_the_game_without_spinning(self, default_signals):
        with Pane(wrapped(default_signals), gated=True) as pane:
            pid = start(pane)
            pane.tmux("kill-server")
            self.assertTrue(wait_until_gone(pid, 5), "the game outlived its terminal")
            self.assertEqual(pane.wait_for_file("status").strip(), "0")

    def test_closed_terminal_during_the_title(self):
        # The game ends at once and leaves nothing running.
        # The pane's shell outlives the terminal only to note the game's status, then ends.
        command = "trap '' HUP; env --default-signal%s sh -c 'echo $$ > pid; exec %s'; echo $? > status"
        panes = [(name, Pane(command % (signals, KRONOBAL))) for name, signals in CLOSED_TERMINALS.items()]
        try:
            for name, pane in panes:
                pane.wait_for_game()
                pane.wait_for(lambda t: t.strip() != "", what="the title flying")
            for name, pane in panes:
                with self.subTest(name):
                    pid = int(pane.wait_for_file("pid"))
                    self.assertIn(pid, processes_marked(pane.mark))
                    pane.tmux("kill-server")
                    self.assertTrue(wait_until_gone(pid, 5), "the game outlived its terminal")
                    self.assertEqual(pane.wait_for_file("status").strip(), "0")
            end = time.monotonic() + 5
            while any(processes_marked(pane.mark) for _, pane in panes) and time.monotonic() < end:
                time.sleep(0.05)
            for name, pane in panes:
                self.assertEqual(processes_marked(pane.mark), [], "nothing the pane %s started runs on" % name)
        finally:
            for _, pane in panes:
                pane.close()

    def test_ctrl_z_and_fg(self):
        # Ctrl-Z gives the terminal to the shell as it was; fg redraws the game.
        with Pane("PS1='$ ' exec bash --norc --noprofile -i") as pane:
            pane.wait_for_text("$")
            pane.send_text("stty -a > before; %s\n" % KRONOBAL)
            pane.start_game()
            pane.send("Enter")
            pane.wait_for_text("Konec!")
            pane.send("C-z")
            pane.wait_for_text("Stopped")
            pane.send_text("stty -a > after\n")
            assert_given_back(self, pane)
            pane.send_text("fg; echo $? > status\n")
            pane.wait_for_game()
            turn = "\n".join(line.rstrip() for line in script_screen(SCRIPT, "<Enter>")["text"])
            pane.wait_for(lambda t: t == turn, what="the turn screen drawn anew")
            pane.quit()
            self.assertEqual(pane.wait_for_file("status").strip(), "0")


for name, (number, send, default_signals) in SIGNALS.items():
    setattr(GivingTheTerminalBack, "test_" + name,
            lambda self, n=number, s=send, d=default_signals: self.signal_ends_the_game(n, s, d))
for name, default_signals in CLOSED_TERMINALS.items():
    setattr(GivingTheTerminalBack, "test_closed_terminal_" + name,
            lambda self, d=default_signals: self.closed_terminal_ends_the_game_without_spinning(d))


if __name__ == "__main__":
    if sys.argv[1:] == ["--list"]:
        print("\n".join(name[len("test_"):] for name in unittest.TestLoader().getTestCaseNames(GivingTheTerminalBack)))
        sys.exit(0)
    KRONOBAL, SCRIPT = sys.argv.pop(1), sys.argv.pop(1)
    sys.argv[1:] = ["GivingTheTerminalBack.test_" + name for name in sys.argv[1:]]
    unittest.main()
