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

import argparse
import asyncio
import collections
import multiprocessing
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
import player

CheapPath = "pachinko/getProgress"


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


def crowd_process(args, sources, count, until, results):
    # The crowd's own work would stand on other machines: here it yields the processor to the server and the honest
    # players.
    os.nice(10)
    player.UseTls()
    results.put(asyncio.run(crowd(args, sources, count, until)))


async def honest(args, session, until):
    """The honest player's answer times, in milliseconds."""
    http = player.Http(args.server, args.honest_address)
    times = []
    while time.monotonic() < until:
        started = time.monotonic()
        try:
            status, _ = await asyncio.wait_for(http.Post(CheapPath, {}, session), 30)
            if status == 200:
                times.append((time.monotonic() - started) * 1000)
        except (OSError, player.Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
            http.Close()
        await asyncio.sleep(args.gap / 1000)
    http.Close()
    return times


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


def honest_process(args, session, sources, tag, start, until, results):
    player.UseTls()
    time.sleep(max(0.0, start - time.monotonic()))

    async def both():
        return await asyncio.gather(honest(args, session, until), newcomers(args, sources, tag, until))

    results.put(asyncio.run(both()))


def spread(times):
    times = sorted(times)
    if not times:
        return "no answer"
    p95 = times[min(len(times) - 1, int(len(times) * 0.95))]
    return f"median {statistics.median(times):.1f} ms, p95 {p95:.1f} ms, slowest {times[-1]:.1f} ms ({len(times)})"


def phase(args, name, session, sources, newcomer_sources, tag, processes, connections):
    """Runs the crowd's processes and the honest players' side by side, and prints what they saw."""
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    begins = time.monotonic() + 0.5
    until = begins + args.seconds
    workers = [context.Process(target=crowd_process, args=(args, sources, connections, until, results))
               for _ in range(processes)]
    honest_results = context.Queue()
    # The honest players start once the crowd has had a second to fill the server.
    prober = context.Process(target=honest_process, args=(args, session, newcomer_sources, tag,
                                                          begins + (1 if processes else 0), until, honest_results))
    for worker in workers + [prober]:
        worker.start()
    times, (logins, failed) = honest_results.get(timeout=args.seconds + 90)
    answers = collections.Counter()
    for _ in workers:
        answers.update(results.get(timeout=60))
    for worker in workers + [prober]:
        worker.join(timeout=30)
    load = os.getloadavg()[0]
    crowd_line = (f"; the crowd finished {answers['finished']} handshakes ({answers['finished'] / args.seconds:.0f} a "
                  f"second), {answers['failed']} failed" if processes else "")
    print(f"{name}: honest HTTP {spread(times)}; newcomers' TLS login {spread(logins)}, {failed} failed"
          f"{crowd_line}; load average {load:.1f}", flush=True)


async def settle(args, session):
    """Waits, at most --settle seconds, until the honest player is answered within 20 ms three times in a row."""
    http = player.Http(args.server, args.honest_address)
    until = time.monotonic() + args.settle
    quick = 0
    while quick < 3 and time.monotonic() < until:
        started = time.monotonic()
        try:
            await asyncio.wait_for(http.Post(CheapPath, {}, session), max(0.1, until - time.monotonic()))
            quick = quick + 1 if time.monotonic() - started < 0.02 else 0
        except (OSError, player.Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
            http.Close()
            quick = 0
        await asyncio.sleep(0.1)
    http.Close()
    return quick >= 3


async def log_in(args, tag):
    one = player.Player(args.server, args.honest_address, f"handshakes-{tag}-honest")
    await one.LogIn()
    one.http.Close()
    return one.session


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--server", default="https://127.0.0.1:8600")
    parser.add_argument("--seconds", type=float, default=10, help="length of each phase")
    parser.add_argument("--gap", type=float, default=20, help="milliseconds between the honest player's requests")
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
    backend.check_loopback(args.server)
    args.server = player.TakeScheme(args.server)
    if not (0 < args.seconds <= 60 and 5 <= args.gap <= 1000 and 0 < args.processes <= 8
            and 0 < args.connections <= 64 and 0 < args.many_processes <= 8 and 0 < args.many_connections <= 64
            and 0 < args.addresses <= 200 and 0 <= args.settle <= 300):
        parser.error("the run is bounded: 60 s a phase, 8 processes of 64 connections, 200 addresses")

    tag = backend.run_tag()
    session = asyncio.run(log_in(args, tag))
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
        if not asyncio.run(settle(args, session)):
            print(f"the server was still busy after {args.settle:.0f} s", flush=True)
        phase(args, title, session, sources, fresh[index * each : (index + 1) * each], f"{tag}-{name}", processes,
              connections)


if __name__ == "__main__":
    main()
