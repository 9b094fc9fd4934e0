#!/usr/bin/env python3
"""How honest players fare while others in the rooms of a match send updates of their objects as fast as they can.

`crowd`: 800 accounts from 40 addresses (20 from each), in 4 processes of their own, take seats by quick match, which
fills 160 rooms, and each sends updates of its own sample object as fast as it can, reading and dropping what comes
back (or sends --pace a second, the game's own load). Then five honest players on another address take a room of their own: one sends an update at the game's pace,
10 a second, and the other four time each from sent to arrived, while one of them asks over HTTP each 20 ms. They do
the same for --quiet seconds before the flood, which gives their baseline. The server's resident memory comes from
/proc, before, at most during the flood and --settle seconds after it.

`slow`: one room, in which --flooders seats send updates as fast as they can (or at --pace a second), beside one honest seat whose socket
reads at most --read-rate bytes a second (0: as fast as it can) with a small receive window; the script tells
whether and when the server cuts the honest seat off.

Run it against a release server alone, on a fresh data folder:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/room-updates.py crowd --server 127.0.0.1:8600 --pid $!
    tools/load/room-updates.py slow --server 127.0.0.1:8600 --flooders 1 --read-rate 65536
    tools/load/room-updates.py slow --server 127.0.0.1:8600 --flooders 4 --read-rate 0
    tools/load/room-updates.py slow --server 127.0.0.1:8600 --flooders 4 --read-rate 65536 --pace 10

Every loop is bounded in time; the script talks only to loopback addresses and stops by itself.
"""

import asyncio
import json
import os
import random
import struct
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import (AccountsPerAddress, AddPid, Arguments, AwaitGo, Closed, CrowdAddresses, Describe, LogInAll,
                    Loopback, Megabytes, Now, Player, Processes, ResidentBytes, RunTag, WhileSampling)
SyncObjCreate, SyncObjUpdate = 4, 5
SampleKind = b"SAMPLE_SYNCOBJ"


