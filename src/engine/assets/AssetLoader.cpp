/*
 * Keeps the table that maps an asset kind to the function that makes it, and registers the kinds
 * "template" and "data". Loaders enter themselves while constants are initialized, and the store
 * looks them up by the kind written in the archive.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/core/Lifetime.h"
#include "engine/scene/Templates.h"

namespace engine
{
namespace
{

using Kinds = std::map<std::string, AssetKind>;

/// The world owns a template; the pointer only decides when it is destroyed.
std::shared_ptr<SceneObject> ReadTemplate(const AssetData& data)
{
    const Handle<SceneObject> root = Templates::Build(data.AsJson(), data.announce);
    return {root.Get(), [root](SceneObject*) { DestroyImmediate(root); }};
}

const AssetLoader<SceneObject> templateLoader{"template", ReadTemplate};
const AssetLoader<Asset> dataLoader{"data", ReadDataAsset};

} // namespace

void AssetKind::Add(const std::string& name, AssetKind kind)
{
    // emplace leaves an existing entry alone, so a duplicate is reported instead of replacing the
    // first loader. Thrown while constants are initialized, the error ends the program.
    if (!Immortal<Kinds>().emplace(name, std::move(kind)).second)
        throw InvalidOperationError("Two loaders for assets of the kind " + name);
}

const AssetKind& AssetKind::Get(const std::string& name)
{
    const auto found = Immortal<Kinds>().find(name);
    if (found == Immortal<Kinds>().end())
        throw NotSupportedError(fmt::format("There is no loader for assets of the kind '{}'", name));
    return found->second;
}

std::shared_ptr<Asset> ReadDataAsset(const AssetData& data)
{
    const Json json = data.AsJson();
    const auto& [className, fields] = json.AsObject().at(0);
    const TypeInfo& type = TypeRegistry::Get(className);
    std::shared_ptr<Asset> asset = type.Create<Asset>();
    // Must come before the fields are read: if A refers to B and B back to A, B can then find the
    // unfinished A.
    if (data.announce)
        data.announce(*asset);
    ReadContext context;
    context.strict = true;
    // Casting to void* yields the address of the whole object, which may differ from that of its
    // Asset base.
    type.Read(dynamic_cast<void*>(asset.get()), fields, context);
    return asset;
}

} // namespace engine
