// The folder that holds the downloaded world, map and tile records, one JSON file each. Safe to use from any thread.
#pragma once

#include "game/foundation/helpers/JsonFileUtils.h"
#include "game/maps/records/BattleDataJson.h"
#include "game/maps/records/MapRecords.h"

namespace glimmets
{

class LocalBattleDataFiles
{
public:
    using Path = std::filesystem::path;

    explicit LocalBattleDataFiles(Path rootPath);

    /// Ids come from the server and become file names, so only plain dot-separated ones are taken.
    static bool IsValidMapId(std::string_view id);
    /// A tile's id also names an XML element in the player's save.
    static bool IsValidTileId(std::string_view id);

    bool DoesWorldDTOExist(EWorldType worldType) const;
    bool DoesMapDTOExist(EWorldType worldType, const std::string& mapId) const;
    bool DoesTileDTOExist(EWorldType worldType, const std::string& tileId) const;

    // Absent when the file is missing or does not read.
    std::optional<WorldDTO> LoadWorldDTO(EWorldType worldType) const;
    template <class T>
    std::optional<T> LoadMapDTO(EWorldType worldType, const std::string& mapId) const
    {
        return IsValidMapId(mapId) ? Load<T>(GetMapDTOFilePath(worldType, mapId)) : std::nullopt;
    }
    template <class T>
    std::optional<T> LoadTileDTO(EWorldType worldType, const std::string& tileId) const
    {
        return IsValidTileId(tileId) ? Load<T>(GetTileDtoFilePath(worldType, tileId)) : std::nullopt;
    }

    // False on any failure.
    bool SaveWorldDTO(EWorldType worldType, const WorldDTO& dto) const;
    template <class T>
    bool SaveMapDTO(EWorldType worldType, const std::string& mapId, const T& dto) const
    {
        return IsValidMapId(mapId) && Save(dto, GetMapDTOFilePath(worldType, mapId));
    }
    template <class T>
    bool SaveTileDTO(EWorldType worldType, const std::string& tileId, const T& dto) const
    {
        return IsValidTileId(tileId) && Save(dto, GetTileDtoFilePath(worldType, tileId));
    }

    // The deletes ignore failures.
    void DeleteWorldDTO(EWorldType worldType) const;
    void DeleteMapDTO(EWorldType worldType, const std::string& mapId) const;
    void DeleteTileDTO(EWorldType worldType, const std::string& tileId) const;
    static void DeleteFile(const Path& path);
    static void DeleteDirectory(const Path& path);
    static void EnsureDirectoryExists(const Path& path);

    Path GetWorldDirectoryPath(const std::string& worldName) const;
    Path GetWorldDtoFilePath(const std::string& worldName) const;
    Path GetMapAndTileDirectoryPath(const std::string& worldName, const std::string& mapName) const;
    /// The id's first two parts name the folders. One without a dot, as the dojo's, goes into its world's folder.
    Path GetMapDTOFilePath(EWorldType worldType, const std::string& mapId) const;
    Path GetTileDtoFilePath(EWorldType worldType, const std::string& tileId) const;

private:
    template <class T>
    static std::optional<T> Load(const Path& file)
    {
        try
        {
            if (!Files::Exists(file))
                return std::nullopt;
            return ReadBattleData<std::optional<T>>(ParseJsonWithComments(Files::ReadText(file), file.string()));
        }
        catch (const Error&)
        {
            return std::nullopt;
        }
    }

    template <class T>
    static bool Save(const T& dto, const Path& file)
    {
        std::string error;
        return JsonFileUtils::SaveToFile(dto, file, error, true);
    }

    Path rootPath;
};

} // namespace glimmets
