#include "engine/core/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "engine/widgets/tween/Tweens.h"
#include "support/InterfaceTest.h"

namespace engine
{
namespace
{
struct TouchLog : Component, TouchReceiver
{
    static void Describe(Type<TouchLog>& type) { type.Method("OnChosen", &TouchLog::OnChosen); }
    void OnPress(bool isPressed) override { events += isPressed ? "press " : "release "; }
    void OnClick() override { events += "click "; }
    void OnChosen(Handle<SceneObject> sender) { events += sender->Name() + " "; }

    std::string events;
};
REGISTER_TYPE(TouchLog, Component);
} // namespace

using WidgetControls = InterfaceTest;

TEST_F(WidgetControls, TheFrontEnabledAreaTakesTheTouchAndTheRestFallsThrough)
{
    Show(R"({"name":"Menu","components":{"TouchLog":{}},"children":[
        {"name":"Front","components":{"Widget":{"size":100,"depth":1},"TouchArea":{},"Button":{"onClick":"OnChosen"}}},
        {"name":"Back","components":{"Widget":{"size":200},"TouchArea":{},"Button":{"onClick":"OnChosen"}}}]})");
    const auto rest = Spawn<TouchLog>();
    TouchRouter::SetFallThrough(rest->GetObject());

    Tap({0, 0});
    Drag({0, 0}, {0, 40});
    The<Button>("Front")->SetInteractable(false);
    Tap({0, 0});
    Tap({200, 0});
    EXPECT_EQ(The<TouchLog>("Menu")->events, "Front Back ");
    EXPECT_EQ(rest->events, "press release click ");
}

// A screen fades in from clear: a click in its first frame must act neither on a control of it that nobody has seen yet
// nor on what it is about to cover.
TEST_F(WidgetControls, ALayerOnItsWayInTakesTheTouchesOfItsAreasFromItsFirstFrame)
{
    Show(R"({"name":"Menu","components":{"TouchLog":{}},"children":[
        {"name":"Behind","components":{"Widget":{"size":200},"TouchArea":{},"Button":{"onClick":"OnChosen"}}},
        {"name":"Layer","components":{"Panel":{"depth":1,"alpha":0}},"children":[
            {"name":"Front","components":{"Widget":{"size":100},"TouchArea":{},"Button":{"onClick":"OnChosen"}}}]}]})");
    Panel& layer = *The<Panel>("Layer");
    layer.comingIn = true;
    Tap({0, 0});
    EXPECT_EQ(TouchRouter::HitAt(Screen::Size() / 2).Get(), &layer.GetObject());
    // Beyond the layer's areas, and once it shows, each answers as before; so does what lies behind a layer that has
    // faded away.
    Tap({80, 0});
    layer.alpha = 0.1f;
    Tap({0, 0});
    layer.comingIn = false;
    layer.alpha = 0;
    Tap({0, 0});
    EXPECT_EQ(The<TouchLog>("Menu")->events, "Behind Front Behind ");
}

// A bar rises into place from below where it is laid out, so in its first frames its areas lie below where they land:
// a click at the place where it lands must not reach what the bar is about to cover either.
TEST_F(WidgetControls, ALayerOnItsWayInAlsoTakesTheTouchesWhereItsAreasLand)
{
    Show(R"({"name":"Menu","components":{"TouchLog":{}},"children":[
        {"name":"Behind","components":{"Widget":{"size":400},"TouchArea":{},"Button":{"onClick":"OnChosen"}}},
        {"name":"Layer","components":{"Widget":{"size":100,"anchor":"Center"},"Panel":{"depth":1,"alpha":0}},
         "children":[{"name":"Front","components":{"Widget":{"size":100},"TouchArea":{},"Button":{"onClick":"OnChosen"}}}]}]})");
    Panel& layer = *The<Panel>("Layer");
    layer.comingIn = true;
    Transform& rising = layer.GetTransform();
    rising.SetLocalPosition(rising.LocalPosition() + Vector3{0, -90, 0});
    Tap({0, 20});
    Tap({0, -110});
    // Once it shows, its controls answer where they are, also where they overlap the place where they land, and that
    // place acts on nothing until the layer stands there; what it leaves uncovered then answers as before.
    layer.alpha = 0.1f;
    Tap({0, -110});
    Tap({0, 20});
    Tap({0, -45});
    rising.SetLocalPosition(rising.LocalPosition() + Vector3{0, 90, 0});
    Tap({0, 20});
    Tap({0, -110});
    EXPECT_EQ(The<TouchLog>("Menu")->events, "Front Front Front Behind ");
}

