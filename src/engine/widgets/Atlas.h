// The interface's sprites. They share one set of names and a few large textures, so that they draw together.
#pragma once

#include "engine/core/Handle.h"
#include "engine/widgets/layout/Placement.h"

namespace engine
{
class Texture;

struct AtlasSprite
{
    static void Describe(Type<AtlasSprite>& type);

    int page = 0;
    Rect uv;
    /// The natural size, in interface units.
    Vector2 size;
    /// The edges that keep their size when the sprite is stretched.
    Insets border;

    bool IsSliced() const { return border.Total().x > 0 || border.Total().y > 0; }
};

class Atlas
{
public:
    /// Each sprite is a part of this resource, and so is each page, by its number.
    static constexpr std::string_view ResourcePath = "UI/Atlas";

    static Atlas& Shared();

    void Add(std::string name, const AtlasSprite& sprite);
    /// Null for an unknown name.
    const AtlasSprite* Find(const std::string& name);
    Handle<Texture> Page(int page);

private:
    std::unordered_map<std::string, std::optional<AtlasSprite>> sprites;
    std::map<int, Handle<Texture>> pages;
};

} // namespace engine
