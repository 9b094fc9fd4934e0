/*
 * Turns taps, drags, keys and waits into posted input events and frames stepped by hand. Once the
 * game has started, its frames go through Frame, which lets background work finish, steps the loop
 * once and throws what the game has logged as an error. Callers give places as fractions from the
 * top left, while finger and lastPress hold pixels counted from the bottom. The log listener only
 * collects errors, under a mutex; they surface at the next call of ThrowLoggedError.
 */
#include "driver/Driver.h"

#include "driver/Audit.h"
#include "driver/DeadEndWatch.h"
#include "driver/SceneSearch.h"
#include "driver/TapTarget.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/net/BackgroundWork.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

#include <fmt/ranges.h>

#include <chrono>

namespace driver
{
namespace
{

using namespace engine;

// Game seconds that a tap or an expected text waits for its moment.
constexpr float briefPatience = 5;
constexpr float monkeyPause = 0.2f;

// A menu that has closed leaves the input blocker up for a moment after the last request for it has ended, to bridge
// the gap to whatever its closing opens next. A touch in that moment lands on the blocker and is lost.
bool IsInputBlockerLingering()
{
    // A blocker that the transition still asks for does not count as lingering, so WaitUntilGone
    // does not wait for that one to come down.
    return !FindActive("InputBlocker").empty() && glimmets::MenuManager::Exists() &&
           !glimmets::MenuManager::Instance().Transition().IsInputBlockerActive();
}

Vector2 ToPixel(Vector2 place)
{
    return {place.x * Screen::Size().x, (1 - place.y) * Screen::Size().y};
}

Vector2 ToPlace(Vector2 pixel)
{
    return {pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y};
}

std::string TextOf(const ShownItem& item)
{
    const auto* label = dynamic_cast<const Label*>(item.widget);
    return label ? label->Text() : "";
}

} // namespace

// Settles the options before Start, since the game is made from them, and Restart uses the same
// ones again. The listener is a member declared after the mutex and the lists it fills, so these
// exist before it and outlast it. Errors logged while the game starts are collected here, but
// first thrown by the next call that checks for them.
Driver::Driver(launcher::Options startOptions)
    : options(std::move(startOptions)), listener(std::bind_front(&Driver::OnLogged, this))
{
    if (options.profile.empty())
        options.profile = "tutored";
    DateTime date = Clock::UtcNow();
    if (options.dataFolder.empty())
    {
        temporaryFolder = std::make_unique<TemporaryFolder>();
        options.dataFolder = temporaryFolder->Path();
        // The fixed date goes with the fresh folder alone; a folder given by the caller is played
        // from the present time.
        date = DateTime(2026, 3, 4, 12, 0, 0, DateTimeKind::Utc);
    }
    options.seed = options.seed.value_or(1);
    monkeyRandom.seed(*options.seed);
    Start(date);
}

Driver::~Driver()
{
    // The game goes first, while the URL opener and the clock set for it are still in place.
    game.reset();
    Platform::SetUrlOpener({});
    Clock::UseSystemTime();
}

void Driver::Start(const DateTime& date)
{
    // The clock, the screen size and the URL opener are set before the game is made, so that it
    // finds them from its first moment.
    Clock::Set(date);
    const Rect picture = Screen::FitInto(options.width, options.height);
    Screen::SetSize(static_cast<int>(picture.width), static_cast<int>(picture.height));
    Platform::SetUrlOpener([](const std::string& url) {
        Log::Info("Would open " + url);
        return true;
    });
    game = std::make_unique<launcher::RunningGame>(options);
    FrameLoop::Step();
}

void Driver::Quit()
{
    // Work in the background ends before the game is destroyed. The errors are checked last, so
    // that those logged during the shutdown are thrown too.
    BackgroundWork::WaitUntilIdle();
    game.reset();
    SetDiskFull(false);
    ThrowLoggedError();
}

void Driver::Restart()
{
    // Read before quitting and handed to the new start, so that the date goes on from where it
    // was, skipped time included.
    const DateTime date = Clock::UtcNow();
    Quit();
    Start(date);
    ThrowLoggedError();
}

void Driver::Frame()
{
    BackgroundWork::WaitUntilIdle();
    FrameLoop::Step();
    ThrowLoggedError();
}

void Driver::Run(float seconds)
{
    // Throws what has been logged since the last check even when the seconds round to no frames at
    // all.
    ThrowLoggedError();
    for (int frames = Math::RoundToInt(seconds / FrameLoop::frameTime); frames > 0; --frames)
        Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds)
{
    ThrowLoggedError();
    // Menu animators and tweens may run on real time, which a busy machine lets fall behind the
    // stepped frames: a wait gives up only once both that many frames and that much real time have gone.
    const auto started = std::chrono::steady_clock::now();
    const auto realPatience = std::chrono::duration<float>(seconds);
    // The condition is asked before each frame, so one that already holds costs none. When the
    // frames are used up early, the count runs on below zero: if the frames of a 5 s wait take 2 s
    // of real time, stepping goes on for the other 3 s.
    for (int frames = Math::RoundToInt(seconds / FrameLoop::frameTime); !condition(); --frames)
    {
        if (frames <= 0 && std::chrono::steady_clock::now() - started >= realPatience)
            return false;
        Frame();
    }
    return true;
}

void Driver::Skip(double seconds)
{
    // Work already under way ends under the old date; the single frame afterwards shows the game
    // the new one.
    BackgroundWork::WaitUntilIdle();
    Clock::Skip(TimeSpan::FromSeconds(seconds));
    Frame();
}

void Driver::Wait(const std::string& name, float seconds)
{
    if (!RunUntil([&] { return !FindActive(name).empty(); }, seconds))
        throw DriveError(fmt::format("\"{}\" did not appear within {} s", name, seconds));
}

void Driver::WaitUntilGone(const std::string& name, float seconds)
{
    if (!RunUntil([&] { return FindActive(name).empty(); }, seconds))
        throw DriveError(fmt::format("\"{}\" is still there after {} s", name, seconds));
    if (!RunUntil([] { return !IsInputBlockerLingering(); }, briefPatience))
        throw DriveError(
            fmt::format("\"{}\" has gone, but the input blocker is still up after {} s", name, briefPatience));
}

void Driver::Tap(const std::string& name)
{
    TapAt(PlaceOf(name));
}

Vector2 Driver::PlaceOf(const std::string& name)
{
    TapTarget target;
    const auto isAtRest = [&] {
        // Compares the finds of two successive checks, a frame apart: a target that goes from x
        // 100 to 100.4 is at rest, one that goes to 102 is not.
        const TapTarget before = std::exchange(target, TapTarget::Find(name));
        return before.pixel && target.pixel && (*before.pixel - *target.pixel).Magnitude() < 1;
    };
    // Something that never rests is tapped as it moves.
    if (!RunUntil(isAtRest, briefPatience) && !target.pixel)
        throw DriveError(fmt::format("\"{}\" {}", name, target.obstacle));
    // A player aims at what has come up under the last tap only once the moment has passed in which a second press
    // there makes a double tap, which the game keeps from what was not under the first.
    if (lastPress && (*target.pixel - lastPress->pixel).Magnitude() <= glimmets::UIButton::doubleTapReach)
    {
        RunUntil([&] { return Time::Realtime() - lastPress->time >= glimmets::UIButton::doubleTapTime; }, 1);
        // Frames have passed during the wait, so the target is looked for again: it may have moved
        // or been covered meanwhile.
        if (!(target = TapTarget::Find(name)).pixel)
            throw DriveError(fmt::format("\"{}\" {}", name, target.obstacle));
    }
    return ToPlace(*target.pixel);
}

void Driver::TapAt(Vector2 place)
{
    Press(place);
    Release();
}

void Driver::Drag(Vector2 from, Vector2 to, int frames)
{
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Driver::Press(Vector2 place)
{
    finger = ToPixel(place);
    // Noted before the frames that deliver the press, for PlaceOf to tell whether the next target
    // lies within reach of a double tap.
    lastPress = {finger, Time::Realtime()};
    Input::PostPress(finger);
    DeliverInput();
}

void Driver::MoveTo(Vector2 place, int frames)
{
    // Refused before finger changes, which would otherwise hold a place that no move was ever
    // posted for.
    if (frames < 1)
        throw DriveError("a move takes at least one frame");
    // finger takes the goal at once, while start keeps where it was. Of 12 frames the third posts
    // the point a quarter of the way along, and the last posts the goal.
    const Vector2 start = std::exchange(finger, ToPixel(place));
    for (int frame = 1; frame <= frames; ++frame)
    {
        Input::PostMove(Vector2::Lerp(start, finger, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
}

void Driver::MoveBy(Vector2 widths, int frames)
{
    // Both offsets are scaled by the width, and y is turned over for pixels. On a screen of 1000
    // by 500 an offset of 0.1, 0.1 moves 100 pixels right and 100 down, which is a fifth of the
    // height.
    const float width = Screen::Size().x;
    MoveTo(ToPlace(finger + Vector2{widths.x * width, -widths.y * width}), frames);
}

void Driver::Release()
{
    Input::PostRelease(finger);
    DeliverInput();
}

void Driver::Back()
{
    Input::PostKey(Key::Escape);
    DeliverInput();
}

void Driver::Type(const std::string& text)
{
    if (!Input::TextEntry())
        throw DriveError("no text field has the focus");
    Input::PostText(text);
    DeliverInput();
}

// Also runs one frame more, for the game to answer.
void Driver::DeliverInput()
{
    // Emptying the queue here keeps the steps of a tap apart: the game has played at least one
    // frame with the press before the release is posted.
    while (Input::HasPendingEvents())
        Frame();
    Frame();
}

// Of the rolls, 8% go back, 20% drag, 12% tap anywhere and 60% tap the centre of a control in
// sight. With no control in sight, that last share taps anywhere as well. Controls are tapped
// where they are at that moment, without the wait for rest that Tap makes.
void Driver::Monkey(int actions)
{
    const auto fraction = [this] { return static_cast<float>(monkeyRandom() % 1000) / 1000; };
    DeadEndWatch watch;
    for (int i = 0; i < actions; ++i)
    {
        std::vector<ShownItem> controls = VisibleItems();
        std::erase_if(controls, [](const ShownItem& item) { return !item.touchArea; });
        const float roll = fraction();
        // Braces fix the order of the two draws, x before y, which the arguments of a plain call
        // would not. The place is drawn even if the roll does not use it.
        const Vector2 place{fraction(), fraction()};
        try
        {
            if (roll < 0.08f)
                Back();
            else if (roll < 0.28f)
                Drag(place, {fraction(), fraction()});
            else if (roll < 0.4f || controls.empty())
                TapAt(place);
            else
                TapAt(ToPlace(controls[monkeyRandom() % controls.size()].ScreenRect().Center()));
            Run(monkeyPause);
            if (const std::optional<std::string> deadEnd = watch.Look())
                throw DriveError(fmt::format("{}; in sight are:\n{}", *deadEnd, Tree()));
        }
        catch (const DriveError& error)
        {
            // Puts the count of the action, from 1, in front of whatever went wrong, be it a
            // logged error or a dead end.
            throw DriveError(fmt::format("at action {} of {}: {}", i + 1, actions, error.what()));
        }
    }
}

void Driver::Expect(const std::string& text)
{
    const auto showsText = [&](const ShownItem& item) { return TextOf(item).find(text) != std::string::npos; };
    if (!RunUntil([&] { return std::ranges::any_of(VisibleItems(), showsText); }, briefPatience))
        throw DriveError(fmt::format("no label shows \"{}\"; in sight are:\n{}", text, Tree()));
}

std::string Driver::Tree() const
{
    std::string tree;
    for (const ShownItem& item : VisibleItems())
    {
        // The place printed is the centre, in the form that TapAt takes, while the size is in
        // pixels: a touch area of 120 by 40 in the middle of the screen reads "control 0.50 0.50
        // 120x40", then its path.
        const Rect area = item.ScreenRect();
        const Vector2 place = ToPlace(area.Center());
        const std::string text = TextOf(item);
        tree +=
            fmt::format("{:7} {:.2f} {:.2f} {:4.0f}x{:<4.0f} {}{}\n", item.touchArea ? "control" : "label", place.x,
                        place.y, area.width, area.height, item.object->Path(), text.empty() ? "" : " \"" + text + '"');
    }
    return tree;
}

void Driver::Shot(const std::filesystem::path& file)
{
    // Made for the first shot and kept for later ones, so a run without shots opens no window.
    if (!window)
        window = std::make_unique<Window>(
            Window::Options{.width = options.width, .height = options.height, .offscreen = true});
    Files::WriteBytes(std::filesystem::absolute(file), Graphics::Capture().EncodePng());
    ThrowLoggedError();
}

void Driver::Audit()
{
    if (const std::vector<std::string> faults = AuditInterface(); !faults.empty())
        throw DriveError(fmt::format("the interface has faults:\n  {}", fmt::join(faults, "\n  ")));
}

void Driver::SetDiskFull(bool full)
{
    // A default error code means no error, which is what lets writes go through again.
    engine::Files::FailWritesUnder(engine::Platform::DataFolder(),
                                   full ? std::make_error_code(std::errc::no_space_on_device) : std::error_code());
}

void Driver::SetServerUp(bool up)
{
    // Lets requests under way finish before the server changes under them.
    BackgroundWork::WaitUntilIdle();
    launcher::RunningGame& running = *game;
    if (up)
        running.StartLocalServerAgain(options);
    else
        running.StopLocalServer();
    ThrowLoggedError();
}

void Driver::AllowError(std::string text)
{
    const std::scoped_lock lock(errorMutex);
    allowedErrors.push_back(std::move(text));
}

void Driver::OnLogged(LogLevel level, const std::string& message)
{
    // The lock lets messages come from other threads. Nothing is thrown here, in the midst of the
    // code that logs; the message waits for ThrowLoggedError.
    const std::scoped_lock lock(errorMutex);
    if (level >= LogLevel::Error)
        loggedErrors.push_back(message);
}

void Driver::ThrowLoggedError()
{
    const std::scoped_lock lock(errorMutex);
    // The exchange empties the list, so no error is thrown twice. Of several, the first that is
    // not allowed is thrown and those after it are dropped. Allowed texts are compared only now,
    // so AllowError also covers an error logged before it but not yet thrown.
    for (const std::string& error : std::exchange(loggedErrors, {}))
    {
        if (std::ranges::none_of(allowedErrors,
                                 [&](const std::string& text) { return error.find(text) != std::string::npos; }))
            throw DriveError("the game logged an error: " + error);
    }
}

} // namespace driver
