#!/usr/bin/env python3
"""How an honest player fares while others send saves of many changes that make their accounts no larger.

The script starts each server that it is given (--binary, and --baseline beside it) on a fresh data folder of its
own, one after the other, and runs the same phases against each, so that both sets of figures come from one run. An
honest player on an address of its own asks for its pachinko progress every --gap milliseconds and times each
answer, through these phases of --seconds each:
  - alone: nobody else asks anything;
  - items-one: one account, on --connections connections from one address, sends back to back a save of --changes
    changes that each add 1 to the same item;
  - records-one: the same account sends back to back a save that writes the same record of --record-bytes bytes
    --changes times (about 3.8 MB with the defaults);
  - items-crowd and records-crowd: --addresses accounts, each on an address and one connection of its own, do the
    same.
Every save grows nothing once the record and the item exist, so each passes every bound that the server sets. Before
the phases, --cost-rounds saves of each shape, alone, time what one of them costs, beside a cheap request, and the
script checks that a save's reply and what the account holds after it are what the changes add up to. Before each
phase the script waits until the server has served what the last one left behind. Each phase prints the honest
player's median, 95th percentile and slowest answer in milliseconds, and what the others were answered. The crowd runs
in --processes processes at a lower priority than the honest player's own, so that the script's own work shows as
little as it can in the honest player's times. The load average is printed at each server's start and end.

    tools/build release glimmets-server -j3
    tools/load/heavy-saves.py --binary build/release/bin/glimmets-server --baseline /path/to/main/glimmets-server

Every phase is bounded in time, every loop in count, and the script stops the servers that it started.
"""

import argparse
import asyncio
import collections
import multiprocessing
import os
import shutil
import statistics
import struct
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
import player

CheapPath = "pachinko/getProgress"
Item = "INVENTORY.GUMPTION"
RecordKey = "Heavy.1"


def address(base, index):
    prefix, last = base.rsplit(".", 1)
    return f"{prefix}.{int(last) + index}"


class Account:
    """A logged-in account: its game-server headers and its backend session, with which saves are built."""

    def __init__(self, server, source, social_id):
        one = backend.Player(server, social_id, source)
        one.log_in()
        one.close()
        self.source = source
        self.headers = one.game_session
        self.session_id, self.session_key = one.session_id, one.session_key
        self.next_id = one.request_id
        self.connections = 1

    def TakeId(self):
        """The session's next request id: its connections share one count, as the game's requests do."""
        taken = self.next_id
        self.next_id = (self.next_id + 1) % (2**31 - 1)
        return taken

    def SkipIds(self, count):
        """Leaves ids unused, as a phase's processes take them from a copy of this count."""
        self.next_id = (self.next_id + count) % (2**31 - 1)

    def save_body(self, shape, args):
        """A changeItemsAndSaveData envelope, and where its request id stands, so that each save is a new one."""
        if shape == "items":
            items = [{"itemId": Item, "amount": 1, "cause": "load", "transaction": 0}] * args.changes
            data = []
        else:
            items = []
            data = [{"keyId": RecordKey, "dataType": 1, "data": backend.Binary(b"r" * args.record_bytes)}] * args.changes
        request = {"api": "changeItemsAndSaveData", "sessionId": self.session_id, "sessionKey": self.session_key,
                   "reqID": 0, "items": items, "data": data, "withLimits": True}
        body = bytearray(backend.encode(request))
        return body, body.index(b"\x10reqID\x00") + len(b"\x10reqID\x00")


class Saver:
    """Posts saves of one shape back to back on one keep-alive connection, each with the next request id."""

    def __init__(self, server, account, shape, args):
        self.server, self.account = server, account
        self.body, self.at = account.save_body(shape, args)
        self.reader = self.writer = None

    async def Save(self):
        if self.writer is None:
            self.reader, self.writer = await player.Connect(self.server, self.account.source)
        struct.pack_into("<i", self.body, self.at, self.account.TakeId())
        status, reply, closing = await player.Post(self.reader, self.writer, self.server, "/v1/session",
                                                   bytes(self.body), {})
        if closing:
            self.Close()
        envelope = backend.decode(reply) if status == 200 else {}
        return status, envelope

    def Close(self):
        if self.writer is not None:
            self.writer.close()
        self.reader = self.writer = None


async def cheap(server, account, lane):
    """One cheap request on `lane` ([reader, writer]); answers its status."""
    if lane[1] is None:
        lane[0], lane[1] = await player.Connect(server, account.source)
    status, _, closing = await player.Post(lane[0], lane[1], server, CheapPath, b"{}", account.headers)
    if closing:
        lane[1].close()
        lane[0] = lane[1] = None
    return status


def close(lane):
    if lane[1] is not None:
        lane[1].close()
    lane[0] = lane[1] = None


