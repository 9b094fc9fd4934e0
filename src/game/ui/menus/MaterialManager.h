// Lets widgets that draw one texture with one shader share a material, for as long as any of them uses it.
#pragma once

#include "engine/render/Material.h"
#include "game/foundation/Singleton.h"
#include "game/ui/menus/RequestList.h"

namespace glimmets
{

class MaterialManager : public Singleton<MaterialManager>
{
public:
    // Each request is given back on its own.
    Handle<Material> GetMaterial(const Object& user, const Handle<Texture>& texture, const Shader& shader);
    // The material is looked up by its present texture and shader, and is freed with its last user.
    void ReturnMaterial(const Object& user, const Handle<Material>& mat);

private:
    struct MaterialUsage
    {
        RequestList users;
        std::unique_ptr<Material> mat;
    };

    std::map<std::pair<Handle<Texture>, const Shader*>, MaterialUsage> values;
};

} // namespace glimmets
