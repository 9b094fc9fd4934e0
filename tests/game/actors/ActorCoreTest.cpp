/*
 * Drives the action list, the actor with its behaviours, and the event bus without a battle around
 * them. The list and event-order tests append letters to one string, so a single comparison checks
 * both what ran and in which order. In the behaviour test a fired event reaches a behaviour, which
 * queues an action, and the next step runs that action. ActorEventManager is one shared instance,
 * so several tests end by checking that the subscription count is back at zero.
 */
#include "game/actors/core/BehaviourBase.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{

// The callback runs inside Execute, so whatever it does to the list happens in the middle of that
// list's own Update.
struct CallAction : ActionBase
{
    explicit CallAction(Callback call) : call(std::move(call)) {}
    void Execute() override { call(); }
    Callback call;
};

// Both Scribe instances on an actor write to the same text, so it also records the order in which
// they ran.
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
        // Only the 'a' variant carries the attribute that the test later blocks, so a block can
        // tell the two apart.
        return letter == 'a' ? EBehaviourAttributes::passiveAbility : EBehaviourAttributes::none;
    }
    void SubscribeToExecuteEvents() override
    {
        SubscribeToDirectEvent<ActorEvents::LaunchActor, ActorEvents::LaunchActor>();
    }
    void OnExecute(const ActorEvent&) override
    {
        // The letter is written when the queued action runs, not when the event arrives. A block
        // that comes in between therefore meets a note that is already waiting.
        Actions().template AddAction<CallAction>([this] { DataSet().text += letter; });
    }
};

class ActorCoreTest : public EngineTest
{
protected:
    ActorCoreTest()
    {
        // Marks the moment the list reports that it is finished, which puts it in order with the
        // letters and the dots.
        list.OnFinished += [this] { trace += "|"; };
    }

    ActionBase& Queue(char letter)
    {
        // The returned reference serves as the handle for setting dependencies and waits on the
        // action, even after more actions have been queued.
        return list.AddAction<CallAction>([this, letter] { trace += letter; });
    }

