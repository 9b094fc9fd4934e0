#!/usr/bin/env python3
"""How much memory the server holds for players who ask for large replies and never read them.

Accounts finish three battles, a minute apart, as the server asks of an account before it may keep more than a new
one, fill their records up to what an account may keep (2 MB), in records of 100 bytes by default, then several connections of each ask loadData, the
largest reply there is, and read nothing of it. The server's resident memory is shown before, while they wait, and
for --hold seconds after, sampled every 10 s; then the connections are closed and the script ends.

Run it against a release server of its own, on loopback, and give it the server's process id:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data /tmp/load-store --listen 127.0.0.1:8600 &
    tools/load/unread-replies.py --server 127.0.0.1:8600 --pid $!

By default 8 accounts from 4 addresses (127.0.2.1 upward, 2 accounts each) and 16 connections per account, as many
as an account may hold.
Every figure is bounded and the script stops by itself.
"""

import socket
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
from player import AddBattles, AddPid, Address, Arguments, Loopback, Megabytes, ResidentBytes, RunTag


def fill_records(player, record_bytes):
    """Saves records until the account holds as much as it may, in large batches and then in ever smaller ones."""
    count = 0
    for batch in (2000, 200, 20, 1):
        while True:
            records = [(f"LoadRecord.{count + i}", b"r" * record_bytes) for i in range(batch)]
            envelope, _ = player.save(records=records)
            if "reply" not in envelope:
                break
            count += batch
    return count


def ask_and_never_read(args, player):
    """A connection that asks for the player's records and leaves the reply unread."""
    connection = socket.create_connection(
        (player.host, player.port), timeout=30, source_address=(player.address, 0)
    )
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    connection.sendall(player.raw_session_request("loadData"))
    return connection


def answers(connections):
    """How many of each status the connections were answered with, looking at the heads without reading them."""
    counts = {}
    for connection in connections:
        try:
            head = connection.recv(12, socket.MSG_PEEK).decode(errors="replace")
        except OSError as error:
            head = type(error).__name__
        status = head[9:12] if head.startswith("HTTP/1.1 ") else head or "closed"
        counts[status] = counts.get(status, 0) + 1
    return ", ".join(f"{count} x {status}" for status, count in sorted(counts.items()))


def main():
    parser = Arguments(__doc__)
    AddPid(parser, required=True)
    parser.add_argument("--addresses", type=int, default=4)
    parser.add_argument("--accounts-per-address", type=int, default=2)
    parser.add_argument("--connections", type=int, default=16, help="per account")
    parser.add_argument("--first-address", default="127.0.2.1")
    parser.add_argument("--record-bytes", type=int, default=100, help="the size of each record that fills an account")
    parser.add_argument("--hold", type=int, default=120, help="seconds to keep the connections unread")
    AddBattles(parser)
    args = Loopback(parser.parse_args())
    if not 0 < args.addresses <= 16 or not 0 < args.accounts_per_address <= 10 or not 0 < args.connections <= 16:
        parser.error("the run is bounded: at most 16 addresses, 10 accounts each and 16 connections per account")
    if not 0 < args.record_bytes <= 1 << 20:
        parser.error("--record-bytes is at most 1 MB")
    if not 0 <= args.hold <= 600 or not 0 <= args.battles <= 5:
        parser.error("--hold is at most 600 s, and --battles 5")

    tag = RunTag()
    players = []
    for address in range(args.addresses):
        for account in range(args.accounts_per_address):
            source = Address(args.first_address, address)
            player = backend.Player(args.server, f"unread-{tag}-{address}-{account}", source)
            player.log_in()
            players.append(player)
    backend.finish_battles(players, args.battles)
    for player in players:
        records = fill_records(player, args.record_bytes)
        _, size = player.call("loadData")
        print(f"{player.social_id} from {player.address}: {records} records, loadData {Megabytes(size)}",
              flush=True)

    before = ResidentBytes(args.pid)
    print(f"before: resident {Megabytes(before)}", flush=True)
    connections = [ask_and_never_read(args, player) for player in players for _ in range(args.connections)]
    time.sleep(5)
    during = ResidentBytes(args.pid)
    print(f"{len(connections)} connections waiting: resident {Megabytes(during)}, "
          f"growth {Megabytes(during - before)}; answered {answers(connections)}", flush=True)
    peak = during
    started = time.monotonic()
    while time.monotonic() - started < args.hold:
        time.sleep(10)
        now = ResidentBytes(args.pid)
        peak = max(peak, now)
        print(f"  {time.monotonic() - started:.0f} s: resident {Megabytes(now)}", flush=True)
    print(f"peak growth {Megabytes(peak - before)}", flush=True)
    for connection in connections:
        connection.close()
    for player in players:
        player.close()


if __name__ == "__main__":
    main()
