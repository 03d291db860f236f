#!/usr/bin/env python3
"""The game on a slow line (tests/terminal/slow_line.py between it and tmux): whatever
backlog the title has left, a key's screens arrive about as soon as the line can carry
them, never after everything the game drew meanwhile, and the screens are the script
host's at the end. Three games side by side on lines of the same kind: one typed to as
early as a player would (the title's key as soon as the title shows, the intro's as soon
as the game takes it, a move as soon as the turn screen shows its menu), one typed to only
once the line is idle, one on a fast line; what arrives after each key is compared between them."""
import os
import re
import shlex
import shutil
import sys
import tempfile
import time
import unittest

from screen_compare import differences
from tmux_harness import Pane, script_screen

KRONOBAL, SCRIPT = (os.path.abspath(p) for p in sys.argv[1:3])
del sys.argv[1:3]
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SLOW_LINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "slow_line.py")
# The system call numbers of ppoll (x86-64, arm64): the game waits there for a key
# without a timeout, and with one while it pauses or holds a frame for the line.
PPOLL = {"271", "73"}
# A move's screen may come this much later than the move's own frames take on an idle
# line of the rate; the key that ends the credits this much later than on a fast line.
ALLOWED_LATE = {960: 0.1, 240: 0.2}
CREDITS_ALLOWED_LATE = 1.0
CREDITS_ROUND_SECONDS = 150  # the credits' title, 26 lines and their pauses
# The turn screen's last line, its menu: what a player waits for before choosing a move.
MENU = "Konec!"


# Keys of the walkthrough left to type after --continue (a won game cannot be gone on
# with): the end used at the west wall, the winning text's key, the key that ends the
# credits.
LEFT_TO_TYPE = 5
TMUX_KEYS = {"<Enter>": "Enter", "<Space>": "Space"}


def walkthrough():
    """The walkthrough's keys as a recording without the last LEFT_TO_TYPE, and those."""
    with open(os.path.join(TOP, "scripts", "walkthrough.keys")) as f:
        keys = [key for line in f for key in re.findall(r"<[^>]+>|\S", line.split("#", 1)[0])]
    # The title's key during its first round, the intro's once it has rolled in.
    delays = [300, 30000] + [3000] * (len(keys) - 2)
    recorded = zip(delays, keys[:-LEFT_TO_TYPE])
    return ("<time=1766419200>\n" + "".join("<+%dms> %s\n" % pair for pair in recorded),
            [TMUX_KEYS.get(key, key) for key in keys[-LEFT_TO_TYPE:]])


class Line:
    """A game behind a line of `rate` bytes a second, in its own tmux pane."""

    def __init__(self, rate, arguments="", folder=None):
        command = "%s %s %d log -- %s %s" % (shlex.quote(sys.executable), shlex.quote(SLOW_LINE), rate,
                                             shlex.quote(KRONOBAL), arguments)
        self.pane = Pane(command, cwd=folder)
        self.log_path = os.path.join(folder, "log") if folder else self.pane.path("log")

    def log(self):
        try:
            with open(self.log_path) as f:
                return [line.split() for line in f if line.endswith("\n")]
        except FileNotFoundError:
            return []

    def pid(self):
        end = time.monotonic() + 10
        while not self.log() and time.monotonic() < end:
            time.sleep(0.02)
        return int(self.log()[0][1])

    def waiting_for_a_key(self):
        """The game blocked in its read of a key, no frame held back for the line."""
        try:
            with open("/proc/%d/syscall" % self.pid()) as f:
                fields = f.read().split()
        except (FileNotFoundError, ProcessLookupError):
            return False
        return len(fields) > 3 and fields[0] in PPOLL and int(fields[3], 16) == 0

    def idle(self):
        """Waiting for a key, and everything it wrote carried to the terminal."""
        if not self.waiting_for_a_key():
            return False
        outs = [entry for entry in self.log() if entry[0] == "out"]
        return bool(outs) and outs[-1][3] == "0" and self.waiting_for_a_key()

    def wait(self, ready, what, timeout=90):
        end = time.monotonic() + timeout
        while not ready():
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for %s; the pane shows:\n%s" % (what, self.pane.text()))
            time.sleep(0.02)

    def press(self, key):
        """Sends the key; returns the time the line took it, on the log's clock."""
        typed = len([e for e in self.log() if e[0] == "in"])
        self.pane.send(key)
        self.wait(lambda: len([e for e in self.log() if e[0] == "in"]) > typed, "the key %s" % key)
        return float([e for e in self.log() if e[0] == "in"][typed][1])

    def ended(self):
        """When the game ended, on the log's clock."""
        return float([e for e in self.log() if e[0] == "ended"][0][1])

    def arrived_after(self, pressed):
        """How long after `pressed` the last byte the game had written by now arrived."""
        outs = [float(e[1]) for e in self.log() if e[0] in ("out", "exit")]
        return outs[-1] - pressed

    def carried_at(self, rate, pressed):
        """How long after `pressed` what the game wrote since then, as it wrote it (this
        line fast), would have arrived over an idle line of `rate` bytes a second."""
        done, total = pressed, None
        for entry in self.log():
            if entry[0] != "out":
                continue
            if float(entry[1]) > pressed and total is not None:
                done = max(done, float(entry[1])) + (int(entry[2]) - total) / rate
            total = int(entry[2])
        return done - pressed

    def close(self):
        self.pane.close()


