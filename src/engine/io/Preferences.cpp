/*
 * Keeps the preferences as one Json object in memory, loaded by the first call that needs a value.
 * Setters only mark the store as changed; SaveWhenDue, run at the end of the frame, calls Save,
 * which writes the whole object. Unload drops the store, and the next access loads it afresh.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FrameLoop.h"

namespace engine::Preferences
{
namespace
{

// Counted only while changes wait: at 60 frames a second, a change is written about a second
// later.
constexpr int FramesBetweenSaves = 60;

struct Store
{
    Files::Path file;
    Json values;
    bool changed = false;
    int framesUnsaved = 0;
    // Set while writes keep failing, so that only the first failure in a row is logged.
    bool failing = false;
};

std::optional<Store> loaded;
RunState<Event<>> storageFull;

Json ReadValues(const Files::Path& file)
{
    try
    {
        if (Files::Exists(file))
            return Json::Parse(Files::ReadText(file), file.string()).AsObject();
    }
    catch (const Error& error)
    {
        Log::Warning(fmt::format("Ignoring the damaged preferences in '{}': {}", file.string(), error.what()));
    }
    return Json::Object();
}

Store& Loaded()
{
    if (!loaded)
    {
        const Files::Path file = Platform::DataFolder() / "preferences.json";
        loaded = Store{file, ReadValues(file)};
    }
    return *loaded;
}

const Json& Get(std::string_view key)
{
    // Looks up through a const reference, so that asking for a missing key cannot add it.
    return std::as_const(Loaded().values)[key];
}

void Set(std::string_view key, Json value)
{
    // GetInt answers only for Int32, so a value that changes its kind must be stored even if it
    // compares equal.
    if (Get(key).GetKind() == value.GetKind() && Get(key) == value)
        return;
    Loaded().values[key] = std::move(value);
    Loaded().changed = true;
}

// A dragged slider changes a value every frame, and each write waits for the disk.
void SaveWhenDue()
{
    // Tests `loaded` directly rather than calling Loaded(), so that idle frames never read the
    // file.
    if (loaded && loaded->changed && (++loaded->framesUnsaved >= FramesBetweenSaves || FrameLoop::QuitRequested()))
        Save();
}

const FrameSystem autoSave(FramePhase::EndOfFrame, SaveWhenDue);
const ResetHook unloadOnReset(Unload);

} // namespace

bool HasKey(std::string_view key)
{
    return Loaded().values.Contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Get(key).IsString() ? Get(key).AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback)
{
    return Get(key).GetKind() == Json::Kind::Int32 ? Get(key).AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    return Get(key).IsNumber() ? Get(key).AsFloat() : fallback;
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, value);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void DeleteKey(std::string_view key)
{
    // Combined with |= so that removing a key that is not there keeps an earlier unsaved change
    // marked.
    Loaded().changed |= Loaded().values.Remove(key);
}

void DeleteAll()
{
    Loaded().values = Json::Object();
    Loaded().changed = true;
}

void Save()
{
    if (!loaded || !loaded->changed)
        return;
    // Reset before the attempt, so that a failed write is tried again after another 60 frames and
    // not on each one.
    loaded->framesUnsaved = 0;
    try
    {
        Files::WriteText(loaded->file, loaded->values.Dump(2));
        // Reached only when the write succeeded; after a failure `changed` stays set and the
        // values wait for the next try.
        loaded->changed = false;
        loaded->failing = false;
    }
    catch (const IoError& error)
    {
        // Settings are worth less than the battle that changed them, which must play on.
        if (std::exchange(loaded->failing, true))
            return;
        Log::Warning(fmt::format("The preferences stay unsaved for now: {}", error.what()));
        if (dynamic_cast<const StorageFullError*>(&error))
            storageFull->RaiseGuarded();
    }
}

Event<>& StorageFull()
{
    return *storageFull;
}

void Unload()
{
    // Clears `failing` and the frame count along with the values.
    loaded.reset();
}

} // namespace engine::Preferences
