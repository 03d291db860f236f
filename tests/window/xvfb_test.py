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
import time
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
]


def script_picture(keys, folder):
    path = os.path.join(folder, "expected.png")
    subprocess.run([SCRIPT, "--time", "0", "--picture", path, keys], cwd=TOP, capture_output=True, timeout=60)
    return read_png(path)


def picture_place(width, height):
    """Where the window host puts the picture: 720x540 at the largest whole scale, centred."""
    scale = min(width // 720, height // 540)
    assert scale >= 1, "the window is smaller than 1x"
    return (width - 720 * scale) // 2, (height - 540 * scale) // 2, 720 * scale, 540 * scale


class WindowPicture:
    """Compares the screen's pixels with a 720x400 picture shown at 4:3: every source pixel
    `scale` window pixels wide, every window row the source row at its centre, give or take
    one row for how the renderer rounds."""

    def __init__(self, display, window):
        self.display, self.window = display, window

    def matches(self, picture):
        x, y, width, height = self.display.geometry(self.window)
        px, py, pw, ph = picture_place(width, height)
        scale = pw // 720
        rows = [b"".join(struct.pack("<I", p) * scale for p in picture.row(r)) for r in range(400)]
        with open(self.display.screen_file, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        start, stride = fields[0] + fields[19] * 12, fields[12]
        for row in range(ph):
            at = start + (y + py + row) * stride + (x + px) * 4
            shown = bytearray(data[at:at + pw * 4])
            shown[3::4] = bytes(pw)  # the unused top byte, which may hold anything
            centre = (2 * row + 1) * 400 // (2 * ph)
            if shown not in [rows[r] for r in (centre - 1, centre, centre + 1) if 0 <= r < 400]:
                return False
        return True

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

    def start_game(self):
        game = subprocess.Popen([GAME], cwd=TOP, env=self.display.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(game.stderr.close)
        self.addCleanup(lambda: game.poll() is None and game.kill())
        return game, self.display.find_window("Kronobal")

    def wait_for_picture(self, shown, picture, what, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if shown.matches(picture):
                return
            time.sleep(0.2)
        self.failed = True  # the pictures stay for a look
        saved = os.path.join(self.folder, "window.png")
        shown.save(saved)
        write_png(os.path.join(self.folder, "expected.png"), picture)
        self.fail("the window never showed %s; it shows %s" % (what, saved))

    def test_keys_play_turns_and_the_window_shows_the_vga_picture_at_its_scale(self):
        game, window = self.start_game()
        # 1600x1200 holds the 4:3 picture twice: 1440x1080.
        self.assertEqual(self.display.geometry(window)[2:], (1440, 1080))
        shown = WindowPicture(self.display, window)
        typed = ""
        for xdotool_keys, script_keys in STAGES:
            self.display.keys(*xdotool_keys)
            typed += " " + script_keys
            self.wait_for_picture(shown, script_picture(typed, self.folder), "the screen after" + typed)
            # The intro is complete during its last line break's pause, while keys are still
            # thrown away: let that moment pass before the next key.
            time.sleep(0.3)
        self.display.close_window(window)
        self.assertEqual(game.wait(timeout=10), 0, game.stderr.read())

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
