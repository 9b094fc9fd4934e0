#include "game/actors/core/BehaviourBase.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{

struct CallAction : ActionBase
{
    explicit CallAction(Callback call) : call(std::move(call)) {}
    void Execute() override { call(); }
    Callback call;
};

struct Notebook : DataComponent
{
    void OnLoad() override { text += "load "; }
    void OnInitialize() override { text += "init "; }
    std::string text;
};

// Queues a note for every launch of its actor.
template <char letter>
struct Scribe : DataAttachedBehaviourBase<Notebook>
{
    EBehaviourAttributes AssignAttributes() const override
    {
        return letter == 'a' ? EBehaviourAttributes::passiveAbility : EBehaviourAttributes::none;
    }
    void SubscribeToExecuteEvents() override
    {
        SubscribeToDirectEvent<ActorEvents::LaunchActor, ActorEvents::LaunchActor>();
    }
    void OnExecute(const ActorEvent&) override
    {
        Actions().template AddAction<CallAction>([this] { DataSet().text += letter; });
    }
};

class ActorCoreTest : public EngineTest
{
protected:
    ActorCoreTest()
    {
        list.OnFinished += [this] { trace += "|"; };
    }

    ActionBase& Queue(char letter)
    {
        return list.AddAction<CallAction>([this, letter] { trace += letter; });
    }

    // Runs frames of 0.2 s, marking the end of each with a dot.
    std::string Frames(int count)
    {
        for (int i = 0; i < count; ++i, trace += '.')
        {
            FrameLoop::Step(0.2f);
            list.Update();
        }
        return trace;
    }

    ActionList list;
    std::string trace;
};

TEST_F(ActorCoreTest, DependenciesCostAFrameAndWaitsCountOnlyWhenReady)
{
    ActionBase& first = Queue('a');
    ActionBase& second = Queue('b');
    list.SetActionDependency(second, first);
    list.DelayBeforeActionExecute(second, 0.5f);
    list.StayBusyAfterActionExecute(second, 0.3f);
    list.SetActionDependantToAll(Queue('c'));
    EXPECT_THROW(list.DelayBeforeActionExecute(second, 1), ArgumentError);
    EXPECT_EQ(Frames(8), "a....b..c|..");
}

TEST_F(ActorCoreTest, AnActionMayQueueMoreOrShutItsListDown)
{
    list.AddAction<CallAction>([this] { Queue('b'); });
    EXPECT_EQ(Frames(1), "b|.");
    list.AddAction<CallAction>([this] { list.ShutdownAllActions(); });
    Queue('x');
    EXPECT_EQ(Frames(2), "b|.|..");
}

TEST_F(ActorCoreTest, BehavioursRunInNameOrderAndABlockedOneOnlyFinishesWhatItQueued)
{
    const auto object = SceneObject::Create("actor");
    object->SetActive(false);
    const auto actor = object->AddComponent<Actor>();
    actor->Behaviours().AddBehaviour<Scribe<'b'>>();
    actor->Behaviours().AddBehaviour<Scribe<'a'>>();
    actor->Data().FactoryAddFromTypes(actor->Behaviours().CollectMissingDataComponentTypes());
    actor->Load();
    actor->Load();
    actor->Initialize();
    object->SetActive(true);

    auto& bus = ActorEventManager::Instance();
    bus.FireDirectEvent<ActorEvents::LaunchActor>(actor);
    actor->Behaviours().RegisterBehaviourBlocker(this, EBehaviourAttributes::passiveAbility);
    bus.FireDirectEvent<ActorEvents::LaunchActor>(actor);
    Step();
    EXPECT_EQ(actor->Data().Get<Notebook>().text, "load init abb");

    actor->Shutdown();
    EXPECT_EQ(bus.GetSubscriptionCount(), 0u);
}

TEST_F(ActorCoreTest, TheBroadcastHalfFollowsTheDirectOneWithTheSamePayload)
{
    using Change = ActorEvents::ActorHealthChange;
    auto& bus = ActorEventManager::Instance();
    const auto actor = Spawn<Actor>();
    bus.SubscribeToDirectEvent<Change>(actor, [&](const ActorEvent& event) {
        event.As<FloatPayload>().value += 1;
        EXPECT_THROW(event.As<TeamPayload>(), InvalidCastError);
        bus.SubscribeToBroadcast<Change>([](const ActorEvent& later) { later.As<FloatPayload>().value *= 10; });
    });
    FloatPayload payload(1);
    bus.FireDirectEventAndBroadcast<Change>(actor, payload);
    EXPECT_EQ(payload.value, 20);
}

} // namespace
} // namespace glimmets
