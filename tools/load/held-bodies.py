#!/usr/bin/env python3
"""How honest players fare while a crowd of accounts fills what all players together may hold.

Four shapes, each against a release server of its own, on a fresh data folder:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/held-bodies.py --pid $! bodies      # 40 addresses x 3 accounts hold bodies that never finish
    tools/load/held-bodies.py --pid $! replies     # ... or leave 2 MB replies unread, topped up with small bodies
    tools/load/held-bodies.py beside               # 3 accounts behind one address leave 1.5 MB replies unread
    tools/load/held-bodies.py --pid $! idle        # 40 addresses x 10 accounts only hold 16 /rooms sockets each

In `bodies`, every account keeps connections on which it has been served once and which then send the head of a
request that declares a body of --body-bytes, and 70 kB of it, and no more, until the server ends them (a player's
body may take 120 s); each one that ends or is refused is opened again half a second later. `replies` fills each
account's records (each account first finishes --battles battles a minute apart, as a new one keeps only a little
until it has played), then keeps connections that ask for them (loadData, a reply as large as the records) and never
read. Beside either, each account holds bodies of ever smaller sizes (--top-ups), so that what is left of a share is
filled too. Meanwhile honest players, each new and on a fresh address, play a round of six steps each: they log in,
say hello, open /chat and hear their own line, then log in to the backend, load their records and save 24 kB. Rounds
are played before the crowd comes and while it holds; the server's resident memory is shown before and while it holds.

`beside` has three accounts behind one address, who have played first in the same way, leave --unread replies of 1.5 MB unread (asking again for any that the
server ends), topped up in the same way, while a fourth player behind that address, and another elsewhere, who have
logged in before, send a /rooms ping of --ping-bytes every 0.1 s and read the echoes as they come, for --seconds; it
counts the echoes that each gets and the times that each is cut off.

`idle` has --accounts accounts behind each of --addresses addresses log in and hold --sockets /rooms sockets each,
logged in, and --http connections on which they have been served once, and do nothing else on them, each opened
again half a second after the server ends it; honest rounds are played before and while they hold, as above. What a
player's connection holds of its own counts against the same shares, so the server's resident memory should grow by
no more than all players' total; with --accounts 20 --sockets 12 --http 4 the crowd asks to hold more than it takes.

Over TLS, the server is given a certificate of its own making and the script `--server https://...`:

    dir=$(mktemp -d); openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=load
        -out $dir/cert.pem -keyout $dir/key.pem                       # one command
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600
        --certificate $dir/cert.pem --key $dir/key.pem &              # one command
    tools/load/held-bodies.py --server https://127.0.0.1:8600 --pid $! idle --addresses 20 --accounts 10
        --sockets 12 --http 4 --settle 30 --seconds 90                # one command

Every loop is bounded in count and time, the script only talks to loopback and stops by itself.
"""

import asyncio
import json
import random
import resource
import socket
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
from player import (AddBattles, AddPid, Address, Arguments, Closed, Connect, FreshAddresses, Head, Hung, Loopback,
                    Megabytes, Now, Player, Post, ResidentBytes, RunTag, SayAndHear)

ReceiveBuffer = 4096
OpenAtOnce = 128
HonestSave = 24_000


class Crowd:
    """What the crowd's connections met: held, refused with an answer, or ended by the server while held."""

    def __init__(self):
        self.held = self.refused = self.ended = self.failed = 0
        self.holding = 0

    def __str__(self):
        return (f"holding now {self.holding}; held {self.held}, refused {self.refused}, ended while held {self.ended},"
                f" failed to connect {self.failed}")


class Refused(Exception):
    """The server answered the request that makes a connection a player's with an error."""


async def Open(attacker):
    """A raw connection from the attacker's address, which the system lets take in next to nothing."""
    raw = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    raw.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, ReceiveBuffer)
    raw.setblocking(False)
    try:
        raw.bind((attacker.address, 0))
        await asyncio.wait_for(asyncio.get_running_loop().sock_connect(raw, (attacker.host, attacker.port)), 5)
    except (OSError, asyncio.TimeoutError):
        raw.close()
        raise
    return raw


