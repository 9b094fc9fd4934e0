#!/usr/bin/env python3
"""Whether honest players are still heard in the global chat while many accounts flood it.

`flood`: 140 accounts from 7 addresses (20 from each, as many as an address may make at once) each say 256-character
lines as fast as their own allowance lets: 5 at once, then one each 2 s. Beside them 50 honest listeners on other
addresses read everything as fast as they can, and one honest speaker on an address of its own says a line each
2.5 s; the script counts the listeners that the server cuts, and how many of the speaker's lines reach each listener
and how soon. At the end a newcomer joins and reads the room's history. `quiet` is the same run without the flood,
which gives the speaker's baseline. `crowd` has 60 honest players behind one address each say a line every 5 s, and
counts how many of their lines a listener elsewhere hears.

Every player connects as the game does (player.py). The server's memory comes from /proc when --pid is given. The
script talks only to loopback addresses and stops by itself.

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/chat-flood.py quiet --pid $!
    tools/load/chat-flood.py flood --pid $!
    tools/load/chat-flood.py crowd --pid $!
"""

import asyncio
import json
import random
import re
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import (AccountsPerAddress, AddPid, Arguments, Closed, Figures, LogInAll, Loopback, Now, Player,
                    ResidentBytes)

LineLength = 256


class Addresses:
    """Loopback addresses that no earlier run has made accounts from, as far as a run can tell: each run takes its
    own 127.N.*.* block."""

    def __init__(self):
        self.block = random.randint(2, 254)
        self.next = 0

    def Take(self):
        self.next += 1
        return f"127.{self.block}.{self.next // 250 + 1}.{self.next % 250 + 1}"


def Memory(pid):
    """The server's resident memory in MB, or None."""
    if pid is None:
        return None
    try:
        return ResidentBytes(pid) / 2**20
    except OSError:
        return None


def Group(server, addresses, prefix, count, per_address=AccountsPerAddress, play_from=None):
    """`count` players, made and played `per_address` to an address, or all played from `play_from`."""
    players = []
    for index in range(count):
        if index % per_address == 0:
            address = addresses.Take()
        player = Player(server, address, f"{prefix}-{index}")
        players.append(player)
    return players


class Listener:
    """An honest player that reads its chat as fast as it can and notes when the speaker's lines come.

    The socket is read in raw chunks and searched for the speaker's lines, without parsing every frame, so that one
    script can read for many players and keep up. The server sends these sockets no pings.
    """

    def __init__(self, player, run):
        self.player = player
        self.pattern = re.compile(rb"honest-line (\d+) " + run.encode())
        self.heard = {}  # the speaker's line number -> when it came
        self.lines = 0
        self.cuts = 0  # and opened again a second later

    async def Run(self, stop):
        while Now() < stop:
            try:
                socket = await self.player.OpenChat()
            except (Closed, OSError):
                self.cuts += 1
                await asyncio.sleep(1)
                continue
            try:
                await Read(socket, stop, self.Note)
            except Closed:
                if Now() < stop:
                    self.cuts += 1
                    await asyncio.sleep(1)
            finally:
                socket.Close()

    def Note(self, chunk, joined):
        self.lines += chunk.count(b'"event":"message"')
        for found in self.pattern.finditer(joined):
            self.heard.setdefault(int(found.group(1)), Now())


async def Read(socket, stop, note):
    """Reads raw chunks until `stop`, handing each to `note` alone and after the end of the one before, so that a
    line split between two is found; raises Closed when the server ends the connection."""
    tail = b""
    while Now() < stop:
        try:
            chunk = await asyncio.wait_for(socket.reader.read(1 << 16), timeout=max(0.01, stop - Now()))
        except asyncio.TimeoutError:
            return
        except OSError as error:
            raise Closed("connection lost") from error
        if not chunk:
            raise Closed("connection lost")
        note(chunk, tail + chunk)
        tail = chunk[-200:]


async def Drain(socket, stop, counts=None):
    """Reads and drops what comes, counting the chat's notices from "System" in `counts`."""

    def Note(chunk, joined):
        if counts is not None:
            counts["notices"] += chunk.count(b'"nickname":"System"')

    try:
        await Read(socket, stop, Note)
    except Closed:
        pass


