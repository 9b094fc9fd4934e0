// A developer's popup over a running battle, which switches the automatic selection of heroes.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ArenaData;

class ArenaDebugMenu : public MenuBase
{
public:
    struct ArenaDebugMenuContext : MenuContextData
    {
        explicit ArenaDebugMenuContext(std::shared_ptr<ArenaData> arenaData) : arenaData(std::move(arenaData)) {}

        std::shared_ptr<ArenaData> arenaData;
    };

    static void Describe(Type<ArenaDebugMenu>& type);

    void Show(const MenuContext&) override { SetHeroSelectModeText(); }
    void ToggleHeroSelectionMode();
    /// Selects the hero anew, so that its ability buttons are refreshed.
    void AutoFillAbilityMeters();

private:
    void SetHeroSelectModeText();

    Handle<Label> heroAutoSelectLabel;
};

} // namespace glimmets