async def ReadReply(raw):
    """Reads one whole reply and answers its status."""
    loop = asyncio.get_running_loop()
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = await asyncio.wait_for(loop.sock_recv(raw, 65536), 10)
        if not chunk:
            raise Closed("no reply")
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    while len(rest) < length:
        chunk = await asyncio.wait_for(loop.sock_recv(raw, 65536), 10)
        if not chunk:
            raise Closed("reply cut short")
        rest += chunk
    return int(head.split()[1])


def Answered(raw, probe):
    """What the server has said on a connection that is not read: a status, "closed", or None while it holds.

    A server's goodbye waits behind the reply that is not read, so with `probe` a byte is sent first, which a closed
    connection answers with a reset."""
    try:
        if probe:
            raw.send(b"\n", socket.MSG_DONTWAIT)
    except BlockingIOError:
        pass
    except OSError:
        return "closed"
    if Hung(raw):
        return "closed"
    try:
        head = raw.recv(12, socket.MSG_PEEK | socket.MSG_DONTWAIT)
    except BlockingIOError:
        return None
    except OSError:
        return "closed"
    return head[9:12].decode(errors="replace") if head else "closed"


def TopUps(attacker, sizes):
    """Bodies of ever smaller sizes, which fill what the larger ones leave of a share; one that sends less than it
    declares may take only as long as the server's slowest rate allows, and is opened again once it has been ended."""
    return [(lambda attacker=attacker, size=size: HoldBody(attacker, size, min(size - 1, 70_000)), False)
            for size in sizes]


async def HoldBody(attacker, declared, sent):
    """A player's connection that sends the start of a body and then waits."""
    loop = asyncio.get_running_loop()
    raw = await Open(attacker)
    try:
        if (status := await ReadReply(await Send(raw, attacker.raw_session_request("loadItems")))) != 200:
            raise Refused(status)
        host = f"{attacker.host}:{attacker.port}"
        head = Head("POST", "/v1/session", host, None, declared, "application/octet-stream")
        await asyncio.wait_for(loop.sock_sendall(raw, head + b"\0" * sent), 10)
    except BaseException:
        raw.close()
        raise
    return raw


async def AskAndNeverRead(attacker):
    return await Send(await Open(attacker), attacker.raw_session_request("loadData"))


async def Send(raw, data):
    try:
        await asyncio.wait_for(asyncio.get_running_loop().sock_sendall(raw, data), 10)
    except BaseException:
        raw.close()
        raise
    return raw


async def Keep(open_one, crowd, stop, probe=False):
    """Keeps one connection held until `stop`, opening another half a second after each ends."""
    while Now() < stop:
        try:
            raw = await open_one()
        except Refused:
            crowd.refused += 1
            await asyncio.sleep(0.5)
            continue
        except (OSError, Closed, asyncio.TimeoutError):
            crowd.failed += 1
            await asyncio.sleep(0.5)
            continue
        try:
            await asyncio.sleep(0.3)
            answer = Answered(raw, False)
            if answer not in (None, "200"):
                crowd.refused += 1
            else:
                crowd.held += 1
                crowd.holding += 1
                while Now() < stop and Answered(raw, probe) in (None, "200"):
                    await asyncio.sleep(0.5)
                crowd.holding -= 1
                if Now() < stop:
                    crowd.ended += 1
        finally:
            raw.close()
        await asyncio.sleep(0.5)


def FillRecords(attacker, target):
    """Saves records of 20 kB until the account holds about `target` bytes of them."""
    count, wanted = 0, (target + 19_999) // 20_000
    while count < wanted:
        records = [(f"Held.{count + i}", b"r" * 20_000) for i in range(min(20, wanted - count))]
        envelope, _ = attacker.save(records=records)
        if "reply" not in envelope:
            break
        count += len(records)
    return count


def Attackers(args, count_per_address, tag):
    return [backend.Player(args.server, f"held-{tag}-{address}-{account}", Address(args.first_address, address))
            for address in range(args.addresses) for account in range(count_per_address)]


