#!/usr/bin/env python3
"""Whether a crowd of addresses can take from every other player what everyone together may name, move or send.

--kind guilds, moves or names: from each of --addresses loopback addresses (127.0.6.1 upward), --accounts accounts
each keep a copy of the server's per-account and per-address rates for guild names (founding, then renaming),
progress moves or display names, and ask the moment that copy says one more would be taken, again every
--retry seconds while the server refuses. So they spend everyone's burst within a second and then take each refill.
With --stagger, the addresses begin one after another over that many seconds, so that the last come when the burst is
nearly spent.
From the start of that, an honest player on a fresh address (127.0.9.1), who has never asked before, tries once
every 10 s for 60 s, each try with an account of its own: founding a guild, moving progress to a fresh id, or
renaming itself. The script shows how many of the crowd's asks went through, and how many of the honest tries.

--kind feedback: from each of --addresses addresses, --accounts accounts each send --feedback-bytes messages until
the server refuses them, which fills the day that everyone together may send. Then an honest player on a fresh
address sends 10 messages, and the script shows how many were kept. Last, an account whose own day is not spent
uploads --refused times more, each refused for everyone's day, and the script shows what a refused upload costs
(median and 95th percentile), beside an upload on the server before the flood, refused as too long.

Run it against a release server of its own, on a fresh data folder, on loopback:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data /tmp/rates-store --listen 127.0.0.1:8600 &
    tools/load/shared-rates.py --server 127.0.0.1:8600 --kind guilds

Every figure is bounded and the script stops by itself.
"""

import asyncio
import json
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import player

Second, Minute, Hour = 1.0, 60.0, 3600.0

# The server's own rates (ServerOptions.h): per account and per address, a burst and then one each so many seconds.
Rates = {
    "guilds": {"account": (5, 10 * Minute), "address": (20, 3 * Minute)},
    "moves": {"account": (3, Hour), "address": (20, 3 * Minute)},
    "names": {"account": (10, Hour), "address": (60, Minute)},
}

HonestTries, HonestEvery = 6, 10.0


class Copy:
    """A copy of one of the server's throttles: whether one more act would be taken now, and counting it."""

    def __init__(self, rate):
        self.burst, self.every = rate
        self.busy_until = 0.0

    def Allows(self, now):
        return max(self.busy_until, now) + self.every - now <= self.burst * self.every

    def Take(self, now):
        self.busy_until = max(self.busy_until, now) + self.every


class Asker:
    """One account's next guild name, progress move or display name; `Ask` answers whether the server took it."""

    def __init__(self, one, kind, tag):
        self.one, self.kind, self.tag = one, kind, tag
        self.count = 0
        self.guild = None
        self.current = one.social_id

    async def Ask(self):
        self.count += 1
        wanted = f"{self.tag[-5:]}{self.one.account}x{self.count}"
        if self.kind == "names":
            status, name = await self.one.AskText("playerprofile/setMyDisplayName", wanted[:20])
            return status == 200 and name == wanted[:20]
        if self.kind == "moves":
            target = f"{self.one.social_id}-m{self.count}"
            if await self.one.MoveProgress(self.current, target):
                self.current = target
                return True
            return False
        if self.guild is None:
            status, guild = await self.one.Ask("guilds/create", {"name": f"G{wanted}", "joinPolicy": "Open"})
            if status == 200 and isinstance(guild, int):
                self.guild = guild
                return True
            return False
        status, name = await self.one.AskText("guilds/changeName",
                                              json.dumps({"guildId": self.guild, "newName": f"G{wanted}"}))
        return status == 200 and name == f"G{wanted}"


async def log_in(args, source, name):
    one = player.Player(args.server, source, name)
    await one.LogIn()
    return one


async def crowd_asks(args, asker, account_copy, address_copy, until, counts, delay=0.0):
    """From `delay` seconds on, asks whenever the copies allow until `until`; counts what was taken and what refused."""
    await asyncio.sleep(delay)
    while (now := time.monotonic()) < until:
        if not (account_copy.Allows(now) and address_copy.Allows(now)):
            wait = max(account_copy.busy_until - account_copy.burst * account_copy.every + account_copy.every,
                       address_copy.busy_until - address_copy.burst * address_copy.every + address_copy.every) - now
            await asyncio.sleep(min(max(wait, 0.01), until - now))
            continue
        if await asker.Ask():
            account_copy.Take(time.monotonic())
            address_copy.Take(time.monotonic())
            counts["taken"] += 1
        else:
            counts["refused"] += 1
            await asyncio.sleep(args.retry)


