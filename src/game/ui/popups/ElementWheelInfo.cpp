/*
 * A popup with nothing to fill in, whose Close pops the menu stack.
 */
#include "game/ui/popups/ElementWheelInfo.h"

#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ElementWheelInfo, MenuBase, "UI/Popups/ElementWheelInfo");

void ElementWheelInfo::Close()
{
    MenuManager::Instance().Pop();
}

} // namespace glimmets
