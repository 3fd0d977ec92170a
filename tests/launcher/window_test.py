"""Starts the game as a player does, in a real window on a display of its own: the window opens, clicks sign a guest
in, and closing the window ends the client and the sandbox.

Usage: window_test.py LAUNCHER PROGRAM_FOLDER
Nothing here waits for a fixed time, and clicks are repeated until they tell, so a busy machine only makes it slower.
"""

import ctypes
import json
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SKIPPED = 77
PATIENCE_SECONDS = 240
SIZE = "640x360"
GUEST = "Dialog(KXAccount)/Widget/Image (SNSLogin)/Grid (mini)/Button (GuestLogin)"
ACCEPT = "Dialog(KXAccount)/Widget/Image (Protocol)/Button (Ok)"
# The client stores this preference when it first enters the game.
ENTERED = "KXGAME_NEW_ACCOUNT_AUTO_SERVER"


def button_centres(programs):
    """Asks the pilot where the two buttons are, so that the layout may change."""
    script = f'wait "{GUEST}"\nrun 2\ntree "{GUEST}"\ntap "{GUEST}"\nrun 1\ntree "{ACCEPT}"\n'
    output = subprocess.run([programs / "tarnvale-pilot", "--stop", "--size", SIZE], input=script, text=True,
                            stdout=subprocess.PIPE, check=True).stdout
    rects = [answer["nodes"][0]["rect"] for answer in map(json.loads, output.splitlines()) if "nodes" in answer]
    return [(left + width // 2, top + height // 2) for left, top, width, height in rects]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], text=True, stdout=subprocess.PIPE).stdout.split()


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_ulong * 17)]


def ask_to_close(window):
    """Sends what a window manager sends for the close button. xdotool can only destroy a window."""
    client_message = 33
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    event = ClientMessage(type=client_message, window=window, format=32,
                          message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", False))
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(event))
    x11.XCloseDisplay(display)


def wait_for(what, launcher, attempt):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := attempt()):
        assert launcher.poll() is None, f"the game ended before {what}"
        assert time.monotonic() < deadline, f"gave up waiting until {what}"
        time.sleep(0.2)
    return result


def signal_group(launcher, number):
    """Whether anything that the launcher started was still there to get the signal."""
    try:
        os.killpg(launcher.pid, number)
    except ProcessLookupError:
        return False
    return True


def play(launcher, profile, buttons):
    found = wait_for("the window opened", launcher, lambda: xdotool("search", "--onlyvisible", "--name", "^Tarnvale$"))
    window = int(found[0])
    preferences = profile / "prefs.json"

    def click_through():
        for x, y in buttons:
            xdotool("mousemove", "--window", window, x, y, "click", 1)
        return preferences.exists() and ENTERED in preferences.read_text()

    wait_for("the guest entered the game", launcher, click_through)
    assert stat.S_IMODE(profile.stat().st_mode) == 0o700, "others can read the profile"

    ask_to_close(window)
    assert launcher.wait(PATIENCE_SECONDS) == 0, f"the game ended with status {launcher.returncode}"
    assert not signal_group(launcher, 0), "the sandbox outlived the window"


def main():
    if not all(map(shutil.which, ["xvfb-run", "xdotool"])):
        print("skipped: this needs xvfb-run and xdotool")
        return SKIPPED
    if sys.argv[-1] != "--on-display":
        # Without -noreset the display restarts whenever its last client leaves, and turns the next one away.
        os.execvp("xvfb-run", ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 800x600x24 -noreset",
                               sys.executable, *sys.argv, "--on-display"])

    programs = Path(sys.argv[2])
    environment = {name: value for name, value in os.environ.items() if not name.startswith("TARNVALE_")}
    environment.update(TARNVALE_PROGRAMS=str(programs), TARNVALE_PORT="0", TARNVALE_WEB_PORT="0",
                       SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    buttons = button_centres(programs)
    with tempfile.TemporaryDirectory() as scratch:
        profile = Path(scratch) / "new profile"
        launcher = subprocess.Popen([sys.argv[1], "--profile", profile, "--size", SIZE], env=environment,
                                    start_new_session=True)
        try:
            play(launcher, profile, buttons)
        finally:
            signal_group(launcher, signal.SIGKILL)
    return 0


if __name__ == "__main__":
    sys.exit(main())
