"""Drives the real kronobal binary in a tmux pane, as a player in a terminal would.

Every Pane has its own tmux server (its own socket), so tests can run side by side.
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import signal
import time
import uuid

import game_process

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UTF8 = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}

# The PC numbers its colours blue, green, cyan, red...; the terminal red, green, yellow, blue...
PC_OF_TERMINAL = [0, 4, 2, 6, 1, 5, 3, 7]


def pc_color(terminal_color):
    return PC_OF_TERMINAL[terminal_color & 7] + (terminal_color & 8)


class Cell:
    __slots__ = ("char", "fg", "bg", "bold")

    def __init__(self, char, fg, bg, bold):
        self.char, self.fg, self.bg, self.bold = char, fg, bg, bold

    def __repr__(self):
        return f"Cell({self.char!r}, fg={self.fg}, bg={self.bg}, bold={self.bold})"


def parse_styled(text):
    """The lines of `capture-pane -p -e -N` as lists of Cells. Colours are terminal colour
    numbers (None: the terminal's default); the SGR state runs on across lines, as tmux
    writes only what changes."""
    fg, bg, bold = None, None, False
    rows = []
    for line in text.split("\n"):
        cells = []
        for token in re.split(r"(\x1b\[[0-9;]*m)", line):
            if not token.startswith("\x1b["):
                cells += [Cell(c, fg, bg, bold) for c in token]
                continue
            codes = [int(c) if c else 0 for c in token[2:-1].split(";")]
            i = 0
            while i < len(codes):
                c = codes[i]
                if c == 0:
                    fg, bg, bold = None, None, False
                elif c == 1:
                    bold = True
                elif c == 22:
                    bold = False
                elif 30 <= c <= 37:
                    fg = c - 30
                elif 90 <= c <= 97:
                    fg = c - 90 + 8
                elif c == 39:
                    fg = None
                elif 40 <= c <= 47:
                    bg = c - 40
                elif 100 <= c <= 107:
                    bg = c - 100 + 8
                elif c == 49:
                    bg = None
                elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                    if c == 38:
                        fg = codes[i + 2]
                    else:
                        bg = codes[i + 2]
                    i += 2
                i += 1
        rows.append(cells)
    return rows


# The intro's last words, alike in the game's font and in the built-in one.
INTRO_LAST_WORDS = "jen ticho."


def script_screen(script_binary, keys):
    """The screen kronobal-script shows after a key that skips the title and then `keys`
    (which begin with the key that ends the intro), as its JSON snapshot."""
    result = subprocess.run([script_binary, "--time", "1000000000", "--json", "<Space> " + keys],
                            capture_output=True, text=True, timeout=60)
    return json.loads(result.stdout.splitlines()[-1])


class Pane:
    """One tmux server with one pane running `command` (a shell command line).

    Whatever the pane starts carries the pane's mark in its environment, so that close()
    can find and end what outlived the terminal. A gated pane runs its command only once
    start_game() has typed the key that skips the title, however slow the machine."""

    def __init__(self, command, width=80, height=25, env=None, cwd=None, gated=False):
        self.gated = gated
        self._pane_pid = None
        self._server_pid = None
        self._game_pid = None
        if gated:
            command = "until [ -e ready ]; do sleep 0.02; done; " + command
        self.dir = tempfile.mkdtemp(prefix="kronobal-tmux-")
        self.socket = "kronobal-test"  # in our own directory, which close() removes
        config = os.path.join(self.dir, "tmux.conf")
        with open(config, "w") as f:
            f.write("set -g status off\nset -g default-terminal tmux-256color\nset -g escape-time 0\n")
        # The game keeps its game in a state folder of the pane's own, never the tester's.
        environment = dict(UTF8, KRONOBAL_TEST_MARK=uuid.uuid4().hex, XDG_STATE_HOME=os.path.join(self.dir, "state"))
        environment.update(env or {})  # a value of None removes the variable
        self.mark = environment["KRONOBAL_TEST_MARK"]
        unset = ["-u " + k for k, v in environment.items() if v is None]
        assign = ["%s=%s" % (k, shlex.quote(v)) for k, v in environment.items() if v is not None]
        inner = "cd %s && exec env %s sh -c %s" % (
            shlex.quote(cwd or self.dir), " ".join(unset + assign), shlex.quote(command))
        self.tmux("-f", config, "new-session", "-d", "-x", str(width), "-y", str(height), inner)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, *args], capture_output=True, text=True,
                              env=dict(os.environ, TMUX_TMPDIR=self.dir, **UTF8), timeout=30).stdout

    def path(self, name):
        return os.path.join(self.dir, name)

    def send(self, *keys):
        self.tmux("send-keys", *keys)

    def send_text(self, text):
        self.tmux("send-keys", "-l", text)

    def resize(self, width, height):
        self.tmux("resize-window", "-x", str(width), "-y", str(height))

    def lines(self):
        return self.tmux("capture-pane", "-p", "-N").split("\n")[:-1]

    def text(self):
        return "\n".join(line.rstrip() for line in self.lines())

    def cells(self):
        return parse_styled(self.tmux("capture-pane", "-p", "-e", "-N"))[:-1]

    def wait_for(self, predicate, timeout=10, what="the screen"):
        """Waits until predicate(screen text) holds, then returns the text."""
        end = time.monotonic() + timeout
        while True:
            text = self.text()
            if predicate(text):
                return text
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for %s; the pane shows:\n%s" % (what, text))
            time.sleep(0.05)

    def wait_for_game(self, timeout=10):
        """Waits until the game has taken the terminal (curses switched to the alternate screen)."""
        end = time.monotonic() + timeout
        while self.tmux("display-message", "-p", "#{alternate_on}").strip() != "1":
            if time.monotonic() > end:
                raise AssertionError("the game did not start; the pane shows:\n" + self.text())
            time.sleep(0.05)

    def start_game(self, timeout=20, intro_end=INTRO_LAST_WORDS):
        """Waits for the game, ends its title with a key and waits until the intro has
        ended and the game waits for the key that goes on. A key pressed during the title
        lets its round of three lines finish first. Returns the key read's mark (see
        wait_for_key_read)."""
        self.send("Space")  # typed ahead, the key skips the whole title
        if self.gated:
            open(self.path("ready"), "w").close()
        self.wait_for_game()
        self.wait_for_text(intro_end, timeout)
        # Keys typed while the intro still rolls (its last line break and pause) are
        # thrown away, as they should be: the next key waits for the game's key read.
        return self.wait_for_key_read(timeout)

    def pane_pid(self):
        if self._pane_pid is None:
            self._pane_pid = int(self.tmux("display-message", "-p", "#{pane_pid}"))
        return self._pane_pid

    def game_pid(self):
        """The game's process: the first one named kronobal... the pane started (the game,
        or a stand-in driver); None while there is none."""
        pid = self._game_pid
        if pid is None or not process_alive(pid) or not game_process.command_name(pid).startswith("kronobal"):
            pid = self._game_pid = game_process.find_game(self.pane_pid())
        return pid

    def wait_for_key_read(self, timeout=20, after=None):
        """Waits until the game is blocked in its key read (with `after`, a mark this
        returned before, in a later one: the keys sent since have been taken, and all they
        lead to drawn). Returns the mark of this key read."""
        return game_process.wait_for_key_read(self.game_pid, timeout, after,
                                              lambda: "; the pane shows:\n" + self.text())

    def wait_until_quiet(self, timeout=20, after=None):
        """Waits until the game is blocked in its key read (with `after`, in a later one
        than that mark) and tmux, and whatever it runs beside the game (a pipe-pane's
        copy), sleep too: all the game wrote is on the pane's screen and in the pipe's
        file. Returns the key read's mark."""
        self.wait_for_key_read(timeout, after)
        if self._server_pid is None:
            self._server_pid = int(self.tmux("display-message", "-p", "#{pid}"))
        server = self._server_pid
        end = time.monotonic() + timeout
        while True:
            game = self.game_pid()
            if game is not None:
                parent_of = game_process.parents()
                below_game = game_process.descendants(game, parent_of)
                others = [pid for pid in game_process.descendants(server, parent_of) if pid not in below_game]
                if game_process.quiet(game, others):
                    return game, game_process.switches(game)
            if time.monotonic() > end:
                raise AssertionError("the game and its terminal never settled; the pane shows:\n" + self.text())
            time.sleep(0.01)

    def press(self, *keys, timeout=20):
        """Sends `keys` once the game waits for a key, and waits until it has taken them,
        drawn all they lead to and waits for the next: a key that would be thrown away or
        typed ahead is never sent. Returns the key read's mark."""
        mark = self.wait_for_key_read(timeout)
        self.send(*keys)
        return self.wait_until_quiet(timeout, after=mark)

    def press_text(self, text, timeout=20):
        """press(), for keys given as text (send-keys -l)."""
        mark = self.wait_for_key_read(timeout)
        self.send_text(text)
        return self.wait_until_quiet(timeout, after=mark)

    def wait_for_text(self, needle, timeout=10):
        return self.wait_for(lambda t: needle in t, timeout, repr(needle))

    def wait_for_file(self, name, timeout=10):
        """The text of the file `name` (in the pane's folder, or a path) once it is written
        to its last line's end: the notes the panes' shells write end with a line break."""
        end = time.monotonic() + timeout
        while True:
            try:
                with open(self.path(name)) as f:
                    text = f.read()
                if text.endswith("\n"):
                    return text
            except FileNotFoundError:
                pass
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for %s; the pane shows:\n%s" % (name, self.text()))
            time.sleep(0.02)

    def quit(self, key="Escape"):
        """Asks the game to end with `key` and answers yes."""
        self.send(key)
        self.wait_for_text("[A/N]")
        self.send("a")

    def close(self):
        self.tmux("kill-server")
        # A process that ignores SIGHUP outlives its terminal: it ends here, not after the test.
        end = time.monotonic() + 2
        while processes_marked(self.mark) and time.monotonic() < end:
            time.sleep(0.05)
        for pid in processes_marked(self.mark):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def assert_given_back(test, pane):
    """The terminal is as the game found it: the mode the pane's shell noted in `before`
    and again in `after`, out of the alternate screen, the cursor shown."""
    test.assertEqual(pane.wait_for_file("after"), pane.wait_for_file("before"), "the terminal's mode")
    test.assertEqual(pane.tmux("display-message", "-p", "#{alternate_on} #{cursor_flag}").split(), ["0", "1"],
                     "out of the alternate screen, the cursor shown")


