"""Connects to a Glimmets server as the game does, for the load scripts beside this file.

A player logs in over HTTP, asks over one keep-alive connection, and holds the two WebSockets that the game
holds: /chat in the global room and /rooms. Every connection can be bound to a chosen source address, so that
scripts on one machine can act as players behind one address or behind many (any 127.x.y.z on loopback, or any IPv6
address of a prefix routed to loopback, such as 2001:db8:1::/64 after `ip -6 route add local 2001:db8:1::/64 dev lo`;
such an address is bound with IP_FREEBIND, as no interface holds it). A server is "127.0.0.1:8600" or "[::1]:8600",
or "https://127.0.0.1:8600" for a server that speaks TLS (`UseTls`), whose certificate is taken as it comes.
Python 3 standard library only; everything is asyncio, on one thread.

It also holds what the scripts do alike: the honest player that times its answers (`Honest`, `TimedAsk`, and `Probe`
beside a crowd in processes of its own, `BesideCrowd`), the figures that sum times and memory up (`Figures`,
`Describe`, `Percentiles`, `ResidentBytes`), raw requests on connections of a script's own (`Head`, `ReadFields`,
`Lane`, `AskText`), a crowd split among processes (`Processes`), the addresses that a run takes, and the arguments
that every script reads (`Arguments`, `Loopback`).
"""

import argparse
import asyncio
import base64
import collections
import datetime
import functools
import ipaddress
import json
import multiprocessing
import os
import random
import select
import socket
import ssl
import statistics
import struct
import sys
import time

# A server makes at most this many new accounts for one address at once.
AccountsPerAddress = 20


class Closed(Exception):
    """The server ended the connection."""


# The TLS context of every connection once `UseTls` has been called, or None for plain TCP.
Tls = None


def UseTls():
    """Every connection from now on speaks TLS. The server on loopback shows a certificate of its own making, so it
    is neither verified nor matched to a name."""
    global Tls
    Tls = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    Tls.check_hostname = False
    Tls.verify_mode = ssl.CERT_NONE


def TakeScheme(server):
    """`server` without its scheme, speaking TLS from now on if it is "https://"."""
    if server.startswith("https://"):
        UseTls()
    return server.removeprefix("https://").removeprefix("http://")


# Lets a socket bind an address that no interface holds, such as one of a prefix routed to loopback.
IP_FREEBIND = getattr(socket, "IP_FREEBIND", 15)


async def Connect(server, source, receive_buffer=None):
    """Opens a TCP connection to `server` ("127.0.0.1:8600", "[::1]:8600") from the source address `source`.

    A `receive_buffer` (bytes) is set before connecting, so that the window that the server sees stays that small.
    """
    host, port = server.rsplit(":", 1)
    host = host.strip("[]")
    is_v6 = ":" in source
    tls = {"ssl": Tls, "server_hostname": ""} if Tls else {}
    if receive_buffer is None and not is_v6:
        return await asyncio.open_connection(host, int(port), local_addr=(source, 0), **tls)
    raw = socket.socket(socket.AF_INET6 if is_v6 else socket.AF_INET, socket.SOCK_STREAM)
    try:
        if receive_buffer is not None:
            raw.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
        if is_v6:
            raw.setsockopt(socket.SOL_IP, IP_FREEBIND, 1)
        raw.bind((source, 0))
        raw.setblocking(False)
        await asyncio.get_running_loop().sock_connect(raw, (host, int(port)))
    except OSError:
        raw.close()
        raise
    return await asyncio.open_connection(sock=raw, **tls)


class Kept:
    """A connection kept open for the next request: None until it is opened, and again once it is closed."""

    reader = writer = None

    def Close(self):
        if self.writer is not None:
            self.writer.close()
        self.reader = self.writer = None


