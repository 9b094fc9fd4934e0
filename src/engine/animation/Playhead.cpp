/*
 * Moves a clip position forwards or backwards and reports the events crossed on the way. The
 * position is kept unwrapped, so a repeating clip is treated as a row of passes laid end to end.
 * Seek and Advance share a flag that decides whether an event exactly at the starting position
 * still counts.
 */
#include "engine/animation/Playhead.h"

namespace engine
{

void Playhead::Seek(float seconds)
{
    time = seconds;
    justPlaced = true;
}

bool Playhead::Advance(float seconds, float length, WrapMode mode, std::span<const ClipEvent> events,
                       std::vector<ClipEvent>& due)
{
    const bool repeats = length > 0 && Repeats(mode);
    const bool backwards = seconds < 0;
    const double from = time;
    const bool includesFrom = std::exchange(justPlaced, false);
    time += seconds;
    const double low = std::min(from, time);
    const double high = std::max(from, time);

    std::vector<std::pair<double, const ClipEvent*>> passed;
    // Starts one pass early because an event at the end of a pass shares its moment with the start
    // of the next: with length 2 and low 4, the event at 2 in pass 1 also lies at 4.
    const auto firstPass = repeats ? static_cast<int64_t>(std::floor(low / length)) - 1 : 0;
    const auto lastPass = repeats ? static_cast<int64_t>(std::floor(high / length)) : 0;
    // Going forwards, pass -1 is left out, or an event at the clip's end would come due at time 0.
    for (int64_t pass = backwards ? firstPass : std::max<int64_t>(firstPass, 0); pass <= lastPass; ++pass)
    {
        const bool mirrored = mode == WrapMode::PingPong && pass % 2 != 0;
        for (const ClipEvent& event : events)
        {
            const float offset = std::clamp(event.time, 0.0f, length);
            // With length 2, an event at 0.5 falls at 3.5 in the mirrored pass 1, that is 2 + 1.5.
            const double moment = static_cast<double>(pass) * length + (mirrored ? length - offset : offset);
            // The previous step already reported events at its end point, so they are skipped here
            // unless the position was just placed. Negating the moment makes the ascending sort
            // below give playing order for backward steps too.
            if (moment >= low && moment <= high && (includesFrom || moment != from))
                passed.emplace_back(backwards ? -moment : moment, &event);
        }
    }
    std::ranges::stable_sort(passed, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [moment, event] : passed)
        due.push_back(*event);

    if (mode != WrapMode::Once || (backwards ? time > 0 : time < length))
        return false;
    // Pinning the position to the end keeps further calls returning true without passing the last
    // events again.
    time = backwards ? 0 : length;
    return true;
}

} // namespace engine
