#!/usr/bin/env python3
"""The game kept without asking, played in tmux as a player would, with a state folder of
the test's own (XDG_STATE_HOME): a game whose terminal closed is offered at the next start
and goes on at the same screen after A; N starts anew and keeps the old game once beside;
a quit game is offered no more; a second game while the first plays keeps nothing and
says so. And a recording in use is refused by a second program, its bytes untouched."""
import os
import shutil
import stat
import sys
import tempfile
import unittest

from tmux_harness import INTRO_LAST_WORDS, TOP, Pane, wait_for_key_read, wait_until_gone

KRONOBAL, SCRIPT = sys.argv[1:3]
del sys.argv[1:3]

QUESTION = "Pokračovat ve hře? [A/N]"
ROOM_0 = "Věci, které vidíš:"  # every turn's
ARRIVAL = "Ocitl ses v neznámém čase"
FOREST = "Došel jsi do hlubokého lesa."
NOT_KEPT = "kronobal: this game was not kept: another game is being kept in "


def shown(pane):
    return [line.rstrip() for line in pane.lines()]


def press(pane, key, then=None):
    """Sends `key` once the game waits for one, and waits until the pane shows `then`."""
    wait_for_key_read(pane)
    pane.send(key)
    if then is not None:
        pane.wait_for_text(then)


def play_to_the_forest(pane):
    """From the title: the intro ended, the first thing at the start taken, a walk west.
    Returns the screen the game then waits on."""
    pane.send("Space")  # typed ahead, it skips the title
    pane.wait_for_game()
    pane.wait_for_text(INTRO_LAST_WORDS, 20)
    press(pane, "Enter", ROOM_0)
    press(pane, "e", "O co máš zájem?")
    press(pane, "a")
    press(pane, "Enter")
    press(pane, "z", FOREST)
    wait_for_key_read(pane)
    return pane.wait_for(lambda t: FOREST in t and t.rstrip().endswith("Konec!"), 10, "the forest's turn")


def close_terminal(pane):
    """The terminal goes (the game ends by its SIGHUP); returns once the game is gone."""
    pids = [wait_for_key_read(pane)]
    pane.close()
    for pid in pids:
        assert wait_until_gone(pid), "the game outlived its terminal"


