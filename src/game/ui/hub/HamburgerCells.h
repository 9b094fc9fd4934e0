// The rows of the side menu, and the items that they show.
#pragma once

#include "game/ui/grids/DynamicContent.h"

namespace engine
{
class Label;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class ActionableBadge;

struct HamburgerHeaderItem
{
    std::string Title;
};

struct HamburgerButtonItem
{
    /// Asked again every second, so that it can count down.
    std::function<std::string()> TitleFunc;
    std::string Icon;
    Callback OnPress;
    /// The hints that its badge shows; empty for none.
    std::string ActionablePath;
};

class HamburgerHeader : public DynamicContent::Cell<HamburgerHeaderItem>
{
public:
    using Item = HamburgerHeaderItem;

    static void Describe(Type<HamburgerHeader>& type);

private:
    void Show(const Item& shown) override;

    Handle<Label> title;
};

class HamburgerButton : public DynamicContent::Cell<HamburgerButtonItem>
{
public:
    using Item = HamburgerButtonItem;

    static void Describe(Type<HamburgerButton>& type);

    /// Closes the side menu, then does what the item says.
    void OnPressed();

private:
    static constexpr float refreshFrequency = 1;

    void Show(const Item& shown) override;
    void Update() override;
    void ShowTitle();

    Handle<Label> title;
    Handle<SpriteWidget> icon;
    Handle<ActionableBadge> actionableBadge;
    float refreshTimer = 0;
};

} // namespace glimmets
