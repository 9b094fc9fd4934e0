// Reads and sets display names, which the game server keeps. Both callbacks get the name as the server has it. After
// the player's own name is set, the session and the chat hold the name the server stored, even if the caller is gone.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class GlimmetServer;

class PlayerProfileService : public Tracked
{
public:
    using OnName = Delegate<void(const std::string&)>;

    explicit PlayerProfileService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void SetMyDisplayName(const std::string& newDisplayName, OnName onFinished);
    void GetDisplayName(int playerId, OnName onFinished);

private:
    void TakeMyDisplayName(const std::string& name);

    Handle<GlimmetServer> server;
};

} // namespace glimmets
