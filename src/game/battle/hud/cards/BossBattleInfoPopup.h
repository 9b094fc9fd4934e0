// The notice on the way into a boss mission. It shows only what its template holds, and the battle removes it.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class CampaignTileData;

class BossBattleInfoPopup : public MenuBase
{
public:
    struct BossInfoContext : MenuContextData
    {
        std::shared_ptr<CampaignTileData> missionData;
        bool loadFromRight = true;
    };

    void Show(const MenuContext&) override {}
    MenuContext Hide() override { return nullptr; }
    float GetSecondsUntilTokenClean() const override { return -1; }
};

} // namespace glimmets
