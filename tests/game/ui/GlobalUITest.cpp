/*
 * Pins down the rules of the game's shared interface: when the back bar, chat strip, backgrounds
 * and cards show, and how long shared cameras and materials live. Most tests use a menu fixture,
 * act on a singleton, step a frame and read the result. The two bar tests instead start a whole
 * game through a driver, post input and then step frame by frame, since what they look for may
 * last a single frame. They read what is drawn from ShownItems and what a touch would meet from
 * TouchMap, and tie both to a bar by walking up the scene tree.
 */
#include "driver/Driver.h"
#include "driver/SceneSearch.h"
#include "driver/TapTarget.h"
#include "engine/net/BackgroundWork.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/touch/TouchMap.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/social/chat/ChatNav.h"
#include "game/ui/cameras/CameraManager.h"
#include "game/ui/global/NavStack.h"
#include "game/ui/hub/HubNavs.h"
#include "game/ui/input/TarnwickInput.h"
#include "game/ui/menus/MaterialManager.h"
#include "game/ui/menus/MenuComponentLoader.h"
#include "game/ui/popups/GenericDialog.h"
#include "support/MenuTest.h"

namespace glimmets
{
namespace
{

using GlobalUITest = MenuTest;

TEST_F(GlobalUITest, BrokersCountRequestsAndAnyHideWins)
{
    // Each call of the callback leaves one character, so the string records the order of changes
    // as well as the final state.
    std::string applied;
    VisibilityBroker broker([&](bool visible) { applied += visible ? '+' : '-'; }, true);
    // Requests are told apart by address: a and b hold the same value yet count as two requesters.
    const int a = 0, b = 0;
    broker.RequestShow(&a);
    broker.RequestShow(&a);
    broker.TryRequestShow(&a);
    broker.RequestHide(&b);
    broker.TryUnrequestHide(&b);
    broker.UnrequestShow(&a);
    // The first minus precedes the effect of any request. The first show adds a plus, the hide
    // from b a minus although a still asks to show, and its withdrawal a plus. The repeated shows
    // and the first UnrequestShow change nothing visible, so they add no character.
    EXPECT_EQ(applied, "-+-+");
    // Two RequestShow calls need two withdrawals. TryRequestShow added none, as a was already
    // asking; had it counted, one request would remain here and the last minus would be missing.
    broker.UnrequestShow(&a);
    EXPECT_EQ(applied, "-+-+-");

    GlobalUI& global = GlobalUI::Instance();
    // Both pieces are asked for at once, and the chat gives way while the back bar is wanted. Its
    // own request stays in force, so it returns without being asked again.
    global.Chat().RequestShow(&a);
    global.Back().RequestShow(&a);
    Step();
    EXPECT_FALSE(global.Chat().IsVisible());
    global.Back().UnrequestShow(&a);
    Step();
    EXPECT_TRUE(global.Chat().IsVisible());
}

TEST_F(GlobalUITest, TheBackgroundIsCarriedOverUntilTheNextScreen)
{
    // The doubled braces are fmt's escape for single ones; the lone pair takes the background's
    // name.
    const auto screen = [](const char* background) {
        return Instantiate(Templates::Build(Json::Parse(
            fmt::format(R"({{"name": "S", "components": {{"ShowGlobalUI": {{"background": "{}"}}}}}})", background))));
    };
    // The screen is switched off before the frame is stepped, yet its background must still be
    // there. It goes when another screen names a different one.
    screen("Static")->SetActive(false);
    Step();
    EXPECT_TRUE(SceneObject::Find("StaticBackground"));
    screen("None");
    Step();
    EXPECT_FALSE(SceneObject::Find("StaticBackground"));
}

TEST_F(GlobalUITest, NavigationCardsHangEdgeToEdgeAndTheLastFallsOutOfAFullColumn)
{
    NavStack& stack = *GlobalUI::Instance().GetNavStack();
    const auto push = [](const std::string& name) {
        return NavStack::InstantiateAndPushNav(
            Resources::Load<NavStackCard>("UI_Reconstruction/NavStack/NavStack_" + name));
    };
    // Measures a card in the stack's own space, where y is 0 at the top edge and falls going down.
    const auto rectOf = [&](const Handle<NavStackCard>& card) {
        return Layout::RectIn(*card->GetComponent<Widget>(), stack.GetTransform());
    };
    auto first = push("CollectReward");
    const auto second = push("EventBanner_A");
    Step();
    // The cards are 96 and 128 high with no gap between them. The second one's middle is therefore
    // 96 plus half of 128 below the top, at -160, and moves up to -64 once the first is gone.
    EXPECT_EQ(stack.Height(), 96 + 128);
    EXPECT_NEAR(rectOf(second).Center().y, -96 - 64, 0.5);
    NavStack::KillNav(first);
    Step();
    EXPECT_NEAR(rectOf(second).Center().y, -64, 0.5);

    Handle<NavStackCard> last;
    while (stack.Count() < 8)
        last = push("GuildButtons");
    // The card is already in the stack, so nothing is inserted and the full column loses nothing.
    stack.InsertIfNoneExist(3, second);
    EXPECT_TRUE(last->GetTransform().Parent());
    // A ninth card at the top pushes out the one at the bottom, which loses its parent. The count
    // stays at 8 and second moves from index 0 to 1, where RemoveAt finds it and leaves 7.
    stack.Insert(0, Instantiate(second));
    EXPECT_FALSE(last->GetTransform().Parent());
    EXPECT_EQ(stack.RemoveAt(1), second);
    EXPECT_EQ(stack.Count(), 7);
}

namespace
{
// True if hit is piece itself or lies anywhere below it. An empty hit belongs to nothing and gives
// false.
bool Holds(const Handle<SceneObject>& piece, const Handle<SceneObject>& hit)
{
    for (const Transform* at = hit ? &hit->GetTransform() : nullptr; at; at = at->Parent().Get())
        if (&at->GetObject() == piece.Get())
            return true;
    return false;
}
} // namespace

// The side menu asks for the back bar, and so do most screens that it opens. The bar is the same one throughout: it
// neither sinks nor lets the chat strip rise in its place while the hub slides away and the screen comes in, and from
// the screen's first frame a touch on it reaches Back. A screen without the bar still sees it go, and so does the hub;
// while it fades, a click on Back reaches neither a hero's card nor the chat strip rising in its place.
TEST(GlobalUIBarsTest, TheBackBarStaysUpWhileTheSideMenuOpensAScreenThatWantsItToo)
{
    struct Case
    {
        // The side menu's entry, or none to close the menu with the back key; and what comes.
        const char* entry;
        // Compared with the type name of the menu at the front of the stack, so it must match
        // exactly.
        const char* comes;
        bool wantsBack;
    };
    const std::vector<Case> cases = {
        {"Icon_Mail", "MailboxMenu", true},
        {"Icon_Missions", "DailyMissionsMenu", true},
        // Both load first.
        {"Icon_Portal", "PortalPullMenu", true},
        {"Icon_Map", "CampaignHexMapMenu", true},
        {"Icon_Hero", "HeroImprovePanel", false},
        {nullptr, "LandingPage", false},
    };
    // A piece that isn't among the shown items counts as 0, so a bar missing for one frame pulls
    // the lowest alpha down to 0.
    const auto alphaOf = [](const Handle<SceneObject>& piece) {
        for (const ShownItem& item : ShownItems())
            if (item.object == piece.Get())
                return item.alpha;
        return 0.0f;
    };
    // Gives the middle of the part of Back left after clipping, so the point follows the bar as it
    // moves. Nothing is returned once Back is fully faded or gone.
    const auto backShownAt = [](const Handle<SceneObject>& bar) -> std::optional<Vector2> {
        for (const ShownItem& item : ShownItems())
            if (item.alpha > 0 && item.object->Name() == "Back" && Holds(bar, item.object))
                return item.Clipped(item.ScreenRect()).Center();
        return std::nullopt;
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.entry ? each.entry : "the back key");
        // Each case gets its own game, so no bar request or open menu carries over from the one
        // before.
        driver::Driver game({.profile = "veteran"});
        game.Wait("LandingPage");
        game.Run(1);
        game.Tap("Menu");
        game.Run(0.5f);
        const Handle<SceneObject> bar = GlobalUI::Instance().Piece<HubBackNav>()->GetObject();
        const Handle<SceneObject> chat = GlobalUI::Instance().Piece<ChatNav>()->GetObject();
        // Taken once, while the side menu is open. The loop keeps touching this same pixel, so a
        // bar that shifts away counts as a miss even if it remains opaque.
        const std::optional<Vector2> back = driver::TapTarget::Find("BackBar/Back").pixel;
        ASSERT_TRUE(back);
        if (each.entry)
        {
            const Vector2 entry = *driver::TapTarget::Find(each.entry).pixel;
            // Press and release are posted without stepping, so the loop below sees the frames
            // that follow from the first one on.
            Input::PostPress(entry);
            Input::PostRelease(entry);
        }
        else
            game.Back();
        // Both start at the value a steady bar would leave, so a single bad frame is enough to
        // change them.
        float lowest = 1, chatShown = 0;
        int framesIn = 0, backMissed = 0, passedThrough = 0;
        // Runs until the awaited screen has been in front and showing for 40 frames, which also
        // covers bars still fading after it arrives. The limit of 900 turns a screen that never
        // comes into a failure instead of an endless loop.
        for (int frame = 0; framesIn < 40; ++frame)
        {
            ASSERT_LT(frame, 900) << each.comes << " never came";
            // Waiting for background work before each step keeps the frame in which a screen
            // appears from depending on how fast a thread loads it.
            BackgroundWork::WaitUntilIdle();
            FrameLoop::Step(FrameLoop::frameTime);
            const auto stack = MenuManager::Instance().EditorStack();
            if (!stack.empty() && stack.front()->MenuType().Name() == each.comes && stack.front()->IsShowing())
                ++framesIn;
            // A load screen or input blocker is meant to take the touches, so the touch checks
            // pause under it. The alpha checks go on.
            const bool covered =
                !driver::FindActive("LoadScreen").empty() || !driver::FindActive("InputBlocker").empty();
            // Wherever Back shows, even as the bar sinks and fades, a click on it acts on nothing else.
            if (const auto shown = backShownAt(bar); shown && !covered)
                if (const Handle<SceneObject> hit = TouchMap::Now().HitAt(*shown);
                    hit && !Holds(bar, hit) && !hit->GetComponents<TouchReceiver>().empty() && passedThrough++ == 0)
                    ADD_FAILURE() << "A click on Back reached " << hit->Name() << " in frame " << frame;
            // The click-through check above holds for all cases; what follows applies where the
            // bar has to stay.
            if (!each.wantsBack)
                continue;
            lowest = std::min(lowest, alphaOf(bar));
            chatShown = std::max(chatShown, alphaOf(chat));
            // framesIn has already been raised for this frame, so the screen's very first frame is
            // tested too. The hit must be Back itself, not just some part of the bar.
            if (framesIn > 0 && !covered && TouchMap::Now().HitAt(*back) != driver::FindActive("BackBar/Back").at(0))
                ++backMissed;
        }
        if (each.wantsBack)
        {
            EXPECT_EQ(lowest, 1);
            EXPECT_EQ(chatShown, 0);
            EXPECT_EQ(backMissed, 0);
        }
        else
            EXPECT_EQ(alphaOf(bar), 0);
        // The chat strip is back just in the case that closes the menu to the landing page.
        // HeroImprovePanel shows neither bar nor chat.
        EXPECT_EQ(alphaOf(chat) > 0, !each.entry);
    }
}

// The reward list of a pull has no bars. From its first frame neither the back bar nor the chat strip shows over its
// Continue, and a click on Continue's middle reaches no bar on its way out.
TEST(GlobalUIBarsTest, NoBarLingersOverTheRewardsOfAPull)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Tap("Portals");
    game.Wait("PortalPullMenu");
    game.Run(1);
    // Fetched before the pull, so the same two objects are followed while they leave.
    const std::vector<Handle<SceneObject>> bars = {GlobalUI::Instance().Piece<HubBackNav>()->GetObject(),
                                                   GlobalUI::Instance().Piece<ChatNav>()->GetObject()};
    const auto inBar = [&](const Handle<SceneObject>& object) {
        return std::ranges::any_of(bars, [&](const Handle<SceneObject>& bar) { return Holds(bar, object); });
    };
    game.Tap("Hard/Free");
    int framesIn = 0, covered = 0, missed = 0;
    for (int frame = 0; framesIn < 60; ++frame)
    {
        ASSERT_LT(frame, 1200) << "the reward list never came";
        BackgroundWork::WaitUntilIdle();
        FrameLoop::Step(FrameLoop::frameTime);
        // Frames before Continue is active don't count towards the 60, but they do count towards
        // the limit of 1200.
        const std::vector<Handle<SceneObject>> continues = driver::FindActive("RewardListPopup/Continue");
        if (continues.empty())
            continue;
        ++framesIn;
        std::optional<Rect> button;
        for (const ShownItem& item : ShownItems())
            if (item.object == continues.front().Get() && item.alpha > 0)
                button = item.Clipped(item.ScreenRect());
        // Continue may be active but not yet visible. Such a frame counts as one of the list's
        // frames, though there is no area to compare.
        if (!button)
            continue;
        for (const ShownItem& item : ShownItems())
            if (item.alpha > 0 && inBar(item.object) && item.Clipped(item.ScreenRect()).Overlaps(*button))
            {
                // Only the first frame is reported in full; later ones just raise the count. The
                // break keeps it to one per frame however many items overlap.
                if (covered++ == 0)
                    ADD_FAILURE() << item.object->Name() << " shows over Continue in the list's frame " << framesIn;
                break;
            }
        // The reveals over the list take clicks too, to hurry a reward along; a bar must take none.
        if (const Handle<SceneObject> hit = TouchMap::Now().HitAt(button->Center()); hit && inBar(hit))
            if (missed++ == 0)
                ADD_FAILURE() << "A click on Continue reached " << hit->Name() << " in the list's frame " << framesIn;
    }
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(missed, 0);
}

