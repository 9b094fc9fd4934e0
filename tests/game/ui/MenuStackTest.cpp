/*
 * Tests the menu stack together with the transitions, input blocker, cache and load screen that it
 * relies on. The probe menus carry a script as their context, which sets their name and how they
 * prepare, and they write each call they get into one shared log. Most tests open a few menus, act
 * on the stack, let it settle, and compare the log or a short picture of the stack with a string.
 * Several step only a few frames instead, to act while a menu is still preparing or sliding away.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "game/foundation/EventManager.h"
#include "game/ui/menus/GlobalLoadScreen.h"
#include "game/ui/menus/MenuCache.h"
#include "game/ui/menus/MenuFactory.h"
#include "game/ui/menus/TransitionHandler.h"
#include "support/MenuTest.h"

namespace glimmets
{
namespace
{

using Options = MenuTransition::Options;

// Travels with the menu as its context, so one probe class can play every part, and a covered menu
// can still be named after its instance is gone.
struct Script : MenuContextData
{
    std::string name;
    int framesToPrepare = 0;
    bool aborts = false;
};

// One log for all probes, so it also shows the order of calls between different menus.
RunState<std::string> calls;

// Writes down what the stack does to it.
class ProbeMenu : public MenuBase
{
public:
    // Waits the scripted number of frames and only then aborts, if told to. A large number keeps
    // the menu in preparation for as long as a test needs.
    Routine OnPrepare(MenuContext, Callback doAbort) override
    {
        const auto script = ContextAs<Script>();
        for (int frame = 0; frame < script->framesToPrepare; ++frame)
            co_await NextFrame();
        if (script->aborts)
            doAbort();
    }
    void Show(const MenuContext&) override { Note("show"); }
    MenuContext Hide() override
    {
        Note("hide");
        // The base class hands back the context, and passing it on lets the menu return later with
        // the same script.
        return MenuBase::Hide();
    }
    void OnLoseFocus(const MenuToken*) override { Note("lose"); }
    void OnGainFocus(const MenuContext&) override { Note("gain"); }

private:
    void Note(const char* what) { *calls += ContextAs<Script>()->name + "." + what + " "; }
};

// The negative time gives up the instance once the menu is covered, leaving only its token on the
// stack. A plain ProbeMenu lives on for a while.
class FleetingMenu : public ProbeMenu
{
    float GetSecondsUntilTokenClean() const override { return -1; }
};

// Has no template, so a push of it fails, and no menu on the stack ever matches it.
class UnlistedMenu : public ProbeMenu
{
};

// Counts the clicks on its object.
struct ClickCounter : Component, TouchReceiver
{
    static void Describe(Type<ClickCounter>&) {}
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

REGISTER_TYPE(ProbeMenu, MenuBase);
REGISTER_TYPE(ClickCounter, Component);
REGISTER_TYPE(FleetingMenu, ProbeMenu);

struct MenuStackTest : MenuTest
{
    MenuStackTest()
    {
        AddTemplate<ProbeMenu>();
        AddTemplate<FleetingMenu>();
    }

    // Builds a menu with an animated fade and adds the component under the type's own name, so the
    // probe classes differ in nothing but their class.
    template <class T>
    static void AddTemplate()
    {
        Json packed = Json::Parse(R"({"name": "Probe", "components": {"Panel": {}, "TransitionHandler": {},
                                      "Animator": {"controller": "Animations/UI/Fade"}}})");
        packed["components"][TypeOf<T>().Name()] = Json::Object{};
        MenuFactory::Instance().SetTemplate(TypeOf<T>(), Templates::Build(packed));
    }

    static MenuContext Named(std::string name, int framesToPrepare = 0, bool aborts = false)
    {
        const auto script = std::make_shared<Script>();
        script->name = std::move(name);
        script->framesToPrepare = framesToPrepare;
        script->aborts = aborts;
        return script;
    }
    // Empties the log as it reads it, so each check sees only the calls since the last one.
    static std::string TakeCalls() { return std::exchange(*calls, {}); }
    // From the top down; those that show are marked.
    static std::string Stack()
    {
        // For example, "c*ba*" means that c is on top and shows, b under it is hidden, and a at
        // the bottom shows. Names come from the tokens' contexts, so this works for menus without
        // an instance, but every menu on the stack must have been opened with a Script.
        std::string names;
        for (const auto& token : Menus().EditorStack())
            names += static_cast<Script&>(*token->ContextData()).name + (token->IsShowing() ? "*" : "");
        return names;
    }
    // True while either the blocker or the shared load screen is up. Whatever raises one of them
    // has to let it go again, which is why many tests end by checking this.
    static bool IsHeldUp()
    {
        return Menus().Transition().IsInputBlockerActive() || Menus().Transition().SharedLoadScreen()->IsShowing();
    }
    // A button in the middle of the screen, in front of the menus.
    static Handle<ClickCounter> AddPauseButton()
    {
        return Instantiate(Templates::Build(Json::Parse(R"({"name": "Pause",
            "components": {"Widget": {"size": 200, "depth": 50}, "TouchArea": {}, "ClickCounter": {}}})")),
                           Menus().UIRoot()->GetTransform())
            ->GetComponent<ClickCounter>();
    }
};

TEST_F(MenuStackTest, CoveredMenusAreTokenisedAndComeBackWithTheirContext)
{
    int announced = 0;
    EventManager::RegisterToEvent("MenuManager.Show.FleetingMenu", [&] { ++announced; });
    const auto first = Open<FleetingMenu>(Named("a"));
    Menus().Push<ProbeMenu>(Named("b"));
    EXPECT_EQ(Stack(), "a*") << "the outro plays first";
    Settle();
    EXPECT_EQ(TakeCalls(), "a.show a.gain a.hide a.lose b.show b.gain ");
    EXPECT_FALSE(first);
    // A search by type in the stack finds the token, while GetFirst needs a live instance.
    EXPECT_TRUE(Menus().IsMenuTypeInStack<FleetingMenu>() && !Menus().GetFirst<FleetingMenu>());

    Back();
    EXPECT_EQ(TakeCalls(), "b.hide a.show a.gain ");
    // The event is raised for the first opening and again when the menu comes back.
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(IsHeldUp());
}

TEST_F(MenuStackTest, APopupLeavesTheScreenVisibleBehindIt)
{
    const auto screen = Open<ProbeMenu>(Named("a"));
    // With false the menu opens as a popup: the one beneath loses focus but is not hidden, so the
    // log below has a.lose and no a.hide.
    const auto popup = Open<ProbeMenu>(Named("b"), false);
    EXPECT_GT(popup->GetComponent<Panel>()->depth, screen->GetComponent<Panel>()->depth);
    Back();
    EXPECT_EQ(TakeCalls(), "a.show a.gain a.lose b.show b.gain b.hide a.gain ");
}

TEST_F(MenuStackTest, AScreenThatNeedsTheWholeScreenPutsAwayThoseBehindAPopupTooUntilItCloses)
{
    Open<ProbeMenu>(Named("a"));
    Open<ProbeMenu>(Named("b"), false);
    Open<ProbeMenu>(Named("c"));
    EXPECT_EQ(Stack(), "c*ba*") << "an ordinary screen hides only the top";
    Back();
    TakeCalls();
    Open<ProbeMenu>(Named("c"), MenuManager::defaultPushOptions | Options::UnloadAllMenus);
    EXPECT_EQ(Stack(), "c*ba");
    EXPECT_EQ(TakeCalls(), "b.hide b.lose c.show c.gain ") << "the screen is put away as it is";
    RunFor(1);
    // The tokens run from the top down, so back() is the screen a at the bottom.
    ASSERT_TRUE(Menus().EditorStack().back()->MenuInstance()) << "and keeps its instance";
    Back();
    EXPECT_EQ(Stack(), "b*a*");
    // Only b hears that it shows again. Screen a was put away without a hide, and it returns
    // without a show.
    EXPECT_EQ(TakeCalls(), "c.hide b.show b.gain ");
    const auto tokens = Menus().EditorStack();
    EXPECT_GT(tokens[0]->MenuInstance()->GetComponent<Panel>()->depth,
              tokens[1]->MenuInstance()->GetComponent<Panel>()->depth);
    EXPECT_FALSE(IsHeldUp());
}

TEST_F(MenuStackTest, OperationsMatchExactOrDerivedClasses)
{
    // Each case starts with c over b over a, where b alone is a FleetingMenu and so also a
    // ProbeMenu. PopUntil<FleetingMenu> pops c and stops at b; with UnlistedMenu it finds no match
    // and empties the stack. PopAllButType<ProbeMenu> goes by the exact class and removes b.
    // PushOrReplace puts d in the place of b, and c above it goes too. PushIfNoneExist counts the
    // covered b and pushes nothing, while PushIfNoneActive does not count it and pushes d. The
    // last two cases queue several operations in one frame, which must run in order.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Menus().PopUntil<FleetingMenu>(); }, "b*a"},
        {[] { Menus().PopUntil<UnlistedMenu>(); }, ""},
        {[] { Menus().PopAllButType<ProbeMenu>(); }, "c*a"},
        {[] { Menus().RemoveFirst<FleetingMenu>(); }, "c*a"},
        {[] { Menus().RemoveFirst<ProbeMenu>(false); }, "ba"},
        {[] { Menus().Remove(Menus().Peek()); }, "b*a"},
        {[] { Menus().Pop(Options::DontShowTopMenu); }, "ba"},
        {[] { Menus().Pop(), Menus().Pop(); }, "a*"},
        {[] { Menus().Replace<ProbeMenu>(Named("d")); }, "d*ba"},
        {[] { Menus().Replace<ProbeMenu>(Named("d", 0, true)); }, "b*a"},
        {[] { Menus().PushOrReplace<FleetingMenu>(Named("d")); }, "d*a"},
        {[] { Menus().PushIfNoneExist<FleetingMenu>(Named("d")); }, "c*ba"},
        {[] { Menus().PushIfNoneActive<FleetingMenu>(Named("d")); }, "d*cba"},
        {[] { Menus().Push<ProbeMenu>(Named("d")), Menus().Push<ProbeMenu>(Named("e")); }, "e*dcba"},
        {[] { Menus().Pop(), Menus().PopAll(), Menus().Push<ProbeMenu>(Named("d")); }, "d*"},
    };
    for (const auto& [operation, expected] : cases)
    {
        // Clears what the previous case left, so that every case begins with the same three menus.
        Menus().PopAll();
        Open<ProbeMenu>(Named("a"));
        Open<FleetingMenu>(Named("b"));
        Open<ProbeMenu>(Named("c"));
        operation();
        Settle();
        EXPECT_EQ(Stack(), expected);
        EXPECT_FALSE(IsHeldUp()) << expected;
        // The menu left on top must have faded in fully, not stopped halfway. Where the stack ends
        // up empty there is nothing to check.
        if (const auto top = Menus().Peek())
            EXPECT_EQ(top->GetComponent<Panel>()->alpha, 1) << expected;
    }
}

TEST_F(MenuStackTest, AMenuThatAbortsFailsOrIsPoppedWhilePreparingNeverShows)
{
    Open<ProbeMenu>(Named("a"));
    int refused = 0;
    // An empty handle is how the pusher learns that its menu never came. The three pushes below
    // fail in three ways: by an abort, by a pop during preparation, and for want of a template.
    const auto onDone = [&](Handle<ProbeMenu> menu) { refused += !menu; };

    Menus().Push<ProbeMenu>(Named("x", 2, true), true, onDone);
    Settle();
    Menus().Push<ProbeMenu>(Named("x", 100), false, onDone);
    Step(10);
    // After 10 of its 100 frames the menu is on the stack but still invisible.
    EXPECT_EQ(Menus().Peek()->GetComponent<Panel>()->alpha, 0);
    // The back key leaves a preparing menu alone, whereas the Pop below takes it away.
    Menus().OnSystemBackPressed();
    EXPECT_EQ(Stack(), "xa*");
    Menus().Pop();
    Step(2);
    EXPECT_FALSE(IsHeldUp());
    // Has to be announced before the push that raises the error.
    ExpectError("could not be found in the MenuFactory");
    Menus().Push<UnlistedMenu>(Named("x"), true, onDone);
    Settle();

    EXPECT_EQ(refused, 3);
    EXPECT_EQ(Stack(), "a*");
    // The letter x names only the refused menus, so its absence means that none of them got a
    // single call.
    EXPECT_EQ(TakeCalls().find('x'), std::string::npos);
    EXPECT_FALSE(IsHeldUp());
}

TEST_F(MenuStackTest, AnAnimatedPopClosesTheMenuItHidEvenWhenPaused)
{
    // With game time stopped, the fades can end only if they run on real time.
    Time::SetTimeScale(0);
    Open<ProbeMenu>(Named("a"));
    Open<ProbeMenu>(Named("b"), false);
    Menus().Pop();
    EXPECT_TRUE(Menus().Transition().IsInputBlockerActive());
    // Pushed while b is still sliding away. When that outro ends, the pop must close b and not the
    // card that is now on top.
    Menus().Push<ProbeMenu>(Named("card"), false);
    Settle();
    EXPECT_EQ(Stack(), "card*a*");
    EXPECT_FALSE(IsHeldUp() || SceneObject::Find("InputBlocker"));
}

TEST_F(MenuStackTest, OnlyAnAnimatedPopHoldsTheInputBlockerWhileItsMenuSlidesAway)
{
    const auto button = AddPauseButton();
    Open<ProbeMenu>(Named("a"));
    Menus().Push<ProbeMenu>(Named("b"));
    ASSERT_EQ(Stack(), "a*") << "the covered menu is still on its way out";
    EXPECT_FALSE(Menus().Transition().IsInputBlockerActive());
    // No blocker is up during a push, so this tap reaches the button although a is still sliding
    // away.
    Tap("Pause");
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(Stack(), "b*a");

    Menus().Pop();
    EXPECT_TRUE(Menus().Transition().IsInputBlockerActive());
    // Posted directly because Tap fails for a button that the blocker covers. Both events arrive
    // while the blocker is up, so the count stays at 1.
    Input::PostPress(Screen::Size() / 2);
    Input::PostRelease(Screen::Size() / 2);
    Settle();
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(Stack(), "a*");
}

// A mouse's second click lands while the covered menu slides away, so the menu takes no touches until its hide ends;
// whatever cuts that hide short, no menu may be left deaf.
TEST_F(MenuStackTest, TheCoveredMenuTakesNoTouchesWhileItSlidesAwayAndAnswersAgainWhateverCutsThatShort)
{
    struct Case
    {
        const char* name;
        // Runs two frames into the outro of the covered menu, and is given that menu.
        std::function<void(const Handle<ProbeMenu>&)> interrupt;
        const char* stack;
    };
    const std::vector<Case> cases = {
        {"nothing", [](const Handle<ProbeMenu>&) {}, "b*a"},
        {"an instant pop", [](const Handle<ProbeMenu>&) { Menus().Pop(Options::None); }, "b*"},
        {"a removal", [](const Handle<ProbeMenu>& menu) { Menus().Remove(menu); }, "b*"},
        {"emptying the stack", [](const Handle<ProbeMenu>&) { Menus().PopAll(); }, "b*"},
        // Taken back from the cache by a new push before its outro has ended.
        {"a removal and a new push",
         [](const Handle<ProbeMenu>& menu) {
             Menus().Remove(menu);
             Menus().Push<ProbeMenu>(Named("c"));
         },
         "b*c"},
        {"the menu's destruction", [](const Handle<ProbeMenu>& menu) { Destroy(menu->GetObject()); }, "b*a"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Menus().PopAll();
        Settle();
        const auto covered = Open<ProbeMenu>(Named("a"));
        Menus().Push<ProbeMenu>(Named("b"));
        Step(2);
        ASSERT_EQ(Stack(), "a*") << "the covered menu is still on its way out";
        EXPECT_FALSE(covered->GetComponent<Panel>()->takesTouches);
        each.interrupt(covered);
        // Longer than the three seconds after which an outro is ended by force, so even one that
        // lost its marker is over by now.
        RunFor(3.5f);
        EXPECT_EQ(Stack(), each.stack);
        // A token may have no instance, as after the menu's destruction, and then there is nothing
        // that could be deaf.
        for (const auto& token : Menus().EditorStack())
            if (token->MenuInstance())
                EXPECT_TRUE(token->MenuInstance()->GetComponent<Panel>()->takesTouches) << Stack();
        if (covered)
            EXPECT_TRUE(covered->GetComponent<Panel>()->takesTouches) << "in the cache, for the next to take it";
    }
    // The last case destroyed the instance of a, so going back has to make a new one, and that one
    // must take touches as well.
    Back();
    EXPECT_TRUE(Menus().Peek()->GetComponent<Panel>()->takesTouches);
}

TEST_F(MenuStackTest, TheBackKeyWaitsWhileAPushSlidesTheCoveredMenuAway)
{
    Open<ProbeMenu>(Named("r"));
    Open<ProbeMenu>(Named("a"));
    Menus().Push<ProbeMenu>(Named("b"));
    Step(2);
    ASSERT_EQ(Stack(), "a*r") << "the covered menu is still on its way out";
    // Carried out at once, this would pop a, which is still on top. Instead b arrives and nothing
    // is closed; only the second press closes b.
    Back();
    EXPECT_EQ(Stack(), "b*ar") << "the menu on its way out is kept for coming back to";
    Back();
    EXPECT_EQ(Stack(), "a*r");
}

TEST_F(MenuStackTest, AnOutroWhoseMarkerNeverComesEndsAfterThreeSeconds)
{
    // A stopped animator never reaches the marker that ends the outro.
    Open<ProbeMenu>(Named("a"))->GetComponent<Animator>()->speed = 0;
    Menus().Pop();
    // The two waits, 2.8 and then 3.2 seconds in all, lie on either side of the limit.
    RunFor(2.8f);
    EXPECT_TRUE(IsHeldUp());
    RunFor(0.4f);
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(IsHeldUp());
}

TEST_F(MenuStackTest, ATransitionAlreadyWhereItIsAskedToGoCompletesAtOnceAndLeavesTheAnimatorAlone)
{
    const auto card = Instantiate(Templates::Build(Json::Parse(R"({"name": "Card", "components": {"Panel": {},
                                      "TransitionHandler": {}, "Animator": {"controller": "Animations/UI/Fade"}}})")),
                                  Menus().UIRoot()->GetTransform());
    const auto handler = card->GetComponent<TransitionHandler>();
    const auto animator = card->GetComponent<Animator>();
    int done = 0;
    // Still on its way in, so not yet shown: there is nothing to play out.
    handler->PlayOutro([&] { ++done; });
    EXPECT_EQ(done, 1);
    // The refused outro must not switch the parameter off, or the intro still playing would be cut
    // short.
    EXPECT_TRUE(animator->GetBool(TransitionHandler::activeParameter));
    Settle();
    // Changed behind the handler's back. The handler still counts the card as shown, so PlayIntro
    // only calls back, and the false set here stays as proof that it did not touch the animator.
    animator->SetBool(TransitionHandler::activeParameter, false);
    handler->PlayIntro([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(animator->GetBool(TransitionHandler::activeParameter));
}

TEST_F(MenuStackTest, AGameThatEndsDuringAnOutroEndsQuietly)
{
    Open<ProbeMenu>(Named("a"));
    Open<ProbeMenu>(Named("b"), false);
    // Both slide away when the game ends: the popup that is popped and the screen that the push covers. Under the
    // leak checker this also shows that the stack's waiting callbacks don't keep the two menus alive for good.
    Menus().Pop();
    Menus().Push<ProbeMenu>(Named("c"));
    // Short enough that both menus are still on their way out.
    RunFor(0.1f);
    ASSERT_TRUE(IsHeldUp());
    FrameLoop::Reset();
}

TEST_F(MenuStackTest, TheCacheReusesAnInstanceUntilItExpiresUnlessPinned)
{
    const auto menu = Open<ProbeMenu>(Named("a"));
    Back();
    RunFor(3);
    // Equal handles mean the same instance: after three seconds it is still in the cache and gets
    // used again.
    EXPECT_EQ(Open<ProbeMenu>(Named("a")), menu);
    Back();
    // This time the wait outlasts the cache, and the handle turns empty.
    RunFor(5);
    EXPECT_FALSE(menu);

    const auto pinned = Open<ProbeMenu>(Named("a"));
    Back();
    // Pins an instance that is already waiting in the cache. The six seconds after it are longer
    // than the five that ended the unpinned one.
    MenuCache::Instance().CacheMenu<ProbeMenu>(false);
    RunFor(6);
    EXPECT_EQ(Open<ProbeMenu>(Named("a")), pinned);
}

TEST_F(MenuStackTest, TheLoadScreenStaysUpUntilAfterTheConditionsCallback)
{
    bool isReady = false;
    std::vector<bool> wasUp;
    const auto wait = [&] {
        // The callback notes whether the load screen is still up at the moment it runs.
        GlobalLoadScreen::ExecuteWhenConditionReached([&] { return isReady; }, [&] { wasUp.push_back(IsHeldUp()); });
    };
    wait();
    Settle();
    EXPECT_TRUE(Shows("Loading"));
    isReady = true;
    Step();
    // The condition already holds, so the callback runs within this call and no load screen
    // appears. That gives the false after the true of the first wait.
    wait();
    EXPECT_EQ(wasUp, (std::vector{true, false}));
}

TEST_F(MenuStackTest, AFingerThatWasDownBeforeTheInputBlockerClicksNothingWhenLifted)
{
    const auto button = AddPauseButton();
    const Vector2 middle = Screen::Size() / 2;
    Input::PostPress(middle);
    Step(2);
    Menus().Transition().PushInputBlocker();
    // The press began on the button and the release comes under the blocker, so the two must not
    // add up to a click.
    Input::PostRelease(middle);
    Step(2);
    EXPECT_EQ(button->clicks, 0);

    Menus().Transition().PopInputBlocker();
    Settle();
    Tap("Pause");
    EXPECT_EQ(button->clicks, 1);
}

} // namespace
} // namespace glimmets
