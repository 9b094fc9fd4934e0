// A developer's screen that lists every counter of the battle, for all heroes or for one.
#pragma once

#include "game/Texts.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class Texture;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class ArenaDataTracker;

class ArenaDataMenuItem : public Component
{
public:
    static void Describe(Type<ArenaDataMenuItem>& type);

    void DisplayData(const std::string& name, int score);

private:
    Handle<Label> leftLabel;
    Handle<Label> rightLabel;
};

// Reports a choice but changes nothing itself; the menu that supplied the delegate does the work.
class ArenaDataDisplayModeButton : public Component
{
public:
    // Gets the hero's tag, or nothing for all heroes.
    using OnSelected = Delegate<void(const OptionalText&)>;

    static void Describe(Type<ArenaDataDisplayModeButton>& type);

    void InitializeToAll(Handle<Texture> picture, OnSelected onSelected);
    void InitializeToHero(const std::string& tag, OnSelected onSelected);

private:
    void OnChosen() { selected(heroTag); }

    Handle<TextureWidget> portrait;
    Handle<Label> label;
    // Unset on the button for all heroes.
    OptionalText heroTag;
    OnSelected selected;
};

class ArenaDataTrackerMenu : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        // Must be set before the menu is shown: both Show and SetDisplayMode require it.
        std::shared_ptr<ArenaDataTracker> dataTracker;
    };

    static void Describe(Type<ArenaDataTrackerMenu>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    float GetSecondsUntilTokenClean() const override { return -1; }

private:
    // Replaces all rows; without a tag each score is the sum over the heroes.
    void SetDisplayMode(const OptionalText& heroTag);
    void Close();

    Handle<Texture> showAllTexture;
    // Copied into buttonGrid once for all heroes and once for each hero.
    Handle<ArenaDataDisplayModeButton> buttonTemplate;
    // Copied into itemGrid for each counter, anew at each change of the display mode.
    Handle<ArenaDataMenuItem> itemTemplate;
    Handle<Transform> buttonGrid;
    Handle<Transform> itemGrid;
};

} // namespace glimmets
