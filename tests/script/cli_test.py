#!/usr/bin/env python3
"""Drives the real kronobal-script binary as a player's replay would."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else "build/kronobal-script"
FIXED = ["--time", "1000000000"]
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def code_pages():
    """Both columns of pc/codepage_tables.h, as lists of 256 characters."""
    tables, current = [], None
    for line in open(os.path.join(TOP, "pc", "codepage_tables.h"), encoding="utf-8"):
        if "std::array<char32_t, 256>" in line:
            current = []
            tables.append(current)
        elif current is not None and line.strip().startswith("0x"):
            current += [chr(int(v, 16)) for v in line.replace(",", " ").split()]
    return tables


KAMENICKY, BUILTIN = code_pages()


def as_builtin(text):
    """How a game text looks on the screen while the built-in font is loaded."""
    return "".join(BUILTIN[KAMENICKY.index(c)] if ord(c) >= 0x80 else c for c in text)


def play(*args, stdin=None):
    return subprocess.run([BINARY, *args], input=stdin, capture_output=True, text=True, timeout=60)


def snapshots(keys, *extra):
    result = play(*FIXED, "--json", "--every-key", *extra, keys)
    return result, [json.loads(line) for line in result.stdout.splitlines()]


def room_number(snapshot):
    """The number line that opens a room's first description, as the screen shows it."""
    for line in snapshot["text"]:
        stripped = line.rstrip()
        if stripped.isdigit() or stripped == "5/1":
            return stripped
    return None


class Walking(unittest.TestCase):
    def walk(self, keys, rooms):
        result, shots = snapshots(keys)
        self.assertEqual(result.returncode, 2, result.stderr)
        # One snapshot at the intro's key wait, one per turn, then the final screen.
        turns = shots[1:-1]
        self.assertEqual([room_number(s) for s in turns], rooms)
        for i, shot in enumerate(shots):
            self.assertEqual(shot["keys"], 1 + min(i, len(shots) - 2))  # the title's key first
            self.assertEqual((shot["mode"], shot["cols"], shot["font"]), (3, 80, "builtin"))
            self.assertFalse(shot["cursor_visible"])
            for name in ("text", "fg", "bg"):
                self.assertEqual(len(shot[name]), 25)
                self.assertTrue(all(len(row) == 80 for row in shot[name]), name)
        return shots

    def test_every_room_this_side_of_the_river_with_letters_and_arrows(self):
        self.walk("<Space> <Enter> z v s <Right> s z <Left> z z v <Down>",
                  ["0", "3", "0", "4", "5/1", "6", "7", "8", "9", "10", "9", "11"])

    def test_the_dead_ends_and_the_ford_trap_have_no_way_out(self):
        for keys, rooms in [("<Space> <Enter> v s j v z n d", ["0", "2"] + ["2"] * 6),
                            ("<Space> <Enter> j n s j v z n d", ["0", "1", "22"] + ["22"] * 6),
                            ("<Space> <Enter> s <Up> <Left> <Up> s j v z", ["0", "4", "7", "8"] + [None] * 5)]:
            shots = self.walk(keys, rooms)
            last = [row.rstrip() for row in shots[-1]["text"]]
            exits = last.index(as_builtin("Můžeš jít na:"))
            self.assertEqual(last[exits + 1:exits + 3], ["", ""], keys)

    def test_colours_of_the_first_turn(self):
        _, shots = snapshots("<Space> <Enter>")
        first = shots[1]
        menu = first["text"][24]
        self.assertTrue(menu.startswith("VEzmi   Prozkoumej"))
        self.assertEqual(first["fg"][24][:6], "2e2222")
        self.assertEqual(set("".join(first["bg"])), {"0"})