// A bar sinks and fades over what it uncovers: a click on a control of it that still shows must act on nothing, and
// once it has faded away, what lay under it answers.
TEST_F(WidgetControls, ALayerOnItsWayOutActsOnNoTouchWhileItShows)
{
    Show(R"({"name":"Menu","components":{"TouchLog":{}},"children":[
        {"name":"Behind","components":{"Widget":{"size":200},"TouchArea":{},"Button":{"onClick":"OnChosen"}}},
        {"name":"Layer","components":{"Panel":{"depth":1,"alpha":0.5}},"children":[
            {"name":"Front","components":{"Widget":{"size":100},"TouchArea":{},"Button":{"onClick":"OnChosen"}}}]}]})");
    Panel& layer = *The<Panel>("Layer");
    layer.goingOut = true;
    Tap({0, 0});
    EXPECT_EQ(TouchRouter::HitAt(Screen::Size() / 2).Get(), &layer.GetObject());
    Tap({80, 0});
    layer.alpha = 0;
    Tap({0, 0});
    EXPECT_EQ(The<TouchLog>("Menu")->events, "Behind Behind ");
}

TEST_F(WidgetControls, TheReleaseReachesWhatWasPressedEvenIfItIsNowInactive)
{
    Show(R"({"name":"Card","components":{"Widget":{"size":100},"TouchArea":{},"TouchLog":{}}})");
    TouchRouter::Press(0, Screen::Size() / 2);
    The<TouchLog>("Card")->GetObject().SetActive(false);
    TouchRouter::Release(0);
    EXPECT_EQ(The<TouchLog>("Card")->events, "press release ");
}

TEST_F(WidgetControls, AListScrollsFromItsCellsClipsTouchesAndComesBackWithinItsEnds)
{
    Show(R"({"name":"Frame","components":{"Widget":{"size":300}},"children":[
        {"name":"View","components":{"Panel":{"clips":true},"ScrollView":{}},"children":[
            {"name":"Cell","components":{"Widget":{"size":[300,1000]},"TouchArea":{},"TouchLog":{}}}]}]})");
    const auto view = The<ScrollView>("View");
    EXPECT_NEAR(RectOf("Cell").YMax(), 150, 0.1);
    Tap({0, -200});
    EXPECT_EQ(The<TouchLog>("Cell")->events, "");

    Drag({0, -100}, {0, 100});
    EXPECT_NEAR(RectOf("Cell").YMax(), 350, 25);
    RunFor(3);
    EXPECT_GT(RectOf("Cell").YMax(), 500) << "no glide";
    EXPECT_EQ(The<TouchLog>("Cell")->events, "press release ");
    EXPECT_NEAR(view->GetPanel()->clipCenter.y, -view->GetTransform().LocalPosition().y, 0.01);

    Drag({0, -100}, {0, 500}, 3);
    RunFor(3);
    EXPECT_NEAR(RectOf("Cell").y, -150, 0.1);
    view->ResetPosition();
    EXPECT_NEAR(RectOf("Cell").YMax(), 150, 0.1);
}

TEST_F(WidgetControls, SlidersTogglesAndFieldsFollowThePlayer)
{
    Show(R"({"name":"Form","children":[
        {"name":"Volume","position":[0,300,0],"components":{"SpriteWidget":{"size":[400,72]},"TouchArea":{},
                                                            "Slider":{"foreground":"$"}}},
        {"name":"A","position":[-100,0,0],"components":{"Widget":{},"TouchArea":{},"Toggle":{"group":1,"value":true}}},
        {"name":"B","position":[100,0,0],"components":{"Widget":{},"TouchArea":{},"Toggle":{"group":1}}},
        {"name":"Name","position":[0,-300,0],"components":{"Label":{"size":[400,72]},"TouchArea":{},
                                                           "InputField":{"label":"$","characterLimit":4}}}]})");
    Drag({0, 300}, {-100, 0});
    EXPECT_NEAR(The<Slider>("Volume")->Value(), 0.25, 0.001);

    Tap({100, 0});
    Tap({100, 0});
    EXPECT_FALSE(The<Toggle>("A")->Value());
    EXPECT_TRUE(The<Toggle>("B")->Value());

    Tap({0, -300});
    Input::PostText("aé😀z");
    Step();
    EXPECT_EQ(The<InputField>("Name")->Value(), "aé😀");
    Input::PostKey(Key::Backspace);
    Step();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(The<InputField>("Name")->Value(), "aé");
    The<InputField>("Name")->GetObject().SetActive(false);
    EXPECT_FALSE(Input::TextEntry());
}

TEST_F(WidgetControls, ATweenEndsExactlyAndOnceEvenWhileTheGameIsPaused)
{
    Show(R"({"name":"Card","components":{"Widget":{}}})");
    Time::SetTimeScale(0);
    int finished = 0;
    const auto tween = AlphaTween::Begin(The<Widget>("Card")->GetObject(), 0.2f, 0.3f);
    tween->onFinished.Add([&] { ++finished; });
    Step(6);
    EXPECT_NEAR(The<Widget>("Card")->Alpha(), 0.65, 0.01);
    Step(30);
    EXPECT_EQ(The<Widget>("Card")->Alpha(), 0.3f);
    EXPECT_EQ(finished, 1);
}

} // namespace engine
