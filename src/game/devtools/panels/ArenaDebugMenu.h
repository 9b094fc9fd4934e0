// A developer's popup over a running battle: the automatic selection of heroes, and two switches that the battle
// rules may consult.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/actors/core/Actor.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ArenaData;

class ArenaDebugMenu : public MenuBase
{
public:
    enum class EGodMode
    {
        Off,
        Heroes,
        Villains,
        Both
    };

    struct ArenaDebugMenuContext : MenuContextData
    {
        explicit ArenaDebugMenuContext(std::shared_ptr<ArenaData> arenaData) : arenaData(std::move(arenaData)) {}

        std::shared_ptr<ArenaData> arenaData;
    };

    static void Describe(Type<ArenaDebugMenu>& type);

    // They last as long as the game runs; nothing in the battle reads them yet.
    static EGodMode GodMode();
    static void SetGodMode(EGodMode value);
    static bool StatusEffectsAlwaysHit();
    static void SetStatusEffectsAlwaysHit(bool value);

    void Show(const MenuContext& contextData) override;
    MenuContext Hide() override { return std::exchange(context, nullptr); }

    void ToggleHeroSelectionMode();
    /// Selects the hero anew, so that its ability buttons are refreshed.
    void AutoFillAbilityMeters();
    void ClearVillainCooldowns();
    // Kept for layouts that bind them: in this build they change nothing.
    void CycleGodMode() {}
    void ToggleStatusEffectAccuracy() {}
    void AutoWin() {}
    void ClearStage() {}
    void DestroyObstacles() {}
    void HealHeroes() {}
    void ReduceHeroHP() {}
    void ReduceVillainHP() {}
    void SkipTutorial() {}
    void ClearActiveAbilityCooldowns(const Handle<Actor>&) {}

private:
    void SetHeroSelectModeText();
    void SetGodModeText();
    void SetEffectAccuracyModeText();

    Handle<Label> heroAutoSelectLabel;
    Handle<Label> godModeLabel;
    Handle<Label> statusEffectAccuracyLabel;
    ActorList actorList;
    std::shared_ptr<ArenaDebugMenuContext> context;
};
ENUM_NAMES(ArenaDebugMenu::EGodMode, Off, Heroes, Villains, Both)

} // namespace glimmets
