// After a mission: the squad's experience, the rewards, a new player level, and back to the map or into the same
// mission again. Screens with nothing to show are passed over.
#pragma once

#include "game/battle/results/PostBattleController.h"

namespace glimmets
{

class BaseTileData;

class PvePostBattleController : public PostBattleController
{
public:
    enum class State
    {
        Init,
        XP,
        GeneralRewards,
        FirstTimeRewards,
        PlayerLevelUp,
        RateOurApp,
        Unload
    };

    struct PveContextData : ContextData
    {
        /// Gloats over a lost battle, in place of the evil mentor.
        std::string BossTag;
        bool ShowRateOurApp = false;
        int CurrentPlayerLevel = 0;
        int NextPlayerLevel = 0;
        std::map<std::string, int> HeroXpBeforeRewards;
    };

    PvePostBattleController(const std::shared_ptr<PveContextData>& contextData, Callback onExit);

    static std::string GetRewardsHeader(const BaseTileData& completedMissionData, State state);

    void GotoNextMenu() override;

private:
    const PveContextData& Pve() const { return static_cast<const PveContextData&>(*Context()); }
    bool HasSomethingToShow(State state) const;
    State SelectNextActiveMenu(State state) const;
    void ShowNav(State next);
    void ShowNextActiveMenu(State state);
    void ShowRewards(const std::vector<RewardPtr>& rewards, State state);
    template <class Screen>
    void Open();
    void ReleaseLoadBackground();

    void OnMainMenu();
    void OnPlayAgain();
    void Leave(void (*destination)(const ContextData&));
    void OnExit() override;
    bool IsLeaving() const override { return isLeaving; }
    void EndWithoutScreens() override;

    State currentState = State::Init;
    Handle<MenuBase> ActiveMenu;
    bool needUnrequestLoadBackground = true;
    bool isLeaving = false;
};

} // namespace glimmets
