/*
 * Fills the map's popup with the title, objectives and rewards of the selected tile's mission.
 * Init has to run before Show, since it creates the reward icons and stores the close callback.
 * Show hides the popup for tiles that do not want it and fills it for the others. Icons are
 * created once and reused, one per locator, so an index means the same slot in both lists.
 */
#include "game/battle/start/BattleStartOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/hud/objectives/UIObjectiveDisplay.h"
#include "game/maps/view/GlimmetHexMapTileControllerBase.h"
#include "game/profile/rewards/ui/UniversalRewardIcon.h"
#include "game/social/events/GuildEventManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{
namespace
{

std::vector<StarProgress> GuildProgressOf(const BaseTileData& mission)
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    const auto* progress = event ? event->GetStarProgressForNode(mission.Id()) : nullptr;
    // No running event and no progress for this mission both give an empty list, so the caller
    // needs no case of its own for either.
    return progress ? *progress : std::vector<StarProgress>();
}

} // namespace

REGISTER_TYPE(BattleStartOverlay, HexMap::TileActionsPopup);

void BattleStartOverlay::Describe(Type<BattleStartOverlay>& type)
{
    type.Field("titleLabel", &BattleStartOverlay::titleLabel);
    type.Field("objectivesDisplay", &BattleStartOverlay::objectivesDisplay);
    type.Field("rewardIconPrefab", &BattleStartOverlay::rewardIconPrefab);
    type.Field("rewardLocators", &BattleStartOverlay::rewardLocators);
    type.OptionalField("noRewardsLine", &BattleStartOverlay::noRewardsLine);
    type.Field("mainKinetry", &BattleStartOverlay::mainKinetry);
    type.Method("OnToggleShowScoring", &BattleStartOverlay::OnToggleShowScoring);
    type.Method("OnToggleShowRewards", &BattleStartOverlay::OnToggleShowRewards);
    type.Method("OnClose", &BattleStartOverlay::OnClose);
}

void BattleStartOverlay::Init(Callback close)
{
    onClose = std::move(close);
    // Stays hidden until Show is given a suitable tile.
    GetObject().SetActive(false);
    // A repeated Init replaces the callback but keeps the icons; without this check each locator
    // would gain another one.
    if (rewardIcons.empty())
        for (const Handle<Transform>& locator : rewardLocators)
            rewardIcons.push_back(Instantiate(rewardIconPrefab, locator));
}

void BattleStartOverlay::Show(const Handle<HexMap::TileController>& tile)
{
    const auto missionTile = tile.As<GlimmetHexMapTileControllerBase>();
    // The cast gives null for other kinds of tile, so it is tested before the tile is asked.
    const bool isShown = missionTile && missionTile->UseNormalMissionOverlay();
    SetActiveAnimated(GetObject(), isShown);
    if (!isShown)
        return;
    const BaseTileData& mission = *missionTile->MissionData();
    titleLabel->SetText(mission.Title());
    ShowObjectives(mission);
    ShowRewards(mission);
}

void BattleStartOverlay::ShowObjectives(const BaseTileData& mission)
{
    // Missing objectives must be handled first, because both other branches dereference them. The
    // guild branch also demands star points, which the campaign branch does not need.
    if (!mission.Objectives())
        objectivesDisplay->DisplayChallengeObjective();
    else if (!mission.IsGuildBattle())
        objectivesDisplay->DisplayCampaignObjectives(*mission.Objectives(), nullptr);
    else
        objectivesDisplay->DisplayGuildObjectives(
            *mission.Objectives(), nullptr, Require(mission.StarPoints(), "star points"), GuildProgressOf(mission));
}

void BattleStartOverlay::ShowRewards(const BaseTileData& mission)
{
    // Asks for no more rewards than there are icons. With 3 icons and 2 rewards, slots 0 and 1 are
    // filled and slot 2 is switched off.
    const auto rewards = mission.GetMostSignificantPossibleRewards(static_cast<int>(rewardIcons.size()));
    for (size_t i = 0; i < rewardIcons.size(); ++i)
    {
        // The icon was created under its locator, so switching the locator off hides the icon with
        // it.
        rewardLocators[i]->GetObject().SetActive(i < rewards.size());
        if (i < rewards.size())
            rewardIcons[i]->Set(rewards[i]);
    }
    // Registered as an optional field, so a layout may leave it out.
    if (noRewardsLine)
        noRewardsLine->GetObject().SetActive(rewards.empty());
}

void BattleStartOverlay::Flip(const char* flag)
{
    // The animator holds the only copy of the state, so the new value is the inverse of what it
    // reports.
    mainKinetry->SetBool(flag, !mainKinetry->GetBool(flag));
}

} // namespace glimmets
