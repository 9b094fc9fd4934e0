/*
 * Turns the running event's keys and currency into rewards that can be granted and drawn, and
 * draws event points that are shown but never granted. The two item rewards differ in the item id
 * they take from the running event; their shared base looks that id up once and uses the result
 * for the grant, the icon and the caption.
 */
#include "game/social/events/GuildEventRewards.h"

#include "game/assets/VAMAPI.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/tables/VirtualItemDatabaseItem.h"
#include "game/social/events/GuildEventManager.h"

namespace glimmets
{
namespace
{

const GuildEvent& RunningEvent()
{
    return Require(GuildEventManager::Instance().GetCurrentEvent(), "guild event");
}

} // namespace

// Binds a reference to what the item table returns, so that data must outlive the reward.
GuildEventItemReward::GuildEventItemReward(const std::string& itemId, int amount, ERewardSource source)
    : CountedReward(amount, source), itemData(Database::Instance().GetItem<VirtualItemDatabaseItem>().Get(itemId))
{
}

void GuildEventItemReward::Grant()
{
    using namespace Reporting;
    // Built before the inventory changes, so anything it reads of the player is the state without
    // this amount.
    Report("item_add", {PlayerStatsZRVObject(), EconZRVObject(), MenuZRVObject(), GuildEventZRVObject(),
                        CurrencyZRVObject({itemData.tag}, {EnumName(Source())}, {Amount()})});
    Game::user()->AddInventory(itemData.tag, Amount(), GrantReason());
}

OptionalText GuildEventItemReward::Get3DIconPath() const
{
    return itemData.GetAssetPath();
}

Handle<SceneObject> GuildEventItemReward::Get3DIcon() const
{
    return itemData.GetIcon();
}

OptionalText GuildEventItemReward::Caption() const
{
    return itemData.GetLocalizedAmount(Amount());
}

// The id is read once, at creation. A later change of event does not alter the reward.
GuildEventCurrencyReward::GuildEventCurrencyReward(int amount, ERewardSource source)
    : GuildEventItemReward(RunningEvent().EventCurrencyInventoryId(), amount, source)
{
}

GuildEventKeyReward::GuildEventKeyReward(int amount, ERewardSource source)
    : GuildEventItemReward(RunningEvent().EventKeyInventoryId(), amount, source)
{
}

Handle<SceneObject> GuildEventPointsReward::Get3DIcon() const
{
    // A subclass must return a path from Get3DIconPath, since it is dereferenced here without a
    // test.
    return Instantiate(VAMAPI::GetAsset<SceneObject>(*Get3DIconPath()));
}

OptionalText GuildEventScoreReward::Caption() const
{
    return LocalizeUtils::GetString("REWARDS_GUILD_EVENT_SCORE", std::to_string(Amount()));
}

OptionalText BossMobDamagedReward::Caption() const
{
    return LocalizeUtils::GetString("REWARDS_GUILD_EVENT_BOSS_MOB_DAMAGE", std::to_string(Amount()));
}

} // namespace glimmets
