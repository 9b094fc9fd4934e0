// What the planner knows of one actor: its profile, and what each of its abilities is good for at its present level.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/aiming/ai/ActorAIProfile.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class AIDataComponent;

class AIAttributeSet : public AttributeSet<AIDataComponent>
{
public:
    const std::string& ProfileID() const { return profileID; }
    OrderedMap<AbilitySlot, Proficiencies> GetAbilityProficiencies() const { return abilityProficiencies; }

private:
    void Map(const XmlFields& xml) override;
    void ReadProficiencies(const XmlNode& node);
    void WriteProficiencies(const XmlNode& node) const;

    std::string profileID;
    OrderedMap<AbilitySlot, Proficiencies> abilityProficiencies;
};

class AIDataComponent : public XmlDataComponent<AIAttributeSet>
{
public:
    // Null for an actor with no leanings.
    const ActorAIProfile* Profile() const { return profile ? &*profile : nullptr; }
    Proficiencies GetAbilityProficiencies(AbilitySlot slot) const;

private:
    void OnLoad() override;
    void OnInitialize() override;

    std::optional<ActorAIProfile> profile;
    std::map<AbilitySlot, Proficiencies> dynamicAbilityProficiencies;
};

} // namespace glimmets
