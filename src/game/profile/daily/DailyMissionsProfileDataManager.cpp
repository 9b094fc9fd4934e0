/*
 * Moves the player's daily missions from open to completed to collected, on a record that is
 * fetched from the data server at each call. A repeatable mission first counts up, as text, until
 * it equals its goal. Collecting marks the mission, gives its rewards and reports them.
 * Completing, counting and collecting end by asking for a save, which waits while the network is
 * busy. Battle wins are counted in the same record, but without asking for a save.
 */
#include "game/profile/daily/DailyMissionsProfileDataManager.h"

#include "game/devtools/analytics/Reporting.h"
#include "game/maps/data/Tiles.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

namespace
{

using MissionIds = DailyMissionsProfileDataManager::MissionIds;

constexpr float SaveRetryDelay = 0.5f;

// Gives up to three rewards and sends one report for them together. The item depends on its name
// being set, currency and XP on an amount above 0.
void GiveRewards(const std::string& missionId)
{
    constexpr const char* reason = "daily quests";
    const DailyMissionsManager& missions = DailyMissionsManager::Instance();
    User& user = *Game::user();
    std::vector<std::string> types;
    std::vector<int> amounts;
    // Keeps the two lists in step: the entry at one position in types belongs to the amount at the
    // same position.
    const auto note = [&](const std::string& item, int amount) {
        types.push_back(item);
        amounts.push_back(amount);
    };

    if (const std::string& item = missions.GetMissionVirtualItemReward(missionId); !item.empty())
    {
        note(item, missions.GetMissionVirtualItemRewardCount(missionId));
        user.AddInventory(item, amounts.back(), reason);
    }
    if (const int currency = missions.GetMissionCurrencyReward(missionId); currency > 0)
    {
        note(ItemIds::SoftCurrency, currency);
        user.AddInventory(ItemIds::SoftCurrency, currency, reason);
    }
    if (const int xp = missions.GetMissionXPReward(missionId); xp > 0)
    {
        note(ItemIds::PlayerXP, xp);
        user.AddPlayerXP(xp, reason);
    }

    using namespace Reporting;
    // The report takes three lists of equal length, so the one source is repeated for each reward:
    // an item with currency and no XP gives two entries.
    const std::vector<std::string> sources(types.size(), "daily reward");
    Report("item_add",
           {PlayerStatsZRVObject(), EconZRVObject(), MenuZRVObject(), CurrencyZRVObject(types, sources, amounts)});
}

} // namespace

REGISTER_TYPE(DailyMissionsProfileDataManager);

// Null without a data server. Callers check the result, or rely on a state they have just found in
// the record.
std::shared_ptr<DailyMissionsProfileData> DailyMissionsProfileDataManager::TryGetProfileData() const
{
    const Handle<AmbServer> backend = NetworkManager::DataServer();
    if (!backend)
        return nullptr;
    return backend->PlayerData().GetProfileData<DailyMissionsProfileData>(DailyMissionsProfileData::INSTANCE_ID);
}

// The only method here that creates the record; the others just look it up, so this has to run
// before progress can be kept.
void DailyMissionsProfileDataManager::AddDailyMissionToList(const std::string& missionId)
{
    ProfileDataManager& records = NetworkManager::DataServer()->PlayerData();
    records.GetOrCreateProfileData<DailyMissionsProfileData>(DailyMissionsProfileData::INSTANCE_ID)
        ->AddMissionToDailyMissionsList(missionId);
}

// The pointer leads into the record's own map: read it at once and do not store it.
const DailyMissionsState* DailyMissionsProfileDataManager::FindState(const std::string& missionId) const
{
    const auto record = TryGetProfileData();
    return record ? record->GetDailyMissions().Find(missionId) : nullptr;
}

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
MissionIds DailyMissionsProfileDataManager::MissionsWhere(bool (*test)(const DailyMissionsState&)) const
{
    MissionIds ids;
    if (const auto record = TryGetProfileData())
    {
        for (const auto& [id, state] : record->GetDailyMissions())
        {
            if (DailyMissionsManager::Instance().DoesDailyMissionExist(id) && test(state))
                ids.push_back(id);
        }
    }
    return ids;
}

MissionIds DailyMissionsProfileDataManager::GetDailyMissionsList() const
{
    return MissionsWhere([](const DailyMissionsState&) { return true; });
}

// Missions still open are in this list too. It shrinks by collecting, not by completing, and the
// meta reward waits until its count is 0.
MissionIds DailyMissionsProfileDataManager::GetUnclaimedDailyMissionsList() const
{
    return MissionsWhere([](const DailyMissionsState& state) { return !state.Collected; });
}

MissionIds DailyMissionsProfileDataManager::GetReadyToClaimDailyMissionsList() const
{
    return MissionsWhere([](const DailyMissionsState& state) { return state.Completed && !state.Collected; });
}

