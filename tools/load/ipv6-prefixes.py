#!/usr/bin/env python3
"""How many new accounts and feedback messages one household's IPv6 addresses make the server keep.

A home connection is given a whole /64, and often a /56 around it, so one person may send from as many addresses as
they like. Against a server that listens on IPv6 as well as IPv4, the script measures:
  - accounts: from each of --addresses addresses of one /64 (2001:db8:1::1 upward), --accounts logins of fresh ids
    at once, and the same from one address in each of --addresses /64s of one /56 (2001:db8:2:0::1, 2001:db8:2:1::1,
    ...); beside them, one IPv4 address (127.0.13.1) as the baseline;
  - feedback: --senders accounts for each of --feedback-addresses addresses of one /64, and as many for each of
    --feedback-addresses /64s of one /56, each account sending messages of --feedback-bytes until refused (20 at
    most), all from that address; beside them, one IPv4 address's --senders accounts. The accounts log in from IPv4
    addresses of their own (127.0.14.x), so that only the feedback is counted against the IPv6 ones.
It prints what each kept.

The IPv6 addresses are those of the documentation prefix, which must be routed to loopback first (as root), and the
routes taken away afterwards:

    ip -6 route add local 2001:db8:1::/64 dev lo
    ip -6 route add local 2001:db8:2::/56 dev lo
    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data /tmp/load-store --listen [::]:8610 &
    tools/load/ipv6-prefixes.py --server [::1]:8610
    ip -6 route del local 2001:db8:1::/64 dev lo
    ip -6 route del local 2001:db8:2::/56 dev lo

Run it on a fresh data folder, as the counts of each address live in the server's memory. Every loop is bounded in
count, and the whole run by --time-limit.
"""

import asyncio
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import player


def in_64(index):
    """The index-th address of 2001:db8:1::/64."""
    return f"2001:db8:1::{index + 1:x}"


def in_56(index, host=1):
    """An address of the index-th /64 of 2001:db8:2::/56."""
    return f"2001:db8:2:{index:x}::{host:x}"


async def make_accounts(server, source, tag, count):
    """How many of `count` logins of fresh ids from `source`, one after the other, made an account."""
    http = player.Http(server, source)
    made = 0
    try:
        for index in range(count):
            social_id = f"v6-{tag}-{index}"
            status, _ = await http.Post("login/ambsession",
                                        {"raveUserID": social_id, "raveAccessToken": f"secret-of-{social_id}.load"})
            made += status == 200
    finally:
        http.Close()
    return made


async def accounts_from(server, sources, tag):
    """The accounts that `args.accounts` logins from each source made, all the sources at once."""
    return sum(await asyncio.gather(*(make_accounts(server, source, f"{tag}-{i}", args.accounts)
                                      for i, source in enumerate(sources))))


async def log_in_senders(ipv4_server, tag, count):
    """Fresh players logged in from IPv4 addresses of their own, five to an address."""
    players = [player.Player(ipv4_server, f"127.0.14.{1 + index // 5}", f"v6-{tag}-{index}") for index in range(count)]
    await player.LogInAll(players, close=False)
    return players


async def send_feedback(one, server, source):
    """Messages kept from one account, sent from `source` to `server`, until the server says no."""
    one.http.Close()
    one.http = player.Http(server, source)
    try:
        return await one.SendFeedback(args.feedback_bytes, 20)
    finally:
        one.http.Close()


async def feedback_from(ipv4_server, sources, tag):
    """The messages kept from `args.senders` accounts for each source, all at once."""
    senders = await log_in_senders(ipv4_server, tag, len(sources) * args.senders)
    server = lambda source: args.server if ":" in source else ipv4_server
    return sum(await asyncio.gather(*(send_feedback(one, server(source), source)
                                      for one, source in zip(senders, (s for s in sources for _ in range(args.senders))))))


async def run():
    port = args.server.rsplit(":", 1)[1]
    ipv4_server = f"127.0.0.1:{port}"
    n = args.addresses
    print(f"new accounts, {args.accounts} logins from each address at once:")
    print(f"  1 IPv4 address: {await accounts_from(ipv4_server, ['127.0.13.1'], 'v4')}", flush=True)
    print(f"  {n} addresses of one /64: {await accounts_from(args.server, [in_64(i) for i in range(n)], 'a64')}",
          flush=True)
    print(f"  {n} /64s of one /56: {await accounts_from(args.server, [in_56(i) for i in range(n)], 'a56')}",
          flush=True)

    f = args.feedback_addresses
    print(f"feedback, {args.senders} accounts an address, {args.feedback_bytes}-byte messages, 20 an account at most:")
    print(f"  1 IPv4 address: {await feedback_from(ipv4_server, ['127.0.13.2'], 'f4')} kept", flush=True)
    sources = [in_64(0x1000 + i) for i in range(f)]
    print(f"  {f} addresses of one /64: {await feedback_from(ipv4_server, sources, 'f64')} kept", flush=True)
    sources = [in_56(0x80 + i) for i in range(f)]
    print(f"  {f} /64s of one /56: {await feedback_from(ipv4_server, sources, 'f56')} kept", flush=True)


def main():
    global args
    parser = player.Arguments(__doc__, server="[::1]:8610", help="the server's IPv6 address and port")
    parser.add_argument("--addresses", type=int, default=60)
    parser.add_argument("--accounts", type=int, default=20)
    parser.add_argument("--feedback-addresses", type=int, default=5)
    parser.add_argument("--senders", type=int, default=6)
    parser.add_argument("--feedback-bytes", type=int, default=1000)
    parser.add_argument("--time-limit", type=float, default=600)
    args = player.Loopback(parser.parse_args())
    asyncio.run(asyncio.wait_for(run(), args.time_limit))


if __name__ == "__main__":
    main()
