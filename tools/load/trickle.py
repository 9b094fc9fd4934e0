#!/usr/bin/env python3
"""Whether requests that trickle in crowd out honest newcomers, and whether a player on a slow link still plays.

A crowd from --addresses addresses holds --per-address connections from each, every one of them under its address's
share of 64 strangers' connections. Each sends the head of a POST and then its body one byte a second (`body`), or
its head one byte a second (`head`), and comes again as soon as the server closes it. Once the crowd has been at it
for --warm-up seconds, honest newcomers, each from an address of its own, start together (or over --spread seconds)
and do what the game does on a first start: validate the release, read the file manifest, download 20 bundles at
once, each on a connection of its own, and log in. Beside them a player on a slow link (4 kB/s each way, and a small
receive window) logs in, saves a record and downloads a bundle. The script counts what the honest players lose, only
talks to loopback addresses and stops by itself.

Run it against a release server alone, on a fresh data folder:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/trickle.py body --addresses 9 --per-address 56     # 504 connections trickling their bodies
    tools/load/trickle.py body --addresses 40 --per-address 13    # 520 of them, from more addresses
    tools/load/trickle.py head --addresses 40 --per-address 12    # 480 trickling their heads
    tools/load/trickle.py none                                    # the honest players alone

Each run makes one account per newcomer and one for the slow player, from addresses picked at random for the run
(127.0.100-199.x), well under the 20 that an address may make.
"""

import asyncio
import hashlib
import json
import random
import resource
import socket
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from backend import Binary, decode, encode
import downloads
from downloads import Download, Manifest, Validate
from player import Arguments, Closed, Connect, FreshAddresses, Head, Kept, Loopback, Now, Player, ReadFields

TrickledBody = 1000
SlowRate = 4096


