"""What a game under test is doing, as the kernel tells it: whether it is blocked in its key
read, so that a test types its next key when the game will take it, not after a guessed
time. Shared by the terminal, window and ssh tests.

The hosts block in one call only while they read a key with nothing else to do: the
terminal's ppoll() with no timeout, the window's poll() with a timeout of -1 (SDL waiting
for an event). A pause, a flying letter, a blinking cursor or a frame still to show always
waits with a timeout, and the boss key's shell is waited for in wait4(). /proc/PID/syscall
names the call a sleeping task is in and its arguments.
"""
import os
import platform
import time

# The numbers of the calls, by machine: (ppoll, poll); None where the machine has no poll().
WAIT_CALLS = {
    "x86_64": (271, 7),
    "aarch64": (73, None),
    "riscv64": (73, None),
    "ppc64le": (281, 167),
    "s390x": (302, 168),
}
PPOLL, POLL = WAIT_CALLS.get(platform.machine(), (None, None))
NO_TIMEOUT = 0xFFFFFFFF  # poll()'s int -1 as the kernel shows the argument


def supported():
    return PPOLL is not None and os.path.exists("/proc/self/syscall")


def _read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:  # gone, or going while we read
        return None


def switches(pid):
    """How often the process has gone to sleep so far (its voluntary context switches), or
    None once it is gone. It grows by one at least each time the game wakes for a key and
    blocks again."""
    status = _read("/proc/%d/status" % pid)
    if status is None:
        return None
    for line in status.splitlines():
        if line.startswith("voluntary_ctxt_switches:"):
            return int(line.split()[1])
    return None


def blocked_in_call(pid):
    """The number and arguments of the call the process sleeps in; None while it runs or
    once it is gone."""
    fields = (_read("/proc/%d/syscall" % pid) or "").split()
    if len(fields) < 7 or not fields[0].isdigit():  # "running", or "-1 ..." outside any call
        return None
    return int(fields[0]), [int(a, 16) for a in fields[1:7]]


def in_key_read(pid):
    """Whether the game is blocked in its key read: sleeping in a wait without a timeout,
    and still in it after the look (no wake-up in between)."""
    before = switches(pid)
    call = blocked_in_call(pid)
    if before is None or call is None or switches(pid) != before:
        return False
    number, arguments = call
    if number == PPOLL:
        return arguments[2] == 0  # no timespec: no timeout
    if number == POLL:
        return arguments[2] & 0xFFFFFFFF == NO_TIMEOUT
    return False


class GameGone(AssertionError):
    pass


def wait_for_key_read(find_pid, timeout=20, after=None, what=lambda: ""):
    """Waits until the game (find_pid() its pid, or None while there is none yet) is blocked
    in its key read; with `after` (what an earlier wait returned), in a later key read than
    that one, so that a key sent meanwhile has been taken. Returns the mark to pass as
    `after` next time. `what` tells what the game shows, for the failure's message."""
    end = time.monotonic() + timeout
    while True:
        pid = find_pid()
        if pid is not None and in_key_read(pid):
            count = switches(pid)
            if count is not None and (after is None or after[0] != pid or count > after[1]):
                return pid, count
        if time.monotonic() > end:
            raise AssertionError("the game never waited for a key%s%s" % (
                "" if pid is not None else " (no game process)", what()))
        time.sleep(0.01)


def quiet(game, others):
    """Whether the game is blocked in its key read and every one of `others` (the terminal
    that shows it, whatever copies its output) sleeps too, none woken meanwhile: then no
    byte is on its way between them."""
    if not in_key_read(game):
        return False
    before = {pid: switches(pid) for pid in others}
    if any(blocked_in_call(pid) is None for pid in others):
        return False
    return in_key_read(game) and all(switches(pid) == count for pid, count in before.items())


def descendants(root, parent_of=None):
    """`root` and every process under it."""
    parent_of = parents() if parent_of is None else parent_of
    found = [root]
    for pid in found:
        found += sorted(child for child, parent in parent_of.items() if parent == pid)
    return found


def parents():
    """Each live process's parent, by pid."""
    found = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            stat = _read("/proc/%s/stat" % entry)
            if stat is not None:
                found[int(entry)] = int(stat.rsplit(")", 1)[1].split()[1])
    return found


def command_name(pid):
    return (_read("/proc/%d/comm" % pid) or "").strip()


def find_game(root, prefix="kronobal"):
    """The first process, breadth first from `root` (itself included) down, whose command
    name starts with `prefix` (the game, the stand-in drivers): the game a pane started."""
    return next((pid for pid in descendants(root) if command_name(pid).startswith(prefix)), None)
