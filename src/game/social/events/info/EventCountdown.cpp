/*
 * Wraps a TimerUpdater and rewrites the label only when the timer reports a change, taking an
 * empty timer text to mean that the event is over.
 */
#include "game/social/events/info/EventCountdown.h"

#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

EventCountdown::EventCountdown(Handle<Label> label, std::string locKey, DateTime endTime)
    : label(label), locKey(std::move(locKey)),
      timer(endTime, TimerUpdater::Direction::Countdown, TimerUpdater::Format::Compact2)
{
    // Fills the label at once, so it does not keep its old text until the first change.
    timer.UpdateTimer();
    UpdateLabel();
}

void EventCountdown::Update()
{
    if (timer.Update())
        UpdateLabel();
}

void EventCountdown::UpdateLabel() const
{
    using LocalizeUtils::GetString;
    label->SetText(timer.Text().empty() ? GetString("GUILD_EVENT_HEADER_ENDED") : GetString(locKey, timer.Text()));
}

} // namespace glimmets
