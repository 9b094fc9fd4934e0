// Analytics events and marketing placements. Nothing is shown and nothing leaves the machine: each is one line of
// JSON in device/analytics.jsonl, of which one older file is kept.

#include "device/DeviceSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/NativeBridge.h"

namespace device
{
namespace
{

using namespace engine;
using Text = const std::optional<std::string>&;

constexpr std::int64_t MaxFileSize = 1024 * 1024;

Json OrNull(Text text)
{
    return text ? Json(*text) : Json();
}

// A record that cannot be written must not get in the way of play.
bool Record(const char* kind, Text name, const Json::Object& details = {})
{
    Json::Object line{{"time", Clock::UtcNow().ToString(DateTime::WireFormat)}, {"kind", kind}, {"name", OrNull(name)}};
    line.insert(line.end(), details.begin(), details.end());
    try
    {
        const Files::Path file = PrivateFile("analytics.jsonl");
        if (Files::Exists(file) && Files::Size(file) > MaxFileSize)
            Files::Move(file, PrivateFile("analytics.old.jsonl"));
        Files::Append(file, Json(std::move(line)).Dump() + "\n");
        return true;
    }
    catch (const IoError& error)
    {
        Log::Warning(error.what());
        return false;
    }
}

bool RecordEvent(Text name, std::int64_t value, std::int64_t level, Text details1, Text details2, Text details3,
                 Text additionalDetails)
{
    return Record("event", name,
                  {{"value", value},
                   {"level", level},
                   {"details1", OrNull(details1)},
                   {"details2", OrNull(details2)},
                   {"details3", OrNull(details3)},
                   {"additionalDetails", OrNull(additionalDetails)}});
}

const NativeExport analytics("Analytics", [](NativeMethods& methods) {
    methods.Add("logCustomEvent", RecordEvent);
    methods.Add("logCustomPlacement", [](Text name) { Record("placement", name); });
    methods.Add("preloadCustomPlacement", [](Text name) { Record("preload", name); });
});

} // namespace
} // namespace device
