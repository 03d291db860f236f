#!/usr/bin/env python3
"""Fifty thousand keys pasted at once: the game takes what its keyboard buffer holds,
drops the rest, settles, answers the next key, and has lost and doubled no object."""
import os
import random
import sys
import unittest

from tmux_harness import Pane, cpu_used_while_waiting, process_alive

KRONOBAL = os.path.abspath(sys.argv.pop(1))
WRAPPED = ("stty -a > before; sh -c 'echo $$ > pid; exec %s'; echo $? > status; stty -a > after" % KRONOBAL)
PASTED_KEYS = 50000
# The starting place's objects. The keys pasted only take, drop, examine and list them, and
# answer the menus and the boss key (whose shell ends at once): nothing leaves the place.
START_OBJECTS = ["Cigarety", "Zápalky", "Hodinky"]
KEYS = "eoabcpx 1"


def settle(pane, pid, timeout):
    """Waits until the game has worked through the keys it kept and waits for the next one,
    tmux has nothing more to give it, and the game uses no CPU time while it waits."""
    pane.wait_until_quiet(timeout)
    if cpu_used_while_waiting(pid, 0.5) > 0.1:
        raise AssertionError("the game spins while it waits")


def back_to_the_turn(pane, pid):
    """Ends whatever menu or message the flood left open, with keys that do nothing else."""
    for _ in range(4):
        if "Konec!" in pane.text():
            return pane.text()
        pane.send("x")
        settle(pane, pid, 10)
    raise AssertionError("no turn screen; the pane shows:\n" + pane.text())


class Flood(unittest.TestCase):
    def test_fifty_thousand_pasted_keys_leave_the_game_responsive_and_whole(self):
        chooser = random.Random(12)  # its first keys take an object along
        keys = "".join(chooser.choice(KEYS) for _ in range(PASTED_KEYS))
        with Pane(WRAPPED, env={"SHELL": "/bin/true"}) as pane:
            with open(pane.path("keys"), "w") as f:
                f.write(keys)
            pane.start_game()
            pane.send("Enter")
            pane.wait_for_text("Konec!")
            pid = int(pane.wait_for_file("pid"))
            pane.tmux("load-buffer", pane.path("keys"))
            pane.tmux("paste-buffer", "-d")
            # A game that took every key would still be busy minutes from now.
            settle(pane, pid, 60)
            self.assertTrue(process_alive(pid))
            turn = back_to_the_turn(pane, pid).split("\n")
            heading = next(i for i, line in enumerate(turn) if "ci, kter" in line)
            here = turn[heading + 1].split()
            pane.send("c")
            pane.wait_for_text("Seznam")
            settle(pane, pid, 10)
            carried = pane.text()
            carried = [name for name in START_OBJECTS for _ in range(carried.count(name))]
            self.assertEqual(sorted(here + carried), sorted(START_OBJECTS),
                             "each object once, here or carried:\n" + pane.text())
            pane.send("x")
            pane.wait_for_text("Konec!")
            pane.quit("k")
            self.assertEqual(pane.wait_for_file("status").strip(), "0")
            self.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"))


if __name__ == "__main__":
    unittest.main()