class Output(unittest.TestCase):
    def test_text_snapshots_have_a_header_and_25_trimmed_rows(self):
        result = play(*FIXED, "--every-key", "<Space> <Enter> K")
        self.assertEqual(result.returncode, 2)
        lines = result.stdout.split("\n")
        self.assertEqual(lines[-1], "")
        lines = lines[:-1]
        self.assertEqual(len(lines), 4 * 26)
        headers = lines[::26]
        # The title's key is pressed at once; the intro waits for the next.
        self.assertRegex(headers[0], r"^@ keys=1 ms=\d+ mode=3 cursor=1,25 cursor_visible=0$")
        self.assertRegex(headers[1], r"^@ keys=2 ms=\d+ mode=3 cursor=67,25 cursor_visible=0$")
        self.assertTrue(all(line == line.rstrip() for line in lines))
        self.assertEqual(lines[26 * 2 + 24], as_builtin("Opravdu chceš zkončit tuto nádhernou hru? [A/N]"))

    def test_quitting_ends_with_status_zero_on_a_cleared_screen(self):
        result = play(*FIXED, "<Space> <Enter> k a")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.split("\n")
        self.assertRegex(lines[0], r"^@ keys=4 ms=\d+ mode=3 cursor=1,25 cursor_visible=\d$")
        self.assertEqual(lines[1:26], [""] * 25)

    def test_alpha_wins_at_once(self):
        # A key for the winning text, and one waiting at once that skips the credits.
        result = play(*FIXED, "<Space> <Enter> α <Enter> <Space>")
        self.assertEqual(result.returncode, 0)

    def test_the_same_keys_and_clock_give_the_same_screens(self):
        a = play(*FIXED, "--json", "--every-key", "<Space> <Enter> s s z")
        b = play(*FIXED, "--json", "--every-key", "<Space> <Enter> s s z")
        self.assertEqual(a.stdout, b.stdout)


class KeysFromFiles(unittest.TestCase):
    def test_a_file_with_comments_and_standard_input_play_alike(self):
        script = "# past the title, to the fork\n<Space> <Enter>  s   # north\n\tj # and back\n"
        with tempfile.NamedTemporaryFile("w", suffix=".keys", delete=False) as f:
            f.write(script)
        try:
            from_file = play(*FIXED, "-f", f.name)
            from_stdin = play(*FIXED, "-f", "-", stdin=script)
            from_argument = play(*FIXED, "<Space> <Enter> s j")
        finally:
            os.unlink(f.name)
        self.assertEqual(from_file.returncode, 2)
        self.assertEqual(from_file.stdout, from_argument.stdout)
        self.assertEqual(from_stdin.stdout, from_argument.stdout)

    def test_a_recording_cut_inside_its_last_line_replays_the_lines_before_it(self):
        # As a disk that filled, or a game killed, while the line was written leaves it.
        recorded = "# a game\n<time=1000000000>\n<+0ms> <Space>\n<+1300ms> <Enter>\n<+900ms> s\n"
        whole = play("-f", "-", stdin=recorded)
        for cut in ("<+9", "<+9ms> <Ent", "<+9ms> \xc5"):
            with self.subTest(cut=cut):
                replayed = subprocess.run([BINARY, "-f", "-"], input=recorded.encode() + cut.encode("latin-1"),
                                          capture_output=True, timeout=60)
                self.assertEqual(replayed.returncode, 2)
                self.assertEqual(replayed.stdout.decode(), whole.stdout)
                self.assertEqual(replayed.stderr.decode(),
                                 "kronobal-script: standard input ends inside line 6, cut short; it is left out\n")
        # Given on the command line, keys are no recording: a cut is refused there.
        self.assertEqual(play("<Space> <Ent").returncode, 64)

    def test_a_recording_whose_turn_screen_differs_says_once_where_it_parts(self):
        start = "<time=1000000000>\n<+10ms> <Space>\n<+20000ms> <Enter>\n"
        turn = "<screen=00000000>\n<+900ms> z\n<screen=00000000>\n<+900ms> v\n"
        version = play("--version").stdout.split()[-1]
        cases = [
            ("<version=0.9>\n" + start + turn,
             "kronobal-script: game.keys, recorded by version 0.9, and this build, version %s, part after key 2"
             " (<Enter>): the turn screen there is not the one checked on line 5; the replay goes on\n" % version),
            (start + turn, ""),  # made before the checks: none is compared
        ]
        with tempfile.TemporaryDirectory() as folder:
            for text, said in cases:
                with open(os.path.join(folder, "game.keys"), "w") as f:
                    f.write(text)
                checked = subprocess.run([os.path.abspath(BINARY), "-f", "game.keys"], cwd=folder, capture_output=True, text=True,
                                         timeout=60)
                unchecked = subprocess.run([os.path.abspath(BINARY), "-f", "-"], cwd=folder, capture_output=True,
                                           text=True, input=start + "<+900ms> z\n<+900ms> v\n", timeout=60)
                self.assertEqual((checked.returncode, checked.stderr), (2, said))
                self.assertEqual(checked.stdout, unchecked.stdout, "the replay goes on")

    def test_a_recording_with_backspaces_replays_the_turns_they_took_back(self):
        recorded = ("<time=1000000000>\n<+0ms> <Space>\n<+1300ms> <Enter>\n<+900ms> E\n<+900ms> A\n"
                    "<+900ms> <Enter>\n<+900ms> s\n<+900ms> <Backspace>\n<+900ms> <Backspace>\n"
                    "<+900ms> <Backspace>\n<+900ms> v\n")
        replayed = play("--json", "--every-key", "-f", "-", stdin=recorded)
        self.assertEqual(replayed.returncode, 2, replayed.stderr)
        texts = [json.loads(line)["text"] for line in replayed.stdout.splitlines()]
        # The intro, the first turn, the menu, its message, the take's turn, the fork,
        # three Backspaces, the meadow, and the final screen.
        self.assertEqual(len(texts), 11)
        first, taken = texts[1], texts[4]
        self.assertNotEqual(taken, first)
        self.assertEqual(texts[6:9], [taken, first, first])
        # The meadow as a game that went there at once shows it.
        straight = play(*FIXED, "--json", "<Space> <Enter> v")
        self.assertEqual(texts[-1], json.loads(straight.stdout)["text"])


