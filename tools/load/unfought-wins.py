#!/usr/bin/env python3
"""What PvP results that were never fought do to the ladder that every player reads.

  - one account reports 72 wins against the top computer rival without a battle;
  - 50 accounts, on three addresses, each do the same, and the script counts how many of the ladder's top 50 are
    theirs;
  - two accounts report wins against each other for --seconds, and each also asks for opponents as the game does and
    reports a win against every one that it was offered: the script counts what they were offered and what they got.

For each it prints the scores and ranks that the ladder shows, beside the best computer rival's score.

Run it against a release server alone, on a fresh data folder, and give it the server:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/unfought-wins.py --server 127.0.0.1:8600

Everything is bounded in count and time, talks only to loopback, and the script stops by itself.
"""

import asyncio
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import Run, AccountsPerAddress, Arguments, Now, Player, RunOnLoopback

Wins = 72
Crowd = 50
MostReports = 20_000


class World(Run):
    async def NewPlayer(self, name):
        index = self.made
        self.made += 1
        player = Player(self.args.server, f"127.{self.network}.1.{index // AccountsPerAddress + 1}",
                        f"unfought-{self.tag}-{name}-{index}")
        await player.LogIn()
        # Opening the PvP screen puts a player on its ladder.
        await player.Ask("pvp/getDivisionRank")
        return player


def Id(player):
    return player.social_id + ":raveid"


async def Ladder(player):
    status, reply = await player.Ask("pvp/getLeaderboard")
    if status != 200:
        raise RuntimeError(f"ladder: {status} {reply}")
    return reply["items"]


async def Report(player, opponent):
    """The points awarded, or None for a refused report."""
    status, reply = await player.Ask("pvp/reportResult", {"opponentId": opponent, "result": "WIN"})
    return reply.get("awardedPoints") if status == 200 and isinstance(reply, dict) and "errorCode" not in reply else None


def Standing(ladder, player):
    for entrant in ladder:
        if entrant["id"] == Id(player):
            return f"score {entrant['score']}, rank {entrant['rank']}"
    return "not listed"


async def Main(args):
    world = World(args)
    viewer = await world.NewPlayer("viewer")
    ladder = await Ladder(viewer)
    rival = max((entrant for entrant in ladder if not entrant["id"].endswith(":raveid")),
                key=lambda entrant: entrant["score"])
    print(f"the best computer rival: {rival['name']}, score {rival['score']}")

    cheat = await world.NewPlayer("cheat")
    started = Now()
    awarded = [await Report(cheat, rival["id"]) for _ in range(Wins)]
    counted = [points for points in awarded if points is not None]
    print(f"one account, {Wins} unfought wins in {(Now() - started) * 1000:.0f} ms: {len(counted)} counted for "
          f"{sum(counted)} points; on the ladder: {Standing(await Ladder(viewer), cheat)}")

    crowd = [await world.NewPlayer("crowd") for _ in range(Crowd)]
    started = Now()

    async def Cheat(player):
        return [await Report(player, rival["id"]) for _ in range(Wins)]

    results = await asyncio.gather(*(Cheat(player) for player in crowd))
    top = {entrant["id"]: entrant["score"] for entrant in (await Ladder(viewer))[:50]}
    theirs = [top[Id(player)] for player in crowd if Id(player) in top]
    counted = sum(points is not None for result in results for points in result)
    print(f"{Crowd} accounts, {Wins} unfought wins each in {Now() - started:.1f} s: {counted} counted; "
          f"{len(theirs)} of the ladder's top 50 are theirs, the best of them with score {max(theirs, default=0)}")

    one, other = await world.NewPlayer("colluder"), await world.NewPlayer("colluder")
    offers = {"offered": 0, "reports": 0, "counted": 0, "points": 0}

    async def Collude(player, partner):
        end = Now() + args.seconds
        while Now() < end and offers["reports"] < MostReports:
            targets = [Id(partner)] * 20
            status, reply = await player.Ask("pvp/findOpponents", {"batchSize": 8})
            for opponents in (reply or {}).get("opponents", []) if status == 200 else []:
                for opponent in opponents:
                    offers["offered"] += 1
                    targets.append(opponent["opponent"]["id"])
            for target in targets:
                points = await Report(player, target)
                offers["reports"] += 1
                if points is not None:
                    offers["counted"] += 1
                    offers["points"] += points

    await asyncio.gather(Collude(one, other), Collude(other, one))
    ladder = await Ladder(viewer)
    print(f"two colluders for {args.seconds:.0f} s: offered {offers['offered']} opponents, {offers['reports']} "
          f"reports, {offers['counted']} counted for {offers['points']} points; "
          f"{Standing(ladder, one)} and {Standing(ladder, other)}")
    for player in [viewer, cheat, one, other] + crowd:
        player.http.Close()


if __name__ == "__main__":
    parser = Arguments(__doc__)
    parser.add_argument("--seconds", type=float, default=5, help="how long the colluders report")
    args = parser.parse_args()
    RunOnLoopback(Main, args)