class Http(Kept):
    """One keep-alive HTTP/1.1 connection, opened again when the server has ended it.

    `broken` counts the requests that found their connection gone without an answer, which the game's HTTP client
    would have to send again; `ended` counts the connections that the server closed after an answer.
    """

    def __init__(self, server, source):
        self.server, self.source = server, source
        self.broken = self.ended = 0

    async def Post(self, path, body, headers=None):
        """Answers (status, body as JSON), sending once more on a new connection when a kept one is found gone."""
        for attempt in range(2):
            reused = self.writer is not None
            try:
                return await self._Exchange(path, body, headers or {})
            except (OSError, Closed, asyncio.IncompleteReadError):
                self.Close()
                self.broken += 1
                if not reused or attempt == 1:
                    raise Closed(path)

    async def _Exchange(self, path, body, headers):
        if self.writer is None:
            self.reader, self.writer = await Connect(self.server, self.source)
        status, reply, closing = await Post(self.reader, self.writer, self.server, path, json.dumps(body).encode(),
                                            headers)
        if closing:
            self.ended += 1
            self.Close()
        return status, Decode(reply)


async def Post(reader, writer, server, path, data, headers):
    """Posts `data` to the game server's `path` over an open connection and reads the reply: its status, its body and
    whether the server closes the connection after it. A path that begins with a slash is taken whole, as
    "/v1/nonsession"."""
    writer.write(PostHead(server, path, len(data), headers) + data)
    await writer.drain()
    return await ReadReply(reader, path)


def PostHead(server, path, length, headers):
    """The head of a POST of `length` bytes to `path`, as `Post` takes it."""
    target = path if path.startswith("/") else f"/java06/v1/{path}"
    return Head("POST", target, server, headers, length)


async def ReadReply(reader, path):
    """Reads a reply: its status, its body and whether the server closes the connection after it."""
    status_line = await reader.readline()
    if not status_line:
        raise Closed(path)
    status = int(status_line.split()[1])
    fields = await ReadFields(reader)
    reply = await reader.readexactly(int(fields.get("content-length", 0)))
    return status, reply, fields.get("connection", "").lower() == "close"


def Head(method, target, host, fields=None, length=None, content_type="application/json"):
    """A request's head: its `fields`, then, with a body of `length` bytes, its type and length."""
    head = f"{method} {target} HTTP/1.1\r\nHost: {host}\r\n"
    head += "".join(f"{name}: {value}\r\n" for name, value in (fields or {}).items())
    if length is not None:
        head += f"Content-Type: {content_type}\r\nContent-Length: {length}\r\n"
    return head.encode() + b"\r\n"


async def ReadFields(reader):
    """The fields of a reply's head, after its status line, by their names in lower case."""
    fields = {}
    while (line := await reader.readline()) not in (b"\r\n", b""):
        name, _, value = line.decode().partition(":")
        fields[name.strip().lower()] = value.strip()
    return fields


def Decode(reply):
    """A reply as JSON; the game server answers some requests (a guild invitation, a name) with bare text."""
    if not reply:
        return None
    try:
        return json.loads(reply)
    except ValueError:
        return reply.decode()


class WebSocket:
    """A client's WebSocket: masked frames out, whole messages in. Pings are answered; a close ends it."""

    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer

    @classmethod
    async def Open(cls, server, source, path, receive_buffer=None):
        reader, writer = await Connect(server, source, receive_buffer)
        key = base64.b64encode(os.urandom(16)).decode()
        writer.write(f"GET {path} HTTP/1.1\r\nHost: {server}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n".encode())
        try:
            head = await reader.readuntil(b"\r\n\r\n")
        except (OSError, asyncio.IncompleteReadError) as error:
            writer.close()
            raise Closed(path) from error
        if b" 101 " not in head.split(b"\r\n", 1)[0]:
            writer.close()
            raise Closed(f"{path}: {head.splitlines()[0].decode()}")
        return cls(reader, writer)

    def SendText(self, text):
        self._Send(0x1, text.encode())

    def SendBinary(self, data):
        self._Send(0x2, data)

    def _Send(self, opcode, data):
        mask = os.urandom(4)
        length = len(data)
        if length < 126:
            head = struct.pack("!BB", 0x80 | opcode, 0x80 | length)
        elif length < 1 << 16:
            head = struct.pack("!BBH", 0x80 | opcode, 0x80 | 126, length)
        else:
            head = struct.pack("!BBQ", 0x80 | opcode, 0x80 | 127, length)
        masked = bytes(byte ^ mask[i % 4] for i, byte in enumerate(data))
        self.writer.write(head + mask + masked)

    async def Receive(self):
        """The next message's bytes; raises Closed once the server has ended the connection."""
        message = b""
        try:
            while True:
                first, second = await self.reader.readexactly(2)
                length = second & 0x7F
                if length == 126:
                    (length,) = struct.unpack("!H", await self.reader.readexactly(2))
                elif length == 127:
                    (length,) = struct.unpack("!Q", await self.reader.readexactly(8))
                payload = await self.reader.readexactly(length)
                opcode = first & 0x0F
                if opcode == 0x8:
                    raise Closed("close frame")
                if opcode == 0x9:
                    self._Send(0xA, payload)
                    continue
                if opcode == 0xA:
                    continue
                message += payload
                if first & 0x80:
                    return message
        except (OSError, asyncio.IncompleteReadError) as error:
            raise Closed("connection lost") from error

    async def ReceiveJson(self, until):
        """The first JSON message for which `until` holds."""
        while not until(message := json.loads(await self.Receive())):
            pass
        return message

    def Close(self):
        self.writer.close()


