#!/usr/bin/env python3
"""What a few addresses and the accounts that they may make can put where every player sees it, and what one
request can make the server work through while the others wait.

From each of --addresses loopback addresses (127.0.4.1 upward), --accounts fresh accounts (20 at most, as many as an
address may make at once) each:
  - send feedback until it is refused, in messages of --feedback-bytes (the store keeps every one),
  - give themselves --renames display names one after the other,
  - found a guild and rename it --renames times,
  - move their progress to another id --moves times, each to a fresh id.
Then one account proves its own secret through social/verify from --devices new device keys, as a stranger may,
eight connections at once, and the store's growth is shown.
Then one player asks for the liberation map's tiles with a list of --tiles positions, and for the metadata of one
piece of gear named --gear times, while an honest player on another address asks for its pachinko progress; the time
that the honest player waits is shown. Last, an honest
player on yet another address sends feedback, renames themselves and founds a guild, and the script says whether each
went through.

Run it against a release server of its own, on loopback:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data /tmp/load-store --listen 127.0.0.1:8600 &
    tools/load/shared-places.py --server 127.0.0.1:8600 --store /tmp/load-store

Every figure is bounded and the script stops by itself.
"""

import asyncio
import json
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
import player


async def send_feedback(one, size, most):
    """Messages and bytes kept, sending until the server says no."""
    kept = await one.SendFeedback(size, most)
    return kept, kept * size


async def rename_self(one, tag, count):
    """How many of the names took effect: the reply is the name that holds."""
    taken = 0
    for rename in range(count):
        wanted = f"P{tag[-6:]}{one.account % 1000}r{rename}"[:20]
        status, body = await one.AskText("playerprofile/setMyDisplayName", wanted)
        taken += status == 200 and body == wanted
    return taken


async def rename_guild(one, tag, count):
    """Whether the guild was founded, and how many renames took effect."""
    status, guild = await one.Ask("guilds/create", {"name": f"G{tag[-6:]}{one.account}", "joinPolicy": "Open"})
    if status != 200 or not isinstance(guild, int):
        return 0, 0
    taken = 0
    for rename in range(count):
        wanted = f"G{tag[-6:]}{one.account}r{rename}"
        status, name = await one.AskText("guilds/changeName", json.dumps({"guildId": guild, "newName": wanted}))
        taken += status == 200 and name == wanted
    return 1, taken


async def move_progress(one, tag, count):
    """How many moves took effect, each from the id that the last one reached."""
    moved, current = 0, one.social_id
    for move in range(count):
        wanted = f"{one.social_id}-m{move}"
        if await one.MoveProgress(current, wanted):
            moved, current = moved + 1, wanted
    return moved


async def prove_devices(args, tag):
    """How many proofs the server took, and the seconds they took."""
    one = player.Player(args.server, player.Address(args.first_address, args.addresses + 3), f"places-{tag}-devices")
    await one.LogIn()
    secret = one.token.split(".", 1)[0]
    valid = 0

    async def prove(lane):
        nonlocal valid
        http = player.Http(args.server, one.source)
        for device in range(lane, args.devices, 8):
            status, reply = await http.Post("social/verify", {"id": one.social_id, "token": f"{secret}.d{device}"})
            valid += bool(reply and reply.get("valid"))
        http.Close()

    started = time.monotonic()
    await asyncio.gather(*(prove(lane) for lane in range(8)))
    one.http.Close()
    return valid, time.monotonic() - started


