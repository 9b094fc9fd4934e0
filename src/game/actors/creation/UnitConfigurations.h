// The configurations of the player's heroes, of villains and of bosses.
#pragma once

#include "game/actors/creation/ActorConfiguration.h"
#include "game/battle/layout/StageLayoutData.h"

namespace glimmets
{

// A forward declaration is enough, since this header names the team only inside shared and weak
// pointers.
class ArenaTeam;

// The hero follows its saved records for as long as it is spawned.
class PlayerHeroActorConfiguration : public ActorConfiguration
{
public:
    // For menus, where there is no team.
    using ActorConfiguration::ActorConfiguration;
    PlayerHeroActorConfiguration(const StageLayoutData::HeroPlacement& placement,
                                 const std::shared_ptr<ArenaTeam>& team, const Handle<Transform>& parentTransform);

    void ConfigureActor(Actor& actor) const override;

private:
    // Weak, because the team keeps its members' configurations.
    std::weak_ptr<ArenaTeam> team;
};

// The part that villains and bosses have in common: level, evo level, first turn counter, first
// ability cooldown and team. A derived ConfigureActor must call this one, or the actor goes
// without them.
class VillainActorConfigurationBase : public ActorConfiguration
{
public:
    VillainActorConfigurationBase(const StageLayoutData::VillainPlacementBase& placement, int baseLevel,
                                  const std::shared_ptr<ArenaTeam>& team, const Handle<Transform>& parentTransform,
                                  Vector3 stagePositionOffset);

    void ConfigureActor(Actor& actor) const override;

private:
    // The final level, with the placement's offset already added.
    int level;
    // Takes effect only above zero.
    int initialTurnCounter;
    // Takes effect from zero up; a negative value keeps the ability's own cooldown.
    int initialAbilityCooldown;
    // If the team is gone by the time of the spawn, a null team is written, whereas a hero's
    // component would be left untouched.
    std::weak_ptr<ArenaTeam> team;
};

class VillainActorConfiguration : public VillainActorConfigurationBase
{
public:
    VillainActorConfiguration(const StageLayoutData::VillainPlacement& placement, int baseLevel,
                              const std::shared_ptr<ArenaTeam>& team, const Handle<Transform>& parentTransform,
                              Vector3 stagePositionOffset);

    void ConfigureActor(Actor& actor) const override;

private:
    // Empty when the placement names no element.
    std::string element;
};

class BossActorConfiguration : public VillainActorConfigurationBase
{
public:
    BossActorConfiguration(const StageLayoutData::BossPlacement& placement, int baseLevel,
                           const std::shared_ptr<ArenaTeam>& team, const Handle<Transform>& parentTransform,
                           Vector3 stagePositionOffset, std::optional<BossRecurringInfo> recurringInfo);

    void ConfigureActor(Actor& actor) const override;

private:
    // Empty for a boss that is created without recurring information; it is copied to the boss's
    // data either way.
    std::optional<BossRecurringInfo> recurringInfo;
};

} // namespace glimmets
