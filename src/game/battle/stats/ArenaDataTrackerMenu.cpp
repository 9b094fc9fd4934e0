/*
 * Builds the statistics screen from two templates: buttons that choose whose figures to show, and
 * rows with a counter's name and score. Show creates a button for all heroes and one for each
 * tracked hero, then fills the rows for all. Pressing a button sends its hero tag through the
 * delegate to SetDisplayMode, which rebuilds the rows from the tracker in the menu's context. Hide
 * clears both grids.
 */
#include "game/battle/stats/ArenaDataTrackerMenu.h"

#include "engine/core/Localization.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

void Empty(const Transform& grid)
{
    for (const Handle<Transform>& child : grid.Children())
        DestroyImmediate(child->GetObject());
}

} // namespace

REGISTER_TYPE(ArenaDataMenuItem, Component);
REGISTER_TYPE(ArenaDataDisplayModeButton, Component);
REGISTER_MENU(ArenaDataTrackerMenu, MenuBase, "UI/BattleStats/ArenaDataTrackerMenu");

void ArenaDataMenuItem::Describe(Type<ArenaDataMenuItem>& type)
{
    type.Field("leftLabel", &ArenaDataMenuItem::leftLabel);
    type.Field("rightLabel", &ArenaDataMenuItem::rightLabel);
}

void ArenaDataMenuItem::DisplayData(const std::string& name, int score)
{
    leftLabel->SetText(name);
    rightLabel->SetText(std::to_string(score));
}

void ArenaDataDisplayModeButton::Describe(Type<ArenaDataDisplayModeButton>& type)
{
    type.Field("portrait", &ArenaDataDisplayModeButton::portrait);
    type.Field("label", &ArenaDataDisplayModeButton::label);
    // OnChosen is private; this registration makes it reachable by name.
    type.Method("OnChosen", &ArenaDataDisplayModeButton::OnChosen);
}

// Leaves heroTag unset, so that OnChosen passes nothing, which SetDisplayMode takes as all heroes.
void ArenaDataDisplayModeButton::InitializeToAll(Handle<Texture> picture, OnSelected onSelected)
{
    selected = std::move(onSelected);
    portrait->SetMainTexture(picture);
    label->SetText(Localization::Get("ARENA_STATS_SHOW_ALL"));
}

void ArenaDataDisplayModeButton::InitializeToHero(const std::string& tag, OnSelected onSelected)
{
    // Kept for OnChosen, which hands it back to the menu as the hero to show.
    heroTag = tag;
    selected = std::move(onSelected);
    portrait->SetMainTexture(VAMAPI::GetAsset<Texture>(ActorUtils::GetPortraitPath(tag)));
    label->SetText(ActorUtils::GetLocalizedName(tag));
}

void ArenaDataTrackerMenu::Describe(Type<ArenaDataTrackerMenu>& type)
{
    type.Field("showAllTexture", &ArenaDataTrackerMenu::showAllTexture);
    type.Field("buttonTemplate", &ArenaDataTrackerMenu::buttonTemplate);
    type.Field("itemTemplate", &ArenaDataTrackerMenu::itemTemplate);
    type.Field("buttonGrid", &ArenaDataTrackerMenu::buttonGrid);
    type.Field("itemGrid", &ArenaDataTrackerMenu::itemGrid);
    type.Method("Close", &ArenaDataTrackerMenu::Close);
}

void ArenaDataTrackerMenu::Show(const MenuContext&)
{
    const ArenaDataDisplayModeButton::OnSelected onSelected{this, &ArenaDataTrackerMenu::SetDisplayMode};
    // Those who fought, whatever the squad is now.
    const std::vector<std::string> heroes = Require(ContextAs<Context>()->dataTracker, "data tracker").Heroes();
    // Without heroes there is nothing to choose between, so no button is made at all; the rows are
    // still filled.
    if (!heroes.empty())
        Instantiate(buttonTemplate, buttonGrid)->InitializeToAll(showAllTexture, onSelected);
    for (const std::string& hero : heroes)
        Instantiate(buttonTemplate, buttonGrid)->InitializeToHero(hero, onSelected);
    SetDisplayMode(std::nullopt);
}

MenuContext ArenaDataTrackerMenu::Hide()
{
    // Both grids are emptied, because Show only adds to them and would otherwise repeat the
    // buttons when the menu is shown again.
    Empty(*buttonGrid);
    Empty(*itemGrid);
    return MenuBase::Hide();
}

void ArenaDataTrackerMenu::SetDisplayMode(const OptionalText& heroTag)
{
    // The rows of the previous choice go first, or the new ones would be appended below them.
    Empty(*itemGrid);
    const ArenaDataTracker& tracker = Require(ContextAs<Context>()->dataTracker, "data tracker");
    // One row for each value of the enumeration, also for a score of 0; a value added there shows
    // up here without further work.
    for (const TrackableIndex index : EnumValues<TrackableIndex>())
    {
        // The lookup by tag throws for an unknown hero; the tags on the buttons come from the same
        // tracker's Heroes(), so they are found.
        const int score = heroTag ? tracker.GetIndexScore(index, *heroTag) : tracker.GetIndexScore(index);
        Instantiate(itemTemplate, itemGrid)->DisplayData(EnumName(index), score);
    }
}

void ArenaDataTrackerMenu::Close()
{
    MenuManager::Instance().Pop();
}

} // namespace glimmets
