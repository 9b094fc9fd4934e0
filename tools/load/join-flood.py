#!/usr/bin/env python3
"""How an honest player fares while many accounts ask the chat to join its global room as fast as they can.

800 accounts from 40 addresses (20 from each, as many as an address may make at once), in 4 processes of their own,
each open /chat and send `join` of the global room with 8 in flight, another as each answer comes, reading what
comes back; a socket that the server ends is opened again at once. An honest player on another address meanwhile
asks over HTTP each 20 ms, says a chat line each 2.1 s and joins the global room again each 3 s (as a tapped tab
does), timing each answer. It does the same for --quiet seconds before the flood, which gives its baseline. The
server's resident memory comes from /proc.

Run it against a release server alone, on a fresh data folder:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/join-flood.py --server 127.0.0.1:8600 --pid $!

Every loop is bounded in time; the script talks only to loopback addresses and stops by itself.
"""

import asyncio
import json
import random
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import (AccountsPerAddress, AddPid, Arguments, AwaitGo, Closed, CrowdAddresses, Describe, Honest,
                    LogInAll, Loopback, Megabytes, Now, Player, Processes, ResidentBytes, RunTag, WhileSampling)

Joined = b'"event":"joined"'


def Resident(pid):
    return Megabytes(ResidentBytes(pid)) if pid else "?"


async def Flood(addresses, server, tag, pipeline, ready, go, stop, results):
    """One process's flooders: logs them in, opens their chats, and once told to, joins as fast as they may until
    `stop` (a shared monotonic time)."""
    players = [Player(server, address, f"join-{tag}-{address}-{n}")
               for address in addresses for n in range(AccountsPerAddress)]
    await LogInAll(players)
    tally = {"joins": 0, "reopened": 0, "refused": 0}

    async def Open(player):
        while Now() < stop.value:
            try:
                return await asyncio.wait_for(player.OpenChat(), timeout=10)
            except (Closed, OSError, asyncio.TimeoutError):
                tally["refused"] += 1
                await asyncio.sleep(0.5)
        return None

    async def Flooder(player, socket):
        join = json.dumps({"op": "join", "room": player.chat_room})
        while socket is not None:
            for _ in range(pipeline):
                socket.SendText(join)
            tail = b""
            try:
                while Now() < stop.value:
                    chunk = await asyncio.wait_for(socket.reader.read(1 << 16),
                                                   timeout=max(0.01, stop.value - Now()))
                    if not chunk:
                        raise Closed("connection lost")
                    # An answer split between two chunks is counted once, in the second.
                    answered = (tail + chunk).count(Joined)
                    tail = chunk[-(len(Joined) - 1):]
                    tally["joins"] += answered
                    for _ in range(answered):
                        socket.SendText(join)
            except asyncio.TimeoutError:  # the flood's end; caught first, as it counts as an OSError too
                pass
            except (Closed, OSError):
                tally["reopened"] += 1
            finally:
                socket.Close()
            socket = await Open(player) if Now() < stop.value else None

    sockets = [await Open(player) for player in players]
    ready.put(len(players))
    await AwaitGo(go)
    await asyncio.gather(*(Flooder(player, socket) for player, socket in zip(players, sockets)))
    results.put(tally)


