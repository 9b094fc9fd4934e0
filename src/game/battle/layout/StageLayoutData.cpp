/*
 * Converts the placements of a stage between XML and records, and answers questions about a
 * battle's stages. Reading starts in the StageLayoutData constructor, which fills one list per
 * kind of record; writing starts in ToElement, which creates the element and lets ToXML fill it.
 * In both directions a derived placement calls its base first or adds its own attributes around
 * that call, so a new shared attribute belongs in the base's FromXML and ToXML alike.
 */
#include "game/battle/layout/StageLayoutData.h"

#include "game/foundation/XMLUtils.h"

namespace glimmets
{
namespace
{

using XMLUtils::TryGetAttribute;
using XMLUtils::Write;

// A default-made record supplies the element name to look for, so each type must know its name
// without having read anything. Records keep the order in which the elements are returned, and a
// kind with no elements leaves its list empty.
template <class Record>
void ReadAll(const XmlNode& root, std::vector<Record>& records)
{
    for (const XmlNode& element : root.Elements(Record().Name()))
        records.emplace_back().FromXML(element);
}

} // namespace

StageLayoutData::StageLayoutData(const XmlNode& root, std::string arenaName) : battleName(std::move(arenaName))
{
    ReadAll(root, heroes);
    ReadAll(root, pvpEnemies);
    ReadAll(root, villains);
    ReadAll(root, bosses);
    ReadAll(root, obstacles);
    ReadAll(root, powerups);
    ReadAll(root, zones);
}

// Name and ToXML depend on the kind of record, so this one method serves them all. It does not
// attach the element to the document's tree; that is left to the caller.
XmlNode StageLayoutData::SerializableData::ToElement(const XmlDocument& document)
{
    const XmlNode element = document.CreateElement(Name());
    ToXML(element);
    return element;
}

void StageLayoutData::Placement::FromXML(const XmlNode& element)
{
    TryGetAttribute(element, "position", position);
}

void StageLayoutData::Placement::ToXML(const XmlNode& element)
{
    Write(element, "position", position);
}

void StageLayoutData::SpecificActorPlacement::FromXML(const XmlNode& element)
{
    Placement::FromXML(element);
    TryGetAttribute(element, "actorTag", tag);
}

void StageLayoutData::SpecificActorPlacement::ToXML(const XmlNode& element)
{
    element.SetAttribute("actorTag", tag);
    Placement::ToXML(element);
}

void StageLayoutData::VillainPlacementBase::FromXML(const XmlNode& element)
{
    SpecificActorPlacement::FromXML(element);
    TryGetAttribute(element, "levelOffset", levelOffset);
    TryGetAttribute(element, "turnCounter", initialTurnCounter);
    TryGetAttribute(element, "abilityCooldown", initialAbilityCooldown);
}

void StageLayoutData::VillainPlacementBase::ToXML(const XmlNode& element)
{
    SpecificActorPlacement::ToXML(element);
    Write(element, "levelOffset", levelOffset);
    // The two limits differ: a turn counter of 0 is left out, whereas a cooldown of 0 is a value
    // of its own and is written. Only a negative cooldown is omitted.
    if (initialTurnCounter > 0)
        Write(element, "turnCounter", initialTurnCounter);
    if (initialAbilityCooldown >= 0)
        Write(element, "abilityCooldown", initialAbilityCooldown);
}

void StageLayoutData::VillainPlacement::FromXML(const XmlNode& node)
{
    VillainPlacementBase::FromXML(node);
    TryGetAttribute(node, "element", element);
}

void StageLayoutData::VillainPlacement::ToXML(const XmlNode& node)
{
    VillainPlacementBase::ToXML(node);
    node.SetAttribute("element", element);
}

void StageLayoutData::BossPlacement::FromXML(const XmlNode& element)
{
    VillainPlacementBase::FromXML(element);
    // A missing attribute is parsed as an empty string.
    recurringInfo = BossRecurringInfo::Parse(element.Attribute("recurring").value_or(""));
}

void StageLayoutData::BossPlacement::ToXML(const XmlNode& element)
{
    // Not a pure write: the step below can clear recurringInfo in the placement itself.
    VillainPlacementBase::ToXML(element);
    // A single appearance is what no record means too; the placement keeps the shorter form.
    if (recurringInfo == BossRecurringInfo{1, 1})
        recurringInfo.reset();
    if (recurringInfo)
        element.SetAttribute("recurring", recurringInfo->ToString());
}

void StageLayoutData::ObstaclePlacement::FromXML(const XmlNode& node)
{
    SpecificActorPlacement::FromXML(node);
    // The file holds Euler angles and the record a quaternion. Without the attribute the angles
    // are zero, which means no rotation.
    rotation = Quaternion::Euler(XMLUtils::ParseOptional(node, "rotation", Vector3::zero));
    TryGetAttribute(node, "element", element);
}

void StageLayoutData::ObstaclePlacement::ToXML(const XmlNode& node)
{
    SpecificActorPlacement::ToXML(node);
    // Computed back from the quaternion, so the angles may differ from those read and still
    // describe the same rotation.
    Write(node, "rotation", rotation.EulerAngles());
    // Left out when empty, unlike a villain's element, which is written in any case.
    if (!element.empty())
        node.SetAttribute("element", element);
}

void StageLayoutData::ZonePlacement::FromXML(const XmlNode& element)
{
    SpecificActorPlacement::FromXML(element);
    TryGetAttribute(element, "type", type);
    TryGetAttribute(element, "scale", scale);
}

void StageLayoutData::ZonePlacement::ToXML(const XmlNode& element)
{
    SpecificActorPlacement::ToXML(element);
    // Written by name and not by number, so reordering the enum leaves files valid, but renaming a
    // value does not.
    element.SetAttribute("type", EnumName(type));
    Write(element, "scale", scale);
}

const StageLayoutData& BattleLayoutData::Stage(int index) const
{
    // Stages count from 0, so a battle with three accepts 0 to 2. The check has to come before the
    // vector is indexed.
    if (index < 0 || index >= StageCount())
        throw OutOfRangeError(fmt::format("The battle in {} has no stage {}", sceneName, index));
    return Require(stages[index], "stage layout");
}

int BattleLayoutData::GetEnemyCountForAllStages() const
{
    size_t count = 0;
    // Only villains and bosses count, not pvpEnemies or obstacles. A stage with three villains and
    // one with two villains and a boss make 6. Going through Stage applies its checks to every
    // entry.
    for (int i = 0; i < StageCount(); ++i)
        count += Stage(i).villains.size() + Stage(i).bosses.size();
    return static_cast<int>(count);
}

XmlNode PointOfInterestData::ToXML(const XmlDocument& document) const
{
    const XmlNode element = document.CreateElement("poi");
    element.SetAttribute("slowTime", XMLUtils::FormatFloatForXML(slowTime));
    element.SetAttribute("slowScale", XMLUtils::FormatFloatForXML(slowScale));
    element.SetAttribute("message", message);
    element.SetAttribute("messageTime", XMLUtils::FormatFloatForXML(messageTime));
    // The attribute name differs from the field name; renaming the field must not change the
    // string, which is part of the file format.
    element.SetAttribute("requiredEntityTag", requiredActorTag);
    Write(element, "position", position);
    Write(element, "camOffset", camOffset);
    return element;
}

} // namespace glimmets
