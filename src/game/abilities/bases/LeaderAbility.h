// An ability that acts once, on the teammates that suit it, when the team that its actor leads has been created.
// It never acts in a guild event.
#pragma once

#include "game/abilities/bases/AbilityBehaviour.h"
#include "game/abilities/bases/StatModifierBuilder.h"

namespace glimmets
{

class TeamDataComponent;

class LeaderAbility : public LeveledAbilityBehaviour
{
public:
    enum class ElementConstraints
    {
        Fire = 1,
        Water = 2,
        Earth = 4,
        Tech = 8,
        Magic = 16,
        All = 31
    };
    enum class RoleConstraints
    {
        Attacker = 1,
        Booster = 2,
        Defender = 4,
        Bruiser = 8,
        Support = 16,
        Disruptor = 32,
        All = 63
    };
    enum class TypeConstraints
    {
        Smacker = 1,
        Strafer = 2,
        Blaster = 4,
        Jumper = 8,
        All = 15
    };
    enum class GameModeConstraints
    {
        Campaign = 1,
        Challenges = 2,
        Pvp = 4,
        Guild = 8,
        Events = 6,
        All = 15
    };

protected:
    // The leader itself comes last, if it suits.
    virtual void ApplyToTeam(const ActorList& teammates) = 0;
    // A teammate that joins later, as a revived one does, after ListenToTeammates has taken it in.
    virtual void ApplyToNewcomer(const Handle<Actor>& /*teammate*/) {}
    // The leader itself comes back into the battle, with its teammates as they are. What its fallen self gave them and
    // they still have is not to be given twice.
    virtual void ResumeLeading(const ActorList& teammates) { ApplyToTeam(teammates); }
    virtual ElementConstraints ApplicableElements() const { return ElementConstraints::All; }
    virtual RoleConstraints ApplicableRoles() const { return RoleConstraints::All; }
    virtual TypeConstraints ApplicableTypes() const { return TypeConstraints::All; }
    virtual GameModeConstraints ApplicableGameModes() const { return GameModeConstraints::All; }

    const ActorList& ApplicableTeammates() const { return applicableTeammates; }
    bool IsActorLeader() const;
    // The handler hears that event of each of those teammates, blocked or not, until this actor is discarded.
    void ListenToTeammates(ActorEventKind kind, const ActorDelegate& handler);

    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::leaderAbility; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnLoad() override;
    void OnInitialize() override;
    void OnShutdown() override;

private:
    ActorList CollectApplicableTeammates() const;
    bool DoesGameModeMeetConstraints() const;
    bool DoesTeammateMeetAllConstraints(const Actor& teammate) const;
    void Welcome(const Handle<Actor>& newcomer);
    void Resume();

    Handle<TeamDataComponent> teamData;
    bool teamAnnounced = false;
    ActorList applicableTeammates;
    std::vector<std::pair<ActorEventKind, ActorDelegate>> teamSubscriptions;
    SelfBlock leadershipBlock;
};
ENUM_FLAGS(LeaderAbility::ElementConstraints)
ENUM_FLAGS(LeaderAbility::RoleConstraints)
ENUM_FLAGS(LeaderAbility::TypeConstraints)
ENUM_FLAGS(LeaderAbility::GameModeConstraints)

// A leader ability that changes the teammates' stats for the rest of the battle.
class StatModifierLeaderAbility : public LeaderAbility, protected StatModifierBuilder
{
protected:
    void ApplyToTeam(const ActorList& teammates) override;
    void ApplyToNewcomer(const Handle<Actor>& teammate) override;
    void ResumeLeading(const ActorList& teammates) override;
    void OnInitialize() override;
    void OnShutdown() override;

private:
    void CreateModifiers();

    StatModifiers modifiersToApply;
};

template <std::derived_from<ILeveledAbilityDataComponent> Data>
using LeaderAbilityBehaviourBase = AbilityBehaviourBase<LeaderAbility, Data>;
template <std::derived_from<ILeveledAbilityDataComponent> Data>
using StatModifierLeaderAbilityBehaviourBase = AbilityBehaviourBase<StatModifierLeaderAbility, Data>;

} // namespace glimmets
