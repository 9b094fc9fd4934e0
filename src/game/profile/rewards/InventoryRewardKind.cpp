// Currencies, summon tokens and stamina as rewards.
#include "engine/core/Strings.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/ItemRewardKind.h"

namespace glimmets
{

namespace
{

using ESubType = VirtualItemReward::ESubType;
using enum ESubType;

// A subtype that is not listed here has no picture. Several subtypes may share one file, as the
// two currencies do.
const OrderedMap<ESubType, std::string> pictures{
    {CURRENCY, "SoftCurrency_1.psd"},
    {HARD_CURRENCY, "IAP_HardCurrency_01.psd"},
    {EVENT_CURRENCY, "IAP_HardCurrency_01.psd"},
    {EVENT_KEY, "PlayerXP.png"},
    {SUMMON, "Coin_small.png"},
    {HARD_SUMMON, "CoinGold_small.psd"},
    {GUMPTION, "Gumption_small.png"},
    {GUMPTION_MAX, "Gumption_plus.psd"},
    {GUMPTION_REFILL, "Gumption_fill.psd"},
};

// Handles the items whose names are those of ESubType values. Three subtypes act on the player's
// stamina; the rest are added to the inventory as counted items.
class InventoryRewardKind : public ItemRewardKind
{
public:
    // The enum itself is the list of items: a name exists exactly when it parses as a subtype.
    bool Exists(const std::string& itemName) const override { return TryParseEnum<ESubType>(itemName).has_value(); }

    void Grant(const VirtualItemReward& reward) const override
    {
        using namespace Reporting;
        // Reported ahead of the switch, as each branch returns. The amount is sent for a refill
        // too, although the refill does not use it.
        Report("item_add", {PlayerStatsZRVObject(), EconZRVObject(), BattleStatsZRVObject(),
                            CurrencyZRVObject({reward.TypeName()}, {EnumName(reward.Source())}, {reward.Amount()})});
        User& user = *Game::user();
        switch (reward.SubType())
        {
        // Fills the stamina whatever the amount, and notes its own text as the cause. The other
        // branches use GrantReason, which reads like "MissionComplete reward".
        case GUMPTION_REFILL:
            return user.Gumption().RefillStamina("Player earned gumption refill reward");
        case GUMPTION_MAX:
            return user.Gumption().AddMaxStamina(reward.Amount(), reward.GrantReason());
        case GUMPTION:
            return user.Gumption().AddStamina(reward.Amount(), reward.GrantReason());
        // A new subtype lands here and is added under its item name unless it gets a case of its
        // own.
        default:
            return user.AddInventory(reward.AmbItemName(), reward.Amount(), reward.GrantReason());
        }
    }

    OptionalText TexturePath(const VirtualItemReward& reward) const override
    {
        // Find gives null for an unlisted subtype, which becomes an absent path.
        const std::string* picture = pictures.Find(reward.SubType());
        return picture ? RewardTexture(*picture) : std::nullopt;
    }

    OptionalText Caption(const VirtualItemReward& reward) const override
    {
        return LocalizeUtils::GetString(CaptionKey(reward), reward.Amount());
    }

private:
    // The two subtypes tested first have one fixed key each, whatever the amount.
    static std::string CaptionKey(const VirtualItemReward& reward)
    {
        if (reward.SubType() == GUMPTION_REFILL)
            return "REWARDS_GUMPTION_REFILL";
        if (reward.SubType() == GUMPTION_MAX)
            return "REWARDS_MAX_GUMPTION_INCREASE";
        // The suffix picks singular or plural: a type name "Summon" gives "REWARDS_SUMMON_0" for
        // an amount of 1 and "REWARDS_SUMMON_1" for any other, 0 included.
        return "REWARDS_" + Strings::ToUpper(reward.TypeName()) + (reward.Amount() == 1 ? "_0" : "_1");
    }
};

// Exists for its constructor, which enters the kind in the registry during static initialization,
// before Find can be asked for it in play.
const ItemRewardKind::Registration<InventoryRewardKind> inventoryRewards{VirtualItemReward::EType::INVENTORY};

} // namespace

} // namespace glimmets
