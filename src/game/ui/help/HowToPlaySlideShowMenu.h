// A row of pictures on how to play, as the cells of a dynamic grid.
#pragma once

#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Texture;
class TextureWidget;
class TouchArea;
} // namespace engine

namespace glimmets
{

class HowToPlaySlide : public Component, public DynamicContent::ICellHandler
{
public:
    struct Data
    {
        static void Describe(Type<Data>& type);

        Handle<engine::Texture> Texture;
    };

    static void Describe(Type<HowToPlaySlide>& type);

    std::any Context() const override { return data; }
    void SetContext(const std::any& slide) override;
    Vector2 GetSizeForContext(const std::any& slide) const override;

private:
    Data data;
    Handle<TextureWidget> slideTexture;
    // Its size is the slide's.
    Handle<TouchArea> boxCollider;
};

class HowToPlaySlideShowMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    static void Describe(Type<HowToPlaySlideShowMenu>& type);

    // The grid fills itself.
    void Show(const MenuContext&) override {}

    int DataCount() const override { return static_cast<int>(orderedSlides.size()); }
    std::any GetDataForIndex(int index) const override { return orderedSlides.at(static_cast<size_t>(index)); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return slidePrefab->GetObject(); }

private:
    Handle<HowToPlaySlide> slidePrefab;
    std::vector<HowToPlaySlide::Data> orderedSlides;
};

} // namespace glimmets
