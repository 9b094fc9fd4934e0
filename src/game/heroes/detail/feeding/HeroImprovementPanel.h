// The sheet that the profile tab lays over the hero detail screen for feeding.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ActorData;
class GlimmetLevelProfileData;
class HeroDetailMenu;
class HeroFeedPanel;
class HeroStatsPanel;

class HeroImprovementPanel : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        std::shared_ptr<GlimmetLevelProfileData> LevelProfileData;
        // Not owned. Show dereferences it without a check, so the opener has to set it and keep
        // the hero's data alive.
        const ActorData* actorData = nullptr;
        Handle<HeroDetailMenu> DetailMenu;
        Handle<HeroStatsPanel> StatsPanel;
        // Called on each Hide, whether or not the hero was fed.
        Callback OnImprovementsCompleted;
    };

    static void Describe(Type<HeroImprovementPanel>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;

private:
    void LoadFeedPanel(const ActorData& hero);

    Handle<HeroFeedPanel> heroFeedPanelPrefab;
    // Empty until the first Show, then kept and loaded again.
    Handle<HeroFeedPanel> feedPanel;
};

} // namespace glimmets
