/*
 * Counts the users of each texture and shader pair, and keeps one material for the pair until the
 * last user returns it.
 */
#include "game/ui/menus/MaterialManager.h"

namespace glimmets
{

Handle<Material> MaterialManager::GetMaterial(const Object& user, const Handle<Texture>& texture, const Shader& shader)
{
    // The first request for a pair creates an empty entry here, and its missing material is what
    // triggers the build.
    MaterialUsage& usage = values[{texture, &shader}];
    if (!usage.mat)
    {
        usage.mat = std::make_unique<Material>(shader);
        usage.mat->SetMainTexture(texture);
    }
    usage.users.Add(&user);
    return usage.mat.get();
}

void MaterialManager::ReturnMaterial(const Object& user, const Handle<Material>& mat)
{
    const auto found = mat ? values.find({mat->MainTexture(), &mat->GetShader()}) : values.end();
    if (found == values.end())
        return;
    found->second.users.Remove(&user);
    if (!found->second.users.IsEmpty())
        return;
    Retire(std::move(found->second.mat));
    values.erase(found);
}

} // namespace glimmets
