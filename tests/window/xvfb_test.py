#!/usr/bin/env python3
"""The real kronobal-vga on a virtual X display, played with keys as a player would: the
window must show, at its scale, the picture kronobal-script draws for the same keys."""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import unittest

from pictures import read_png, read_xwd, write_png
from xvfb_session import SKIP, Display, missing_tools

GAME, SCRIPT = sys.argv.pop(1), sys.argv.pop(1)
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Keys for xdotool and the same keys for kronobal-script, a stage at a time: the game may
# throw away keys typed while it shows something (the intro), so each stage waits for its
# picture before the next is typed.
STAGES = [
    (["Return"], "<Enter>"),
    (["Return"], "<Enter>"),
    (["s"], "s"),
    (["Down"], "<Down>"),
    (["c"], "c"),
    (["Return"], "<Enter>"),
    (["v"], "v"),
    (["BackSpace"], "<Backspace>"),  # out of the meadow again: it takes back the last turn
]
# The same turns in English: north, south with the arrow, what you carry, east, back.
ENGLISH_STAGES = [
    (["Return"], "<Enter>"),
    (["Return"], "<Enter>"),
    (["n"], "n"),
    (["Down"], "<Down>"),
    (["i"], "i"),
    (["Return"], "<Enter>"),
    (["e"], "e"),
    (["BackSpace"], "<Backspace>"),
]


def script_picture(keys, folder, language="cs"):
    path = os.path.join(folder, "expected.png")
    subprocess.run([SCRIPT, "--language", language, "--time", "0", "--picture", path, keys], cwd=TOP,
                   capture_output=True, timeout=60)
    return read_png(path)


def picture_place(width, height):
    """Where the window host puts the picture: the largest 4:3 that fits, centred."""
    if width * 540 <= height * 720:
        pw, ph = width, width * 540 // 720
    else:
        pw, ph = height * 720 // 540, height
    return (width - pw) // 2, (height - ph) // 2, pw, ph


def along(d, size, whole):
    """Where window pixel d of `size` samples a line of `whole` pixels: two neighbours and the
    weight of the second, between pixel centres."""
    s = min(max((d + 0.5) * whole / size - 0.5, 0), whole - 1)
    first = int(s)
    return first, min(first + 1, whole - 1), s - first


class WindowPicture:
    """Compares the screen's pixels with a 720x400 picture shown at 4:3 the sharp way: every
    source pixel a block of whole window pixels (the largest whole scale on each axis), that
    smoothed bilinearly the rest of the way. Every 7th row is compared, within a small
    tolerance for how the renderer rounds."""

    def __init__(self, display, window):
        self.display, self.window = display, window

    def matches(self, picture):
        x, y, width, height = self.display.geometry(self.window)
        px, py, pw, ph = picture_place(width, height)
        across, down = max(1, pw // 720), max(1, ph // 400)
        columns = [along(c, pw, 720 * across) for c in range(pw)]
        columns = [(x0 // across, x1 // across, fx) for x0, x1, fx in columns]
        with open(self.display.screen_file, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        start, stride = fields[0] + fields[19] * 12, fields[12]
        total = off = count = 0
        for row in range(0, ph, 7):
            y0, y1, fy = along(row, ph, 400 * down)
            top, bottom = picture.row(y0 // down), picture.row(y1 // down)
            at = start + (y + py + row) * stride + (x + px) * 4
            for column, (x0, x1, fx) in enumerate(columns):
                worst = 0
                for shift, byte in ((16, 2), (8, 1), (0, 0)):
                    a, b = top[x0] >> shift & 255, top[x1] >> shift & 255
                    c, d = bottom[x0] >> shift & 255, bottom[x1] >> shift & 255
                    want = (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy
                    difference = abs(want - data[at + column * 4 + byte])
                    total += difference
                    worst = max(worst, difference)
                off += worst > 32
                count += 1
        return total / (3 * count) < 2 and off / count < 0.01

    def save(self, path):
        x, y, width, height = self.display.geometry(self.window)
        write_png(path, read_xwd(self.display.screen_file, x, y, width, height))


class Window(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.folder = tempfile.mkdtemp(prefix="kronobal-window-")
        self.addCleanup(lambda: self.failed or shutil.rmtree(self.folder, ignore_errors=True))
        self.failed = False

    def start_game(self, *args):
        game = subprocess.Popen([GAME, *args], cwd=TOP, env=self.display.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(game.stderr.close)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        return game, self.display.find_window("Kronobal", game=game)

    def wait_for_picture(self, game, shown, picture, what):
        if self.display.wait_for_picture(game, lambda: shown.matches(picture)):
            return
        self.failed = True  # the pictures stay for a look
        saved = os.path.join(self.folder, "window.png")
        shown.save(saved)
        write_png(os.path.join(self.folder, "expected.png"), picture)
        self.fail("the window never showed %s; it shows %s" % (what, saved))

    def play(self, stages, language):
        game, window = self.start_game("--language", language)
        # 1600x1200 holds the 4:3 picture twice: 1440x1080.
        self.assertEqual(self.display.geometry(window)[2:], (1440, 1080))
        shown = WindowPicture(self.display, window)
        typed = ""
        for xdotool_keys, script_keys in stages:
            self.display.keys(*xdotool_keys)
            typed += " " + script_keys
            self.wait_for_picture(game, shown, script_picture(typed, self.folder, language),
                                  "the screen after" + typed)
            # The intro is complete during its last line break's pause, while keys are still
            # thrown away: the next key waits for the game's key read.
            self.display.wait_for_key_read(game)
        self.display.close_window(window)
        self.assertEqual(game.wait(timeout=10), 0, game.stderr.read())

    def test_keys_play_turns_and_the_window_shows_the_vga_picture_at_its_scale(self):
        self.play(STAGES, "cs")

    def test_in_english_the_window_shows_the_english_edition_as_kronobal_script_does(self):
        self.play(ENGLISH_STAGES, "en")

    def test_a_signal_ends_the_game_by_that_signal(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(sig.name):
                game, _ = self.start_game()
                game.send_signal(sig)
                self.assertEqual(game.wait(timeout=10), -sig)

    def test_without_a_display_it_ends_at_once_in_one_line(self):
        bare = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        for name, env in [("no display", bare), ("a display that refuses", dict(bare, DISPLAY=":4321"))]:
            with self.subTest(name):
                result = subprocess.run([GAME], cwd=TOP, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                        text=True, timeout=5)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertTrue(result.stderr.startswith("kronobal-vga: "), result.stderr)


if __name__ == "__main__":
    if missing_tools():
        print("skipped: no %s" % ", ".join(missing_tools()))
        sys.exit(SKIP)
    unittest.main()
