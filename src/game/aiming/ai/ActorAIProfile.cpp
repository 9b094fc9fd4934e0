/*
 * Supplies the factors by which a profile raises or lowers a plan's score. Preferences are looked
 * up by concern or proficiency type, and biases are computed from the concern and the solution.
 * Whatever a profile leaves out counts as 1 and so changes nothing in a product. Biases are stored
 * as class names and created when the names are set.
 */
#include "game/aiming/ai/ActorAIProfile.h"

#include "game/data/EngineDatabaseItem.h"

namespace glimmets
{

// SetBiasTypeNames creates biases by name through the TypeRegistry, so a new bias class needs a
// registration like this one.
REGISTER_TYPE(TargetProximityBias);
REGISTER_TYPE(ActorAIProfileDatabaseItem);
REGISTER_DATABASE_ITEM(EngineDatabaseItem<ActorAIProfileDatabaseItem>, "Data/Database/Engine/ActorAIProfileData.asset");

bool TargetProximityBias::IsApplicable(const Concern&, const Solution& solution) const
{
    // One damaging proficiency is enough, even if the solution also does other things.
    return std::ranges::any_of(solution.proficiencies,
                               [](const auto& each) { return each->Tag() == ProficiencyType::Damage; });
}

float TargetProximityBias::GetValue(const Concern& concern, const Solution& solution) const
{
    const float distance =
        Vector3::Distance(concern.origin->GetTransform().Position(), solution.actor->GetTransform().Position());
    // Squared, so the value drops quickly at first: at distance 3 it is 0.8 * 0.8 = 0.64, at 7.5
    // only 0.25. From 15 on it is 0, which makes the whole product in GetBias 0.
    const float nearness = 1 - Math::Clamp01(distance / MaxDistance);
    return nearness * nearness;
}

void ActorAIProfile::Describe(Type<ActorAIProfile>& type)
{
    type.Field("id", &ActorAIProfile::id);
    type.Field("maxBouncesAllowed", &ActorAIProfile::maxBouncesAllowed);
    type.Field("concernPreferences", &ActorAIProfile::concernPreferences);
    type.Field("proficiencyPreferences", &ActorAIProfile::proficiencyPreferences);
    type.Property("biasTypeNames", &ActorAIProfile::BiasTypeNames, &ActorAIProfile::SetBiasTypeNames);
}

float ActorAIProfile::GetConcernPreference(ConcernType type) const
{
    const float* preference = concernPreferences.Find(type);
    // A stored 0 is a real preference and is returned as such; only a missing entry falls back to
    // 1.
    return preference ? *preference : NoPreference;
}

float ActorAIProfile::GetProficiencyPreference(ProficiencyType type) const
{
    const float* preference = proficiencyPreferences.Find(type);
    return preference ? *preference : NoPreference;
}

float ActorAIProfile::GetBias(const Concern& concern, const Solution& solution) const
{
    float product = 1;
    for (const auto& bias : biasses)
        if (bias->IsApplicable(concern, solution))
            product *= bias->GetValue(concern, solution);
    return product;
}

void ActorAIProfile::SetBiasTypeNames(std::vector<std::string> names)
{
    // The names are kept beside the objects because the property is read back through them. Both
    // lists change together here.
    biasTypeNames = std::move(names);
    biasses.clear();
    for (const std::string& name : biasTypeNames)
        biasses.push_back(TypeRegistry::Create<Bias>(name));
}

void ActorAIProfileDatabaseItem::Describe(Type<ActorAIProfileDatabaseItem>& type)
{
    type.Property("profiles", &ActorAIProfileDatabaseItem::Profiles, &ActorAIProfileDatabaseItem::SetProfiles);
}

void ActorAIProfileDatabaseItem::SetProfiles(const std::vector<ActorAIProfile>& profiles)
{
    profilesById.clear();
    for (const ActorAIProfile& profile : profiles)
        profilesById.Add(profile.Id(), profile);
}

} // namespace glimmets
