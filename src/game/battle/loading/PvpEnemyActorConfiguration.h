// Sets a hero up from another player's snapshot, and fades its colours so that it is told from the player's own.
#pragma once

#include "game/actors/creation/ActorConfiguration.h"
#include "game/battle/layout/StageLayoutData.h"
#include "game/foundation/SingletonBehavior.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

class ArenaTeam;

class PvpEnemyActorConfiguration : public ActorConfiguration
{
public:
    static constexpr auto BWIntensityPropertyName = "_BWIntensity";

    PvpEnemyActorConfiguration(PvpSquadHeroData heroData, const StageLayoutData::PvpEnemyHeroPlacement& placement,
                               const std::shared_ptr<ArenaTeam>& team, const Handle<Transform>& group);

    const PvpSquadHeroData& HeroData() const { return heroData; }
    void ConfigureActor(Actor& actor) const override;
    void PostConfigureActor(Actor& actor) const override;

private:
    PvpSquadHeroData heroData;
    // Weak, because the team keeps its members' configurations.
    std::weak_ptr<ArenaTeam> team;
};

class PvPEnemyVisualSettings : public SingletonBehavior<PvPEnemyVisualSettings>
{
public:
    // Shader names.
    struct Replacement
    {
        static void Describe(Type<Replacement>& type);

        std::string replace;
        std::string with;
    };

    static void Describe(Type<PvPEnemyVisualSettings>& type);

    std::vector<Replacement> replacements;
    float brightness = 0.25f;
};

} // namespace glimmets
