#!/usr/bin/env python3
"""How much of the disk the replies kept for repeated backend requests take.

Fresh accounts each log in many times (each login is a new session, as each start of the game is) and save large
changes on every session; the store's size is shown before, after the run, and after the run's sessions have ended.
A session ends when its account has logged in 16 times since (the server keeps 16 sessions per account), so with
--lapse the script logs each account in that many times more, saving nothing, and measures the store again once the
server has had time to give the space back.

Run it against a release server of its own, on loopback:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data /tmp/load-store --listen 127.0.0.1:8600 &
    tools/load/kept-replies.py --server 127.0.0.1:8600 --store /tmp/load-store --lapse

The accounts come from several loopback addresses (127.0.1.1 upward by default), 5 to an address, since the server
makes at most 20 new accounts per address in 3 minutes. Each account first finishes three battles, a minute apart,
as the server asks of an account before it keeps a full account's share of replies; --battles 0 measures new
accounts, whose saves of that many items are refused. Every figure is bounded: --accounts, --logins, --saves,
--items and --battles; the script stops by itself.
"""

import concurrent.futures
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
from player import AddBattles, Address, Arguments, Loopback, Megabytes, RunTag


def play(args, tag, index, saves):
    player = backend.Player(args.server, f"load-{tag}-{index}", Address(args.first_address, index // 5))
    items = [(f"GEAR.Load_{item}", 1) for item in range(args.items)]
    reply_bytes = 0
    try:
        for login in range(args.logins):
            player.log_in()
            if login == 0 and saves:
                backend.finish_battles([player], args.battles)
            for _ in range(saves):
                envelope, size = player.save(items=items)
                if "reply" not in envelope:
                    raise backend.RequestFailed(f"save refused: {envelope}")
                reply_bytes = max(reply_bytes, size)
    finally:
        player.close()
    return reply_bytes


def run(args, tag, saves, label):
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(args.accounts) as pool:
        replies = list(pool.map(lambda index: play(args, tag, index, saves), range(args.accounts)))
    print(f"{label}: {time.monotonic() - started:.0f} s; store {Megabytes(backend.folder_bytes(args.store))}"
          + (f"; largest reply {Megabytes(max(replies))}" if saves else ""), flush=True)


def main():
    parser = Arguments(__doc__)
    parser.add_argument("--store", required=True, help="the server's --data folder")
    parser.add_argument("--accounts", type=int, default=20)
    parser.add_argument("--logins", type=int, default=16)
    parser.add_argument("--saves", type=int, default=3, help="saves per login")
    parser.add_argument("--items", type=int, default=5000, help="item changes per save")
    AddBattles(parser, help="battles that each account finishes first, a minute apart, so that it keeps a full"
                            " account's share rather than a new one's (0 measures new accounts)")
    parser.add_argument("--first-address", default="127.0.1.1")
    parser.add_argument("--lapse", action="store_true", help="then end the run's sessions and measure again")
    parser.add_argument("--settle", type=int, default=30, help="seconds to wait before the last measure")
    args = Loopback(parser.parse_args())
    if not 0 < args.accounts <= 200 or not 0 < args.logins <= 64 or not 0 <= args.saves <= 10:
        parser.error("the run is bounded: at most 200 accounts, 64 logins and 10 saves each")
    if not 0 <= args.battles <= 5:
        parser.error("the run is bounded: at most 5 battles")

    tag = RunTag()
    before = backend.folder_bytes(args.store)
    print(f"before: store {Megabytes(before)}", flush=True)
    run(args, tag, args.saves, f"{args.accounts} accounts x {args.logins} logins x {args.saves} saves of {args.items} items")
    after = backend.folder_bytes(args.store)
    print(f"growth: {Megabytes(after - before)}", flush=True)
    if not args.lapse:
        return
    args.logins = 16
    run(args, tag, 0, "16 more logins each, ending the run's sessions")
    time.sleep(args.settle)
    ended = backend.folder_bytes(args.store)
    print(f"{args.settle} s after the sessions ended: store {Megabytes(ended)}, "
          f"growth {Megabytes(ended - before)}", flush=True)


if __name__ == "__main__":
    main()
