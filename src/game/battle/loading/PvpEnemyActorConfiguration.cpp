/*
 * Turns a stored PvP hero into an enemy on the field. ConfigureActor copies the recorded progress
 * into the actor's data components, and PostConfigureActor changes the look by swapping shaders
 * according to PvPEnemyVisualSettings. The settings are a component with described fields, so the
 * shader pairs and the brightness are data, not code.
 */
#include "game/battle/loading/PvpEnemyActorConfiguration.h"

#include "engine/render/Material.h"
#include "game/abilities/slots/AbilityLevelDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/items/gear/GearDataComponent.h"

namespace glimmets
{

// The group must already stand at the stage's centre, because its position is added to the
// placement here, once.
PvpEnemyActorConfiguration::PvpEnemyActorConfiguration(PvpSquadHeroData heroData,
                                                       const StageLayoutData::PvpEnemyHeroPlacement& placement,
                                                       const std::shared_ptr<ArenaTeam>& team,
                                                       const Handle<Transform>& group)
    : ActorConfiguration(placement.position + group->Position(), {}, group), heroData(std::move(heroData)), team(team)
{
}

void PvpEnemyActorConfiguration::ConfigureActor(Actor& actor) const
{
    // The base configuration goes first, and the opponent's values are then written over it.
    ActorConfiguration::ConfigureActor(actor);
    const DataCollection& data = actor.Data();
    data.Get<LevelDataComponent>().AssignLevel(heroData.level);
    data.Get<StarRatingDataComponent>().AssignStarRating(heroData.starRating);
    data.Get<EvoLevelDataComponent>().AssignEvoLevel(heroData.evoLevel);
    data.Get<AbilityLevelDataComponent>().AssignAbilityLevels(heroData.abilityLevels);
    data.Get<GearDataComponent>().AssignEquippedGearListNoProfile(heroData.equippedGearVirtualItemIDs);
    // The team is held weakly, since the member built from this configuration joins that same
    // team. If the team is gone, lock() gives null.
    data.Get<TeamDataComponent>().team = team.lock();
}

void PvpEnemyActorConfiguration::PostConfigureActor(Actor& actor) const
{
    const PvPEnemyVisualSettings& settings = PvPEnemyVisualSettings::Instance();
    // Inactive children are included, so parts that are hidden now don't turn up later with the
    // old shader.
    for (const Handle<Renderer>& renderer : actor.GetComponentsInChildren<Renderer>(Inactive::Include))
    {
        for (const auto& [replace, with] : settings.replacements)
        {
            // Renderers without a material are passed over, and the shader's name must match
            // exactly.
            if (!renderer->SharedMaterial() || renderer->SharedMaterial()->GetShader().Name() != replace)
                continue;
            renderer->GetMaterial().SetShader(Shader::Get(with));
            // Set after the swap, so the value goes to the material with its new shader.
            renderer->GetMaterial().SetFloat(BWIntensityPropertyName, settings.brightness);
        }
    }
    // Follows the loop, so it sees the replaced shaders and not those the model came with.
    Require(actor.Data().Get<AppearanceDataComponent>().Model(), "model").GetMaterial().UpdateOriginalShaders();
}

REGISTER_TYPE(PvPEnemyVisualSettings, Component);

// One pair: the shader name to look for and the name of the shader that takes its place.
void PvPEnemyVisualSettings::Replacement::Describe(Type<Replacement>& type)
{
    type.Field("Replace", &Replacement::replace);
    type.Field("With", &Replacement::with);
}

void PvPEnemyVisualSettings::Describe(Type<PvPEnemyVisualSettings>& type)
{
    type.Field("replacements", &PvPEnemyVisualSettings::replacements);
    type.Field("brightness", &PvPEnemyVisualSettings::brightness);
}

} // namespace glimmets
