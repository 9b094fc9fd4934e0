#pragma once

#include "game/net/transactions/VirtualItemChangeResponse.h"

namespace glimmets
{

/// Asks the server to raise a hero's stars or evolution, or to unlock one. The server checks and charges the cost,
/// and its changes are applied before the callback runs. The reason is a text by which the screen names itself.
class HeroUpgradeService : public Tracked
{
public:
    using FinishedDelegate = Delegate<void(const VirtualItemAndGameDataChangeResponsePayload&)>;

    explicit HeroUpgradeService(Handle<GlimmetServer> glimmetServer) : glimmetServer(std::move(glimmetServer)) {}

    void DoStarUpgrade(FinishedDelegate onFinished, const std::string& reason, const std::string& heroID);
    void DoEvoUpgrade(FinishedDelegate onFinished, const std::string& reason, const std::string& heroID,
                      const std::string& element);
    /// Paid with the hero's star shards.
    void UnlockNewHero(FinishedDelegate onFinished, const std::string& reason, const std::string& heroID);
    void SummonNewHero(FinishedDelegate onFinished, const std::string& reason, const std::string& heroID,
                       int initialStarRating);

private:
    Handle<GlimmetServer> glimmetServer;
};

} // namespace glimmets
