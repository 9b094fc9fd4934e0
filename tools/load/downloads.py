#!/usr/bin/env python3
"""Whether players behind one address get every bundle that they download at once, as the game does on a first start.

Each player validates the release as the game does (/java06/vam/validate, before it has a session), reads the file
manifest from the root that the server answers, and then downloads 20 bundles at once, each on a connection of its
own, as the game's download manager does when no kept connection is free. A download is lost when its connection is
refused or ends early, or when what came is not the file that the manifest describes. The release holds few bundles,
so a player asks for them in turn until it has asked for 20. The script only talks to loopback addresses and stops by
itself.

Run it against a release server alone, which serves the packed release:

    tools/build release glimmets-server -j3
    build/release/bin/glimmets-server --data "$(mktemp -d)" --listen 127.0.0.1:8600 &
    tools/load/downloads.py --players 4       # 4 players behind 127.0.1.1, each 20 downloads at once
    tools/load/downloads.py --players 20      # 20 of them: 400 downloads at once from one address
"""

import asyncio
import hashlib
import json
import sys

sys.dont_write_bytecode = True  # leaves no cache beside the scripts
from player import Arguments, Connect, Head, Loopback, Now, ReadFields

Platform = "android"


async def Fetch(server, source, method, target, body=b""):
    """One request on a new connection: answers (status, body), or raises when the connection ends early."""
    reader, writer = await Connect(server, source)
    try:
        writer.write(Head(method, target, server, None, len(body) if method == "POST" else None) + body)
        await writer.drain()
        status_line = await reader.readline()
        if not status_line:
            raise ConnectionError("closed before the reply")
        status = int(status_line.split()[1])
        fields = await ReadFields(reader)
        return status, await reader.readexactly(int(fields.get("content-length", 0)))
    finally:
        writer.close()


async def Validate(server, source):
    """The root URL's path and the release's version, as the validation answers them; raises when it fails."""
    asked = json.dumps({"targetPlatform": Platform}).encode()
    status, reply = await Fetch(server, source, "POST", "/java06/vam/validate", asked)
    if status != 200:
        raise ConnectionError(f"validation answered {status}")
    validation = json.loads(reply)
    root = "/" + validation["useRootUrl"].split("://", 1)[1].split("/", 1)[1] + Platform
    return root, validation["useAssetsVerion"]


async def Manifest(server, source, root, version):
    """The bundles of the file manifest: [(file name, size, md5)]; raises when it cannot be read."""
    status, reply = await Fetch(server, source, "GET", f"{root}/FileManifest.json.v{version}")
    if status != 200:
        raise ConnectionError(f"the file manifest answered {status}")
    return [(info["fullDownloadInfo"]["fileName"], info["fullDownloadInfo"]["size"], info["hash"])
            for info in json.loads(reply)["infoTable"].values()]


async def Release(server, source):
    """The root URL's path and the bundles of the file manifest, or ends the script when either cannot be read."""
    try:
        root, version = await Validate(server, source)
        bundles = await Manifest(server, source, root, version)
    except ConnectionError as error:
        sys.exit(str(error))
    if not bundles:
        sys.exit("the release holds no bundle")
    return root, bundles


class Tally:
    def __init__(self):
        self.asked = self.lost = 0
        self.causes = {}
        self.slowest = 0.0

    def Lose(self, cause):
        self.lost += 1
        self.causes[cause] = self.causes.get(cause, 0) + 1


async def Download(server, source, root, bundle, tally):
    name, size, digest = bundle
    began = Now()
    tally.asked += 1
    try:
        status, body = await asyncio.wait_for(Fetch(server, source, "GET", f"{root}/{name}"), timeout=60)
        if status != 200:
            tally.Lose(f"status {status}")
        elif len(body) != size or hashlib.md5(body).hexdigest() != digest:
            tally.Lose("not the file")
    except (OSError, asyncio.IncompleteReadError, asyncio.TimeoutError) as error:
        tally.Lose(type(error).__name__)
    tally.slowest = max(tally.slowest, Now() - began)


async def Run(arguments):
    root, bundles = await Release(arguments.server, arguments.address)
    tally = Tally()

    async def Player(delay):
        await asyncio.sleep(delay)
        await asyncio.gather(*(Download(arguments.server, arguments.address, root, bundles[n % len(bundles)], tally)
                               for n in range(arguments.downloads)))

    print(f"{arguments.players} players behind {arguments.address}, each {arguments.downloads} downloads at once"
          f" of {len(bundles)} bundles")
    began = Now()
    await asyncio.gather(*(Player(arguments.ramp * n / max(1, arguments.players)) for n in range(arguments.players)))
    causes = ", ".join(f"{cause} {count}" for cause, count in sorted(tally.causes.items()))
    print(f"  downloads lost {tally.lost} of {tally.asked}" + (f" ({causes})" if causes else ""))
    print(f"  slowest download {tally.slowest * 1000:.0f} ms, all done in {(Now() - began) * 1000:.0f} ms")


def Main():
    parser = Arguments(__doc__, whole=False)
    parser.add_argument("--address", default="127.0.1.1", help="the address that the players share")
    parser.add_argument("--players", type=int, default=4)
    parser.add_argument("--downloads", type=int, default=20, help="each player's downloads at once")
    parser.add_argument("--ramp", type=float, default=0, help="seconds over which the players start")
    arguments = Loopback(parser.parse_args())
    if not arguments.address.startswith("127."):
        sys.exit("The load scripts only talk from loopback addresses (127.x.y.z).")
    asyncio.run(Run(arguments))


if __name__ == "__main__":
    Main()
