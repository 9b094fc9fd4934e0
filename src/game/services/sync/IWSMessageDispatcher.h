// What the synchronised objects need of a room's connection.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "game/services/rooms/RoomMessagesFwd.h"

namespace glimmets::Quarb
{

// Takes the payload of a text frame, or the content of a binary one.
using MessageHandler = engine::Delegate<void(const std::string&)>;

class IWSMessageDispatcher
{
public:
    virtual ~IWSMessageDispatcher() = default;

    virtual void RegisterMessageHandler(const std::string& group, const std::string& msgType,
                                        MessageHandler handler) = 0;
    // With a callback, the server is asked to acknowledge the frame.
    virtual void Send(const std::string& group, const std::string& type, const engine::Json& payload,
                      engine::Callback ackCallback) = 0;
    virtual void UnRegisterMessageHandler(const std::string& group, const std::string& msgType) = 0;
    virtual void SendPBM(messages::EPBMType msgType, const google::protobuf::Message& pbmMessage) = 0;
    virtual void SendPBMEnvelope(const messages::EnvelopePBM& envelope) = 0;
    virtual void SendBytes(std::string bytes) = 0;
};

} // namespace glimmets::Quarb
