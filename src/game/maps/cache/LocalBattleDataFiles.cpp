/*
 * Maps worlds, maps and tiles to JSON files under one root folder, and checks ids before they
 * become paths. Map and tile methods test the id first and then build the path, so an unfit id
 * acts like a missing file. World paths come from the enum's name and need no such check. Apart
 * from the root path, set once in the constructor, the object has no state.
 */
#include "game/maps/cache/LocalBattleDataFiles.h"

#include "engine/core/Strings.h"

namespace glimmets
{

using Path = LocalBattleDataFiles::Path;

LocalBattleDataFiles::LocalBattleDataFiles(Path rootPath) : rootPath(std::move(rootPath))
{
    // this-> is needed: the plain name means the parameter, which has already been moved from.
    EnsureDirectoryExists(this->rootPath);
}

bool LocalBattleDataFiles::IsValidMapId(std::string_view id)
{
    // The length is given because the last of the three characters is a NUL, at which a plain
    // literal would end.
    constexpr std::string_view Forbidden{"/\\\0", 3};
    // No part between dots may be empty, so "a..b" and ".." are refused and an id cannot climb to
    // a parent folder.
    return !id.empty() && id.find_first_of(Forbidden) == std::string_view::npos &&
           std::ranges::none_of(Strings::Split(id, '.'), &std::string::empty);
}

bool LocalBattleDataFiles::IsValidTileId(std::string_view id)
{
    const auto startsName = [](char32_t c) { return Strings::IsLetter(c) || c == '_'; };
    const auto continuesName = [&](char32_t c) { return startsName(c) || Strings::IsDigit(c) || c == '.' || c == '-'; };
    const std::u32string name = Strings::ToUtf32(id);
    // IsValidMapId comes first because it turns away the empty id, for which front() would be
    // undefined. The rules here are stricter: "1A.B" is a fit map id but no tile id, as it starts
    // with a digit.
    return IsValidMapId(id) && startsName(name.front()) && std::ranges::all_of(name, continuesName);
}

bool LocalBattleDataFiles::DoesWorldDTOExist(EWorldType worldType) const
{
    return Files::Exists(GetWorldDtoFilePath(EnumName(worldType)));
}

bool LocalBattleDataFiles::DoesMapDTOExist(EWorldType worldType, const std::string& mapId) const
{
    return IsValidMapId(mapId) && Files::Exists(GetMapDTOFilePath(worldType, mapId));
}

bool LocalBattleDataFiles::DoesTileDTOExist(EWorldType worldType, const std::string& tileId) const
{
    return IsValidTileId(tileId) && Files::Exists(GetTileDtoFilePath(worldType, tileId));
}

std::optional<WorldDTO> LocalBattleDataFiles::LoadWorldDTO(EWorldType worldType) const
{
    return Load<WorldDTO>(GetWorldDtoFilePath(EnumName(worldType)));
}

bool LocalBattleDataFiles::SaveWorldDTO(EWorldType worldType, const WorldDTO& dto) const
{
    return Save(dto, GetWorldDtoFilePath(EnumName(worldType)));
}

void LocalBattleDataFiles::DeleteWorldDTO(EWorldType worldType) const
{
    DeleteFile(GetWorldDtoFilePath(EnumName(worldType)));
}

void LocalBattleDataFiles::DeleteMapDTO(EWorldType worldType, const std::string& mapId) const
{
    if (IsValidMapId(mapId))
        DeleteFile(GetMapDTOFilePath(worldType, mapId));
}

void LocalBattleDataFiles::DeleteTileDTO(EWorldType worldType, const std::string& tileId) const
{
    if (IsValidTileId(tileId))
        DeleteFile(GetTileDtoFilePath(worldType, tileId));
}

void LocalBattleDataFiles::DeleteFile(const Path& path)
{
    // With an error code the call reports failure there and does not throw a filesystem error.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

void LocalBattleDataFiles::DeleteDirectory(const Path& path)
{
    std::error_code ignored;
    // Removes the folder itself along with its contents.
    std::filesystem::remove_all(path, ignored);
}

void LocalBattleDataFiles::EnsureDirectoryExists(const Path& path)
{
    // A failure shows when a record is written.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

Path LocalBattleDataFiles::GetWorldDirectoryPath(const std::string& worldName) const
{
    return fmt::format("{0}/{1}World", rootPath.string(), worldName);
}

Path LocalBattleDataFiles::GetWorldDtoFilePath(const std::string& worldName) const
{
    return fmt::format("{0}/{1}.json", GetWorldDirectoryPath(worldName).string(), worldName);
}

Path LocalBattleDataFiles::GetMapAndTileDirectoryPath(const std::string& worldName, const std::string& mapName) const
{
    return GetWorldDirectoryPath(worldName) / mapName;
}

Path LocalBattleDataFiles::GetMapDTOFilePath(EWorldType worldType, const std::string& mapId) const
{
    // With two or more parts the id alone picks the folder and worldType is not used: "A.B.C" goes
    // to AWorld/B/A.B.C.json under the root.
    const std::vector<std::string> parts = Strings::Split(mapId, '.');
    const Path folder = parts.size() >= 2 ? GetMapAndTileDirectoryPath(parts[0], parts[1])
                                          : GetMapAndTileDirectoryPath(EnumName(worldType), mapId);
    return folder / (mapId + ".json");
}

Path LocalBattleDataFiles::GetTileDtoFilePath(EWorldType worldType, const std::string& tileId) const
{
    // Tiles share the maps' scheme, so tile "A.B.C" lies beside map "A.B". A map and a tile with
    // equal ids would share one file.
    return GetMapDTOFilePath(worldType, tileId);
}

} // namespace glimmets