TEST_F(GlobalUITest, ALoadedBackButtonActsAsTheBackKey)
{
    // The dialog is the one menu open, so a count of 0 after the tap shows that the loaded button
    // closed it.
    GenericDialog::Show("Title", "Text");
    const auto loader = Menus().Peek()->GetObject().AddComponent<MenuComponentLoader>();
    loader->Load(std::string(MenuComponentLoader::DefaultComponents[0]));
    Settle();
    Tap("p_button_Back");
    EXPECT_EQ(Menus().Count(), 0);
}

TEST_F(GlobalUITest, CamerasAreMadeOnDemandAndShowWhileRequested)
{
    CameraManager& cameras = CameraManager::Instance();
    EXPECT_FALSE(cameras.GetCameraByType(CameraTypes::Actor));
    cameras.PushRequest(CameraTypes::Actor);
    cameras.PushRequest(CameraTypes::Actor);
    // Two pushes and one pop leave one request, so the camera stays on. The second pop switches it
    // off at once, with no frame stepped, but doesn't destroy it.
    cameras.PopRequest(CameraTypes::Actor);
    const Handle<Camera> camera = cameras.FindFirstCameraForLayer(Layers::NameToLayer("Hero"));
    EXPECT_TRUE(camera->IsActiveAndEnabled());
    EXPECT_EQ(camera->Name(), CameraTypes::Actor);
    cameras.PopRequest(CameraTypes::Actor);
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    // Popping a type that was never pushed and pushing an unknown type are told apart by their
    // exceptions.
    EXPECT_THROW(cameras.PopRequest(CameraTypes::Arena), KeyNotFoundError);
    EXPECT_THROW(cameras.PushRequest("NO_CAMERA"), OutOfRangeError);
}

