/*
 * Searches for assets across the built-in archives and the open bundles. Load, LoadAll, Exists and
 * Paths look at the built-in stores alone, while Resolve, scene loading and Census include bundles
 * too. The built-in list is opened on first use, and its order decides which store wins when
 * several hold the same id. At startup the file also installs itself as the source for references
 * between assets, for scenes and for localized texts.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

namespace engine::Resources
{
namespace
{

using Stores = std::vector<std::shared_ptr<AssetStore>>;

struct State
{
    std::filesystem::path folder;
    // Without a value, the content archive has not been looked for yet; an empty list means that
    // there are no built-in stores.
    std::optional<Stores> builtIn;
    std::vector<std::weak_ptr<AssetStore>> bundles;
};

RunState<State> state;

Stores& BuiltIn()
{
    if (!state->builtIn)
    {
        Stores stores;
        // A missing file is remembered as an empty list and not looked for again until the content
        // folder is set.
        if (const auto file = ContentFolder() / fileName; std::filesystem::exists(file))
            stores.push_back(std::make_shared<AssetStore>(Archive::Open(file)));
        // Assigned last, so if opening throws, the next call tries again.
        state->builtIn = std::move(stores);
    }
    return *state->builtIn;
}

Stores Everything()
{
    // The copy shares ownership of the stores, so a bundle unloaded during a search stays alive
    // until the search ends. Built-in stores come first and win over bundles.
    Stores stores = BuiltIn();
    for (const std::weak_ptr<AssetStore>& bundle : state->bundles)
    {
        if (std::shared_ptr<AssetStore> open = bundle.lock())
            stores.push_back(std::move(open));
    }
    return stores;
}

Object* LoadFrom(const Stores& stores, std::string_view id, const ReferenceType& wanted)
{
    for (const auto& store : stores)
    {
        if (Object* object = store->Load(id, wanted))
            return object;
    }
    return nullptr;
}

Object* ResolveReference(const std::string& path, const std::type_info& type)
{
    // Everything but a scene object type counts as an asset here, and the condition accepts
    // whatever object has the right type.
    return Resolve(path, {type, type != typeid(SceneObject), [](Object&) { return true; }});
}

Json ReadScene(const std::string& name)
{
    for (const auto& store : Everything())
    {
        if (std::optional<Json> scene = store->ReadScene(AssetBundle::WithoutRoot(name)))
            return std::move(*scene);
    }
    throw KeyNotFoundError(fmt::format("There is no scene '{}' in the resources or an open bundle", name));
}

std::optional<std::string> ReadTexts(const std::string& path)
{
    const Handle<TextAsset> texts = Load<TextAsset>(path);
    return texts ? std::optional(texts->Text()) : std::nullopt;
}

// The constant exists for its initializer, which installs the three hooks; nothing reads its
// value.
[[maybe_unused]] const bool isInstalled = [] {
    SetAssetResolver(ResolveReference);
    Scenes::SetSource(ReadScene);
    Localization::SetSourceReader(ReadTexts);
    return true;
}();

} // namespace

std::filesystem::path ContentFolder()
{
    return state->folder.empty() ? Platform::ProgramFolder() / "content" : state->folder;
}

void SetContentFolder(std::filesystem::path folder)
{
    state->folder = std::move(folder);
    // Drops the stores, mounted archives included, and the next use opens the archive in the new
    // folder. Archives must therefore be mounted after the folder is set.
    state->builtIn.reset();
}

void Mount(Archive archive)
{
    // BuiltIn opens the content archive first if need be. Inserting at the front lets the newest
    // mount win over earlier ones and over the content archive.
    BuiltIn().insert(BuiltIn().begin(), std::make_shared<AssetStore>(std::move(archive)));
}

void UnmountAll()
{
    // An empty list rather than no value, or the next use would open the content archive again.
    state->builtIn = Stores();
}

bool Exists(std::string_view id)
{
    return std::ranges::any_of(BuiltIn(), [&](const auto& store) { return store->Contains(id); });
}

std::map<std::string, std::pair<int, std::uint64_t>> Census()
{
    std::map<std::string, std::pair<int, std::uint64_t>> census;
    // Sums over the stores, so an asset made separately in two of them counts twice.
    for (const auto& store : Everything())
        for (const auto& [kind, made] : store->Census())
        {
            census[kind].first += made.first;
            census[kind].second += made.second;
        }
    return census;
}

std::vector<std::string> Paths(std::string_view folder)
{
    std::vector<std::string> paths;
    for (const auto& store : BuiltIn())
        std::ranges::move(store->Paths(folder), std::back_inserter(paths));
    return paths;
}

Object* Load(std::string_view id, const ReferenceType& wanted)
{
    return LoadFrom(BuiltIn(), id, wanted);
}

std::vector<Object*> LoadAll(std::string_view id, const ReferenceType& wanted)
{
    std::vector<Object*> objects;
    // Every store contributes, so an asset in a mounted archive is listed along with the one it
    // takes precedence over in Load.
    for (const auto& store : BuiltIn())
        std::ranges::copy(store->LoadAll(id, wanted), std::back_inserter(objects));
    return objects;
}

Object* Resolve(std::string_view id, const ReferenceType& wanted)
{
    return LoadFrom(Everything(), id, wanted);
}

void AddBundle(std::weak_ptr<AssetStore> store)
{
    // Closed bundles leave expired pointers behind, which are cleared out here. The rest keep the
    // order of opening, so the bundle opened first is searched first.
    std::erase_if(state->bundles, [](const auto& bundle) { return bundle.expired(); });
    state->bundles.push_back(std::move(store));
}

} // namespace engine::Resources
