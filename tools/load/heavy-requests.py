#!/usr/bin/env python3
"""How an honest player fares while others keep the server's one thread busy.

An honest player on an address of its own asks for its pachinko progress every --gap milliseconds and times each
answer, through these phases of --seconds each, in this order:
  - alone: nobody else asks anything;
  - cheap: --addresses addresses (127.0.9.1 upward) of --accounts accounts each ask, back to back on --connections
    connections each, for their own pachinko progress, as cheap a request as there is, so that what the honest
    player waits for is the others' turns;
  - one: one account asks, back to back on --connections connections, for the metadata of a list of --names gear ids
    that no game holds (about 3.5 MB), where the game asks at most for every piece of gear that there is;
  - crowd: all the accounts of the cheap phase do the same;
  - junk-one: one account sends bodies of nearly 4 MB (--junk-bytes), back to back, in turn to routes that the game
    sends small bodies (JUNK below): each in the route's own shape with one huge string or list, or plain junk;
  - junk-crowd: all the accounts of the cheap phase do the same.
Before the junk phases, --cost-rounds requests of each junk body in turn, alone, time what one of them costs: from
its first byte sent to its answer, beside a cheap request's time in the same way.
Before each phase the script waits until the server has served what the last one left behind. Each phase prints the
honest player's median, 95th percentile and slowest answer in milliseconds, and what the others were answered. The
crowd runs in --processes processes beside the honest player's own, at a lower priority, so that the script's own
work shows as little as it can in the honest player's times; or, with --crowd-cores, on processors of its own at full
priority, where it presses harder.

Run it against a release server of its own, on loopback, on a fresh data folder:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data /tmp/heavy-store --listen 127.0.0.1:8600 &
    tools/load/heavy-requests.py --server 127.0.0.1:8600

Every phase is bounded in time and the script stops by itself.
"""

import asyncio
import collections
import itertools
import json
import random
import statistics
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
import player

CheapPath = player.CheapPath
GearPath = "gear/retrieveGearMetaData"


def huge_string(size):
    return "j" * size