async def Flooder(player, go, stop, tally):
    """Opens its chat, and once all have, says its lines as fast as its allowance lets, opening the chat again at
    once when the server cuts it."""
    # Characters that the server's JSON writes as escapes, six bytes each: the longest lines that a player can say.
    junk = (f"junk from {player.source} " + "\u0001" * LineLength)[:LineLength]
    said = 0
    while Now() < stop:
        try:
            socket = await player.OpenChat()
        except (Closed, OSError):
            tally["refused"] += 1
            await asyncio.sleep(0.5)
            continue
        reader = asyncio.create_task(Drain(socket, stop))
        await go.wait()
        while Now() < stop and not reader.done():
            socket.SendText(json.dumps({"op": "say", "body": junk}))
            said += 1
            tally["said"] += 1
            if said >= 5:
                await asyncio.sleep(2.01)
        await reader
        socket.Close()


async def Speaker(player, stop, every, said, counts, run):
    socket = await player.OpenChat()
    reader = asyncio.create_task(Drain(socket, stop, counts))
    number = 0
    while Now() + every < stop:
        said[number] = Now()
        socket.SendText(json.dumps({"op": "say", "body": f"honest-line {number} {run}"}))
        number += 1
        await asyncio.sleep(every)
    await reader
    socket.Close()


async def Sample(pid, stop, memory):
    while Now() < stop:
        if (megabytes := Memory(pid)) is not None:
            memory.append(megabytes)
        await asyncio.sleep(0.5)


async def History(player):
    """The bodies of the lines that a newcomer is sent as it joins: the room's last 30 come first."""
    socket = await player.OpenChat()
    bodies = []
    try:
        while len(bodies) < 30:
            message = json.loads(await asyncio.wait_for(socket.Receive(), timeout=1))
            bodies.append(message.get("body", ""))
    except (asyncio.TimeoutError, Closed):
        pass
    socket.Close()
    return bodies


async def Heard(arguments, flooding):
    addresses = Addresses()
    run = f"chat{random.getrandbits(32):x}"
    server = arguments.server
    listeners = [Listener(player, run) for player in Group(server, addresses, f"{run}-listener", arguments.listeners)]
    speaker = Group(server, addresses, f"{run}-speaker", 1)[0]
    newcomer = Group(server, addresses, f"{run}-newcomer", 1)[0]
    flooders = Group(server, addresses, f"{run}-flood", arguments.flooders) if flooding else []
    print(f"{len(listeners)} listeners, a speaker each {arguments.every} s"
          + (f", {len(flooders)} flooders from {len({p.source for p in flooders})} addresses" if flooding else "")
          + f", {arguments.seconds} s")
    await LogInAll([listener.player for listener in listeners] + [speaker, newcomer] + flooders)
    memory = [Memory(arguments.pid)]

    start = Now()
    stop = start + arguments.seconds
    said, counts = {}, {"notices": 0}
    tally = {"said": 0, "refused": 0}
    tasks = [asyncio.create_task(listener.Run(stop)) for listener in listeners]
    tasks.append(asyncio.create_task(Sample(arguments.pid, stop, memory)))
    go = asyncio.Event()
    await asyncio.sleep(1)
    # A few at a time, as sockets that have not logged in yet are bounded in all.
    for start in range(0, len(flooders), 50):
        tasks += [asyncio.create_task(Flooder(player, go, stop, tally)) for player in flooders[start:start + 50]]
        await asyncio.sleep(0.2)
    await asyncio.sleep(2)  # the listeners and the flooders are in the room
    go.set()
    tasks.append(asyncio.create_task(Speaker(speaker, stop - 1, arguments.every, said, counts, run)))
    await asyncio.sleep(max(0, stop - 3 - Now()))
    history = await History(newcomer)
    await asyncio.gather(*tasks)

    expected = len(said) * len(listeners)
    delays = [heard - said[number] for listener in listeners for number, heard in listener.heard.items()]
    in_time = sum(delay <= 1 for delay in delays)
    cuts = sum(listener.cuts for listener in listeners)
    once = sum(listener.cuts > 0 for listener in listeners)
    print(f"  listeners cut {once} of {len(listeners)} ({cuts} cuts in all),"
          f" lines read by listeners {sum(l.lines for l in listeners)}")
    if flooding:
        print(f"  flood lines said {tally['said']}, flooders' sockets refused {tally['refused']}")
    print(f"  speaker's lines {len(said)}, told to wait {counts['notices']} time(s)")
    if spread := Figures(delays):
        print(f"  reached the listeners: {len(delays)} of {expected} ({100 * len(delays) / max(1, expected):.1f} %),"
              f" within 1 s {in_time} ({100 * in_time / max(1, expected):.1f} %); delay median {spread.median:.1f} ms,"
              f" 95th {spread.p95:.1f} ms, slowest {spread.slowest:.1f} ms")
    else:
        print(f"  reached the listeners: 0 of {expected}")
    honest = sum(body.startswith("honest-line") and body.endswith(run) for body in history)
    sources = {body.split()[2] for body in history if body.startswith("junk from")}
    print(f"  a newcomer's history: {len(history)} lines, {honest} of the speaker's,"
          f" the rest from {len(sources)} address(es)")
    if memory[0] is not None:
        print(f"  server memory: {memory[0]:.0f} MB before, {max(memory):.0f} MB at most,"
              f" {Memory(arguments.pid):.0f} MB after")


