#include "engine/widgets/Atlas.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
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
    const auto [entry, isNew] = sprites.try_emplace(name);
    if (isNew && !name.empty())
        if (const auto record = Resources::Load<TextAsset>(fmt::format("{}#{}", ResourcePath, name)))
            entry->second = FromJson<AtlasSprite>(Json::Parse(record->Text()));
    return entry->second ? &*entry->second : nullptr;
}

Handle<Texture> Atlas::Page(int page)
{
    Handle<Texture>& texture = pages[page];
    if (!texture)
        texture = Resources::Load<Texture>(fmt::format("{}#{}", ResourcePath, page));
    return texture;
}

} // namespace engine
