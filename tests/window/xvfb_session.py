"""A virtual X display of our own for the window tests: Xvfb on a free display number,
its screen readable as a file, keys sent with xdotool, windows closed as a window manager
would close them."""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "terminal"))
import game_process  # noqa: E402

SKIP = 77  # the tests' exit status when there is no Xvfb or xdotool to run them with


def missing_tools():
    return [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]


class Display:
    def __init__(self, width=1600, height=1200):
        self.folder = tempfile.mkdtemp(prefix="kronobal-xvfb-")
        read, write = os.pipe()
        # -displayfd: Xvfb picks a free display number itself and writes it here. -noreset:
        # an X server resets when its last client goes (a game that ended, an xdotool call),
        # and refuses the next one meanwhile, which on a loaded machine is long enough for a
        # game started then to fail ("x11 not available").
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
             "-fbdir", self.folder, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        self.name = ":" + number.decode().strip()
        # The game keeps its game in a state folder of the display's own, never the tester's.
        self.env = dict(os.environ, DISPLAY=self.name, XDG_STATE_HOME=os.path.join(self.folder, "state"))
        self.env.pop("SDL_VIDEODRIVER", None)
        self.screen_file = os.path.join(self.folder, "Xvfb_screen0")

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30).stdout

    def find_window(self, name, timeout=60, game=None):
        """The window named `name`, once it shows; with `game` (its Popen), a game that ends
        first fails at once, with what it said."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.xdotool("search", "--onlyvisible", "--name", name).split()
            if found:
                return int(found[0])
            if game is not None and game.poll() is not None:
                said = game.stderr.read() if game.stderr else ""
                raise AssertionError("the game ended with %s before its window showed: %s" % (game.returncode, said))
            time.sleep(0.1)
        raise AssertionError("no window named %s appeared" % name)

    def visible(self, window):
        return str(window) in self.xdotool("search", "--onlyvisible", "--name", "").split()

    def geometry(self, window):
        """x, y, width, height of a window on the screen."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", str(window)).split():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def keys(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def wait_for_picture(self, game, matches, timeout=60):
        """Waits until matches() holds for what the screen shows, looking each time the game
        has come to a new key read with the X server asleep (all drawn), and once a second
        besides, for a picture shown where the game waits otherwise (a blinking cursor).
        A look costs the test much CPU time: on a loaded machine, looking only when there is
        something new to see leaves it to the game. False if it never held."""
        deadline = time.monotonic() + timeout
        looked_at, looked = None, 0.0
        while time.monotonic() < deadline:
            state = game_process.switches(game.pid)
            settled = state != looked_at and game_process.quiet(game.pid, [self.server.pid])
            if settled or time.monotonic() - looked > 1:
                if matches():
                    return True
                looked_at, looked = state if settled else looked_at, time.monotonic()
            time.sleep(0.02)
        return matches()

    @staticmethod
    def wait_for_key_read(game, timeout=30, after=None):
        """Waits until the game (a Popen) is blocked in its key read, its picture shown
        (the window waits with a timeout while a frame is still to show); with `after`, a
        mark this returned before, in a later key read: the keys sent since have been
        taken. Returns the key read's mark."""
        return game_process.wait_for_key_read(lambda: game.pid if game.poll() is None else None, timeout, after)

    def press(self, game, *keys, timeout=30):
        """Types `keys` once the game waits for a key, and waits until it has taken them and
        waits for the next."""
        mark = self.wait_for_key_read(game, timeout)
        self.keys(*keys)
        return self.wait_for_key_read(game, timeout, after=mark)

    def close_window(self, window):
        """What a window manager does when the player closes a window: a WM_DELETE_WINDOW
        message (there is no window manager here to send it)."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

        display = x11.XOpenDisplay(self.name.encode())
        message = ClientMessage()
        message.type = 33  # ClientMessage
        message.window = window
        message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        message.format = 32
        message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(message))
        x11.XFlush(display)
        x11.XCloseDisplay(display)
