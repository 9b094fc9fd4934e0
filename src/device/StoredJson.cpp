#include "device/StoredJson.h"

#include "device/DeviceSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace device
{

using namespace engine;

void ReadStored(std::string_view name, const std::function<void(const Json&)>& read)
{
    const Files::Path file = PrivateFile(name);
    if (!Files::Exists(file))
        return;
    const std::string text = Files::ReadText(file);
    try
    {
        read(Json::Parse(text));
    }
    catch (const Error&)
    {
        // The error's own message may quote a secret.
        Log::Warning(fmt::format("Setting aside the damaged file '{}'", file.string()));
        Files::Move(file, file.string() + ".damaged");
    }
}

void WriteStored(std::string_view name, const Json& contents)
{
    Files::WriteText(PrivateFile(name), contents.Dump(2));
}

} // namespace device