async def play(args, tag, index):
    source = player.Address(args.first_address, index // args.accounts)
    one = player.Player(args.server, source, f"places-{tag}-{index}")
    await one.LogIn()
    try:
        feedback = await send_feedback(one, args.feedback_bytes, args.feedback_tries)
        names = await rename_self(one, tag, args.renames)
        guilds = await rename_guild(one, tag, args.renames)
        moves = await move_progress(one, tag, args.moves)
        return feedback, names, guilds, moves
    finally:
        one.http.Close()


async def wide_list(args, tag, path, build):
    """The seconds that an honest player's request waited behind one long list, and that list's answer."""
    asker = player.Player(args.server, player.Address(args.first_address, args.addresses), f"places-{tag}-tiles")
    honest = player.Player(args.server, player.Address(args.first_address, args.addresses + 1), f"places-{tag}-time")
    await asker.LogIn()
    await honest.LogIn()
    body = await build(asker)
    wide = asyncio.create_task(asker.Ask(path, body))
    await asyncio.sleep(0.05)
    started = time.monotonic()
    await honest.Ask("pachinko/getProgress")
    waited = time.monotonic() - started
    status, reply = await wide
    answer = reply.get("errorCode", status) if isinstance(reply, dict) and "errorCode" in reply else status
    asker.http.Close()
    honest.http.Close()
    return waited, answer


async def honest_after(args, tag):
    one = player.Player(args.server, player.Address(args.first_address, args.addresses + 2), f"places-{tag}-honest")
    await one.LogIn()
    status, sent = await one.Ask("playerfeedback/upload", {"message": "The third boss is too hard"})
    status, name = await one.AskText("playerprofile/setMyDisplayName", "Honest Player")
    status, guild = await one.Ask("guilds/create", {"name": f"Honest {tag[-6:]}", "joinPolicy": "Open"})
    one.http.Close()
    return bool(sent.get("success")), name == "Honest Player", isinstance(guild, int)


async def main():
    parser = player.Arguments(__doc__)
    parser.add_argument("--store", help="the server's --data folder, to show what the store grew by")
    parser.add_argument("--addresses", type=int, default=4)
    parser.add_argument("--accounts", type=int, default=20, help="accounts per address")
    parser.add_argument("--feedback-bytes", type=int, default=3000)
    parser.add_argument("--feedback-tries", type=int, default=40, help="feedback sent per account at most")
    parser.add_argument("--renames", type=int, default=30)
    parser.add_argument("--moves", type=int, default=10)
    parser.add_argument("--devices", type=int, default=10_000)
    parser.add_argument("--tiles", type=int, default=300_000)
    parser.add_argument("--gear", type=int, default=150_000)
    parser.add_argument("--first-address", default="127.0.4.1")
    args = player.Loopback(parser.parse_args())
    if not (0 < args.addresses <= 16 and 0 < args.accounts <= 20 and 0 < args.feedback_bytes <= 8000
            and 0 <= args.feedback_tries <= 100 and 0 <= args.renames <= 100 and 0 <= args.moves <= 100
            and 0 <= args.devices <= 50_000 and 0 < args.tiles <= 400_000 and 0 < args.gear <= 200_000):
        parser.error("the run is bounded: 16 addresses, 20 accounts each, 100 tries, 50,000 devices, 400,000 tiles")

    tag = player.RunTag()
    before = backend.folder_bytes(args.store) if args.store else 0
    started = time.monotonic()
    results = await asyncio.gather(*(play(args, tag, index) for index in range(args.addresses * args.accounts)))
    accounts = len(results)
    messages = sum(feedback[0] for feedback, _, _, _ in results)
    feedback_bytes = sum(feedback[1] for feedback, _, _, _ in results)
    names = sum(taken for _, taken, _, _ in results)
    guilds = sum(guild[0] for _, _, guild, _ in results)
    guild_names = sum(guild[1] for _, _, guild, _ in results)
    moves = sum(moved for _, _, _, moved in results)
    print(f"{args.addresses} addresses x {args.accounts} accounts, {time.monotonic() - started:.0f} s", flush=True)
    print(f"feedback kept: {messages} messages, {player.Megabytes(feedback_bytes)}", flush=True)
    print(f"display names taken: {names} of {accounts * args.renames}", flush=True)
    print(f"guilds founded: {guilds} of {accounts}; renames taken: {guild_names} of {accounts * args.renames}",
          flush=True)
    print(f"progress moved: {moves} of {accounts * args.moves}", flush=True)
    if args.store:
        print(f"store grew by {player.Megabytes(backend.folder_bytes(args.store) - before)}", flush=True)
    if args.devices:
        grown = backend.folder_bytes(args.store) if args.store else 0
        valid, seconds = await prove_devices(args, tag)
        print(f"{args.devices} device proofs of one id: {valid} valid in {seconds:.0f} s"
              + (f"; store grew by {player.Megabytes(backend.folder_bytes(args.store) - grown)}" if args.store else ""),
              flush=True)
    async def tiles(asker):
        status, event = await asker.Ask("liberationMap/getEventData")
        positions = event["AllTilesHexPositions"]
        return {"HexPositions": (positions * (args.tiles // len(positions) + 1))[: args.tiles]}

    async def gear(asker):
        return {"virtualItemNameList": ["GEAR.TwigSword_1"] * args.gear}

    waited, answer = await wide_list(args, tag, "liberationMap/getTileDetails", tiles)
    print(f"a list of {args.tiles} tiles: answered {answer}; an honest request meanwhile waited {waited:.2f} s",
          flush=True)
    waited, answer = await wide_list(args, f"{tag}g", "gear/retrieveGearMetaData", gear)
    print(f"a list of {args.gear} repeats of one piece of gear: answered {answer}; an honest request meanwhile waited "
          f"{waited:.2f} s", flush=True)
    sent, renamed, founded = await honest_after(args, tag)
    print(f"then a player on another address: feedback sent {sent}, renamed {renamed}, guild founded {founded}",
          flush=True)


if __name__ == "__main__":
    asyncio.run(main())
