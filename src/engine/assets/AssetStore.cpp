/*
 * Turns archive entries into objects on demand and keeps them in slots, one for each entry that
 * was asked for. Load picks the candidates for an id, rules out unsuitable kinds, makes the object
 * if its slot is empty and lets the object select the wanted part of itself. Assets may refer to
 * each other in a circle, which the slot's loading flag and the announce callback resolve. Scenes
 * take another way: they are handed out as JSON and occupy no slot.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetPath.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
namespace
{

bool IsScene(const Archive::Entry& entry)
{
    return entry.kind == "scene";
}

/// Spares making an asset that cannot be what is wanted.
bool MayBe(const Archive::Entry& entry, const ReferenceType& wanted)
{
    // Scenes are ruled out first because AssetKind::Get throws for a kind without a loader.
    if (IsScene(entry))
        return false;
    const bool isTemplate = AssetKind::Get(entry.kind).type == typeid(SceneObject);
    // A wanted asset type rules out templates, and any other type rules out everything but
    // templates. Plain Object accepts both.
    return wanted.type == typeid(Object) || wanted.isAsset != isTemplate;
}

} // namespace

Object* AssetStore::Load(std::string_view id, const ReferenceType& wanted)
{
    std::vector<const Archive::Entry*> entries = archive.Find(id);
    const std::type_info& likeliest = wanted.type == typeid(Object) ? typeid(SceneObject) : wanted.type;
    // Several entries can share a path. The kind that makes the wanted type is tried first, or a
    // template when any object will do; the rest keep their archive order.
    std::ranges::stable_partition(
        entries, [&](const Archive::Entry* e) { return !IsScene(*e) && AssetKind::Get(e->kind).type == likeliest; });
    for (const Archive::Entry* entry : entries)
    {
        if (Object* object = Load(*entry, wanted))
            return object;
    }
    return nullptr;
}

std::vector<Object*> AssetStore::LoadAll(std::string_view id, const ReferenceType& wanted)
{
    std::vector<Object*> objects;
    for (const Archive::Entry* entry : archive.FindAll(id))
    {
        if (Object* object = Load(*entry, wanted))
            objects.push_back(object);
    }
    return objects;
}

Object* AssetStore::Load(const Archive::Entry& entry, const ReferenceType& wanted)
{
    if (!MayBe(entry, wanted))
        return nullptr;
    // Loading may add further slots through nested loads. References into a std::map survive that,
    // so the slot stays valid throughout.
    Slot& slot = slots[&entry];
    // An entry that is already loading is not started again. A circular reference gets the
    // announced object, or null if nothing has been announced yet.
    if (!slot.object && !slot.isLoading)
        Make(entry, slot);
    return slot.object ? slot.object->Select(wanted) : nullptr;
}

void AssetStore::Make(const Archive::Entry& entry, Slot& slot)
{
    slot.isLoading = true;
    try
    {
        const auto announce = [&slot](Object& object) { slot.object = object; };
        // The store outlives what it makes, and its archive stays open as long as the store.
        const auto reread = [this, &entry] { return archive.Read(entry); };
        slot.owner = AssetKind::Get(entry.kind).load({entry.path, archive.Read(entry), announce, reread});
    }
    catch (const std::exception& error)
    {
        // Clearing the slot removes an announced but unfinished object and the loading flag, so a
        // later Load tries afresh.
        slot = {};
        throw FormatError(fmt::format("Cannot load {}: {}", entry.path, error.what()));
    }
    slot.isLoading = false;
    // Needed for loaders that announce nothing. If the loader returned null, the slot stays empty
    // and the next Load runs it again.
    slot.object = slot.owner.get();
    if (slot.object && slot.object->Name().empty())
        slot.object->SetName(std::string(AssetPath::Name(entry.path)));
}

std::vector<std::string> AssetStore::Paths(std::string_view folder) const
{
    std::vector<std::string> paths;
    for (const Archive::Entry* entry : archive.FindAll(folder))
    {
        // Entries with the same path follow one another in the sorted index, so comparing with the
        // last one is enough to drop repeats.
        if (AssetPath::Main(entry->path) == entry->path && (paths.empty() || paths.back() != entry->path))
            paths.push_back(entry->path);
    }
    return paths;
}

std::map<std::string, std::pair<int, std::uint64_t>> AssetStore::Census() const
{
    std::map<std::string, std::pair<int, std::uint64_t>> census;
    for (const auto& [entry, slot] : slots)
        if (slot.object)
        {
            auto& [count, bytes] = census[entry->kind];
            ++count;
            bytes += entry->size;
        }
    return census;
}

std::vector<std::string> AssetStore::ScenePaths() const
{
    std::vector<std::string> paths;
    for (const Archive::Entry& entry : archive.Entries())
    {
        if (IsScene(entry))
            paths.push_back(entry.path);
    }
    return paths;
}

std::optional<Json> AssetStore::ReadScene(std::string_view id) const
{
    const std::string key = AssetPath::Key(AssetPath::WithoutExtension(id));
    // Full paths are compared in a first round over all entries, so "Arena" finds a scene at that
    // path even if "Old/Arena" is stored before it.
    for (const bool byName : {false, true})
    {
        for (const Archive::Entry& entry : archive.Entries())
        {
            if (IsScene(entry) && AssetPath::Key(byName ? AssetPath::Name(entry.path) : entry.path) == key)
                return Json::Parse(archive.Read(entry), entry.path);
        }
    }
    return std::nullopt;
}

} // namespace engine
