/*
 * Lines up one actor for each listed villain, hero and obstacle in a bare battle, and lets a
 * tester make them attack, take damage or die. Start prepares the actor manager and the battle,
 * then calls OnLineUp, which discards the old actors and enters new ones with variations that
 * depend on the round. OnAttack works through launch events, and OnHit and OnDie through HurtAll.
 * Update keeps showing whether the actors are gone, at rest or busy.
 */
#include "game/devtools/ActorParade.h"

#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/model/PivotPoint.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/aiming/path/PredictedPath.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/devtools/BareBattle.h"

namespace glimmets
{
namespace
{

constexpr int columns = 5;
// Five columns 1.75 apart run from x = -3.5 to 3.5, and the rows run from z = 6.2 down to -6.4.
constexpr Vector3 firstPlace{-3.5f, 0, 6.2f};
constexpr float columnSpacing = 1.75f;
constexpr float lineUpLength = 12.6f;
constexpr float dyingSeconds = 2.5f;
// Sets the order in which places are filled, and PlaceOf counts the same list, so the spacing
// allows for all who enter.
constexpr std::array categories{ActorCategory::Villain, ActorCategory::Hero, ActorCategory::Obstacle};
constexpr float launchPower = 2;
// Fights like any other, but drops no loot.
constexpr ActorFilterType filter = ActorFilterType::LiberationCombat;

class ParadeHeroConfiguration : public ActorConfiguration
{
public:
    ParadeHeroConfiguration(Vector3 position, int evoLevel) : ActorConfiguration(position), evoLevel(evoLevel) {}