# An empty KEEP_ALIVE envelope of the rooms protocol, in the group RELAY, as the game sends every 15 s.
KeepAliveEnvelope = b"\x08\x03\x10\x02\x1a\x00"


class Player:
    """One account, as the game uses it: an HTTP session, and the chat and rooms sockets opened with it."""

    def __init__(self, server, source, social_id, device="load"):
        self.server, self.source = server, source
        self.social_id = social_id
        self.token = f"secret-of-{social_id}.{device}"
        self.http = Http(server, source)
        self.session = {}
        self.chat_token = self.chat_room = None

    async def LogIn(self):
        """Logs in, which makes the account the first time, and says hello, which gives the chat's token."""
        status, reply = await self.http.Post("login/ambsession",
                                             {"raveUserID": self.social_id, "raveAccessToken": self.token})
        if status != 200:
            raise RuntimeError(f"login of {self.social_id} from {self.source}: {status} {reply}")
        game = reply["quarbAccountInfo"]
        self.session = {"sessionid": str(game["sessionID"]), "sessionkey": game["sessionKey"]}
        self.account = reply["ambervaultAccountInfo"]["accountID"]
        status, hello = await self.Ask("hello/session", {"authToken": self.token})
        if status != 200:
            raise RuntimeError(f"hello of {self.social_id}: {status} {hello}")
        self.chat_token, self.chat_room = hello["chatAuthToken"], hello["chatRoomInstanceName"]

    async def Ask(self, path, body=None):
        """A request under the player's session on its keep-alive connection."""
        return await self.http.Post(path, body if body is not None else {}, self.session)

    async def OpenChat(self):
        """/chat, connected and listening in the global room."""
        socket = await WebSocket.Open(self.server, self.source, "/chat")
        socket.SendText(json.dumps({"op": "connect", "token": self.chat_token}))
        await socket.ReceiveJson(lambda frame: frame.get("event") == "connected")
        socket.SendText(json.dumps({"op": "join", "room": self.chat_room}))
        await socket.ReceiveJson(lambda frame: frame.get("event") == "joined")
        return socket

    async def OpenRooms(self, receive_buffer=None):
        """/rooms, logged in."""
        socket = await WebSocket.Open(self.server, self.source, "/rooms", receive_buffer)
        login = {"sessionId": self.session["sessionid"], "sessionKey": self.session["sessionkey"]}
        socket.SendText(json.dumps({"group": "login", "type": "login", "payload": json.dumps(login)}))
        reply = await socket.ReceiveJson(lambda frame: frame.get("group") == "login")
        if json.loads(reply["payload"]).get("result") != "success":
            socket.Close()
            raise Closed("/rooms login refused")
        return socket

    async def AskText(self, path, text):
        """A request whose body and reply are bare text (a display name is sent bare, and a guild's new name comes back
        bare), on a connection of its own; answers (status, text)."""
        reader, writer = await Connect(self.server, self.source)
        data = text.encode()
        fields = {**self.session, "Connection": "close"}
        writer.write(Head("POST", f"/java06/v1/{path}", self.server, fields, len(data)) + data)
        reply = await reader.read()
        writer.close()
        head, _, body = reply.partition(b"\r\n\r\n")
        return int(head.split()[1]), body.decode()

    async def SendFeedback(self, size, most):
        """How many feedback messages of `size` bytes were kept, sending at most `most` until the server says no."""
        kept = 0
        for _ in range(most):
            status, reply = await self.Ask("playerfeedback/upload", {"message": "f" * size})
            if status != 200 or not reply.get("success"):
                break
            kept += 1
        return kept

    async def MoveProgress(self, current, wanted):
        """Whether the progress under the social id `current` moved to the fresh id `wanted`."""
        body = {"AnonymousViveRu": current, "AuthenticatedViveRu": wanted,
                "AuthenticatedRaveToken": f"secret-of-{wanted}.load"}
        status, reply = await self.Ask("auth/migrateAccount", body)
        return status == 200 and isinstance(reply, dict) and "ResultingAccountID" in reply

    async def RunningEvent(self):
        """The id of the guild event that runs now."""
        status, events = await self.Ask("guildEvents/getGuildEvents", {"lastUpdateTime": 0})
        running = [event for event in (events or {}).get("events", [])
                   if Milliseconds(event["startTime"]) <= events["updateTime"] < Milliseconds(event["endTime"])]
        if status != 200 or not running:
            raise RuntimeError(f"no guild event is running: {status} {events}")
        return running[0]["eventId"]

    async def TimedAsk(self, path="mailbox/getMail"):
        """The seconds that a request took to be answered, or None when it failed or was refused."""
        began = Now()
        try:
            status, _ = await asyncio.wait_for(self.Ask(path), timeout=10)
            return Now() - began if status == 200 else None
        except (Closed, OSError, asyncio.TimeoutError):
            return None


