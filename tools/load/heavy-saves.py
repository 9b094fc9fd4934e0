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
import statistics
import struct
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
import player

Item = "INVENTORY.GUMPTION"
RecordKey = "Heavy.1"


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


class Saver(player.Lane):
    """Posts saves of one shape back to back on one keep-alive connection, each with the next request id."""

    def __init__(self, server, account, shape, args):
        super().__init__(server, account.source, {})
        self.account = account
        self.body, self.at = account.save_body(shape, args)

    async def Save(self):
        struct.pack_into("<i", self.body, self.at, self.account.TakeId())
        status, reply = await self.Post("/v1/session", bytes(self.body))
        envelope = backend.decode(reply) if status == 200 else {}
        return status, envelope


async def flood(args, server, accounts, shape, until):
    answers = collections.Counter()

    async def save(account):
        saver = Saver(server, account, shape, args)

        async def one():
            status, envelope = await saver.Save()
            code = envelope.get("errorCode")
            return f"{status} error {code}" if code else str(status)

        await player.BackToBack(one, saver, until, answers)

    await asyncio.gather(*(save(account) for account in accounts for _ in range(account.connections)))
    return answers


def phase(args, server, name, honest, crowd, shape):
    shares = [(args, server, crowd[i :: args.processes], shape) for i in range(args.processes)] if crowd else []

    def started():
        # The processes count the crowd's request ids from where they stand now; later phases begin beyond them.
        for account in crowd:
            account.SkipIds(1_000_000)

    times, answers = player.BesideCrowd(player.Prober(server, honest.source, honest.headers, args.gap), args.seconds,
                                        flood, [share for share in shares if share[2]], started)
    print(player.BesideLine(f"  {name}", times, answers, others="the saves were answered"), flush=True)


async def cost_and_check(args, server, account):
    """Times --cost-rounds saves of each shape alone, and checks what they leave: the item grows by the changes of
    each save, the reply names it once with its new amount, and the record holds what was written."""
    lane = player.Lane(server, account.source, account.headers)
    times = []
    for _ in range(args.cost_rounds):
        started = time.monotonic()
        await lane.Post(player.CheapPath, b"{}")
        times.append((time.monotonic() - started) * 1000)
        await asyncio.sleep(0.05)
    lane.Close()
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


def measure(args, server):
    listen = args.listen
    tag = player.RunTag()
    honest = Account(listen, args.honest_address, f"saves-{tag}-honest")
    one = Account(listen, args.first_address, f"saves-{tag}-one")
    crowd = [Account(listen, player.Address(args.crowd_address, index), f"saves-{tag}-{index}")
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
        if not asyncio.run(player.Settle(listen, honest.source, honest.headers, args.settle)):
            print(f"  the server was still busy after {args.settle:.0f} s", flush=True)
        phase(args, listen, name, honest, accounts, shape)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    backend.add_binaries(parser, "127.0.0.1:8660")
    parser.add_argument("--addresses", type=int, default=40, help="accounts of the crowd, each on its own address")
    parser.add_argument("--connections", type=int, default=4, help="connections of the one account")
    parser.add_argument("--changes", type=int, default=5000, help="changes in each save")
    parser.add_argument("--record-bytes", type=int, default=700)
    parser.add_argument("--seconds", type=float, default=8, help="length of each phase")
    player.AddGap(parser)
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
    backend.on_each_server(args, "heavy-saves-", lambda server: measure(args, server))


if __name__ == "__main__":
    main()
