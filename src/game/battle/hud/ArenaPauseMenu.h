// Freezes the battle while it is open, and offers the objectives, the options and surrender.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ArenaData;
class UIObjectiveDisplay;

class ArenaPauseMenu : public MenuBase
{
public:
    struct ArenaPauseMenuContext : MenuContextData
    {
        std::shared_ptr<ArenaData> arenaData;
    };

    static void Describe(Type<ArenaPauseMenu>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;

private:
    void DisplayObjectives(const ArenaData& arena);
    void Resume();
    void ShowOptions();
    void Surrender();

    Handle<UIObjectiveDisplay> objectiveDisplay;
};

} // namespace glimmets
