/*
 * On waking, gives the menu manager its animated activator, its first taker of the back key and
 * the game's settings, building the transition if need be.
 */
#include "game/ui/menus/MenuSystem.h"

#include "game/net/boot/Game.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/MenuManagerSettings.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

REGISTER_TYPE(MenuSystem, Component);

void MenuSystem::Awake()
{
    MenuManager& menus = MenuManager::Instance();
    menus.Transition().SetActivator(SetActiveAnimated);
    menus.OnSystemBackPressedClientHandler = Game::OnSystemBackPressed;
    GlimmetsMenuManagerSettings::Init();
}

} // namespace glimmets
