#!/usr/bin/env python3
"""The window's boss key: with a terminal on standard input the window hides while the
player's shell runs there and comes back after it; without one nothing is started."""
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "terminal"))
from tmux_harness import Pane  # noqa: E402
from xvfb_session import SKIP, Display, missing_tools  # noqa: E402

DRIVER = os.path.abspath(sys.argv.pop(1))


def wait_until(predicate, what, timeout=10):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


class BossKey(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)

    def test_the_shell_runs_in_the_terminal_while_the_window_hides(self):
        with Pane("%s started; echo $? > status" % DRIVER,
                  env={"DISPLAY": self.display.name, "SHELL": "/bin/sh", "PS1": "shell$ "}) as pane:
            window = self.display.find_window("Kronobal")
            self.display.keys("a")
            pane.wait_for_text("shell$")
            self.assertFalse(self.display.visible(window), "the window hides while the shell runs")
            pane.send_text("exit\n")
            wait_until(lambda: self.display.visible(window), "the window to come back")
            self.assertEqual(pane.wait_for_file("started"), "started: yes\n")
            self.display.keys("a")
            self.assertEqual(pane.wait_for_file("status").strip(), "0")

    def test_without_a_terminal_nothing_is_started_and_the_window_stays(self):
        report = os.path.join(self.display.folder, "started")
        driver = subprocess.Popen([DRIVER, report], env=self.display.env, stdin=subprocess.DEVNULL)
        self.addCleanup(lambda: driver.poll() is None and driver.kill())
        window = self.display.find_window("Kronobal")
        self.display.keys("a")
        wait_until(lambda: os.path.exists(report) and os.path.getsize(report) > 0, "the driver's report")
        with open(report) as f:
            self.assertEqual(f.read(), "started: no\n")
        self.assertTrue(self.display.visible(window))
        self.display.close_window(window)
        self.assertEqual(driver.wait(timeout=10), 0)


if __name__ == "__main__":
    missing = missing_tools() + ([] if shutil.which("tmux") else ["tmux"])
    if missing:
        print("skipped: no %s" % ", ".join(missing))
        sys.exit(SKIP)
    unittest.main()
