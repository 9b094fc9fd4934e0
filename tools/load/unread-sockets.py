#!/usr/bin/env python3
"""How much memory the server holds for players whose /rooms sockets ask for large echoes and never read them.

Accounts, made from chosen addresses (at most 20 from each at once, as the server allows), each open 16 /rooms sockets
with a tiny receive window, set before connecting, log in on each, stop reading, and send 4 pings of 250 kB on each,
whose echoes wait in the server for a reader that never comes. The server's resident memory is shown before, while
they wait (sampled for --hold seconds), and after the sockets have closed. A player on another address meanwhile asks
over HTTP and says chat lines, and the time each takes to be answered or heard back is shown from before the attack,
during it and after it.

Run it against a release server of its own, on a fresh data folder, and give it the server's process id:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/unread-sockets.py --server 127.0.0.1:8600 --pid $! --accounts 1
    tools/load/unread-sockets.py --server 127.0.0.1:8600 --pid $! --accounts 20 --first-address 127.0.4.1
    tools/load/unread-sockets.py --server 127.0.0.1:8600 --pid $! --accounts 60 --addresses 3 --first-address 127.0.5.1

The accounts are spread evenly over --addresses addresses from --first-address upward; the honest player comes from
--honest-address. Every figure is bounded, the script only talks to loopback and stops by itself.
"""

import asyncio
import os
import json
import random
import struct
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import (AccountsPerAddress, AddPid, Address, Arguments, Closed, Figures, Honest, Hung, Loopback,
                    Megabytes, Now, Player, ResidentBytes, RunTag, SayAndHear)

ReceiveBuffer = 4096


