/*
 * Keeps the four hero tags of a squad and passes assignments, removals and clearing on to its PvP
 * snapshot when there is one. The public reads validate first, which removes heroes that are not
 * owned, once per object. Loading and saving go by slot position.
 */
#include "game/heroes/SquadProfileData.h"

#include "game/foundation/XMLUtils.h"
#include "game/heroes/GlimmetManager.h"
#include "game/social/pvp/PvpSquadProfileData.h"

namespace glimmets
{

REGISTER_TYPE(SquadProfileData, XmlProfileData);

std::string& SquadProfileData::Slot(int slotIndex)
{
    // Checked before the cast, which would turn -1 into a huge index.
    if (slotIndex < 0 || slotIndex >= SlotCount)
        throw OutOfRangeError(fmt::format("A squad has no slot {}", slotIndex));
    return heroes[static_cast<size_t>(slotIndex)];
}

std::string SquadProfileData::GetHeroInSlot(int slotIndex)
{
    ValidateSquad();
    return Slot(slotIndex);
}

std::vector<std::string> SquadProfileData::GetHeroes()
{
    ValidateSquad();
    std::vector<std::string> tags(heroes.begin(), heroes.end());
    std::erase(tags, "");
    return tags;
}

// An empty tag counts as contained while a slot is free.
bool SquadProfileData::ContainsHero(const std::string& heroTag)
{
    ValidateSquad();
    return std::ranges::count(heroes, heroTag) > 0;
}

void SquadProfileData::AssignHeroSlot(const std::string& heroTag, int slotIndex)
{
    // Checked any later, a hero on trial would be dropped before the battle.
    if (squadIndex == ESquadIndex::Tutorial)
        ValidateSquad();
    // Assigning the same tag again neither marks a change nor touches the snapshot.
    if (Slot(slotIndex) == heroTag)
        return;
    Slot(slotIndex) = heroTag;
    MarkAsChanged();
    if (const auto snapshot = PvpSquadProfileDataManager::GetSquad(squadIndex))
        snapshot->AssignHeroSlot(heroTag, slotIndex);
}

void SquadProfileData::TryAssignHeroInFirstUnusedSlot(const std::string& heroTag)
{
    // With no free slot, the hero is left out and nothing changes.
    if (const auto free = std::ranges::find(heroes, ""); free != heroes.end())
        AssignHeroSlot(heroTag, static_cast<int>(free - heroes.begin()));
}

void SquadProfileData::RemoveHeroFromSlot(int slotIndex)
{
    if (Slot(slotIndex).empty())
        return;
    Slot(slotIndex).clear();
    // Only removal sets this here; assigning and clearing leave it alone, so auto-fill may still
    // work on such a squad. A removal made by validation counts too.
    MarkAsEdited();
    MarkAsChanged();
    if (const auto snapshot = PvpSquadProfileDataManager::GetSquad(squadIndex))
        snapshot->RemoveHero(slotIndex);
}

void SquadProfileData::ClearSquad()
{
    heroes = {};
    MarkAsChanged();
    if (const auto snapshot = PvpSquadProfileDataManager::GetSquad(squadIndex))
        snapshot->RemoveAllHeroes();
}

void SquadProfileData::ValidateSquad()
{
    if (squadValidated)
        return;
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        if (!GlimmetManager::Instance().ContainsGlimmet(Slot(slot)))
            RemoveHeroFromSlot(slot);
    }
    // Heroes placed after this are not checked again, which is how a hero on trial can stay in the
    // tutorial squad.
    squadValidated = true;
}

void SquadProfileData::LoadFromXML(const XmlNode& node)
{
    XMLUtils::TryGetAttribute(node, "hasBeenEdited", edited);
    // A damaged slot is left free rather than losing the whole squad.
    const std::vector<XmlNode> saved = node.Elements("Hero");
    // Of five saved heroes the first four are read; with two saved, the last two slots stay as
    // they were.
    for (size_t slot = 0; slot < std::min(saved.size(), heroes.size()); ++slot)
        heroes[slot] = saved[slot].Attribute("tag").value_or("");
}

XmlNode SquadProfileData::WriteToXML()
{
    const XmlNode node = CreateXmlElement();
    XMLUtils::Write(node, "hasBeenEdited", edited);
    // Free slots are written as well, because loading goes by position: skipping the gap in "a,
    // free, b" would move b to the second slot.
    for (const std::string& tag : heroes)
        node.AppendElement("Hero").SetAttribute("tag", tag);
    return node;
}

} // namespace glimmets
