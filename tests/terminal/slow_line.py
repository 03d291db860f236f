#!/usr/bin/env python3
"""A slow line between a program and the terminal this runs in: the program's output is
taken from its pseudo-terminal at RATE bytes a second (0: as fast as it comes) and passed
on, so that what the line has not carried yet waits in the pseudo-terminal and the
program's writes block once that is full, as behind a serial line or a slow connection.
What the terminal sends back (keys, and its answers to status requests, which it gives
once it has shown everything before them) reaches the program at once.

    slow_line.py RATE LOG -- PROGRAM [ARGS...]

LOG gets the program's process id first, "pid PID", then a line for each piece passed on, "out SECONDS TOTAL WAITING" (the monotonic
clock, the bytes passed on so far, the bytes still waiting), one for each piece typed,
"in SECONDS HEX", "ended SECONDS" once the program has ended, and "exit SECONDS STATUS"
once everything it wrote has been passed on too."""
import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time
import tty

PIECE = 16  # the most passed on at once, so that a slow line's bytes come evenly


def waiting(fd):
    return struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0]


def main():
    rate, log_path = float(sys.argv[1]), sys.argv[2]
    command = sys.argv[sys.argv.index("--") + 1:]
    size = fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8)
    pid, master = pty.fork()
    if pid == 0:
        os.execvp(command[0], command)
    fcntl.ioctl(master, termios.TIOCSWINSZ, size)
    saved = termios.tcgetattr(0)
    tty.setraw(0)
    log = open(log_path, "w", buffering=1)
    log.write("pid %d\n" % pid)
    total, credit, last = 0, 0.0, time.monotonic()
    output_open = True
    status = None
    try:
        while output_open:
            if status is None:
                ended, status = os.waitpid(pid, os.WNOHANG)
                if ended:
                    log.write("ended %.6f\n" % time.monotonic())
                else:
                    status = None
            now = time.monotonic()
            if rate > 0:
                credit = min(credit + (now - last) * rate, PIECE)
            last = now
            can_send = rate == 0 or credit >= 1
            timeout = None if can_send else (1 - credit) / rate
            ready, _, _ = select.select([0, master] if can_send else [0], [], [], timeout)
            if 0 in ready:
                typed = os.read(0, 4096)
                if typed:
                    log.write("in %.6f %s\n" % (time.monotonic(), typed.hex()))
                    os.write(master, typed)
            if master in ready:
                try:
                    data = os.read(master, 65536 if rate == 0 else int(credit))
                except OSError:
                    data = b""
                if not data:
                    output_open = False
                    break
                os.write(1, data)
                total += len(data)
                credit -= len(data) if rate > 0 else 0
                log.write("out %.6f %d %d\n" % (time.monotonic(), total, waiting(master)))
        if status is None:
            _, status = os.waitpid(pid, 0)
            log.write("ended %.6f\n" % time.monotonic())
        log.write("exit %.6f %d\n" % (time.monotonic(), os.waitstatus_to_exitcode(status)))
    finally:
        termios.tcsetattr(0, termios.TCSADRAIN, saved)


if __name__ == "__main__":
    main()
