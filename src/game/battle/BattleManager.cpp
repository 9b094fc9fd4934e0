#include "game/battle/BattleManager.h"

#include "game/maps/data/BattleDataManager.h"
#include "game/profile/ProfileDataManager.h"

namespace glimmets
{

Routine BattleManager::Initialize(Handle<ProfileDataManager> profileData)
{
    co_await NextFrame();
    const auto loading = Instance().data = std::make_shared<BattleDataManager>();
    co_await loading->Load();
    for (const auto& [type, world] : loading->Worlds())
    {
        for (const auto& map : world->Maps().GetValueEnumerator())
            map->AttachPlayerProfileData(*profileData);
        co_await NextFrame();
    }
}

} // namespace glimmets
