// Plays the real game without a display, on a clock stepped by hand, through touches and keys alone. Every action
// throws DriveError when it fails or when the game has logged an error meanwhile. Only one driver can exist at a time.
//     Driver game({.profile = "veteran"});
//     game.Tap("PlayButton");
//     game.Wait("WorldMap");
#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "launcher/RunningGame.h"

#include <random>

namespace engine
{
class DateTime;
class TemporaryFolder;
class Window;
} // namespace engine

namespace driver
{

using engine::Error;
DECLARE_ERROR(DriveError, Error);

class Driver
{
public:
    // Game seconds that waiting for a name may take by default.
    static constexpr float defaultPatience = 30;

    // Without a data folder it plays in a fresh temporary one from a fixed date; without a seed, with seed 1.
    explicit Driver(launcher::Options options = {});
    ~Driver();

    // Names are those of FindActive.
    void Wait(const std::string& name, float seconds = defaultPatience);
    // Then lets the input blocker that a closed menu leaves up for a moment come down, so that a touch straight after
    // lands.
    void WaitUntilGone(const std::string& name, float seconds = defaultPatience);
    // Gives the control a few seconds to appear, come to rest and be uncovered.
    void Tap(const std::string& name);
    // Places are fractions of the screen from its top left, as in a screenshot.
    void TapAt(engine::Vector2 place);
    // Where a tap on the thing named would land, once it has come to rest, as Tap waits for it.
    engine::Vector2 PlaceOf(const std::string& name);
    static constexpr int framesPerMove = 12;
    // Moves the finger over that many frames, one place a frame; a quick flick of the mouse takes one or two.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = framesPerMove);
    // The pieces of a drag, for looking at the screen in the middle of one.
    void Press(engine::Vector2 place);
    void MoveTo(engine::Vector2 place, int frames = framesPerMove);
    // From where the finger is, by an offset in screen widths, rightwards and down: the game measures a pull so, and a
    // pull written so is as long and aims the same way on every size of screen.
    void MoveBy(engine::Vector2 widths, int frames = framesPerMove);
    void Release();
    void Back();
    void Type(const std::string& text);
    void Monkey(int actions);

    void Run(float seconds);
    // False when the condition has not come to hold within that much game time, nor as much real time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    // Moves the game's and the local server's date on without playing the frames in between.
    void Skip(double seconds);
    // Quits, and starts again on the same data folder.
    void Restart();

    // Gives a visible label a few seconds to contain the text.
    void Expect(const std::string& text);
    // The visible controls and labels with their texts and places, one a line.
    std::string Tree() const;
    void Shot(const std::filesystem::path& file);
    void Audit();

    // From now on, logged errors that contain this text fail nothing.
    void AllowError(std::string text);
    // Makes every file that the game writes in its data folder fail as on a full disk, or writes go through again.
    // The local server's store, which lies in it, refuses its commits as well.
    void SetDiskFull(bool full);
    // Takes the game's own server away as an outage would, breaking its connections and refusing new ones, or starts
    // it again on the same store and address.
    void SetServerUp(bool up);
    // Ends the run ahead of the destructor, which cannot report what goes wrong while quitting.
    void Quit();
    const launcher::RunningGame& Game() const { return engine::Require(game, "running game"); }

private:
    void Start(const engine::DateTime& date);
    void DeliverInput();
    void Frame();
    void OnLogged(engine::LogLevel level, const std::string& message);
    void ThrowLoggedError();

    launcher::Options options;
    std::unique_ptr<engine::TemporaryFolder> temporaryFolder;
    std::mutex errorMutex;
    std::vector<std::string> allowedErrors;
    std::vector<std::string> loggedErrors;
    engine::Log::Listener listener;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<launcher::RunningGame> game;
    // Apart from the game's, so that the monkey does not change the game's luck.
    std::mt19937_64 monkeyRandom;
    engine::Vector2 finger;
    struct PressMade
    {
        engine::Vector2 pixel;
        /// In the seconds of Time::Realtime.
        double time = 0;
    };
    std::optional<PressMade> lastPress;
};

} // namespace driver
