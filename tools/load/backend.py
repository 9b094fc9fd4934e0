"""What the load scripts share: a player that logs in and speaks to the player-data backend as the game does.

Python 3 standard library only. A player's connections leave from the loopback address that it is given
(127.0.x.y), so that a script can stand for players behind several addresses; the server counts new accounts,
connections and memory per address.
"""

import http.client
import json
import os
import random
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time
import urllib.parse

import player

# BSON, as much of it as the backend's requests and replies use.


class Binary(bytes):
    """Bytes that go out as BSON binary, as the game's saved records do."""


class Date(int):
    """Milliseconds since 1970, as BSON's UTC date."""


def _cstring(text):
    data = text.encode()
    if b"\0" in data:
        raise ValueError("a BSON key holds a NUL")
    return data + b"\0"


def _element(key, value):
    name = _cstring(key)
    if isinstance(value, bool):
        return b"\x08" + name + (b"\x01" if value else b"\x00")
    if isinstance(value, Date):
        return b"\x09" + name + struct.pack("<q", value)
    if isinstance(value, int):
        if -(2**31) <= value < 2**31:
            return b"\x10" + name + struct.pack("<i", value)
        return b"\x12" + name + struct.pack("<q", value)
    if isinstance(value, float):
        return b"\x01" + name + struct.pack("<d", value)
    if isinstance(value, str):
        data = value.encode() + b"\0"
        return b"\x02" + name + struct.pack("<i", len(data)) + data
    if isinstance(value, Binary):
        return b"\x05" + name + struct.pack("<i", len(value)) + b"\x00" + bytes(value)
    if isinstance(value, dict):
        return b"\x03" + name + encode(value)
    if isinstance(value, (list, tuple)):
        return b"\x04" + name + encode({str(i): item for i, item in enumerate(value)})
    if value is None:
        return b"\x0a" + name
    raise TypeError(f"no BSON for {type(value).__name__}")


def encode(document):
    body = b"".join(_element(key, value) for key, value in document.items())
    return struct.pack("<i", len(body) + 5) + body + b"\0"


def _decode_document(data, at):
    (size,) = struct.unpack_from("<i", data, at)
    end = at + size - 1
    at += 4
    document = {}
    while at < end:
        kind = data[at]
        at += 1
        name_end = data.index(b"\0", at)
        key = data[at:name_end].decode()
        at = name_end + 1
        if kind == 0x01:
            (value,) = struct.unpack_from("<d", data, at)
            at += 8
        elif kind == 0x02:
            (length,) = struct.unpack_from("<i", data, at)
            value = data[at + 4 : at + 4 + length - 1].decode()
            at += 4 + length
        elif kind in (0x03, 0x04):
            value, at = _decode_document(data, at)
            if kind == 0x04:
                value = list(value.values())
        elif kind == 0x05:
            (length,) = struct.unpack_from("<i", data, at)
            value = Binary(data[at + 5 : at + 5 + length])
            at += 5 + length
        elif kind == 0x08:
            value = data[at] != 0
            at += 1
        elif kind == 0x09:
            value = Date(struct.unpack_from("<q", data, at)[0])
            at += 8
        elif kind == 0x0A:
            value = None
        elif kind == 0x10:
            (value,) = struct.unpack_from("<i", data, at)
            at += 4
        elif kind == 0x12:
            (value,) = struct.unpack_from("<q", data, at)
            at += 8
        else:
            raise ValueError(f"BSON element type {kind:#x} is not read here")
        document[key] = value
    return document, end + 1


def decode(data):
    document, _ = _decode_document(data, 0)
    return document


# The player.


def check_loopback(url):
    """The scripts send traffic to this machine's loopback only. `url` is "127.0.0.1:8600" or "http://127.0.0.1:8600"."""
    parts = urllib.parse.urlsplit(url if "://" in url else f"http://{url}")
    address = socket.gethostbyname(parts.hostname)
    if not address.startswith("127."):
        raise SystemExit(f"{url} is not a loopback address; these scripts send load to 127.0.0.0/8 only")
    return parts.hostname, parts.port or 80


class RequestFailed(Exception):
    pass