async def rates(args, tag):
    rate = Rates[args.kind]
    crowd = await asyncio.gather(*(log_in(args, player.Address(args.first_address, index // args.accounts),
                                          f"rates-{tag}-{index}")
                                   for index in range(args.addresses * args.accounts)))
    honest = [await log_in(args, args.honest_address, f"rates-{tag}-honest{index}") for index in range(HonestTries)]
    address_copies = [Copy(rate["address"]) for _ in range(args.addresses)]
    counts = {"taken": 0, "refused": 0}
    started = time.monotonic()
    until = started + args.warmup + HonestTries * HonestEvery + 1
    attack = asyncio.gather(*(crowd_asks(args, Asker(one, args.kind, tag), Copy(rate["account"]),
                                         address_copies[index // args.accounts], until, counts,
                                         args.stagger * (index // args.accounts) / args.addresses)
                              for index, one in enumerate(crowd)))
    await asyncio.sleep(args.warmup)
    burst = counts["taken"]
    taken = []
    for index, one in enumerate(honest):
        tried = time.monotonic()
        taken.append(await Asker(one, args.kind, f"{tag}h").Ask())
        await asyncio.sleep(max(0.0, tried + HonestEvery - time.monotonic()))
    await attack
    for one in crowd + honest:
        one.http.Close()
    print(f"{args.kind}: {args.addresses} addresses x {args.accounts} accounts took {burst} in the first "
          f"{args.warmup:.0f} s and {counts['taken']} in {time.monotonic() - started:.0f} s "
          f"({counts['refused']} refused)", flush=True)
    print(f"{args.kind}: the honest player on a fresh address got {sum(taken)} of {len(taken)} through "
          f"({''.join('+' if one else '-' for one in taken)})", flush=True)


async def timed_uploads(one, message, count):
    """The milliseconds of each upload, and how many were kept."""
    times, kept = [], 0
    for _ in range(count):
        started = time.perf_counter()
        status, reply = await one.Ask("playerfeedback/upload", {"message": message})
        times.append((time.perf_counter() - started) * 1000)
        kept += status == 200 and bool(reply.get("success"))
    return times, kept


def spread(times):
    figures = player.Figures(times, scale=1)
    return f"median {figures.median:.2f} ms, p95 {figures.p95:.2f} ms"

async def feedback(args, tag):
    probe = await log_in(args, player.Address(args.honest_address, 1), f"rates-{tag}-probe")
    before, _ = await timed_uploads(probe, "f" * 8001, args.refused)
    crowd = await asyncio.gather(*(log_in(args, player.Address(args.first_address, index // args.accounts),
                                          f"rates-{tag}-{index}")
                                   for index in range(args.addresses * args.accounts)))
    started = time.monotonic()
    sent = await asyncio.gather(*(one.SendFeedback(args.feedback_bytes, 100) for one in crowd))
    seconds = time.monotonic() - started
    print(f"feedback: {args.addresses} addresses x {args.accounts} accounts kept {sum(sent)} messages of "
          f"{args.feedback_bytes} bytes in {seconds:.1f} s", flush=True)
    honest = await log_in(args, args.honest_address, f"rates-{tag}-honest")
    _, kept = await timed_uploads(honest, "The third boss is too hard. " * (args.feedback_bytes // 28), 10)
    print(f"feedback: the honest player on a fresh address then had {kept} of 10 messages kept", flush=True)
    # An account under its own day and its address's, so that its uploads are refused for everyone's day alone; where
    # the crowd's accounts all spent their own, a fresh one on a fresh address.
    refused_by = next((one for one, count in zip(crowd, sent) if count < 20), None)
    if refused_by is None:
        refused_by = await log_in(args, player.Address(args.honest_address, 2), f"rates-{tag}-late")
    after, kept = await timed_uploads(refused_by, "f" * args.feedback_bytes, args.refused)
    print(f"feedback: an upload refused as too long on the fresh server: {spread(before)}", flush=True)
    print(f"feedback: {args.refused} uploads of {args.feedback_bytes} bytes from {refused_by.source} after the flood "
          f"({args.refused - kept} refused): {spread(after)}", flush=True)
    for one in crowd + [probe, honest, refused_by]:
        one.http.Close()


async def main():
    parser = player.Arguments(__doc__)
    parser.add_argument("--kind", choices=["guilds", "moves", "names", "feedback"], required=True)
    parser.add_argument("--addresses", type=int, help="the crowd's addresses (40; 20 for feedback)")
    parser.add_argument("--accounts", type=int, default=5, help="accounts per address")
    parser.add_argument("--retry", type=float, default=0.25, help="seconds between a refused ask and the next")
    parser.add_argument("--warmup", type=float, default=2.0, help="seconds that the crowd asks before the honest player")
    parser.add_argument("--stagger", type=float, default=0.0,
                        help="seconds over which the crowd's addresses begin, one after another (0: all at once)")
    parser.add_argument("--feedback-bytes", type=int, default=3000)
    parser.add_argument("--refused", type=int, default=200, help="refused uploads timed")
    parser.add_argument("--first-address", default="127.0.6.1")
    parser.add_argument("--honest-address", default="127.0.9.1")
    args = parser.parse_args()
    args.addresses = args.addresses or (20 if args.kind == "feedback" else 40)
    player.Loopback(args)
    if not (0 < args.addresses <= 100 and 0 < args.accounts <= 20 and 0.05 <= args.retry <= 10
            and 0 <= args.warmup <= 30 and 0 <= args.stagger <= args.warmup and 0 < args.feedback_bytes <= 8000
            and 0 < args.refused <= 2000):
        parser.error("the run is bounded: 100 addresses, 20 accounts each, retries at most 20 a second")
    tag = player.RunTag()
    await (feedback(args, tag) if args.kind == "feedback" else rates(args, tag))


if __name__ == "__main__":
    asyncio.run(main())