class Crowd:
    """The trickling connections: how many opened, how long each lived, how many the server answered."""

    def __init__(self):
        self.opened = self.answered = self.failed = 0
        self.lives = []

    def Print(self):
        lives = sorted(self.lives)
        median = lives[len(lives) // 2] if lives else 0
        print(f"  crowd: {self.opened} connections opened, {self.answered} answered, {self.failed} connects failed;"
              f" each lived {median:.1f} s (median), {lives[-1] if lives else 0:.1f} s at most")


async def Trickle(server, source, what, crowd, stop):
    """One of the crowd: a request that never finishes, opened again as soon as the server has closed it."""
    head = Head("POST", "/java06/v1/server/status", server, None, TrickledBody)
    while not stop.is_set():
        try:
            reader, writer = await Connect(server, source)
        except OSError:
            crowd.failed += 1
            await asyncio.sleep(0.1)
            continue
        crowd.opened += 1
        began = Now()
        try:
            if what == "body":
                writer.write(head)
            trickled = head if what == "head" else b"{" + b" " * (TrickledBody - 2) + b"}"
            for at in range(len(trickled) - 1):
                writer.write(trickled[at : at + 1])
                await writer.drain()
                try:
                    if await asyncio.wait_for(reader.read(1), timeout=1):
                        crowd.answered += 1
                    break
                except asyncio.TimeoutError:
                    if stop.is_set():
                        break
        except OSError:
            pass
        finally:
            crowd.lives.append(Now() - began)
            writer.close()


class Tally(downloads.Tally):
    def __init__(self):
        super().__init__()
        self.broken = 0
        self.failed = {"validation": 0, "manifest": 0, "login": 0}


async def Newcomer(server, source, social_id, root, version, bundles, downloads, tally):
    """A game on its first start. A failed validation or manifest is counted, and the downloads go ahead as the
    game's would once it tried again."""
    for step, ask in (("validation", lambda: Validate(server, source)),
                      ("manifest", lambda: Manifest(server, source, root, version))):
        try:
            await asyncio.wait_for(ask(), timeout=30)
        except (OSError, ValueError, KeyError, asyncio.IncompleteReadError, asyncio.TimeoutError):
            tally.failed[step] += 1
    await asyncio.gather(*(Download(server, source, root, bundles[n % len(bundles)], tally) for n in range(downloads)))
    player = Player(server, source, social_id)
    try:
        await asyncio.wait_for(player.LogIn(), timeout=30)
    except (OSError, Closed, RuntimeError, KeyError, asyncio.IncompleteReadError, asyncio.TimeoutError):
        tally.failed["login"] += 1
    finally:
        tally.broken += player.http.broken
        player.http.Close()


class SlowLink(Kept):
    """Keep-alive HTTP/1.1 that sends and reads no faster than `rate` bytes a second. As the game's HTTP client does,
    a request that finds its kept connection closed before any of its reply has come is sent once more on a new one;
    `broken` counts those."""

    def __init__(self, server, source, rate):
        self.server, self.source, self.rate = server, source, rate
        self.broken = 0

    async def _Open(self):
        host, port = self.server.rsplit(":", 1)
        raw = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        # A small window, so that the server's side waits for the slow reader rather than the system taking it all.
        raw.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        raw.setblocking(False)
        raw.bind((self.source, 0))
        await asyncio.get_running_loop().sock_connect(raw, (host, int(port)))
        self.reader, self.writer = await asyncio.open_connection(sock=raw)

    async def Send(self, data):
        for at in range(0, len(data), 512):
            self.writer.write(data[at : at + 512])
            await self.writer.drain()
            await asyncio.sleep(min(512, len(data) - at) / self.rate)

    async def Read(self, count):
        data = b""
        while len(data) < count:
            chunk = await self.reader.read(min(512, count - len(data)))
            if not chunk:
                raise Closed("closed in the middle of a reply")
            data += chunk
            await asyncio.sleep(len(chunk) / self.rate)
        return data

    async def Ask(self, method, target, body=b"", fields=None, content_type="application/json"):
        head = Head(method, target, self.server, fields, len(body) if method == "POST" else None, content_type)
        for attempt in range(2):
            reused = self.writer is not None
            if not reused:
                await self._Open()
            try:
                await self.Send(head + body)
                status_line = await self.reader.readline()
            except OSError:
                status_line = b""
            if status_line:
                break
            self.Close()
            if not reused or attempt == 1:
                raise Closed(f"{target}: closed before the reply")
            self.broken += 1
        fields = await ReadFields(self.reader)
        return int(status_line.split()[1]), await self.Read(int(fields.get("content-length", 0)))


async def SlowPlayer(server, source, social_id, root, bundle, record_bytes):
    """Logs in, says hello and resumes the backend's session on one slow connection, saves a record on it, and
    downloads a bundle on a slow connection of its own. Answers what went wrong, or None, and the requests that were
    sent again on a new connection."""
    link, download = SlowLink(server, source, SlowRate), SlowLink(server, source, SlowRate)
    try:
        return await SlowPlay(link, download, social_id, root, bundle, record_bytes), link.broken + download.broken
    finally:
        link.Close()
        download.Close()


async def SlowPlay(link, download, social_id, root, bundle, record_bytes):
    token = f"secret-of-{social_id}.slow"
    asked = json.dumps({"raveUserID": social_id, "raveAccessToken": token}).encode()
    status, reply = await link.Ask("POST", "/java06/v1/login/ambsession", asked)
    if status != 200:
        return f"login answered {status}"
    login = json.loads(reply)
    game, backend = login["quarbAccountInfo"], login["ambervaultAccountInfo"]
    session = {"sessionid": str(game["sessionID"]), "sessionkey": game["sessionKey"]}
    status, _ = await link.Ask("POST", "/java06/v1/hello/session", json.dumps({"authToken": token}).encode(), session)
    if status != 200:
        return f"hello answered {status}"
    resume = {"api": "resumeSession", "viveRu": social_id, "raveToken": token, "raveAppID": "glimmets",
              "sessionID": backend["sessionID"], "sessionKey": backend["sessionKey"], "gameName": "glimmet",
              "deviceId": social_id}
    status, _ = await link.Ask("POST", "/v1/nonsession/secure", encode(resume), {}, "application/octet-stream")
    if status != 200:
        return f"the session's resume answered {status}"
    save = {"api": "changeItemsAndSaveData", "sessionId": backend["sessionID"], "sessionKey": backend["sessionKey"],
            "reqID": random.randrange(1, 2**31 - 1), "items": [],
            "data": [{"keyId": "SLOW.Record", "dataType": 1, "data": Binary(random.randbytes(record_bytes))}],
            "withLimits": True}
    status, reply = await link.Ask("POST", "/v1/session", encode(save), {}, "application/octet-stream")
    if status != 200 or "reply" not in decode(reply):
        return f"the save answered {status}"
    name, size, digest = bundle
    status, body = await download.Ask("GET", f"{root}/{name}")
    if status != 200 or len(body) != size or hashlib.md5(body).hexdigest() != digest:
        return f"the download answered {status} with {len(body)} bytes"
    return None


async def Run(arguments):
    server = arguments.server
    tag = f"{random.randrange(16**6):06x}"
    sources = FreshAddresses(arguments.newcomers + 1)
    root, version = await Validate(server, "127.0.0.1")
    bundles = await Manifest(server, "127.0.0.1", root, version)
    smallest = min(bundles, key=lambda bundle: bundle[1])

    stop = asyncio.Event()
    crowd = Crowd()
    trickles = []
    if arguments.trickle != "none":
        print(f"{arguments.addresses} addresses x {arguments.per_address} connections trickling their"
              f" {'heads' if arguments.trickle == 'head' else 'bodies'}, beside {arguments.newcomers} newcomers"
              " and a player on a slow link")
        trickles = [asyncio.create_task(Trickle(server, f"127.0.2.{address + 1}", arguments.trickle, crowd, stop))
                    for address in range(arguments.addresses) for _ in range(arguments.per_address)]
        await asyncio.sleep(arguments.warm_up)
    else:
        print(f"{arguments.newcomers} newcomers and a player on a slow link, alone")

    async def Slow():
        began = Now()
        broken = 0
        try:
            problem, broken = await asyncio.wait_for(
                SlowPlayer(server, sources[-1], f"trickle-{tag}-slow", root, smallest, arguments.record), timeout=120)
        except (OSError, Closed, ValueError, KeyError, asyncio.IncompleteReadError, asyncio.TimeoutError) as error:
            problem = f"{type(error).__name__} {error}"
        return problem, broken, Now() - began

    tally = Tally()

    async def Start(index):
        await asyncio.sleep(arguments.spread * index / arguments.newcomers)
        await Newcomer(server, sources[index], f"trickle-{tag}-{index}", root, version, bundles, arguments.downloads,
                       tally)

    began = Now()
    slow, *_ = await asyncio.gather(Slow(), *(Start(index) for index in range(arguments.newcomers)))
    stop.set()
    await asyncio.gather(*trickles)

    causes = ", ".join(f"{cause} {count}" for cause, count in sorted(tally.causes.items()))
    print(f"  downloads lost {tally.lost} of {tally.asked}" + (f" ({causes})" if causes else "")
          + f", slowest {tally.slowest:.1f} s")
    print(f"  logins failed {tally.failed['login']} of {arguments.newcomers}; validations failed"
          f" {tally.failed['validation']}, manifests failed {tally.failed['manifest']}; login requests sent again on"
          f" a new connection {tally.broken}; all done in {Now() - began:.1f} s")
    problem, broken, took = slow
    print(f"  slow player (4 kB/s, a save of {arguments.record} bytes, a bundle of {smallest[1]} bytes): "
          + (f"failed: {problem}" if problem else "saved and downloaded") + f" in {took:.1f} s"
          + f"; requests sent again on a new connection {broken}")
    if trickles:
        crowd.Print()


def Main():
    parser = Arguments(__doc__, whole=False)
    parser.add_argument("trickle", choices=["body", "head", "none"], help="what the crowd trickles")
    parser.add_argument("--addresses", type=int, default=9)
    parser.add_argument("--per-address", type=int, default=56)
    parser.add_argument("--newcomers", type=int, default=9)
    parser.add_argument("--downloads", type=int, default=20, help="each newcomer's downloads at once")
    parser.add_argument("--record", type=int, default=24 << 10, help="the bytes of the slow player's saved record")
    parser.add_argument("--spread", type=float, default=0, help="seconds over which the newcomers start")
    parser.add_argument("--warm-up", type=float, default=12, help="seconds of trickling before the newcomers come")
    arguments = Loopback(parser.parse_args())
    if not (0 < arguments.addresses <= 250 and 0 < arguments.per_address <= 64 and 0 < arguments.newcomers <= 20
            and 0 < arguments.downloads <= 20 and 0 < arguments.record <= 1 << 20 and 0 <= arguments.warm_up <= 60
            and 0 <= arguments.spread <= 60):
        parser.error("the run is bounded: at most 250 addresses x 64, 20 newcomers, 20 downloads each, a record of"
                     " 1 MB, and a minute of warm-up and of spread")
    # The crowd and the newcomers' downloads hold many sockets at once.
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    wanted = 8192 if hard == resource.RLIM_INFINITY else min(hard, 8192)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, wanted), hard))
    asyncio.run(Run(arguments))


if __name__ == "__main__":
    Main()