def Milliseconds(utc):
    """The server's time of a moment that it writes as text."""
    return int(datetime.datetime.fromisoformat(utc).timestamp() * 1000)


async def LogInAll(players, close=True):
    """Logs the players in, as many at once as an address may make accounts, and then closes their HTTP connections
    unless `close` is false."""
    for start in range(0, len(players), AccountsPerAddress):
        await asyncio.gather(*(player.LogIn() for player in players[start:start + AccountsPerAddress]))
    if close:
        for player in players:
            player.http.Close()


async def SayAndHear(chat, body):
    """Says `body` on a chat socket and waits until the server sends it back."""
    chat.SendText(json.dumps({"op": "say", "body": body}))
    await chat.ReceiveJson(lambda frame: frame.get("event") == "message" and frame.get("body") == body)


class Honest:
    """A player on an address of its own who asks and chats as the game does, timing each answer; `failures` counts
    what went unanswered."""

    def __init__(self, server, address, social_id):
        self.player = Player(server, address, social_id)
        self.chat = None
        self.failures = 0

    async def Start(self):
        await self.player.LogIn()
        self.chat = await self.player.OpenChat()

    async def Asks(self, stop=None, count=None, gap=0.02):
        """The times of the requests answered: asked until `stop`, `gap` seconds after each, or `count` of them back
        to back."""
        asked = []
        for _ in range(count if stop is None else 1 << 30):
            if stop is not None and Now() >= stop:
                break
            took = await self.player.TimedAsk()
            if took is None:
                self.failures += 1
            else:
                asked.append(took)
            if stop is not None:
                await asyncio.sleep(gap)
        return asked

    def Close(self):
        if self.chat is not None:
            self.chat.Close()
        self.player.http.Close()


async def WhileSampling(pid, task, every):
    """Waits for `task`, reading the server's resident memory every `every` seconds meanwhile; answers the task's
    result and the most memory seen (0 without a `pid`)."""
    peak = 0
    while not task.done():
        await asyncio.sleep(every)
        peak = max(peak, ResidentBytes(pid) if pid else 0)
    return task.result(), peak


