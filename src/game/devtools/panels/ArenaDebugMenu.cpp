/*
 * Shows three debug settings over a battle and lets buttons act on the selection of heroes. Show
 * takes the battle from the menu context and writes the labels; the handlers then work on that
 * same battle until Hide gives the context up. God mode and the status effect switch are kept
 * outside the menu object, so the static accessors work with no menu open.
 */
#include "game/devtools/panels/ArenaDebugMenu.h"

#include "engine/core/Format.h"
#include "game/battle/model/ArenaData.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ArenaDebugMenu, MenuBase, "UI/CheatMenu/ArenaDebugMenu");

namespace
{
RunState<ArenaDebugMenu::EGodMode> godMode;
RunState<bool> statusEffectsAlwaysHit;
} // namespace

// Layouts bind labels and handlers by these strings, so renaming one here needs the same change in
// the layouts.
void ArenaDebugMenu::Describe(Type<ArenaDebugMenu>& type)
{
    type.Field("heroAutoSelectLabel", &ArenaDebugMenu::heroAutoSelectLabel);
    type.Field("godModeLabel", &ArenaDebugMenu::godModeLabel);
    type.Field("statusEffectAccuracyLabel", &ArenaDebugMenu::statusEffectAccuracyLabel);
    type.Method("ToggleHeroSelectionMode", &ArenaDebugMenu::ToggleHeroSelectionMode);
    type.Method("AutoFillAbilityMeters", &ArenaDebugMenu::AutoFillAbilityMeters);
    type.Method("ClearVillainCooldowns", &ArenaDebugMenu::ClearVillainCooldowns);
    type.Method("CycleGodMode", &ArenaDebugMenu::CycleGodMode);
    type.Method("ToggleStatusEffectAccuracy", &ArenaDebugMenu::ToggleStatusEffectAccuracy);
    type.Method("AutoWin", &ArenaDebugMenu::AutoWin);
    type.Method("ClearStage", &ArenaDebugMenu::ClearStage);
    type.Method("DestroyObstacles", &ArenaDebugMenu::DestroyObstacles);
    type.Method("HealHeroes", &ArenaDebugMenu::HealHeroes);
    type.Method("ReduceHeroHP", &ArenaDebugMenu::ReduceHeroHP);
    type.Method("ReduceVillainHP", &ArenaDebugMenu::ReduceVillainHP);
    type.Method("SkipTutorial", &ArenaDebugMenu::SkipTutorial);
}

ArenaDebugMenu::EGodMode ArenaDebugMenu::GodMode()
{
    return *godMode;
}

void ArenaDebugMenu::SetGodMode(EGodMode value)
{
    *godMode = value;
}

bool ArenaDebugMenu::StatusEffectsAlwaysHit()
{
    return *statusEffectsAlwaysHit;
}

void ArenaDebugMenu::SetStatusEffectsAlwaysHit(bool value)
{
    *statusEffectsAlwaysHit = value;
}

void ArenaDebugMenu::Show(const MenuContext& contextData)
{
    // A context of another type casts to null. The labels are still written then, as
    // SetHeroSelectModeText reads a missing battle as Off.
    context = std::dynamic_pointer_cast<ArenaDebugMenuContext>(contextData);
    SetHeroSelectModeText();
    SetGodModeText();
    SetEffectAccuracyModeText();
}

void ArenaDebugMenu::SetHeroSelectModeText()
{
    const bool selects = context && context->arenaData->turnData.autoSelectHeroes;
    heroAutoSelectLabel->SetText(Format("Hero Auto Select: {0}", selects ? "On" : "Off"));
}

void ArenaDebugMenu::SetGodModeText()
{
    // The word comes from the ENUM_NAMES list beside the enum: Both gives "God Mode: Both". A new
    // mode has to be added there too.
    godModeLabel->SetText("God Mode: " + std::string(EnumName(GodMode())));
}

void ArenaDebugMenu::SetEffectAccuracyModeText()
{
    statusEffectAccuracyLabel->SetText(std::string("Effects Always Hit: ") +
                                       (StatusEffectsAlwaysHit() ? "True" : "False"));
}

void ArenaDebugMenu::ToggleHeroSelectionMode()
{
    ArenaTurnData& turns = context->arenaData->turnData;
    turns.autoSelectHeroes = !turns.autoSelectHeroes;
    SetHeroSelectModeText();
    // Brings the running turn into line with the new setting at once. On with nobody selected
    // picks the next actor; off with somebody selected clears the choice. In the other two cases
    // the selection already fits and is left alone.
    if (turns.autoSelectHeroes && !turns.CurrentlySelected())
        turns.SelectNextActor();
    else if (!turns.autoSelectHeroes && turns.CurrentlySelected())
        turns.ClearSelection();
}

void ArenaDebugMenu::AutoFillAbilityMeters()
{
    actorList = context->arenaData->teamData.PlayerTeam()->GetAliveMemberActors();
    ArenaTurnData& turns = context->arenaData->turnData;
    // The selected actor is held in a local, since ClearSelection would otherwise lose whom to
    // select again. With nobody selected, or outside the player's turn, the selection is not
    // touched.
    if (const Handle<Actor> selected = turns.CurrentlySelected(); selected && turns.IsPlayerTurn())
    {
        turns.ClearSelection();
        turns.TrySelectActor(selected);
    }
    MenuManager::Instance().Pop(MenuManager::Options::Animated);
}

void ArenaDebugMenu::ClearVillainCooldowns()
{
    actorList = context->arenaData->teamData.EnemyTeam()->GetAliveMemberActors();
    MenuManager::Instance().Pop(MenuManager::Options::Animated);
}

} // namespace glimmets
