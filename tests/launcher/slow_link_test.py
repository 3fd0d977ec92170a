"""Plays the fresh main road by taps, up to its restart, with every chunk between the client and the sandbox held back
by 150 ms ± 100 ms in each direction, in real time: a slow mobile link.

Usage: slow_link_test.py PROGRAM_FOLDER JOURNEY
The relay keeps each direction's order, as TCP does; only the time at which the chunks arrive changes.
"""

import asyncio
import random
import re
import sys
import tempfile
import time
from pathlib import Path

DELAY_SECONDS = 0.150
SPREAD_SECONDS = 0.100
# The road takes about two and a half minutes through the relay; a stall shows as this running out.
PATIENCE_SECONDS = 300
STARTUP_SECONDS = 60
STOP_SECONDS = 10
# What the client logs when it loses the connection and when a connect succeeds.
LOST = "需要重新链接！"
CONNECTED = "链接成功！"


class Relay:
    """Forwards one listening port to a target port, delaying every chunk."""

    def __init__(self, rolls):
        self.rolls = rolls
        self.target = None
        self.server = None
        self.chunks = 0
        self.links = set()

    async def listen(self):
        self.server = await asyncio.start_server(self.accept, "127.0.0.1", 0)
        return self.server.sockets[0].getsockname()[1]

    async def accept(self, client_reader, client_writer):
        self.links.add(asyncio.current_task())
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", self.target)
        except OSError:
            client_writer.close()
            return
        await asyncio.gather(self.carry(client_reader, server_writer), self.carry(server_reader, client_writer))

    async def close(self):
        self.server.close()
        for link in self.links:
            link.cancel()
        await asyncio.gather(*self.links, return_exceptions=True)

    async def carry(self, reader, writer):
        queue = asyncio.Queue()

        async def deliver():
            while (item := await queue.get()) is not None:
                due, chunk = item
                await asyncio.sleep(max(0.0, due - time.monotonic()))
                writer.write(chunk)
                await writer.drain()
            writer.close()

        delivering = asyncio.create_task(deliver())
        last_due = 0.0
        try:
            while chunk := await reader.read(65536):
                self.chunks += 1
                # A later chunk never overtakes an earlier one.
                last_due = max(last_due, time.monotonic() + self.rolls.uniform(-1, 1) * SPREAD_SECONDS + DELAY_SECONDS)
                queue.put_nowait((last_due, chunk))
        except (ConnectionError, OSError):
            pass
        queue.put_nowait(None)
        try:
            await delivering
        except (ConnectionError, OSError):
            pass


async def stop(process):
    """Ends a program that may have ended already, and kills it when it does not end in a few seconds."""
    if process.returncode is not None:
        return
    process.terminate()
    try:
        await asyncio.wait_for(process.wait(), STOP_SECONDS)
    except asyncio.TimeoutError:
        process.kill()
        await process.wait()


def road_without_restart(journey):
    lines = journey.read_text().splitlines()
    flags = lines[0].removeprefix("#!").split()
    end = next(i for i, line in enumerate(lines) if line.strip() == "restart")
    return flags, "\n".join(lines[1:end]) + "\n"


async def main():
    programs, journey = Path(sys.argv[1]), Path(sys.argv[2])
    flags, script = road_without_restart(journey)
    role = flags[flags.index("--role") + 1]
    rolls = random.Random(7)
    web, game = Relay(rolls), Relay(rolls)
    web_port, game_port = await web.listen(), await game.listen()

    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        (scratch / "road.journey").write_text(script)
        sandbox = await asyncio.create_subprocess_exec(
            programs / "tarnvale-sandbox", "--data", scratch / "sandbox", "--role", role, "--seed", "1",
            "--port", "0", "--web-port", "0", "--listed-port", str(game_port), stdout=asyncio.subprocess.PIPE)
        try:
            ready = (await asyncio.wait_for(sandbox.stdout.readline(), STARTUP_SECONDS)).decode().strip()
            found = re.match(r"ready http://127\.0\.0\.1:(\d+) game port (\d+)$", ready)
            assert found, f"the sandbox did not start: {ready!r}"
            web.target, game.target = (int(port) for port in found.groups())

            started = time.monotonic()
            pilot = await asyncio.create_subprocess_exec(
                programs / "tarnvale-pilot", "--service", f"http://127.0.0.1:{web_port}", "--profile",
                scratch / "profile", scratch / "road.journey", stdout=asyncio.subprocess.PIPE,
                stderr=asyncio.subprocess.PIPE)
            try:
                answers, log = await asyncio.wait_for(pilot.communicate(), PATIENCE_SECONDS)
            except asyncio.TimeoutError:
                await stop(pilot)
                raise AssertionError(f"the road did not end within {PATIENCE_SECONDS} s")
            took = time.monotonic() - started
        finally:
            await stop(sandbox)
            await web.close()
            await game.close()

    log = log.decode()
    print(answers.decode(), end="")
    assert pilot.returncode == 0, f"the pilot ended with status {pilot.returncode}:\n{log}"
    assert game.chunks > 20 and web.chunks > 0, f"the relay carried {game.chunks} and {web.chunks} chunks"
    assert log.count(LOST) == 0 and log.count(CONNECTED) == 1, "the client lost its connection on the way"
    print(f"1 passed, 0 failed, in {took:.0f} s through {game.chunks + web.chunks} delayed chunks")
    return 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