class Processes:
    """A crowd split among processes of its own. Each runs `flood(addresses, *arguments, ready, go, stop, results)`
    on its share of the addresses: it puts a count in `ready` once its players stand ready, waits for `go`
    (`AwaitGo`), floods until `stop` (a shared monotonic time) and puts its tally in `results`."""

    def __init__(self, flood, addresses, processes, *arguments):
        context = multiprocessing.get_context("fork")
        self.ready, self.results, self.go = context.Queue(), context.Queue(), context.Event()
        self.stop = context.Value("d", Now() + 600)  # set when the flood starts; bounds it if the start never comes
        share = (len(addresses) + processes - 1) // processes
        groups = [addresses[n:n + share] for n in range(0, len(addresses), share)]
        self.processes = [context.Process(target=_Flood, daemon=True,
                                          args=(flood, group, *arguments, self.ready, self.go, self.stop, self.results))
                          for group in groups]
        for process in self.processes:
            process.start()

    async def Ready(self):
        """The counts of all the processes once they stand ready, summed."""
        loop = asyncio.get_running_loop()
        return sum([await loop.run_in_executor(None, self.ready.get, True, 300) for _ in self.processes])

    def Go(self, seconds):
        self.stop.value = Now() + seconds
        self.go.set()

    async def Tallies(self):
        loop = asyncio.get_running_loop()
        tallies = [await loop.run_in_executor(None, self.results.get, True, 60) for _ in self.processes]
        for process in self.processes:
            process.join(10)
        return tallies


def _Flood(flood, *arguments):
    asyncio.run(flood(*arguments))


async def AwaitGo(go):
    """Waits, in a crowd's process, until the crowd is told to go: ten minutes at most."""
    await asyncio.get_running_loop().run_in_executor(None, go.wait, 600)


# A request as cheap as there is, that an honest player times while others keep the server busy.
CheapPath = "pachinko/getProgress"


class Lane(Kept):
    """One keep-alive connection that posts prepared bodies under the game server's `headers` (a session) and
    answers the status and the reply's bytes, so that a crowd of them costs the script little."""

    def __init__(self, server, source, headers):
        self.server, self.source, self.headers = server, source, headers

    async def Post(self, path, body):
        if self.writer is None:
            self.reader, self.writer = await Connect(self.server, self.source)
        status, reply, closing = await Post(self.reader, self.writer, self.server, path, body, self.headers)
        if closing:
            self.Close()
        return status, reply


async def BackToBack(ask, lane, until, answers):
    """Asks `ask()` on `lane` back to back until `until`, counting in the Counter `answers` what each answered, and
    "cut" for each whose connection ended; a connection that ends or keeps the answer past `until` is opened
    again."""
    for _ in range(1 << 20):
        if Now() >= until:
            break
        try:
            answers[await asyncio.wait_for(ask(), max(0.1, until - Now()))] += 1
        except (OSError, Closed, asyncio.IncompleteReadError):
            answers["cut"] += 1
            lane.Close()
            await asyncio.sleep(0.05)
        except asyncio.TimeoutError:
            lane.Close()
    lane.Close()


async def Session(server, source, social_id):
    """Logs a player in, as it makes its account the first time, and answers its session, its connection closed."""
    one = Player(server, source, social_id)
    await one.LogIn()
    one.http.Close()
    return one.session


def Prober(server, source, headers, gap):
    """The honest player of `Probe`, for `BesideCrowd`."""
    return functools.partial(Probe, server, source, headers, gap=gap)


