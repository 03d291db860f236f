#!/usr/bin/env python3
"""Many players at once, as a host serving the game over ssh runs them: COUNT kronobal
processes, each on its own 80x25 pseudo-terminal. Each is started, shown its title, sent a
key once its title flies, and left at the intro's wait for a key. With all of them
waiting, it prints their total proportional set size (from /proc/PID/smaps_rollup) and the
CPU clock ticks they used over IDLE seconds. Then it ends them all.

    many_players.py PATH-TO-KRONOBAL [COUNT] [IDLE]

Processes are started in batches (the title animates until its round ends, and a
thousand at once would only queue for the CPU); every one stays running to the end.
"""
import fcntl
import os
import selectors
import signal
import struct
import subprocess
import sys
import termios
import time

BATCH = 100
FIRST_OUTPUT_BYTES = 200  # the title has begun to fly
QUIET_SECONDS = 1.5  # no output for this long: the intro has rolled in and the game waits


class Player:
    def __init__(self, game, environment):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.process = subprocess.Popen([game, "--no-save"], stdin=slave, stdout=slave, stderr=slave, env=environment,
                                        start_new_session=True, close_fds=True)
        os.close(slave)
        os.set_blocking(self.master, False)
        self.bytes = 0
        self.key_sent = False
        self.last_output = time.monotonic()

    def read(self):
        try:
            while True:
                data = os.read(self.master, 65536)
                if not data:
                    return
                self.bytes += len(data)
                self.last_output = time.monotonic()
        except (BlockingIOError, OSError):
            pass


def drain(selector, timeout):
    for key, _ in selector.select(timeout):
        key.data.read()


def ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime


def pss_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


def start_batch(game, environment, count, selector):
    batch = [Player(game, environment) for _ in range(count)]
    for player in batch:
        selector.register(player.master, selectors.EVENT_READ, player)
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        drain(selector, 0.05)
        for player in batch:
            if not player.key_sent and player.bytes >= FIRST_OUTPUT_BYTES:
                os.write(player.master, b" ")
                player.key_sent = True
        now = time.monotonic()
        if all(p.key_sent and now - p.last_output > QUIET_SECONDS for p in batch):
            return batch
    sys.exit("many_players: the players did not reach the intro's wait in two minutes")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    game = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    idle = float(sys.argv[3]) if len(sys.argv) > 3 else 10.0
    import resource
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 4 * count + 64)), hard))
    environment = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    environment.pop("LC_ALL", None)

    selector = selectors.DefaultSelector()
    players = []
    started = time.monotonic()
    try:
        while len(players) < count:
            players += start_batch(game, environment, min(BATCH, count - len(players)), selector)
        ready = time.monotonic() - started
        alive = sum(1 for p in players if p.process.poll() is None)
        drain(selector, 0)
        before = sum(ticks(p.process.pid) for p in players)
        end = time.monotonic() + idle
        while time.monotonic() < end:
            drain(selector, max(0.0, end - time.monotonic()))
        used = sum(ticks(p.process.pid) for p in players) - before
        pss = sum(pss_kib(p.process.pid) for p in players)
        print(f"many players: {alive} of {count} kronobal processes running on pseudo-terminals, all at the "
              f"intro's wait for a key ({ready:.0f} s to get there)")
        print(f"  total proportional set size: {pss / 1024:.1f} MiB, {pss / count:.0f} KiB a player "
              f"(target under 450 MiB)")
        print(f"  CPU while all wait {idle:.0f} s for a key: {used} clock ticks in all (target 0)")
    finally:
        for p in players:
            if p.process.poll() is None:
                p.process.send_signal(signal.SIGTERM)
        for p in players:
            try:
                p.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.process.kill()
                p.process.wait()
            os.close(p.master)


if __name__ == "__main__":
    main()
