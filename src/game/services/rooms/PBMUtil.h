// Writes and reads the rooms' binary messages. It is stricter than the library: a value that is no member of its
// enumeration is a FormatError in both directions.
#pragma once

#include "game/services/rooms/RoomMessagesFwd.h"

#include <string>

namespace glimmets::ProtobufMessages::PBMUtil
{

std::string Serialize(const google::protobuf::Message& message);
// A bytes field that occurs more than once is read as all its pieces joined.
void DeserializeInto(const std::string& bytes, google::protobuf::Message& message);

template <class Message>
Message Deserialize(const std::string& bytes)
{
    Message message;
    DeserializeInto(bytes, message);
    return message;
}

// INVALID for anything but a member's exact name.
messages::ESyncObjectType GetSyncObjTypeFromString(const std::string& name);

} // namespace glimmets::ProtobufMessages::PBMUtil
