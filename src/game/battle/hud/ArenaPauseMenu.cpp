/*
 * Stops game time while the menu is shown and starts it again when it hides. The battle's data
 * comes in with the menu context, and both the objectives and the surrender read it from there.
 * Surrender closes the menu first, and the battle is given up only in the callback of that close.
 */
#include "game/battle/hud/ArenaPauseMenu.h"

#include "game/battle/hud/objectives/UIObjectiveDisplay.h"
#include "game/battle/model/ArenaData.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/TimeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/maps/data/BaseTileData.h"
#include "game/maps/data/MissionProfileData.h"
#include "game/social/events/GuildEventManager.h"
#include "game/ui/hub/OptionsMenu.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ArenaPauseMenu, MenuBase, "UI/Arena/ArenaPauseMenu");

namespace
{

// Gives the battle up and reports it, but only while no result is set. A PvP match is only
// reported, while other battles also count the surrender in the mission's own stats.
void DoSurrender(ArenaData& arena)
{
    // Game over has decided the battle, and may have paid for it already.
    if (arena.stateData.battleResult != EBattleResult::NONE)
        return;
    arena.stateData.OnSurrender();

    using namespace Reporting;
    // This branch has to return before the mission is read below, since only the other battles are
    // required to have one.
    if (arena.IsPvpMatch())
        return Report("pvp_surrender",
                      {MenuZRVObject(), BattleStatsZRVObject(), TeamStatsZRVObject(), PlayerStatsZRVObject()});

    const BaseTileData& mission = *arena.missionData;
    mission.Stats().IncrementSurrenders();
    Report("pve_surrender",
           {PlayerStatsZRVObject(), TeamStatsZRVObject(), BattleStatsZRVObject(), GuildBattleZRVObject(mission),
            GuildEventZRVObject(), MenuZRVObject(), PvEZRVObject(mission, PvEZRVObject::EState::update)});
}

} // namespace

void ArenaPauseMenu::Describe(Type<ArenaPauseMenu>& type)
{
    type.Field("objectiveDisplay", &ArenaPauseMenu::objectiveDisplay);
    type.Method("Resume", &ArenaPauseMenu::Resume);
    type.Method("ShowOptions", &ArenaPauseMenu::ShowOptions);
    type.Method("Surrender", &ArenaPauseMenu::Surrender);
}

void ArenaPauseMenu::Show(const MenuContext&)
{
    DisplayObjectives(*ContextAs<ArenaPauseMenuContext>()->arenaData);
    TimeScaleManager::SetTimeScale(0);
}

MenuContext ArenaPauseMenu::Hide()
{
    // The battle goes on at the default scale, whatever scale was in force when Show ran.
    TimeScaleManager::SetTimeScale(ArenaData::DEFAULT_TIMESCALE);
    return MenuBase::Hide();
}

void ArenaPauseMenu::DisplayObjectives(const ArenaData& arena)
{
    // Both the mission and its objectives may be null, and either one leaves the battle without
    // stars.
    const bool hasStars = arena.missionData && arena.missionData->Objectives();
    objectiveDisplay->GetObject().SetActive(hasStars || arena.IsTowersBattle());
    // Towers battles are tested first because they show their challenge even without a mission or
    // stars. With neither stars nor a tower, the display stays hidden and no branch runs.
    if (arena.IsTowersBattle())
    {
        objectiveDisplay->DisplayChallengeObjective();
    }
    else if (hasStars && arena.IsGuildsBattle())
    {
        const GuildEventPtr event = GuildEventManager::RunningEvent();
        // With no running event, or no progress for this node, the display gets an empty list. The
        // star points are not optional in the same way: value() throws if a guild mission with
        // objectives has none.
        const auto* progress = event ? event->GetStarProgressForNode(arena.missionData->Id()) : nullptr;
        objectiveDisplay->DisplayGuildObjectives(*arena.missionData->Objectives(), arena.dataTracker.get(),
                                                 arena.missionData->StarPoints().value(),
                                                 progress ? *progress : std::vector<StarProgress>());
    }
    else if (hasStars)
    {
        objectiveDisplay->DisplayCampaignObjectives(*arena.missionData->Objectives(), arena.dataTracker.get());
    }
}

void ArenaPauseMenu::Resume()
{
    MenuManager::Instance().Close(*this);
}

void ArenaPauseMenu::ShowOptions()
{
    MenuManager::Instance().Push<OptionsMenu>(std::make_shared<OptionsMenu::OptionsMenuContext>(), false);
}

void ArenaPauseMenu::Surrender()
{
    SoundManager::Instance().PlayClick();
    const auto arena = ContextAs<ArenaPauseMenuContext>()->arenaData;
    // The callback holds its own shared pointer to the arena, so it does not depend on this menu
    // or its context still being there when it runs.
    MenuManager::Instance().Close(*this, MenuTransition::Options::Animated, [arena] { DoSurrender(*arena); });
}

} // namespace glimmets
