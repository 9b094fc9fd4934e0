/*
 * Registers the popup's menu type with the path of its template.
 */
#include "game/net/version/UIUpgradeAppPopup.h"

namespace glimmets
{

REGISTER_MENU(UIUpgradeAppPopup, MenuBase, "UI/Account/UIUpgradeAppPopup");

} // namespace glimmets
