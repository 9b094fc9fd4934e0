/*
 * One loader reads three required whole numbers for both the player's and the event's stamina,
 * whose types differ in the name they give the base.
 */
#include "game/profile/stamina/StaminaDatabaseItem.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(StaminaDatabaseItem);
REGISTER_DATABASE_ITEM(EventStaminaDatabaseItem);

void StaminaDatabaseItemBase::LoadFromXML(const XmlNode& node)
{
    defaultMaxStamina = XMLUtils::ParseRequired<int>(node, "defaultMax");
    staminaRechargeInterval = XMLUtils::ParseRequired<int>(node, "rechargeInterval");
    staminaRechargeAmountPerInterval = XMLUtils::ParseRequired<int>(node, "amountPerRecharge");
}

} // namespace glimmets
