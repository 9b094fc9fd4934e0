#include "engine/widgets/Atlas.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Texture.h"

namespace engine
{

void AtlasSprite::Describe(Type<AtlasSprite>& type)
{
    type.Field("page", &AtlasSprite::page);
    type.Field("uv", &AtlasSprite::uv);
    type.Field("size", &AtlasSprite::size);
    type.Field("border", &AtlasSprite::border);
}

Atlas& Atlas::Shared()
{
    static RunState<Atlas> atlas;
    return *atlas;
}

void Atlas::Add(std::string name, const AtlasSprite& sprite)
{
    sprites[std::move(name)] = sprite;
}

const AtlasSprite* Atlas::Find(const std::string& name)
{
    // TODO(wire): read the sprite through Resources
    const auto entry = sprites.try_emplace(name).first;
    return entry->second ? &*entry->second : nullptr;
}

Handle<Texture> Atlas::Page(int page)
{
    // TODO(wire): load the page through Resources
    return pages[page];
}

} // namespace engine