class BadCommandLines(unittest.TestCase):
    def test_are_refused_with_status_64_before_the_game_starts(self):
        for args, message in [(["<Space> <Enter> <Bogus>"], "unknown key name <Bogus>"),
                              (["--frobnicate"], "unknown option --frobnicate"),
                              (["--time"], "--time takes"),
                              (["--time", "soon", "s"], "--time takes"),
                              (["--patience", "-5", "s"], "--patience takes"),
                              (["-f", "/nonexistent/keys"], "cannot read /nonexistent/keys"),
                              (["s", "j"], "give the keys once")]:
            result = play(*args)
            self.assertEqual(result.returncode, 64, args)
            self.assertIn(message, result.stderr, args)
            self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
            self.assertEqual(result.stdout, "", args)

    def test_the_help_fits_80_columns_and_explains_every_option(self):
        result = play("--help")
        self.assertEqual(result.returncode, 0)
        self.assertLessEqual(max(len(line) for line in result.stdout.splitlines()), 80, result.stdout)
        for option in ["-f FILE", "--time", "--patience", "--every-key", "--json", "--picture", "--version"]:
            self.assertTrue(any(line.startswith("  " + option) for line in result.stdout.splitlines()), option)


def play_raw(args, stdin=None, shell_redirect=""):
    """Runs the binary with bytes in and out; `shell_redirect` is appended to a shell
    command line, for what subprocess cannot do (a closed descriptor)."""
    command = [BINARY, *args]
    if shell_redirect:
        command = ["sh", "-c", 'exec "$0" "$@" ' + shell_redirect, *command]
    return subprocess.run(command, input=stdin, capture_output=True, timeout=60)


