#!/usr/bin/env python3
"""What guild event scores that were never fought do to the event's global boards, whose places earn prizes by mail.

  - an honest player, in a guild of their own on an address of their own, fights the event's first tile once and wins
    its three stars;
  - one account of a fresh guild, on another address, reports the same tile won 200 times back to back, each report's
    objective scores one higher than the last (1, 1, 1 first), with no battle.

It prints how many of the 200 counted and for how many points, and where the two stand on the global player and
guild boards.

Run it against a release server alone, on a fresh data folder, and give it the server:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/unfought-scores.py --server 127.0.0.1:8600

Everything is bounded in count and time, talks only to loopback, and the script stops by itself.
"""

import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import Run, Arguments, Now, Player, RunOnLoopback

Node = "Guilds.Siege.T1"
Reports = 200


async def Founder(run, name, address):
    """A new player who founds a guild: the player and the guild's id."""
    tag = run.tag
    player = Player(run.args.server, address, f"unfought-{tag}-{name}")
    await player.LogIn()
    status, guild = await player.Ask("guilds/create", {"name": f"Unfought {tag} {name}", "description": "",
                                                        "language": "en", "nation": "", "joinPolicy": "Open"})
    if status != 200 or not isinstance(guild, int):
        raise RuntimeError(f"found: {status} {guild}")
    return player, guild


async def Report(player, event, guild, objectives, timestamp):
    """The points that the report earned, or None for a refused one."""
    report = {"won": True, "eventID": event, "guildID": guild, "nodeID": Node, "objectives": objectives,
              "timestamp": timestamp}
    status, reply = await player.Ask("battle/finish", {"won": True, "guildEventSubmitScoreRequest": report})
    score = (reply or {}).get("submitScoreResponse") if status == 200 and isinstance(reply, dict) else None
    return score["newPointsEarned"] if score else None


async def Standing(viewer, event, board, key, wanted):
    """(rank, points) of the entry whose `key` is `wanted`, or None when it is not listed."""
    status, reply = await viewer.Ask(f"guildEvents/{board}", {"eventID": event, "startingPlace": 0})
    if status != 200 or not isinstance(reply, dict) or "entries" not in reply:
        raise RuntimeError(f"{board}: {status} {reply}")
    for entry in reply["entries"]:
        if entry[key] == wanted:
            return entry["rank"], entry["points"]
    return None


async def Main(args):
    run = Run(args, 2)
    honest, honest_guild = await Founder(run, "honest", f"127.{run.network}.1.1")
    cheat, cheat_guild = await Founder(run, "cheat", f"127.{run.network}.2.1")
    event = await honest.RunningEvent()

    honest_points = await Report(honest, event, honest_guild, [1, 3, 2], 1)
    print(f"the honest player's one battle: {honest_points} points")

    started = Now()
    earned = [await Report(cheat, event, cheat_guild, [n, n, n], n) for n in range(1, Reports + 1)]
    counted = [points for points in earned if points is not None]
    print(f"one account, {Reports} unfought reports of {Node} in {Now() - started:.2f} s: {len(counted)} counted, "
          f"{sum(counted)} points")

    for board, key, ids in (("getGlobalPlayerLeaderboard", "playerID", (honest.account, cheat.account)),
                            ("getGlobalGuildLeaderboard", "guildID", (honest_guild, cheat_guild))):
        honest_place, cheat_place = [await Standing(honest, event, board, key, wanted) for wanted in ids]
        above = cheat_place is not None and (honest_place is None or cheat_place[1] > honest_place[1])
        print(f"  {board}: honest (rank, points) {honest_place}, the account's {cheat_place}; "
              f"above the honest player: {'yes' if above else 'no'}")
    for player in (honest, cheat):
        player.http.Close()


if __name__ == "__main__":
    parser = Arguments(__doc__)
    args = parser.parse_args()
    RunOnLoopback(Main, args)
