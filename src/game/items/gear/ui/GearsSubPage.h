// One page of the gear inventory: a card for each unit of a slot's gear that nobody wears.
#pragma once

#include "game/items/gear/GearToken.h"
#include "game/ui/grids/DynamicContent.h"

namespace engine
{
class ScrollView;
} // namespace engine

namespace glimmets
{

class DynamicGrid;

class GearsSubPage : public Component, public DynamicContent::ICellHandler, public DynamicContent::IDataSource
{
public:
    /// Outlasts the page objects, which are recycled.
    struct ContextData
    {
        explicit ContextData(int slot) : slot(slot) {}

        int slot;
        std::vector<GearTokenPtr> content;
        std::optional<float> SavedScrollPosition;
    };

    static void Describe(Type<GearsSubPage>& type);

    std::any Context() const override { return context; }
    void SetContext(const std::any& data) override;
    Vector2 GetSizeForContext(const std::any& data) const override;

    int DataCount() const override { return context ? int(context->content.size()) : 0; }
    std::any GetDataForIndex(int index) const override { return context->content.at(size_t(index)); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return cardPrefab; }

    void ReloadData();

private:
    void PreserveContext();

    Handle<SceneObject> cardPrefab;
    Handle<SceneObject> emptyNotice;
    Handle<DynamicGrid> dynamicGrid;
    Handle<ScrollView> scrollView;
    std::shared_ptr<ContextData> context;
};

} // namespace glimmets
