#!/usr/bin/env python3
"""What a stranger gets in after the server has refused its body as too large, and how an honest player fares.

A route that takes small bodies refuses a larger one with HTTP 413, as soon as its head declares it or its chunks
grow past the route's bound. The client must be able to read that answer, so the server reads a little of what still
comes, and then closes. Here strangers on --connections connections from each of --addresses addresses (127.0.9.1
upward, --address) post to `server/status`, which takes 16 kB, and send junk as fast as the server takes it, each
connection opened again as soon as the server has closed it, in these phases of --seconds each:
  - alone: nobody but the honest player;
  - length: the head declares a body of 10 GB (--declared);
  - chunked: the body comes in chunks of one byte, each with a chunk extension of --extension bytes;
  - endless: the body's first chunk has an extension that never ends, as long as the server goes on taking it.
Each connection reads what comes while it sends, as the game's HTTP client does, and the script notes what it got
into the connection before its answer came and how long that took from its first byte, and what it got in after a
413 and how long after it the server went on taking it (counting what the server's system took, so a little more than
the server read); a connection is given up, as still read, after --hold seconds or --most bytes after its 413, or
after --most-before bytes with no answer, so that a server that holds what it reads stays within the machine. Beside
them an honest player, logged in before on an address of its own, asks a cheap request (its pachinko progress) every
--gap milliseconds. Each phase prints the honest player's median, 95th percentile and slowest answer, the most that
any connection got in before its answer and how long it took, and the most that any got in, and for how long, after
its 413; with --pid, also the processor time that the server used in the phase. The crowd's addresses are shared
among --processes processes. A refused body that a player sends back to back is
`tools/load/heavy-requests.py --phases alone,one`.

Run it against a release server of its own, on loopback, on a fresh data folder:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/refused-bodies.py --server 127.0.0.1:8600
    tools/load/refused-bodies.py --phases chunked,endless --extension 65536 --connections 8 --pid $!
    tools/load/refused-bodies.py --phases chunked,endless --extension 1024 --addresses 40 --processes 4 --pid $!

Every loop is bounded in count and time, the script only talks to loopback and stops by itself.
"""

import asyncio
import os
import socket
import struct
import sys
import time

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
import player

# Where the system's connection information holds the bytes that its peer has acknowledged, and how much of it to ask.
BytesAckedAt = 120
TcpInfoBytes = 128
RefusedPath = "/java06/v1/server/status"
Piece = 16 << 10


def junk(shape, extension):
    """A piece of the body of that shape, to be sent again and again."""
    if shape == "length":
        return b"j" * Piece
    if shape == "endless":
        return b"e" * Piece
    chunk = b"1;" + b"e" * extension + b"\r\nj\r\n"
    return chunk * max(1, Piece // len(chunk))


def head(args, shape):
    length = f"Content-Length: {args.declared}" if shape == "length" else "Transfer-Encoding: chunked"
    opening = (f"POST {RefusedPath} HTTP/1.1\r\nHost: {args.server}\r\nContent-Type: application/json\r\n{length}\r\n"
               f"\r\n").encode()
    return opening + b"1;" if shape == "endless" else opening


async def refused(args, shape, address, until):
    """One connection: its head, then junk until the server stops taking it. Answers what status came, the bytes
    that went into the connection after it, how long the server went on taking them, whether it was still taking
    them when the script gave up, the bytes of the body that went in before the answer (or the end) and how long they
    took from the first byte sent, and whether the script gave up before any answer came."""
    reader, writer = await player.Connect(args.server, address)
    transport = writer.transport
    transport.set_write_buffer_limits(high=Piece)
    # The stream closes its socket as soon as the server resets the connection, and the next connection that this
    # process opens may be given the same number; a socket of the script's own on the same connection is counted
    # instead, so that the count never reads another connection's, and stays to be read once the stream has let go.
    counted = socket.socket(fileno=os.dup(writer.get_extra_info("socket").fileno()))
    answered = None  # (when, bytes taken by then)

    def into_connection():
        """What the server's system has taken of what was sent (acknowledged): what the server has read and what
        waits in its receive buffer. The system's count of acknowledged bytes begins with one for the opening."""
        info = counted.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, TcpInfoBytes)
        return struct.unpack_from("Q", info, BytesAckedAt)[0] - 1

    async def read_answer():
        nonlocal answered
        try:
            line = await reader.readuntil(b"\r\n\r\n")
        except (OSError, asyncio.IncompleteReadError, asyncio.LimitOverrunError):
            return None
        answered = (time.monotonic(), into_connection())
        return line.split(b" ", 2)[1].decode() if b" " in line else None

    answer = asyncio.ensure_future(read_answer())
    piece = junk(shape, args.extension)
    still = unanswered = False
    opening = head(args, shape)
    began = time.monotonic()
    try:
        writer.write(opening)
        while time.monotonic() < until or answered:
            if answered and (time.monotonic() - answered[0] > args.hold or into_connection() - answered[1] > args.most):
                still = True
                break
            if not answered and into_connection() - len(opening) > args.most_before:
                unanswered = True
                break
            writer.write(piece)
            await writer.drain()
            # Reads what comes while it sends, as the game's HTTP client does: the stream would otherwise go on
            # writing for as long as the system takes what it writes.
            await asyncio.sleep(0)
    except (OSError, ConnectionError):
        pass
    ended = time.monotonic()
    after = into_connection()
    writer.close()
    try:
        status = await asyncio.wait_for(answer, 1)
    except asyncio.TimeoutError:
        status = None
    counted.close()
    if not answered:
        return status, 0, 0.0, still, max(0, after - len(opening)), ended - began, unanswered
    return (status, max(0, after - answered[1]), ended - answered[0], still, max(0, answered[1] - len(opening)),
            answered[0] - began, unanswered)


