#!/usr/bin/env python3
"""What wrong secrets from many fresh addresses cost the server, and an honest player beside them.

The script starts each server that it is given (--binary, and --baseline beside it) on a fresh data folder of its
own, one after the other, and does the same to each, so that both sets of figures come from one run:
  - alone: an honest player on an address of its own asks for its pachinko progress every --gap milliseconds for
    --seconds, timing each answer;
  - fill: fresh addresses (127.B.x.y, one each) each log in once to one account with a wrong secret, --parallel at a
    time, until --keys addresses have guessed; the server remembers each address's wrong secrets, and the id's. The
    time that the first --first-keys took, and all of them, is printed, and then each block of --first-keys in turn:
    its time, the server's processor time in it and the guessers', and how long the server was ready but waited for
    a processor that other work on the machine held. The guesses come from --guessers processes, so that the server,
    not the script, sets the fill's pace: a process of this script spends more of a processor on a guess than the
    server does, and a fill from one alone would time the script;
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
import collections
import json
import multiprocessing
import os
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


def process_state(pid):
    """The state letter of process `pid` ("R", "S", "Z" ...)."""
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0]


def waited_for_processor(pid):
    """How long the threads of process `pid` have been ready to run while others had the processors, in seconds: the
    part of a block's time that other work on the machine took."""
    tasks = f"/proc/{pid}/task"
    waited = 0
    for thread in os.listdir(tasks):
        with open(f"{tasks}/{thread}/schedstat") as stat:
            waited += int(stat.read().split()[1])
    return waited / 1e9


async def guess_share(server, victim, addresses, parallel, deadline, counted):
    """A guesser's share of the fill: each of its addresses guesses once, `parallel` at a time, until the deadline;
    each answer adds one to `counted`, shared with the other guessers. Answers the answers counted."""
    body = json.dumps({"raveUserID": victim, "raveAccessToken": "a-wrong-guess.thief"}).encode()
    sources = iter(addresses)
    answers = collections.Counter()

    async def worker():
        for source in sources:
            if time.monotonic() >= deadline:
                return
            answers[await guess(server, source, body)] += 1
            with counted.get_lock():
                counted.value += 1

    await asyncio.gather(*(worker() for _ in range(parallel)))
    return answers


def guesser(server, victim, addresses, parallel, seconds, ready, go, counted, results):
    ready.put(True)
    go.wait(60)
    deadline = time.monotonic() + seconds
    results.put(asyncio.run(guess_share(server, victim, addresses, parallel, deadline, counted)))


def fill(args, server, victim, addresses, pid):
    """Every address guesses once, --parallel at a time among --guessers processes. Answers how long the first
    --first-keys and all took, each block of --first-keys in turn as (seconds, the server's processor seconds, the
    guessers', the server's wait for a processor), how many guessed, and the answers counted."""
    context = multiprocessing.get_context("fork")
    counted, ready, go, results = context.Value("q", 0), context.Queue(), context.Event(), context.Queue()
    parallel = [args.parallel // args.guessers + (n < args.parallel % args.guessers) for n in range(args.guessers)]
    guessers = [context.Process(target=guesser, daemon=True,
                                args=(server, victim, addresses[n::args.guessers], parallel[n], args.fill_seconds,
                                      ready, go, counted, results))
                for n in range(args.guessers)]
    for process in guessers:
        process.start()

    def processor():
        return (player.CpuSeconds(pid), sum(player.CpuSeconds(process.pid) for process in guessers),
                waited_for_processor(pid))

    def ended():
        # Read from /proc, as `is_alive` would reap a guesser that has ended, and its processor time with it: one
        # that has ended stays a zombie, and readable, until it is joined.
        return all(process_state(process.pid) == "Z" for process in guessers)

    # The clock starts once every guesser stands ready, so that starting the processes is not timed as the server's.
    for _ in guessers:
        ready.get(timeout=60)
    blocks, marks = [], {}
    last = processor()
    started = mark_at = time.monotonic()
    deadline = started + args.fill_seconds
    go.set()
    while True:
        time.sleep(0.002)
        done, now = counted.value, time.monotonic()
        while done >= args.first_keys * (len(blocks) + 1):
            used = processor()
            blocks.append((now - mark_at, *(figure - before for figure, before in zip(used, last))))
            mark_at, last = now, used
            marks.setdefault("first", now - started)
        # A guess still under way at the deadline is given the time that one guess may take at most.
        if done >= len(addresses) or ended() or now > deadline + 40:
            break
    marks["all"] = now - started
    answers = sum((results.get(timeout=60) for _ in guessers), collections.Counter())
    for process in guessers:
        process.join(10)
    return marks, blocks, counted.value, answers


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
    marks, blocks, done, answers = fill(args, args.listen, victim.social_id, filling, server.pid)
    counted = ", ".join(f"{status}: {count}" for status, count in sorted(answers.items(), key=str))
    first = f"{marks['first']:.2f} s" if "first" in marks else "not reached"
    times = f", {marks['all'] / marks['first']:.2f} times as long" if "first" in marks else ""
    print(f"  fill: {args.first_keys} addresses guessed in {first}, {done} in {marks['all']:.2f} s{times} "
          f"(answered {counted})", flush=True)
    for name, column in (("took", 0), ("the server's processor", 1), ("the guessers' processors", 2),
                         ("the server waited for a processor", 3)):
        print(f"    each {args.first_keys} in turn, {name}: " + " ".join(f"{block[column]:.2f}" for block in blocks)
              + " s", flush=True)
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
    parser.add_argument("--guessers", type=int, default=4, help="processes that share the fill's guesses")
    parser.add_argument("--fill-seconds", type=float, default=240, help="the fill stops after this long at most")
    parser.add_argument("--rate", type=float, default=100, help="guesses a second of the stream")
    parser.add_argument("--seconds", type=float, default=10, help="length of the alone and stream phases")
    player.AddGap(parser)
    parser.add_argument("--honest-address", default="127.0.11.2")
    args = parser.parse_args()
    backend.check_loopback(args.listen)
    if not (0 < args.first_keys <= args.keys and args.keys + args.rate * args.seconds <= 64_000
            and 0 < args.guessers <= min(args.parallel, 8) and 0 < args.parallel <= 128 and 0 < args.fill_seconds <= 600
            and 0 < args.rate <= 1000 and 0 < args.seconds <= 60 and 5 <= args.gap <= 1000):
        parser.error("the run is bounded: 64,000 fresh addresses in all, 128 at once from at most 8 processes, 600 s "
                     "of fill, 1,000 guesses a second and 60 s a phase")
    backend.on_each_server(args, "wrong-secrets-", lambda server: measure(args, server))


if __name__ == "__main__":
    main()
