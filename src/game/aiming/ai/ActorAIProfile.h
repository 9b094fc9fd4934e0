// How one kind of actor leans when it plans: what it cares about, what it likes doing and how fancy its shots get.
#pragma once

#include "game/aiming/ai/Plan.h"
#include "game/foundation/collections/SerializableDictionary.h"

namespace glimmets
{

// A factor on the scores of some plans. Profiles name these by class.
class Bias
{
public:
    virtual ~Bias() = default;
    virtual bool IsApplicable(const Concern& concern, const Solution& solution) const = 0;
    virtual float GetValue(const Concern& concern, const Solution& solution) const = 0;
};

// Prefers to hurt what is near.
class TargetProximityBias : public Bias
{
public:
    static constexpr float MaxDistance = 15;

    bool IsApplicable(const Concern& concern, const Solution& solution) const override;
    float GetValue(const Concern& concern, const Solution& solution) const override;
};

class ConcernPreferenceMap : public SerializableDictionary<ConcernType, float>
{
public:
    using SerializableDictionary::SerializableDictionary;
    ConcernPreferenceMap() = default;
};

class ProficiencyPreferenceMap : public SerializableDictionary<ProficiencyType, float>
{
public:
    using SerializableDictionary::SerializableDictionary;
    ProficiencyPreferenceMap() = default;
};

class ActorAIProfile
{
public:
    static constexpr float NoPreference = 1;

    static void Describe(Type<ActorAIProfile>& type);

    const std::string& Id() const { return id; }
    // The last segment of a smacker's course that may be the first to strike its target.
    int MaxBouncesAllowed() const { return maxBouncesAllowed; }
    float GetConcernPreference(ConcernType type) const;
    float GetProficiencyPreference(ProficiencyType type) const;
    float GetBias(const Concern& concern, const Solution& solution) const;

private:
    const std::vector<std::string>& BiasTypeNames() const { return biasTypeNames; }
    void SetBiasTypeNames(std::vector<std::string> names);

    std::string id;
    int maxBouncesAllowed = 10;
    ConcernPreferenceMap concernPreferences;
    ProficiencyPreferenceMap proficiencyPreferences;
    std::vector<std::string> biasTypeNames;
    std::vector<std::shared_ptr<const Bias>> biasses;
};

class ActorAIProfileDatabaseItem : public Asset
{
public:
    static void Describe(Type<ActorAIProfileDatabaseItem>& type);

    // Throws for an unknown id.
    const ActorAIProfile& GetProfile(const std::string& id) const { return profilesById.at(id); }

private:
    std::vector<ActorAIProfile> Profiles() const { return profilesById.Values(); }
    void SetProfiles(const std::vector<ActorAIProfile>& profiles);

    OrderedMap<std::string, ActorAIProfile> profilesById;
};

} // namespace glimmets

SERIALIZABLE_DICTIONARY_CODEC(glimmets::ConcernPreferenceMap);
SERIALIZABLE_DICTIONARY_CODEC(glimmets::ProficiencyPreferenceMap);
