#!/usr/bin/env python3
"""kronobal-vga on a virtual X display, played with the mouse: a click on an exit walks
there, a click elsewhere on the picture is Space, a click on the black bars is nothing.
And under a window manager on a 1920x1080 screen, the window opens whole on the screen,
its frame included."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

GAME, SCRIPT = sys.argv[1:3]
from xvfb_session import SKIP, Display, missing_tools  # noqa: E402
import xvfb_test  # noqa: E402  (takes GAME and SCRIPT off the command line)
from key_read import supported, wait_for_key_read  # noqa: E402
from pictures import read_xwd  # noqa: E402

TOP = xvfb_test.TOP


def x_tool(display, *command):
    return subprocess.run(command, env=display.env, capture_output=True, text=True, timeout=30).stdout


def window_place(display, window):
    """x, y, width, height of a window's inside on the screen, a window manager's frame
    around it or not (xdotool's position adds the frame's offset once more)."""
    out = x_tool(display, "xwininfo", *(["-root"] if window == "root" else ["-id", str(window)]))
    value = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", out, re.M))
    return tuple(int(value[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


class FramedDisplay:
    """A display whose windows' places are right under a window manager too, for
    xvfb_test.WindowPicture."""

    def __init__(self, display):
        self.screen_file = display.screen_file
        self.geometry = lambda window: window_place(display, window)


def start_window_manager(test, display):
    """Openbox on `display`, once it has taken the screen over (it names itself on the root
    window then)."""
    manager = subprocess.Popen(["openbox"], env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    test.addCleanup(lambda: (manager.terminate(), manager.wait(timeout=10)))
    deadline = time.monotonic() + 30
    while "window id" not in x_tool(display, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"):
        test.assertIsNone(manager.poll(), "openbox ended at once")
        test.assertLess(time.monotonic(), deadline, "openbox never took the screen")
        time.sleep(0.05)


def frame_extents(display, window):
    """left, right, top, bottom of the frame the window manager draws around `window`."""
    out = x_tool(display, "xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
    if found is None:
        raise AssertionError("the window has no frame: " + out)
    return tuple(int(number) for number in found.groups())


class Game:
    """kronobal-vga started on `display` in a folder of its own, recording its keys."""

    def __init__(self, test, display):
        self.display = display
        self.folder = tempfile.mkdtemp(prefix="kronobal-window-click-")
        test.addCleanup(shutil.rmtree, self.folder, True)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), self.folder)
        self.process = subprocess.Popen([GAME, "--record", "game.keys"], cwd=self.folder, env=display.env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        test.addCleanup(self.process.stderr.close)
        test.addCleanup(lambda: self.process.poll() is None and self.process.kill())
        self.window = display.find_window("Kronobal")
        self.shown = xvfb_test.WindowPicture(FramedDisplay(display), self.window)

    def place(self):
        return window_place(self.display, self.window)

    def wait_for_first_frame(self):
        """Until the game has drawn into the window: before that a click has no screen to
        press on. The pointer, which Xvfb draws into the screen, waits in the corner."""
        self.display.xdotool("mousemove", "0", "0")
        _, _, screen_width, screen_height = window_place(self.display, "root")
        deadline = time.monotonic() + 30
        while True:
            # Where it first opens, before it is made to fit, it may reach past the screen.
            x, y, width, height = self.place()
            left, top = max(x, 0), max(y, 0)
            right, bottom = min(x + width, screen_width), min(y + height, screen_height)
            if right > left and bottom > top and any(
                    read_xwd(self.display.screen_file, left, top, right - left, bottom - top).pixels):
                return
            if time.monotonic() > deadline:
                raise AssertionError("the window stays black")
            time.sleep(0.05)

    def wait_for(self, keys, what):
        """Until the window shows the picture kronobal-script draws for `keys` and the game
        waits for the next key."""
        picture = xvfb_test.script_picture(keys, self.folder)
        deadline = time.monotonic() + 30
        while not self.shown.matches(picture):
            if time.monotonic() > deadline:
                saved = tempfile.mkdtemp(prefix="kronobal-window-click-failed-")
                self.shown.save(os.path.join(saved, "window.png"))
                shutil.copy(os.path.join(self.folder, "expected.png"), saved)
                raise AssertionError("the window never showed %s; it shows %s/window.png, at %s; %s" %
                                     (what, saved, self.place(), self.display.xdotool("getmouselocation")))
            time.sleep(0.1)
        wait_for_key_read(self.process.pid)

    def click_cell(self, column, row):
        """A click in the middle of the cell at (column, row) of the 80-column screen."""
        x, y, width, height = self.place()
        px, py, pw, ph = xvfb_test.picture_place(width, height)
        self.click(x + px + int((column - 0.5) * pw / 80), y + py + int((row - 0.5) * ph / 25))

    def click(self, x, y):
        self.display.xdotool("mousemove", str(x), str(y), "click", "1")

    def recorded_keys(self):
        with open(os.path.join(self.folder, "game.keys")) as f:
            return re.findall(r"^<\+\d+ms> (.*)$", f.read(), re.M)


class Clicks(unittest.TestCase):
    def test_a_click_on_an_exit_walks_there_elsewhere_it_is_space_and_on_the_bars_nothing(self):
        display = Display(1920, 1200)
        self.addCleanup(display.close)
        game = Game(self, display)
        game.wait_for_first_frame()
        game.click_cell(40, 12)  # the title: the middle of the picture, a blank
        game.wait_for("<Space>", "the intro after a click on the title")
        game.click_cell(10, 16)  # the intro's text
        game.wait_for("<Space> <Space>", "the first turn after a click on the intro")

        # Black bars to the left and the right of the picture: 200 pixels each.
        display.xdotool("windowmove", str(game.window), "0", "0")
        display.xdotool("windowsize", str(game.window), "1840", "1080")
        game.wait_for("<Space> <Space>", "the first turn in a wider window")
        x, y, width, height = game.place()
        self.assertEqual((x, y, width, height), (0, 0, 1840, 1080))
        for bar_x, bar_y in ((100, 540), (199, 1070), (1640, 10), (1839, 540)):
            game.click(bar_x, bar_y)
        game.click_cell(17, 22)  # "Východ"
        game.wait_for("<Space> <Space> v", "the place east of the landing after a click on Východ")
        # The game read the three keys and no other: the bars pressed nothing.
        self.assertEqual(game.recorded_keys(), ["<Space>", "<Space>", "V"])

        display.close_window(game.window)
        self.assertEqual(game.process.wait(timeout=10), 0, game.process.stderr.read())


class UnderAWindowManager(unittest.TestCase):
    @unittest.skipIf(shutil.which("openbox") is None, "no openbox")
    def test_at_1920_by_1080_the_window_and_its_frame_are_on_the_screen(self):
        display = Display(1920, 1080)
        self.addCleanup(display.close)
        start_window_manager(self, display)
        game = Game(self, display)
        game.wait_for_first_frame()
        # It plays, and by the time the intro has rolled the window has its place.
        game.click_cell(40, 12)
        game.wait_for("<Space>", "the intro under the window manager")
        x, y, width, height = game.place()
        left, right, top, bottom = frame_extents(display, game.window)
        self.assertGreater(top, 0, "the window manager gave the window a title bar")
        frame = (x - left, y - top, x + width + right, y + height + bottom)
        self.assertTrue(frame[0] >= 0 and frame[1] >= 0 and frame[2] <= 1920 and frame[3] <= 1080,
                        "the window with its frame is at %s, off the 1920x1080 screen" % (frame,))
        # 1440x1080, scale 2, no longer fits with a title bar, and scale 1 would leave half
        # the height unused: the picture's 4:3 as tall as the screen holds with the frame.
        self.assertEqual(width * 3, height * 4)
        self.assertEqual(height, 1080 - top - bottom - (1080 - top - bottom) % 3)
        self.assertLessEqual(abs((frame[0] + frame[2]) - 1920), 1)
        self.assertLessEqual(abs((frame[1] + frame[3]) - 1080), 1)


if __name__ == "__main__":
    if missing_tools() or not supported():
        print("skipped: no %s" % ", ".join(missing_tools() or ["key read to wait for on this machine"]))
        sys.exit(SKIP)
    unittest.main()
