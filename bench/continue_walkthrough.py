#!/usr/bin/env python3
"""How long --continue takes to put a whole game back: the walkthrough, recorded with a key
every 3 s of game time and left at its last turn (the end in hand at the west wall), gone
on with in the terminal (tmux) and in the window (Xvfb): the time from the program's start
until it shows the very screen kronobal-script's replay ends on. Prints the figures.

usage: continue_walkthrough.py KRONOBAL KRONOBAL_VGA KRONOBAL_SCRIPT"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(TOP, "tests", "terminal"), os.path.join(TOP, "tests", "window")]
from tmux_harness import Pane  # noqa: E402

ROUNDS = 5


def walkthrough_recording(left=5):
    """The walkthrough's keys as a recording, without its last `left` keys."""
    with open(os.path.join(TOP, "scripts", "walkthrough.keys")) as f:
        keys = [key for line in f for key in re.findall(r"<[^>]+>|\S", line.split("#", 1)[0])]
    delays = [300, 30000] + [3000] * (len(keys) - 2)
    lines = ["<+%dms> %s\n" % pair for pair in zip(delays, keys)][:len(keys) - left]
    return "<time=1766419200>\n" + "".join(lines), len(lines)


def terminal(game, script, folder):
    replay = subprocess.run([script, "-f", "walk.keys"], cwd=folder, capture_output=True, text=True, timeout=60)
    expected = [row.rstrip() for row in replay.stdout.split("\n")[1:26]]
    seconds = []
    for _ in range(ROUNDS):
        with Pane("date +%%s.%%N > t0; %s --continue walk.keys" % game, cwd=folder) as pane:
            pane.wait_for(lambda _: [line.rstrip() for line in pane.lines()] == expected, 20, "the last turn")
            shown = time.time()
            with open(os.path.join(folder, "t0")) as f:
                seconds.append(shown - float(f.read()))
    return seconds


def window(game, script, folder):
    from xvfb_session import Display, missing_tools
    if missing_tools():
        return None
    sys.argv[1:] = [game, script]
    import xvfb_test
    from pictures import read_png
    picture = os.path.join(folder, "replay.png")
    subprocess.run([script, "-f", "walk.keys", "--picture", picture], cwd=folder, capture_output=True, timeout=60)
    expected = read_png(picture)
    display = Display()
    seconds = []
    try:
        for _ in range(ROUNDS):
            started = time.monotonic()
            played = subprocess.Popen([game, "--continue", "walk.keys"], cwd=folder, env=display.env,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            window_id = display.find_window("Kronobal")
            shown = xvfb_test.WindowPicture(display, window_id)
            while not shown.matches(expected):
                time.sleep(0.01)
            seconds.append(time.monotonic() - started)
            display.close_window(window_id)
            played.wait(timeout=10)
    finally:
        display.close()
    return seconds


def main():
    game, vga, script = sys.argv[1:4]
    folder = tempfile.mkdtemp(prefix="kronobal-continue-bench-")
    try:
        shutil.copy(os.path.join(TOP, "zodid.fnt"), folder)
        recording, keys = walkthrough_recording()
        with open(os.path.join(folder, "walk.keys"), "w") as f:
            f.write(recording)
        for host, measure, program in (("kronobal (tmux)", terminal, game), ("kronobal-vga (Xvfb)", window, vga)):
            seconds = measure(program, script, folder)
            if seconds is None:
                print("%s: skipped, no Xvfb or xdotool" % host)
                continue
            print("%s: the walkthrough's %d keys gone on with and shown in %.0f ms (median of %d; %.0f to %.0f ms)"
                  % (host, keys, 1000 * statistics.median(seconds), ROUNDS, 1000 * min(seconds), 1000 * max(seconds)))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
