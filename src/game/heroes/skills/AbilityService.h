#pragma once

#include "game/net/transactions/BasicRecords.h"

namespace glimmets
{

class GlimmetServer;

/// Asks the server to raise a hero's skill by one level. The new level and balance are in place before the callback.
class AbilityService : public Tracked
{
public:
    explicit AbilityService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void UpgradeAbility(Delegate<void(const BasicResponsePayload&)> onFinished, const std::string& reason,
                        const std::string& abilityName, const std::string& heroID, int fromLevel);

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
