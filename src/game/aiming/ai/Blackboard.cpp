/*
 * Works out what a team should do next, spread over several calls of Update. Concerns are gathered
 * from everyone alive, solutions from the abilities the team can use now, and plans from pairing
 * the two. The sorted plans are then tried one per call until one gives an actionable intent or a
 * fallback is taken. Each step reads what the one before it left in the members, so their order
 * matters.
 */
#include "game/aiming/ai/Blackboard.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/aiming/ai/AIDataComponent.h"
#include "game/aiming/ai/Brain.h"
#include "game/aiming/ai/Snapshots.h"
#include "game/battle/model/ArenaData.h"
#include "game/foundation/helpers/ListSort.h"

namespace glimmets
{

namespace
{

// Two of one kind become a plain one of their summed weight.
void Merge(Proficiencies& list, const std::shared_ptr<const Proficiency>& added)
{
    // A new object replaces the old one because the entries are shared with the actor's AI data
    // and must not change there. Damage of weight 0.5 merged with Damage of 0.25 leaves one entry
    // of 0.75.
    const auto same = std::ranges::find(list, added->Tag(), &Proficiency::Tag);
    if (same == list.end())
        list.push_back(added);
    else
        *same = std::make_shared<Proficiency>(added->Tag(), (*same)->Weight() + added->Weight());
}

// The passives act through the default ability, so what they are good for counts towards it.
Proficiencies DefaultProficienciesOf(const Actor& actor)
{
    const auto& ai = actor.Data().Get<AIDataComponent>();
    const auto& inventory = actor.Data().Get<AbilityInventoryDataComponent>();
    Proficiencies list = ai.GetAbilityProficiencies(AbilitySlot::Default);
    for (const AbilitySlot slot : {AbilitySlot::PrimaryPassive, AbilitySlot::SecondaryPassive})
    {
        const auto passive = inventory.GetAbilityDataForSlot(slot).As<ILeveledAbilityDataComponent>();
        // An empty slot or a passive whose evo requirement is not met adds nothing.
        if (passive && passive->MeetsEvoRequirements())
            for (const auto& proficiency : ai.GetAbilityProficiencies(slot))
                Merge(list, proficiency);
    }
    return list;
}

bool CanTrigger(const Actor& actor, AbilitySlot slot)
{
    const auto ability = actor.Data()
                             .Get<AbilityInventoryDataComponent>()
                             .GetAbilityDataForSlot(slot)
                             .As<ITriggeredAbilityDataComponent>();
    // An empty slot, or an ability that cannot be triggered, gives null and counts as not ready.
    return ability && ability->MeetsEvoRequirements() && ability->AbilityIsReady();
}

void LogActor(LogBuilder& log, const Actor& actor)
{
    const AIActorSnapshot snapshot(actor);
    log.AppendLine("{0}", snapshot.Tag);
    log.IndentIncrement();
    log.AppendLine("Level: {0}", snapshot.Level);
    if (actor.Category() == ActorCategory::Hero)
    {
        log.AppendLine("Evo: {0}", snapshot.Evo);
        log.AppendLine("Star Rating: {0}", snapshot.StarRating);
    }
    log.AppendLine("Health: {0}\tShields: {1}", snapshot.Health.HealthPoints, snapshot.Health.ShieldPoints);
    log.AppendLine("TA1: {0}\tTA2: {1}", snapshot.Cooldowns.PrimaryTriggeredAbilityCooldown,
                   snapshot.Cooldowns.SecondaryTriggeredAbilityCooldown);
    log.IndentDecrement();
}

} // namespace

Blackboard::Blackboard(std::shared_ptr<ArenaTeam> team, ArenaData& arenaData)
    : Task(EPriority::Critical), team(std::move(team)), arenaData(arenaData)
{
}

// Returns true once there is nothing more to do: an intent was found, the arena is gone, or no
// available actor is left. The first three calls each do one step of preparation, and every later
// call tries one plan.
bool Blackboard::Update()
{
    if (!arenaData || IsBuilt())
        return true;
    // The step moves on first, so that one which fails is not repeated for ever.
    switch (step)
    {
    case Step::Concerns:
        step = Step::Solutions;
        GenerateConcerns();
        return false;
    case Step::Solutions:
        step = Step::Plans;
        CollectSolutions();
        return false;
    case Step::Plans:
        step = Step::Intents;
        MakePlans();
        return false;
    case Step::Intents:
        break;
    }
    // Handles can go empty between calls. This also holds for an empty list, so TryBestPlan can
    // rely on there being a first actor.
    if (std::ranges::none_of(availableActors, [](const Handle<Actor>& actor) { return !!actor; }))
        return true;
    TryBestPlan();
    return IsBuilt();
}

void Blackboard::GenerateConcerns()
{
    // Enemies are asked too, as their concerns are judged from the point of view of this team,
    // which is passed to every brain.
    for (const ActorList& side : {team->GetAliveMemberActors(), team->GetAliveEnemies()})
        for (const Handle<Actor>& actor : side)
            Require(actor->GetBrain(), "brain").GenerateConcerns(*team, concerns);
    ConcernFactory::GenerateArenaConcerns(*arenaData, concerns);
}

void Blackboard::CollectSolutions()
{
    availableActors = team->GetAliveMemberActors();
    std::erase_if(availableActors,
                  [this](const Handle<Actor>& actor) { return !arenaData->turnData.CanActorTakeAction(actor); });
    for (const Handle<Actor>& actor : availableActors)
    {
        // Added for every available actor, even with no proficiencies, whereas triggered abilities
        // must pass CanTrigger.
        solutions.emplace_back(actor, AbilitySlot::Default, DefaultProficienciesOf(*actor));
        for (const AbilitySlot slot : {AbilitySlot::PrimaryTriggered, AbilitySlot::SecondaryTriggered})
            if (CanTrigger(*actor, slot))
                solutions.emplace_back(actor, slot, actor->Data().Get<AIDataComponent>().GetAbilityProficiencies(slot));
    }
}

void Blackboard::MakePlans()
{
    plans.clear();
    for (const Solution& solution : solutions)
    {
        // Each solution gets one plan per origin, holding all the concerns it addresses there. If
        // it addresses two concerns of one actor and one of another, two plans result. A solution
        // that addresses none gets no plan.
        OrderedMap<Handle<Actor>, std::vector<Concern>> byOrigin;
        for (const Concern& concern : concerns)
            if (solution.Addresses(concern.type) && ActorUtils::IsActorAlive(*concern.origin))
                byOrigin[concern.origin].push_back(concern);
        for (const auto& [origin, group] : byOrigin)
            plans.emplace_back(solution, group, origin);
    }
    // TryBestPlan goes through the plans in this order, so they must be sorted before the first
    // try.
    ListSort(plans);
}

void Blackboard::TryBestPlan()
{
    // From -1 at first; after that the plan tried last has failed.
    DiscardBestPlan();
    // With no plan left, or when the actor of the best plan already has an intent, the first
    // available actor falls back on its default ability without a target. This intent is not
    // checked for being actionable, so the search ends here at the latest.
    if (!BestPlanExists() || BestPlan().GetSolution().actor->GetBrain()->HasIntent())
    {
        bestActionableIntent.emplace(availableActors.front(), nullptr, AbilitySlot::Default);
        return;
    }
    const Plan& plan = BestPlan();
    Intent intent(plan.GetSolution().actor, plan.Target(), plan.GetSolution().ability);
    // If not actionable, no intent is set and Update returns false; the next call discards this
    // plan and tries the one after it.
    if (intent.Actionable())
        bestActionableIntent = std::move(intent);
}

void Blackboard::Log(LogBuilder& log) const
{
    log.AppendLine("\nSorted Plans");
    for (const Plan& plan : plans)
        plan.Log(log);
    log.AppendLine("\nAvailable Actors");
    for (const Handle<Actor>& actor : availableActors)
        LogActor(log, *actor);
    log.AppendLine("\nEnemies");
    for (const Handle<Actor>& actor : team->GetAliveEnemies())
        LogActor(log, *actor);
}

} // namespace glimmets