async def HonestRound(server, address, tag):
    """One new player's round; answers the steps that went through and those that did not."""
    social_id = f"honest-{tag}-{address}"
    player = Player(server, address, social_id)
    steps = []

    async def Step(name, action):
        try:
            outcome = await asyncio.wait_for(action(), 10)
            steps.append((name, outcome or "ok"))
            return outcome is None
        except (Closed, OSError, RuntimeError, backend.RequestFailed, asyncio.TimeoutError, KeyError) as error:
            steps.append((name, f"{type(error).__name__} {error}"[:60]))
            return False

    async def LogIn():
        status, reply = await player.http.Post("login/ambsession",
                                               {"raveUserID": social_id, "raveAccessToken": player.token})
        if status != 200:
            return f"HTTP {status}"
        game = reply["quarbAccountInfo"]
        player.session = {"sessionid": str(game["sessionID"]), "sessionkey": game["sessionKey"]}

    async def Hello():
        status, hello = await player.Ask("hello/session", {"authToken": player.token})
        if status != 200:
            return f"HTTP {status} {hello}"[:60]
        player.chat_token, player.chat_room = hello["chatAuthToken"], hello["chatRoomInstanceName"]

    async def Chat():
        chat = await player.OpenChat()
        try:
            await SayAndHear(chat, f"{social_id} says {random.getrandbits(48):x}")
        finally:
            chat.Close()

    keeper = backend.Player(server, social_id, address, timeout=10)

    def Backend(action):
        async def Run():
            await asyncio.to_thread(action)

        return Run

    def Save():
        envelope, _ = keeper.save(records=[("Honest.0", b"h" * HonestSave)])
        if "reply" not in envelope:
            raise backend.RequestFailed(f"save refused: {envelope}"[:60])

    began = Now()
    if await Step("login", LogIn) and await Step("hello", Hello):
        await Step("chat", Chat)
    if await Step("backend login", Backend(keeper.log_in)):
        await Step("loadData", Backend(lambda: keeper.call("loadData")))
        await Step("save 24 kB", Backend(Save))
    player.http.Close()
    keeper.close()
    return steps, Now() - began


async def HonestRounds(args, name, tag):
    refused = total = 0
    for address in FreshAddresses(args.rounds):
        steps, took = await HonestRound(args.server, address, tag)
        failed = [f"{step}: {outcome}" for step, outcome in steps if outcome != "ok"]
        total += 6
        refused += 6 - (len(steps) - len(failed))
        print(f"  honest {name} from {address}: {len(steps) - len(failed)} of 6 steps in {took:.1f} s"
              + (f"; {', '.join(failed)}" if failed else ""), flush=True)
    return refused, total


def Resident(args):
    return Megabytes(ResidentBytes(args.pid)) if args.pid else "not measured"


async def WhileTheCrowdHolds(args, tag, crowd, keeping):
    """Lets the crowd's connections settle, plays the honest rounds while they hold, and then ends them."""
    await asyncio.sleep(args.settle)
    print(f"while the crowd holds: resident {Resident(args)}; crowd {crowd}", flush=True)
    refused, total = await HonestRounds(args, "during", tag)
    print(f"during: resident {Resident(args)}; honest steps that failed {refused} of {total}; crowd {crowd}",
          flush=True)
    for task in keeping:
        task.cancel()
    await asyncio.gather(*keeping, return_exceptions=True)


