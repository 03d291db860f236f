#!/usr/bin/env python3
"""--record on a small filesystem of its own (a tmpfs the test mounts): a full one is refused
before the game starts, with 73 and no file left; one that fills during the game keeps its
whole lines only, says so at the end, and replays; one that fills while a game goes on with
--continue keeps every line it had. Skipped where mounting is not allowed."""
import os
import subprocess
import sys
import tempfile
import unittest

from tmux_harness import Pane, at_a_failed_shell, play_on_past_a_full_file, walks_recorded

KRONOBAL, SCRIPT = sys.argv[1:3]
del sys.argv[1:3]
SKIP = 77
PAGE = 4096


class SmallDisk:
    """A tmpfs of `pages` pages, filled to `free_pages` pages left; unmounted by close()."""

    def __init__(self, pages, free_pages):
        self.path = tempfile.mkdtemp(prefix="kronobal-disk-")
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d" % (pages * PAGE), "tmpfs", self.path],
                                 capture_output=True, text=True)
        if mounted.returncode != 0:
            os.rmdir(self.path)
            raise PermissionError(mounted.stderr.strip() or "mount failed")
        with open(os.path.join(self.path, "filler"), "wb") as f:
            f.write(b"\0" * (pages - free_pages) * PAGE)

    def close(self):
        subprocess.run(["umount", self.path], check=True)
        os.rmdir(self.path)


def mounting_allowed():
    try:
        SmallDisk(4, 1).close()
        return True
    except (PermissionError, FileNotFoundError) as reason:
        print("skipped: cannot mount a tmpfs here (%s)" % reason)
        return False


class FullDisk(unittest.TestCase):
    def disk(self, pages, free_pages):
        disk = SmallDisk(pages, free_pages)
        self.addCleanup(disk.close)
        return disk

    def test_a_full_disk_is_refused_before_the_game_with_73_and_no_file(self):
        disk = self.disk(4, 0)
        record = os.path.join(disk.path, "game.keys")
        with Pane("%s --record %s 2> err; echo $? > status" % (KRONOBAL, record)) as pane:
            self.assertEqual(pane.wait_for_file("status").strip(), "73")
            with open(pane.path("err")) as f:
                self.assertEqual(f.read(), "kronobal: cannot record to %s: No space left on device\n" % record)
        self.assertFalse(os.path.exists(record))

    def test_a_disk_that_fills_during_the_game_keeps_whole_lines_that_replay(self):
        disk = self.disk(8, 1)  # one page for the recording: some 300 keys
        record = os.path.join(disk.path, "game.keys")
        # The boss key's message with a shell that cannot start reads keys as fast as they come.
        with at_a_failed_shell("%s --record %s 2> err; echo $? > status" % (KRONOBAL, record)) as pane:
            for _ in range(60):  # each key a line of the recording, some 600 in all
                pane.press_text("x" * 10)  # fewer than the keyboard buffer holds
            pane.send("c")
            pane.wait_for_text("Věci, které vidíš:")
            pane.send("Escape")
            pane.wait_for_text("[A/N]")
            pane.send("a")
            self.assertEqual(pane.wait_for_file("status").strip(), "0")
            with open(pane.path("err")) as f:
                self.assertEqual(f.read(), "kronobal: the recording stopped: No space left on device\n")
        with open(record, "rb") as f:
            recorded = f.read()
        self.assertLessEqual(len(recorded), PAGE)
        self.assertGreater(len(recorded), PAGE - 16, "only the line that did not fit is gone")
        self.assertTrue(recorded.endswith(b"ms> x\n"), recorded[-40:])
        replayed = subprocess.run([SCRIPT, "-f", record], capture_output=True, text=True, timeout=60)
        self.assertEqual((replayed.returncode, replayed.stderr), (2, ""))  # the keys ran out as the game waits

    def test_a_disk_that_fills_while_a_game_goes_on_keeps_every_line_it_had(self):
        disk = self.disk(8, 1)
        record = os.path.join(disk.path, "game.keys")
        recorded = walks_recorded(PAGE - 6)  # the page's last bytes: no key's line fits
        with open(record, "w") as f:
            f.write(recorded)
        with Pane("until [ -e go ]; do sleep 0.05; done; %s --continue %s 2> err; echo $? > status"
                  % (KRONOBAL, record)) as pane:
            self.assertEqual(play_on_past_a_full_file(pane), "0")
            with open(pane.path("err")) as f:
                self.assertEqual(f.read(), "kronobal: the recording stopped: No space left on device\n")
        with open(record) as f:
            self.assertEqual(f.read(), recorded)


if __name__ == "__main__":
    if not mounting_allowed():
        sys.exit(SKIP)
    unittest.main()
