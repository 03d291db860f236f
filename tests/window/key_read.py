"""Whether a game is blocked in its key read, from what its main thread waits in: the
window host waits for the next event with no timeout only there (a pause, a frame still
to show and the cursor's blink all wait with one). Read from /proc/PID/syscall."""
import platform
import time


# The system calls that wait for events, by number, and whether their arguments wait for
# ever, on the machines the tests run on.
def _poll_endless(arguments):
    return arguments[2] & 0xFFFFFFFF == 0xFFFFFFFF  # poll(fds, n, -1): an int


def _ppoll_endless(arguments):
    return arguments[2] == 0  # ppoll(fds, n, NULL, ...)


ENDLESS_WAITS = {
    "x86_64": {7: _poll_endless, 271: _ppoll_endless},
    "aarch64": {73: _ppoll_endless},
}


def supported():
    return platform.machine() in ENDLESS_WAITS


def reading_keys(pid):
    try:
        with open("/proc/%d/syscall" % pid) as f:
            fields = f.read().split()
    except OSError:
        return False
    if len(fields) < 4 or fields[0] == "running":
        return False
    number, arguments = int(fields[0]), [int(field, 16) for field in fields[1:7]]
    endless = ENDLESS_WAITS[platform.machine()].get(number)
    return endless is not None and endless(arguments)


def wait_for_key_read(pid, timeout=30):
    """Returns once the game `pid` waits for a key with everything shown; fails after
    `timeout` seconds on a game that never does."""
    deadline = time.monotonic() + timeout
    while not reading_keys(pid):
        if time.monotonic() > deadline:
            raise AssertionError("the game never waited for a key")
        time.sleep(0.02)
