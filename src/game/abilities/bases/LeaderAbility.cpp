#include "game/abilities/bases/LeaderAbility.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

namespace
{

// The names are those of the flags, lowest bit first.
template <class Flags>
bool Allows(Flags allowed, std::string_view name, std::initializer_list<std::string_view> names)
{
    const auto found = std::ranges::find(names, name);
    return found != names.end() && HasFlag(allowed, static_cast<Flags>(1 << (found - names.begin())));
}

} // namespace

void LeaderAbility::OnLoad()
{
    LeveledAbilityBehaviour::OnLoad();
    teamData = MyActor()->Data().Get<TeamDataComponent>();
}

bool LeaderAbility::IsActorLeader() const
{
    const auto& team = teamData->team;
    return team && team->LeaderTag() == MyActor()->Tag();
}

bool LeaderAbility::DoesGameModeMeetConstraints() const
{
    using enum GameModeConstraints;
    const ArenaData& battle = GameStateManager::Arena();
    const GameModeConstraints modes = ApplicableGameModes();
    return (battle.IsPvpMatch() && HasFlag(modes, Pvp)) || (battle.IsTowersBattle() && HasFlag(modes, Challenges)) ||
           (battle.IsCampaignBattle() && HasFlag(modes, Campaign));
}

bool LeaderAbility::DoesTeammateMeetAllConstraints(const Actor& teammate) const
{
    const GlimmetAttributeSet& unit = teammate.Data().Get<GlimmetDataComponent>().Xml();
    return Allows(ApplicableElements(), teammate.Data().Get<ElementDataComponent>().GetElement(),
                  {"fire", "water", "earth", "tech", "magic"}) &&
           Allows(ApplicableRoles(), unit.role,
                  {"attacker", "booster", "defender", "bruiser", "support", "disruptor"}) &&
           Allows(ApplicableTypes(), unit.type, {"smacker", "strafer", "blaster", "jumper"});
}

ActorList LeaderAbility::CollectApplicableTeammates() const
{
    ActorList teammates = ActorUtils::GetAllyActors(MyActor());
    teammates.push_back(MyActor());
    std::erase_if(teammates, [this](const auto& teammate) { return !DoesTeammateMeetAllConstraints(*teammate); });
    return teammates;
}

void LeaderAbility::ListenToTeammates(ActorEventKind kind, const ActorDelegate& handler)
{
    teamSubscriptions.emplace_back(kind, handler);
    for (const Handle<Actor>& teammate : applicableTeammates)
        ActorEventManager::Instance().SubscribeToDirectEvent(kind, teammate, handler);
}

void LeaderAbility::SubscribeToExecuteEvents()
{
    LeveledAbilityBehaviour::SubscribeToExecuteEvents();
    SubscribeToBroadcast<ActorEvents::TeamCreated, ActorEvents::ActorSpawned>();
}

void LeaderAbility::OnExecute(const ActorEvent& event)
{
    LeveledAbilityBehaviour::OnExecute(event);
    if (event.Is<ActorEvents::ActorSpawned>())
        return Welcome(event.As<BasicActorPayload>().actor);
    if (!event.Is<ActorEvents::TeamCreated>() || !event.As<TeamPayload>().team->IsActorAnAlly(MyActor()))
        return;
    teamAnnounced = true;
    applicableTeammates = CollectApplicableTeammates();
    ApplyToTeam(applicableTeammates);
}

// A hero brought back into the battle is spawned afresh, with neither the stats nor the listeners that its leader gave
// it, and may even be the very actor that fell. Only heroes come back; what villains summon later is not counted in.
void LeaderAbility::Welcome(const Handle<Actor>& newcomer)
{
    if (newcomer == MyActor())
        return Resume();
    if (!teamAnnounced || newcomer->Category() != ActorCategory::Hero ||
        !ActorUtils::IsActorAnAllyOf(MyActor(), newcomer) || !DoesTeammateMeetAllConstraints(*newcomer))
        return;
    if (std::ranges::find(applicableTeammates, newcomer) == applicableTeammates.end())
        applicableTeammates.push_back(newcomer);
    for (const auto& [kind, handler] : teamSubscriptions)
        ActorEventManager::Instance().SubscribeToDirectEvent(kind, newcomer, handler);
    ApplyToNewcomer(newcomer);
}

// A leader that is spawned after its team was told of, as a revived one is, hears of the team no more and takes it up
// by itself.
void LeaderAbility::Resume()
{
    const auto& team = teamData->team;
    if (teamAnnounced || !team || !team->IsAnnounced())
        return;
    teamAnnounced = true;
    applicableTeammates = CollectApplicableTeammates();
    ResumeLeading(applicableTeammates);
}

void LeaderAbility::OnInitialize()
{
    LeveledAbilityBehaviour::OnInitialize();
    leadershipBlock.Set(*this, !IsActorLeader() || !DoesGameModeMeetConstraints());
}

void LeaderAbility::OnShutdown()
{
    LeveledAbilityBehaviour::OnShutdown();
    leadershipBlock.Set(*this, false);
    teamAnnounced = false;
    for (const auto& [kind, handler] : std::exchange(teamSubscriptions, {}))
        for (const Handle<Actor>& teammate : applicableTeammates)
            ActorEventManager::Instance().UnsubscribeFromDirectEvent(kind, teammate, handler);
    applicableTeammates.clear();
}

void StatModifierLeaderAbility::OnInitialize()
{
    LeaderAbility::OnInitialize();
    ClearModifierPackages();
    BuildModifiers();
}

void StatModifierLeaderAbility::OnShutdown()
{
    LeaderAbility::OnShutdown();
    modifiersToApply.clear();
}

// All are worked out first: a value may depend on a stat that the leader is about to raise on itself.
void StatModifierLeaderAbility::CreateModifiers()
{
    modifiersToApply.clear();
    for (const StatModifierPackage& package : ModifierPackages())
        modifiersToApply.push_back(package.CreateModifier());
}

void StatModifierLeaderAbility::ApplyToTeam(const ActorList& teammates)
{
    CreateModifiers();
    for (const Handle<Actor>& teammate : teammates)
        for (const auto& modifier : modifiersToApply)
            teammate->Data().Get<StatDataComponent>().AddModifier(modifier);
}

void StatModifierLeaderAbility::ApplyToNewcomer(const Handle<Actor>& teammate)
{
    auto& health = teammate->Data().Get<HealthDataComponent>();
    const float share = health.PercentRemaining();
    // The same figures as the rest of the team has, which worked out afresh could have grown with the leader's own.
    for (const auto& modifier : modifiersToApply)
        teammate->Data().Get<StatDataComponent>().AddModifier(modifier);
    // It came back with a share of its health, which is to stay a share of the maximum that it now has.
    health.AddHealth(share * health.GetMaxHealth() - health.CurrentHealth());
}

// The teammates kept the modifiers of the leader's fallen self, which go on counting; only the leader lacks its own.
void StatModifierLeaderAbility::ResumeLeading(const ActorList& teammates)
{
    CreateModifiers();
    if (std::ranges::find(teammates, MyActor()) != teammates.end())
        ApplyToNewcomer(MyActor());
}

} // namespace glimmets
