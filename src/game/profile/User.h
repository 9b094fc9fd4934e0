#pragma once

#include "game/profile/ItemIds.h"
#include "game/profile/rewards/RewardBase.h"
#include "game/profile/stamina/GumptionManager.h"

namespace glimmets
{

class ChallengeProfileData;
class UserProfileData;

/// The player: a front over the inventory and the user record, with the stamina and the rewards that wait to be
/// granted. There is one for each run, `Game::user()`, made after the login.
class User : public Tracked
{
public:
    using HandlerNoParam = Callback;
    using InventoryChangeHandler = Delegate<void(const std::string& itemId, int delta)>;

    /// Catches the stamina up with the time away, counts the session, and saves.
    User();
    void Shutdown();

    int GetInventoryAmount(const std::string& id) const;
    int HardCurrencyBalance() const { return GetInventoryAmount(ItemIds::HardCurrency); }
    int SoftCurrencyBalance() const { return GetInventoryAmount(ItemIds::SoftCurrency); }
    void AddInventory(const std::string& id, int amount, const std::string& reason);
    /// Changes nothing, and answers false, when the player has less than that.
    bool RemoveInventory(const std::string& id, int amount, const std::string& reason);
    void TryInventoryChangeDelegate(const std::string& id, int delta) const;

    void AddPlayerXP(int amount, const std::string& reason);
    void AddSquadXP(int amount, const std::string& reason);
    int GetPlayerXPAmount() const { return GetInventoryAmount(ItemIds::PlayerXP); }
    int GetPlayerLevel();
    /// Raises the stored level to what the XP gives, or the XP to what the stored level needs.
    void UpdatePlayerLevel();
    /// Zero or less at the last level.
    int GetXPRequiredForNextLevel() const;
    void TryHeroLevelChangeDelegate() const { OnHeroLevelChange(); }

    void AddPendingReward(RewardPtr reward);
    /// Those from any of the sources. The hidden ones are XP and markers, which have no place in a list of prizes.
    std::vector<RewardPtr> GetPendingRewards(ERewardSource source, bool excludeHidden) const;
    std::vector<RewardPtr>& GetAllPendingRewards() { return pendingRewards; }
    /// They stay pending: the caller clears them once it has saved.
    void GrantPendingRewards(ERewardSource source) const;
    void ClearPendingRewards() { pendingRewards.clear(); }

    void IncreaseGummySlotCount(int amountToIncreaseBy);
    /// The capacity has no upper limit.
    bool CanUserIncreaseGummySlotCount(int /*amountToIncreaseBy*/) const { return true; }
    bool HasTooManyGummies() const;

    GumptionManager<StaminaDatabaseItem>& Gumption() { return *gumption; }
    std::shared_ptr<ChallengeProfileData> GetChallengeData(const std::string& challengeID) const;

    // The user record. A write that changes a value puts the record into the next save.
    int playerLevel() const;
    void SetPlayerLevel(int value);
    int sessions() const;
    void SetSessions(int value);
    bool hasRatedApp() const;
    void SetHasRatedApp(bool value);
    /// An `ESquadIndex`.
    int currentSquad() const;
    void SetCurrentSquad(int value);
    int currentGummySlotCount() const;
    void SetCurrentGummySlotCount(int value);
    std::string LastCampaignPlayed() const;
    void SetLastCampaignPlayed(const std::string& value);
    std::string LastMissionCompleted() const;
    void SetLastMissionCompleted(const std::string& value);
    std::optional<DateTime> GumptionRechargeBegan() const;
    void SetGumptionRechargeBegan(std::optional<DateTime> value);
    std::optional<DateTime> EventGumptionRechargeBegan() const;
    void SetEventGumptionRechargeBegan(std::optional<DateTime> value);

    Event<> OnHeroLevelChange;
    /// The item's id, and by how much its amount has changed.
    Event<const std::string&, int> OnInventoryChange;
    /// Not saved.
    bool IsLeftHanded = false;

private:
    std::optional<DateTime> GetTime(const char* field) const;
    void SetTime(const char* field, std::optional<DateTime> value);

    std::shared_ptr<UserProfileData> userProfileData;
    std::optional<GumptionManager<StaminaDatabaseItem>> gumption;
    bool isPlayerLevelDirty = true;
    std::vector<RewardPtr> pendingRewards;
};

} // namespace glimmets
