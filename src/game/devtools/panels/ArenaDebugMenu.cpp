#include "game/devtools/panels/ArenaDebugMenu.h"

#include "engine/core/Format.h"
#include "game/battle/model/ArenaData.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ArenaDebugMenu, MenuBase, "UI/CheatMenu/ArenaDebugMenu");

void ArenaDebugMenu::Describe(Type<ArenaDebugMenu>& type)
{
    type.Field("heroAutoSelectLabel", &ArenaDebugMenu::heroAutoSelectLabel);
    type.Method("ToggleHeroSelectionMode", &ArenaDebugMenu::ToggleHeroSelectionMode);
    type.Method("AutoFillAbilityMeters", &ArenaDebugMenu::AutoFillAbilityMeters);
}

void ArenaDebugMenu::SetHeroSelectModeText()
{
    const bool selects = ContextAs<ArenaDebugMenuContext>()->arenaData->turnData.autoSelectHeroes;
    heroAutoSelectLabel->SetText(Format("Hero Auto Select: {0}", selects ? "On" : "Off"));
}

void ArenaDebugMenu::ToggleHeroSelectionMode()
{
    ArenaTurnData& turns = ContextAs<ArenaDebugMenuContext>()->arenaData->turnData;
    turns.autoSelectHeroes = !turns.autoSelectHeroes;
    SetHeroSelectModeText();
    if (!turns.autoSelectHeroes)
        turns.ClearSelection();
    else if (!turns.CurrentlySelected())
        turns.SelectNextActor();
}

void ArenaDebugMenu::AutoFillAbilityMeters()
{
    ArenaTurnData& turns = ContextAs<ArenaDebugMenuContext>()->arenaData->turnData;
    if (const Handle<Actor> selected = turns.CurrentlySelected(); selected && turns.IsPlayerTurn())
    {
        turns.ClearSelection();
        turns.TrySelectActor(selected);
    }
    MenuManager::Instance().Pop();
}

} // namespace glimmets
