// Every arena file, by name. Their stage layouts are built in the background, or at once when one is asked for.
#pragma once

#include "engine/assets/TextAsset.h"
#include "game/battle/layout/StageLayoutData.h"
#include "game/data/DatabaseItem.h"

namespace glimmets
{

class ArenaDatabaseItem : public DatabaseItem
{
public:
    static constexpr const char* ArenaPath = "XML/Arenas/";

    class ArenaData
    {
    public:
        ArenaData(std::string name, Handle<TextAsset> textAsset) : name(std::move(name)), textAsset(textAsset) {}

        // Null when the file cannot be read.
        const std::shared_ptr<const StageLayoutData>& StageData();
        bool IsSettled() const { return stageData || isMalformed; }
        bool HasLoadedArenaXML() const { return static_cast<bool>(arenaNode); }
        const XmlNode& TryGetArenaXml();

    private:
        std::string name;
        Handle<TextAsset> textAsset;
        XmlNode arenaNode;
        std::shared_ptr<const StageLayoutData> stageData;
        bool isMalformed = false;
    };

    // Null for an unknown name.
    std::shared_ptr<const StageLayoutData> GetStageLayout(const std::string& arenaName);

private:
    class ArenaLoadTask;

    Routine InitializeDerived() override;

    OrderedMap<std::string, std::shared_ptr<ArenaData>> arenas;
};

} // namespace glimmets
