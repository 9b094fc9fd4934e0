"""Connects to a Glimmets server as the game does, for the load scripts beside this file.

A player logs in over HTTP, asks over one keep-alive connection, and holds the two WebSockets that the game
holds: /chat in the global room and /rooms. Every connection can be bound to a chosen source address, so that
scripts on one machine can act as players behind one address or behind many (any 127.x.y.z on loopback, or any IPv6
address of a prefix routed to loopback, such as 2001:db8:1::/64 after `ip -6 route add local 2001:db8:1::/64 dev lo`;
such an address is bound with IP_FREEBIND, as no interface holds it). A server is "127.0.0.1:8600" or "[::1]:8600",
or "https://127.0.0.1:8600" for a server that speaks TLS (`UseTls`), whose certificate is taken as it comes.
Python 3 standard library only; everything is asyncio, on one thread.
"""

import asyncio
import base64
import json
import os
import socket
import random
import ssl
import struct
import sys
import time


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


class Http:
    """One keep-alive HTTP/1.1 connection, opened again when the server has ended it.

    `broken` counts the requests that found their connection gone without an answer, which the game's HTTP client
    would have to send again; `ended` counts the connections that the server closed after an answer.
    """

    def __init__(self, server, source):
        self.server, self.source = server, source
        self.reader = self.writer = None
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

    def Close(self):
        if self.writer is not None:
            self.writer.close()
        self.reader = self.writer = None


async def Post(reader, writer, server, path, data, headers):
    """Posts `data` to the game server's `path` over an open connection and reads the reply: its status, its body and
    whether the server closes the connection after it. A path that begins with a slash is taken whole, as
    "/v1/nonsession"."""
    writer.write(Head(server, path, len(data), headers) + data)
    await writer.drain()
    return await ReadReply(reader, path)


def Head(server, path, length, headers):
    """The head of a POST of `length` bytes to `path`, as `Post` takes it."""
    target = path if path.startswith("/") else f"/java06/v1/{path}"
    head = f"POST {target} HTTP/1.1\r\nHost: {server}\r\nContent-Type: application/json\r\n"
    head += "".join(f"{name}: {value}\r\n" for name, value in headers.items())
    return (head + f"Content-Length: {length}\r\n\r\n").encode()


async def ReadReply(reader, path):
    """Reads a reply: its status, its body and whether the server closes the connection after it."""
    status_line = await reader.readline()
    if not status_line:
        raise Closed(path)
    status = int(status_line.split()[1])
    fields = {}
    while (line := await reader.readline()) not in (b"\r\n", b""):
        name, _, value = line.decode().partition(":")
        fields[name.strip().lower()] = value.strip()
    reply = await reader.readexactly(int(fields.get("content-length", 0)))
    return status, reply, fields.get("connection", "").lower() == "close"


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


def Now():
    return time.monotonic()


def RunOnLoopback(main, args):
    """Runs `main(args)` against `args.server`, which must be on loopback, and ends the script with a short line
    when the server closes a connection."""
    args.server = TakeScheme(args.server)
    if not args.server.startswith("127."):
        sys.exit("The script only talks to a server on loopback.")
    try:
        asyncio.run(main(args))
    except Closed as closed:
        sys.exit(f"The server closed a connection: {closed}")


def CrowdAddresses(count):
    """`count` loopback addresses in a block of their own (127.B.x.y, 200 to a row), and the block's number B, so
    that a run's crowd meets no address of an earlier run."""
    block = random.randint(2, 254)
    return block, [f"127.{block}.{n // 200 + 1}.{n % 200 + 1}" for n in range(count)]
