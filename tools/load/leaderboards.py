#!/usr/bin/env python3
"""What one account asking for the guild event's leaderboards back to back does to everyone else, and what founding
and renaming a guild costs, as the number of guilds grows.

The script makes guilds as the game does: each founder logs in, says hello and founds a guild, the others join it, and
every member scores one battle on the running event and opens the PvP screen, which puts them on its ladder. At each count of guilds (100 by default; --guilds 100 300 500 for more) it then
measures, for --seconds each:

  - an honest player on an address of its own asking for a guild's details every 20 ms, alone and while one account
    on 2 and then on 4 connections asks for the global guild and player leaderboards and the PvP ladder back to
    back, in turn (an answer without entries counts as refused);
  - founding a guild, renaming it and disbanding it again, 20 times;
  - what a board costs when it is asked for right after a member's refused `guilds/create` ("AlreadyInGuild"), and
    when the boards of four events (the running one, the two before it and the next) are asked for in turn, 20 times
    each (an answer with an error counts as refused); beside them, what the refused founding costs, and a guild's
    details asked for right after one, as a request that reads little.

Run it against a release server alone, on a fresh data folder, and give it the server:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/leaderboards.py --server 127.0.0.1:8600

A server allows 20 new accounts per address at once, so each 20 accounts come from an address of their own
(127.n.x.y, with n drawn for each run). It also names at most 200 guilds at once in all, then one each 6 s
(`ServerOptions::guildNames`), so against a server with that rate the script reaches about 160 guilds: larger counts need a
build whose rate in all is raised. Everything is bounded in count and time, talks only to loopback, and the script stops by itself.
"""

import asyncio
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import AccountsPerAddress, Arguments, Figures, Now, Player, Run, RunOnLoopback

Node = "Guilds.Siege.T1"


def Address(network, index):
    """The source address of the index-th account made."""
    return f"127.{network}.{index // AccountsPerAddress // 250 + 1}.{index // AccountsPerAddress % 250 + 1}"


class World(Run):
    def __init__(self, args):
        super().__init__(args)
        self.founded = 0
        self.guilds = []
        self.event = None

    async def NewPlayer(self, name):
        player = Player(self.args.server, Address(self.network, self.made), f"boards-{self.tag}-{name}-{self.made}")
        self.made += 1
        await player.LogIn()
        return player

    async def Score(self, player, guild, objectives):
        report = {"guildID": guild, "eventID": self.event, "nodeID": Node, "won": True, "objectives": objectives}
        status, reply = await player.Ask("battle/finish", {"guildEventSubmitScoreRequest": report})
        if status != 200 or "error" in (reply or {}).get("submitScoreResponse", {}):
            raise RuntimeError(f"score: {status} {reply}")

    async def FoundGuild(self):
        index = self.founded
        self.founded += 1
        founder = await self.NewPlayer("founder")
        if self.event is None:
            self.event = await founder.RunningEvent()
        status, guild = await founder.Ask("guilds/create", {"name": f"Board {self.tag} {index}", "description": "",
                                                             "language": "en", "nation": "", "joinPolicy": "Open"})
        if status != 200 or not isinstance(guild, int):
            raise RuntimeError(f"found: {status} {guild}")
        members = [founder]
        for _ in range(self.args.members - 1):
            member = await self.NewPlayer("member")
            status, reply = await member.Ask("guilds/join", {"guildId": guild})
            if status != 200:
                raise RuntimeError(f"join: {status} {reply}")
            members.append(member)
        for number, member in enumerate(members):
            # Objective scores of 1 to 3 win one to three stars, so the points vary and some are equal.
            await self.Score(member, guild, [1, 3 * ((index + number) % 2), 2 * ((index + number) % 3 == 0)])
            # Opening the PvP screen puts a player on its ladder.
            status, reply = await member.Ask("pvp/getDivisionRank")
            if status != 200:
                raise RuntimeError(f"PvP: {status} {reply}")
        for member in members:
            member.http.Close()
        self.guilds.append(guild)

    async def Grow(self, count):
        while len(self.guilds) < count:
            await asyncio.gather(*(self.FoundGuild() for _ in range(min(10, count - len(self.guilds)))))


def Latencies(latencies):
    if not (spread := Figures(latencies)):
        return "none"
    return f"median {spread.median:.1f} ms, 95th {spread.p95:.1f} ms ({spread.count} requests)"


async def Honest(world, seconds):
    """The latencies of an honest player's requests, one each 20 ms."""
    player = await world.NewPlayer("honest")
    latencies = []
    end = Now() + seconds
    while Now() < end:
        start = Now()
        status, _ = await player.Ask("guilds/getDetails", world.guilds[0])
        if status != 200:
            raise RuntimeError(f"honest request: {status}")
        latencies.append(Now() - start)
        await asyncio.sleep(max(0, 0.02 - (Now() - start)))
    player.http.Close()
    return latencies