class SlowLine(unittest.TestCase):
    def start(self, rate, **kwargs):
        line = Line(rate, **kwargs)
        self.addCleanup(line.close)
        return line

    def play_the_start(self, rate):
        """The title ended as soon as it shows, the intro and a move: for each the time
        from the key to the last byte of what it drew, typed early and on an idle line."""
        early, calm, fast = self.start(rate), self.start(rate), self.start(0)
        lines = (early, calm, fast)
        for line in lines:
            line.wait(lambda: line.pane.text().strip(), "the title")
            line.pane.send("Space")
        results = {line: [] for line in lines}
        carried = []  # the fast line's frames after each key, over an idle line of the rate
        for key in ("Enter", "s"):
            for line in lines:
                if line is early:
                    # The intro's key as soon as the game takes it, the move's as soon as the
                    # turn screen shows its menu.
                    line.wait(lambda: line.waiting_for_a_key() and (key == "Enter" or MENU in line.pane.text()),
                              "a wait for a key")
                else:
                    line.wait(line.idle, "a wait for a key")
                results[line].append(line.press(key))
                if line is not early:
                    line.wait(line.idle, "the screen of %s" % key)
                    if line is fast:
                        carried.append(line.carried_at(rate, results[line][-1]))
                    results[line][-1] = line.arrived_after(results[line][-1])
        # Typed early, a key's screen is the last before the next key, or the last of all.
        early.wait(early.idle, "the last screen")
        for number, pressed in enumerate(results[early]):
            following = results[early][number + 1] if number + 1 < len(results[early]) else None
            outs = [float(e[1]) for e in early.log() if e[0] == "out" and (following is None or float(e[1]) < following)]
            results[early][number] = outs[-1] - pressed
        # The last screen as the script host shows it, cell and colour.
        expected = script_screen(SCRIPT, "<Enter> s")
        for line in lines:
            self.assertEqual(differences(line.pane.cells(), expected), [], "rate %d" % rate)
        return results[early], results[calm], results[fast], carried

    def test_a_move_arrives_as_soon_as_an_idle_line_would_carry_it(self):
        for rate, allowed in ALLOWED_LATE.items():
            with self.subTest(rate=rate):
                early, calm, fast, carried = self.play_the_start(rate)
                figures = list(zip(("the first turn", "a move"), early, calm, fast, carried))
                for what, typed_early, on_idle, on_fast, its_own in figures:
                    print("%d B/s, %s: %.3f s after its key typed early, %.3f s typed on an idle line, %.3f s fast; "
                          "its own frames over an idle line %.3f s" % (rate, what, typed_early, on_idle, on_fast, its_own),
                          file=sys.stderr)
                # The first turn's key comes while the intro is still on its way, a frame of
                # it in flight; the move's once the turn screen shows. The move's own frames
                # are the fast line's, carried over an idle line of the rate: the game merges
                # frames on a slow line, which makes an idle line's figure vary.
                _, moved_early, _, _, its_own = figures[1]
                self.assertLessEqual(moved_early, its_own + allowed, "a move at %d B/s" % rate)

    def test_the_key_that_ends_the_credits_ends_them_within_a_second_of_a_fast_line(self):
        ended = {}
        recording, keys = walkthrough()
        for rate in (0, *ALLOWED_LATE):
            folder = self.enterContext(TemporaryFolder())
            shutil.copy(os.path.join(TOP, "zodid.fnt"), folder)
            with open(os.path.join(folder, "walk.keys"), "w") as f:
                f.write(recording)
            ended[rate] = self.start(rate, arguments="--continue walk.keys", folder=folder)
        for key in keys[:-1]:
            for line in ended.values():
                line.wait(line.waiting_for_a_key, "a wait for a key")
                line.press(key)
        # The credits fly for as long as no key comes: the key once their title shows (in
        # 40 columns, a blank after each letter), the winning text gone, on every line alike.

        def credits_shown(line):
            shown = line.pane.text().replace(" ", "")
            return "Kronobal" in shown and "KronobalII" not in shown

        # Missed once (a slow line may merge it away), the title comes again with the
        # credits' next round.
        pressed = {}
        end = time.monotonic() + CREDITS_ROUND_SECONDS * 2
        while len(pressed) < len(ended):
            for rate, line in ended.items():
                if rate not in pressed and credits_shown(line):
                    pressed[rate] = line.press(keys[-1])
            if time.monotonic() > end:
                self.fail("the credits' title never showed: %s" % [r for r in ended if r not in pressed])
            time.sleep(0.02)
        for rate, line in ended.items():
            line.wait(lambda: any(e[0] == "exit" for e in line.log()), "the game's end")
        late = {rate: line.arrived_after(pressed[rate]) for rate, line in ended.items()}
        # The game ends after the credit line in flight, wherever in it the key came: what
        # the line adds is the time from the game's end to the last of its bytes arriving.
        behind = {rate: line.arrived_after(line.ended()) for rate, line in ended.items()}
        for rate in ALLOWED_LATE:
            print("%d B/s: the credits end %.3f s after their key (%.3f s after the game), on a fast line %.3f s "
                  "(%.3f s)" % (rate, late[rate], behind[rate], late[0], behind[0]), file=sys.stderr)
        # From the key itself, the figure also holds where in its line the game was when
        # the key came, which a line that shows the title a frame late moves on by one.
        for rate in ALLOWED_LATE:
            self.assertLessEqual(behind[rate], behind[0] + CREDITS_ALLOWED_LATE, "at %d B/s" % rate)


class TemporaryFolder:
    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="kronobal-slow-line-")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