def at_a_failed_shell(game_command):
    """A Pane running `game_command` (a shell command line that starts kronobal) with $SHELL a
    file that only starts like a program, so that the boss key cannot start it, taken to that
    moment: the game's own message, which waits for C."""
    pane = Pane("until [ -e go ]; do sleep 0.05; done; SHELL=$PWD/bad " + game_command)
    try:
        with open(pane.path("bad"), "wb") as f:
            f.write(b"\x7fELF")
        os.chmod(pane.path("bad"), 0o755)
        shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
        open(pane.path("go"), "w").close()
        pane.start_game()
        pane.send("Enter")
        pane.wait_for_text("Věci, které vidíš:")
        pane.send("a")
        pane.wait_for_text("Není dostatek pam")
    except BaseException:
        pane.close()
        raise
    return pane


def walks_recorded(size):
    """A recording of walks west and east, made `size` bytes long by a comment at its end: a
    file that a disk or a size limit lets grow by less than a line."""
    text = "<time=1000000000>\n<+300ms> <Space>\n<+30000ms> <Enter>\n"
    text += "".join("<+1000ms> %s\n" % ("z" if i % 2 == 0 else "v") for i in range((size - 100) // 12))
    return text + "#" * (size - len(text) - 1) + "\n"


def play_on_past_a_full_file(pane):
    """Starts a --continue gated in `pane` and plays on once its turn screen shows: a look at
    what is carried, which cannot be written, then a quit. The game's exit status."""
    shutil.copy(os.path.join(TOP, "zodid.fnt"), pane.path("zodid.fnt"))
    open(pane.path("go"), "w").close()

    def at_a_turn(text):
        return "Můžeš jít na:" in text and text.rstrip().endswith("Konec!")
    pane.wait_for(at_a_turn, 20, "the turn screen left off at")
    pane.send("c")
    pane.wait_for_text("Seznam věcí")
    pane.send("Enter")
    pane.wait_for(at_a_turn, 10, "the turn screen again")
    pane.quit()
    return pane.wait_for_file("status").strip()


def process_alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):  # gone, or going while we read
        return False


def wait_until_gone(pid, timeout=10):
    end = time.monotonic() + timeout
    while process_alive(pid):
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True


def cpu_seconds(pid):
    """The user and system time the process has used so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().split(")")[-1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_used_while_waiting(pid, seconds=1.0):
    """The CPU time the process uses in the next `seconds`: near zero for one that waits
    in poll() as it should, about `seconds` for one that spins."""
    before = cpu_seconds(pid)
    # The measure is of a stretch of time: a spinning game is seen only as time passes.
    time.sleep(seconds)
    return cpu_seconds(pid) - before


def processes_marked(marker):
    """The pids of the live processes whose environment holds KRONOBAL_TEST_MARK=marker:
    whatever a pane started, however it was started, children and orphans included."""
    wanted = ("KRONOBAL_TEST_MARK=%s" % marker).encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                environment = f.read().split(b"\0")
        except OSError:
            continue
        if wanted in environment and process_alive(int(entry)):
            found.append(int(entry))
    return found


# The game blocks for a key in ppoll() with no timeout: its third argument, the timeout's
# address, is 0 then and only then (a pause or a look for a key gives one).
PPOLL = {"x86_64": 271, "aarch64": 73}.get(os.uname().machine)


def game_pids(pane, name="kronobal"):
    """The pids of the programs called `name` that the pane started."""
    found = []
    for pid in processes_marked(pane.mark):
        try:
            with open("/proc/%d/comm" % pid) as f:
                if f.read().strip() == name:
                    found.append(pid)
        except OSError:
            pass
    return found


def blocked_in_key_read(pid):
    try:
        with open("/proc/%d/syscall" % pid) as f:
            fields = f.read().split()
    except OSError:
        return False
    return len(fields) > 3 and fields[0] == str(PPOLL) and int(fields[3], 16) == 0


def wait_for_key_read(pane, timeout=20, name="kronobal"):
    """Waits until the pane's game waits for a key (blocked in its key read, everything
    before it drawn and written); returns its pid."""
    end = time.monotonic() + timeout
    while True:
        for pid in game_pids(pane, name):
            if blocked_in_key_read(pid):
                return pid
        if time.monotonic() > end:
            raise AssertionError("the game never waited for a key; the pane shows:\n" + pane.text())
        time.sleep(0.02)