async def Crowd(arguments):
    addresses = Addresses()
    run = f"chat{random.getrandbits(32):x}"
    server = arguments.server
    crowd = Group(server, addresses, f"{run}-crowd", arguments.crowd)
    shared = addresses.Take()
    listener = Listener(Group(server, addresses, f"{run}-listener", 1)[0], run)
    print(f"{len(crowd)} players behind {shared} each saying a line every {arguments.crowd_every} s, "
          f"{arguments.seconds} s")
    await LogInAll(crowd + [listener.player])
    for player in crowd:
        player.source = shared  # made from several addresses, played from one
    memory = [Memory(arguments.pid)]
    start = Now()
    stop = start + arguments.seconds
    said = {}
    counts = {"notices": 0}
    listening = asyncio.create_task(listener.Run(stop))
    await asyncio.sleep(1)

    async def Talk(player, first):
        socket = await player.OpenChat()
        reader = asyncio.create_task(Drain(socket, stop, counts))
        await asyncio.sleep(first)
        while Now() + 2 < stop:
            number = len(said)
            said[number] = Now()
            socket.SendText(json.dumps({"op": "say", "body": f"honest-line {number} {run}"}))
            await asyncio.sleep(arguments.crowd_every)
        await reader
        socket.Close()

    await asyncio.gather(*(Talk(player, random.uniform(0, arguments.crowd_every)) for player in crowd),
                         Sample(arguments.pid, stop, memory), listening)
    delays = [heard - said[number] for number, heard in listener.heard.items()]
    print(f"  lines said {len(said)}, heard {len(delays)} ({100 * len(delays) / max(1, len(said)):.1f} %),"
          f" within 1 s {sum(delay <= 1 for delay in delays)}; told to wait {counts['notices']} time(s);"
          f" listener cut {listener.cuts}")
    if memory[0] is not None:
        print(f"  server memory: {memory[0]:.0f} MB before, {max(memory):.0f} MB at most")


def Main():
    parser = Arguments(__doc__, whole=False)
    parser.add_argument("scenario", choices=["flood", "quiet", "crowd"])
    AddPid(parser)
    parser.add_argument("--seconds", type=float, default=40)
    parser.add_argument("--listeners", type=int, default=50)
    parser.add_argument("--flooders", type=int, default=140)
    parser.add_argument("--every", type=float, default=2.5, help="seconds between the speaker's lines")
    parser.add_argument("--crowd", type=int, default=60)
    parser.add_argument("--crowd-every", type=float, default=5)
    arguments = Loopback(parser.parse_args())
    if arguments.scenario == "crowd":
        asyncio.run(Crowd(arguments))
    else:
        asyncio.run(Heard(arguments, arguments.scenario == "flood"))


if __name__ == "__main__":
    Main()