int DailyMissionsProfileDataManager::getCompletedMissionsCount() const
{
    return Count(MissionsWhere([](const DailyMissionsState& state) { return state.Completed; }));
}

// The record sorts tiles by the same three kinds when it is asked for the wins, so a new kind must
// be added in both places. Other tiles count nothing.
void DailyMissionsProfileDataManager::IncrementBattleWins(const BaseTileData* tile)
{
    const auto record = TryGetProfileData();
    if (!record)
        return;
    if (dynamic_cast<const CampaignTileData*>(tile))
        record->IncrementCampaignWins();
    else if (dynamic_cast<const TowersTileData*>(tile))
        record->IncrementTowerEventWins();
    else if (dynamic_cast<const GuildsTileData*>(tile))
        record->IncrementGuildEventWins();
}

int DailyMissionsProfileDataManager::GetBattleWins(const BaseTileData* tile) const
{
    const auto record = TryGetProfileData();
    return record ? record->GetBattleWins(tile) : 0;
}

bool DailyMissionsProfileDataManager::isDailyMissionComplete(const std::string& missionId) const
{
    const DailyMissionsState* state = FindState(missionId);
    return state && state->Completed;
}

bool DailyMissionsProfileDataManager::isDailyMissionCollected(const std::string& missionId) const
{
    const DailyMissionsState* state = FindState(missionId);
    return state && state->Collected;
}

void DailyMissionsProfileDataManager::SetDailyMissionCompleted(const std::string& missionId)
{
    // A collected mission is left as it is. One that is completed but not collected is written and
    // saved again, with the same outcome.
    const DailyMissionsState* state = FindState(missionId);
    if (!state || state->Collected)
        return;
    // Needs no check of its own, since a state was found in it just above.
    const auto record = TryGetProfileData();
    record->SetDailyMissionStateCompleted(missionId);
    record->SetDailyMissionDateCompleted(missionId, Clock::Today());
    SavePlayerData();
}

void DailyMissionsProfileDataManager::SetDailyMissionCollected(const std::string& missionId)
{
    // Completion also proves that there is a record, which is why the next step uses it unchecked.
    if (!isDailyMissionComplete(missionId) || isDailyMissionCollected(missionId))
        return;
    // Marked before the rewards are given, so another call stops at the check above instead of
    // paying twice. The save follows both and covers them together.
    TryGetProfileData()->SetDailyMissionStateCollected(missionId);
    GiveRewards(missionId);
    SavePlayerData();
}

// With a goal of "5" and a stored "4", the count becomes "5", equals the goal and completes the
// mission. A stored "2" becomes "3" and is only saved. A mission without a definition throws when
// its goal is read.
void DailyMissionsProfileDataManager::IncreaseTimesMissionDone(const std::string& missionId)
{
    const auto record = TryGetProfileData();
    if (!record)
        return;
    // A count damaged in the save starts again rather than stopping the announcement.
    const int done = TryParseInt(record->GetNumberOfTimesMissionCompleted(missionId)).value_or(0);
    const std::string count = std::to_string(done + 1);
    record->SetNumberOfTimesCompleted(missionId, count);
    // Completing asks for the save itself, so it is asked for here only in the other case.
    if (count == DailyMissionsManager::Instance().GetNumRepeatable(missionId))
        SetDailyMissionCompleted(missionId);
    else
        SavePlayerData();
}

// Empty without a record, but a mission that the record lacks throws.
std::string DailyMissionsProfileDataManager::GetTimesMissionDone(const std::string& missionId) const
{
    const auto record = TryGetProfileData();
    return record ? record->GetNumberOfTimesMissionCompleted(missionId) : std::string();
}

bool DailyMissionsProfileDataManager::IsMetaRewardCollected() const
{
    const auto record = TryGetProfileData();
    return record && record->CollectedMeta();
}

// Checks only that the reward was not taken yet. Ask IsMetaRewardReadyToBeCollected first to know
// that the missions are all collected.
void DailyMissionsProfileDataManager::SetMetaRewardCollected()
{
    const auto record = TryGetProfileData();
    if (!record || record->CollectedMeta())
        return;
    // Set by its registered name, and before the reward is given, so a second call returns early.
    record->SetFieldValue(DailyMissionsProfileData::COLLECTED_META, true);
    Game::user()->AddInventory(ItemIds::HardCurrency, MetaReward, "Completed all daily missions.");
    SavePlayerData();
}

// While the network is busy it schedules itself again after the delay, and each try asks anew.
// Callers therefore cannot count on the save having begun when this returns.
void DailyMissionsProfileDataManager::SavePlayerData()
{
    if (NetworkManager::IsBusy())
        InvokeRealtime("SavePlayerData", SaveRetryDelay, {this, &DailyMissionsProfileDataManager::SavePlayerData});
    else
        NetworkManager::BackgroundSavePlayer();
}

} // namespace glimmets
