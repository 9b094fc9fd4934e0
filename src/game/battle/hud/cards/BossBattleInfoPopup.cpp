/*
 * Ties the boss notice to the path of its template.
 */
#include "game/battle/hud/cards/BossBattleInfoPopup.h"

namespace glimmets
{

REGISTER_MENU(BossBattleInfoPopup, MenuBase, "UI/Cards/BossBattleInfoPopup");

} // namespace glimmets
