#pragma once

#include "game/profile/ProfileData.h"
#include "game/publisher/backend/GameData.h"

namespace glimmets
{

/// The store of the player's profile records: it makes them on first use, loads them from the servers, and
/// collects the changed ones for the next save.
class ProfileDataManager : public Tracked
{
public:
#if GLIMMETS_DEVELOPER
    /// Copies the developers' account with every hero at its best over the player's, and quits once it is done.
    static void CheatMaxOutHeroes();
#endif

    /// Drops every record and every pending change.
    void Initialize();
    /// A key that names no record class is ignored. A text that cannot be read is logged and changes nothing. A record
    /// that changes itself as it loads is saved with the next save.
    void LoadProfileData(const std::string& key, const std::string& contents, bool permitReplace);
    void UpdateFromServer(const std::vector<GameDataString>& values);

    /// Always a new record, which takes over the key. It is not marked as changed.
    std::shared_ptr<ProfileData> CreateProfileData(const std::string& instanceId, const TypeInfo& profileDataType,
                                                   bool permitReplace);

    template <class T>
    std::shared_ptr<T> CreateProfileData(const std::string& instanceId = ProfileData::SingletonInstanceID)
    {
        return std::static_pointer_cast<T>(CreateProfileData(instanceId, TypeOf<T>(), false));
    }

    /// Null when there is none.
    std::shared_ptr<ProfileData> GetProfileData(const std::string& key) const;

    template <class T>
    std::shared_ptr<T> GetProfileData(const std::string& instanceId = ProfileData::SingletonInstanceID) const
    {
        return std::static_pointer_cast<T>(GetProfileData(BuildProfileDataKey(TypeOf<T>(), instanceId)));
    }

    template <class T>
    std::shared_ptr<T> GetOrCreateProfileData(const std::string& instanceId = ProfileData::SingletonInstanceID)
    {
        const std::shared_ptr<T> existing = GetProfileData<T>(instanceId);
        return existing ? existing : CreateProfileData<T>(instanceId);
    }

    template <class T>
    bool ProfileDataExists(const std::string& instanceId) const
    {
        return GetProfileData<T>(instanceId) != nullptr;
    }

    /// The records of exactly this class, oldest first.
    template <class T>
    std::vector<std::shared_ptr<T>> GetProfileDatasByType() const
    {
        std::vector<std::shared_ptr<T>> records;
        if (const auto found = profileDatasByType.find(typeid(T)); found != profileDatasByType.end())
        {
            for (const auto& record : found->second)
                records.push_back(std::static_pointer_cast<T>(record));
        }
        return records;
    }

    static std::string BuildProfileDataKey(const TypeInfo& profileDataType, const std::string& instanceId);

    /// A record that has been replaced is never saved, as it would undo the newer one.
    void OnProfileDataModified(ProfileData& record);
    /// The changed records as text, in the order of their first change. One that cannot be written stays pending.
    std::vector<GameDataString> CollectChanges();

private:
    using Records = std::vector<std::shared_ptr<ProfileData>>;

    static std::string KeyOf(const ProfileData& record);
    static bool TryLoad(ProfileData& record, const std::string& key, const std::string& contents);
    std::shared_ptr<ProfileData> Construct(const TypeInfo& type, const std::string& instanceId);
    void Index(const std::shared_ptr<ProfileData>& record, bool permitReplace);

    std::unordered_map<std::string, std::shared_ptr<ProfileData>> profileDataByKey;
    std::unordered_map<std::type_index, Records> profileDatasByType;
    Records modifiedProfileDatas;
    const ProfileData* loadingRecord = nullptr;
    bool wasMarkedWhileLoading = false;
};

} // namespace glimmets
