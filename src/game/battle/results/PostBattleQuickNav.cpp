/*
 * Runs the button bar under the results screens. SetContext() takes a new set of actions and picks
 * the buttons that fit it, and a tap goes through Trigger(), which drops it while a menu is being
 * prepared or the bar's screens are out of sight. FollowScreens() hides the bar by the same test
 * of sight.
 */
#include "game/battle/results/PostBattleQuickNav.h"

#include "game/battle/results/PostBattleController.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/global/VisibilityBroker.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(PostBattleQuickNav, Component);

void PostBattleQuickNav::Describe(Type<PostBattleQuickNav>& type)
{
    type.Field("PlayAgain", &PostBattleQuickNav::PlayAgain);
    type.Field("MainMenu", &PostBattleQuickNav::MainMenu);
    type.Field("MainMenuWide", &PostBattleQuickNav::MainMenuWide);
    type.Field("MainMenuSuperWide", &PostBattleQuickNav::MainMenuSuperWide);
    type.Field("Next", &PostBattleQuickNav::Next);
    type.Method("OnPlayAgain", &PostBattleQuickNav::OnPlayAgain);
    type.Method("OnMainMenu", &PostBattleQuickNav::OnMainMenu);
    type.Method("OnNext", &PostBattleQuickNav::OnNext);
}

void PostBattleQuickNav::SetContext(Context value)
{
    context = std::move(value);
    EnableButtons(true);
    const bool hasNext = bool(context.OnNext);
    const bool hasPlayAgain = bool(context.OnPlayAgain);
    Next->GetObject().SetActive(hasNext);
    PlayAgain->GetObject().SetActive(hasPlayAgain);
    // The main menu has three buttons, and at most one is active: the normal one beside Next, the
    // wide one beside Play Again alone, the widest when neither exists. With Next and Play Again
    // but no OnMainMenu, none of the three shows.
    MainMenu->GetObject().SetActive(hasNext && context.OnMainMenu);
    MainMenuWide->GetObject().SetActive(!hasNext && hasPlayAgain);
    MainMenuSuperWide->GetObject().SetActive(!hasNext && !hasPlayAgain);
}

// Takes the action by value because running it can lead to SetContext(), which overwrites the
// stored callbacks. The buttons are disabled before the call for the same reason: done afterwards,
// it would switch off the buttons that the new context has just enabled.
void PostBattleQuickNav::Trigger(Callback action)
{
    if (!action || MenuManager::Instance().Transition().IsMenuPreparing() || !AreScreensInSight())
        return;
    EnableButtons(false);
    action();
}

bool PostBattleQuickNav::AreScreensInSight() const
{
    // The bar does not keep the record alive. Once that is gone, or before a first context is set,
    // the screens count as out of sight.
    const auto screens = context.Screens.lock();
    return screens && MenuManager::Instance().IsInSight(*screens);
}

void PostBattleQuickNav::FollowScreens(VisibilityBroker& broker)
{
    if (AreScreensInSight())
        broker.TryUnrequestHide(this);
    else
        broker.TryRequestHide(this);
}

void PostBattleQuickNav::EnableButtons(bool enabled) const
{
    for (const auto& button : {PlayAgain, MainMenu, MainMenuWide, MainMenuSuperWide, Next})
        button->SetIsEnabled(enabled);
}

void PostBattleQuickNav::Update()
{
    // Such a screen governs the buttons on each update; under other screens they keep the state
    // that SetContext() or Trigger() left.
    if (const auto screen = MenuManager::Instance().Peek().As<PostBattleMenuBase>())
        EnableButtons(screen->IsCompleted());
}

} // namespace glimmets
