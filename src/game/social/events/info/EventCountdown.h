#pragma once

#include "engine/widgets/text/Label.h"
#include "game/foundation/TimerUpdater.h"

namespace glimmets
{

/// Keeps a label counting down to the end of an event, and then has it say that the event is over.
class EventCountdown
{
public:
    /// The text of `locKey` is given the time left.
    EventCountdown(Handle<Label> label, std::string locKey, DateTime endTime);

    /// Call it every frame.
    void Update();

private:
    void UpdateLabel() const;

    Handle<Label> label;
    std::string locKey;
    TimerUpdater timer;
};

} // namespace glimmets
