/*
 * Keeps stamina as an amount in the user's inventory, next to a time stamp for the running
 * recharge interval. Spending starts the stamp, and RechargeStamina pays out the whole intervals
 * since then and moves the stamp on. Changes to the amount come back through
 * InventoryChangedHandler, which drops the stamp once the stamina is full and then tells the
 * listeners.
 */
#include "game/profile/stamina/GumptionManager.h"

#include "game/net/services/TimeService.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

namespace
{

DateTime Now()
{
    return NetworkManager::ServerTime()->Now();
}

} // namespace

GumptionManagerBase::GumptionManagerBase(User& user, std::string virtualItemID,
                                         const StaminaDatabaseItemBase& staminaData, bool isPlayerStamina)
    : user(user), virtualItemID(std::move(virtualItemID)), staminaData(staminaData), isPlayerStamina(isPlayerStamina)
{
    user.OnInventoryChange += {this, &GumptionManagerBase::InventoryChangedHandler};
    VirtualItemManager& inventory = NetworkManager::DataServer()->Inventory();
    // The amount and the maximum both start at the default, so a new player begins full. The id is
    // read through `this` because the parameter of the same name has been moved from.
    for (const std::string& id : {this->virtualItemID, std::string(ItemIds::MaxStamina)})
    {
        if (!inventory.IsItemInitialized(id))
            inventory.SetAmount(id, staminaData.defaultMaxStamina, "First time initialization");
    }
}

int GumptionManagerBase::Current() const
{
    return user->GetInventoryAmount(virtualItemID);
}

int GumptionManagerBase::Max() const
{
    return isPlayerStamina ? user->GetInventoryAmount(ItemIds::MaxStamina) : staminaData.defaultMaxStamina;
}

std::optional<DateTime> GumptionManagerBase::RechargeTimeStamp() const
{
    return isPlayerStamina ? user->GumptionRechargeBegan() : user->EventGumptionRechargeBegan();
}

void GumptionManagerBase::SetRechargeTimeStamp(std::optional<DateTime> value)
{
    if (isPlayerStamina)
        user->SetGumptionRechargeBegan(value);
    else
        user->SetEventGumptionRechargeBegan(value);
}

std::string GumptionManagerBase::RechargeCountDown() const
{
    // One reading of the clock serves both sides, so without a stamp exactly one interval is left.
    // With an interval of 300 seconds that began 100 seconds ago, the text is "03:20".
    const DateTime now = Now();
    const TimeSpan left = RechargeTimeStamp().value_or(now).AddSeconds(RechargeIntervalSec()) - now;
    return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

void GumptionManagerBase::ConsumeStamina(int cost, const std::string& reason)
{
    // The server may have filled the stamina while the game was closed.
    EndRechargeIfFull();
    user->RemoveInventory(virtualItemID, cost, reason);
    // A stamp that is already running stays, so spending again does not lose the part of the
    // interval that has passed.
    if (!IsFull() && !RechargeTimeStamp())
        SetRechargeTimeStamp(Now());
    NetworkManager::BackgroundSavePlayer();
}

void GumptionManagerBase::AddStamina(int amount, const std::string& reason)
{
    user->AddInventory(virtualItemID, amount, reason);
    NetworkManager::BackgroundSavePlayer();
}

void GumptionManagerBase::RefillStamina(const std::string& reasonForRefill)
{
    if (!IsFull())
        AddStamina(Max() - Current(), reasonForRefill);
}

void GumptionManagerBase::AddMaxStamina(int amount, const std::string& reason)
{
    // The maximum must rise first. At 95 of 100, adding 10 to the amount first would make it count
    // as full and drop the stamp, and 105 of 110 would then be left without a recharge.
    user->AddInventory(ItemIds::MaxStamina, amount, reason);
    AddStamina(amount, reason);
}

void GumptionManagerBase::RechargeStamina()
{
    const std::optional<DateTime> began = RechargeTimeStamp();
    if (IsFull() || !began || RechargeIntervalSec() <= 0)
        return;
    // Part intervals are cut off, and a stamp in the future gives a count below 1, which pays
    // nothing.
    const int64_t intervals = static_cast<int64_t>((Now() - *began).TotalSeconds()) / RechargeIntervalSec();
    if (intervals < 1)
        return;
    const int64_t earned = intervals * staminaData.staminaRechargeAmountPerInterval;
    // Moves on by the paid intervals and not to the present, so the rest still counts: with
    // 300-second intervals and 700 seconds gone, two are paid and 100 seconds remain. It must come
    // before AddStamina, which clears the stamp when it fills the stamina; the other order would
    // put a stamp back on full stamina.
    SetRechargeTimeStamp(began->AddSeconds(static_cast<double>(intervals * RechargeIntervalSec())));
    AddStamina(static_cast<int>(std::min<int64_t>(earned, Max() - Current())), "Gumption recharge");
}

void GumptionManagerBase::ResumeRecharge()
{
    if (IsFull())
        return;
    if (const std::optional<DateTime> began = RechargeTimeStamp(); !began || *began > Now())
        SetRechargeTimeStamp(Now());
    RechargeStamina();
}

void GumptionManagerBase::InventoryChangedHandler(const std::string& itemId, int /*delta*/)
{
    // A change of the maximum alone raises no event. AddMaxStamina follows it with a change of the
    // amount, which does.
    if (itemId != virtualItemID)
        return;
    EndRechargeIfFull();
    OnChangedEvent();
}

// However the stamina was filled, the time spent full must not be paid out later.
void GumptionManagerBase::EndRechargeIfFull()
{
    if (IsFull())
        SetRechargeTimeStamp(std::nullopt);
}

} // namespace glimmets
