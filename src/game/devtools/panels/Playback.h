// Records the presses of buttons with their timing, and plays them back, for repeatable walks through the screens.
#pragma once

#include "game/Texts.h"
#include "game/foundation/SingletonBehavior.h"
#include "game/ui/buttons/UIButton.h"

#include <deque>

namespace glimmets
{

namespace Playback
{
struct PlaybackEvent
{
    float secondsSinceLastEvent = 0;
    /// The names from the top of the scene down to the button. Absent in the mark at a recording's end.
    OptionalText buttonInHeirarchy;
};

struct Recording
{
    /// Throws for an event of an unknown kind.
    static Recording FromXML(const std::string& xml);
    std::string ToXML() const;

    std::deque<PlaybackEvent> events;
};

class PlaybackManager : public SpawningSingletonBehavior<PlaybackManager>
{
public:
    /// A button that is not there yet is waited for.
    void Play(const std::string& xml);
    void PlaySavedRecording();
    void TrackButtonClick(UIButton& button);
    void SaveRecording();

    bool isRecording = false;
    bool isPlaying = false;

private:
    void AwakeDerived() override;
    void Update() override;

    Recording activeRecording;
    double lastEventTime = 0;
    /// The first counts down.
    std::deque<PlaybackEvent> eventsToPlay;
};
} // namespace Playback

} // namespace glimmets
