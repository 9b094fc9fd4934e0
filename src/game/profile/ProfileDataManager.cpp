/*
 * Keeps every profile record under its key, and each class's records in a list. Records come from
 * saved text or are made on demand; both ways pass through Construct, which ties a record to its
 * id and to this store, and Index, which files it. A record that reports a change joins the
 * pending list, which CollectChanges empties into text for a save. The key map decides which
 * record is current: only the one it holds for a key can become pending.
 */
#include "game/profile/ProfileDataManager.h"

#include "engine/scene/FrameLoop.h"
#include "game/adverts/AdvertisementService.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/net/NetworkManager.h"

namespace glimmets
{

// The three containers share the same records, so they are emptied together. A record left in the
// pending list would still be written by the next CollectChanges.
void ProfileDataManager::Initialize()
{
    profileDataByKey.clear();
    profileDatasByType.clear();
    modifiedProfileDatas.clear();
}

void ProfileDataManager::LoadProfileData(const std::string& key, const std::string& contents, bool permitReplace)
{
    // The first dot splits the key, so an id may contain dots itself. In
    // "SquadProfileData.Instance" the dot is at 16: the class name is the 16 characters before it,
    // and the id starts at 17.
    const size_t dot = key.find('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : TypeRegistry::Find(key.substr(0, dot));
    if (!type || !type->CanCreate() || !type->IsA<ProfileData>())
        return;

    const std::shared_ptr<ProfileData> record = Construct(*type, key.substr(dot + 1));
    // The record joins the store only once it has loaded, so that a text that cannot be read leaves the one before in
    // place. A change that it makes to itself meanwhile, such as the start of a new day, still goes into the next save.
    loadingRecord = record.get();
    // Cleared before each load, so that a mark from an earlier record does not count for this one.
    wasMarkedWhileLoading = false;
    const bool loaded = TryLoad(*record, key, contents);
    loadingRecord = nullptr;
    if (!loaded)
        return;
    // Indexing has to come before the change is reported, because OnProfileDataModified accepts
    // only the record that the key map holds.
    Index(record, permitReplace);
    if (wasMarkedWhileLoading)
        OnProfileDataModified(*record);
}

// Catches whatever is thrown, so the caller always gets to reset loadingRecord and a list of
// values goes on past a bad one.
bool ProfileDataManager::TryLoad(ProfileData& record, const std::string& key, const std::string& contents)
{
    try
    {
        record.LoadFromString(contents);
        return true;
    }
    catch (const std::exception& error)
    {
        Log::Error(fmt::format("The saved record '{}' cannot be read: {}", key, error.what()));
    }
    catch (...)
    {
        Log::Error(fmt::format("The saved record '{}' cannot be read", key));
    }
    return false;
}

// The server's version wins: when it loads, Index also drops an unsaved local change to the record
// it replaces.
void ProfileDataManager::UpdateFromServer(const std::vector<GameDataString>& values)
{
    for (const GameDataString& value : values)
        LoadProfileData(value.keyId, value.data, true);
}

std::shared_ptr<ProfileData> ProfileDataManager::CreateProfileData(const std::string& instanceId,
                                                                   const TypeInfo& profileDataType, bool permitReplace)
{
    // LoadProfileData finds classes by name in this same registry, so the name must lead back to
    // this very type.
    if (TypeRegistry::Find(profileDataType.Name()) != &profileDataType)
        throw TypeLoadError(profileDataType.Name() + " is not registered, so it could be saved but never loaded");
    const std::shared_ptr<ProfileData> record = Construct(profileDataType, instanceId);
    Index(record, permitReplace);
    return record;
}

std::shared_ptr<ProfileData> ProfileDataManager::GetProfileData(const std::string& key) const
{
    const auto found = profileDataByKey.find(key);
    return found == profileDataByKey.end() ? nullptr : found->second;
}

std::string ProfileDataManager::BuildProfileDataKey(const TypeInfo& profileDataType, const std::string& instanceId)
{
    return profileDataType.Name() + "." + instanceId;
}

void ProfileDataManager::OnProfileDataModified(ProfileData& record)
{
    if (&record == loadingRecord)
    {
        wasMarkedWhileLoading = true;
        return;
    }
    const std::shared_ptr<ProfileData> current = GetProfileData(KeyOf(record));
    // A repeated change keeps the record's first place in the list, and a record no longer current
    // is passed over.
    if (current.get() == &record && std::ranges::count(modifiedProfileDatas, current) == 0)
        modifiedProfileDatas.push_back(current);
}

std::vector<GameDataString> ProfileDataManager::CollectChanges()
{
    std::vector<GameDataString> changes;
    // The list is emptied before the loop, so a record that fails to be written is put into the
    // fresh list and waits for the next call.
    for (const auto& record : std::exchange(modifiedProfileDatas, {}))
    {
        if (!Guarded([&] { changes.emplace_back(KeyOf(*record), record->WriteToString()); }))
            OnProfileDataModified(*record);
    }
    return changes;
}

std::string ProfileDataManager::KeyOf(const ProfileData& record)
{
    return BuildProfileDataKey(TypeRegistry::Get(typeid(record)), record.InstanceId());
}

std::shared_ptr<ProfileData> ProfileDataManager::Construct(const TypeInfo& type, const std::string& instanceId)
{
    std::shared_ptr<ProfileData> record = type.Create<ProfileData>();
    record->instanceId = instanceId;
    record->manager = this;
    return record;
}

// With permitReplace, a record of the same id gives up its place in the class's list; otherwise
// the new one goes to the end. The key map takes the new record in both cases.
void ProfileDataManager::Index(const std::shared_ptr<ProfileData>& record, bool permitReplace)
{
    const ProfileData& added = *record;
    Records& ofClass = profileDatasByType[typeid(added)];
    const auto sameId =
        permitReplace ? std::ranges::find(ofClass, added.InstanceId(), &ProfileData::InstanceId) : ofClass.end();
    if (sameId != ofClass.end())
        *sameId = record;
    else
        ofClass.push_back(record);

    // The exchange yields the record that held the key before, or null for a new key. Null matches
    // nothing, as the pending list holds only real records.
    std::erase(modifiedProfileDatas, std::exchange(profileDataByKey[KeyOf(added)], record));
}

#if GLIMMETS_DEVELOPER
namespace
{
/// The developers' own account, whose heroes are all at their best.
constexpr int maxedOutAccountId = 50427;
} // namespace

void ProfileDataManager::CheatMaxOutHeroes()
{
    // A refused copy changes nothing here, so only a copy that was made is worth a restart.
    const bool taken = NetworkManager::advertisementService()->CopyAccountToPlayer(
        [](const BasicResponsePayload& reply) {
            if (reply.success)
                FrameLoop::RequestQuit();
        },
        "Art Cheat", maxedOutAccountId);
    if (!taken)
        CheatUtils::TellRefusal("Duplicate Max Out Heroes Profile", "nothing was copied");
}
#endif

CHEAT("Player/Duplicate Max Out Heroes Profile", ProfileDataManager::CheatMaxOutHeroes);

} // namespace glimmets