async def Probe(server, source, headers, until, gap):
    """An honest player's answer times, in milliseconds: a cheap request every `gap` milliseconds until `until`."""
    lane = Lane(server, source, headers)
    times = []
    for _ in range(1 << 20):
        if Now() >= until:
            break
        started = Now()
        try:
            status, _ = await asyncio.wait_for(lane.Post(CheapPath, b"{}"), 30)
            if status == 200:
                times.append((Now() - started) * 1000)
        except (OSError, Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
            lane.Close()
        await asyncio.sleep(gap / 1000)
    lane.Close()
    return times


async def Settle(server, source, headers, seconds):
    """Waits, at most `seconds`, until what the last phase left behind has been served: until the honest player is
    answered within 20 ms three times in a row. Answers whether it was."""
    lane = Lane(server, source, headers)
    until = Now() + seconds
    quick = 0
    while quick < 3 and Now() < until:
        started = Now()
        try:
            await asyncio.wait_for(lane.Post(CheapPath, b"{}"), max(0.1, until - Now()))
            quick = quick + 1 if Now() - started < 0.02 else 0
        except (OSError, Closed, asyncio.IncompleteReadError, asyncio.TimeoutError):
            lane.Close()
            quick = 0
        await asyncio.sleep(0.1)
    lane.Close()
    return quick >= 3


def BesideCrowd(honest, seconds, flood, shares, started=None, cores=None):
    """Runs `honest(until)`, an honest player that times its answers, in a process of its own, beside a crowd of one
    process for each of `shares`, which runs `flood(*share, until)`. The honest player starts once the crowd has had
    a second to fill the server; `started` is called once all the processes have started. The crowd runs at a lower
    priority, or with `cores` (a set of processor numbers) on those at full priority. Answers what the honest player
    answered and what each of the crowd's processes did."""
    context = multiprocessing.get_context("fork")
    results, honest_results = context.Queue(), context.Queue()
    begins = Now() + 0.5
    until = begins + seconds
    workers = [context.Process(target=_FloodBeside, args=(flood, share, until, results, cores)) for share in shares]
    prober = context.Process(target=_HonestBeside,
                             args=(honest, begins + (1 if workers else 0), until, honest_results))
    for worker in workers + [prober]:
        worker.start()
    if started:
        started()
    honest_result = honest_results.get(timeout=seconds + 90)
    crowd_results = [results.get(timeout=120) for _ in workers]
    for worker in workers + [prober]:
        worker.join(timeout=30)
    return honest_result, crowd_results


def BesideLine(name, times, tallies, honest="honest", others="the others were answered"):
    """The line that says what the honest player and the crowd of `BesideCrowd` met, its tallies Counters."""
    if not times:
        return f"{name}: the honest player got no answer"
    answers = sum(tallies, collections.Counter())
    counted = ", ".join(f"{answer}: {count}" for answer, count in sorted(answers.items()))
    return f"{name}: {honest} {Percentiles(times)}" + (f"; {others} {counted}" if counted else "")


def _FloodBeside(flood, share, until, results, cores):
    # The crowd's own work would stand on other machines: here it yields the processor to the server and the
    # honest player, unless it has processors of its own, where it presses as hard as it can.
    if cores:
        os.sched_setaffinity(0, cores)
    else:
        os.nice(10)
    results.put(asyncio.run(flood(*share, until)))


def _HonestBeside(honest, start, until, results):
    time.sleep(max(0.0, start - Now()))
    results.put(asyncio.run(honest(until)))


def Hung(raw):
    """Whether the other end has ended or broken the connection of the socket `raw`, seen without reading from it."""
    poll = select.poll()
    poll.register(raw.fileno(), select.POLLRDHUP)
    return any(events & (select.POLLRDHUP | select.POLLHUP | select.POLLERR) for _, events in poll.poll(0))


# The figures.

Spread = collections.namedtuple("Spread", "count median p95 slowest")


def Figures(times, scale=1000):
    """The count, median, 95th percentile and slowest of `times`, in milliseconds for times in seconds (or times
    `scale`), or None without times."""
    if not times:
        return None
    ordered = sorted(times)
    p95 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.95))]
    return Spread(len(ordered), statistics.median(ordered) * scale, p95 * scale, ordered[-1] * scale)


def Percentiles(times, counted=" requests", none="no answer"):
    """Times in milliseconds as "median X ms, p95 Y ms, slowest Z ms (N requests)", or "no answer"."""
    if not (spread := Figures(times, scale=1)):
        return none
    return (f"median {spread.median:.1f} ms, p95 {spread.p95:.1f} ms, slowest {spread.slowest:.1f} ms"
            f" ({spread.count}{counted})")


