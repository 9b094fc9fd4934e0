#!/usr/bin/env python3
"""Whether an operator sees, within a minute, the address behind a crowd that the server's bounds turn away.

From one fresh loopback address, 30 accounts log in, more than an address may make at once (20), so that the last 10
are refused "TooManyAccounts"; the accounts let in then flood the global chat with lines as fast as they can for
--seconds. Meanwhile the script reads the server's log of bounds (bounds.log in its data folder, --data) until a line
names the address, for at most a minute, and prints the lines that name it, how long the first took to appear after
the first refusal, and how large the log has grown. With --output, the server's output (saved to that file) is
searched too.

Every player connects as the game does (player.py). The script talks only to loopback addresses and stops by itself.

    tools/build release glimmets-server -j3
    data=$(mktemp -d)
    build/release/bin/glimmets-server --data "$data" --listen 127.0.0.1:8600 2>"$data/output" &
    tools/load/bound-log.py --data "$data" --output "$data/output"
"""

import asyncio
import json
import os
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import Arguments, Closed, CrowdAddresses, LoadAverage, Now, Player, RunOnLoopback

LineLength = 200
# How long the log is watched for the address, at most.
WatchSeconds = 60


def Naming(path, address):
    """The lines of the file that name the address, or none when there is no such file."""
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            lines = [line.rstrip("\n") for line in log]
    except OSError:
        return []
    return [line for line in lines if f"address={address} " in line + " "]


async def LogInAll(server, address, block, count):
    """Logs `count` new accounts in from `address`, one after another; answers those let in, the codes of the
    refused ones, and when the first was refused."""
    players, refused, first_refusal = [], [], None
    for number in range(count):
        player = Player(server, address, f"bound-log-{block}-{number}")
        status, reply = await player.http.Post("login/ambsession",
                                               {"raveUserID": player.social_id, "raveAccessToken": player.token})
        player.http.Close()
        if status == 200:
            await player.LogIn()
            player.http.Close()
            players.append(player)
        else:
            refused.append(reply.get("errorCode") if isinstance(reply, dict) else status)
            first_refusal = first_refusal or Now()
    return players, refused, first_refusal


async def Flood(players, seconds):
    """Each player says lines in the global room as fast as it can write them, for `seconds`; answers the lines
    written and the sockets that the server closed."""
    said, cut = 0, 0
    deadline = Now() + seconds

    async def Speak(player, number):
        nonlocal said, cut
        try:
            socket = await player.OpenChat()
        except (Closed, OSError):
            cut += 1
            return
        body = f"flood {number} " + "x" * LineLength
        try:
            while Now() < deadline:
                socket.SendText(json.dumps({"op": "say", "body": body}))
                said += 1
                await asyncio.sleep(0.01)
        except (Closed, OSError):
            cut += 1
        socket.Close()

    await asyncio.gather(*(Speak(player, number) for number, player in enumerate(players)))
    return said, cut


async def Watch(paths, address, since):
    """Reads the files until one names the address, for at most a minute after `since`; answers when it did."""
    while Now() - since < WatchSeconds:
        if any(Naming(path, address) for path in paths):
            return Now()
        await asyncio.sleep(0.25)
    return None


async def Main(arguments):
    log = os.path.join(arguments.data, "bounds.log")
    paths = [log] + ([arguments.output] if arguments.output else [])
    block, (address,) = CrowdAddresses(1)
    print(f"address {address}: {arguments.accounts} new accounts, then a flood of the global chat for"
          f" {arguments.seconds:.0f} s; load average {LoadAverage()}")
    began = Now()
    players, refused, first_refusal = await LogInAll(arguments.server, address, block, arguments.accounts)
    codes = {code: refused.count(code) for code in set(refused)}
    print(f"  accounts let in {len(players)}, refused {len(refused)} {codes}")
    flood = asyncio.ensure_future(Flood(players, arguments.seconds))
    seen = await Watch(paths, address, first_refusal or began)
    said, cut = await flood
    print(f"  chat lines written {said}, chat sockets cut {cut}")
    if seen is None:
        print(f"  no line names {address} within {WatchSeconds} s")
    else:
        print(f"  first line naming {address}: {seen - (first_refusal or began):.2f} s after the first refusal")
    await asyncio.sleep(arguments.settle)
    for path in paths:
        lines = Naming(path, address)
        size = os.path.getsize(path) if os.path.exists(path) else 0
        print(f"  {path}: {size} bytes, {len(lines)} line(s) naming {address}")
        for line in lines[:arguments.show]:
            print(f"    {line}")
    if seen is None:
        sys.exit(1)


if __name__ == "__main__":
    parser = Arguments(__doc__)
    parser.add_argument("--data", required=True, help="the server's data folder, which holds bounds.log")
    parser.add_argument("--output", help="a file that holds the server's output")
    parser.add_argument("--accounts", type=int, default=30)
    parser.add_argument("--seconds", type=float, default=15, help="how long the chat is flooded")
    parser.add_argument("--settle", type=float, default=11,
                        help="seconds to wait after the flood, so that the log sums its last repeats")
    parser.add_argument("--show", type=int, default=12, help="lines shown of each file")
    RunOnLoopback(Main, parser.parse_args())