    void ConfigureActor(Actor& actor) const override
    {
        ActorConfiguration::ConfigureActor(actor);
        actor.Data().Get<EvoLevelDataComponent>().AssignEvoLevel(evoLevel);
        // Reads the arena when the actor is configured, so the battle must have been started by
        // then.
        actor.Data().Get<TeamDataComponent>().team = GameStateManager::Arena().teamData.PlayerTeam();
    }

private:
    int evoLevel;
};

std::vector<std::string> TagsOf(ActorCategory category)
{
    return Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(category);
}

Vector3 PlaceOf(int index)
{
    size_t count = 0;
    for (const ActorCategory category : categories)
        count += TagsOf(category).size();
    // The integer division gives the index of the last row. With 23 actors it is 22 / 5 = 4, so
    // rows are 3.15 apart, and index 7 falls in row 1, column 2, at x = 0, z = 3.05.
    const float rowSpacing = lineUpLength / static_cast<float>((count - 1) / columns);
    const auto [row, column] = std::div(index, columns);
    return firstPlace + Vector3{columnSpacing * static_cast<float>(column), 0, -rowSpacing * static_cast<float>(row)};
}

void Launch(const Handle<Actor>& unit)
{
    const Vector3 start = unit->GetTransform().Position();
    std::shared_ptr<PredictedPath> path;
    // Only a jumper gets a path, of a single segment one step back. For the other types the
    // payload carries a null path and the same end point.
    if (unit->Data().Get<GlimmetDataComponent>().Xml().type == GlimmetDataComponent::Types::Jumper)
    {
        path = std::make_shared<PredictedPath>();
        path->segments.emplace_back(start, start + Vector3::back);
    }
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::LaunchActor>(
        unit, AILaunchActorPayload(unit, launchPower, path, start + Vector3::back));
}

} // namespace

REGISTER_TYPE(ActorParade, Component);

void ActorParade::Describe(Type<ActorParade>& type)
{
    // The names are plain strings, so renaming a member in C++ leaves its registered name as it
    // was.
    type.Field("status", &ActorParade::status);
    type.Method("OnLineUp", &ActorParade::OnLineUp);
    type.Method("OnAttack", &ActorParade::OnAttack);
    type.Method("OnHit", &ActorParade::OnHit);
    type.Method("OnDie", &ActorParade::OnDie);
}

void ActorParade::Start()
{
    // The order matters: OnLineUp uses the manager, and reads its teams from the arena of the
    // running battle.
    actors = std::make_unique<ActorManager>();
    GameStateManager::Instance().StartMachine<BareBattle>({});
    // This switch is not held by the component, so OnDestroy has to turn it off again.
    PivotPoint::SetUseBattleRotations(true);
    OnLineUp();
}

void ActorParade::Update()
{
    // Some fallen heroes are kept, for their leader abilities.
    const bool areAllGone = ActorUtils::GetAliveActorsByCategory(ActorCategory::Hero).empty() &&
                            actors->GetActorsByCategory(ActorCategory::Villain).empty();
    // Obstacles do not count, so "All gone" can show while some still stand. It also takes
    // precedence over the idle check.
    status->SetText(areAllGone ? "All gone" : ActorUtils::AreAllActorsIdle() ? "At rest" : "Busy");
}

void ActorParade::OnDestroy()
{
    PivotPoint::SetUseBattleRotations(false);
}

void ActorParade::OnLineUp()
{
    actors->DiscardAllActors();
    // Advances before anyone enters, since Enter derives evo levels and elements from it.
    ++round;
    placesTaken = 0;
    for (const ActorCategory category : categories)
        for (const std::string& tag : TagsOf(category))
            Enter(tag, category);
    // Sent after the loop, when the whole line-up exists.
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::ArenaIntro>();
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::StageReady>();
}

void ActorParade::Enter(const std::string& tag, ActorCategory category)
{
    const ArenaTeamData& teams = GameStateManager::Arena().teamData;
    const Vector3 place = PlaceOf(placesTaken++);
    // The hero's evo level is 1 + ((round * 2) % 6), so rounds 1 to 4 give 3, 5, 1 and 3.
    if (category == ActorCategory::Obstacle)
        actors->GetNewActor(tag, category, ActorConfiguration(place), filter);
    else if (category == ActorCategory::Hero)
        actors->GetNewActor(tag, category, ParadeHeroConfiguration(place, 1 + round * 2 % 6), filter);
    else
    {
        const auto& elements = ElementDatabaseItem::ElementStrings;
        StageLayoutData::VillainPlacement placement;
        // placesTaken has already been advanced for this actor. In round 1 the first villain's sum
        // is 1 + 1 = 2 and the next one's is 3, before wrapping, so neighbours differ and each new
        // round shifts them by one.
        placement.element = elements[(round + placesTaken) % elements.size()];
        actors->GetNewActor(tag, category, VillainActorConfiguration(placement, 0, teams.EnemyTeam(), {}, place),
                            filter);
    }
}

void ActorParade::OnAttack()
{
    std::ranges::for_each(ActorUtils::GetAliveGlimmets(), Launch);
}

void ActorParade::OnHit()
{
    // A fifth of the maximum, not of what is left: 40 for an actor with a maximum of 200.
    HurtAll(0.2f);
}

void ActorParade::OnDie()
{
    HurtAll(10);
    // The dead leave only at the end of a turn.
    const Handle<Actor> last = actors->GetAllActors().back();
    // The lambda runs after OnDie has returned, so it holds its own copy of the handle, chosen
    // before the delay.
    Invoke("EndTurn", dyingSeconds,
           {this, [last] {
                ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::ActorTurnEnd>(BasicActorPayload(last));
            }});
}

void ActorParade::HurtAll(float shareOfHealth) const
{
    // The first hero deals all the damage, even to itself if alive. Without a hero, at(0) throws.
    const Handle<Actor> attacker = actors->GetActorsByCategory(ActorCategory::Hero).at(0);
    for (const Handle<Actor>& actor : actors->GetAllActors())
        if (const auto* health = actor->Data().TryGet<HealthDataComponent>(); health && !health->IsDead())
        {
            // Each actor gets an action of its own, because the amount depends on that actor's
            // maximum health.
            ApplyDamageAction hit(attacker, ValuePackage::Of(health->GetMaxHealth() * shareOfHealth),
                                  Damage::Type::True, {}, {actor});
            hit.Initialize(attacker);
            hit.Execute();
        }
}

} // namespace glimmets
