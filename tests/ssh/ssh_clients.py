"""ssh clients each in a terminal of their own, as players' terminals would hold them, and
what the test needs to watch them."""
import fcntl
import os
import pty
import re
import select
import signal
import struct
import subprocess
import termios
import time

# What the game writes besides its letters: control sequences, then the line breaks.
CONTROLS = re.compile(rb"\x1b\[[0-9;?]*[ -/]*[@-~]|\x1b[()][0-9A-Za-z]|\x1b[=>78]|[\x00-\x1f]")


class Client:
    def __init__(self, argv):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.set_blocking(self.master, False)
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
        self.process = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave, env=env,
                                        start_new_session=True)
        os.close(slave)
        self.seen = bytearray()
        self.mark = 0  # what a wait looks at starts here

    def send(self, data):
        os.write(self.master, data)
        self.mark = len(self.seen)

    def read(self):
        """What has come, up to 64 KiB: the next select finds the rest."""
        try:
            self.seen += os.read(self.master, 65536)
        except (BlockingIOError, OSError):
            pass  # nothing yet, or the client has gone

    def text(self, since=0):
        """The letters shown since `since`, without spaces: the terminal writer moves the cursor
        over cells that stay blank, so words can come without the spaces between them."""
        return CONTROLS.sub(b"", bytes(self.seen[since:])).decode("utf-8", "replace").replace(" ", "")

    def shows(self, words):
        if isinstance(words, bytes):  # a control sequence, as it was written
            return words in self.seen[self.mark:]
        return words.replace(" ", "") in self.text(self.mark)

    def hang_up(self):
        """As when the player's terminal window closes."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGHUP)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        if self.master >= 0:
            os.close(self.master)
            self.master = -1


def wait_all(clients, words, seconds, what, log):
    """Until every client shows `words` after the last key it was sent."""
    deadline = time.monotonic() + seconds
    waiting = [c for c in clients]
    while waiting:
        left = deadline - time.monotonic()
        if left <= 0:
            sample = waiting[0]
            raise AssertionError("%d of %d clients never showed %s (%r); the first one shows %r; sshd: %s"
                                 % (len(waiting), len(clients), what, words, sample.text()[-300:], log()))
        ready, _, _ = select.select([c.master for c in waiting], [], [], min(left, 0.5))
        by_fd = {c.master: c for c in waiting}
        for fd in ready:
            by_fd[fd].read()
        waiting = [c for c in waiting if not c.shows(words)]
        for c in waiting:
            if c.process.poll() is not None:
                c.read()
                raise AssertionError("a client ended (status %d) before %s: %r; sshd: %s"
                                     % (c.process.returncode, what, c.text()[-300:], log()))


def processes_of(uid):
    """The pids of the processes that run as `uid`."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            if os.stat("/proc/" + name).st_uid == uid:
                found.append(int(name))
        except OSError:
            pass
    return found
