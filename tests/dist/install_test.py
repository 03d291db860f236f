#!/usr/bin/env python3
"""An install moved elsewhere still plays: cmake --install into one prefix, the prefix
moved to another place, and the installed programs run from an unrelated folder find the
game's font beside them, while the files named on their command line and the boss key's
shell stay in the folder the player was in."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "terminal"))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "window"))
from tmux_harness import TOP, Pane  # noqa: E402
import pictures  # noqa: E402

BUILD = sys.argv.pop(1)
WALKTHROUGH = ["--time", "0", "--patience", "120000", "-f"]


class MovedInstall(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="kronobal-install-")
        first = os.path.join(cls.scratch, "first")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", first], check=True, capture_output=True,
                       timeout=120)
        cls.prefix = os.path.join(cls.scratch, "elsewhere", "prefix")
        os.makedirs(os.path.dirname(cls.prefix))
        os.rename(first, cls.prefix)
        cls.games = os.path.join(cls.prefix, "games")
        cls.player = os.path.join(cls.scratch, "player")  # no font here
        os.mkdir(cls.player)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_the_files_lie_where_games_go(self):
        for path in ("games/kronobal", "games/kronobal-vga", "games/kronobal-script"):
            self.assertTrue(os.access(self.installed(path), os.X_OK), path)
        with open(self.installed("share/games/kronobal/zodid.fnt"), "rb") as f, \
                open(os.path.join(TOP, "zodid.fnt"), "rb") as g:
            self.assertEqual(f.read(), g.read())
        self.assertTrue(os.path.isfile(self.installed("share/man/man6/kronobal.6.gz")))
        with open(self.installed("share/doc/kronobal/copyright")) as f:
            self.assertIn("\nLicense: Expat\n", f.read(), "the licence comes with the game")
        self.assertTrue(os.path.isfile(self.installed("share/metainfo/cz.kronobal.Kronobal.metainfo.xml")))
        entries = {}
        for name in ("kronobal", "kronobal-vga"):
            with open(self.installed("share/applications/%s.desktop" % name)) as f:
                entries[name] = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
            self.assertEqual(entries[name]["Categories"], "Game;AdventureGame;")
            self.assertEqual(entries[name]["Exec"], name)
            self.assertEqual(entries[name]["Icon"], "kronobal")
        self.assertEqual(entries["kronobal"]["Terminal"], "true")
        self.assertEqual(entries["kronobal-vga"]["Terminal"], "false")

    def test_the_icon_is_the_fonts_letter_k_four_times_its_size(self):
        icon = pictures.read_png(self.installed("share/icons/hicolor/64x64/apps/kronobal.png"))
        self.assertEqual((icon.width, icon.height), (64, 64))
        with open(os.path.join(TOP, "zodid.fnt"), "rb") as f:
            glyph = f.read()[7 + ord("K") * 32:][:16]
        for y in range(64):
            for x in range(64):
                column = (x - 16) // 4
                lit = 0 <= column < 8 and glyph[y // 4] & (0x80 >> column)
                self.assertEqual(icon.at(x, y), 0xFFFF55 if lit else 0x0000AA, (x, y))

    def test_the_moved_script_host_plays_the_walkthrough_with_the_font_beside_it(self):
        from_tree = subprocess.run([os.path.join(BUILD, "kronobal-script"),
                                    *WALKTHROUGH, "scripts/walkthrough.keys"], cwd=TOP, capture_output=True,
                                   text=True, timeout=60)
        self.assertEqual(from_tree.returncode, 0, from_tree.stderr)
        shutil.copy(os.path.join(TOP, "scripts", "walkthrough.keys"), self.player)
        moved = subprocess.run([os.path.join(self.games, "kronobal-script"), *WALKTHROUGH, "walkthrough.keys",
                                "--picture", "end.png"], cwd=self.player, capture_output=True, text=True,
                               timeout=60)
        self.assertEqual(moved.returncode, 0, moved.stderr)
        self.assertEqual(moved.stdout, from_tree.stdout)
        self.assertTrue(os.path.isfile(os.path.join(self.player, "end.png")), "the picture is the player's")
        self.assertFalse(os.path.exists(self.installed("share/games/kronobal/end.png")))

    def test_the_moved_game_draws_czech_letters_and_the_shell_starts_in_the_players_folder(self):
        shell = os.path.join(self.scratch, "shell")
        where = os.path.join(self.scratch, "shell-was-in")
        with open(shell, "w") as f:
            f.write("#!/bin/sh\npwd > %s\n" % where)
        os.chmod(shell, stat.S_IRWXU)
        game = os.path.join(self.games, "kronobal")
        with Pane("%s --record game.keys; echo $? > %s/status" % (game, self.scratch), cwd=self.player,
                  env={"SHELL": shell}) as pane:
            pane.start_game()
            pane.send("Enter")
            # In the built-in font these bytes would be other letters: ê for ě, ç for č.
            pane.wait_for_text("Ocitl ses v neznámém čase na neznámém místě")
            pane.wait_for_text("Věci, které vidíš:")
            pane.send("a")
            pane.wait_for(lambda t: os.path.exists(where), what="the shell")
            pane.wait_for_text("Věci, které vidíš:")
            pane.send("k")
            pane.wait_for_text("[A/N]")
            pane.send("a")
            pane.wait_for(lambda t: os.path.exists(os.path.join(self.scratch, "status")), what="the end")
        with open(where) as f:
            self.assertEqual(f.read().strip(), self.player)
        with open(os.path.join(self.scratch, "status")) as f:
            self.assertEqual(f.read().strip(), "0")
        self.assertTrue(os.path.isfile(os.path.join(self.player, "game.keys")), "the recording is the player's")


if __name__ == "__main__":
    unittest.main()
