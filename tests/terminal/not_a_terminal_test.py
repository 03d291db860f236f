#!/usr/bin/env python3
"""Started without a terminal on both ends, the game says so in one line and stops; with
--plain it plays where its input or output is a pipe or a file, a key for each byte, and
ends when its input does."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

KRONOBAL = sys.argv.pop(1)


class NotATerminal(unittest.TestCase):
    def test_without_a_terminal_on_both_ends_one_line_points_to_the_script_host(self):
        master, slave = os.openpty()
        try:
            for name, stdin, stdout in [
                ("no terminal at all", subprocess.DEVNULL, subprocess.PIPE),
                ("output piped", slave, subprocess.PIPE),
                ("input redirected", subprocess.DEVNULL, slave),
            ]:
                with self.subTest(name):
                    result = subprocess.run([KRONOBAL], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                                            text=True, timeout=10)
                    self.assertEqual(result.returncode, 1)
                    self.assertFalse(result.stdout)
                    self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                    self.assertIn("kronobal-script", result.stderr)
        finally:
            os.close(master)
            os.close(slave)


FIRST_TURN = "Ocitl ses v neznámém čase na neznámém místě. Rozhlédl ses kolem sebe,"
DEEP_FOREST = "Došel jsi do hlubokého lesa."
REFUSAL = "Není dostatek pam"


class PlainThroughPipes(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        shutil.copy(os.path.join(os.path.dirname(__file__), "..", "..", "zodid.fnt"), self.folder)

    def pipeline(self, keys, env=None):
        """printf KEYS | kronobal --plain | cat: the lines written, the game's status."""
        command = "printf '%s' | '%s' --plain | cat; exit ${PIPESTATUS[1]}" % (keys, KRONOBAL)
        result = subprocess.run(["bash", "-c", command], cwd=self.folder, capture_output=True, text=True,
                                timeout=60, env=dict(os.environ, **(env or {}),
                                                     XDG_STATE_HOME=os.path.join(self.folder, "state")))
        return result.stdout.split("\n"), result.returncode

    def test_keys_from_a_pipe_play_and_the_game_ends_with_its_input(self):
        # Space ends the title, Enter (a line's end) the intro; E A Enter takes the
        # cigarettes, z walks west; then the input ends.
        lines, status = self.pipeline(" \\nea\\rz")
        self.assertEqual(status, 0, "the end of the input ends the game as a closed terminal does")
        self.assertEqual(lines.count(FIRST_TURN), 2, "the first turn, and again after the cigarettes")
        for line in ["[A] – Cigarety", "Vzal jsi tuto věc: Cigarety", DEEP_FOREST, "Lopata"]:
            self.assertIn(line, lines)
        self.assertEqual([line for line in lines if line][-7:],
                         ["3", DEEP_FOREST, "Věci, které vidíš:", "Lopata", "Můžeš jít na:", "Východ",
                          "VEzmi   Prozkoumej   PoUžij   POlož   Co neseš   Antišéf!   Konec!"],
                         "the last turn's screen is the last thing written")
        self.assertFalse([line for line in lines if "\x1b" in line])

    def test_after_the_boss_keys_refusal_the_room_is_written_whole(self):
        bad = os.path.join(self.folder, "bad")
        with open(bad, "wb") as f:
            f.write(b"\x7fELF")
        os.chmod(bad, 0o755)
        lines, status = self.pipeline(" \\nzaxc", env={"SHELL": bad})
        self.assertEqual(status, 0)
        refusal = next(i for i, line in enumerate(lines) if line.startswith(REFUSAL))
        after = [line for line in lines[refusal + 1:] if line]
        self.assertEqual(after[:2], ["3", DEEP_FOREST], "the room anew after C, whole: %r" % after)
        self.assertIn("Můžeš jít na:", after)


if __name__ == "__main__":
    unittest.main()
