#!/usr/bin/env python3
"""How players who share one address fare, and whether a crowd of idle connections leaves room for honest ones.

Every player acts as the game does: it holds /chat in the global room and a /rooms socket, opens either again 5 s
after losing it, asks over keep-alive HTTP every 3 s and says a chat line every 6 s, timing how long the line takes
to come back. The script only talks to loopback addresses and stops by itself.

Run it against a release server alone, on a fresh data folder:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/shared-address.py crowd --players 20      # 20 players behind one address, 60 s
    tools/load/shared-address.py crowd --players 60      # 60, whose accounts were made from several addresses
    tools/load/shared-address.py beside --others 40      # one player beside another account's 40 /rooms sockets
    tools/load/shared-address.py beside --accounts 3     # ... or beside 40 of three other accounts

and, with the server started as `prlimit --nofile=1024:1024 build/release/bin/glimmets-server ...`:

    tools/load/shared-address.py descriptors             # 34 addresses x 64 idle connections, then honest requests

A server allows 20 new accounts per address in 3 minutes, so accounts are made from addresses picked at random for
each run (127.0.200-254.x) and then played from the one address under test.
"""

import asyncio
import json
import random
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import (AccountsPerAddress, Arguments, Closed, Describe, FreshAddresses, KeepAliveEnvelope, Loopback, Now,
                    Player)

# A run picks its fresh addresses among 127.0.200-254.x.
FreshThirds = range(200, 255)


class Tally:
    """What went wrong for a group of players, summed."""

    def __init__(self):
        self.chat_cuts = self.rooms_cuts = self.chat_refused = self.rooms_refused = 0
        self.http_failed = self.http_refused = 0
        self.latencies = []

    def Print(self, players):
        broken = sum(player.http.broken for player in players)
        ended = sum(player.http.ended for player in players)
        print(f"  chat cuts {self.chat_cuts}, rooms cuts {self.rooms_cuts}, broken HTTP connections {broken}"
              f" (ended after a reply {ended}, requests that failed {self.http_failed},"
              f" refused with a status {self.http_refused})")
        print(f"  sockets that did not open: chat {self.chat_refused}, rooms {self.rooms_refused}")
        if self.latencies:
            print(f"  chat lines heard back {len(self.latencies)}: {Describe(self.latencies, count=False)}")


