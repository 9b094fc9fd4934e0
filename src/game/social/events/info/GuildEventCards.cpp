/*
 * Fills the rows of the event's information screen from the data handed to each card's Show. The
 * tier and item rows format their amounts for the current locale, and the alert row starts a
 * countdown that its Update keeps going. The store row ignores its data and just opens the store
 * when clicked.
 */
#include "game/social/events/info/GuildEventCards.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/profile/rewards/ui/IconSetter.h"
#include "game/store/ui/UIStore.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// The quantity is the number of ranks in the tier and both ends are included, hence the minus one:
// start 4 with quantity 7 gives 4-10. A tier of a single rank, such as start 1 with quantity 1,
// gives just 1.
std::string RankRange(const RewardTierDTO& tier)
{
    return tier.quantity == 1 ? std::to_string(tier.start)
                              : fmt::format("{0}-{1}", tier.start, tier.start + tier.quantity - 1);
}

} // namespace

REGISTER_TYPE(GuildEventIntroCard);
REGISTER_TYPE(GuildEventRewardHeaderCard);
REGISTER_TYPE(GuildEventRewardTierCard);
REGISTER_TYPE(GuildEventAlertCard);
REGISTER_TYPE(GuildEventCurrencyDetailCard);
REGISTER_TYPE(GuildEventStoreCard);

void GuildEventIntroCard::Describe(Type<GuildEventIntroCard>& type)
{
    type.Field("titleLabel", &GuildEventIntroCard::titleLabel);
    type.Field("narrativeLabel", &GuildEventIntroCard::narrativeLabel);
}

void GuildEventIntroCard::Show(const GuildEventPtr& event)
{
    titleLabel->SetText(event->EventName());
    narrativeLabel->SetText(event->EventSubtitle());
}

void GuildEventRewardTierCard::Describe(Type<GuildEventRewardTierCard>& type)
{
    type.Field("tierLabel", &GuildEventRewardTierCard::tierLabel);
    type.Field("rankLabel", &GuildEventRewardTierCard::rankLabel);
    type.Field("rewardAmountLabel", &GuildEventRewardTierCard::rewardAmountLabel);
}

void GuildEventRewardTierCard::Show(const ContextData& tier)
{
    tierLabel->SetText(LocalizeUtils::GetString("GUILD_EVENT_REWARD_TIER", tier.Index));
    rankLabel->SetText(LocalizeUtils::GetString("GUILD_EVENT_REWARD_HINT", RankRange(tier.TierData)));
    // Only the first reward is shown. A tier needs at least one, because `at` throws on an empty
    // list.
    rewardAmountLabel->SetText(ToText(tier.TierData.rewards.at(0).amount, "N0", LocalizeUtils::Locale()));
}

void GuildEventAlertCard::Describe(Type<GuildEventAlertCard>& type)
{
    type.Field("timerLabel", &GuildEventAlertCard::timerLabel);
}

void GuildEventAlertCard::Show(const DateTime& expirationTime)
{
    // Replaces the countdown of an earlier Show, so a card that is filled again counts to the new
    // time.
    timer.emplace(timerLabel, "GUILD_ITEMS_EXPIRE_TIMER_SHORTER", expirationTime);
}

void GuildEventAlertCard::Update()
{
    // Before the first Show there is no time to count to.
    if (timer)
        timer->Update();
}

void GuildEventCurrencyDetailCard::Describe(Type<GuildEventCurrencyDetailCard>& type)
{
    type.Field("nameLabel", &GuildEventCurrencyDetailCard::nameLabel);
    type.Field("hintLabel", &GuildEventCurrencyDetailCard::hintLabel);
    type.Field("quantityLabel", &GuildEventCurrencyDetailCard::quantityLabel);
    type.Field("iconSetter", &GuildEventCurrencyDetailCard::iconSetter);
}

void GuildEventCurrencyDetailCard::Show(const ContextData& owned)
{
    nameLabel->SetText(owned.Name);
    hintLabel->SetText(owned.Description);
    quantityLabel->SetText(ToText(owned.Amount, "N0", LocalizeUtils::Locale()));
    iconSetter->SetIcon(owned.ID);
}

void GuildEventStoreCard::Describe(Type<GuildEventStoreCard>& type)
{
    type.Method("OnStoreOfferClicked", &GuildEventStoreCard::OnStoreOfferClicked);
}

void GuildEventStoreCard::OnStoreOfferClicked()
{
    MenuManager::Instance().Push<UIStore>(std::make_shared<UIStore::Context>());
}

} // namespace glimmets
