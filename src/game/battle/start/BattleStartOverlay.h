// Shows, over the map, the selected mission's objectives and best rewards.
#pragma once

#include "game/maps/menus/HexMapMenu.h"

namespace engine
{
class Animator;
class Label;
} // namespace engine

namespace glimmets
{

class BaseTileData;
class UIObjectiveDisplay;
class UniversalRewardIcon;

class BattleStartOverlay : public HexMap::TileActionsPopup
{
public:
    static void Describe(Type<BattleStartOverlay>& type);

    void Init(Callback close) override;
    void Show(const Handle<HexMap::TileController>& tile) override;
    void OnToggleShowScoring() { Flip("Scoring_Expanded"); }
    void OnToggleShowRewards() { Flip("Rewards_Expanded"); }
    void OnClose() { onClose(); }

private:
    void Flip(const char* flag);
    void ShowObjectives(const BaseTileData& mission);
    void ShowRewards(const BaseTileData& mission);

    Handle<Label> titleLabel;
    Handle<UIObjectiveDisplay> objectivesDisplay;
    Handle<UniversalRewardIcon> rewardIconPrefab;
    std::vector<Handle<Transform>> rewardLocators;
    // Said in place of the rewards by a mission that gives nothing, such as a practice one.
    Handle<Transform> noRewardsLine;
    Handle<Animator> mainKinetry;
    Callback onClose;
    std::vector<Handle<UniversalRewardIcon>> rewardIcons;
};

} // namespace glimmets
