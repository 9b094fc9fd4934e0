/*
 * Plays battle turns by firing the events itself and running until the field is still. The
 * constructor starts the battle state before Battle() is read, and takes its teams for the spawn
 * helpers. Launch and UseAbility both select the actor, fire, settle and then end the turn.
 */
#include "support/AbilityTest.h"

#include "engine/physics/Collider.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"
#include "game/aiming/path/PredictedPath.h"
#include "game/devtools/BareBattle.h"

namespace glimmets
{
namespace
{

void AddBox(const Layer& layer, Vector3 position, Vector3 size)
{
    const auto object = SceneObject::Create(std::string(layer.Name()));
    object->SetLayer(layer.Value());
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
}

} // namespace

AbilityTest::AbilityTest()
{
    GameStateManager::Instance().StartMachine<BareBattle>({});
    teams = Battle().teamData;
    // Taking sizes as full widths about the centre, the ground's top is at y = -1 + 1 = 0, and the
    // walls' inner faces are at x = 5 and z = 8 on either side.
    AddBox(Layer::Ground, {0, -1, 0}, {30, 2, 30});
    for (const float side : {-1.0f, 1.0f})
    {
        AddBox(Layer::Wall, {6 * side, 0, 0}, {2, 20, 20});
        AddBox(Layer::Wall, {0, 0, 9 * side}, {20, 20, 2});
    }
}

void AbilityTest::BeginRound()
{
    Bus().FireBroadcastEvent<ActorEvents::ArenaIntro>();
    Bus().FireBroadcastEvent<ActorEvents::StageReady>();
    Settle();
    Battle().turnData.StartNewRound();
    Battle().turnData.StartPlayerTurn();
}

void AbilityTest::Select(const Handle<Actor>& actor)
{
    // The actor's own side gets the turn first, so a test may move the sides in any order;
    // whatever is not player owned counts as the enemy's.
    if (ActorUtils::IsActorPlayerOwned(actor))
        Battle().turnData.StartPlayerTurn();
    else
        Battle().turnData.StartEnemyTurn();
    Battle().turnData.TrySelectActor(actor);
}

void AbilityTest::Launch(const Handle<Actor>& actor, Vector3 towards, float power)
{
    Select(actor);
    ActorUtils::LookAtWithConstrainedY(actor, towards);
    const auto path = std::make_shared<PredictedPath>();
    path->segments.emplace_back(actor->GetTransform().Position(), towards);
    Bus().FireDirectEventAndBroadcast<ActorEvents::LaunchActor>(actor, LaunchActorPayload(actor, power, path));
    // The flight has to end before the post-launch event, and whatever that sets off before the
    // turn ends.
    Settle();
    Bus().FireDirectEventAndBroadcast<ActorEvents::ActorPostLaunch>(actor);
    Settle();
    EndTurn(actor);
}

void AbilityTest::UseAbility(const Handle<Actor>& actor, ActorList targets, std::optional<Vector3> place,
                             AbilitySlot slot)
{
    Select(actor);
    auto& selection = actor->Data().Get<SelectedAbilityDataComponent>();
    // The slot comes first, as the payload reads the current ability from this selection.
    selection.SelectAbility(slot);
    Bus().FireDirectEventAndBroadcast<ActorEvents::TriggeredAbilityInitiated>(
        actor, ActiveAbilityInitiatedPayload(selection.CurrentAbilityData(), std::move(targets), place));
    Settle();
    EndTurn(actor);
}

void AbilityTest::Settle()
{
    int quietFrames = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            const bool quiet = ActorUtils::AreAllActorsIdle() && !Battle().gameStateWaitlist.HasReferences();
            // One busy check sets the count back to zero, so it takes six quiet ones in a row to
            // end the wait. Reaching the limit of 20 fails the test but does not stop it.
            quietFrames = quiet ? quietFrames + 1 : 0;
            return quietFrames > 5;
        },
        20));
}

float AbilityTest::Lost(const Handle<Actor>& actor)
{
    return actor->Data().Get<HealthDataComponent>().GetMaxHealth() - HealthOf(actor);
}

ITriggeredAbilityDataComponent& AbilityTest::Triggered(const Handle<Actor>& actor)
{
    return *actor->Data().Get<AbilityInventoryDataComponent>().PrimaryTriggeredAbilityData();
}

} // namespace glimmets
