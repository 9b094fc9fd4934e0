#pragma once

#include "engine/core/DateTime.h"
#include "game/data/Database.h"
#include "game/profile/stamina/StaminaDatabaseItem.h"

namespace glimmets
{

class User;

/// Stamina, which missions cost. It is an inventory item that refills by whole intervals of the server's clock, also
/// while the game is closed. Rewards can push it above its maximum.
class GumptionManagerBase : public Tracked
{
public:
    GumptionManagerBase(const GumptionManagerBase&) = delete;

    int Current() const;
    int Max() const;
    float FillRatio() const { return static_cast<float>(Current()) / static_cast<float>(Max()); }
    bool IsFull() const { return Current() >= Max(); }
    bool IsOverflowing() const { return Current() > Max(); }
    bool DoesUserHaveEnoughStamina(int cost) const { return Current() >= cost; }

    int RechargeIntervalSec() const { return staminaData.staminaRechargeInterval; }
    /// When the running interval began. Absent while nothing recharges.
    std::optional<DateTime> RechargeTimeStamp() const;
    void SetRechargeTimeStamp(std::optional<DateTime> value);
    /// "mm:ss" until the next recharge; a whole interval while none is running.
    std::string RechargeCountDown() const;

    // Each of these saves the player when it changes something.
    void ConsumeStamina(int cost, const std::string& reason);
    void AddStamina(int amount, const std::string& reason);
    void RefillStamina(const std::string& reasonForRefill);
    /// The current stamina rises with it.
    void AddMaxStamina(int amount, const std::string& reason);
    /// Adds what has been earned since the time stamp.
    void RechargeStamina();
    /// The same at the start of a run, where the time stamp may be missing or lie in the future.
    void ResumeRecharge();

    void Shutdown() { OnChangedEvent.Clear(); }

    Event<> OnChangedEvent;

protected:
    GumptionManagerBase(User& user, std::string virtualItemID, const StaminaDatabaseItemBase& staminaData,
                        bool isPlayerStamina);

private:
    void InventoryChangedHandler(const std::string& itemId, int delta);
    void EndRechargeIfFull();

    Handle<User> user;
    std::string virtualItemID;
    const StaminaDatabaseItemBase& staminaData;
    /// An event's stamina has a fixed maximum and a time stamp of its own.
    bool isPlayerStamina;
};

template <std::derived_from<StaminaDatabaseItemBase> Settings>
class GumptionManager : public GumptionManagerBase
{
public:
    GumptionManager(User& user, std::string virtualItemID)
        : GumptionManagerBase(user, std::move(virtualItemID), Database::Instance().GetItem<Settings>(),
                              std::same_as<Settings, StaminaDatabaseItem>)
    {
    }
};

} // namespace glimmets