async def Asker(world, player, connections, seconds):
    """One account asking for the boards on each of its connections, back to back. Answers the latencies of the boards
    answered and the count of those refused."""
    answered, counts = [], {"refused": 0}
    end = Now() + seconds
    body = {"eventID": world.event, "startingPlace": 0}

    async def Ask(http):
        boards = ("guildEvents/getGlobalGuildLeaderboard", "guildEvents/getGlobalPlayerLeaderboard", "pvp/getLeaderboard")
        turn = 0
        while Now() < end:
            start = Now()
            status, reply = await http.Post(boards[turn % 3], body, player.session)
            turn += 1
            if status != 200 or "error" in (reply or {}) or reply.get("items") == []:
                counts["refused"] += 1
            else:
                answered.append(Now() - start)

    https = [player.http] + [type(player.http)(player.server, player.source) for _ in range(connections - 1)]
    await asyncio.gather(*(Ask(http) for http in https))
    for http in https:
        http.Close()
    return answered, counts["refused"]


async def Attack(world, connections, seconds):
    asker = await world.NewPlayer("asker")
    (answered, refused), latencies = await asyncio.gather(Asker(world, asker, connections, seconds),
                                                          Honest(world, seconds))
    print(f"  one account on {connections} connections asking back to back: honest player {Latencies(latencies)};"
          f" the account's boards answered {Latencies(answered)}, refused {refused}")


async def FoundAndRename(world, times):
    founding, renaming = [], []
    for attempt in range(times):
        # Each on an address of its own, as guild names come at a rate per address too.
        world.made += -world.made % AccountsPerAddress
        player = await world.NewPlayer("renamer")
        start = Now()
        status, guild = await player.Ask("guilds/create", {"name": f"Passing {world.tag} {attempt}", "joinPolicy": "Open",
                                                          "language": "en"})
        founding.append(Now() - start)
        if status != 200 or not isinstance(guild, int):
            raise RuntimeError(f"found: {status} {guild}")
        start = Now()
        status, reply = await player.Ask("guilds/changeName", {"guildId": guild, "newName": f"Passed {world.tag} {attempt}"})
        renaming.append(Now() - start)
        if status != 200:
            raise RuntimeError(f"rename: {status} {reply}")
        await player.Ask("guilds/destroy", guild)
        player.http.Close()
    print(f"  founding a guild: {Latencies(founding)}; renaming it: {Latencies(renaming)}")


async def BoardsCost(world, rounds):
    """Each asker asks at most 24 times, within an account's share of boards."""
    board = "guildEvents/getGlobalGuildLeaderboard"

    async def Asker():
        world.made += -world.made % AccountsPerAddress
        player = await world.NewPlayer("member")
        status, reply = await player.Ask("guilds/join", {"guildId": world.guilds[-1]})
        if status != 200:
            raise RuntimeError(f"join: {status} {reply}")
        return player

    async def Timed(player, event):
        start = Now()
        status, reply = await player.Ask(board, {"eventID": event, "startingPlace": 0})
        return Now() - start, status == 200 and "error" not in (reply or {})

    async def Refused(player, attempt):
        start = Now()
        status, reply = await player.Ask("guilds/create", {"name": f"Second {world.tag} {attempt}", "joinPolicy": "Open",
                                                          "language": "en"})
        if status == 200 or (reply or {}).get("errorCode") != "AlreadyInGuild":
            raise RuntimeError(f"a second guild: {status} {reply}")
        return Now() - start

    after_refusal, refusals, details = [], [], []
    player = await Asker()
    for attempt in range(rounds):
        refusals.append(await Refused(player, attempt))
        latency, answered = await Timed(player, world.event)
        if answered:
            after_refusal.append(latency)
    # A request that reads little, timed in the same way, for what any request costs here.
    for attempt in range(rounds):
        await Refused(player, attempt)
        start = Now()
        status, _ = await player.Ask("guilds/getDetails", world.guilds[0])
        if status != 200:
            raise RuntimeError(f"details: {status}")
        details.append(Now() - start)
    await player.Ask("guilds/leave", world.guilds[-1])
    player.http.Close()

    in_turn, refused = [], 0
    events = [world.event - 2, world.event - 1, world.event, world.event + 1]
    for start in range(0, rounds * len(events), 24):
        player = await Asker()
        for turn in range(start, min(start + 24, rounds * len(events))):
            latency, answered = await Timed(player, events[turn % len(events)])
            if answered:
                in_turn.append(latency)
            else:
                refused += 1
        await player.Ask("guilds/leave", world.guilds[-1])
        player.http.Close()
    print(f"  a board after a refused founding: {Latencies(after_refusal)}; four events' boards in turn: "
          f"{Latencies(in_turn)}, refused {refused}")
    print(f"  the refused founding: {Latencies(refusals)}; a guild's details after a refused founding:"
          f" {Latencies(details)}")


async def Main(args):
    world = World(args)
    for count in args.guilds:
        started = Now()
        await world.Grow(count)
        print(f"{count} guilds of {args.members} members (made in {Now() - started:.0f} s):")
        print(f"  an honest player alone: {Latencies(await Honest(world, args.seconds))}")
        for connections in (2, 4):
            await Attack(world, connections, args.seconds)
        await FoundAndRename(world, 20)
        await BoardsCost(world, 20)


if __name__ == "__main__":
    parser = Arguments(__doc__)
    parser.add_argument("--guilds", type=int, nargs="+", default=[100], help="the counts of guilds to measure at")
    parser.add_argument("--members", type=int, default=3, help="the members of each guild, its founder among them")
    parser.add_argument("--seconds", type=float, default=10, help="how long each measurement lasts")
    args = parser.parse_args()
    RunOnLoopback(Main, args)