def MaskedText(text):
    """A client's text frame, masked once so that it can be sent many times without masking it again."""
    data = text.encode()
    mask = os.urandom(4)
    length = len(data)
    head = struct.pack("!BB", 0x81, 0x80 | length) if length < 126 else (
        struct.pack("!BBH", 0x81, 0x80 | 126, length) if length < 1 << 16 else
        struct.pack("!BBQ", 0x81, 0x80 | 127, length))
    masked = (int.from_bytes(data, "big") ^ int.from_bytes((mask * (length // 4 + 1))[:length], "big"))
    return head + mask + masked.to_bytes(length, "big")


# An empty pong, which an open socket ignores.
EmptyPong = b"\x8a\x80\0\0\0\0"


async def CountCut(sockets):
    """How many the server has cut off. Its goodbye waits behind what is unread, so each is sent an empty pong, which a
    closed connection answers with a reset."""
    for socket in sockets:
        if not socket.writer.is_closing():
            socket.writer.write(EmptyPong)
    await asyncio.sleep(0.5)
    cut = 0
    for socket in sockets:
        raw = socket.writer.get_extra_info("socket")
        if socket.writer.is_closing() or raw is None or raw.fileno() < 0:
            cut += 1
            continue
        cut += Hung(raw)
    return cut


class Asker(Honest):
    """A player elsewhere who asks and chats as the game does, timing each answer."""

    async def Round(self, requests, lines):
        """Times requests, then chat lines said one each 2.1 s (a player may say one each 2 s)."""
        asked, heard = await self.Asks(count=requests), []
        for line in range(lines):
            began = Now()
            try:
                await asyncio.wait_for(SayAndHear(self.chat, f"honest says {random.getrandbits(48):x}"), timeout=10)
                heard.append(Now() - began)
            except (Closed, OSError, asyncio.TimeoutError):
                self.failures += 1
            if line + 1 < lines:
                await asyncio.sleep(2.1)
        return asked, heard


def Timings(name, asked, heard):
    def Describe(times):
        if not (spread := Figures(times)):
            return "none"
        return f"{spread.count}, median {spread.median:.1f} ms, slowest {spread.slowest:.1f} ms"

    return f"  honest player {name}: requests {Describe(asked)}; chat lines {Describe(heard)}"


async def Attack(args, addresses, tag):
    """Logs in every account and opens its unread sockets; answers them with what was refused."""
    ping = MaskedText(json.dumps({"group": "ping", "type": "ping", "payload": "p" * args.ping_bytes}))
    sockets, refused = [], 0

    async def Account(address, index):
        nonlocal refused
        player = Player(args.server, address, f"unread-{tag}-{address}-{index}")
        await player.LogIn()
        player.http.Close()
        for _ in range(args.sockets):
            try:
                socket = await asyncio.wait_for(player.OpenRooms(ReceiveBuffer), timeout=10)
            except (Closed, OSError, asyncio.TimeoutError):
                refused += 1
                continue
            # From here on nothing is read: the echoes wait in the server.
            socket.writer.transport.pause_reading()
            sockets.append(socket)
            for _ in range(args.pings):
                socket.writer.write(ping)
            try:
                await asyncio.wait_for(socket.writer.drain(), timeout=10)
            except (OSError, asyncio.TimeoutError):
                pass

    accounts = [(addresses[n % len(addresses)], n // len(addresses)) for n in range(args.accounts)]
    await asyncio.gather(*(Account(address, index) for address, index in accounts))
    return sockets, refused


async def Run(args):
    addresses = [Address(args.first_address, n) for n in range(args.addresses)]
    tag = RunTag()
    print(f"{args.accounts} accounts from {args.addresses} address(es) ({addresses[0]} upward), {args.sockets} unread"
          f" /rooms sockets each, {args.pings} pings of {args.ping_bytes} bytes on each", flush=True)

    honest = Asker(args.server, args.honest_address, f"honest-{tag}")
    await honest.Start()
    print(Timings("before", *await honest.Round(args.requests, args.lines)), flush=True)
    before = ResidentBytes(args.pid)
    print(f"before: resident {Megabytes(before)}", flush=True)

    sockets, refused = await Attack(args, addresses, tag)
    await asyncio.sleep(2)
    during = ResidentBytes(args.pid)
    print(f"{len(sockets)} sockets opened ({refused} refused), {await CountCut(sockets)} of them cut by the server:"
          f" resident {Megabytes(during)}, growth {Megabytes(during - before)}", flush=True)

    peak = during
    sampling = asyncio.create_task(honest.Round(args.requests, args.lines))
    started = Now()
    while Now() - started < args.hold or not sampling.done():
        await asyncio.sleep(1)
        peak = max(peak, ResidentBytes(args.pid))
    print(Timings("during", *sampling.result()), flush=True)
    print(f"  after {Now() - started:.0f} s: {await CountCut(sockets)} cut; peak growth {Megabytes(peak - before)}",
          flush=True)

    for socket in sockets:
        socket.Close()
    await asyncio.sleep(args.settle)
    after = ResidentBytes(args.pid)
    print(f"{args.settle:.0f} s after the sockets closed: resident {Megabytes(after)},"
          f" growth {Megabytes(after - before)}", flush=True)
    print(Timings("after", *await honest.Round(args.requests, args.lines)), flush=True)
    print(f"  honest player's failed requests and lines: {honest.failures}", flush=True)
    honest.Close()


def Main():
    parser = Arguments(__doc__)
    AddPid(parser, required=True)
    parser.add_argument("--accounts", type=int, default=1)
    parser.add_argument("--addresses", type=int, default=1)
    parser.add_argument("--first-address", default="127.0.3.1")
    parser.add_argument("--honest-address", default="127.0.9.1")
    parser.add_argument("--sockets", type=int, default=16, help="per account")
    parser.add_argument("--pings", type=int, default=4, help="per socket")
    parser.add_argument("--ping-bytes", type=int, default=250_000)
    parser.add_argument("--hold", type=float, default=10, help="seconds to keep the sockets unread")
    parser.add_argument("--settle", type=float, default=5, help="seconds to wait after closing them")
    parser.add_argument("--requests", type=int, default=10, help="the honest player's requests in each round")
    parser.add_argument("--lines", type=int, default=3, help="the honest player's chat lines in each round")
    args = Loopback(parser.parse_args())
    if not 0 < args.addresses <= 16 or not 0 < args.accounts <= AccountsPerAddress * args.addresses:
        parser.error("at most 16 addresses, and at most 20 accounts from each")
    if not 0 < args.sockets <= 16 or not 0 < args.pings <= 8 or not 0 < args.ping_bytes <= 256_000:
        parser.error("at most 16 sockets an account, 8 pings a socket and 256,000 bytes a ping")
    if not 0 <= args.hold <= 600 or not 0 <= args.settle <= 120:
        parser.error("--hold is at most 600 s and --settle at most 120 s")
    if not 0 < args.requests <= 100 or not 0 < args.lines <= 10:
        parser.error("at most 100 requests and 10 chat lines a round")
    asyncio.run(Run(args))


if __name__ == "__main__":
    Main()
