/*
 * Leads the player from the end of a ladder fight back to the menus. GotoNextMenu steps through
 * the states, and each screen sets it again as its navigation action, so going on from one screen
 * opens the next. The numbers and rewards come from the shared context, which is also passed to
 * the popups.
 */
#include "game/social/pvp/screens/PvPPostBattleController.h"

#include "engine/core/Format.h"
#include "game/actors/creation/ActorManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/social/pvp/screens/OpponentMenus.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(UIPvpBattleResultPopup, MenuBase, "UI/Pvp/UIPvpBattleResultPopup");

void PvPPostBattleController::GotoNextMenu()
{
    // With rewards the steps are Init, Results, Rewards, Unload; without them Results goes
    // straight to Unload. Once in Unload, further calls do nothing, so leaving happens once.
    if (currentState == State::Init)
        ShowResults();
    else if (currentState == State::Results && !Context()->GeneralRewards.empty())
        ShowRewards();
    else if (currentState != State::Unload)
        Unload();
}

void PvPPostBattleController::ShowResults()
{
    currentState = State::Results;
    SetNAV({this, &PvPPostBattleController::GotoNextMenu}, {}, {});
    Game::user()->ClearPendingRewards();
    // The callback keeps a handle to the popup, which ShowRewards needs to close it.
    MenuManager::Instance().Push<UIPvpBattleResultPopup>(
        Context(), false, {this, [this](Handle<UIPvpBattleResultPopup> popup) { resultPopup = popup; }});
}

void PvPPostBattleController::ShowRewards()
{
    currentState = State::Rewards;
    SetNAV({this, &PvPPostBattleController::GotoNextMenu}, {}, {});
    Context()->RewardsToShow = Context()->GeneralRewards;
    Context()->RewardsHeaderTag = "PVP_REWARDS";
    // Granted before the save is started, so that the save can include them.
    for (const RewardPtr& reward : Context()->GeneralRewards)
        reward->Grant();
    NetworkManager::BackgroundSavePlayer();
    // The menu below is not brought up, as the reward list is pushed right after.
    if (resultPopup)
        MenuManager::Instance().Close(*resultPopup, MenuManager::Options::DontShowTopMenu);
    MenuManager::Instance().Push<RewardListPopup>(Context(), false);
}

void PvPPostBattleController::Unload()
{
    // Holds a reference of its own, so the controller lives to the end of this method even if
    // OnExit drops the last other one.
    const auto keptAlive = shared_from_this();
    currentState = State::Unload;
    OnExit();
    ActorManager::Instance().DiscardAllActors();
    MenuManager& menus = MenuManager::Instance();
    // The opponent menu may not be on the stack, in which case the landing page is the place to
    // return to.
    menus.IsMenuTypeInStack<UIPvpFindOpponentsMenu>() ? menus.PopUntil<UIPvpFindOpponentsMenu>()
                                                      : menus.PopUntil<LandingPage>();
}

void PvPPostBattleController::EndWithoutScreens()
{
    const auto keptAlive = shared_from_this();
    currentState = State::Unload;
    OnExit();
    ActorManager::Instance().DiscardAllActors();
}

void UIPvpBattleResultPopup::Describe(Type<UIPvpBattleResultPopup>& type)
{
    type.Field("body", &UIPvpBattleResultPopup::body);
}

void UIPvpBattleResultPopup::Show(const MenuContext&)
{
    const auto result = ContextAs<PvPPostBattleController::PvPContextData>();
    // With 12 points awarded, a score of 340 and rank 7, a victory shows those three numbers on
    // three lines. A defeat shows none of them.
    body->SetText(result->WasVictory ? Format("You won! You gained {0} PvP points!\nNew score: {1}\nNew rank: {2}",
                                              result->PvPAwardedPoints, result->PvPNewScore, result->PvPNewRank)
                                     : "You lost! You get nothing!");
}

} // namespace glimmets
