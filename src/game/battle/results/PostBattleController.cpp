/*
 * Holds what post-battle sequences share: the record handed to their screens, the request to show
 * the button bar, and a one-time exit. The constructor writes the controller into the record,
 * which is how a screen finds its way back to it in Continue(). Subclasses call SetNAV() as they
 * move on and OnExit() when they end.
 */
#include "game/battle/results/PostBattleController.h"

#include "game/battle/results/PostBattleQuickNav.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(PostBattleMenuBase, MenuBase);

PostBattleController::PostBattleController(std::shared_ptr<ContextData> contextData, Callback onExit)
    : context(std::move(contextData)), onExit(std::move(onExit))
{
    context->Controller = this;
}

void PostBattleController::Continue(const MenuBase& screen)
{
    if (const auto controller = screen.ContextAs<ContextData>()->Controller)
        controller->GotoNextMenu();
    else
        MenuManager::Instance().Close(screen);
}

void PostBattleController::SetNAV(Callback onNext, Callback onMainMenu, Callback onPlayAgain)
{
    // Later calls just replace the actions; OnExit() withdraws this single request.
    if (!std::exchange(showRequested, true))
        GlobalUI::Instance().PostBattle().RequestShow(this);
    GlobalUI::Instance().Piece<PostBattleQuickNav>()->SetContext(
        {.OnPlayAgain = onPlayAgain, .OnMainMenu = onMainMenu, .OnNext = onNext, .Screens = context});
}

void PostBattleController::EndIfClosedElsewhere()
{
    MenuManager& menus = MenuManager::Instance();
    // A menu in preparation may be the next screen of the sequence, not yet found by
    // HoldsContext(), so its absence proves nothing until the transition settles.
    if (hasExited || IsLeaving() || menus.Transition().IsMenuPreparing() || menus.HoldsContext(*context))
        return;
    EndWithoutScreens();
}

void PostBattleController::OnExit()
{
    // The state that owns the sequence ends with it, once.
    if (std::exchange(hasExited, true))
        return;
    // The callback may drop the owner's reference, and showRequested is read after it, so the
    // caller must keep the controller alive through this call.
    onExit();
    if (std::exchange(showRequested, false))
        GlobalUI::Instance().PostBattle().UnrequestShow(this);
}

} // namespace glimmets