#if GLIMMETS_DEVELOPER
TEST_F(GlobalUITest, TheBloomCheatIsOffOnceTheManagerHoldingItsRequestIsGone)
{
    EXPECT_TRUE(CheatUtils::CheatUseBloom(true));
    const Handle<Camera> bloom = CameraManager::Instance().GetCameraByType(CameraTypes::BloomFX);
    EXPECT_TRUE(bloom->IsActiveAndEnabled());
    // The same call flips the state: it returns true, then false, then true again below.
    EXPECT_FALSE(CheatUtils::CheatUseBloom(true));
    EXPECT_FALSE(bloom->IsActiveAndEnabled());

    // A restart replaces the manager, and with it every request; turning bloom off must not pop one more.
    EXPECT_TRUE(CheatUtils::CheatUseBloom(true));
    Destroy(CameraManager::Instance().GetObject());
    Step();
    EXPECT_FALSE(CheatUtils::CheatUseBloom(false));
}
#endif

TEST_F(GlobalUITest, AMaterialIsSharedUntilItsLastUserReturnsIt)
{
    MaterialManager& pool = MaterialManager::Instance();
    const auto texture = Resources::Load<Texture>("UI/Kit/Dusk");
    const Object a, b;
    const auto material = pool.GetMaterial(a, texture, Shader::Interface());
    // The same texture and shader give the second user the very same material, not a copy.
    EXPECT_EQ(pool.GetMaterial(b, texture, Shader::Interface()), material);
    pool.ReturnMaterial(a, material);
    // A user's second return doesn't count. If it did, two returns would match the two users and
    // the material would be gone while b still holds it.
    pool.ReturnMaterial(a, material);
    Step();
    EXPECT_TRUE(material);
    pool.ReturnMaterial(b, material);
    Step();
    EXPECT_FALSE(material);
}

