// Records the presses of buttons with their timing, and plays them back, for repeatable walks through the screens.
// The command line can start either at once: "record", or "play" and the id of a recording's text asset.
#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/ui/buttons/UIButton.h"

#include <deque>

namespace engine
{
class XmlNode;
}

namespace glimmets
{

namespace Playback
{
/// One step of a recording.
class PlaybackEvent
{
public:
    virtual ~PlaybackEvent() = default;

    /// Answers whether it is done; one that is not is tried again next frame.
    virtual bool DoEvent() = 0;
    virtual void ToXML(const XmlNode& element) const;
    virtual void FromXML(const XmlNode& element);
    /// Where the press telegraph should stand while it waits.
    virtual std::optional<Vector2> TryGetTelegraphPosition() { return std::nullopt; }
    /// The element that holds it in a recording.
    virtual const char* Kind() const = 0;

    float secondsSinceLastEvent = 0;
};

class ButtonClickEvent : public PlaybackEvent
{
public:
    ButtonClickEvent() = default;
    explicit ButtonClickEvent(const UIButton& button);

    bool DoEvent() override;
    void ToXML(const XmlNode& element) const override;
    void FromXML(const XmlNode& element) override;
    std::optional<Vector2> TryGetTelegraphPosition() override;
    const char* Kind() const override { return "ButtonClickEvent"; }
    /// Looks for an active object at the path, once it has been found keeps it.
    bool TryFindButton();

    /// The names from the top of the scene down to the button, joined with "/".
    std::string buttonInHeirarchy;
    Handle<SceneObject> foundButton;
};

/// Ends a recording that was saved.
class ShutDownEngineEvent : public PlaybackEvent
{
public:
    bool DoEvent() override { return true; }
    const char* Kind() const override { return "ShutDownEngineEvent"; }
};

struct Recording
{
    Recording() = default;
    /// Throws NotSupportedError, naming it, for an element of an unknown kind.
    explicit Recording(const std::string& xml);

    std::string ToXML() const;

    std::vector<std::unique_ptr<PlaybackEvent>> events;
};

/// The recording being made, and when its last event came.
struct ActiveRecording
{
    ActiveRecording();

    void Add(std::unique_ptr<PlaybackEvent> event);

    Playback::Recording Recording;
    double lastEventTime;
};

/// Waits out each event's time, then performs it until it is done.
class RecordingPlayer
{
public:
    RecordingPlayer() = default;
    explicit RecordingPlayer(Recording recording);

    void Update();
    std::optional<Vector2> TryGetTelegraphPosition() const;
    bool IsFinished() const { return !activeEvent && events.empty(); }

private:
    std::deque<std::unique_ptr<PlaybackEvent>> events;
    std::unique_ptr<PlaybackEvent> activeEvent;
    float secondsUntilNextEvent = 0;
};

class PlaybackManager : public SingletonBehavior<PlaybackManager>
{
public:
    static void Describe(Type<PlaybackManager>& type);

    bool IsRecording() const { return isRecording; }
    void SetIsRecording(bool value);
    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value);

    /// Replaces what was playing. A text that cannot be read throws and leaves it.
    void Play(const std::string& xml);
    /// Plays what SaveRecording wrote last, and answers whether there was anything.
    bool PlaySavedRecording();
    /// Whether the player still has events to wait for or perform.
    bool HasEventsLeft() const { return !player->IsFinished(); }
    void TrackButtonClick(UIButton& button);
    /// Adds the end mark and writes everything recorded so far. Recording goes on.
    void SaveRecording();
    /// Starts as the command line says.
    void CheckForAwakeArgs();

private:
    void AwakeDerived() override;
    void Update() override;

    Handle<SceneObject> RecordingLight;
    Handle<SceneObject> PlayingLight;
    Handle<SceneObject> PressTelegraph;
    std::unique_ptr<ActiveRecording> activeRecording;
    std::shared_ptr<RecordingPlayer> player;
    bool isRecording = false;
    bool isPlaying = false;
};
} // namespace Playback

namespace PlaybackUtil
{
enum class PlaybackStartupStatus
{
    Play,
    Record,
    None
};

/// From the word after the program's name on the command line.
PlaybackStartupStatus GetStartupStatus();
} // namespace PlaybackUtil

/// Marks a scene that is meant to be walked through by a recording.
class AutoPlayback : public Component
{
};

} // namespace glimmets