async def strangers(args, shape, addresses, until):
    """--connections connections from each of the addresses, each opened again once the server has closed it, until
    the deadline."""
    seen = []

    async def one(address):
        for _ in range(1 << 20):
            if time.monotonic() >= until:
                return
            try:
                seen.append(await refused(args, shape, address, until))
            except OSError:
                await asyncio.sleep(0.05)

    await asyncio.gather(*(one(address) for address in addresses for _ in range(args.connections)))
    return seen


def phase(args, shape, session):
    addresses = [player.Address(args.address, index) for index in range(args.addresses)]
    share = (len(addresses) + args.processes - 1) // args.processes
    crowd = [(args, shape, addresses[n:n + share]) for n in range(0, len(addresses), share)] if shape != "alone" else []
    cpu = player.CpuSeconds(args.pid) if args.pid else None
    times, seen = player.BesideCrowd(player.Prober(args.server, args.honest_address, session, args.gap),
                                     args.seconds, strangers, crowd)
    seen = [entry for share in seen for entry in share]
    load = os.getloadavg()[0]
    line = f"{shape}: honest HTTP {player.Percentiles(times, '', 'got no answer')}"
    if crowd:
        statuses = {}
        for status, *_ in seen:
            statuses[status] = statuses.get(status, 0) + 1
        answered = [entry for entry in seen if entry[0] is not None]
        most = max((entry[1] for entry in answered), default=0)
        longest = max((entry[2] for entry in answered), default=0)
        still = sum(1 for entry in seen if entry[3])
        unanswered = sum(1 for entry in seen if entry[6])
        before = max((entry[4] for entry in seen), default=0)
        slowest = max((entry[5] for entry in seen), default=0)
        line += (f"; {len(seen)} connections answered {', '.join(f'{k}: {v}' for k, v in statuses.items())}; before "
                 f"the answer, at most {before / 1e6:.2f} MB in and {slowest:.2f} s; after the 413, at most "
                 f"{most / 1e6:.2f} MB in and {longest:.2f} s taking it; {still} still taken when given up; "
                 f"{unanswered} given up unanswered")
    if cpu is not None:
        line += f"; the server used {player.CpuSeconds(args.pid) - cpu:.1f} s of processor"
    print(f"{line}; load average {load:.1f}", flush=True)


def main():
    parser = player.Arguments(__doc__)
    parser.add_argument("--seconds", type=float, default=10, help="length of each phase")
    parser.add_argument("--connections", type=int, default=1, help="the strangers' connections at once, per address")
    parser.add_argument("--addresses", type=int, default=1, help="the strangers' addresses")
    parser.add_argument("--processes", type=int, default=1, help="the processes that the strangers run in")
    player.AddPid(parser)
    parser.add_argument("--declared", type=int, default=10 << 30, help="the body's declared length")
    parser.add_argument("--extension", type=int, default=4000, help="bytes of each chunk's extension")
    parser.add_argument("--hold", type=float, default=12, help="seconds after its 413 to give a connection up")
    parser.add_argument("--most", type=int, default=8 << 30, help="bytes after its 413 to give a connection up")
    parser.add_argument("--most-before", type=int, default=256 << 20,
                        help="bytes without an answer to give a connection up")
    player.AddGap(parser)
    parser.add_argument("--address", default="127.0.9.1", help="the strangers' address")
    parser.add_argument("--honest-address", default="127.0.8.1")
    parser.add_argument("--phases", default="alone,length,chunked",
                        help="which of alone, length, chunked and endless to run")
    args = parser.parse_args()
    player.Loopback(args)
    if not (0 < args.seconds <= 60 and 0 < args.connections <= 16 and 0 < args.addresses <= 64
            and 0 < args.processes <= 8 and 0 < args.hold <= 30 and 0 < args.most <= 16 << 30
            and 0 < args.most_before <= 4 << 30
            and 0 <= args.extension <= 1 << 20 and 5 <= args.gap <= 1000):
        parser.error("the run is bounded: 60 s a phase, 16 connections from each of 64 addresses, 8 processes, 30 s "
                     "and 16 GB after a 413, 4 GB before an answer")
    if any(shape not in ("alone", "length", "chunked", "endless") for shape in args.phases.split(",")):
        parser.error("phases are alone, length, chunked and endless")
    session = asyncio.run(player.Session(args.server, args.honest_address, f"refused-{player.RunTag()}-honest"))
    for shape in args.phases.split(","):
        phase(args, shape, session)


if __name__ == "__main__":
    main()