class HostileInput(unittest.TestCase):
    def refused(self, result, message, what):
        self.assertEqual(result.returncode, 64, what)
        self.assertIn(message.encode(), result.stderr, what)
        self.assertEqual(result.stdout, b"", what)

    def test_a_script_that_cannot_be_read_is_refused_with_the_reason(self):
        with tempfile.TemporaryDirectory() as folder:
            for args, stdin_redirect, message in [
                    (["-f", folder], "", "cannot read %s: Is a directory" % folder),
                    (["-f", "/proc/self/mem"], "", "cannot read /proc/self/mem: Input/output error"),
                    (["-f", "-"], "< '%s'" % folder, "cannot read standard input: Is a directory"),
                    (["-f", "-"], "<&-", "cannot read standard input: Bad file descriptor")]:
                self.refused(play_raw(FIXED + args, shell_redirect=stdin_redirect), message, (args, stdin_redirect))

    def test_endless_input_stops_at_the_first_bad_byte_or_at_the_size_limit(self):
        for args, redirect, message in [
                (["-f", "/dev/zero"], "", "no key types the character U+0000"),
                (["-f", "-"], "< /dev/zero", "no key types the character U+0000"),
                (["-f", "/dev/urandom"], "", "bad key script, ")]:
            self.refused(play_raw(FIXED + args, shell_redirect=redirect), message, args)
        # Valid keys without end: refused once past 64 MB, before a single turn is played.
        process = subprocess.Popen([BINARY, *FIXED, "-f", "-"], stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        line = b"s j # there and back\n" * 4096
        written = 0
        try:
            while written <= 80 << 20:
                process.stdin.write(line)
                written += len(line)
        except BrokenPipeError:
            pass
        out, err = process.communicate(timeout=60)
        self.assertGreater(written, 64 << 20)
        self.assertEqual((process.returncode, out), (64, b""))
        self.assertIn(b"cannot read standard input: a key script is at most 64 MB", err)

    def test_invalid_utf8_is_refused_where_it_starts(self):
        for script, where in [
                (b"E\xc1\x8b", "line 1, byte 2"),           # an overlong K
                (b"s\n\xe0\x80\xab", "line 2, byte 1"),    # an overlong +
                (b"s\n j \xc3\nE", "line 2, byte 4"),        # cut short by a line break
                (b"\xe2\x82s", "line 1, byte 1"),            # cut short by a key
                (b"a\xed\xa0\x80", "line 1, byte 2"),       # a surrogate
                (b"\xf4\x90\x80\x80", "line 1, byte 1"),   # past U+10FFFF
                (b"s\x80", "line 1, byte 2"),                # a lone continuation byte
                (b"# \xff in a comment", "line 1, byte 3"),
                (b"<En\xfeter>", "line 1, byte 4")]:
            result = play_raw(FIXED + ["-f", "-"], stdin=script)
            self.refused(result, "bad key script, invalid UTF-8 at " + where, script)
            self.assertNotIn(b"\xef\xbf\xbd", result.stderr, "no replacement character")

    def test_messages_quote_at_most_40_characters_and_no_control_bytes(self):
        long_name = b"<" + b"a" * (50 << 20) + b">"
        result = play_raw(FIXED + ["-f", "-"], stdin=long_name)
        self.refused(result, "unknown key name <" + "a" * 40 + "...>", "a 50 MB key name")
        self.assertLess(len(result.stderr), 200)
        for args, stdin, message in [
                (["-f", "-"], b"<a\x00b\x1b[2J>", "unknown key name <a\\x00b\\x1B[2J>"),
                (["-f", "-"], b"s\x7f", "no key types the character U+007F"),
                (["-f", "-"], "s\u0085".encode(), "no key types the character U+0085"),
                (["--\x1b]0;title\x07"], None, "unknown option --\\x1B]0;title\\x07"),
                (["-f", "/nonexistent/\x1b[31m" + "x" * 100], None,
                 "cannot read /nonexistent/\\x1B[31m" + "x" * 22 + "..." + "x" * 40 + ": No such file or directory")]:
            result = play_raw(args, stdin=stdin)
            self.refused(result, message, args)
            self.assertFalse(any(b < 0x20 and b != 0x0A for b in result.stderr), result.stderr)

    def test_an_output_that_cannot_be_written_is_reported_with_status_74(self):
        for args, redirect, reason in [(FIXED + ["<Enter>"], "> /dev/full", "No space left on device"),
                                       (FIXED + ["--every-key", "<Enter> s j"], ">&-", "Bad file descriptor"),
                                       (["--help"], "> /dev/full", "No space left on device")]:
            result = play_raw(args, shell_redirect=redirect)
            self.assertEqual(result.returncode, 74, (args, redirect))
            self.assertIn(b"kronobal-script: cannot write to standard output: " + reason.encode(), result.stderr)

    def test_numbers_are_decimal_digits_only(self):
        for option, value in [("--time", " 5"), ("--time", "+5"), ("--time", "5 "), ("--time", "-0"),
                              ("--time", "0x10"), ("--time", ""), ("--time", "99999999999999999999"),
                              ("--patience", "+5"), ("--patience", " 5"), ("--patience", "86400001")]:
            result = play(option, value, "s")
            self.assertEqual(result.returncode, 64, (option, value))
            self.assertIn(option + " takes", result.stderr)
        for option, value in [("--time", "0"), ("--time", "0005"), ("--patience", "86400000")]:
            self.assertEqual(play(option, value, "<Enter>").returncode, 2, (option, value))


if __name__ == "__main__":
    unittest.main(verbosity=1)
