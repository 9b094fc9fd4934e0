/*
 * Loads the shared tuning values and the table of visuals from XML. The table is keyed by the type
 * that each row names, which is the same key StatusEffectBase::Kind() gives, so an effect looks
 * itself up without knowing its row.
 */
#include "game/actors/status/StatusEffectData.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(GlobalStatusEffectData, "Data/Database/XML/GlobalStatusEffectData.xml");
REGISTER_DATABASE_ITEM(StatusEffectVisualsDatabaseItem, "Data/Database/XML/StatusEffectVisuals.xml");

void GlobalStatusEffectData::LoadFromXML(const XmlNode& node)
{
    const XmlFields xml(node, XmlFields::Direction::Read);
    xml.Child("FrozenImpactPercentDamage", frozenPercentDamageAbilityStat);
    xml.Child("ScorchedInfectionAccuracy", scorchedInfectionAccuracyStat);
}

void StatusEffectVisualsDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& row : node.Elements("StatusEffect"))
    {
        // A missing tag and an empty one are treated alike: no visual effect, and nothing for
        // ParseEnum to read.
        const std::string tag = row.Attribute("vfxTag").value_or("");
        visuals.Add(TypeRegistry::Get(row.RequireAttribute("type")).Id(),
                    {row.RequireAttribute("iconSpriteName"),
                     tag.empty() ? std::nullopt : std::optional(ParseEnum<VFXTagGlobal>(tag))});
    }
}

std::string StatusEffectVisualsDatabaseItem::GetStatusEffectIcon(std::type_index kind) const
{
    const StatusEffectVisualData* row = visuals.Find(kind);
    // A kind without a row gets an empty name, not an error.
    return row ? row->iconSpriteName : "";
}

std::optional<VFXTagGlobal> StatusEffectVisualsDatabaseItem::GetStatusEffectVFXTag(std::type_index kind) const
{
    const StatusEffectVisualData* row = visuals.Find(kind);
    return row ? row->vfxTag : std::nullopt;
}

} // namespace glimmets
