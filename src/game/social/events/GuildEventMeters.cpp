/*
 * Points the meters at the items of a guild event. The currency meter picks its inventory id once,
 * each time it is enabled, while the stamina meter asks the manager at every call and so follows a
 * replaced event.
 */
#include "game/social/events/GuildEventMeters.h"

#include "game/profile/rewards/ui/IconSetter.h"
#include "game/social/events/GuildEventManager.h"

namespace glimmets
{

REGISTER_TYPE(GuildEventCurrencyMeter, InventoryMeter);
REGISTER_TYPE(EventGumptionMeter);

void GuildEventCurrencyMeter::Describe(Type<GuildEventCurrencyMeter>& type)
{
    type.Field("source", &GuildEventCurrencyMeter::source);
    type.OptionalField("iconSetter", &GuildEventCurrencyMeter::iconSetter);
}

void GuildEventCurrencyMeter::OnEnable()
{
    // Without a running event the id stays empty, rather than naming the item of an earlier event.
    inventoryId.clear();
    if (const GuildEventPtr event = GuildEventManager::RunningEvent())
    {
        inventoryId = source == SourceType::Keys ? event->EventKeyInventoryId() : event->EventCurrencyInventoryId();
        if (iconSetter)
            iconSetter->SetIcon(inventoryId);
    }
    // Runs last, so that the base class starts with the id chosen above.
    InventoryMeter::OnEnable();
}

void EventGumptionMeter::Describe(Type<EventGumptionMeter>& type)
{
    type.OptionalField("countLabel", &EventGumptionMeter::gumptionCountLabel);
    type.Field("refreshTimeLabel", &EventGumptionMeter::gumptionRefreshTimeLabel);
}

GumptionManagerBase* EventGumptionMeter::Stamina() const
{
    // The base class's stamina serves only as a condition here; the value returned is the event's
    // own.
    if (!GuildEventManager::Exists() || !GumptionMeter::Stamina())
        return nullptr;
    const GuildEventPtr& guildEvent = GuildEventManager::Instance().GetCurrentOrPreviousEvent();
    return guildEvent ? guildEvent->GetGumptionManager() : nullptr;
}

} // namespace glimmets
