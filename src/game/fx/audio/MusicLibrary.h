#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Tracks that are asked for under one name.
struct MusicGroup
{
    static void Describe(Type<MusicGroup>& type);

    // These two throw OutOfRangeError for a group without tracks.
    const std::string& SelectFirstTrack() const { return TrackAt(0); }
    const std::string& SelectRandomTrack() const;
    std::vector<std::string> GetPlaylist() const { return musicAssetIds; }
    std::vector<std::string> GetShuffledPlaylist() const;

    std::string id;
    std::vector<std::string> musicAssetIds;

private:
    const std::string& TrackAt(int index) const;
};

// All the music groups, by name in any letter case.
class MusicLibrary : public Asset
{
public:
    static void Describe(Type<MusicLibrary>& type);

    const std::vector<MusicGroup>& Groups() const { return groups; }
    // Throws ArgumentError when two names differ only in case.
    void SetGroups(std::vector<MusicGroup> value);
    // Throws KeyNotFoundError.
    const MusicGroup& GetGroup(std::string_view id) const;

private:
    std::vector<MusicGroup> groups;
    std::map<std::string, size_t> groupsById;
};

} // namespace glimmets
