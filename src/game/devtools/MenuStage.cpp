/*
 * Waits for the global UI to finish initialising, then looks the menu's class name up in the type
 * registry and pushes it.
 */
#include "game/devtools/MenuStage.h"

#include "game/ui/global/GlobalUI.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(MenuStage, Component);

void MenuStage::Describe(Type<MenuStage>& type)
{
    type.Field("menu", &MenuStage::menu);
}

Routine MenuStage::Open()
{
    co_await GlobalUI::Instance().Initialize();
    if (!menu.empty())
        MenuManager::Instance().Push(TypeRegistry::Get(menu));
}

} // namespace glimmets
