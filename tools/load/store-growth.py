#!/usr/bin/env python3
"""How much the store grows when new accounts save until they are refused, and whether players who play go on.

The script starts the server itself, on a data folder of its own, so that it can measure the store and start the
server again. Four shapes:

    crowd   new accounts from chosen addresses (127.0.1.1 upward) each save records of 1,000 bytes until the server
            refuses one, then fewer at a time down to one; the store's growth and the refusals are shown.
    disk    the same crowd on a small disk: an honest player saves before, the crowd saves until refused, then the
            honest player and a new one save, the server is stopped and started again, and both save once more.
            Give it a --data folder on a small file system of its own, such as a tmpfs mounted for the run (as root:
            `mount -t tmpfs -o size=160m store-growth /mnt/store-growth`; `umount` it afterwards).
    pool    the same on a small disk, with a crowd that has played: an honest player logs in and saves, then it and
            every account of the crowd finish --battles battles a minute apart; the crowd then saves records of
            --record-bytes until refused, while the time it takes to fill the store is shown. Then the honest player
            saves a record of 4 kB more and a new player logs in and saves; the server is started again, the crowd
            saves again until refused, and the two save again while a newer player logs in and saves.
    replies the same as pool, with a crowd that grows the replies that the server keeps for repeats rather than its
            records: each account saves --items items once, then logs in again and again and, on each session, adds
            one to each of them, which grows no record but has each save's reply, which lists every item, kept.

    tools/build release glimmets-server -j3
    tools/load/store-growth.py crowd --binary build/release/bin/glimmets-server --data /tmp/store-growth
    tools/load/store-growth.py disk --binary build/release/bin/glimmets-server --data /mnt/store-growth/server \\
        --addresses 20 --accounts 8
    tools/load/store-growth.py pool --binary build/release/bin/glimmets-server --data /mnt/store-pool/server \\
        --addresses 40 --accounts 5 --battles 3 --record-bytes 100000      # on a 400 MB tmpfs
    tools/load/store-growth.py replies --binary build/release/bin/glimmets-server --data /mnt/store-pool/server \\
        --addresses 40 --accounts 5 --battles 3 --saves 12                  # on a 400 MB tmpfs

An honest player saves what the game saves: records of about 4 kB, rewritten as it plays, and now and then one more.
With --battles 3 each account of the crowd first finishes three battles a minute apart, as the server asks of an
account before it may keep more than a new one; the crowd then fills the store up to the room that it keeps free.
Every loop is bounded: --addresses, --accounts, --saves per account, --battles and --seconds for the whole crowd.
With replies, --saves counts the saves of an account's items after the first, four to a session.
The baseline is the same command with the other binary, run on the same disk right before or after.
"""

import concurrent.futures
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import backend
from player import AddBattles, Address, Arguments, Loopback, Megabytes, RunTag

RecordBytes = 1000
HonestRecordBytes = 4000
HonestRecords = 4
SavesPerSession = 4


def start_server(args):
    """Starts the server on the data folder and waits until it answers; None when it does not start."""
    return backend.start_server(args.binary, args.data, args.server, args.content, open(args.log, "a"))


def refusal(envelope):
    """The error of a refused backend call, or None for a reply."""
    if "reply" in envelope:
        return None
    return f"{envelope.get('errorCode')} {envelope.get('error')}"


