#!/usr/bin/env python3
"""How honest players fare over TLS while a crowd only opens connections, finishes their handshakes and closes them.

A server that speaks TLS does the work of each handshake (for an RSA certificate, a signature of about a millisecond)
on its one thread. Beside a crowd that does nothing but handshakes, back to back, as fast as it can, this script
times two honest players through these phases of --seconds each, in this order:
  - alone: nobody else connects;
  - one: --processes processes of --connections connections each, all from one address, each connection opened,
    its handshake finished and closed, and opened again at once;
  - many: --many-processes processes of --many-connections connections each, spread over --addresses addresses.
The honest player, logged in before on an address of its own, asks a cheap request (its pachinko progress) every
--gap milliseconds on one kept TLS connection; a newcomer, each from a fresh address, opens a new connection once a
second, logs in (which makes its account) and says hello, as the game does on its first start. Each phase prints the
honest player's median, 95th percentile and slowest answer, the newcomers' median and slowest login, and the
handshakes that the crowd finished. The crowd runs at a lower priority than the honest players, so that the script's
own work shows as little as it can in their times.

Run it against a release server of its own, on loopback, on a fresh data folder, with a certificate of its own
making (an RSA one, as its handshakes cost the most):

    tools/build release glimmets-server -j3
    dir=$(mktemp -d); openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=load -out $dir/cert.pem
        -keyout $dir/key.pem                                          # one command
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600
        --certificate $dir/cert.pem --key $dir/key.pem &              # one command
    tools/load/handshakes.py --server https://127.0.0.1:8600

Each newcomer makes one account, from an address of its own picked for the run (127.B.x.y). Every loop is bounded in
count and time, the script only talks to loopback and stops by itself.
"""

import asyncio
import collections
import os
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import player

async def crowd(args, sources, count, until):
    """`count` connections from `sources` in turn, each opened, its handshake finished and closed, again and again
    until the deadline; answers how many handshakes finished and how many failed."""
    answers = collections.Counter()

    async def churn(source):
        for _ in range(1 << 30):
            if time.monotonic() >= until:
                return
            try:
                _, writer = await asyncio.wait_for(player.Connect(args.server, source),
                                                   max(0.1, until - time.monotonic()))
                answers["finished"] += 1
                writer.close()
            except (OSError, asyncio.TimeoutError, asyncio.IncompleteReadError):
                answers["failed"] += 1
                await asyncio.sleep(0.05)

    await asyncio.gather(*(churn(sources[index % len(sources)]) for index in range(count)))
    return answers


async def newcomers(args, sources, tag, until):
    """One newcomer a second, each from the next of `sources`: its login and hello on a new connection, timed in
    milliseconds; answers the times and the logins that failed."""
    times, failed = [], 0
    for index, source in enumerate(sources):
        began = time.monotonic()
        if began >= until:
            break
        one = player.Player(args.server, source, f"handshakes-{tag}-{index}")
        try:
            await asyncio.wait_for(one.LogIn(), 30)
            times.append((time.monotonic() - began) * 1000)
        except (OSError, RuntimeError, player.Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
            failed += 1
        one.http.Close()
        await asyncio.sleep(max(0.0, began + 1 - time.monotonic()))
    return times, failed


def phase(args, name, session, sources, newcomer_sources, tag, processes, connections):
    """Runs the crowd's processes and the honest players' side by side, and prints what they saw."""

    async def honest(until):
        return await asyncio.gather(player.Probe(args.server, args.honest_address, session, until, args.gap),
                                    newcomers(args, newcomer_sources, tag, until))

    (times, (logins, failed)), tallies = player.BesideCrowd(honest, args.seconds, crowd,
                                                            [(args, sources, connections)] * processes)
    answers = sum(tallies, collections.Counter())
    load = os.getloadavg()[0]
    crowd_line = (f"; the crowd finished {answers['finished']} handshakes ({answers['finished'] / args.seconds:.0f} a "
                  f"second), {answers['failed']} failed" if processes else "")
    print(f"{name}: honest HTTP {player.Percentiles(times, '')}; newcomers' TLS login"
          f" {player.Percentiles(logins, '')}, {failed} failed"
          f"{crowd_line}; load average {load:.1f}", flush=True)


def main():
    parser = player.Arguments(__doc__, server="https://127.0.0.1:8600", help="the server, as https://127.0.0.1:PORT")
    parser.add_argument("--seconds", type=float, default=10, help="length of each phase")
    player.AddGap(parser)
    parser.add_argument("--processes", type=int, default=4, help="processes of the crowd from one address")
    parser.add_argument("--connections", type=int, default=16, help="connections of each of those processes")
    parser.add_argument("--many-processes", type=int, default=6, help="processes of the crowd from many addresses")
    parser.add_argument("--many-connections", type=int, default=64, help="connections of each of those processes")
    parser.add_argument("--addresses", type=int, default=40, help="addresses of the crowd from many")
    parser.add_argument("--honest-address", default="127.0.8.1")
    parser.add_argument("--phases", default="alone,one,many", help="which of alone, one and many to run, in that order")
    parser.add_argument("--settle", type=float, default=60,
                        help="seconds to wait at most, before each phase, for the server to serve what is left")
    args = parser.parse_args()
    if not args.server.startswith("https://"):
        parser.error("the script measures TLS handshakes: give the server as https://...")
    player.Loopback(args)
    if not (0 < args.seconds <= 60 and 5 <= args.gap <= 1000 and 0 < args.processes <= 8
            and 0 < args.connections <= 64 and 0 < args.many_processes <= 8 and 0 < args.many_connections <= 64
            and 0 < args.addresses <= 200 and 0 <= args.settle <= 300):
        parser.error("the run is bounded: 60 s a phase, 8 processes of 64 connections, 200 addresses")

    tag = player.RunTag()
    session = asyncio.run(player.Session(args.server, args.honest_address, f"handshakes-{tag}-honest"))
    wanted = args.phases.split(",")
    # The crowd's addresses, then a fresh one for every newcomer of every phase.
    each = int(args.seconds + 2)
    _, addresses = player.CrowdAddresses(args.addresses + each * len(wanted))
    crowd_sources, fresh = addresses[: args.addresses], addresses[args.addresses :]
    phases = {"alone": ("alone", [], 0, 0),
              "one": (f"{args.processes} x {args.connections} handshakes from one address", crowd_sources[:1],
                      args.processes, args.connections),
              "many": (f"{args.many_processes} x {args.many_connections} handshakes from {args.addresses} addresses",
                       crowd_sources, args.many_processes, args.many_connections)}
    for index, name in enumerate(wanted):
        title, sources, processes, connections = phases[name]
        if not asyncio.run(player.Settle(args.server, args.honest_address, session, args.settle)):
            print(f"the server was still busy after {args.settle:.0f} s", flush=True)
        phase(args, title, session, sources, fresh[index * each : (index + 1) * each], f"{tag}-{name}", processes,
              connections)


if __name__ == "__main__":
    main()