async def Attack(args):
    tag = RunTag()
    attackers = Attackers(args, 3, tag)
    kind = "bodies" if args.shape == "bodies" else "unread replies and small bodies"
    print(f"{len(attackers)} accounts from {args.addresses} addresses ({args.first_address} upward) hold {kind}",
          flush=True)
    refused, total = await HonestRounds(args, "before", tag)
    print(f"before: resident {Resident(args)}; honest steps that failed {refused} of {total}", flush=True)

    for attacker in attackers:
        await asyncio.to_thread(attacker.log_in)
    if args.shape == "replies":
        # A new account keeps only a little until it has played, so the crowd plays first, as everyone does.
        await asyncio.to_thread(backend.finish_battles, attackers, args.battles)
        filled = []
        for attacker in attackers:
            filled.append(await asyncio.to_thread(FillRecords, attacker, args.reply_bytes))
            attacker.close()
        print(f"records of 20 kB that each account holds: {min(filled)} to {max(filled)}", flush=True)
    crowd = Crowd()
    stop = Now() + args.seconds
    slots = []
    for attacker in attackers:
        if args.shape == "bodies":
            body = (lambda attacker=attacker: HoldBody(attacker, args.body_bytes, args.sent_bytes), False)
            slots += [body] * args.slots
        else:
            slots += [(lambda attacker=attacker: AskAndNeverRead(attacker), True)] * args.slots
        slots += TopUps(attacker, args.top_ups)
    keeping = [asyncio.create_task(Keep(open_one, crowd, stop, probe)) for open_one, probe in slots]
    await WhileTheCrowdHolds(args, tag, crowd, keeping)


async def IdleSocket(idler):
    """A /rooms socket, logged in, that sends nothing more."""
    rooms = await asyncio.wait_for(idler.OpenRooms(), 10)
    return rooms.reader, rooms.writer


async def IdleHttp(idler):
    """A connection on which the player has been served once, and that asks nothing more."""
    reader, writer = await asyncio.wait_for(Connect(idler.server, idler.source), 5)
    try:
        status, _, closing = await asyncio.wait_for(
            Post(reader, writer, idler.server, "mailbox/getMail", b"{}", idler.session), 10)
    except BaseException:
        writer.close()
        raise
    if status != 200 or closing:
        writer.close()
        raise Refused(status)
    return reader, writer


async def KeepIdle(open_one, crowd, stop, opening):
    """Keeps one idle connection open until `stop`, opening another half a second after each ends. A connection is a
    stranger's until it has been served, and strangers may hold only so many at once, so `opening` bounds how many
    are opened at a time."""
    while Now() < stop:
        try:
            async with opening:
                reader, writer = await open_one()
        except Refused:
            crowd.refused += 1
            await asyncio.sleep(0.5)
            continue
        except (OSError, Closed, RuntimeError, asyncio.TimeoutError, asyncio.IncompleteReadError):
            crowd.failed += 1
            await asyncio.sleep(0.5)
            continue
        crowd.held += 1
        crowd.holding += 1
        try:
            while Now() < stop and not reader.at_eof() and reader.exception() is None:
                await asyncio.sleep(0.5)
            if Now() < stop:
                crowd.ended += 1
        finally:
            crowd.holding -= 1
            writer.close()
        await asyncio.sleep(0.5)


async def Idle(args):
    tag = RunTag()
    idlers = [Player(args.server, Address(args.first_address, address), f"idle-{tag}-{address}-{account}")
              for address in range(args.addresses) for account in range(args.accounts)]
    print(f"{len(idlers)} accounts from {args.addresses} addresses ({args.first_address} upward) each hold"
          f" {args.sockets} /rooms sockets and {args.http} HTTP connections open", flush=True)
    refused, total = await HonestRounds(args, "before", tag)
    print(f"before: resident {Resident(args)}; honest steps that failed {refused} of {total}", flush=True)
    for idler in idlers:
        await asyncio.wait_for(idler.LogIn(), 10)
    crowd = Crowd()
    stop = Now() + args.seconds
    opening = asyncio.Semaphore(OpenAtOnce)
    keeping = []
    for idler in idlers:
        keeping += [asyncio.create_task(KeepIdle(lambda idler=idler: IdleSocket(idler), crowd, stop, opening))
                    for _ in range(args.sockets)]
        keeping += [asyncio.create_task(KeepIdle(lambda idler=idler: IdleHttp(idler), crowd, stop, opening))
                    for _ in range(args.http)]
    await WhileTheCrowdHolds(args, tag, crowd, keeping)
    for idler in idlers:
        idler.http.Close()