    // Runs frames of 0.2 s, marking the end of each with a dot.
    std::string Frames(int count)
    {
        // The dot is added in the loop's increment, after Update, so letters stand before the dot
        // of the frame they ran in. The trace is not cleared, so a second call returns the earlier
        // frames as well.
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
    // 'a' runs in frame 1. The 0.5 s wait of 'b' starts once 'a' is out of the way and takes three
    // frames of 0.2 s, so 'b' runs in frame 5. Its 0.3 s of staying busy takes two more, so 'c'
    // runs in frame 7.
    list.SetActionDependency(second, first);
    list.DelayBeforeActionExecute(second, 0.5f);
    list.StayBusyAfterActionExecute(second, 0.3f);
    list.SetActionDependantToAll(Queue('c'));
    // An action takes one delay; asking for a second is an error and leaves the first in force.
    EXPECT_THROW(list.DelayBeforeActionExecute(second, 1), ArgumentError);
    EXPECT_EQ(Frames(8), "a....b..c|..");
}

TEST_F(ActorCoreTest, AnActionMayQueueMoreOrShutItsListDown)
{
    // The new action runs within the same Update, and the list reports its end once, after 'b'.
    list.AddAction<CallAction>([this] { Queue('b'); });
    EXPECT_EQ(Frames(1), "b|.");
    list.AddAction<CallAction>([this] { list.ShutdownAllActions(); });
    // 'x' is queued before the frame in which the shutdown runs, yet it leaves no letter. The end
    // is still reported, and just once.
    Queue('x');
    EXPECT_EQ(Frames(2), "b|.|..");
}

TEST_F(ActorCoreTest, BehavioursRunInNameOrderAndABlockedOneOnlyFinishesWhatItQueued)
{
    const auto object = SceneObject::Create("actor");
    object->SetActive(false);
    const auto actor = object->AddComponent<Actor>();
    actor->Behaviours().AddBehaviour<Scribe<'b'>>();
    // Added in reverse, so that the "ab" in the result can come from the names and not from the
    // order of adding.
    actor->Behaviours().AddBehaviour<Scribe<'a'>>();
    actor->Data().FactoryAddFromTypes(actor->Behaviours().CollectMissingDataComponentTypes());
    actor->Load();
    // The second Load must do nothing: "load" appears once in the text.
    actor->Load();
    actor->Initialize();
    object->SetActive(true);

    auto& bus = ActorEventManager::Instance();
    bus.FireDirectEvent<ActorEvents::LaunchActor>(actor);
    // The block falls between the first launch and the step that runs its notes. The 'a' already
    // queued is still written, but the second launch reaches 'b' alone, which gives "abb".
    actor->Behaviours().RegisterBehaviourBlocker(this, EBehaviourAttributes::passiveAbility);
    bus.FireDirectEvent<ActorEvents::LaunchActor>(actor);
    Step();
    EXPECT_EQ(actor->Data().Get<Notebook>().text, "load init abb");

    actor->Shutdown();
    EXPECT_EQ(bus.TotalSubscriptionCount(), 0u);
}

TEST_F(ActorCoreTest, TheBroadcastHalfFollowsTheDirectOneWithTheSamePayload)
{
    using Change = ActorEvents::ActorHealthChange;
    auto& bus = ActorEventManager::Instance();
    const auto actor = Spawn<Actor>();
    bus.SubscribeToDirectEvent<Change>(actor, [&](const ActorEvent& event) {
        event.As<FloatPayload>().value += 1;
        EXPECT_THROW(event.As<TeamPayload>(), InvalidCastError);
        // Subscribing to the broadcast from inside the direct handler is early enough to be called
        // by the same fire. The payload goes 1 + 1 = 2, then 2 * 10 = 20, and the caller sees the
        // result in its own variable.
        bus.SubscribeToBroadcast<Change>([](const ActorEvent& later) { later.As<FloatPayload>().value *= 10; });
    });
    FloatPayload payload(1);
    bus.FireDirectEventAndBroadcast<Change>(actor, payload);
    EXPECT_EQ(payload.value, 20);
}

TEST_F(ActorCoreTest, AFireCallsTheListAsItStoodAndAllocatesNothing)
{
    using Kind = ActorEvents::StageReady;
    auto& bus = ActorEventManager::Instance();
    const auto actor = Spawn<Actor>();
    // Held in variables because unsubscribing has to name the same delegate that was subscribed.
    const ActorDelegate c = [this] { trace += 'c'; };
    const ActorDelegate d = [this] { trace += 'd'; };
    bus.SubscribeToBroadcast<Kind>([&] {
        trace += 'a';
        if (trace.size() > 1)
            return;
        // The first fire still calls 'c' and not yet 'd', giving "abc". The change shows in the
        // second fire, "abd", where the size check stops the handler from repeating it.
        bus.UnsubscribeFromBroadcast<Kind>(c);
        bus.SubscribeToBroadcast<Kind>(d);
    });
    bus.SubscribeToBroadcast<Kind>([this] { trace += 'b'; });
    bus.SubscribeToBroadcast<Kind>(c);
    bus.FireBroadcastEvent<Kind>();
    bus.FireBroadcastEvent<Kind>();
    EXPECT_EQ(trace, "abcabd");

    // A list that empties while it is being called still finishes.
    bus.SubscribeToDirectEvent<Kind>(actor, [&] { bus.UnsubscribeAllDirectEventsForActor(actor); });
    bus.SubscribeToDirectEvent<Kind>(actor, [this] { trace += '!'; });
    bus.FireDirectEvent<Kind>(actor);
    bus.FireDirectEvent<Kind>(actor);
    EXPECT_EQ(trace, "abcabd!");

    if (!Allocations::Counted())
        GTEST_SKIP() << "This build cannot count allocations";
    int heard = 0;
    bus.SubscribeToDirectEvent<ActorEvents::ActorHealthChange>(actor, [&heard] { ++heard; });
    bus.SubscribeToBroadcast<ActorEvents::ActorHealthChange>([&heard] { ++heard; });
    FloatPayload payload(1);
    // Taken after subscribing, so that just the three fires are measured. With two listeners they
    // must be heard six times.
    const std::int64_t before = Allocations::SoFar();
    for (int i = 0; i < 3; ++i)
        bus.FireDirectEventAndBroadcast<ActorEvents::ActorHealthChange>(actor, payload);
    EXPECT_EQ(Allocations::SoFar() - before, 0);
    EXPECT_EQ(heard, 6);
}

TEST_F(ActorCoreTest, OnlyARealKindTakesSubscriptionsAndEachKindCountsItsOwn)
{
    auto& bus = ActorEventManager::Instance();
    const auto actor = Spawn<Actor>();
    const ActorDelegate handler = [] {};
    EXPECT_THROW(bus.SubscribeToBroadcast<ActorEvents::BaseEventWrapper>(handler), ArgumentError);
    EXPECT_THROW(bus.SubscribeToDirectEvent<ActorEvents::BaseAnimationEvent>(actor, handler), ArgumentError);
    EXPECT_EQ(bus.TotalSubscriptionCount(), 0u);

    bus.SubscribeToBroadcast<ActorEvents::StageReady>(handler);
    // The same handler may be subscribed twice and counts twice, so it takes two removals to reach
    // zero.
    bus.SubscribeToBroadcast<ActorEvents::StageReady>(handler);
    bus.SubscribeToBroadcast<ActorEvents::GameOver>(handler);
    bus.SubscribeToDirectEvent<ActorEvents::StageReady>(actor, handler);
    EXPECT_EQ(bus.GetSubscriptionCount<ActorEvents::StageReady>(), 2u);
    EXPECT_EQ(bus.GetSubscriptionCount<ActorEvents::GameOver>(), 1u);
    EXPECT_EQ(bus.GetSubscriptionCount<ActorEvents::StageReady>(actor), 1u);
    EXPECT_EQ(bus.GetSubscriptionCount<ActorEvents::GameOver>(actor), 0u);
    bus.UnsubscribeFromBroadcast<ActorEvents::StageReady>(handler);
    bus.UnsubscribeFromBroadcast<ActorEvents::StageReady>(handler);
    EXPECT_EQ(bus.GetSubscriptionCount<ActorEvents::StageReady>(), 0u);
}

// Hears one kind at an actor that it may not have yet.
struct Ear : ActorEventListenerBase
{
    const Handle<Actor>& MyActor() const override { return actor; }
    bool IsBlocked() const override { return false; }
    void OnExecute(const ActorEvent&) override { ++heard; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::StageReady>(); }
    using ActorEventListenerBase::SubscribeToBroadcast;
    using ActorEventListenerBase::UnsubscribeFromExecuteEvents;

    Handle<Actor> actor;
    int heard = 0;
};

TEST_F(ActorCoreTest, AListenerWhoseSubscriptionFailedCanMakeItAgain)
{
    Ear ear;
    EXPECT_THROW(ear.SubscribeToExecuteEvents(), ArgumentError);
    EXPECT_THROW(ear.SubscribeToBroadcast<ActorEvents::BaseAnimationEvent>(), ArgumentError);
    ear.actor = Spawn<Actor>();
    ear.SubscribeToExecuteEvents();
    // Being heard exactly once shows that the failed attempt left no second subscription behind.
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::StageReady>(ear.actor);
    EXPECT_EQ(ear.heard, 1);

    ear.UnsubscribeFromExecuteEvents();
    EXPECT_EQ(ActorEventManager::Instance().TotalSubscriptionCount(), 0u);
}

} // namespace
} // namespace glimmets
