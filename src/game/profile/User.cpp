/*
 * Presents the player's inventory, user record and pending rewards as one object. Item amounts, XP
 * among them, live in the inventory; level, squad, slots and recharge times are fields of the user
 * record, read and written by name. Adding XP only marks the level as out of date, and the next
 * GetPlayerLevel works it out and stores it. AddInventory and RemoveInventory change the amount
 * first and then tell the listeners.
 */
#include "game/profile/User.h"

#include "game/data/Database.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/foundation/EventManager.h"
#include "game/heroes/SquadManager.h"
#include "game/items/gummies/GummyManager.h"
#include "game/net/boot/Game.h"
#include "game/net/services/TimeService.h"
#include "game/profile/records/ChallengeProfileData.h"
#include "game/profile/records/UserProfileData.h"
#include "game/profile/tables/PlayerLevelDatabaseItem.h"
#include "game/publisher/AmbServer.h"
#include "game/social/events/GuildEventManager.h"

namespace glimmets
{

namespace
{

VirtualItemManager& Inventory()
{
    return NetworkManager::DataServer()->Inventory();
}

const PlayerLevelDatabaseItem& Levels()
{
    return Database::Instance().GetItem<PlayerLevelDatabaseItem>();
}

#if GLIMMETS_DEVELOPER
// Adds exactly the XP that is missing: with a requirement of 500 and 420 XP, it adds 80. That
// marks the level as out of date, so the GetPlayerLevel below returns the new one. Without a
// change it only reads.
int CheatPlayerLevel(bool change)
{
    User& user = *Game::user();
    if (change)
        user.AddPlayerXP(Levels().GetNextLevel(user.playerLevel()).requirement - user.GetPlayerXPAmount(), "Debug");
    return user.GetPlayerLevel();
}

void CheatPlayerLevelReset()
{
    Game::user()->SetPlayerLevel(1);
}
#endif

} // namespace

CHEAT_VALUE("Player/Level", CheatPlayerLevel);
CHEAT("Player/Level Reset", CheatPlayerLevelReset);

User::User()
    : userProfileData(NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<UserProfileData>(
          UserProfileData::INSTANCE_ID))
{
    // Made in the body, once the record pointer is set, because the manager is handed this user
    // and the recharge times are read from that record.
    gumption.emplace(*this, ItemIds::Stamina);
    gumption->ResumeRecharge();
    SetSessions(sessions() + 1);
    // Comes last, so that the save can take in the new session count and the recharge.
    NetworkManager::BackgroundSavePlayer();
}

void User::Shutdown()
{
    // The listeners go first, so nothing that the later steps raise on these two events can reach
    // them.
    OnHeroLevelChange.Clear();
    OnInventoryChange.Clear();
    gumption->Shutdown();
    if (GuildEventManager::Exists())
        GuildEventManager::Instance().Shutdown();
}

int User::GetInventoryAmount(const std::string& id) const
{
    return Inventory().GetAmount(id);
}

void User::AddInventory(const std::string& id, int amount, const std::string& reason)
{
    Inventory().IncrementAmount(id, amount, reason);
    TryInventoryChangeDelegate(id, amount);
}

bool User::RemoveInventory(const std::string& id, int amount, const std::string& reason)
{
    // The inventory ignores an amount below 0 without a word, so the check has to be made here.
    // With 30 owned and 50 to remove, it would keep the 30 while the listeners were told of -50.
    // Removing exactly 30 is allowed and leaves 0.
    if (amount > GetInventoryAmount(id))
        return false;
    Inventory().DecrementAmount(id, amount, reason);
    TryInventoryChangeDelegate(id, -amount);
    return true;
}

// Tells the listeners twice: the typed event carries the id and the signed change, the named one
// only says that something changed. The inventory calls this too, for amounts that come from the
// server.
void User::TryInventoryChangeDelegate(const std::string& id, int delta) const
{
    OnInventoryChange(id, delta);
    EventManager::NotifyEvent("User.OnInventoryChange");
}

void User::AddPlayerXP(int amount, const std::string& reason)
{
    Inventory().IncrementAmount(ItemIds::PlayerXP, amount, reason);
    // Several gains in a row thus cost one recalculation, at the next GetPlayerLevel.
    isPlayerLevelDirty = true;
}

void User::AddSquadXP(int amount, const std::string& reason)
{
    SquadManager::Instance().UpdateGlimmetXPAndLevel(static_cast<ESquadIndex>(currentSquad()), amount, reason);
}

int User::GetPlayerLevel()
{
    if (isPlayerLevelDirty)
    {
        UpdatePlayerLevel();
        // Cleared only after the update, which may call AddPlayerXP and so set the flag again. In
        // the other order the next call would repeat the work.
        isPlayerLevelDirty = false;
    }
    return playerLevel();
}

void User::UpdatePlayerLevel()
{
    const int xp = GetPlayerXPAmount();
    const int earnedLevel = Levels().GetCurrentLevel(xp).level;
    if (earnedLevel >= playerLevel())
        return SetPlayerLevel(earnedLevel);
    // The stored level is ahead of the XP here, and the level is kept. If it needs 900 and the
    // player has 700, 200 XP are added; a level that is not in the table adds 0.
    const int* requirement = Levels().PlayerLevel().Find(playerLevel());
    AddPlayerXP(requirement ? *requirement - xp : 0, "Force adding xp to match current player level");
}

int User::GetXPRequiredForNextLevel() const
{
    const int xp = GetPlayerXPAmount();
    return Levels().PlayerLevel().at(Levels().GetNextLevelByXP(xp).level) - xp;
}

void User::AddPendingReward(RewardPtr reward)
{
    // Refused at the door, because the methods that go through the list use each reward without a
    // null check.
    Require(reward, "reward");
    pendingRewards.push_back(std::move(reward));
}

std::vector<RewardPtr> User::GetPendingRewards(ERewardSource source, bool excludeHidden) const
{
    std::vector<RewardPtr> matching;
    for (const RewardPtr& reward : pendingRewards)
    {
        if (HasFlag(reward->Source(), source) && !(excludeHidden && reward->IsHidden()))
            matching.push_back(reward);
    }
    return matching;
}

void User::GrantPendingRewards(ERewardSource source) const
{
    // Goes through a copy of the list, so a reward that adds another pending one while it is
    // granted does not disturb the loop; the new one is not granted in this round. Hidden rewards
    // are included, since XP has to be granted too.
    for (const RewardPtr& reward : GetPendingRewards(source, false))
        reward->Grant();
}

bool User::HasTooManyGummies() const
{
    // A full bag is still fine: 50 gummies in 50 slots give false, 51 give true.
    return GummyManager::Instance().GetNumGummies() > currentGummySlotCount();
}

void User::IncreaseGummySlotCount(int amountToIncreaseBy)
{
    // The new capacity is stored before the change is announced, so whoever reacts reads the new
    // count.
    SetCurrentGummySlotCount(currentGummySlotCount() + amountToIncreaseBy);
    GummyManager::Instance().TryGummyChangeDelegate(amountToIncreaseBy);
}

std::shared_ptr<ChallengeProfileData> User::GetChallengeData(const std::string& challengeID) const
{
    // Each challenge has its own record, with the challenge's id as instance id. One made here is
    // not marked as changed, so it enters a save only after a field has changed.
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<ChallengeProfileData>(challengeID);
}

// The level as stored, which can lag behind the XP until GetPlayerLevel has run.
int User::playerLevel() const
{
    return userProfileData->GetFieldValue<int>(UserProfileData::PLAYER_LEVEL);
}

void User::SetPlayerLevel(int value)
{
    userProfileData->SetFieldValue(UserProfileData::PLAYER_LEVEL, value);
}

int User::sessions() const
{
    return userProfileData->GetFieldValue<int>(UserProfileData::SESSIONS);
}

void User::SetSessions(int value)
{
    userProfileData->SetFieldValue(UserProfileData::SESSIONS, value);
}

bool User::hasRatedApp() const
{
    return userProfileData->GetFieldValue<bool>(UserProfileData::HAS_RATED_APP);
}

void User::SetHasRatedApp(bool value)
{
    userProfileData->SetFieldValue(UserProfileData::HAS_RATED_APP, value);
}

int User::currentSquad() const
{
    return userProfileData->GetFieldValue<int>(UserProfileData::CURRENT_SQUAD_INDEX);
}

void User::SetCurrentSquad(int value)
{
    userProfileData->SetFieldValue(UserProfileData::CURRENT_SQUAD_INDEX, value);
}

int User::currentGummySlotCount() const
{
    return userProfileData->GetFieldValue<int>(UserProfileData::MAX_GUMMIES);
}

void User::SetCurrentGummySlotCount(int value)
{
    userProfileData->SetFieldValue(UserProfileData::MAX_GUMMIES, value);
}

std::string User::LastCampaignPlayed() const
{
    return userProfileData->GetFieldValue<std::string>(UserProfileData::LAST_CAMPAIGN_PLAYED);
}

void User::SetLastCampaignPlayed(const std::string& value)
{
    userProfileData->SetFieldValue(UserProfileData::LAST_CAMPAIGN_PLAYED, value);
}

std::string User::LastMissionCompleted() const
{
    return userProfileData->GetFieldValue<std::string>(UserProfileData::LAST_MISSION_COMPLETED);
}

void User::SetLastMissionCompleted(const std::string& value)
{
    userProfileData->SetFieldValue(UserProfileData::LAST_MISSION_COMPLETED, value);
}

std::optional<DateTime> User::GumptionRechargeBegan() const
{
    return GetTime(UserProfileData::RECHARGE_DATE_TIME);
}

void User::SetGumptionRechargeBegan(std::optional<DateTime> value)
{
    SetTime(UserProfileData::RECHARGE_DATE_TIME, value);
}

std::optional<DateTime> User::EventGumptionRechargeBegan() const
{
    return GetTime(UserProfileData::EVENT_RECHARGE_DATE_TIME);
}

void User::SetEventGumptionRechargeBegan(std::optional<DateTime> value)
{
    SetTime(UserProfileData::EVENT_RECHARGE_DATE_TIME, value);
}

std::optional<DateTime> User::GetTime(const char* field) const
{
    const std::string text = userProfileData->GetFieldValue<std::string>(field);
    // An empty text means that no time is set; SetTime writes the same for an empty value.
    return text.empty() ? std::nullopt : TimeService::UtcStringToUtcDateTime(text);
}

void User::SetTime(const char* field, std::optional<DateTime> value)
{
    userProfileData->SetFieldValue(field, value ? TimeService::UtcDateTimeToUtcString(*value) : std::string());
}

} // namespace glimmets
