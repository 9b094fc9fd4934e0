/*
 * Installs the game's menu settings as the instance in use, and turns each OnShow into an event
 * named after the menu's class.
 */
#include "game/ui/menus/MenuManagerSettings.h"

#include "game/foundation/EventManager.h"
#include "game/ui/menus/MenuToken.h"

namespace glimmets
{

void GlimmetsMenuManagerSettings::Init()
{
    Instance().Reset(SingletonResetMode::Data);
    CreateInstance<GlimmetsMenuManagerSettings>();
}

void GlimmetsMenuManagerSettings::OnShow(const MenuToken& token)
{
    EventManager::NotifyEvent("MenuManager.Show." + token.MenuType().Name());
}

} // namespace glimmets
