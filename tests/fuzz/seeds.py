"""Writes well-formed first inputs for the fuzz targets, into corpus/<target>/ under the current folder."""
import datetime
import json
import pathlib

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

seeds = {
    "ServerFuzzer": [bytes([choice]) + json.dumps(game_request).encode() for choice in range(128)]
    + [b"\xff" + bson.encode(request) for request in backend_requests],
    "ReplyFuzzer": [json.dumps(reply).encode() for reply in game_replies] + [*map(bson.encode, backend_replies)],
}
for target, inputs in seeds.items():
    folder = pathlib.Path("corpus", target)
    folder.mkdir(parents=True, exist_ok=True)
    for number, data in enumerate(inputs):
        (folder / f"seed-{number}").write_bytes(data)
