/*
 * Loads pairs of stage layout and scene from XML and picks one at random for a fight, looking up
 * the layout by name at each pick.
 */
#include "game/social/pvp/PvpArenasDatabaseItem.h"

#include "game/battle/layout/ArenaDatabaseItem.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(PvpArenasDatabaseItem, "Data/Database/XML/PvpArenas.xml");

BattleLayoutData PvpArenasDatabaseItem::GetRandomPvpLayout() const
{
    const PvpArenaData& arena = Random::Pick(arenas);
    return {arena.sceneName, {Database::Instance().GetItem<ArenaDatabaseItem>().GetStageLayout(arena.stageLayout)}};
}

void PvpArenasDatabaseItem::LoadFromXML(const XmlNode& node)
{
    // Makes a repeated load replace the arenas; otherwise they would pile up.
    arenas.clear();
    for (const XmlNode& arena : node.Elements("Arena"))
        arenas.push_back({arena.RequireAttribute("layout"), arena.RequireAttribute("scene")});
}

} // namespace glimmets
