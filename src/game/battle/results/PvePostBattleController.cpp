/*
 * Drives the sequence after a mission as a state machine. GotoNextMenu() steps to the next state
 * with something to show, closes the current screen, sets the buttons and opens the new screen;
 * reaching Unload leads to the map instead. Both ways out, OnMainMenu() and OnPlayAgain(), go
 * through Leave(), which waits until the battle is ready, runs OnExit() and then travels on. The
 * screens read their data from the shared context, so it is filled in before one is opened.
 */
#include "game/battle/results/PvePostBattleController.h"

#include "game/actors/creation/ActorManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/results/LevelUpFanfare.h"
#include "game/battle/results/PostBattleXPMenu.h"
#include "game/maps/data/BaseMapData.h"
#include "game/maps/data/Tiles.h"
#include "game/maps/menus/HexMapMenu.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rating/RateOurAppPopup.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/GlobalLoadScreen.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
// A won campaign tile may name another map to go to; after a loss, or without such a name, the
// player returns to the map that the tile belongs to. Battles of none of the three kinds end on
// the landing page.
void ReturnToMap(const PostBattleController::ContextData& context)
{
    const ArenaData& battle = *context.CompletedArenaData;
    if (battle.IsCampaignBattle())
    {
        const BaseTileData& tile = *battle.missionData;
        const bool leadsOn = context.WasVictory && !tile.MapToShowOnVictory().empty();
        return BattleManager::ShowCampaignMenu(leadsOn ? tile.MapToShowOnVictory() : tile.Parent().Id());
    }
    if (battle.IsGuildsBattle())
        return BattleManager::ShowGuildsMapMenu();
    if (battle.IsTowersBattle())
        return BattleManager::ShowTowersMapMenu();
    MenuManager::Instance().PopUntil<LandingPage>();
}

void ReturnToBattleStart(const PostBattleController::ContextData& context)
{
    MenuManager& menus = MenuManager::Instance();
    // A shortcut into a battle passes through no map.
    if (menus.IsMenuTypeInStack<HexMap::HexMapMenu>())
        menus.PopUntil<HexMap::HexMapMenu>(false);
    else
        menus.PopUntil<LandingPage>(false);
    BattleManager::ShowPvEBattleStart(context.CompletedArenaData->missionData);
}
} // namespace

PvePostBattleController::PvePostBattleController(const std::shared_ptr<PveContextData>& contextData, Callback onExit)
    : PostBattleController(contextData, std::move(onExit))
{
    // Paired with ReleaseLoadBackground(). The request outlasts the first call of GotoNextMenu()
    // and is dropped on the second, when the first screen is left, or on exit if that comes
    // sooner.
    GlobalLoadScreen::RequestBackbround(this);
}

std::string PvePostBattleController::GetRewardsHeader(const BaseTileData& completedMissionData, State state)
{
    if (state == State::FirstTimeRewards)
        return "FIRST_CLEAR_REWARDS";
    if (!dynamic_cast<const CampaignTileData*>(&completedMissionData))
        return "BATTLE_REWARDS";
    return completedMissionData.IsBoss() ? "BOSS_REWARDS" : "MISSION_REWARDS";
}

void PvePostBattleController::GotoNextMenu()
{
    // The game over has granted them, and the context has lists of its own.
    if (currentState == State::Init)
        Game::user()->ClearPendingRewards();
    else
        ReleaseLoadBackground();
    currentState = SelectNextActiveMenu(currentState);
    // ActiveMenu is emptied before the close, so it stays null until the next push delivers its
    // screen. The menu beneath is not brought up, since another screen or a way out follows.
    if (const auto screen = std::exchange(ActiveMenu, nullptr))
        MenuManager::Instance().Close(*screen, MenuManager::Options::DontShowTopMenu);
    ShowNav(currentState);
    ShowNextActiveMenu(currentState);
}