async def Echoes(player, ping_bytes, stop, tally):
    """Pings on /rooms every 0.1 s and reads what comes back, opening the socket again whenever it is cut off; a login
    or a socket that is refused counts as refused, and is tried again."""
    while Now() < stop:
        try:
            if not player.chat_token:
                await asyncio.wait_for(player.LogIn(), 5)
            rooms = await asyncio.wait_for(player.OpenRooms(), 5)
        except (Closed, OSError, RuntimeError, asyncio.TimeoutError):
            tally["refused"] += 1
            await asyncio.sleep(0.1)
            continue

        async def Read():
            while True:
                frame = json.loads(await rooms.Receive())
                if frame.get("group") == "ping":
                    tally["echoes"] += 1

        reader = asyncio.create_task(Read())
        try:
            while Now() < stop and not reader.done():
                rooms.SendText(json.dumps({"group": "ping", "type": "ping", "payload": "p" * ping_bytes}))
                await asyncio.sleep(0.1)
            if reader.done() and isinstance(reader.exception(), Closed) and Now() < stop:
                tally["cuts"] += 1
        finally:
            reader.cancel()
            rooms.Close()
    player.http.Close()


async def Beside(args):
    tag = RunTag()
    shared = args.address
    print(f"3 accounts behind {shared} leave {args.unread} replies of {args.reply_bytes / 1e6:.1f} MB unread;"
          f" a fourth player there and one elsewhere read their /rooms echoes for {args.seconds:.0f} s", flush=True)
    attackers = [backend.Player(args.server, f"unread-{tag}-{n}", shared) for n in range(3)]
    for attacker in attackers:
        await asyncio.to_thread(attacker.log_in)
    await asyncio.to_thread(backend.finish_battles, attackers, args.battles)
    for attacker in attackers:
        records = await asyncio.to_thread(FillRecords, attacker, args.reply_bytes)
        _, size = await asyncio.to_thread(attacker.call, "loadData")
        print(f"  {attacker.social_id}: {records} records, loadData {Megabytes(size)}", flush=True)
        attacker.close()
    # The readers log in before the crowd comes, as players who were already playing.
    readers = {"fourth behind the address": Player(args.server, shared, f"reader-{tag}"),
               "elsewhere": Player(args.server, FreshAddresses(1)[0], f"elsewhere-{tag}")}
    for reader in readers.values():
        await reader.LogIn()
    crowd, topped = Crowd(), Crowd()
    stop = Now() + args.settle + args.seconds
    slots = [(lambda attacker=attackers[n % 3]: AskAndNeverRead(attacker), True) for n in range(args.unread)]
    keeping = [asyncio.create_task(Keep(open_one, crowd, stop, probe)) for open_one, probe in slots]
    for attacker in attackers:
        keeping += [asyncio.create_task(Keep(open_one, topped, stop)) for open_one, _ in TopUps(attacker, args.top_ups)]
    await asyncio.sleep(args.settle)
    print(f"  the unread replies: {crowd}\n  the small bodies beside them: {topped}", flush=True)
    tallies = {name: {"echoes": 0, "cuts": 0, "refused": 0} for name in readers}
    await asyncio.gather(*(Echoes(reader, args.ping_bytes, stop, tallies[name]) for name, reader in readers.items()))
    for name, tally in tallies.items():
        print(f"  player {name}: echoes {tally['echoes']}, cut {tally['cuts']} times,"
              f" logins or sockets refused {tally['refused']}", flush=True)
    print(f"  the unread replies at the end: {crowd}\n  the small bodies at the end: {topped}", flush=True)
    for task in keeping:
        task.cancel()
    await asyncio.gather(*keeping, return_exceptions=True)