using TouchInputTest = EngineTest;

TEST_F(TouchInputTest, OnlyAQuickPinchZooms)
{
    TarnwickInput::Init();
    // With no finger down there is no position, which is reported as NaN and so has to be tested
    // with isnan.
    EXPECT_TRUE(std::isnan(TarnwickInput::GetPosition(-1).x));
    Input::PostPress({100, 200}, 0);
    Input::PostPress({200, 400}, 1);
    Step();
    EXPECT_TRUE(TarnwickInput::JustPressed(1) && !TarnwickInput::IsDragging(1) && !TarnwickInput::IsDown(2));
    // Index -1 gives the midpoint of the fingers: (100 + 200) / 2 = 150 and (200 + 400) / 2 = 300.
    EXPECT_EQ(TarnwickInput::GetPosition(-1), Vector3(150, 300, 0));

    // Continues from where the second finger went down and isn't reset between speeds: twelve
    // frames of 20 take it to 440, twelve of 30 to 800.
    float x = 200;
    for (const float pixelsPerFrame : {20.0f, 30.0f})
    {
        for (int frame = 0; frame < 12; ++frame)
        {
            // Moving to y 200 puts both fingers on one level, so from then on the gap grows by
            // exactly the pixels per frame.
            Input::PostMove({x += pixelsPerFrame, 200}, 1);
            Step();
            TarnwickInput::Update();
        }
        // Checked after twelve frames at each speed: 20 pixels a frame must not zoom and 30 must.
        // The 25 merely separates the two cases.
        EXPECT_EQ(TarnwickInput::IsZooming(), pixelsPerFrame > 25);
    }
}

} // namespace
} // namespace glimmets
