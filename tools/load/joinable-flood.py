#!/usr/bin/env python3
"""What a guildless player finds when they look for a guild, before and after a crowd founds guilds that nobody can
join.

An honest player founds an open guild. A newcomer on an address of its own then asks `guilds/getJoinable` for the
first 25 guilds, as the game's suggestions do, and the script counts those that the game shows (the open ones),
whether the honest guild is among them and where it stands in the whole list. Then 40 addresses, with 5 accounts
each, found 199 guilds at once (by invitation only, or as --policy says), and the newcomer looks again.

Run it against a release server alone, on a fresh data folder, and give it the server:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/joinable-flood.py --server 127.0.0.1:8600

A server names at most 200 guilds at once in all (`ServerOptions::guildNames`), so the crowd's 199 and the honest
guild fit a fresh server exactly. Everything is bounded in count and time, talks only to loopback, and the script
stops by itself.
"""

import asyncio
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import Run, Arguments, Now, Player, RunOnLoopback

Addresses = 40
AccountsPerAddress = 5
FloodGuilds = 199
PageSize = 25
# The game shows only the guilds of its first page that it may join at once.
Shown = "Open"


class World(Run):
    def NewPlayer(self, name, address):
        self.made += 1
        return Player(self.args.server, f"127.{self.network}.{address // 250 + 1}.{address % 250 + 1}",
                      f"joinable-{self.tag}-{name}-{self.made}")

    async def Found(self, player, name, policy):
        await player.LogIn()
        status, guild = await player.Ask("guilds/create", {"name": name, "description": "", "language": "en",
                                                            "nation": "", "joinPolicy": policy})
        player.http.Close()
        return guild if status == 200 and isinstance(guild, int) else None


async def Look(world, newcomer, honest):
    """What the game's first page shows the newcomer, and where the honest guild stands in the whole list."""
    status, reply = await newcomer.Ask("guilds/getJoinable", {"language": "en", "offset": 0, "count": PageSize})
    if status != 200:
        raise RuntimeError(f"getJoinable: {status} {reply}")
    page = reply["guilds"]
    shown = [guild for guild in page if guild["joinPolicy"] == Shown]
    place = None
    for offset in range(0, 400, 50):
        status, reply = await newcomer.Ask("guilds/getJoinable", {"language": "en", "offset": offset, "count": 50})
        ids = [guild["id"] for guild in reply.get("guilds", [])]
        if honest in ids:
            place = offset + ids.index(honest) + 1
            break
        if len(ids) < 50:
            break
    policies = {}
    for guild in page:
        policies[guild["joinPolicy"]] = policies.get(guild["joinPolicy"], 0) + 1
    print(f"  first page: {len(page)} guilds ({', '.join(f'{n} {p}' for p, n in sorted(policies.items()))}); "
          f"the game shows {len(shown)}, the honest guild {'among them' if honest in [g['id'] for g in shown] else 'not'}"
          f"; the honest guild stands {place if place else 'nowhere'} in the list")


async def Main(args):
    world = World(args)
    founder = world.NewPlayer("honest", 0)
    honest = await world.Found(founder, f"Honest {world.tag}", "Open")
    if honest is None:
        sys.exit("The honest guild could not be founded")
    newcomer = world.NewPlayer("newcomer", 1)
    await newcomer.LogIn()
    print("before the crowd:")
    await Look(world, newcomer, honest)

    crowd = [world.NewPlayer("crowd", 2 + index // AccountsPerAddress)
             for index in range(min(FloodGuilds, Addresses * AccountsPerAddress))]
    started = Now()
    founded = await asyncio.wait_for(
        asyncio.gather(*(world.Found(player, f"Crowd {world.tag} {index}", args.policy)
                         for index, player in enumerate(crowd))), timeout=120)
    print(f"{sum(guild is not None for guild in founded)} guilds {args.policy} founded by {len(crowd)} accounts on "
          f"{Addresses} addresses in {Now() - started:.1f} s; after them:")
    await Look(world, newcomer, honest)
    newcomer.http.Close()


if __name__ == "__main__":
    parser = Arguments(__doc__)
    parser.add_argument("--policy", default="ByInvitation", choices=["ByInvitation", "Closed", "ByApplication", "Open"],
                        help="the join policy of the crowd's guilds")
    args = parser.parse_args()
    RunOnLoopback(Main, args)
