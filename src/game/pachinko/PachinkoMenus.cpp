/*
 * Shows the session's counters and offers the ways out of the mode. Both menus read
 * Game::pachinkoData directly. Leaving is only a request: they set a flag on the session, and the
 * play state acts on it at its next update.
 */
#include "game/pachinko/PachinkoMenus.h"

#include "game/net/boot/Game.h"
#include "game/pachinko/PachinkoData.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(PachinkoHUDMenu, MenuBase, "Pachinko/PachinkoHUDMenu");
REGISTER_MENU(PachinkoLevelCompleteMenu, MenuBase, "Pachinko/PachinkoLevelCompleteMenu");

void PachinkoHUDMenu::Describe(Type<PachinkoHUDMenu>& type)
{
    type.Field("levelCounter", &PachinkoHUDMenu::levelCounter);
    type.Field("scoreCounter", &PachinkoHUDMenu::scoreCounter);
    type.Field("heroCounter", &PachinkoHUDMenu::heroCounter);
    type.Field("progressMeter", &PachinkoHUDMenu::progressMeter);
}

void PachinkoHUDMenu::OnNavigationBack()
{
    Game::pachinkoData()->MarkReadyToLeave();
}

void PachinkoHUDMenu::Update()
{
    // Shutdown drops the session before it pops the menus, so the HUD can briefly outlive it.
    const PachinkoData* session = Game::pachinkoData().get();
    if (!session)
        return;
    // Counts from 1: after two completed levels the player sees 3.
    levelCounter->SetText(std::to_string(session->completedLevelCount + 1));
    scoreCounter->SetText(std::to_string(session->currentLevelScore));
    heroCounter->SetText(std::to_string(session->remainingHeroCount()));
    // A complete level shows a full bar, which also keeps a required score of 0 out of the
    // division. Otherwise 150 of 600 points fill 0.25.
    progressMeter->SetFillAmount(session->currentLevelIsComplete()
                                     ? 1
                                     : float(session->currentLevelScore) / float(session->scoreToCompleteLevel));
}

void PachinkoLevelCompleteMenu::Describe(Type<PachinkoLevelCompleteMenu>& type)
{
    type.Field("continueButton", &PachinkoLevelCompleteMenu::continueButton);
    type.Method("OnExit", &PachinkoLevelCompleteMenu::OnExit);
}

void PachinkoLevelCompleteMenu::Show(const MenuContext&)
{
    // Continuing makes sense only while there are heroes left to drop.
    continueButton->SetActive(Game::pachinkoData()->remainingHeroCount() > 0);
}

void PachinkoLevelCompleteMenu::OnExit()
{
    Game::pachinkoData()->MarkReadyToLeave();
    MenuManager::Instance().Pop();
}

} // namespace glimmets
