// How packed textures, meshes and materials become assets.
#include "engine/assets/AssetLoader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine
{
namespace
{

std::shared_ptr<Texture> LoadTexture(const AssetData& data)
{
    auto texture = std::make_shared<Texture>();
    // The reader is passed on with the bytes, so that the texture can read them again later.
    texture->Unpack(AsBytes(data.bytes), data.reread);
    return texture;
}

// Mesh::Unpack throws for damaged data and nothing here catches it, so the caller gets the error
// and no half-filled mesh.
std::shared_ptr<Mesh> LoadMesh(const AssetData& data)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->Unpack(AsBytes(data.bytes), data.reread);
    return mesh;
}

std::shared_ptr<Material> LoadMaterial(const AssetData& data)
{
    const Json source = data.AsJson();
    auto material = std::make_shared<Material>();
    material->Read(source);
    material->SetMainTexture(FromJson<Handle<Texture>>(source["texture"]));
    return material;
}

// Each of these pairs the name of a kind of asset with the function that builds it from its data.
const AssetLoader<Texture> textureLoader{"texture", LoadTexture};
const AssetLoader<Mesh> meshLoader{"mesh", LoadMesh};
const AssetLoader<Material> materialLoader{"material", LoadMaterial};

} // namespace
} // namespace engine
