#!/usr/bin/env python3
"""What liberation battles that were never fought do to the map that every player is shown.

For --seconds, three players on three addresses, each of another nation:

  - one account reports a win on every tile of the map, again and again, with no battle, asking for the map before
    each round, as the game does every few seconds while it shows it;
  - an honest player wins a tile every 2 s, as fast as one can fight: it asks for the map, as the game does every few
    seconds, and wins a tile that its nation does not hold and that is no other nation's last, one of the cheat's
    nation's where it can;
  - a watcher asks for the map every 100 ms.

It prints how many wins the cheat reported, how many were answered as won and how many tiles it took from others each
second (by the map that it asked for before the round) with the shortest time between two of its takes, how many
tiles the watcher saw change to the cheat's nation each second, the most tiles that the cheat's nation held and whether
it ever held the whole map, and how many of the honest wins counted and for how long each tile stayed with the honest
nation.

Run it against a release server alone, on a fresh data folder, and give it the server:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/unfought-tiles.py --server 127.0.0.1:8600

Everything is bounded in count and time, talks only to loopback, and the script stops by itself.
"""

import asyncio
import collections
import statistics
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import Run, Arguments, Now, Player, RunOnLoopback

MostReports = 200_000
HonestPace = 2.0
WatchPace = 0.1


class World(Run):
    def __init__(self, args):
        super().__init__(args, 2)
        self.tiles = []

    async def NewPlayer(self, name, taken):
        """A player of a nation that none of `taken` has, and that nation."""
        while True:
            self.made += 1
            player = Player(self.args.server, f"127.{self.network}.{len(taken) + 1}.1",
                            f"unfought-tiles-{self.tag}-{name}-{self.made}")
            await player.LogIn()
            status, hello = await player.Ask("hello/session", {"authToken": player.token})
            nation = hello["liberationNationID"]
            if nation not in taken:
                return player, nation
            player.http.Close()

    async def Map(self, player):
        """Who holds each tile, by position."""
        status, reply = await player.Ask("liberationMap/getTileStateSummaries", {"HexPositions": self.tiles})
        if status != 200:
            raise RuntimeError(f"map: {status} {reply}")
        return {tile["HexPosition"]: tile.get("NationID", "") for tile in reply["TileStateSummaries"]}


async def Win(player, position):
    """The nation that holds the tile after the win, or None when it was refused."""
    status, reply = await player.Ask("liberationMap/endBattle", {"HexPosition": position, "CurrentPlayerIsWinner": True})
    if status != 200 or not isinstance(reply, dict) or "TileStateSummary" not in reply:
        return None
    return reply["TileStateSummary"].get("NationID", "")


async def Main(args):
    world = World(args)
    cheat, cheat_nation = await world.NewPlayer("cheat", [])
    honest, honest_nation = await world.NewPlayer("honest", [cheat_nation])
    watcher, _ = await world.NewPlayer("watcher", [cheat_nation, honest_nation])
    status, data = await watcher.Ask("liberationMap/getEventData")
    world.tiles = data["AllTilesHexPositions"]
    end = Now() + args.seconds
    cheat_figures = {"reported": 0, "refused": 0, "taken": 0}
    cheat_takes = []  # when each of the cheat's takes was answered
    honest_wins = []  # (position, when its win was answered, whether it counted)
    seen = []  # (when, map)

    async def Cheat():
        while Now() < end and cheat_figures["reported"] < MostReports:
            holders = await world.Map(cheat)
            for position in world.tiles:
                # A round cut short at the end, so that the takes a second are of the run's own length.
                if Now() >= end:
                    break
                cheat_figures["reported"] += 1
                holder = await Win(cheat, position)
                if holder is None:
                    cheat_figures["refused"] += 1
                elif holder == cheat_nation != holders[position]:
                    cheat_figures["taken"] += 1
                    cheat_takes.append(Now())

    async def Honest():
        while Now() < end:
            started = Now()
            holders = await world.Map(honest)
            counts = collections.Counter(holders.values())
            targets = [position for position, nation in holders.items()
                       if nation != honest_nation and (nation == "" or counts[nation] > 1)]
            targets.sort(key=lambda position: holders[position] != cheat_nation)
            if targets:
                counted = await Win(honest, targets[0]) == honest_nation
                honest_wins.append((targets[0], Now(), counted))
            await asyncio.sleep(max(0, started + HonestPace - Now()))

    async def Watch():
        while Now() < end:
            started = Now()
            seen.append((Now(), await world.Map(watcher)))
            await asyncio.sleep(max(0, started + WatchPace - Now()))

    await asyncio.gather(Cheat(), Honest(), Watch())

    changes = sum(1 for (_, before), (_, after) in zip(seen, seen[1:])
                  for position in world.tiles if after[position] == cheat_nation != before[position])
    most = max((sum(nation == cheat_nation for nation in holders.values()) for _, holders in seen), default=0)
    print(f"the cheat ({cheat_nation}), {args.seconds:.0f} s: {cheat_figures['reported']} wins reported, "
          f"{cheat_figures['reported'] - cheat_figures['refused']} answered as won, "
          f"{cheat_figures['taken'] / args.seconds:.1f} tiles a second taken from others (two takes "
          f"{min((b - a for a, b in zip(cheat_takes, cheat_takes[1:])), default=0):.3f} s apart at the least); "
          f"the watcher saw "
          f"{changes / args.seconds:.1f} tiles a second change to its nation; it held at most {most} of "
          f"{len(world.tiles)} tiles, the whole map {'at times' if most == len(world.tiles) else 'never'}")

    held = []
    for position, won_at, counted in honest_wins:
        if not counted:
            continue
        after = [(when, holders) for when, holders in seen if when >= won_at]
        lost = next((when for when, holders in after if holders[position] != honest_nation), None)
        held.append((lost if lost is not None else end) - won_at)
    print(f"the honest player ({honest_nation}): {len(honest_wins)} wins, {sum(c for _, _, c in honest_wins)} counted; "
          f"each tile held for a median {statistics.median(held) if held else 0:.2f} s "
          f"(shortest {min(held, default=0):.2f} s)")
    for player in (cheat, honest, watcher):
        player.http.Close()


if __name__ == "__main__":
    parser = Arguments(__doc__)
    parser.add_argument("--seconds", type=float, default=10, help="how long the three play")
    args = parser.parse_args()
    RunOnLoopback(Main, args)
