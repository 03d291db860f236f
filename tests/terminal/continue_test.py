#!/usr/bin/env python3
"""A game recorded in a terminal goes on with --continue on the screen it was left at, a
quit at its end taken back, and records on into the same file, which kronobal-script then
replays as one game to the screen the terminal showed last. Every refusal is one line and
a status, with the file as it was."""
import os
import re
import shutil
import subprocess
import sys
import time
import unittest

from tmux_harness import TOP, Pane, play_on_past_a_full_file, walks_recorded

KRONOBAL, SCRIPT = sys.argv[1:3]
del sys.argv[1:3]

ROOM_0 = "Věci, které vidíš:"
FOREST = "Došel jsi do hlubokého lesa."
QUIT_QUESTION = "Opravdu chceš zkončit"


def replayed_screen(directory, name):
    """The last screen of kronobal-script -f NAME, as the pane shows it: 25 rows."""
    result = subprocess.run([SCRIPT, "-f", name], cwd=directory, capture_output=True, text=True, timeout=60)
    assert result.returncode == 2, result.stderr  # the keys ran out, the game waiting
    return [row.rstrip() for row in result.stdout.split("\n")[1:26]]


def keys_and_checks(text):
    """The keys of a recording's lines, and <screen> for each turn screen's check."""
    return ["<screen>" if re.fullmatch(r"<screen=[0-9a-f]{8}>", line) else line.split()[-1]
            for line in text.splitlines()]


def shown(pane):
    return [line.rstrip() for line in pane.lines()]


def play_to_the_forest(pane):
    """The title, the intro, the first thing at the start taken, a walk west: the screen
    the game then waits on."""
    shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
    pane.start_game()
    pane.send("Enter")
    pane.wait_for_text(ROOM_0)
    pane.send("e")
    pane.wait_for_text("O co máš zájem?")
    pane.press("a")
    pane.send("Enter")
    pane.wait_for_text("Můžeš jít na:")
    pane.press("z")
    settled(pane, FOREST)
    return shown(pane)


def settled(pane, needle):
    """Waits for a turn screen with `needle` drawn down to its menu line."""
    pane.wait_for(lambda t: needle in t and t.rstrip().endswith("Konec!"), 10, repr(needle))
    pane.wait_until_quiet()


def until_shows(pane, rows, directory):
    """Waits for the pane to show exactly `rows`; the seconds since the game started, as
    the command wrote them to t0 in `directory`."""
    pane.wait_for(lambda _: shown(pane) == rows, 10, "the screen left off at")
    with open(os.path.join(directory, "t0")) as f:
        return time.time() - float(f.read())


