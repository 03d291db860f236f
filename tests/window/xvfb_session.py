"""A virtual X display of our own for the window tests: Xvfb on a free display number,
its screen readable as a file, keys sent with xdotool, windows closed as a window manager
would close them."""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time

SKIP = 77  # the tests' exit status when there is no Xvfb or xdotool to run them with


def missing_tools():
    return [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]


class Display:
    def __init__(self, width=1600, height=1200):
        self.folder = tempfile.mkdtemp(prefix="kronobal-xvfb-")
        read, write = os.pipe()
        # -displayfd: Xvfb picks a free display number itself and writes it here.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
             "-fbdir", self.folder, "-nolisten", "tcp"],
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

    def find_window(self, name, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.xdotool("search", "--onlyvisible", "--name", name).split()
            if found:
                return int(found[0])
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