class KeptGame(unittest.TestCase):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="kronobal-state-")
        self.addCleanup(shutil.rmtree, self.state, True)
        self.folder = os.path.join(self.state, "kronobal")
        self.kept = os.path.join(self.folder, "game.keys")

    def pane(self, command=KRONOBAL + " 2> err; echo $? > status"):
        # Gated: the game starts once its font is there, however slow the machine.
        pane = Pane(command, env={"XDG_STATE_HOME": self.state}, gated=True)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
        open(pane.path("ready"), "w").close()
        self.addCleanup(pane.close)
        return pane

    def left_in_the_forest(self):
        """A game played to the forest, its terminal closed: the screen it was left at."""
        first = self.pane()
        play_to_the_forest(first)
        left_at = shown(first)
        close_terminal(first)
        return left_at

    def read_kept(self, name="game.keys"):
        with open(os.path.join(self.folder, name)) as f:
            return f.read()

    def test_a_game_left_in_a_closed_terminal_goes_on_at_the_same_screen_after_A(self):
        left_at = self.left_in_the_forest()
        self.assertEqual(stat.S_IMODE(os.stat(self.kept).st_mode), 0o600)
        self.assertEqual(stat.S_IMODE(os.stat(self.folder).st_mode), 0o700)
        kept = self.read_kept()
        print("the first lines of a kept game:\n" + "".join(kept.splitlines(True)[:4]), file=sys.stderr)
        keys = [line for line in kept.splitlines() if not line.startswith("<screen=")]
        self.assertEqual(keys[-1].split()[-1], "z")

        second = self.pane()
        second.wait_for_text(QUESTION)
        asked = shown(second)
        print("what the player sees:\n" + "\n".join(asked).strip("\n"), file=sys.stderr)
        self.assertEqual(asked[23], QUESTION, "on the screen's 24th row, as the quit question")
        press(second, "a")
        second.wait_for(lambda _: shown(second) == left_at, 10, "the screen the game was left at")
        press(second, "v", ARRIVAL)  # and it plays on, kept on into the same file
        wait_for_key_read(second)
        both = self.read_kept()
        self.assertTrue(both.startswith(kept))
        self.assertEqual([line.split()[-1] for line in both[len(kept):].splitlines() if not line.startswith("<screen=")],
                         ["v"])

    def test_answered_N_a_new_game_begins_and_the_old_one_is_kept_beside(self):
        self.left_in_the_forest()
        left = self.read_kept()
        second = self.pane()
        press(second, "n")
        second.wait_for_text("K r o n o b a l")  # the title flies
        self.assertEqual(self.read_kept("game.keys.old"), left)
        new = self.read_kept()
        self.assertNotIn(" z\n", new)
        self.assertTrue(new.startswith("# A game of Kronobal"), new)
        self.assertEqual(stat.S_IMODE(os.stat(self.kept).st_mode), 0o600)

    def test_a_quit_game_is_not_offered_again(self):
        first = self.pane()
        play_to_the_forest(first)
        press(first, "k", "[A/N]")
        press(first, "a")
        self.assertEqual(first.wait_for_file("status").strip(), "0")
        self.assertFalse(os.path.exists(self.kept), "the game ended, and so its keeping")
        with open(first.path("err")) as f:
            self.assertEqual(f.read(), "")

        again = self.pane()
        again.send("Space")  # no question takes it: the title is skipped at once
        again.wait_for_game()
        again.wait_for_text(INTRO_LAST_WORDS, 20)
        self.assertNotIn(QUESTION, again.text())

    def test_a_second_game_while_the_first_plays_keeps_nothing_and_says_so(self):
        self.left_in_the_forest()
        first = self.pane()
        press(first, "a", FOREST)
        wait_for_key_read(first)
        kept = self.read_kept()

        second = self.pane()
        second.send("Space")
        second.wait_for_game()  # no question: the kept game is the first one's
        second.wait_for_text(INTRO_LAST_WORDS, 20)
        press(second, "Enter", ROOM_0)
        press(second, "j")
        press(second, "Escape", "[A/N]")
        press(second, "a")
        self.assertEqual(second.wait_for_file("status").strip(), "0")
        with open(second.path("err")) as f:
            said = f.read()
        self.assertEqual(said, NOT_KEPT + self.folder + "\n")
        self.assertEqual(self.read_kept(), kept, "the first game's file as it was")

    def test_a_game_with_no_save_or_a_record_file_keeps_nothing_there(self):
        for arguments in ("--no-save", "--record mine.keys"):
            with self.subTest(arguments):
                pane = self.pane("%s %s 2> err; echo $? > status" % (KRONOBAL, arguments))
                play_to_the_forest(pane)
                press(pane, "k", "[A/N]")
                press(pane, "a")
                self.assertEqual(pane.wait_for_file("status").strip(), "0")
                self.assertEqual(os.listdir(self.state), [], "nothing made in the state folder")


class RecordingInUse(unittest.TestCase):
    def test_a_recording_being_played_is_refused_by_a_second_program_untouched(self):
        for first_arguments in ("--record game.keys", "--continue game.keys"):
            with self.subTest(first_arguments):
                first = Pane("%s %s; echo $? > status" % (KRONOBAL, first_arguments))
                self.addCleanup(first.close)
                shutil.copy(os.path.join(TOP, "zodid.fnt"), first.path("zodid.fnt"))
                if first_arguments.startswith("--continue"):
                    with open(first.path("game.keys"), "w") as f:
                        f.write("<time=1000000000>\n<+300ms> <Space>\n<+9000ms> <Enter>\n")
                    first.wait_for_text(ROOM_0)
                else:
                    first.send("Space")
                    first.wait_for_game()
                    first.wait_for_text(INTRO_LAST_WORDS, 20)
                    press(first, "Enter", ROOM_0)
                wait_for_key_read(first)
                with open(first.path("game.keys"), "rb") as f:
                    before = f.read()
                second = Pane("%s --continue game.keys 2> err2; echo $? > status2" % KRONOBAL, cwd=first.dir)
                self.addCleanup(second.close)
                self.assertEqual(first.wait_for_file("status2").strip(), "73")
                with open(first.path("err2")) as f:
                    self.assertRegex(f.read(), r"^kronobal: cannot continue game\.keys: another game is playing it"
                                               r" \(it is locked\)\n$")
                with open(first.path("game.keys"), "rb") as f:
                    self.assertEqual(f.read(), before)
                press(first, "v")  # the first one plays on, recording as before
                wait_for_key_read(first)
                with open(first.path("game.keys"), "rb") as f:
                    self.assertEqual(f.read()[:len(before)], before)
                first.close()
                second.close()


if __name__ == "__main__":
    unittest.main()