def Describe(times, count=True):
    """Times in seconds as "N, median X ms, 95th Y ms, slowest Z ms", or "none"."""
    if not (spread := Figures(times)):
        return "none"
    return ((f"{spread.count}, " if count else "")
            + f"median {spread.median:.1f} ms, 95th {spread.p95:.1f} ms, slowest {spread.slowest:.1f} ms")


def ResidentBytes(pid):
    """The resident memory of the process `pid`."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    raise OSError(f"no resident size for process {pid}")


def Megabytes(count):
    return f"{count / 2**20:.1f} MB"


def LoadAverage():
    """The machine's load averages over 1, 5 and 15 minutes, as others' work shows in the figures."""
    with open("/proc/loadavg") as averages:
        return " ".join(averages.read().split()[:3])


def CpuSeconds(pid):
    """The processor time that process `pid` has used, user and system."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def RunTag():
    """Makes the social ids of one run fresh, so that each run makes new accounts."""
    return f"{int(time.time()):x}{random.randrange(16**4):04x}"


def Now():
    return time.monotonic()


# The addresses.


def Address(first, index):
    """The address `index` places above `first` in its last part: Address("127.0.4.1", 2) is "127.0.4.3"."""
    prefix, last = first.rsplit(".", 1)
    return f"{prefix}.{int(last) + index}"


class Run:
    """What a run's players have in common: `tag` makes their social ids and names fresh, `network` (127.N) is a block
    of addresses of the run's own, at least `lowest`, and `made` counts the players made so far."""

    def __init__(self, args, lowest=1):
        self.args = args
        self.tag = f"{random.randrange(16 ** 4):04x}"
        self.network = random.randrange(lowest, 250)
        self.made = 0


def CrowdAddresses(count):
    """`count` loopback addresses in a block of their own (127.B.x.y, 200 to a row), and the block's number B, so
    that a run's crowd meets no address of an earlier run."""
    block = random.randint(2, 254)
    return block, [f"127.{block}.{n // 200 + 1}.{n % 200 + 1}" for n in range(count)]


def FreshAddresses(count, thirds=range(100, 200)):
    """`count` addresses 127.0.T.x, T in `thirds`, picked at random for the run, so that as far as one run can tell
    no account has been made from them yet."""
    picked = random.sample([(third, fourth) for third in thirds for fourth in range(1, 255)], count)
    return [f"127.0.{third}.{fourth}" for third, fourth in picked]


# The arguments.


def Arguments(doc, whole=True, server="127.0.0.1:8600", help="the server, as 127.0.0.1:PORT or https://127.0.0.1:PORT"):
    """A parser of a script's arguments, described by its `doc` (or the first paragraph of it, unless `whole`), that
    takes --server."""
    parser = argparse.ArgumentParser(description=doc if whole else doc.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--server", default=server, help=help)
    return parser


def AddPid(parser, required=False):
    parser.add_argument("--pid", type=int, required=required,
                        help="the server's process id, whose resident memory is read from /proc")


def AddGap(parser):
    parser.add_argument("--gap", type=float, default=20, help="milliseconds between the honest player's requests")


def AddBattles(parser, default=3, help="battles that each account finishes first, a minute apart, so that it may keep"
                                       " 2 MB"):
    parser.add_argument("--battles", type=int, default=default, help=help)


def Loopback(args):
    """Takes the scheme off `args.server` (speaking TLS for "https://"), and ends the script unless the server is
    on loopback."""
    args.server = TakeScheme(args.server)
    host = args.server.rsplit(":", 1)[0].strip("[]")
    try:
        loopback = ipaddress.ip_address(socket.getaddrinfo(host, None)[0][4][0]).is_loopback
    except (OSError, ValueError):
        loopback = False
    if not loopback:
        sys.exit(f"{args.server} is not on loopback: the load scripts only talk to loopback (127.x.y.z, ::1).")
    return args


def RunOnLoopback(main, args):
    """Runs `main(args)` against `args.server`, which must be on loopback, and ends the script with a short line
    when the server closes a connection."""
    Loopback(args)
    try:
        asyncio.run(main(args))
    except Closed as closed:
        sys.exit(f"The server closed a connection: {closed}")
