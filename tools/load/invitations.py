#!/usr/bin/env python3
"""What a few addresses can leave in honest players' and guilds' lists with guild invitations and applications.

Account ids run 1, 2, 3..., so a guild can invite every id. Attackers (100 accounts from 5 addresses by default, 20
to an address, as many as an address may make at once) each found a guild open by invitation only and invite every
id. Honest guildless players on another address count the invitations that they hold, decline every one of them,
and count again after the attackers' second pass. Beside them, a friend's guild invites each honest player, and an
honest guild that takes applications receives one from an honest player before the attack and one after it. Then
the attackers leave their guilds and apply to that guild, twice, its leader rejecting them in between.

Run it against a release server alone, on a fresh data folder (an address makes only 20 accounts at once):

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data /tmp/invitations-store --listen 127.0.0.1:8600 &
    tools/load/invitations.py --server 127.0.0.1:8600 --store /tmp/invitations-store

With --store the script also counts the rows of pending invitations and applications in the store (read only, while
the server runs). Every figure is bounded (--attackers, --addresses, --honest); the script stops by itself.
"""

import asyncio
import collections
import os
import sqlite3
import statistics
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import AccountsPerAddress, Arguments, Loopback, Now, Player


class Tally:
    """The answers to a kind of request: how many went through, and the refusals by their code."""

    def __init__(self):
        self.ok = 0
        self.refused = collections.Counter()

    def Add(self, status, reply):
        if status == 200:
            self.ok += 1
        else:
            self.refused[reply.get("errorCode", status) if isinstance(reply, dict) else status] += 1

    def __str__(self):
        refusals = ", ".join(f"{code} {count}" for code, count in self.refused.most_common())
        return f"{self.ok} went through" + (f", refused: {refusals}" if refusals else "")


async def LogIn(server, address, social_id):
    player = Player(server, address, social_id)
    await player.LogIn()
    return player


async def Found(player, name, policy):
    status, guild = await player.Ask("guilds/create", {"name": name, "language": "en", "joinPolicy": policy})
    if status != 200:
        raise RuntimeError(f"{player.social_id} could not found {name}: {status} {guild}")
    return guild


async def Invite(player, guild, account):
    return await player.Ask("guilds/invite", {"guildId": guild, "playerId": account})


async def Pending(player, kind):
    """The guilds that have invited the player ("ByInvitation"), or that the player has applied to."""
    status, reply = await player.Ask("guilds/getMyPendingGuilds")
    return [pending["guildId"] for pending in reply["pendings"] if pending["joinPolicy"] == kind]


async def ListOf(leader, guild, what):
    status, reply = await leader.Ask(f"guilds/get{what}ToMyGuild", guild)
    return [pending["playerId"] for pending in reply["pendings"]] if status == 200 else []


def StoreRows(store):
    """The pending rows in the store by kind, or None without --store."""
    if not store:
        return None
    database = sqlite3.connect(f"file:{os.path.join(store, 'server.sqlite')}?mode=ro", uri=True)
    try:
        return dict(database.execute("SELECT kind, count(*) FROM guild_pendings GROUP BY kind").fetchall())
    finally:
        database.close()


async def InviteEveryone(attackers, guilds, last_id):
    tally = Tally()

    async def Pass(attacker, guild):
        for account in range(1, last_id + 1):
            tally.Add(*await Invite(attacker, guild, account))

    began = Now()
    await asyncio.gather(*(Pass(attacker, guild) for attacker, guild in zip(attackers, guilds)))
    return tally, Now() - began


async def Report(label, honest, friends_guild, spam_guilds, attackers, store):
    held = [await Pending(player, "ByInvitation") for player in honest]
    counts = [len(guilds) for guilds in held]
    rows = sum([len(await ListOf(attacker, guild, "Invitations")) for attacker, guild in zip(attackers, spam_guilds)])
    print(f"  {label}: each honest player holds {min(counts)} to {max(counts)} invitations"
          f" (mean {statistics.mean(counts):.1f}); the friend's is held by {sum(friends_guild in g for g in held)}"
          f" of {len(honest)}; the attackers' guilds have {rows} invitations out"
          + (f"; rows in the store {StoreRows(store)}" if store else ""))
    return held


