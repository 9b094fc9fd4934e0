#include "device/StoredJson.h"

#include "device/DeviceSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace device
{

using namespace engine;

namespace
{

// The text of a file that `read` took; none when the file is missing or damaged.
struct Copy
{
    Files::Path file;
    bool exists = false;
    std::optional<std::string> text;
};

Copy ReadCopy(const Files::Path& file, const std::function<void(const Json&)>& read)
{
    Copy copy{file, Files::Exists(file), {}};
    if (!copy.exists)
        return copy;
    try
    {
        std::string text = Files::ReadText(file);
        read(Json::Parse(text));
        copy.text = std::move(text);
    }
    catch (const Error&)
    {
        // The error's own message may quote a secret.
    }
    return copy;
}

Files::Path SecondCopyOf(const Files::Path& file)
{
    return file.string() + ".backup";
}

void SetAside(const Files::Path& file)
{
    Files::Path aside = file.string() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number)
        aside = fmt::format("{}.damaged.{}", file.string(), number);
    Log::Warning(fmt::format("Setting aside the damaged file '{}' as '{}'", file.string(), aside.filename().string()));
    Files::Move(file, aside);
}

} // namespace

void ReadStored(std::string_view name, const std::function<void(const Json&)>& read)
{
    const Copy copy = ReadCopy(PrivateFile(name), read);
    if (copy.exists && !copy.text)
        SetAside(copy.file);
}

void WriteStored(std::string_view name, const Json& contents)
{
    Files::WriteText(PrivateFile(name), contents.Dump(2));
}

TwoCopies ReadKeptTwice(std::string_view name, const std::function<void(const Json&)>& read)
{
    const Files::Path file = PrivateFile(name);
    const Files::Path secondFile = SecondCopyOf(file);
    const Copy first = ReadCopy(file, read);
    if (first.text)
    {
        // This also makes the second copy of a file saved before there were two.
        if (!Files::Exists(secondFile) || Files::ReadText(secondFile) != *first.text)
            Files::WriteText(secondFile, *first.text);
        return TwoCopies::Read;
    }
    const Copy second = ReadCopy(secondFile, read);
    if (second.text)
    {
        Log::Warning(fmt::format("Restoring '{}' from its second copy", file.string()));
        if (first.exists)
            SetAside(file);
        Files::WriteText(file, *second.text);
        return TwoCopies::Read;
    }
    return first.exists || second.exists ? TwoCopies::Unreadable : TwoCopies::None;
}

void WriteKeptTwice(std::string_view name, const Json& contents)
{
    const Files::Path file = PrivateFile(name);
    const std::string text = contents.Dump(2);
    Files::WriteText(file, text);
    Files::WriteText(SecondCopyOf(file), text);
}

} // namespace device
