#!/usr/bin/env python3
"""What wrong secrets from many fresh addresses cost the server, and an honest player beside them.

The script starts each server that it is given (--binary, and --baseline beside it) on a fresh data folder of its
own, one after the other, and does the same to each, so that both sets of figures come from one run:
  - alone: an honest player on an address of its own asks for its pachinko progress every --gap milliseconds for
    --seconds, timing each answer;
  - fill: fresh addresses (127.B.x.y, one each) each log in once to one account with a wrong secret, --parallel at a
    time, until --keys addresses have guessed; the server remembers each address's wrong secrets, and the id's. The
    time that the first --first-keys took, and all of them, is printed;
  - stream: with those remembered, --rate more fresh addresses a second each guess once for --seconds, while the
    honest player asks as before. The honest player's times and the server's share of a processor are printed.
The load average is printed at each server's start and end.

    tools/build release glimmets-server -j3
    tools/load/wrong-secrets.py --binary build/release/bin/glimmets-server --baseline /path/to/main/glimmets-server

Every phase is bounded in count and in time (--fill-seconds for the fill), and the script stops the servers that it
started.
"""

import argparse
import asyncio
import json
import random
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
import player

def fresh_addresses(count):
    """`count` loopback addresses of a block of their own (127.B.x.y, 254 to a row), none of an earlier run's."""
    block = random.randint(100, 254)
    return [f"127.{block}.{n // 254 + 1}.{n % 254 + 1}" for n in range(count)]


async def guess(server, source, body):
    """One login with a wrong secret on a connection of its own; answers the status, or None when cut."""
    writer = None
    try:
        reader, writer = await player.Connect(server, source)
        status, _, _ = await asyncio.wait_for(
            player.Post(reader, writer, server, "login/ambsession", body, {}), 30)
        return status
    except (OSError, player.Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
        return None
    finally:
        if writer is not None:
            writer.close()


async def fill(args, server, victim, addresses):
    """Every address guesses once, --parallel at a time; answers when the first --first-keys and all had answered,
    and the answers counted."""
    body = json.dumps({"raveUserID": victim, "raveAccessToken": "a-wrong-guess.thief"}).encode()
    started = time.monotonic()
    deadline = started + args.fill_seconds
    answers = {}
    marks = {}
    next_index = 0
    done = 0

    async def worker():
        nonlocal next_index, done
        while next_index < len(addresses) and time.monotonic() < deadline:
            source = addresses[next_index]
            next_index += 1
            status = await guess(server, source, body)
            answers[status] = answers.get(status, 0) + 1
            done += 1
            if done == args.first_keys:
                marks["first"] = time.monotonic() - started

    await asyncio.gather(*(worker() for _ in range(args.parallel)))
    marks["all"] = time.monotonic() - started
    return marks, done, answers


async def stream(args, server, victim, addresses, until):
    """--rate guesses a second, each from the next fresh address, until the deadline."""
    body = json.dumps({"raveUserID": victim, "raveAccessToken": "a-wrong-guess.thief"}).encode()
    pending = set()
    sent = 0
    started = time.monotonic()
    while time.monotonic() < until and sent < len(addresses):
        due = started + sent / args.rate
        await asyncio.sleep(max(0.0, due - time.monotonic()))
        task = asyncio.ensure_future(guess(server, addresses[sent], body))
        pending.add(task)
        task.add_done_callback(pending.discard)
        sent += 1
    if pending:
        await asyncio.wait(pending, timeout=30)
    return sent


async def honest_beside(args, server, honest, addresses, victim, pid):
    """The honest player's times over --seconds, with the stream of guesses beside it when `addresses` is given, and
    the server's share of a processor meanwhile."""
    until = time.monotonic() + args.seconds
    cpu_before, wall_before = player.CpuSeconds(pid), time.monotonic()
    work = [player.Probe(server, args.honest_address, honest.game_session, until, args.gap)]
    if addresses:
        work.append(stream(args, server, victim, addresses, until))
    results = await asyncio.gather(*work)
    share = (player.CpuSeconds(pid) - cpu_before) / (time.monotonic() - wall_before)
    return results[0], (results[1] if addresses else 0), share


def measure(args, server):
    tag = player.RunTag()
    victim = backend.Player(args.listen, f"secrets-{tag}-victim", "127.0.0.1")
    victim.log_in()
    victim.close()
    honest = backend.Player(args.listen, f"secrets-{tag}-honest", args.honest_address)
    honest.log_in()
    honest.close()
    addresses = fresh_addresses(args.keys + int(args.rate * args.seconds) + 1)
    filling, streaming = addresses[: args.keys], addresses[args.keys :]

    times, _, share = asyncio.run(honest_beside(args, args.listen, honest, [], victim.social_id, server.pid))
    print(f"  alone: honest {player.Percentiles(times)}; the server used {share:.0%} of a processor", flush=True)
    marks, done, answers = asyncio.run(fill(args, args.listen, victim.social_id, filling))
    counted = ", ".join(f"{status}: {count}" for status, count in sorted(answers.items(), key=str))
    first = f"{marks['first']:.1f} s" if "first" in marks else "not reached"
    print(f"  fill: {args.first_keys} addresses guessed in {first}, {done} in {marks['all']:.1f} s "
          f"(answered {counted})", flush=True)
    times, sent, share = asyncio.run(
        honest_beside(args, args.listen, honest, streaming, victim.social_id, server.pid))
    print(f"  stream of {args.rate:g} guesses a second ({sent} sent): honest {player.Percentiles(times)}; the server "
          f"used {share:.0%} of a processor", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    backend.add_binaries(parser, "127.0.0.1:8661")
    parser.add_argument("--keys", type=int, default=60_000, help="fresh addresses that each guess once")
    parser.add_argument("--first-keys", type=int, default=5_000, help="the count at which the fill is timed first")
    parser.add_argument("--parallel", type=int, default=32, help="guesses of the fill under way at once")
    parser.add_argument("--fill-seconds", type=float, default=240, help="the fill stops after this long at most")
    parser.add_argument("--rate", type=float, default=100, help="guesses a second of the stream")
    parser.add_argument("--seconds", type=float, default=10, help="length of the alone and stream phases")
    player.AddGap(parser)
    parser.add_argument("--honest-address", default="127.0.11.2")
    args = parser.parse_args()
    backend.check_loopback(args.listen)
    if not (0 < args.first_keys <= args.keys and args.keys + args.rate * args.seconds <= 64_000
            and 0 < args.parallel <= 128 and 0 < args.fill_seconds <= 600 and 0 < args.rate <= 1000
            and 0 < args.seconds <= 60 and 5 <= args.gap <= 1000):
        parser.error("the run is bounded: 64,000 fresh addresses in all, 128 at once, 600 s of fill, 1,000 guesses "
                     "a second and 60 s a phase")
    backend.on_each_server(args, "wrong-secrets-", lambda server: measure(args, server))


if __name__ == "__main__":
    main()