async def flood(args, server, accounts, shape, until):
    answers = collections.Counter()

    async def save(account):
        saver = Saver(server, account, shape, args)
        for _ in range(1 << 20):
            if time.monotonic() >= until:
                break
            try:
                status, envelope = await asyncio.wait_for(saver.Save(), max(0.1, until - time.monotonic()))
                code = envelope.get("errorCode")
                answers[f"{status} error {code}" if code else str(status)] += 1
            except (OSError, player.Closed, asyncio.IncompleteReadError):
                answers["cut"] += 1
                saver.Close()
                await asyncio.sleep(0.05)
            except asyncio.TimeoutError:
                saver.Close()
        saver.Close()

    await asyncio.gather(*(save(account) for account in accounts for _ in range(account.connections)))
    return answers


def flood_process(args, server, accounts, shape, until, results):
    # The crowd's own work would stand on other machines: here it yields the processor to the server and the
    # honest player.
    os.nice(10)
    results.put(asyncio.run(flood(args, server, accounts, shape, until)))


async def probe(args, server, honest, until):
    lane = [None, None]
    times = []
    for _ in range(1 << 20):
        if time.monotonic() >= until:
            break
        started = time.monotonic()
        try:
            if await asyncio.wait_for(cheap(server, honest, lane), 30) == 200:
                times.append((time.monotonic() - started) * 1000)
        except (OSError, player.Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
            close(lane)
        await asyncio.sleep(args.gap / 1000)
    close(lane)
    return times


def probe_process(args, server, honest, start, until, results):
    time.sleep(max(0.0, start - time.monotonic()))
    results.put(asyncio.run(probe(args, server, honest, until)))


async def settle(args, server, honest):
    """Waits, at most --settle seconds, until the honest player is answered within 20 ms three times in a row."""
    lane = [None, None]
    until = time.monotonic() + args.settle
    quick = 0
    while quick < 3 and time.monotonic() < until:
        started = time.monotonic()
        try:
            await asyncio.wait_for(cheap(server, honest, lane), max(0.1, until - time.monotonic()))
            quick = quick + 1 if time.monotonic() - started < 0.02 else 0
        except (OSError, player.Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
            close(lane)
            quick = 0
        await asyncio.sleep(0.1)
    close(lane)
    return quick >= 3


def percentiles(times):
    times = sorted(times)
    p95 = times[min(len(times) - 1, int(len(times) * 0.95))]
    return f"median {statistics.median(times):.1f} ms, p95 {p95:.1f} ms, slowest {times[-1]:.1f} ms"


def phase(args, server, name, honest, crowd, shape):
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    begins = time.monotonic() + 0.5
    until = begins + args.seconds
    lanes = [crowd[i :: args.processes] for i in range(args.processes)] if crowd else []
    workers = [context.Process(target=flood_process, args=(args, server, lane, shape, until, results))
               for lane in lanes if lane]
    honest_results = context.Queue()
    # The honest player starts once the crowd has had a second to fill the server.
    prober = context.Process(target=probe_process,
                             args=(args, server, honest, begins + (1 if crowd else 0), until, honest_results))
    for worker in workers + [prober]:
        worker.start()
    # The processes count the crowd's request ids from where they stand now; later phases begin beyond them.
    for account in crowd:
        account.SkipIds(1_000_000)
    times = honest_results.get(timeout=args.seconds + 60)
    answers = collections.Counter()
    for _ in workers:
        answers.update(results.get(timeout=120))
    for worker in workers + [prober]:
        worker.join(timeout=30)
    if not times:
        print(f"  {name}: the honest player got no answer", flush=True)
        return
    others = ", ".join(f"{answer}: {count}" for answer, count in sorted(answers.items()))
    print(f"  {name}: honest {percentiles(times)} ({len(times)} requests)"
          + (f"; the saves were answered {others}" if others else ""), flush=True)


async def cost_and_check(args, server, account):
    """Times --cost-rounds saves of each shape alone, and checks what they leave: the item grows by the changes of
    each save, the reply names it once with its new amount, and the record holds what was written."""
    lane = [None, None]
    times = []
    for _ in range(args.cost_rounds):
        started = time.monotonic()
        await cheap(server, account, lane)
        times.append((time.monotonic() - started) * 1000)
        await asyncio.sleep(0.05)
    close(lane)
    print(f"  one request alone, cheap: median {statistics.median(times):.1f} ms", flush=True)
    for shape in ("items", "records"):
        saver = Saver(server, account, shape, args)
        times, faults = [], []
        for round in range(args.cost_rounds):
            started = time.monotonic()
            status, envelope = await saver.Save()
            times.append((time.monotonic() - started) * 1000)
            reply = envelope.get("reply")
            if status != 200 or reply is None:
                faults.append(f"refused: {status} {envelope.get('errorCode')} {envelope.get('error')}")
            elif shape == "items":
                listed = [(entry["itemId"], entry["amount"]) for entry in reply["items"]]
                if listed != [(Item, args.changes * (round + 1))]:
                    faults.append(f"reply lists {listed[:3]}")
            elif reply["items"]:
                faults.append("a records save lists items")
            await asyncio.sleep(0.05)
        saver.Close()
        check = "; ".join(faults[:2]) if faults else "replies as the changes add up"
        print(f"  one save alone, {shape} ({len(saver.body) / 1e6:.2f} MB): median {statistics.median(times):.1f} ms"
              f" ({check})", flush=True)


def check_record(args, server, account, social_id):
    one = backend.Player(server, social_id, account.source)
    one.log_in()
    envelope, _ = one.call("loadData")
    one.close()
    held = {entry["keyId"]: bytes(entry["data"]) for entry in envelope["reply"]["data"]}
    return held.get(RecordKey) == b"r" * args.record_bytes


def measure(args, label, binary, listen):
    data = tempfile.mkdtemp(prefix="heavy-saves-")
    with open(os.path.join(data, "server.log"), "w") as log:
        server = backend.start_server(binary, data, listen, args.content, log)
        if server is None:
            print(f"{label}: the server did not start", flush=True)
            return
        try:
            print(f"{label} ({binary}), load average {backend.load_average()}", flush=True)
            tag = backend.run_tag()
            honest = Account(listen, args.honest_address, f"saves-{tag}-honest")
            one = Account(listen, args.first_address, f"saves-{tag}-one")
            crowd = [Account(listen, address(args.crowd_address, index), f"saves-{tag}-{index}")
                     for index in range(args.addresses)]
            one.connections = args.connections
            asyncio.run(cost_and_check(args, listen, one))
            print(f"  the record reads back whole: {check_record(args, listen, one, f'saves-{tag}-one')}", flush=True)
            phases = {"alone": ([], None),
                      "items-one": ([one], "items"),
                      "records-one": ([one], "records"),
                      "items-crowd": (crowd, "items"),
                      "records-crowd": (crowd, "records")}
            for name in args.phases.split(","):
                accounts, shape = phases[name]
                if not asyncio.run(settle(args, listen, honest)):
                    print(f"  the server was still busy after {args.settle:.0f} s", flush=True)
                phase(args, listen, name, honest, accounts, shape)
            print(f"  load average at the end {backend.load_average()}", flush=True)
        finally:
            backend.stop_server(server)
            shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True, help="the glimmets-server to measure")
    parser.add_argument("--baseline", help="another glimmets-server to measure in the same run, first")
    parser.add_argument("--content", help="the packed content, when not beside each binary")
    parser.add_argument("--listen", default="127.0.0.1:8660")
    parser.add_argument("--addresses", type=int, default=40, help="accounts of the crowd, each on its own address")
    parser.add_argument("--connections", type=int, default=4, help="connections of the one account")
    parser.add_argument("--changes", type=int, default=5000, help="changes in each save")
    parser.add_argument("--record-bytes", type=int, default=700)
    parser.add_argument("--seconds", type=float, default=8, help="length of each phase")
    parser.add_argument("--gap", type=float, default=20, help="milliseconds between the honest player's requests")
    parser.add_argument("--processes", type=int, default=4, help="processes that the crowd runs in")
    parser.add_argument("--first-address", default="127.0.12.1", help="the one account's address")
    parser.add_argument("--crowd-address", default="127.0.13.1", help="the first of the crowd's addresses")
    parser.add_argument("--honest-address", default="127.0.11.1")
    parser.add_argument("--cost-rounds", type=int, default=5)
    parser.add_argument("--phases", default="alone,items-one,records-one,items-crowd,records-crowd")
    parser.add_argument("--settle", type=float, default=120,
                        help="seconds to wait at most, before each phase, for the server to serve what is left")
    args = parser.parse_args()
    backend.check_loopback(args.listen)
    if not (0 < args.addresses <= 200 and 0 < args.connections <= 16 and 0 < args.changes <= 5000
            and 0 < args.record_bytes <= 4096 and 0 < args.seconds <= 60 and 5 <= args.gap <= 1000
            and 0 < args.processes <= 8 and 1 <= args.cost_rounds <= 20 and 0 <= args.settle <= 300):
        parser.error("the run is bounded: 200 addresses, 16 connections, 5,000 changes, 60 s a phase, 8 processes")
    if any(name not in ("alone", "items-one", "records-one", "items-crowd", "records-crowd")
           for name in args.phases.split(",")):
        parser.error("phases are alone, items-one, records-one, items-crowd and records-crowd")
    for label, binary in (("baseline", args.baseline), ("measured", args.binary)):
        if binary:
            measure(args, label, binary, args.listen)


if __name__ == "__main__":
    main()
