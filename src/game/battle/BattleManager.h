// The way into battles. It holds the worlds' battle data for the whole run.
#pragma once

#include "game/foundation/Singleton.h"

namespace glimmets
{

class BattleDataManager;
class ProfileDataManager;

class BattleManager : public Singleton<BattleManager>
{
public:
    /// Loads the worlds from the cache, and binds the player's records to their maps.
    static Routine Initialize(Handle<ProfileDataManager> profileData);
    /// Null until `Initialize` has begun.
    static BattleDataManager* Data() { return Instance().data.get(); }

private:
    std::shared_ptr<BattleDataManager> data;
};

} // namespace glimmets