def huge_list(size):
    return [7] * (size // 2)


# Routes that the game sends small bodies, each with a body of its own shape made huge in one member. Plain junk
# ("junk") goes to each route too. A path with a leading slash is the backend's.
JUNK = [
    ("guilds/changeDescription", lambda size: {"guildId": 1, "description": huge_string(size)}),
    ("mailbox/redeemMessage", lambda size: {"messageID": huge_string(size)}),
    ("pachinko/submitScores", lambda size: {"scores": huge_list(size)}),
    ("pvp/reportResult", lambda size: {"opponentId": huge_string(size), "result": "win"}),
    ("playerfeedback/upload", lambda size: {"message": huge_string(size)}),
    ("guilds/getJoinable", lambda size: {"language": huge_string(size), "offset": 0}),
    ("liberationMap/getTileDetails", lambda size: {"HexPositions": [huge_string(size)]}),
    ("mailbox/getMail", None),
    ("/v1/nonsession", None),
]


def junk_bodies(total):
    """(route, kind, body) of `total` bytes for each of JUNK: its shaped body, then plain junk."""
    bodies = []
    for path, shape in JUNK:
        if shape:
            small = len(json.dumps(shape(0), separators=(",", ":")))
            body = json.dumps(shape(total - small), separators=(",", ":")).encode()
            bodies.append((path, "shaped", body[:total] if len(body) > total else body))
        bodies.append((path, "junk", bytes(random.Random(len(bodies)).randrange(256) for _ in range(4096))
                       * (total // 4096)))
    return bodies


class Lane(player.Lane):
    """A lane that reads only the status and the error code of each answer."""

    async def Post(self, path, body):
        """Reads the answer while the body is still being sent, as the game's HTTP client does, so that a body that
        the server refuses unread is answered, and the connection ended, before it has all gone."""
        if self.writer is None:
            self.reader, self.writer = await player.Connect(self.server, self.source)
        answer = asyncio.ensure_future(player.ReadReply(self.reader, path))
        # The body is written as it is, not copied behind its head, so that it goes as fast as the socket takes it.
        self.writer.write(player.PostHead(self.server, path, len(body), self.headers))
        self.writer.write(body)
        sending = asyncio.ensure_future(self.writer.drain())
        try:
            await asyncio.wait({answer, sending}, return_when=asyncio.FIRST_COMPLETED)
            if not answer.done():
                try:
                    await sending
                except (OSError, ConnectionError):
                    pass
            status, reply, closing = await answer
        finally:
            # Neither is left behind, also when the phase's deadline ends the request: what failed (the rest of a
            # refused body, or an answer cut off) has been counted already, or is not counted at all.
            for task in (answer, sending):
                if task.done() and not task.cancelled():
                    task.exception()
                task.cancel()
        if closing:
            self.Close()
        return status, reply

    async def Ask(self, path, body):
        status, reply = await self.Post(path, body)
        try:
            code = player.Decode(reply)
        except UnicodeDecodeError:
            # The backend answers in BSON.
            code = backend.decode(reply)
        return status, code.get("errorCode") if isinstance(code, dict) else None


async def flood(args, sessions, targets, until):
    """Each session asks back to back until the deadline, for each of `targets` (path, body) in turn; answers the
    count of each answer."""
    answers = collections.Counter()

    async def ask(source, session):
        lane = Lane(args.server, source, session)
        turns = itertools.cycle(targets)

        async def one():
            status, code = await lane.Ask(*next(turns))
            return f"{status} {code}" if code else str(status)

        await player.BackToBack(one, lane, until, answers)

    await asyncio.gather(*(ask(source, session) for source, session in sessions for _ in range(args.connections)))
    return answers


async def log_in(server, source, social_id):
    return source, await player.Session(server, source, social_id)


def phase(args, name, honest, crowd, targets):
    """Runs the crowd's processes and the honest player's side by side, and prints what they saw."""
    shares = [(args, crowd[i :: args.processes], targets) for i in range(args.processes)] if crowd else []
    times, answers = player.BesideCrowd(player.Prober(args.server, args.honest_address, honest[1], args.gap),
                                        args.seconds, flood, [share for share in shares if share[1]],
                                        cores=args.crowd_cores)
    print(player.BesideLine(name, times, answers, "honest HTTP"), flush=True)


async def cost(args, honest, bodies):
    """What one request costs when nothing else runs, from its first byte sent to its answer: the median of
    --cost-rounds for a cheap request and for each junk body."""
    lane = Lane(args.server, args.honest_address, honest[1])

    async def timed(path, body):
        times, answers = [], collections.Counter()
        for _ in range(args.cost_rounds):
            started = time.monotonic()
            try:
                status, code = await asyncio.wait_for(lane.Ask(path, body), 30)
                times.append((time.monotonic() - started) * 1000)
                answers[f"{status} {code}" if code else str(status)] += 1
            except (OSError, player.Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
                lane.Close()
                answers["cut"] += 1
            await asyncio.sleep(0.05)
        median = f"{statistics.median(times):.1f} ms" if times else "no answer"
        return median, ", ".join(f"{answer}: {count}" for answer, count in sorted(answers.items()))

    median, answers = await timed(CheapPath, b"{}")
    print(f"one request alone, cheap: {median} ({answers})", flush=True)
    for path, kind, body in bodies:
        median, answers = await timed(path, body)
        print(f"one request alone, {path} {kind} {len(body) / 1e6:.2f} MB: {median} ({answers})", flush=True)
    lane.Close()


async def prepare(args, tag):
    honest = await log_in(args.server, args.honest_address, f"heavy-{tag}-honest")
    crowd = await asyncio.gather(*(log_in(args.server, player.Address(args.first_address, index // args.accounts),
                                          f"heavy-{tag}-{index}")
                                   for index in range(args.addresses * args.accounts)))
    # The content's own gear, which bounds what the game may ask for.
    asker = player.Player(args.server, args.honest_address, f"heavy-{tag}-honest")
    asker.session = honest[1]
    status, definitions = await asker.Ask("amb/viDefList")
    asker.http.Close()
    gear = [item["itemName"] for item in definitions["virtualItemDefs"] if item["itemName"].startswith("GEAR.")]
    # Ids that no game holds, each once, as the server answers each by its name.
    names = [f"GEAR.Gone{index:06d}" for index in range(args.names)]
    body = json.dumps({"virtualItemNameList": names}, separators=(",", ":")).encode()
    return honest, crowd, body, len(gear)


def main():
    parser = player.Arguments(__doc__)
    parser.add_argument("--addresses", type=int, default=40)
    parser.add_argument("--accounts", type=int, default=3, help="accounts per address")
    parser.add_argument("--connections", type=int, default=2, help="connections of each account that asks")
    parser.add_argument("--names", type=int, default=196_608, help="gear ids in each large list")
    parser.add_argument("--seconds", type=float, default=8, help="length of each phase")
    player.AddGap(parser)
    parser.add_argument("--processes", type=int, default=4, help="processes that the crowd runs in")
    parser.add_argument("--crowd-cores", type=lambda text: {int(core) for core in text.split(",")},
                        help="processors (\"0\", \"0,1\") that the crowd runs on, at full priority, in place of a "
                             "lower priority on the script's own")
    parser.add_argument("--first-address", default="127.0.9.1")
    parser.add_argument("--honest-address", default="127.0.8.1")
    parser.add_argument("--junk-bytes", type=int, default=(4 << 20) - 4096, help="bytes of each junk body")
    parser.add_argument("--cost-rounds", type=int, default=5, help="requests of each junk body timed alone")
    parser.add_argument("--phases", default="alone,cheap,one,crowd,junk-one,junk-crowd",
                        help="which phases to run, of alone, cheap, one, crowd, junk-one and junk-crowd, which run "
                             "in that order")
    parser.add_argument("--settle", type=float, default=120,
                        help="seconds to wait at most, before each phase, for the server to serve what is left")
    args = player.Loopback(parser.parse_args())
    if not (0 < args.addresses <= 200 and 0 < args.accounts <= 20 and 0 < args.names <= 220_000
            and 0 < args.seconds <= 60 and 5 <= args.gap <= 1000 and 0 < args.processes <= 8
            and 0 < args.connections <= 16 and 0 <= args.settle <= 300 and 4096 <= args.junk_bytes <= 4 << 20
            and 0 <= args.cost_rounds <= 20):
        parser.error("the run is bounded: 200 addresses, 20 accounts each, 16 connections each, 220,000 names, "
                     "60 s a phase, 8 processes")

    honest, crowd, body, gear = asyncio.run(prepare(args, player.RunTag()))
    print(f"{len(crowd)} accounts on {args.addresses} addresses; a large list names {args.names} ids "
          f"({len(body) / 1e6:.1f} MB), where the content has {gear} pieces of gear", flush=True)
    wanted = args.phases.split(",")
    junk = junk_bodies(args.junk_bytes) if any(name.startswith("junk") for name in wanted) else []
    targets = [(path, body) for path, _, body in junk]
    phases = {"alone": ("alone", [], [(CheapPath, b"{}")]),
              "cheap": (f"{len(crowd)} accounts, cheap requests", crowd, [(CheapPath, b"{}")]),
              "one": ("one account, large gear lists", crowd[:1], [(GearPath, body)]),
              "crowd": (f"{len(crowd)} accounts, large gear lists", crowd, [(GearPath, body)]),
              "junk-one": ("one account, junk bodies", crowd[:1], targets),
              "junk-crowd": (f"{len(crowd)} accounts, junk bodies", crowd, targets)}
    for name, (title, askers, requests) in phases.items():
        if name in wanted:
            if not asyncio.run(player.Settle(args.server, args.honest_address, honest[1], args.settle)):
                print(f"the server was still busy after {args.settle:.0f} s", flush=True)
            if name == "junk-one" and args.cost_rounds:
                asyncio.run(cost(args, honest, junk))
            phase(args, title, honest, askers, requests)


if __name__ == "__main__":
    main()