class Joiner(Honest):
    """A player elsewhere who asks, chats and joins as the game does, timing each answer."""

    async def Start(self):
        await super().Start()
        self.waiting = {}  # what is awaited -> (when it was sent, future)
        self.reader = asyncio.create_task(self.Read())

    async def Read(self):
        try:
            while True:
                frame = json.loads(await self.chat.Receive())
                key = ("line", frame.get("body")) if frame.get("event") == "message" else ("event", frame.get("event"))
                if key in self.waiting and not self.waiting[key].done():
                    self.waiting[key].set_result(Now())
        except Closed:
            pass

    async def Await(self, key, send):
        began = Now()
        self.waiting[key] = asyncio.get_running_loop().create_future()
        send()
        try:
            return await asyncio.wait_for(self.waiting[key], timeout=10) - began
        except asyncio.TimeoutError:
            self.failures += 1
            return None
        finally:
            del self.waiting[key]

    async def Round(self, seconds):
        heard, joined = [], []
        stop = Now() + seconds

        async def Talk():
            while Now() + 2.1 < stop:
                body = f"honest says {random.getrandbits(48):x}"
                took = await self.Await(("line", body),
                                        lambda: self.chat.SendText(json.dumps({"op": "say", "body": body})))
                if took is not None:
                    heard.append(took)
                await asyncio.sleep(2.1)

        async def Join():
            await asyncio.sleep(1)
            while Now() + 3 < stop:
                frame = json.dumps({"op": "join", "room": self.player.chat_room})
                took = await self.Await(("event", "joined"), lambda: self.chat.SendText(frame))
                if took is not None:
                    joined.append(took)
                await asyncio.sleep(3)

        asked, _, _ = await asyncio.gather(self.Asks(stop), Talk(), Join())
        return asked, heard, joined


def Print(name, asked, heard, joined):
    print(f"  honest player {name}: HTTP {Describe(asked)}", flush=True)
    print(f"    chat line said to heard {Describe(heard)}; joins answered {Describe(joined)}", flush=True)


async def Run(args):
    tag = RunTag()
    block, addresses = CrowdAddresses(args.addresses)
    honest = Joiner(args.server, f"127.{block}.9.1", f"join-honest-{tag}")
    await honest.Start()
    print(f"{args.addresses * AccountsPerAddress} accounts from {args.addresses} addresses ({addresses[0]} upward)"
          f" joining the global room with {args.pipeline} in flight, {args.seconds} s; honest player at"
          f" {honest.player.source}", flush=True)
    Print("before", *await honest.Round(args.quiet))
    before = Resident(args.pid)

    started = Now()
    crowd = Processes(Flood, addresses, args.processes, args.server, tag, args.pipeline)
    await crowd.Ready()
    print(f"  flooders logged in and in the room after {Now() - started:.0f} s; resident {before} before",
          flush=True)
    crowd.Go(args.seconds)
    await asyncio.sleep(1)
    during, peak = await WhileSampling(args.pid, asyncio.create_task(honest.Round(args.seconds - 2)), 1)
    Print("during the flood", *during)
    tallies = await crowd.Tallies()
    print(f"  flood joins answered {sum(t['joins'] for t in tallies)}, sockets opened again"
          f" {sum(t['reopened'] for t in tallies)}, refused {sum(t['refused'] for t in tallies)}", flush=True)
    await asyncio.sleep(args.settle)
    print(f"  resident {before} before, {Megabytes(peak)} at most, {Resident(args.pid)}"
          f" {args.settle:.0f} s after", flush=True)
    Print("after", *await honest.Round(args.quiet))
    print(f"  honest player's failures: {honest.failures}", flush=True)


def Main():
    parser = Arguments(__doc__)
    AddPid(parser)
    parser.add_argument("--addresses", type=int, default=40, help="of 20 accounts each")
    parser.add_argument("--processes", type=int, default=4)
    parser.add_argument("--pipeline", type=int, default=8, help="joins in flight per socket")
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--quiet", type=float, default=10, help="seconds of the honest player's baseline")
    parser.add_argument("--settle", type=float, default=5)
    args = Loopback(parser.parse_args())
    if not 0 < args.addresses <= 100 or not 0 < args.processes <= 8 or not 0 < args.pipeline <= 64:
        parser.error("at most 100 addresses, 8 processes and 64 joins in flight")
    if not 5 <= args.seconds <= 300 or not 3 <= args.quiet <= 60 or not 0 <= args.settle <= 60:
        parser.error("--seconds from 5 to 300, --quiet from 3 to 60, --settle at most 60")
    asyncio.run(Run(args))


if __name__ == "__main__":
    Main()
