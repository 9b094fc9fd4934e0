// The rows of the guild event's information screen.
#pragma once

#include "game/social/events/GuildEvent.h"
#include "game/social/events/info/EventCountdown.h"
#include "game/ui/grids/DynamicContent.h"

#include <variant>

namespace glimmets
{

// A forward declaration is enough here, since the header only holds a handle to it; the source
// file includes the full type.
class IconSetter;

class GuildEventIntroCard : public DynamicContent::Cell<GuildEventPtr>
{
public:
    static void Describe(Type<GuildEventIntroCard>& type);

private:
    void Show(const GuildEventPtr& event) override;

    Handle<Label> titleLabel;
    Handle<Label> narrativeLabel;
};

// A fixed heading above the tiers. It needs no data, so its entry carries a monostate and Show
// leaves the prefab as it is.
class GuildEventRewardHeaderCard : public DynamicContent::Cell<std::monostate>
{
    void Show(const std::monostate&) override {}
};

// Pairs a tier with the number on its row. The menu counts up in the order of the event's player
// rewards.
struct NumberedRewardTier
{
    /// From 1.
    int Index = 0;
    RewardTierDTO TierData;
};

class GuildEventRewardTierCard : public DynamicContent::Cell<NumberedRewardTier>
{
public:
    using ContextData = NumberedRewardTier;

    static void Describe(Type<GuildEventRewardTierCard>& type);

private:
    void Show(const ContextData& tier) override;

    Handle<Label> tierLabel;
    Handle<Label> rankLabel;
    Handle<Label> rewardAmountLabel;
};

/// Counts down to the time at which the event's items expire.
class GuildEventAlertCard : public DynamicContent::Cell<DateTime>
{
public:
    static void Describe(Type<GuildEventAlertCard>& type);

private:
    void Show(const DateTime& expirationTime) override;
    void Update() override;

    Handle<Label> timerLabel;
    // Optional because an EventCountdown cannot be made without a label and a time, and the time
    // first comes with Show.
    std::optional<EventCountdown> timer;
};

// One event item as its row shows it, with the texts already localized. The amount is a snapshot,
// so a later change in the inventory appears only after the menu is redrawn.
struct OwnedEventItem
{
    // The item's tag, from which the icon is set.
    std::string ID;
    std::string Name;
    std::string Description;
    int Amount = 0;
};

class GuildEventCurrencyDetailCard : public DynamicContent::Cell<OwnedEventItem>
{
public:
    using ContextData = OwnedEventItem;

    static void Describe(Type<GuildEventCurrencyDetailCard>& type);

private:
    void Show(const ContextData& owned) override;

    Handle<Label> nameLabel;
    Handle<Label> hintLabel;
    Handle<Label> quantityLabel;
    Handle<IconSetter> iconSetter;
};

class GuildEventStoreCard : public DynamicContent::Cell<GuildEventPtr>
{
public:
    static void Describe(Type<GuildEventStoreCard>& type);

    void OnStoreOfferClicked();

private:
    void Show(const GuildEventPtr&) override {}
};

} // namespace glimmets