def fill(args, tag, index, deadline, battles):
    """One new account that saves records of --record-bytes, `args.per_save` at a time, until one save is refused;
    then fewer at a time, down to a save of one record that is refused. Answers the records kept, the last refusal and
    when its saves began and ended."""
    player = backend.Player(args.server, f"crowd-{tag}-{index}", Address(args.first_address, index // args.accounts))
    kept = saves = 0
    count = args.per_save
    began = None
    try:
        player.log_in()
        backend.finish_battles([player], battles)
        began = time.monotonic()
        while saves < args.saves and time.monotonic() < deadline:
            records = [(f"Crowd.{saves}.{n}", b"x" * args.record_bytes) for n in range(count)]
            envelope, _ = player.save(records=records)
            saves += 1
            error = refusal(envelope)
            if error and count == 1:
                return kept, error, began, time.monotonic()
            if error:
                count //= 2
            else:
                kept += count
        return kept, "not refused", began, time.monotonic()
    except (backend.RequestFailed, OSError) as failure:
        return kept, f"failed: {failure}", began, time.monotonic()
    finally:
        player.close()


def repeat(args, tag, index, deadline, battles):
    """One account that saves --items items, then logs in again every few saves and adds one to each of them, which
    grows none of its records while the server keeps each save's reply, until --saves or a save is refused. Answers
    the saves taken, the refusal and when its saves began and ended, as `fill` does."""
    player = backend.Player(args.server, f"crowd-{tag}-{index}", Address(args.first_address, index // args.accounts))
    items = [(f"Crowd.Item.{n:05d}.padding", 1) for n in range(args.items)]
    taken = 0
    began = None
    try:
        player.log_in()
        backend.finish_battles([player], battles)
        began = time.monotonic()
        for save in range(args.saves + 1):
            if time.monotonic() >= deadline:
                break
            if save and save % SavesPerSession == 0:
                player.close()
                player.log_in()
            envelope, _ = player.save(items=items)
            error = refusal(envelope)
            if error:
                return taken, error, began, time.monotonic()
            taken += 1
        return taken, "not refused", began, time.monotonic()
    except (backend.RequestFailed, OSError) as failure:
        return taken, f"failed: {failure}", began, time.monotonic()
    finally:
        player.close()


def crowd(args, tag, beside=(), battles=None):
    """The whole crowd at once, its accounts first finishing `battles` (--battles unless given), and the work `beside`
    it, whose results are shown; shows the refusals that stopped its accounts, counted."""
    battles = args.battles if battles is None else battles
    count = args.addresses * args.accounts
    deadline = time.monotonic() + args.seconds + battles * backend.BattleSpacingSeconds
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(min(count, 200) + len(beside)) as pool:
        others = [pool.submit(work) for work in beside]
        work = repeat if args.shape == "replies" else fill
        results = list(pool.map(lambda index: work(args, tag, index, deadline, battles), range(count)))
        for other in others:
            print(other.result(), flush=True)
    stops = {}
    for _, stop, _, _ in results:
        stops[stop] = stops.get(stop, 0) + 1
    began = [result[2] for result in results if result[2] is not None]
    filling = f", filling {max(result[3] for result in results) - min(began):.1f} s" if began else ""
    if args.shape == "replies":
        kept = f"{sum(result[0] for result in results)} saves of {args.items} items taken"
    else:
        kept = f"{Megabytes(sum(result[0] for result in results) * args.record_bytes)} of records kept"
    print(f"crowd of {args.addresses} addresses x {args.accounts} new accounts: {time.monotonic() - started:.0f} s"
          f"{filling}, {kept}", flush=True)
    for stop, times in sorted(stops.items(), key=lambda pair: -pair[1]):
        print(f"    {times} stopped by: {stop[:160]}", flush=True)


class Honest:
    """A player who saves as the game does: a few records of about 4 kB, rewritten as it plays."""

    def __init__(self, args, social_id):
        self.player = backend.Player(args.server, social_id, args.honest_address)
        self.rounds = 0

    def play(self, label, grow=False):
        """Logs in, reads its records and saves them again, changed, and with `grow` one record of 4 kB more; answers
        what went wrong, or "saved"."""
        try:
            self.player.close()
            self.player.log_in()
            envelope, _ = self.player.call("loadData")
            if refusal(envelope):
                return f"{label}: loadData {refusal(envelope)}"
            self.rounds += 1
            letter = bytes([65 + self.rounds % 26])
            records = [(f"Honest.{n}", letter * HonestRecordBytes) for n in range(HonestRecords)]
            if grow:
                records.append((f"Honest.More.{self.rounds}", letter * HonestRecordBytes))
            envelope, _ = self.player.save(records=records)
            return f"{label}: {refusal(envelope) or ('saved, 4 kB more' if grow else 'saved')}"
        except (backend.RequestFailed, OSError) as failure:
            return f"{label}: failed: {failure}"
        finally:
            self.player.close()

    def finish_battles(self, battles):
        """Plays as the crowd does, so as to have played; answers what went wrong, or that it has."""
        try:
            self.player.close()
            self.player.log_in()
            backend.finish_battles([self.player], battles)
            return f"honest player: finished {battles} battles"
        except (backend.RequestFailed, OSError) as failure:
            return f"honest player: battles failed: {failure}"
        finally:
            self.player.close()


def disk_free(folder):
    usage = shutil.disk_usage(folder)
    return f"disk {Megabytes(usage.used)} used of {Megabytes(usage.total)}"


def main():
    parser = Arguments(__doc__, server="127.0.0.1:8650", help="where the server listens, as 127.0.0.1:PORT")
    parser.add_argument("shape", choices=["crowd", "disk", "pool", "replies"])
    parser.add_argument("--binary", required=True, help="the glimmets-server to run")
    parser.add_argument("--content", help="its packed content, when not beside it")
    parser.add_argument("--data", required=True, help="a fresh folder for the store; emptied first")
    parser.add_argument("--addresses", type=int, default=40)
    parser.add_argument("--accounts", type=int, default=5, help="new accounts per address")
    parser.add_argument("--saves", type=int, default=400, help="saves per account at most")
    parser.add_argument("--per-save", type=int, default=10, help="records in each save")
    parser.add_argument("--record-bytes", type=int, default=RecordBytes, help="the size of each of the crowd's records")
    parser.add_argument("--items", type=int, default=5000, help="with replies, the items that each account saves")
    parser.add_argument("--seconds", type=int, default=240, help="the crowd stops after this long at most")
    AddBattles(parser, 0, "battles that each account of the crowd finishes first, a minute apart, so as to count as"
                          " having played (3 do)")
    parser.add_argument("--first-address", default="127.0.1.1")
    parser.add_argument("--honest-address", default="127.0.9.1")
    parser.add_argument("--log", default=os.path.join(tempfile.gettempdir(), "store-growth-server.log"),
                        help="where the server's output goes, off the disk being measured")
    args = Loopback(parser.parse_args())
    if not 0 < args.addresses <= 60 or not 0 < args.accounts <= 20 or not 0 < args.saves <= 1000:
        parser.error("the run is bounded: at most 60 addresses, 20 accounts each and 1,000 saves an account")
    if not 0 < args.per_save <= 100 or not 0 < args.seconds <= 600 or not 0 <= args.battles <= 5:
        parser.error("the run is bounded: at most 100 records a save, 600 seconds and 5 battles")
    if not 0 < args.record_bytes <= 1_000_000 or args.per_save * args.record_bytes > 16_000_000:
        parser.error("the run is bounded: records of at most 1 MB, and 16 MB a save")
    if not 0 < args.items <= 5000:
        parser.error("the run is bounded: at most 5,000 items a save, as the server takes")

    shutil.rmtree(args.data, ignore_errors=True)
    os.makedirs(args.data)
    server = start_server(args)
    if server is None:
        raise SystemExit("the server did not start")
    tag = RunTag()
    try:
        before = backend.folder_bytes(args.data)
        print(f"before: store {Megabytes(before)}, {disk_free(args.data)}", flush=True)
        honest = [Honest(args, f"honest-{tag}-old")]
        if args.shape != "crowd":
            print(honest[0].play("honest player before the crowd"), flush=True)
        played = args.shape in ("pool", "replies")
        beside = [lambda: honest[0].finish_battles(args.battles)] if played else []
        crowd(args, tag, beside)
        after = backend.folder_bytes(args.data)
        print(f"after: store {Megabytes(after)}, growth {Megabytes(after - before)}, "
              f"{disk_free(args.data)}", flush=True)
        if args.shape == "crowd":
            return
        honest.append(Honest(args, f"honest-{tag}-new"))
        grow = played
        for player, label in zip(honest, ["honest player again", "new honest player"]):
            print(player.play(label, grow and player is honest[0]), flush=True)
        backend.stop_server(server)
        server = start_server(args)
        if server is None:
            print(f"the server did not start again; see {args.log}", flush=True)
            return
        print(f"the server started again, {disk_free(args.data)}", flush=True)
        if played:
            print("the same crowd saves again until refused", flush=True)
            crowd(args, tag, battles=0)
            print(f"after it: store {Megabytes(backend.folder_bytes(args.data))}, {disk_free(args.data)}", flush=True)
        honest.append(Honest(args, f"honest-{tag}-newer"))
        labels = ["honest player after the restart", "new honest player after the restart", "newer honest player"]
        for player, label in zip(honest, labels):
            print(player.play(label, grow and player is honest[0]), flush=True)
    finally:
        if server is not None:
            backend.stop_server(server)


if __name__ == "__main__":
    main()
