#!/usr/bin/env python3
"""The game served over ssh as dist/ssh/ sets it up, as installed: a real sshd on 127.0.0.1
with the recipe's Match block and a throwaway host key, an account of its own whose login
shell is the installed kronobal-ssh-shell, and a hundred players at once (ssh -tt with a
throwaway key, each in a terminal of 80x25) who play the first turns. The boss key gives
none of them a shell, closing a client ends its game within a second, and what a session
costs (memory, processor time) is printed for docs/benchmarks.md. Becoming the account
without ssh (su, a console login) plays the game too, and never a command."""
import base64
import hashlib
import os
import pwd
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from ssh_clients import Client, processes_of, wait_all

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "terminal"))
import game_process  # noqa: E402

BUILD = sys.argv.pop(1)
# Under AddressSanitizer the game reserves terabytes of address space it never touches, so
# there the login shell's limit on address space is left out.
SANITIZED = "--sanitized" in sys.argv
if SANITIZED:
    sys.argv.remove("--sanitized")
# How long a game may take to end once its terminal closes before the test calls it still
# running. How soon it ends is a figure the test prints (well under a second on an idle
# machine); the bound is for a game that never ends, not a speed goal, which a loaded
# machine or a sanitized game (it looks for leaks on its way out) would miss now and then.
ENDS_WITHIN = 10.0
SKIP = 77
SSHD = "/usr/sbin/sshd"
PLAYERS = int(os.environ.get("KRONOBAL_SSH_PLAYERS", "100"))
# The hundred share the first key; the others keep a game each.
PLAYER_KEYS = ("player_key", "second_key", "third_key")
ACCOUNT = "kronobal-ssh-%d" % os.getpid()

GAME_STARTED = b"\x1b[?1049h"  # xterm's alternate screen, which the game draws on
INTRO_LAST_WORDS = "jen ticho."
MENU_LINE = "Konec!"
ROOM_0 = "Věci, které vidíš:"  # every turn's
ARRIVAL = "Ocitl ses v neznámém čase"
FOREST = "Došel jsi do hlubokého lesa."
QUESTION = "Pokračovat ve hře? [A/N]"
PPOLL = {"x86_64": 271, "aarch64": 73}.get(os.uname().machine)
NO_SHELL = "Není dostatek pam"  # the boss key's message when no shell starts


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run(*args):
    return subprocess.run(list(args), check=True, capture_output=True, text=True, timeout=60)


def why_not():
    if not os.path.exists(SSHD):
        return "no %s (Debian's openssh-server)" % SSHD
    if os.geteuid() != 0:
        return "needs root: sshd switches to the players' account, which the test creates"
    for program in ("useradd", "userdel", "ssh", "ssh-keygen", "prlimit", "su", "login"):
        if shutil.which(program) is None:
            return "no %s" % program
    return None


class GameServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cleanups = []
        try:
            cls.set_up_server()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def set_up_server(cls):
        # An account left by a run that was killed (a ctest timeout) goes first.
        for entry in pwd.getpwall():
            left = re.fullmatch(r"kronobal-ssh-(\d+)", entry.pw_name)
            if left and not os.path.exists("/proc/" + left.group(1)):
                subprocess.run(["userdel", entry.pw_name], capture_output=True, timeout=30)
        scratch = tempfile.mkdtemp(prefix="kronobal-ssh-")
        cls.cleanups.append(lambda: shutil.rmtree(scratch, ignore_errors=True))
        os.chmod(scratch, 0o755)  # the players' account reads its keys and the game here
        cls.scratch = scratch
        prefix = os.path.join(scratch, "prefix")
        run("cmake", "--install", BUILD, "--prefix", prefix)
        game = os.path.join(prefix, "games", "kronobal")
        login_shell = os.path.join(prefix, "lib", "kronobal", "kronobal-ssh-shell")
        with open(login_shell) as f:
            script = f.read()
        assert " %s \"$@\"\n" % game in script, "the login shell names the installed game"
        if SANITIZED:
            with open(login_shell, "w") as f:
                f.write(re.sub(r" --as=\d+", "", script))

        home = os.path.join(scratch, "home")
        run("useradd", "--no-create-home", "--home-dir", home, "--shell", login_shell, "--password", "*",
            "--no-user-group", ACCOUNT)
        cls.cleanups.append(cls.end_the_accounts_processes)
        cls.cleanups.append(lambda: subprocess.run(["userdel", ACCOUNT], capture_output=True, timeout=30))
        cls.uid = pwd.getpwnam(ACCOUNT).pw_uid
        cls.home = home
        os.mkdir(home)
        os.chown(home, cls.uid, -1)

        for key in ("host_key",) + PLAYER_KEYS:
            run("ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", key, "-f", os.path.join(scratch, key))
        with open(os.path.join(scratch, "authorized_keys"), "w") as f:
            for key in PLAYER_KEYS:
                with open(os.path.join(scratch, key + ".pub")) as public:
                    f.write(public.read())
        os.chmod(os.path.join(scratch, "authorized_keys"), 0o644)
        cls.port = free_port()
        with open(os.path.join(scratch, "host_key.pub")) as f:
            host_key = " ".join(f.read().split()[:2])
        with open(os.path.join(scratch, "known_hosts"), "w") as f:
            f.write("[127.0.0.1]:%d %s\n" % (cls.port, host_key))

        # The recipe as this install wrote it, for this account.
        with open(os.path.join(prefix, "share", "doc", "kronobal", "examples", "kronobal.conf")) as f:
            recipe = f.read()
        assert "Match User kronobal\n" in recipe and "\n    ForceCommand %s\n" % login_shell in recipe
        recipe = recipe.replace("Match User kronobal\n", "Match User %s\n" % ACCOUNT)
        # The way in without a key too, which the keyless test opens by emptying the
        # account's password (with "*" it lets no one in).
        assert "\n    # PermitEmptyPasswords yes\n" in recipe and "\n    ExposeAuthInfo yes\n" in recipe
        recipe = recipe.replace("\n    # PermitEmptyPasswords yes\n",
                                "\n    PermitEmptyPasswords yes\n    PasswordAuthentication yes\n")
        # What the host around it would set: where it listens, its key, who may log in.
        config = os.path.join(scratch, "sshd_config")
        with open(config, "w") as f:
            f.write("\n".join([
                "ListenAddress 127.0.0.1", "Port %d" % cls.port, "HostKey %s/host_key" % scratch,
                "PidFile none", "UsePAM no", "StrictModes no", "AuthorizedKeysFile %s/authorized_keys" % scratch,
                "AllowUsers %s" % ACCOUNT, "PasswordAuthentication no", "KbdInteractiveAuthentication no",
                "PrintMotd no", "PrintLastLog no", "MaxStartups %d" % (PLAYERS + 10), "LogLevel ERROR",
                "", recipe]))
        if not os.path.isdir("/run/sshd"):  # sshd's privilege separation folder
            os.mkdir("/run/sshd", 0o755)
            cls.cleanups.append(lambda: os.rmdir("/run/sshd"))
        run(SSHD, "-t", "-f", config)
        cls.server_log = open(os.path.join(scratch, "sshd.log"), "w+")
        cls.server = subprocess.Popen([SSHD, "-D", "-e", "-f", config], stdout=cls.server_log,
                                      stderr=subprocess.STDOUT)
        cls.cleanups.append(cls.stop_server)
        deadline = time.monotonic() + 5
        while True:
            try:
                socket.create_connection(("127.0.0.1", cls.port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline or cls.server.poll() is not None:
                    raise AssertionError("sshd did not start: " + cls.log())
                time.sleep(0.02)

    @classmethod
    def log(cls):
        cls.server_log.seek(0)
        return cls.server_log.read()[-2000:]

    @classmethod
    def stop_server(cls):
        cls.server.terminate()
        try:
            cls.server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            cls.server.kill()
            cls.server.wait()
        cls.server_log.close()

    @classmethod
    def end_the_accounts_processes(cls):
        # Only the account this test made runs them: its games and its sessions' sshd.
        for _ in range(50):
            left = processes_of(cls.uid)
            if not left:
                return
            for pid in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.05)

    @classmethod
    def tearDownClass(cls):
        for cleanup in reversed(cls.cleanups):
            cleanup()
        cls.cleanups = []

    def ssh(self, *remote_command, key="player_key"):
        identity = ["-i", os.path.join(self.scratch, key)] if key else ["-o", "PubkeyAuthentication=no"]
        return ["ssh", "-tt", "-F", "/dev/null", *identity,
                "-p", str(self.port), "-o", "IdentitiesOnly=yes", "-o", "BatchMode=yes",
                "-o", "StrictHostKeyChecking=yes", "-o", "UserKnownHostsFile=%s/known_hosts" % self.scratch,
                "-o", "LogLevel=ERROR",
                "%s@127.0.0.1" % ACCOUNT, *remote_command]

    def test_a_hundred_players_at_once_get_the_game_and_never_a_shell(self):
        # Each asks for a shell command; the forced command plays the game all the same.
        clients = [Client(self.ssh("sh", "-c", "echo shell-$$")) for _ in range(PLAYERS)]
        try:
            self.play_first_turns(clients)
        finally:
            for client in clients:
                client.close()

    def play_first_turns(self, clients):
        wait_all(clients, GAME_STARTED, 10, "the game's screen", self.log)
        for client in clients:
            client.send(b" ")  # it ends the title
        wait_all(clients, INTRO_LAST_WORDS, 20, "the intro", self.log)
        for pid, name in self.account_processes().items():
            if name == "kronobal":  # the intro's last pause throws keys away
                game_process.wait_for_key_read(lambda: pid if alive(pid) else None)
        for client in clients:
            client.send(b"\r")
        wait_all(clients, MENU_LINE, 10, "the first turn", self.log)
        for client in clients:
            client.send(b"a")  # the boss key
        wait_all(clients, NO_SHELL, 10, "the boss key's message", self.log)

        games = self.games_by_player(clients)
        self.assertEqual(sorted(games), list(range(len(clients))), "one game for each player")
        self.assert_started_by_the_login_shell(games[0])
        kinds = set(self.account_processes().values())
        self.assertEqual(kinds, {"sshd", "kronobal"}, "nothing but the games and their sessions runs")
        for client in clients:
            self.assertNotIn("shell-", client.text(), "the client's own command never ran")

        for client in clients:
            client.send(b"c")  # back to the game
        wait_all(clients, MENU_LINE, 10, "the turn again", self.log)
        self.report(games)

        # Closing a player's terminal (SIGHUP to its ssh) ends that player's game.
        closed_at = {}
        for number, client in enumerate(clients):
            client.hang_up()
            closed_at[number] = time.monotonic()
        left = dict(games)
        took = {}
        deadline = time.monotonic() + ENDS_WITHIN
        while left and time.monotonic() < deadline:
            for number, pid in list(left.items()):
                if not alive(pid):
                    took[number] = time.monotonic() - closed_at[number]
                    del left[number]
            time.sleep(0.005)
        self.assertEqual(left, {}, "games still running after their clients closed")
        slowest = max(took.values())
        print("closing a client ended its game in %.0f ms at most (%.0f ms on average)"
              % (slowest * 1000, sum(took.values()) / len(took) * 1000))
        self.assertLess(slowest, ENDS_WITHIN)

    def account_processes(self):
        found = {}
        for pid in processes_of(self.uid):
            try:
                with open("/proc/%d/comm" % pid) as f:
                    found[pid] = f.read().strip()
            except OSError:
                pass
        return found

    def assert_started_by_the_login_shell(self, game):
        with open("/proc/%d/limits" % game) as f:
            limits = {line[:26].strip(): line[26:].split()[0] for line in f.read().splitlines()[1:]}
        expected = {"Max cpu time": "600", "Max processes": "0", "Max core file size": "0"}
        if not SANITIZED:
            expected["Max address space"] = "268435456"
        self.assertEqual({name: limits[name] for name in expected}, expected, "the login shell's limits")
        environment = environment_of(game)
        self.assertEqual(environment.get(b"LC_ALL"), b"C.UTF-8", "the login shell's locale")
        self.assertNotIn(b"HOME", environment, "nothing of the caller's environment but the terminal")

    def games_by_player(self, clients):
        """The games by their players' numbers: a game's SSH_CONNECTION names the port its
        player's ssh connects from."""
        by_port = {client_port(client.process.pid): number for number, client in enumerate(clients)}
        games = {}
        for pid, name in self.account_processes().items():
            if name == "kronobal":
                connection = environment_of(pid).get(b"SSH_CONNECTION", b"").split()
                games[by_port[int(connection[1])]] = pid
        return games

    def test_becoming_the_account_without_ssh_plays_the_game_and_runs_no_command(self):
        # As su and a console (login after getty) start the account's login shell.
        ways = {"su with a command": ["su", ACCOUNT, "-c", "echo shell-$$"],
                "su -": ["su", "-", ACCOUNT],
                "a console login": ["login", "-f", ACCOUNT]}
        for way, argv in ways.items():
            with self.subTest(way):
                self.end_the_accounts_processes()  # the ssh sessions still winding up
                client = Client(argv)
                try:
                    wait_all([client], GAME_STARTED, 10, "the game's screen", self.log)
                    games = [pid for pid, name in self.account_processes().items() if name == "kronobal"]
                    self.assertEqual(len(games), 1, self.account_processes())
                    self.assert_started_by_the_login_shell(games[0])
                    self.assertEqual(set(self.account_processes().values()), {"kronobal"})
                    self.assertNotIn("shell-", client.text())
                    client.close_terminal()
                    closed = time.monotonic()
                    while alive(games[0]) and time.monotonic() < closed + ENDS_WITHIN:
                        time.sleep(0.005)
                    self.assertFalse(alive(games[0]), "the game still runs %.1f s after its terminal closed"
                                     % (time.monotonic() - closed))
                    print("%s: the game ended %.0f ms after its terminal closed" % (way, (time.monotonic() - closed) * 1000))
                finally:
                    client.close()
                    self.end_the_accounts_processes()

    def game_of(self, client, seconds=10):
        """The pid of the game serving `client`, once it runs."""
        port = client_port(client.process.pid)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for pid, name in self.account_processes().items():
                try:
                    connection = environment_of(pid).get(b"SSH_CONNECTION", b"").split()
                except OSError:
                    continue  # a game of an earlier session, gone meanwhile
                if name == "kronobal" and connection[1:2] == [str(port).encode()]:
                    return pid
            time.sleep(0.02)
        raise AssertionError("no game for the client; it shows %r" % client.text()[-300:])

    def wait_for_key_read(self, client, game):
        """Until the game waits for a key (blocked in its key read)."""
        deadline = time.monotonic() + 20
        while not blocked_in_key_read(game):
            client.read()
            self.assertLess(time.monotonic(), deadline, "the game never waited for a key: %r" % client.text()[-300:])
            time.sleep(0.02)

    def press(self, client, game, key, then):
        """Sends `key` once the game waits for one, and waits until the client shows `then`."""
        self.wait_for_key_read(client, game)
        client.send(key)
        wait_all([client], then, 20, repr(then), self.log)

    def log_in(self, key):
        client = Client(self.ssh(key=key))
        self.addCleanup(client.close)
        wait_all([client], GAME_STARTED, 10, "the game's screen", self.log)
        return client, self.game_of(client)

    def drop(self, client, game):
        """The connection drops (the client killed, as a lost network leaves it), and its game
        ends: sshd hangs up the game's terminal."""
        client.process.kill()
        client.close()
        deadline = time.monotonic() + 10
        while alive(game):
            self.assertLess(time.monotonic(), deadline, "the game outlived its connection")
            time.sleep(0.02)

    def three_turns(self, key):
        """Logs in with `key`, plays three turns (walks west, east, west) and drops the
        connection; returns the game's command line."""
        client, game = self.log_in(key)
        with open("/proc/%d/cmdline" % game, "rb") as f:
            cmdline = f.read().split(b"\0")
        client.send(b" ")  # it ends the title
        wait_all([client], INTRO_LAST_WORDS, 20, "the intro", self.log)
        self.press(client, game, b"\r", ROOM_0)
        self.press(client, game, b"z", FOREST)
        self.press(client, game, b"v", ARRIVAL)
        self.press(client, game, b"z", FOREST)
        self.drop(client, game)
        return cmdline

    def state_folder(self, key):
        with open(os.path.join(self.scratch, key + ".pub")) as f:
            blob = base64.b64decode(f.read().split()[1])
        return os.path.join(self.home, "players", hashlib.sha256(blob).hexdigest())

    def test_each_key_keeps_its_own_game_and_finds_it_at_the_next_login(self):
        self.end_the_accounts_processes()
        cmdline = self.three_turns("second_key")
        self.assertNotIn(b"--no-save", cmdline)
        kept = os.path.join(self.state_folder("second_key"), "kronobal", "game.keys")
        with open(kept) as f:
            left = f.read()
        keys = [line for line in left.splitlines() if not line.startswith("<screen=")]  # the turn screens' checks
        self.assertEqual([line.split()[-1] for line in keys[-3:]], ["z", "v", "z"])
        self.assertEqual(os.stat(kept).st_uid, self.uid)

        # Another key: a game of its own, no question.
        other, other_game = self.log_in("third_key")
        other.send(b" ")
        wait_all([other], INTRO_LAST_WORDS, 20, "the intro", self.log)
        self.assertNotIn(QUESTION.replace(" ", ""), other.text())
        self.drop(other, other_game)
        self.assertTrue(os.path.exists(os.path.join(self.state_folder("third_key"), "kronobal", "game.keys")))
        with open(kept) as f:
            self.assertEqual(f.read(), left, "the first key's game as it was")

        # The first key again: asked, and after A the same screen.
        again, game = self.log_in("second_key")
        wait_all([again], QUESTION, 20, "the question", self.log)
        self.press(again, game, b"a", FOREST)
        wait_all([again], MENU_LINE, 20, "the whole turn", self.log)
        # In the game's font, which the game over ssh has too: its letters are Kamenický's.
        top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        replay = subprocess.run([os.path.join(BUILD, "kronobal-script"), "-f", kept], cwd=top, capture_output=True,
                                text=True, timeout=60)
        self.assertEqual(replay.returncode, 2, replay.stderr)
        for row in replay.stdout.split("\n")[1:23]:  # the forest's turn screen but its last rows
            self.assertIn(row.replace(" ", ""), again.text(again.mark))
        self.drop(again, game)

    def test_a_login_without_a_key_keeps_nothing(self):
        self.end_the_accounts_processes()
        run("usermod", "-p", "", ACCOUNT)  # the empty password: anyone gets in
        self.addCleanup(run, "usermod", "-p", "*", ACCOUNT)
        before = sorted(os.listdir(self.home))
        cmdline = self.three_turns(None)
        self.assertIn(b"--no-save", cmdline)
        self.assertEqual(sorted(os.listdir(self.home)), before, "nothing written in the account's home")
        client, game = self.log_in(None)
        client.send(b" ")
        wait_all([client], INTRO_LAST_WORDS, 20, "the intro", self.log)
        self.assertNotIn(QUESTION.replace(" ", ""), client.text())
        self.drop(client, game)

    def report(self, games):
        """Per session: the game, the session's sshd under the account and its privileged
        parent; PSS from smaps_rollup, processor time since the connection came."""
        rows = {"game": [], "sshd (account)": [], "sshd (root)": []}
        for pid in games.values():
            session = parent_of(pid)
            privileged = parent_of(session)
            for label, process in (("game", pid), ("sshd (account)", session), ("sshd (root)", privileged)):
                rows[label].append((pss_kib(process), cpu_ms(process)))
        print("per session, average over %d players after the first turns:" % len(games))
        total_pss = total_cpu = 0
        for label, figures in rows.items():
            pss = sum(f[0] for f in figures) / len(figures)
            cpu = sum(f[1] for f in figures) / len(figures)
            total_pss += pss
            total_cpu += cpu
            print("  %-15s PSS %6.0f KiB   CPU %5.1f ms" % (label, pss, cpu))
        print("  %-15s PSS %6.0f KiB   CPU %5.1f ms" % ("together", total_pss, total_cpu))
        # Then all of them waiting for the player's key: what idle players cost.
        processes = [p for pid in games.values() for p in (pid, parent_of(pid), parent_of(parent_of(pid)))]
        before = sum(cpu_ms(p) for p in processes)
        time.sleep(2)  # the figure is the CPU time of a stretch of waiting
        idle = sum(cpu_ms(p) for p in processes) - before
        print("  all %d sessions waiting for a key 2 s: %.1f ms of CPU together" % (len(games), idle))


def blocked_in_key_read(pid):
    """The game blocks for a key in ppoll() with no timeout (its third argument 0); a pause or
    a look for a key gives one."""
    try:
        with open("/proc/%d/syscall" % pid) as f:
            fields = f.read().split()
    except OSError:
        return False
    return len(fields) > 3 and fields[0] == str(PPOLL) and int(fields[3], 16) == 0


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def parent_of(pid):
    with open("/proc/%d/stat" % pid) as f:
        return int(f.read().rsplit(")", 1)[1].split()[1])


def environment_of(pid):
    with open("/proc/%d/environ" % pid, "rb") as f:
        return dict(item.split(b"=", 1) for item in f.read().split(b"\0") if b"=" in item)


def client_port(pid):
    """The local TCP port of the connection that process `pid` holds."""
    sockets = set()
    for fd in os.listdir("/proc/%d/fd" % pid):
        try:
            target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
        except OSError:
            continue
        if target.startswith("socket:["):
            sockets.add(target[8:-1])
    with open("/proc/net/tcp") as f:
        for line in f.read().splitlines()[1:]:
            fields = line.split()
            if fields[9] in sockets:
                return int(fields[1].split(":")[1], 16)
    raise AssertionError("process %d holds no TCP connection" % pid)


def pss_kib(pid):
    with open("/proc/%d/smaps_rollup" % pid) as f:
        return int(re.search(r"^Pss:\s+(\d+) kB", f.read(), re.M).group(1))


def cpu_ms(pid):
    # The scheduler's own count, in nanoseconds: clock ticks are too coarse for a session.
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[0]) / 1e6


if __name__ == "__main__":
    if why_not():
        print("skipped: " + why_not())
        sys.exit(SKIP)
    unittest.main()