def Main():
    parser = Arguments(__doc__)
    AddPid(parser)
    shapes = parser.add_subparsers(dest="shape", required=True)
    bodies = shapes.add_parser("bodies", help="accounts from many addresses hold bodies that never finish")
    replies = shapes.add_parser("replies", help="accounts from many addresses leave large replies unread")
    idle = shapes.add_parser("idle", help="accounts from many addresses only hold their connections open")
    for shape, slots, first, settle in ((bodies, 1, "127.0.20.1", 8), (replies, 3, "127.0.20.1", 8),
                                        (idle, None, "127.0.40.1", 40)):
        shape.add_argument("--addresses", type=int, default=40)
        shape.add_argument("--first-address", default=first)
        if slots:
            shape.add_argument("--slots", type=int, default=slots, help="held bodies or unread replies per account")
        shape.add_argument("--rounds", type=int, default=3, help="honest rounds before and during")
        shape.add_argument("--seconds", type=float, default=100, help="how long the crowd holds at most")
        shape.add_argument("--settle", type=float, default=settle,
                           help="seconds between the crowd coming and measuring")
    bodies.add_argument("--body-bytes", type=int, default=4_190_000, help="the length that each body declares")
    bodies.add_argument("--sent-bytes", type=int, default=70_000, help="what each sends of it")
    replies.add_argument("--reply-bytes", type=int, default=2_000_000, help="the records that each account fills")
    idle.add_argument("--accounts", type=int, default=10, help="accounts behind each address, at most 20")
    idle.add_argument("--sockets", type=int, default=16, help="/rooms sockets that each account holds")
    idle.add_argument("--http", type=int, default=0, help="HTTP connections that each account holds beside them")
    beside = shapes.add_parser("beside", help="a reader beside unread replies behind one address")
    beside.add_argument("--address", default="127.0.1.7")
    beside.add_argument("--unread", type=int, default=11)
    beside.add_argument("--reply-bytes", type=int, default=1_500_000)
    beside.add_argument("--ping-bytes", type=int, default=64_000, help="what each ping carries, and its echo")
    beside.add_argument("--seconds", type=float, default=15)
    beside.add_argument("--settle", type=float, default=3)
    for shape in (replies, beside):
        AddBattles(shape)
    for shape in (bodies, replies, beside):
        shape.add_argument("--top-ups", type=lambda text: [int(size) for size in text.split(",")],
                           default=[1 << 20, 1 << 18, 1 << 16, 1 << 14, 1 << 13, 1 << 12, 1 << 11, 1 << 10],
                           help="the sizes of the small bodies that each account holds beside, as 1024,4096")
    args = Loopback(parser.parse_args())
    if args.shape != "idle" and (len(args.top_ups) > 8 or not all(1 < size <= 4_000_000 for size in args.top_ups)):
        parser.error("at most 8 top-ups of at most 4 MB")
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    if args.shape == "idle":
        if (not 0 < args.addresses <= 60 or not 0 < args.accounts <= 20 or not 0 <= args.sockets <= 16
                or not 0 <= args.http <= 16 - args.sockets or not 0 < args.rounds <= 10 or not 0 < args.seconds <= 300
                or not 0 <= args.settle <= 60):
            parser.error("at most 60 addresses of 20 accounts, 16 connections an account, 10 rounds, 300 s and 60 s"
                         " to settle")
        return asyncio.run(Idle(args))
    if args.shape == "beside":
        if (not 0 < args.unread <= 30 or not 0 < args.seconds <= 120 or not 0 <= args.settle <= 30
                or not 0 < args.ping_bytes <= 200_000):
            parser.error("at most 30 unread replies, 120 s, 30 s to settle and pings of 200 kB")
    elif (not 0 < args.addresses <= 60 or not 0 < args.slots <= 4 or not 0 < args.rounds <= 10
          or not 0 < args.seconds <= 300 or not 0 <= args.settle <= 60):
        parser.error("at most 60 addresses, 4 slots an account, 10 rounds, 300 s and 60 s to settle")
    if args.shape == "replies" and not 0 < args.reply_bytes <= 2_000_000:
        parser.error("an account keeps at most 2 MB of records")
    if args.shape != "bodies" and not 0 <= args.battles <= 5:
        parser.error("at most 5 battles")
    asyncio.run(Beside(args) if args.shape == "beside" else Attack(args))


if __name__ == "__main__":
    Main()
