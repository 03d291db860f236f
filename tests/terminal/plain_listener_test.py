#!/usr/bin/env python3
"""The whole walkthrough heard as a blind player hears it: the game in plain lines on a
terminal whose TERM is dumb, its time virtual (the driver's quick mode), every byte it writes
read from the terminal's other end. Each turn screen is said whole after every move and
every command, its headings and menu line included; the title's lines once; after the boss
key's shell the room drawn anew whole. Keys are typed one at a time, each once the game
waits for it. And a signal that ends the game while letters fly writes none of them."""
import json
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from tmux_harness import TOP

DRIVER, SCRIPT = sys.argv[1:3]
del sys.argv[1:3]
WALKTHROUGH = os.path.join(TOP, "scripts", "walkthrough.keys")
TITLE_LINES = ["Kronobal", "Tak trochu poblázněná textová hra z Česka.", "(C) Rýčsoft, všechna práva vykopána"]
EXITS = "Můžeš jít na:"
TYPED = {"Space": b" ", "Enter": b"\r"}
BOSS_KEY = "A"
WAIT_S = 20


def walkthrough_keys():
    """The walkthrough as key script tokens: a letter, or Space, Enter."""
    keys = []
    with open(WALKTHROUGH) as f:
        for line in f:
            keys += [token[0] or token[1] for token in re.findall(r"<(\w+)>|(\S)", line.split("#")[0])]
    return keys


def said(row):
    """A screen row as a listener hears it, worked out here on its own: the blanks at either
    end gone, a menu's leader dots a dash."""
    return re.sub(r" *\.{4,} *", " – ", row).strip()


class Listener:
    """The driver on a terminal of its own: everything it writes, and the screens it waits at."""

    def __init__(self, test, folder, env, mode="quick"):
        self.folder = folder
        master, slave = pty.openpty()
        self.master = master
        self.process = subprocess.Popen([DRIVER, mode], stdin=slave, stdout=slave, stderr=slave, cwd=folder,
                                        env=env, start_new_session=True)
        os.close(slave)
        test.addCleanup(self.close)
        self.written = b""
        self.test = test

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.master)

    def read_some(self, timeout):
        """Takes what the game has written; False once the terminal has closed."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            chunk = os.read(self.master, 65536)
        except OSError:
            return False
        self.written += chunk
        return bool(chunk)

    def until(self, done, what):
        """Reads on until done() holds, then takes what is written by then."""
        end = time.monotonic() + WAIT_S
        while not done():
            if time.monotonic() > end:
                self.test.fail("%s never came; the game wrote:\n%s" % (what, self.text()[-2000:]))
            if not self.read_some(0.02):
                break
        while select.select([self.master], [], [], 0)[0] and self.read_some(0):
            pass

    def screen(self, number):
        """The screen of the game's wait for a key number `number` (from 1), once it waits."""
        path = os.path.join(self.folder, "screen-%d" % number)
        self.until(lambda: os.path.exists(path), "wait %d" % number)
        with open(path) as f:
            return json.load(f)

    def type(self, key):
        os.write(self.master, TYPED.get(key, key.encode()))

    def text(self):
        return self.written.decode(errors="replace").replace("\r\n", "\n")


class PlainListener(unittest.TestCase):
    def test_the_walkthrough_says_every_turn_screen_whole_the_title_once_the_room_after_a_shell(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), folder)
        env = dict(os.environ, TERM="dumb", SHELL="/bin/true")
        keys = walkthrough_keys()
        # The boss key in the first turn, its shell ending at once; then the walkthrough.
        keys[2:2] = [BOSS_KEY]
        after_the_shell = 3  # the wait after it
        game = Listener(self, folder, env)
        game.until(lambda: os.path.exists(os.path.join(folder, "playing")), "the game's terminal")
        game.until(lambda: TITLE_LINES[-1] in game.text(), "the title's last line")
        game.type(keys[0])
        turn_screens = 0
        previous = []
        for number, key in enumerate(keys[1:-1], 1):
            before = len(game.text())
            rows = [said(row) for row in game.screen(number)["text"]]
            heard = [line for line in game.text()[before:].split("\n") if line != ""]
            if not any(row == EXITS for row in rows):
                # A menu, an answer: only what is new to the screen; what rolled up is not said again.
                again = [line for line in heard if line in previous]
                self.assertEqual(again, [], "wait %d, after %r: said again" % (number, keys[number - 1]))
            else:
                turn_screens += 1
                whole = [row for row in rows if row != ""]
                self.assertEqual(heard[-len(whole):], whole,
                                 "wait %d, after %r: the turn screen said whole, last" % (number, keys[number - 1]))
            if number == after_the_shell:
                self.assertIn(EXITS, heard, "after the shell the room is said anew")
            previous = rows
            game.type(key)
        game.type(keys[-1])  # the credits fly until a key comes
        self.assertEqual(game.process.wait(timeout=WAIT_S), 0)
        game.until(lambda: not game.read_some(0.1), "the end of the game's output")

        text = game.text()
        lines = text.split("\n")
        self.assertNotIn("\x1b", text)
        self.assertEqual(turn_screens, 49 + 1, "the walkthrough's turn screens, and the one after the shell")
        self.assertEqual(lines.count(EXITS), turn_screens, "every turn screen's exits heading said")
        # The title's lines once each, however many rounds it flew, then the intro. (The
        # credits fly the title line again, after the win, as far as the last key lets them.)
        intro = next(i for i, line in enumerate(lines) if line.startswith("Po letech bádání"))
        self.assertEqual([line for line in lines[:intro] if line != ""], TITLE_LINES, "the title, then the intro")


class Ending(unittest.TestCase):
    def test_a_signal_while_letters_fly_writes_none_of_them(self):
        """Plain lines write a line once it stands still; letters in flight when a signal
        ends the game are never written, only what had landed."""
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        game = Listener(self, folder, dict(os.environ, TERM="dumb"), mode="flying")
        game.until(lambda: os.path.exists(os.path.join(folder, "flying")), "the first letter in flight")
        game.process.send_signal(signal.SIGTERM)
        self.assertEqual(game.process.wait(timeout=WAIT_S), -signal.SIGTERM)
        game.until(lambda: not game.read_some(0.1), "the end of the game's output")
        self.assertEqual(game.text().split(), ["landed"])


if __name__ == "__main__":
    unittest.main()
