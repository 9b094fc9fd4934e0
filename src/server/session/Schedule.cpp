/*
 * Serves the current UTC time and the list of timed events, which is built from the content on
 * each call.
 */
#include "server/session/Schedule.h"

#include "server/core/Routes.h"

namespace server
{
namespace
{

const Endpoint getSchedule{"scheduler/get",
                           [](Call& call) { return Json::Object{{"events", ScheduledEvents(call.context)}}; }};
const Endpoint getTime{"time/get/utc", [](Call& call) { return Json(FormatUtc(call.context.Now())); }};

} // namespace

Json ScheduledEvents(Context& context)
{
    Json events = Json::Array();
    for (const auto& [name, timing] : context.content.Merged("schedule").AsObject())
    {
        // A copy, so that the name is added to the reply and not to the content.
        Json event = timing;
        event["name"] = name;
        events.Append(std::move(event));
    }
    return events;
}

} // namespace server