def Varint(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def Fields(data):
    """A protobuf message's fields by number: varints as numbers, the rest as bytes."""
    fields, at = {}, 0
    while at < len(data):
        key, at = Varint(data, at)
        if key & 7 == 0:
            fields[key >> 3], at = Varint(data, at)
        elif key & 7 == 2:
            length, at = Varint(data, at)
            fields[key >> 3], at = data[at:at + length], at + length
        else:
            raise ValueError("a field that room frames never hold")
    return fields


def UpdateFrame(object_id, value, time):
    """A client's masked binary frame: an envelope of SYNC_OBJ_UPDATE in the group RELAY with the object's value and
    time, without field numbers, as the game writes them."""
    block = struct.pack("<iiq", object_id, value, time)
    envelope = bytes([0x08, SyncObjUpdate, 0x10, 0x02, 0x1A, len(block)]) + block
    mask = os.urandom(4)
    masked = bytes(byte ^ mask[i % 4] for i, byte in enumerate(envelope))
    return bytes([0x82, 0x80 | len(envelope)]) + mask + masked


class Seated:
    """A player with a seat in a room, and the id of its own sample object."""

    def __init__(self, player, socket, seat, sample):
        self.player, self.socket, self.seat, self.sample = player, socket, seat, sample


async def TakeSeat(player, receive_buffer=None):
    """Asks for a seat by quick match, and takes it on /rooms; answers once its own objects have come."""
    status, reply = await player.Ask("matchmaker/quickmatch", {"arenaType": "load"})
    if status != 200:
        raise Closed(f"quickmatch: {status} {reply}")
    socket = await player.OpenRooms(receive_buffer)
    socket.SendText(json.dumps({"group": "relay", "type": "connect", "payload": "{}"}))
    seat = sample = None
    while sample is None:
        message = await asyncio.wait_for(socket.Receive(), timeout=10)
        if message[:1] == b"{":
            frame = json.loads(message)
            if frame.get("type") == "joinedRoom":
                seat = json.loads(frame["payload"])["userSeatIndex"]
            continue
        envelope = Fields(message)
        if envelope.get(1) == SyncObjCreate and seat is not None:
            create = Fields(envelope.get(3, b""))
            if create.get(1) == SampleKind and create.get(3, 0) == seat:
                sample = create.get(2, 0)
    return Seated(player, socket, seat, sample)


async def Discard(socket, stop):
    """Reads and drops what comes until `stop`; answers whether the server ended the connection."""
    try:
        while Now() < stop.value:
            chunk = await asyncio.wait_for(socket.reader.read(1 << 16), timeout=max(0.01, stop.value - Now()))
            if not chunk:
                return True
    except asyncio.TimeoutError:
        return False
    except OSError:
        return True
    return False


async def Pour(seated, stop, tally, batch=64):
    """Sends updates of its own object as fast as the connection takes them, until `stop`."""
    frames = b"".join(UpdateFrame(seated.sample, n, n) for n in range(batch))
    try:
        while Now() < stop.value:
            seated.socket.writer.write(frames)
            await asyncio.wait_for(seated.socket.writer.drain(), timeout=max(0.01, stop.value - Now()))
            tally["sent"] += batch
    except (OSError, asyncio.TimeoutError):
        pass


async def Paced(seated, stop, tally, pace):
    """Sends updates of its own object at `pace` a second, as the game does, until `stop`."""
    number = 0
    try:
        while Now() < stop.value:
            seated.socket.writer.write(UpdateFrame(seated.sample, number, number))
            number += 1
            tally["sent"] += 1
            await asyncio.sleep(1 / pace)
    except OSError:
        pass


async def Flood(addresses, server, tag, pace, ready, go, stop, results):
    """One process's flooders: logs them in, seats them, and once told to, sends updates as fast as they can, or at
    `pace` a second."""
    players = [Player(server, address, f"rooms-{tag}-{address}-{n}")
               for address in addresses for n in range(AccountsPerAddress)]
    await LogInAll(players, close=False)
    seated = []
    for start in range(0, len(players), AccountsPerAddress):
        seated += await asyncio.gather(*(TakeSeat(player) for player in players[start:start + AccountsPerAddress]))
    for player in players:
        player.http.Close()
    tally = {"sent": 0, "cut": 0}
    ready.put(len(seated))
    await AwaitGo(go)

    async def Flooder(one):
        pouring = asyncio.create_task(Paced(one, stop, tally, pace) if pace else Pour(one, stop, tally))
        tally["cut"] += await Discard(one.socket, stop)
        pouring.cancel()
        one.socket.Close()

    await asyncio.gather(*(Flooder(one) for one in seated))
    results.put(tally)


def What(args):
    return f"at {args.pace:g} a second" if args.pace else "as fast as they can"


class HonestRoom:
    """Five players in a room of their own: one sends at the game's pace, four time what arrives; one asks over HTTP."""

    def __init__(self, server, address, tag):
        self.players = [Player(server, address, f"rooms-honest-{tag}-{n}") for n in range(5)]
        self.failures = self.cuts = 0

    async def Start(self):
        await asyncio.gather(*(player.LogIn() for player in self.players))
        self.seated = [await TakeSeat(player) for player in self.players]
        if len({one.socket for one in self.seated}) != 5:
            raise RuntimeError("the honest players did not get seats")

    async def Round(self, seconds, pace=10):
        stop = Now() + seconds
        sender, listeners = self.seated[0], self.seated[1:]
        sent, arrivals, asked = {}, [], []

        async def Send():
            number = 0
            while Now() < stop - 0.5:
                sent[number] = Now()
                sender.socket.writer.write(UpdateFrame(sender.sample, number, number))
                number += 1
                await asyncio.sleep(1 / pace)

        async def Listen(one):
            try:
                while Now() < stop:
                    message = await asyncio.wait_for(one.socket.Receive(), timeout=max(0.01, stop - Now()))
                    if message[:1] == b"{":
                        continue
                    envelope = Fields(message)
                    block = envelope.get(3, b"")
                    if envelope.get(1) == SyncObjUpdate and len(block) == 24:
                        object_id, _, value, _, _ = struct.unpack("<iiiiq", block)
                        if object_id == sender.sample and value in sent:
                            arrivals.append(Now() - sent[value])
            except asyncio.TimeoutError:
                pass
            except Closed:
                self.cuts += 1

        async def Ask():
            while Now() < stop:
                if (took := await listeners[0].player.TimedAsk()) is None:
                    self.failures += 1
                else:
                    asked.append(took)
                await asyncio.sleep(0.02)

        await asyncio.gather(Send(), Ask(), *(Listen(one) for one in listeners))
        return arrivals, asked


def Print(name, arrivals, asked):
    print(f"  honest room {name}: updates arrived {Describe(arrivals)}", flush=True)
    print(f"    HTTP {Describe(asked)}", flush=True)


async def Crowd(args):
    tag = RunTag()
    block, addresses = CrowdAddresses(args.addresses)
    print(f"{args.addresses * AccountsPerAddress} accounts from {args.addresses} addresses ({addresses[0]} upward)"
          f" in {args.addresses * AccountsPerAddress // 5} rooms sending updates {What(args)},"
          f" {args.seconds} s", flush=True)
    started = Now()
    before = ResidentBytes(args.pid)
    crowd = Processes(Flood, addresses, args.processes, args.server, tag, args.pace)
    seated = await crowd.Ready()
    print(f"  {seated} flooders seated after {Now() - started:.0f} s; resident {Megabytes(before)} before,"
          f" {Megabytes(ResidentBytes(args.pid))} with them seated", flush=True)

    # The flooders fill their rooms first, so the honest players get one of their own.
    honest = HonestRoom(args.server, f"127.{block}.9.1", tag)
    await honest.Start()
    Print("before", *await honest.Round(args.quiet))
    crowd.Go(args.seconds)
    await asyncio.sleep(1)
    during, peak = await WhileSampling(args.pid, asyncio.create_task(honest.Round(args.seconds - 2)), 0.5)
    Print("during the flood", *during)
    tallies = await crowd.Tallies()
    print(f"  flood updates sent {sum(t['sent'] for t in tallies)}, flooders cut {sum(t['cut'] for t in tallies)}",
          flush=True)
    await asyncio.sleep(args.settle)
    print(f"  resident {Megabytes(before)} before, {Megabytes(peak)} at most,"
          f" {Megabytes(ResidentBytes(args.pid))} {args.settle:.0f} s after", flush=True)
    Print("after", *await honest.Round(args.quiet))
    print(f"  honest seats cut {honest.cuts}, honest failures {honest.failures}", flush=True)


async def Slow(args):
    tag = RunTag()
    block = random.randint(2, 254)
    flooders = [Player(args.server, f"127.{block}.1.{n + 1}", f"slow-{tag}-{n}") for n in range(args.flooders)]
    reader = Player(args.server, f"127.{block}.9.1", f"slow-{tag}-reader")
    await asyncio.gather(*(player.LogIn() for player in flooders + [reader]))
    seated = [await TakeSeat(player) for player in flooders]
    honest = await TakeSeat(reader, receive_buffer=16384)
    rate = f"{args.read_rate} bytes a second" if args.read_rate else "as fast as it can"
    print(f"{args.flooders} seat(s) sending updates {What(args)} beside an honest seat that reads {rate}, {args.seconds} s",
          flush=True)

    class Stop:
        value = Now() + args.seconds

    stop = Stop()
    tally = {"sent": 0}

    senders = [asyncio.create_task(Paced(one, stop, tally, args.pace) if args.pace else Pour(one, stop, tally))
               for one in seated]
    drains = [asyncio.create_task(Discard(one.socket, stop)) for one in seated]
    started, got, cut_after = Now(), 0, None
    try:
        while Now() < stop.value:
            chunk = await asyncio.wait_for(honest.socket.reader.read(4096), timeout=max(0.01, stop.value - Now()))
            if not chunk:
                cut_after = Now() - started
                break
            got += len(chunk)
            if args.read_rate:
                # Never ahead of the rate: what has been read so far is what it allows since the start.
                await asyncio.sleep(max(0, got / args.read_rate - (Now() - started)))
    except asyncio.TimeoutError:
        pass
    except OSError:
        cut_after = Now() - started
    for task in senders:
        task.cancel()
    await asyncio.gather(*drains, return_exceptions=True)
    for one in seated + [honest]:
        one.socket.Close()
    print(f"  updates sent {tally['sent']}; the honest seat read {got} bytes and was "
          + (f"cut after {cut_after:.1f} s" if cut_after is not None else "not cut"), flush=True)


def Main():
    parser = Arguments(__doc__)
    parser.add_argument("scenario", choices=["crowd", "slow"])
    AddPid(parser)
    parser.add_argument("--addresses", type=int, default=40, help="of 20 accounts each")
    parser.add_argument("--processes", type=int, default=4)
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--quiet", type=float, default=10, help="seconds of the honest room's baseline")
    parser.add_argument("--settle", type=float, default=5)
    parser.add_argument("--flooders", type=int, default=1, help="seats that flood the room, for `slow`")
    parser.add_argument("--read-rate", type=int, default=65536, help="bytes a second that the honest seat reads")
    parser.add_argument("--pace", type=float, default=0, help="updates a second of each flooder; 0: as fast as it can")
    args = Loopback(parser.parse_args())
    if not 0 < args.addresses <= 100 or not 0 < args.processes <= 8 or not 0 < args.flooders <= 4:
        parser.error("at most 100 addresses, 8 processes and 4 flooders in a room")
    if not 3 <= args.seconds <= 300 or not 3 <= args.quiet <= 60 or not 0 <= args.settle <= 60:
        parser.error("--seconds from 3 to 300, --quiet from 3 to 60, --settle at most 60")
    if args.scenario == "crowd":
        if args.pid is None:
            parser.error("crowd needs the server's --pid")
        asyncio.run(Crowd(args))
    else:
        asyncio.run(Slow(args))


if __name__ == "__main__":
    Main()