async def Run(arguments):
    server, tag = arguments.server, arguments.tag
    honest_address, guild_address = "127.0.2.1", "127.0.3.1"
    began = Now()
    honest = [await LogIn(server, honest_address, f"{tag}-honest-{n}") for n in range(arguments.honest)]
    friend = await LogIn(server, guild_address, f"{tag}-friend")
    recruiter = await LogIn(server, guild_address, f"{tag}-recruiter")
    early = await LogIn(server, guild_address, f"{tag}-early-applicant")
    late = await LogIn(server, guild_address, f"{tag}-late-applicant")
    friends_guild = await Found(friend, f"Friends {tag}", "ByInvitation")
    open_door = await Found(recruiter, f"Open Door {tag}", "ByApplication")
    status, reply = await early.Ask("guilds/apply", open_door)
    print(f"An honest player applies to an honest guild before the attack: {status}")

    attackers = []
    for n in range(arguments.attackers):
        address = f"127.0.1.{1 + n // AccountsPerAddress % arguments.addresses}"
        attackers.append(await LogIn(server, address, f"{tag}-attacker-{n}"))
    spam_guilds = await asyncio.gather(*(Found(a, f"Spam {tag} {n}", "ByInvitation") for n, a in enumerate(attackers)))
    last_id = max(player.account for player in attackers + honest)
    print(f"{len(attackers)} attackers from {arguments.addresses} addresses, {len(honest)} honest players;"
          f" ids up to {last_id}; logged in and founded in {Now() - began:.1f} s")

    tally, seconds = await InviteEveryone(attackers, spam_guilds, last_id)
    print(f"First pass, every attacker invites ids 1 to {last_id}: {tally}, in {seconds:.1f} s")
    friends = Tally()
    for player in honest:
        friends.Add(*await Invite(friend, friends_guild, player.account))
    print(f"  then the friend's guild invites each honest player: {friends}")
    held = await Report("after the first pass", honest, friends_guild, spam_guilds, attackers, arguments.store)

    declined = Tally()
    for player, guilds in zip(honest, held):
        for guild in guilds:
            if guild != friends_guild:
                declined.Add(*await player.Ask("guilds/declineInvitation", guild))
    print(f"The honest players decline every attacker's invitation: {declined}")
    await Report("after declining", honest, friends_guild, spam_guilds, attackers, arguments.store)
    tally, seconds = await InviteEveryone(attackers, spam_guilds, last_id)
    print(f"Second pass: {tally}, in {seconds:.1f} s")
    await Report("after the second pass", honest, friends_guild, spam_guilds, attackers, arguments.store)

    print("Applications: the attackers leave their guilds and apply to the honest guild")
    for attacker, guild in zip(attackers, spam_guilds):
        await attacker.Ask("guilds/destroy", guild)
    for which in ("first", "second"):
        applied = Tally()
        for attacker in attackers:
            applied.Add(*await attacker.Ask("guilds/apply", open_door))
        status, reply = await late.Ask("guilds/apply", open_door)
        held = await ListOf(recruiter, open_door, "Applications")
        print(f"  {which} pass: {applied}; an honest application after it: {status}; the guild holds {len(held)},"
              f" the honest one made before the attack {'held' if early.account in held else 'gone'},"
              f" the one after it {'held' if late.account in held else 'gone'}"
              + (f"; rows in the store {StoreRows(arguments.store)}" if arguments.store else ""))
        rejected = Tally()
        for account in held:
            if account not in (early.account, late.account):
                rejected.Add(*await recruiter.Ask("guilds/rejectApplicant", {"guildId": open_door, "playerId": account}))
        print(f"  the guild rejects the attackers' applications: {rejected}")
        if which == "first":
            await late.Ask("guilds/cancelApplication", open_door)
    print(f"Done in {Now() - began:.1f} s")


def Main():
    parser = Arguments(__doc__, whole=False)
    parser.add_argument("--store", help="the server's --data folder, to count the rows of pending requests")
    parser.add_argument("--attackers", type=int, default=100)
    parser.add_argument("--addresses", type=int, default=5, help="the attackers' addresses, 127.0.1.1 upward")
    parser.add_argument("--honest", type=int, default=10, help="honest guildless players, behind 127.0.2.1")
    parser.add_argument("--tag", default="inv", help="starts every social id and guild name of the run")
    arguments = Loopback(parser.parse_args())
    if arguments.attackers > AccountsPerAddress * arguments.addresses or arguments.honest > AccountsPerAddress:
        sys.exit(f"An address makes at most {AccountsPerAddress} accounts at once.")
    asyncio.run(Run(arguments))


if __name__ == "__main__":
    Main()
