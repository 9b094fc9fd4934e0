// The displays of a guild event's own items.
#pragma once

#include "game/profile/InventoryMeter.h"
#include "game/profile/stamina/GumptionMeter.h"

namespace glimmets
{

class IconSetter;

/// Counts the running event's keys or its currency.
class GuildEventCurrencyMeter : public InventoryMeter
{
public:
    enum class SourceType
    {
        Keys,
        Currency
    };

    static void Describe(Type<GuildEventCurrencyMeter>& type);

    void OnEnable() override;

private:
    SourceType source = SourceType::Currency;
    Handle<IconSetter> iconSetter;
};

ENUM_NAMES(GuildEventCurrencyMeter::SourceType, Keys, Currency)

/// Shows the stamina of the running event, or else of the last one.
class EventGumptionMeter : public GumptionMeter
{
public:
    static void Describe(Type<EventGumptionMeter>& type);

private:
    GumptionManagerBase* Stamina() const override;
};

} // namespace glimmets
