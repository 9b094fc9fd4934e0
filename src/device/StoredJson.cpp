#include "device/StoredJson.h"

#include "device/DeviceSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"

namespace device
{

using namespace engine;

namespace
{

constexpr std::string_view ChecksumKey = "checksum";

std::string ChecksumOf(const Json& contents)
{
    return Digest::Sha256(contents.Dump());
}

// A file kept twice carries the checksum of the rest of its contents, so that a flipped bit which leaves valid JSON
// counts as damage rather than as another account. One written before there were checksums has none and is taken as
// it stands.
Json Unsealed(Json json)
{
    if (!json.IsObject())
        return json;
    const Json* checksum = json.Find(ChecksumKey);
    if (!checksum)
        return json;
    const std::string expected = checksum->AsString();
    json.Remove(ChecksumKey);
    if (ChecksumOf(json) != expected)
        throw FormatError("The file does not match its checksum");
    return json;
}

Json Sealed(const Json& contents)
{
    Json sealed = contents;
    sealed.AsObject().emplace_back(std::string(ChecksumKey), ChecksumOf(contents));
    return sealed;
}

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
        const Json json = Json::Parse(text);
        read(Unsealed(json));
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

TwoCopies ReadKeptTwice(std::string_view name, const std::function<void(const Json&)>& read)
{
    const Files::Path file = PrivateFile(name);
    const Files::Path secondFile = SecondCopyOf(file);
    // The second copy is looked at first, so that `read` takes the first copy last whenever both are sound.
    const Copy second = ReadCopy(secondFile, read);
    const Copy first = ReadCopy(file, read);
    if (first.text)
    {
        // This makes the second copy of a file saved before there were two, and mends a damaged one, which would
        // otherwise fail the player on the day the first is damaged too. An intact one that differs is left as it is:
        // only a change that has been made on purpose is written over it.
        if (!second.text)
        {
            if (second.exists)
                SetAside(secondFile);
            Files::WriteText(secondFile, *first.text);
        }
        return TwoCopies::Read;
    }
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

void SetAsideKeptTwice(std::string_view name)
{
    const Files::Path file = PrivateFile(name);
    for (const Files::Path& copy : {file, SecondCopyOf(file)})
    {
        if (Files::Exists(copy))
            SetAside(copy);
    }
}

void WriteKeptTwice(std::string_view name, const Json& contents)
{
    const Files::Path file = PrivateFile(name);
    const std::string text = Sealed(contents).Dump(2);
    Files::WriteText(file, text);
    Files::WriteText(SecondCopyOf(file), text);
}

} // namespace device