class Continue(unittest.TestCase):
    def test_a_quit_game_goes_on_from_its_last_turn_and_replays_as_one_game(self):
        with Pane("%s --record game.keys; echo $? > status" % KRONOBAL) as first:
            left_at = play_to_the_forest(first)
            first.send("k")
            first.wait_for_text(QUIT_QUESTION)
            first.wait_for_key_read()
            first.send("a")
            self.assertEqual(first.wait_for_file("status").strip(), "0")
            with open(first.path("game.keys")) as f:
                quit_game = f.read()
            self.assertEqual([line.split()[-1] for line in quit_game.splitlines()[-2:]], ["k", "a"])
            directory = first.dir

            with Pane("date +%%s.%%N > t0; %s --continue game.keys 2> err; echo $? > status" % KRONOBAL,
                      cwd=directory) as second:
                seconds = until_shows(second, left_at, directory)
                print("the continued game shows its screen after %.2f s" % seconds, file=sys.stderr)
                second.press("v")  # back east, and the next thing there taken
                settled(second, ROOM_0)
                second.send("e")
                second.wait_for_text("O co máš zájem?")
                second.press("a")
                last = shown(second)
            # The terminal closed: the game ends by its SIGHUP, the keys already written.
            with open(os.path.join(directory, "game.keys")) as f:
                both = f.read()
            kept = quit_game[:quit_game.rindex("\n", 0, quit_game.rindex("\n", 0, len(quit_game) - 1)) + 1]
            self.assertTrue(both.startswith(kept), both)
            # The keys played on, and the check of the turn screen the v led to.
            self.assertEqual(keys_and_checks(both[len(kept):]), ["v", "<screen>", "e", "a"])
            self.assertEqual(replayed_screen(directory, "game.keys"), last)

    def test_a_thousand_keys_go_on_from_the_screen_their_replay_ends_on(self):
        keys = "".join("<+1000ms> %s\n" % ("z" if i % 2 == 0 else "v") for i in range(998))
        recording = "<time=1000000000>\n<+300ms> <Space>\n<+30000ms> <Enter>\n" + keys
        with Pane("until [ -e go ]; do sleep 0.05; done; date +%%s.%%N > t0; %s --continue game.keys" % KRONOBAL) \
                as pane:
            shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
            with open(pane.path("game.keys"), "w") as f:
                f.write(recording)
            expected = replayed_screen(pane.dir, "game.keys")
            self.assertIn("Můžeš jít na:", "\n".join(expected))
            open(pane.path("go"), "w").close()
            seconds = until_shows(pane, expected, pane.dir)
            print("a continue of 1,000 keys shows its screen after %.2f s" % seconds, file=sys.stderr)

    def test_backspaces_go_on_taking_back_the_recorded_turns_and_replay_alike(self):
        # Into the meadow, taken back, north to the fork: the game goes on at the fork.
        recording = ("<time=1000000000>\n<+300ms> <Space>\n<+30000ms> <Enter>\n<+1000ms> v\n"
                     "<+1000ms> <Backspace>\n<+1000ms> s\n")
        with Pane("until [ -e go ]; do sleep 0.05; done; date +%%s.%%N > t0; %s --continue game.keys" % KRONOBAL) \
                as pane:
            shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
            for name, text in [("game.keys", recording), ("back.keys", recording + "<+1000ms> <Backspace>\n"),
                               ("meadow.keys", recording + "<+1000ms> <Backspace>\n" * 2 + "<+1000ms> v\n")]:
                with open(pane.path(name), "w") as f:
                    f.write(text)
            fork, landing, meadow = (replayed_screen(pane.dir, name) for name in
                                     ("game.keys", "back.keys", "meadow.keys"))
            self.assertIn("Tady se cesta rozbočuje.", "\n".join(fork))
            self.assertIn("Ocitl ses v neznámém čase", "\n".join(landing))
            self.assertIn("malebná loučka", "\n".join(meadow))
            open(pane.path("go"), "w").close()
            until_shows(pane, fork, pane.dir)
            pane.send("BSpace")  # back past where the recording ended, to the first turn
            pane.wait_for(lambda _: shown(pane) == landing, 10, "the landing place")
            pane.send("BSpace")  # at the first turn: nothing
            pane.send("v")
            pane.wait_for(lambda _: shown(pane) == meadow, 10, "the meadow")
            with open(pane.path("game.keys")) as f:
                both = f.read()
            self.assertEqual(replayed_screen(pane.dir, "game.keys"), meadow)
        self.assertTrue(both.startswith(recording), both)
        self.assertEqual([line.split()[-1] for line in both[len(recording):].splitlines()],
                         ["<Backspace>", "<Backspace>", "v"])

    def test_a_game_killed_in_the_middle_of_a_key_goes_on_from_its_last_whole_key(self):
        with Pane("%s --record killed.keys" % KRONOBAL) as first:
            left_at = play_to_the_forest(first)
            pid = int(subprocess.run(["pgrep", "-f", "-n", "^%s --record killed.keys" % KRONOBAL],
                                     capture_output=True, text=True).stdout.split()[0])
            os.kill(pid, 9)
            with open(first.path("killed.keys")) as f:
                whole = f.read()
            with open(first.path("killed.keys"), "a") as f:
                f.write("<+4100ms> <Ent")  # what a write cut short by the kill leaves
            with Pane("date +%%s.%%N > t0; %s --continue killed.keys" % KRONOBAL, cwd=first.dir) as second:
                until_shows(second, left_at, first.dir)
                second.press("v")
                settled(second, ROOM_0)
                last = shown(second)
            with open(first.path("killed.keys")) as f:
                both = f.read()
            self.assertTrue(both.startswith(whole), both)
            self.assertEqual(keys_and_checks(both[len(whole):]), ["v", "<screen>"])
            self.assertEqual(replayed_screen(first.dir, "killed.keys"), last)

    def test_each_refusal_is_one_line_and_a_status_and_leaves_the_file_as_it_was(self):
        cases = [
            ("missing.keys", 66, None),
            ("folder", 66, None),
            ("link.keys", 66, None),
            ("bad.keys", 65, "<time=1000000000>\n<+10ms> <Space>\n<+10ms> <Nokey>\n"),
            ("won.keys", 65, "<time=1000000000>\n<+300ms> <Space>\n<+30000ms> <Enter>\n<+900ms> α\n"),
        ]
        for name, status, text in cases:
            command = "until [ -e go ]; do sleep 0.05; done; %s --continue %s 2> err; echo $? > status"
            with self.subTest(name=name), Pane(command % (KRONOBAL, name)) as pane:
                with open(pane.path("game.keys"), "w") as f:
                    f.write("<time=1000000000>\n")
                os.symlink("game.keys", pane.path("link.keys"))
                os.mkdir(pane.path("folder"))
                if text is not None:
                    with open(pane.path(name), "w") as f:
                        f.write(text)
                open(pane.path("go"), "w").close()
                self.assertEqual(pane.wait_for_file("status").strip(), str(status))
                with open(pane.path("err")) as f:
                    error = f.read()
                self.assertRegex(error, r"^kronobal: cannot continue %s: [^\n]+\n$" % name)
                if name == "bad.keys":
                    self.assertIn("line 3", error)
                if text is not None:
                    with open(pane.path(name)) as f:
                        self.assertEqual(f.read(), text)
                with open(pane.path("game.keys")) as f:
                    self.assertEqual(f.read(), "<time=1000000000>\n")

    def test_a_recording_whose_turn_screen_differs_says_once_where_it_parts_and_plays_on(self):
        recorded = "<version=0.9>\n<time=1000000000>\n<+300ms> <Space>\n<+30000ms> <Enter>\n<screen=00000000>\n"
        version = subprocess.run([KRONOBAL, "--version"], capture_output=True, text=True).stdout.split()[-1]
        with Pane("until [ -e go ]; do sleep 0.05; done; %s --continue game.keys 2> err; echo $? > status"
                  % KRONOBAL) as pane:
            with open(pane.path("game.keys"), "w") as f:
                f.write(recorded)
            shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
            open(pane.path("go"), "w").close()
            pane.wait_for(lambda t: ROOM_0 in t and t.rstrip().endswith("Konec!"), 20, "the first turn")
            pane.quit()
            self.assertEqual(pane.wait_for_file("status").strip(), "0")
            with open(pane.path("err")) as f:
                self.assertEqual(f.read(), "kronobal: game.keys, recorded by version 0.9, and this build, version %s, "
                                 "part after key 2 (<Enter>): the turn screen there is not the one checked on "
                                 "line 5; the replay goes on\n" % version)

    def test_a_file_size_limit_stops_the_recording_as_a_full_disk_does(self):
        recorded = walks_recorded(4096 - 6)
        # dash counts the limit in blocks of 512 bytes: the file may not pass 4096.
        with Pane("until [ -e go ]; do sleep 0.05; done; ulimit -f 8; %s --continue game.keys 2> err; "
                  "echo $? > status" % KRONOBAL) as pane:
            with open(pane.path("game.keys"), "w") as f:
                f.write(recorded)
            self.assertEqual(play_on_past_a_full_file(pane), "0", "not ended by SIGXFSZ (153)")
            with open(pane.path("err")) as f:
                self.assertEqual(f.read(), "kronobal: the recording stopped: File too large\n")
            with open(pane.path("game.keys")) as f:
                self.assertEqual(f.read(), recorded)


if __name__ == "__main__":
    unittest.main()
