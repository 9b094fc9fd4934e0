#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

/// How much stamina there is and how fast it comes back, from the backend's configuration.
class StaminaDatabaseItemBase : public XmlAmbervaultConfigDatabaseItem
{
public:
    int defaultMaxStamina = 0;
    /// In seconds. Without one, nothing recharges.
    int staminaRechargeInterval = 0;
    int staminaRechargeAmountPerInterval = 0;

protected:
    using XmlAmbervaultConfigDatabaseItem::XmlAmbervaultConfigDatabaseItem;

private:
    void LoadFromXML(const XmlNode& node) override;
};

class StaminaDatabaseItem : public StaminaDatabaseItemBase
{
public:
    StaminaDatabaseItem() : StaminaDatabaseItemBase("StaminaData") {}
};

/// For the stamina that guild events use.
class EventStaminaDatabaseItem : public StaminaDatabaseItemBase
{
public:
    EventStaminaDatabaseItem() : StaminaDatabaseItemBase("EventStaminaData") {}
};

} // namespace glimmets
