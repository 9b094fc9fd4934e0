// The arenas that ladder fights take place in.
#pragma once

#include "game/battle/layout/StageLayoutData.h"
#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class PvpArenasDatabaseItem : public FixedXmlDatabaseItem
{
public:
    BattleLayoutData GetRandomPvpLayout() const;

private:
    struct PvpArenaData
    {
        std::string stageLayout;
        std::string sceneName;
    };

    void LoadFromXML(const XmlNode& node) override;

    std::vector<PvpArenaData> arenas;
};

} // namespace glimmets
