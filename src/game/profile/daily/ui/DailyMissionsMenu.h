#pragma once

#include "game/profile/daily/ui/DailyMissionWidgets.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// The day's missions that are not collected yet, the completed ones first, and the reward for collecting them all.
class DailyMissionsMenu : public MenuBase
{
public:
    static void Describe(Type<DailyMissionsMenu>& type);
    /// A tower mission is listed only while a tower event runs.
    static bool CheckForValidMission(const std::string& missionId);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void RevealReward(const std::string& missionId);
    void CollectMetaReward();
    void OnExitPressed();
    /// For developers.
    void CompleteAllMissions();

private:
    void SetUpMenuElements();
    void StartTimers();
    void UpdateDailyMissions() { dailyMissionsTimer->UpdateTimeLeft(); }
    void AddDailyMission(const std::string& missionId);
    void ShowMetaReward() const;
    /// What a mission gave, shown over the list.
    static void ShowRewards(const std::string& missionId);

    Handle<Widget> dailiesGrid;
    Handle<SceneObject> dailyMissionsButtonPrefab, dailyMissionsCompletedButtonPrefab, allMissionsComplete, list;
    Handle<UIMetaRewardPanel> metaRewardPanel;
    Handle<Label> dailiesTitle, dailiesDescription, dailiesCompletedCount;
    Handle<DailyMissionsTimer> dailyMissionsTimer;
    bool cheatAllMissionsComplete = false;
    /// While a collect builds the list again: when its tap came, in unscaled seconds.
    std::optional<double> rebuiltByTapAt;
};

} // namespace glimmets
