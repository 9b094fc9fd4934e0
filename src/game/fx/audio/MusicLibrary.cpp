/*
 * Holds the music groups and finds them by name, whatever the case of its letters. SetGroups keeps
 * the list and builds an index from lowercase name to position, which GetGroup searches; a group
 * then hands out single tracks or whole playlists.
 */
#include "game/fx/audio/MusicLibrary.h"

#include "engine/core/Strings.h"
#include "game/data/EngineDatabaseItem.h"
#include "game/foundation/helpers/CollectionUtils.h"

namespace glimmets
{

void MusicGroup::Describe(Type<MusicGroup>& type)
{
    type.Field("Id", &MusicGroup::id);
    type.Field("musicAssetIds", &MusicGroup::musicAssetIds);
}

const std::string& MusicGroup::TrackAt(int index) const
{
    if (musicAssetIds.empty())
        throw OutOfRangeError(fmt::format("The music group {} has no tracks", id));
    return musicAssetIds[static_cast<size_t>(index)];
}

const std::string& MusicGroup::SelectRandomTrack() const
{
    return TrackAt(Random::Range(0, static_cast<int>(musicAssetIds.size())));
}

std::vector<std::string> MusicGroup::GetShuffledPlaylist() const
{
    // The shuffle works on a copy, so the authored order stays intact.
    std::vector<std::string> playlist = GetPlaylist();
    CollectionUtils::Shuffle(playlist);
    return playlist;
}

REGISTER_TYPE(MusicLibrary);
REGISTER_DATABASE_ITEM(EngineDatabaseItem<MusicLibrary>, "Data/Database/Engine/Audio/MusicLibrary.asset");

void MusicLibrary::Describe(Type<MusicLibrary>& type)
{
    type.Property("groups", &MusicLibrary::Groups, &MusicLibrary::SetGroups);
}

void MusicLibrary::SetGroups(std::vector<MusicGroup> value)
{
    groups = std::move(value);
    // The index stores positions in the list, so it has to be rebuilt whenever the list changes.
    // "Boss" and "boss" both become "boss", and the second one throws.
    groupsById.clear();
    for (size_t i = 0; i < groups.size(); ++i)
        if (!groupsById.emplace(Strings::ToLower(groups[i].id), i).second)
            throw ArgumentError(fmt::format("There are two music groups named {}", groups[i].id));
}

const MusicGroup& MusicLibrary::GetGroup(std::string_view id) const
{
    const auto found = groupsById.find(Strings::ToLower(id));
    if (found == groupsById.end())
        throw KeyNotFoundError(fmt::format("There is no music group {}", id));
    // The reference points into the list and does not survive the next SetGroups.
    return groups[found->second];
}

} // namespace glimmets
