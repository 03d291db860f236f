#!/usr/bin/env python3
"""Started without a terminal on both ends, the game says so in one line and stops."""
import os
import subprocess
import sys
import unittest

KRONOBAL = sys.argv.pop(1)


class NotATerminal(unittest.TestCase):
    def test_without_a_terminal_on_both_ends_one_line_points_to_the_script_host(self):
        master, slave = os.openpty()
        try:
            for name, stdin, stdout in [
                ("no terminal at all", subprocess.DEVNULL, subprocess.PIPE),
                ("output piped", slave, subprocess.PIPE),
                ("input redirected", subprocess.DEVNULL, slave),
            ]:
                with self.subTest(name):
                    result = subprocess.run([KRONOBAL], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                                            text=True, timeout=10)
                    self.assertEqual(result.returncode, 1)
                    self.assertFalse(result.stdout)
                    self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                    self.assertIn("kronobal-script", result.stderr)
        finally:
            os.close(master)
            os.close(slave)


if __name__ == "__main__":
    unittest.main()