bool PvePostBattleController::HasSomethingToShow(State state) const
{
    // A level gained counts only with a victory, and the rating popup depends on it too.
    const bool levelledUp = Pve().WasVictory && Pve().CurrentPlayerLevel != Pve().NextPlayerLevel;
    switch (state)
    {
    case State::GeneralRewards:
        return Pve().WasVictory && !Pve().GeneralRewards.empty();
    case State::FirstTimeRewards:
        return Pve().WasVictory && !Pve().FirstTimeRewards.empty();
    case State::PlayerLevelUp:
        return levelledUp;
    case State::RateOurApp:
        return levelledUp && Pve().ShowRateOurApp;
    default:
        // XP and Unload always qualify. Unload must, as it ends the search in
        // SelectNextActiveMenu().
        return true;
    }
}

// Steps at least once and is capped at Unload, so asking from Unload gives Unload again. After a
// loss the four states that follow XP have nothing to show, and the step from XP goes straight to
// Unload.
PvePostBattleController::State PvePostBattleController::SelectNextActiveMenu(State state) const
{
    do
        state = std::min(State(int(state) + 1), State::Unload);
    while (!HasSomethingToShow(state));
    return state;
}

void PvePostBattleController::ShowNav(State next)
{
    if (next == State::Unload)
        return SetNAV({}, {}, {});
    // Play Again appears on the last screen alone. After a loss that is the XP screen, which then
    // offers both Next and Play Again. The main menu action stays empty because Next on the last
    // screen already leads to OnMainMenu().
    const bool isLast = SelectNextActiveMenu(next) == State::Unload;
    SetNAV({this, &PvePostBattleController::GotoNextMenu}, {},
           isLast ? Callback{this, &PvePostBattleController::OnPlayAgain} : Callback{});
}

template <class Screen>
void PvePostBattleController::Open()
{
    // The screen arrives through the callback, and GotoNextMenu() needs the handle stored there to
    // close it later.
    MenuManager::Instance().Push<Screen>(Context(), false,
                                         {this, [this](Handle<Screen> screen) { ActiveMenu = screen; }});
}

void PvePostBattleController::ShowNextActiveMenu(State state)
{
    switch (state)
    {
    case State::XP:
        return Open<PostBattleXPMenu>();
    case State::GeneralRewards:
        return ShowRewards(Pve().GeneralRewards, state);
    case State::FirstTimeRewards:
        return ShowRewards(Pve().FirstTimeRewards, state);
    case State::PlayerLevelUp:
        return Open<LevelUpFanfare>();
    case State::RateOurApp:
        return Open<RateOurAppPopup>();
    default:
        return OnMainMenu();
    }
}

void PvePostBattleController::ShowRewards(const std::vector<RewardPtr>& rewards, State state)
{
    // Both reward states use the same popup, so its list and header are rewritten in the shared
    // record before each opening.
    Context()->RewardsToShow = rewards;
    Context()->RewardsHeaderTag = GetRewardsHeader(*Context()->CompletedArenaData->missionData, state);
    Open<RewardListPopup>();
}

void PvePostBattleController::ReleaseLoadBackground()
{
    if (std::exchange(needUnrequestLoadBackground, false))
        GlobalLoadScreen::UnrequestBackground(this);
}

void PvePostBattleController::OnMainMenu()
{
    Leave(ReturnToMap);
}

void PvePostBattleController::OnPlayAgain()
{
    Leave(ReturnToBattleStart);
}

void PvePostBattleController::Leave(void (*destination)(const ContextData&))
{
    // A second way out, tapped while the first waits for the battle to finish, would end the battle twice.
    if (std::exchange(isLeaving, true))
        return;
    // The lambda's own shared_ptr keeps the controller alive through the wait and past OnExit(),
    // which may release the owner's reference, because the destination still reads the context.
    // This requires the controller to be held by shared_ptr.
    GlobalLoadScreen::ExecuteWhenConditionReached(
        [battle = Context()->CompletedArenaData] { return battle->stateData.isReadyToExit; },
        [self = shared_from_this(), this, destination] {
            OnExit();
            destination(*Context());
        });
}

// The player is already somewhere else, so this neither waits for the battle nor travels. Setting
// isLeaving turns a later Leave() away.
void PvePostBattleController::EndWithoutScreens()
{
    isLeaving = true;
    OnExit();
}

void PvePostBattleController::OnExit()
{
    ReleaseLoadBackground();
    PostBattleController::OnExit();
    ActorManager::Instance().DiscardAllActors();
}

} // namespace glimmets