async def MakeAccounts(server, prefix, count):
    """Makes the accounts, at most 20 from each address, and answers their social ids."""
    ids = [f"{prefix}-{n}" for n in range(count)]
    makers = FreshAddresses((count + AccountsPerAddress - 1) // AccountsPerAddress, FreshThirds)
    for index, social_id in enumerate(ids):
        maker = Player(server, makers[index // AccountsPerAddress], social_id)
        await maker.LogIn()
        maker.http.Close()
    return ids


async def Wait(task, seconds):
    """Waits so long, raising what the task raised if it ends first."""
    done, _ = await asyncio.wait({task}, timeout=seconds)
    if done:
        task.result()


async def Hold(open_socket, talk, cut, refused, stop):
    """Keeps a socket open until `stop`, opening it again 5 s after losing it; `talk` runs beside it."""
    while Now() < stop:
        try:
            socket = await open_socket()
        except (Closed, OSError, asyncio.TimeoutError):
            refused()
            await asyncio.sleep(min(5, max(0, stop - Now())))
            continue
        talker = asyncio.create_task(talk(socket))
        try:
            await asyncio.wait_for(asyncio.shield(talker), timeout=max(0.01, stop - Now()))
        except asyncio.TimeoutError:
            pass
        except Closed:
            if Now() < stop:
                cut()
                await asyncio.sleep(min(5, max(0, stop - Now())))
        finally:
            talker.cancel()
            socket.Close()


async def RoomsTalk(socket):
    """The game's keep-alive every 15 s; the server sends nothing back, so any frame or an end shows."""
    reader = asyncio.create_task(socket.Receive())
    try:
        while True:
            socket.SendBinary(KeepAliveEnvelope)
            await Wait(reader, 15)
            if reader.done():
                reader = asyncio.create_task(socket.Receive())
    finally:
        reader.cancel()


async def Play(player, tally, stop):
    """One player's chat, rooms and requests until `stop`."""
    said = {}

    async def Chat(socket):
        async def Listen():
            while True:
                frame = await socket.ReceiveJson(lambda frame: frame.get("event") == "message")
                if (sent := said.pop(frame.get("body"), None)) is not None:
                    tally.latencies.append(Now() - sent)

        listener = asyncio.create_task(Listen())
        try:
            await Wait(listener, random.uniform(0, 6))
            while True:
                body = f"{player.social_id} says {random.getrandbits(48):x}"
                said[body] = Now()
                socket.SendText(json.dumps({"op": "say", "body": body}))
                await Wait(listener, 6)
        finally:
            listener.cancel()

    async def Ask():
        while Now() < stop:
            try:
                status, _ = await player.Ask("mailbox/getMail")
                tally.http_refused += status != 200
            except (Closed, OSError):
                tally.http_failed += 1
            await asyncio.sleep(3)

    def Count(name):
        def Add():
            setattr(tally, name, getattr(tally, name) + 1)

        return Add

    await asyncio.gather(
        Hold(player.OpenChat, Chat, Count("chat_cuts"), Count("chat_refused"), stop),
        Hold(player.OpenRooms, RoomsTalk, Count("rooms_cuts"), Count("rooms_refused"), stop),
        Ask())


async def Crowd(arguments):
    print(f"{arguments.players} players behind {arguments.address} for {arguments.seconds} s")
    ids = await MakeAccounts(arguments.server, f"crowd{random.getrandbits(32):x}", arguments.players)
    players = [Player(arguments.server, arguments.address, social_id) for social_id in ids]
    tally = Tally()
    start = Now()
    stop = start + arguments.seconds

    async def Start(player, delay):
        await asyncio.sleep(delay)
        await player.LogIn()
        await Play(player, tally, stop)

    await asyncio.gather(*(Start(player, random.uniform(0, arguments.ramp)) for player in players))
    tally.Print(players)


async def Beside(arguments):
    print(f"a player beside {arguments.others} /rooms sockets of {arguments.accounts} other account(s),"
          f" all behind {arguments.address}")
    ids = await MakeAccounts(arguments.server, f"beside{random.getrandbits(32):x}", 1 + arguments.accounts)
    honest = Player(arguments.server, arguments.address, ids[0])
    others = [Player(arguments.server, arguments.address, social_id) for social_id in ids[1:]]
    for player in [honest] + others:
        await player.LogIn()
    tally = Tally()
    stop = Now() + arguments.seconds
    playing = asyncio.create_task(Play(honest, tally, stop))
    await asyncio.sleep(3)
    sockets = []
    for index in range(arguments.others):
        sockets.append(await others[index % len(others)].OpenRooms())
        await asyncio.sleep(0.05)
    await playing
    still = sum(not socket.reader.at_eof() for socket in sockets)
    print(f"  the others' sockets still open: {still} of {len(sockets)}")
    print("  the player beside them:")
    tally.Print([honest])


async def Descriptors(arguments):
    count = arguments.addresses * arguments.per_address
    print(f"{arguments.addresses} addresses x {arguments.per_address} idle player connections, then honest requests")
    addresses = FreshAddresses(arguments.addresses, FreshThirds)
    accounts_each = (arguments.per_address + 15) // 16
    idle = []

    async def Fill(address):
        for account in range(accounts_each):
            player = Player(arguments.server, address, f"idle{random.getrandbits(40):x}")
            await player.LogIn()
            player.http.Close()
            for _ in range(min(16, arguments.per_address - 16 * account)):
                connection = Player(arguments.server, address, player.social_id)
                connection.session = player.session
                await connection.Ask("mailbox/getMail")
                idle.append(connection.http)

    await asyncio.gather(*(Fill(address) for address in addresses))
    await asyncio.sleep(1)
    print(f"  idle connections opened {len(idle)} of {count}, still open {sum(IsOpen(http) for http in idle)}")

    honest_address, newcomer_address = FreshAddresses(2, FreshThirds)
    answered, slowest, asked = 0, 0.0, 0
    for attempt in range(arguments.requests):
        began = Now()
        player = Player(arguments.server, honest_address if attempt % 2 else newcomer_address,
                        f"honest{random.getrandbits(40):x}")
        try:
            await asyncio.wait_for(player.LogIn(), timeout=10)
            for _ in range(3):
                asked += 1
                status, _ = await asyncio.wait_for(player.Ask("mailbox/getMail"), timeout=10)
                answered += status == 200
            (await asyncio.wait_for(player.OpenChat(), timeout=10)).Close()
            (await asyncio.wait_for(player.OpenRooms(), timeout=10)).Close()
            answered += 2
        except (Closed, OSError, asyncio.TimeoutError) as error:
            print(f"  honest player {attempt}: {type(error).__name__} {error}")
        asked += 2
        slowest = max(slowest, Now() - began)
        player.http.Close()
    print(f"  honest players {arguments.requests}: requests and sockets answered {answered} of {asked},"
          f" slowest player's round {slowest * 1000:.0f} ms")
    print(f"  idle connections still open {sum(IsOpen(http) for http in idle)}")
    for http in idle:
        http.Close()


def IsOpen(http):
    return http.reader is not None and not http.reader.at_eof()


def Main():
    parser = Arguments(__doc__, whole=False)
    scenarios = parser.add_subparsers(dest="scenario", required=True)
    crowd = scenarios.add_parser("crowd", help="players behind one address")
    crowd.add_argument("--players", type=int, default=20)
    crowd.add_argument("--seconds", type=float, default=60)
    crowd.add_argument("--ramp", type=float, default=3, help="seconds over which the players start")
    beside = scenarios.add_parser("beside", help="one player beside another account's many /rooms sockets")
    beside.add_argument("--others", type=int, default=40)
    beside.add_argument("--accounts", type=int, default=1, help="the accounts that hold the others' sockets")
    beside.add_argument("--seconds", type=float, default=30)
    descriptors = scenarios.add_parser("descriptors", help="a crowd of idle connections, then honest players")
    descriptors.add_argument("--addresses", type=int, default=34)
    descriptors.add_argument("--per-address", type=int, default=64)
    descriptors.add_argument("--requests", type=int, default=10, help="honest players, each with a round of asks")
    for scenario in (crowd, beside):
        scenario.add_argument("--address", default="127.0.1.1", help="the address that the players share")
    arguments = Loopback(parser.parse_args())
    run = {"crowd": Crowd, "beside": Beside, "descriptors": Descriptors}[arguments.scenario]
    asyncio.run(run(arguments))


if __name__ == "__main__":
    Main()
