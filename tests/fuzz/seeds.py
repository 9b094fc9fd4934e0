"""Writes well-formed first inputs for the fuzz targets, into corpus/<target>/ under the current folder."""
import datetime
import json
import pathlib
import struct

import bson

now = datetime.datetime(2030, 1, 1)
item = {"itemId": "A", "amount": 1, "updatedAt": now, "transaction": 0}
record = {"keyId": "A.B", "dataType": 1, "data": b"{}", "updatedAt": now}
action_set = {"name": "A.B", "actionList": [{"operation": "ADD", "operand1": "A", "operand2": "1"}]}
event = {"name": "a", "startUtc": "2020-01-01T00:00:00Z", "durationHours": 1, "periodHours": 2, "repeatCount": -1}

game_request = {"raveUserID": "a", "raveAccessToken": "b.c", "authToken": "b.c", "viveRU": "a", "id": "a", "token": "b",
                "worldType": 0, "AnonymousViveRu": "a", "AuthenticatedViveRu": "b", "AuthenticatedRaveToken": "b.c"}
backend_requests = [
    {"api": "changeItemsAndSaveData", "items": [item], "data": [record], "withLimits": True},
    {"api": "getActionSetInfo", "actionSets": ["A"]},
    {"api": "execActionSet", "action": "A"},
    {"api": "getProducts", "tkskus": ["A"]},
    {"api": "applyPurchase", "market": "google", "data": {"purchaseData": "{}", "signature": "0"}},
]
game_replies = [{"events": [event], "modifiedItems": [{"ItemID": "A", "Amount": 1, "Updated": 5}]},
                {"errorCode": "E", "errorMessage": "m", "details": {"a": "b"}}]
backend_replies = [item, record, {"accountId": 1, "updatedAt": now, "items": [item], "data": [record]},
                   {"tksku": "A", "validUntil": now, "defaultAction": {"actionSet": action_set}},
                   {"error": "e", "errorCode": 1, "errorDetails": {"a": 1}}]



def varint(number):
    number &= (1 << 64) - 1
    out = b""
    while True:
        low, number = number & 0x7F, number >> 7
        out += bytes([low | (0x80 if number else 0)])
        if not number:
            return out


def message(*fields):
    """A protocol buffer message from (number, value) pairs: numbers as varints, anything else as bytes."""
    out = b""
    for number, value in fields:
        if isinstance(value, int):
            out += varint(number << 3) + varint(value)
        else:
            value = value.encode() if isinstance(value, str) else value
            out += varint(number << 3 | 2) + varint(len(value)) + value
    return out


def envelope(kind, content, group=2):
    return message((1, kind), (2, group), (3, content))


def room_frame(group, kind, payload, **extra):
    return json.dumps({"group": group, "type": kind, "payload": json.dumps(payload), **extra}).encode()


# The fields of a synchronised object: each its index, then its value.
user_state = struct.pack("<i", 7) + struct.pack("<i", 0) + struct.pack("<i", 1) + b"a" + struct.pack("<iq", 1, 5) \
    + struct.pack("<ii", 2, 1) + struct.pack("<ii", 3, 1)
sample_update = struct.pack("<iiiiq", 7, 0, 3, 1, 1000)
room_info = {"createdAt": "2030-01-01T00:00:00Z", "controllerID": 0, "roomID": 1, "roomName": "room-1",
             "roomCode": "1", "arenaID": "default", "contentID": "default", "memberCount": 1, "memberMax": 2,
             "lastUserLeftTimeStamp": None, "chatRoomName": "room-1"}
room_inputs = [
    b"\x00" + room_frame("ping", "ping", {}, id=1),
    b"\x00" + room_frame("relay", "chat", {"message": "hi"}, id=2),
    b"\x00" + room_frame("relay", "leaveRoom", {}),
    b"\x01" + envelope(5, struct.pack("<iiq", 1, 3, 1000)),
    b"\x01" + envelope(3, message((1, 1))),
    b"\x02" + json.dumps({"op": "connect", "token": "a"}).encode(),
    b"\x02" + json.dumps({"op": "join", "room": "room-1"}).encode(),
    b"\x02" + json.dumps({"op": "say", "body": "hi"}).encode(),
    b"\x03" + envelope(4, message((1, "USER_SYNCOBJ"), (2, 7), (3, -1), (4, user_state))),
    b"\x03" + envelope(4, message((1, "SAMPLE_SYNCOBJ"), (2, 7), (3, 1), (4, sample_update))),
    b"\x03" + envelope(5, sample_update),
    b"\x03" + envelope(6, message((1, 7))),
    b"\x04" + room_frame("room", "joinedRoom", {"messageGroup": "room", "messageType": "joinedRoom",
                                                 "roomInfo": room_info, "userSeatIndex": 0}),
]

seeds = {
    "ServerFuzzer": [bytes([choice]) + json.dumps(game_request).encode() for choice in range(128)]
    + [b"\xff" + bson.encode(request) for request in backend_requests],
    "ReplyFuzzer": [json.dumps(reply).encode() for reply in game_replies] + [*map(bson.encode, backend_replies)],
    "RoomFuzzer": room_inputs,
}
for target, inputs in seeds.items():
    folder = pathlib.Path("corpus", target)
    folder.mkdir(parents=True, exist_ok=True)
    for number, data in enumerate(inputs):
        (folder / f"seed-{number}").write_bytes(data)
