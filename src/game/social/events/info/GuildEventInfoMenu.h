/*
 * Declares a menu that is also the data source of its own grid. The grid can ask for a count, and
 * for the data and prefab of an index, and all of these answers come from one list of entries.
 * Prefab and data sit in the same entry, so they cannot drift apart.
 */
#pragma once

#include "engine/widgets/TextureWidget.h"
#include "game/social/events/GuildEvent.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/grids/GridEntry.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// Explains the running event: its story, what the ranks win, and what its items are for.
class GuildEventInfoMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    struct Context : MenuContextData
    {
        explicit Context(GuildEventPtr guildSummary = {}) : GuildSummary(std::move(guildSummary)) {}

        // Handed to the store row alone, and may be null. The event on screen comes from the
        // manager instead.
        GuildEventPtr GuildSummary;
    };

    static void Describe(Type<GuildEventInfoMenu>& type);

    /// Gives way to the menu beneath when there has never been an event.
    Routine OnPrepare(MenuContext contextData, Callback doAbort) override;
    void Show(const MenuContext& contextData) override;
    // Gives back the context in use, including the empty one that Show makes when it gets none.
    MenuContext Hide() override { return context; }

    int DataCount() const override { return static_cast<int>(entries.size()); }
    // An index outside the list throws, here and for the prefab.
    std::any GetDataForIndex(int index) const override { return entries.at(index).Context; }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override { return entries.at(index).Prefab; }

private:
    void OnDestroy() override;
    void Redraw();
    void AddItemCard(const std::string& itemId, std::string_view hintLocKey);

    Handle<TextureWidget> bannerTexture;
    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> dynamidGrid;
    Handle<SceneObject> introCardPrefab;
    Handle<SceneObject> rewardHeaderPrefab;
    Handle<SceneObject> rewardTierPrefab;
    Handle<SceneObject> alertCardPrefab;
    Handle<SceneObject> currencyDetailsCardPrefab;
    Handle<SceneObject> storeCardPrefab;
    std::shared_ptr<Context> context;
    // Chosen in OnPrepare and kept for later redraws, so the screen stays with one event.
    GuildEventPtr event;
    std::vector<DynamicContent::Entry> entries;
};

} // namespace glimmets
