// Names from the generated "RoomMessages.pb.h", for headers that should not pay for including it.
#pragma once

namespace google::protobuf
{
class Message;
}

namespace messages
{
enum EPBMType : int;
enum ESyncObjectType : int;
enum EConnectionStatus : int;
class EnvelopePBM;
} // namespace messages