class Player:
    """One device of one account: a login, then backend calls on one kept-alive connection from `address`."""

    def __init__(self, server, social_id, address, device="load", timeout=120):
        self.host, self.port = check_loopback(server)
        self.social_id = social_id
        self.address = address
        self.token = f"secret-of-{social_id}.{device}"
        self.timeout = timeout
        self.connection = None
        self.request_id = random.randrange(1, 2**31 - 1)
        self.session_id = None
        self.session_key = None
        self.account = None

    def _connect(self):
        if player.Tls:
            connection = http.client.HTTPSConnection(
                self.host, self.port, timeout=self.timeout, source_address=(self.address, 0), context=player.Tls
            )
        else:
            connection = http.client.HTTPConnection(
                self.host, self.port, timeout=self.timeout, source_address=(self.address, 0)
            )
        connection.connect()
        return connection

    def post(self, path, body, content_type, headers=None):
        """POSTs on the kept connection, opening it again if the server has closed it."""
        for attempt in range(2):
            if self.connection is None:
                self.connection = self._connect()
            try:
                fields = {"Content-Type": content_type, **(headers or {})}
                self.connection.request("POST", path, body=body, headers=fields)
                reply = self.connection.getresponse()
                return reply.status, reply.read()
            except (http.client.HTTPException, ConnectionError):
                self.connection.close()
                self.connection = None
                if attempt == 1:
                    raise
        raise AssertionError("unreachable")

    def log_in(self):
        """The game server's login, which opens a new session, then the backend's resume of it."""
        body = json.dumps({"raveUserID": self.social_id, "raveAccessToken": self.token})
        status, data = self.post("/java06/v1/login/ambsession", body, "application/json")
        if status != 200:
            raise RequestFailed(f"login of {self.social_id} from {self.address}: HTTP {status} {data[:200]!r}")
        reply = json.loads(data)
        game = reply["quarbAccountInfo"]
        self.game_session = {"sessionid": str(game["sessionID"]), "sessionkey": game["sessionKey"]}
        backend = reply["ambervaultAccountInfo"]
        self.account = backend["accountID"]
        self.session_id = backend["sessionID"]
        self.session_key = backend["sessionKey"]
        resume = {
            "api": "resumeSession",
            "viveRu": self.social_id,
            "raveToken": self.token,
            "raveAppID": "glimmets",
            "sessionID": self.session_id,
            "sessionKey": self.session_key,
            "gameName": "glimmet",
            "deviceId": self.social_id,
        }
        self._envelope("/v1/nonsession/secure", resume)

    def game_request(self, endpoint, body):
        """A game-server request under the session that the login opened: (HTTP status, reply bytes)."""
        return self.post(f"/java06/v1/{endpoint}", json.dumps(body), "application/json", self.game_session)

    def session_request(self, api, **members):
        """A numbered request of the session, as the game builds it."""
        request = {"api": api, "sessionId": self.session_id, "sessionKey": self.session_key, "reqID": self.request_id}
        self.request_id = (self.request_id + 1) % (2**31 - 1)
        request.update(members)
        return request

    def raw_session_request(self, api, **members):
        """The whole HTTP request of a numbered session request, for a connection of the script's own."""
        body = encode(self.session_request(api, **members))
        return player.Head("POST", "/v1/session", f"{self.host}:{self.port}", None, len(body),
                           "application/octet-stream") + body

    def _envelope(self, path, request):
        status, data = self.post(path, encode(request), "application/octet-stream")
        if status != 200:
            raise RequestFailed(f"{request['api']}: HTTP {status}")
        return decode(data), len(data)

    def call(self, api, **members):
        """Answers the reply envelope and its size in bytes."""
        return self._envelope("/v1/session", self.session_request(api, **members))

    def save(self, items=(), records=()):
        """changeItemsAndSaveData: `items` are (id, amount) additions, `records` (key, bytes)."""
        changes = [{"itemId": item, "amount": amount, "cause": "load", "transaction": 0} for item, amount in items]
        data = [{"keyId": key, "dataType": 1, "data": Binary(value)} for key, value in records]
        return self.call("changeItemsAndSaveData", items=changes, data=data, withLimits=True)

    def close(self):
        if self.connection is not None:
            self.connection.close()
            self.connection = None


# The server counts a new account's battle only a minute after the one counted before it.
BattleSpacingSeconds = 61


def finish_battles(players, battles):
    """Has each player finish `battles` battles a minute apart, all of them together: a new account keeps a full
    account's room, rather than a new one's, once it has finished three."""
    for _ in range(battles):
        time.sleep(BattleSpacingSeconds)
        for player in players:
            status, _ = player.game_request("battle/finish", {})
            if status != 200:
                raise RequestFailed(f"battle/finish of {player.social_id}: HTTP {status}")


def folder_bytes(folder):
    """The store's size on the disk: the database, its log and its index of the log."""
    total = 0
    for name in ("server.sqlite", "server.sqlite-wal", "server.sqlite-shm"):
        try:
            total += os.stat(os.path.join(folder, name)).st_size
        except FileNotFoundError:
            pass
    return total


def start_server(binary, data, listen, content=None, log=None):
    """Starts `binary` on the data folder, listening on `listen`, and waits until it answers; None when it does not
    start within 30 s."""
    command = [binary, "--data", data, "--listen", listen]
    if content:
        command += ["--content", content]
    server = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT if log else None)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if server.poll() is not None:
            return None
        try:
            probe = Player(listen, "probe", "127.0.0.1", timeout=2)
            status, _ = probe.post("/java06/v1/server/status", "{}", "application/json")
            probe.close()
            if status == 200:
                return server
        except OSError:
            pass
        time.sleep(0.2)
    server.kill()
    server.wait()
    return None


def stop_server(server):
    server.send_signal(signal.SIGTERM)
    try:
        server.wait(timeout=30)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def add_binaries(parser, listen):
    """The arguments of a script that starts the servers that it measures."""
    parser.add_argument("--binary", required=True, help="the glimmets-server to measure")
    parser.add_argument("--baseline", help="another glimmets-server to measure in the same run, first")
    parser.add_argument("--content", help="the packed content, when not beside each binary")
    parser.add_argument("--listen", default=listen)


def on_each_server(args, prefix, run):
    """Starts --baseline, if given, and then --binary, each on a fresh data folder of its own (named `prefix`...),
    runs `run(server)` against it with the load average printed at its start and end, and stops it."""
    for label, binary in (("baseline", args.baseline), ("measured", args.binary)):
        if not binary:
            continue
        data = tempfile.mkdtemp(prefix=prefix)
        with open(os.path.join(data, "server.log"), "w") as log:
            server = start_server(binary, data, args.listen, args.content, log)
            if server is None:
                print(f"{label}: the server did not start", flush=True)
                continue
            try:
                print(f"{label} ({binary}), load average {player.LoadAverage()}", flush=True)
                run(server)
                print(f"  load average at the end {player.LoadAverage()}", flush=True)
            finally:
                stop_server(server)
                shutil.rmtree(data, ignore_errors=True)
