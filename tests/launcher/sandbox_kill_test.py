"""Kills the sandbox's process in mid-game, as a crash would, and starts it again on the same folder and ports: the
client reconnects by itself, finds what the server had confirmed, and play goes on.

Usage: sandbox_kill_test.py PROGRAM_FOLDER
The pilot talks to the sandbox in real time, as the game does; nothing here waits for a fixed time.
"""

import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 60
SPIN = "Window(Spin)/Image(Context)/Image (Info)/Image (option)/Button(0)"
SPIN_SHOWN = "Window(SpinResult)/Image(Context)/Image (Top)"
SPIN_BACK = "Window(SpinResult)/Image(Context)/Button(Back)"
SPIN_WINDOW = "Window(World)/Image(Context)/Image (World)/Compmap (8)"
ERROR_DIALOG = "Window(Common)/CommonTip"
# What the client logs when it loses the connection and when a connect succeeds.
LOST = "需要重新链接！"
CONNECTED = "链接成功！"


class Sandbox:
    """The sandbox's own program. It takes free ports the first time and the same ones after that."""

    def __init__(self, programs, data):
        self.command = [programs / "tarnvale-sandbox", "--data", data, "--role", "veteran"]
        self.ports = ["0", "0"]
        self.process = None

    def start(self):
        self.process = subprocess.Popen([*self.command, "--web-port", self.ports[0], "--port", self.ports[1]],
                                        stdout=subprocess.PIPE, text=True)
        ready = self.process.stdout.readline()
        found = re.match(r"ready http://127\.0\.0\.1:(\d+) game port (\d+)$", ready.strip())
        assert found, f"the sandbox did not start: {ready!r}"
        self.ports = list(found.groups())

    @property
    def service(self):
        return f"http://127.0.0.1:{self.ports[0]}"

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.process.stdout.close()


class Pilot:
    def __init__(self, programs, service, profile, log):
        self.process = subprocess.Popen([programs / "tarnvale-pilot", "--service", service, "--profile", profile],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        assert line, f"the pilot ended at: {command}"
        answer = json.loads(line)
        assert answer["ok"], f"{command}: {answer.get('error')}"
        return answer

    def summon_once(self):
        """From the world map, as a reconnect leads back there."""
        self(f'tap "{SPIN_WINDOW}"')
        self("mark")
        self(f'tap "{SPIN}"')
        self(f'wait "{SPIN_SHOWN}"')
        self("check heroCount == was+1")
        self(f'tap "{SPIN_BACK}"')

    def close(self):
        self.process.stdin.close()
        try:
            return self.process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return "killed, as it did not end"


def main():
    programs = Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        sandbox = Sandbox(programs, scratch / "sandbox")
        sandbox.start()
        log_path = scratch / "client.log"
        with open(log_path, "w") as log:
            pilot = Pilot(programs, sandbox.service, scratch / "profile", log)
            try:
                pilot("signin")
                pilot.summon_once()
                heroes = pilot("get heroCount")["value"]

                # Killed right after it confirmed the summon, and back before the client looks.
                sandbox.kill()
                sandbox.start()
                pilot(f'gone "{ERROR_DIALOG}" 0')
                pilot("run 5")
                pilot(f'gone "{ERROR_DIALOG}" 0')
                assert pilot("get heroCount")["value"] == heroes, "the summoned hero was lost"
                pilot.summon_once()

                # Killed while the client is running, which sees the loss at once.
                pilot("run 1")
                sandbox.kill()
                pilot("run 0.5")
                sandbox.start()
                pilot("run 5")
                pilot(f'gone "{ERROR_DIALOG}" 0')
                assert pilot("get heroCount")["value"] == heroes + 1, "the second summon was lost"
                pilot.summon_once()
            finally:
                status = pilot.close()
                sandbox.kill()
        text = log_path.read_text()
        assert status == 0, f"the pilot ended with status {status}"
        assert text.count(LOST) == 2, f"the client saw {text.count(LOST)} losses, not 2"
        assert text.count(CONNECTED) == 3, f"the client connected {text.count(CONNECTED)} times, not 3"
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
