// A row of page dots with the current page's dot lit; a tap on a dot chooses its page.
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "game/ui/grids/UIGrid.h"

namespace glimmets
{

class UINavigation;

class UINavigationDot : public Component, public TouchReceiver
{
public:
    static void Describe(Type<UINavigationDot>& type);

    using Component::Select;
    void Select(bool selected);
    void OnClick() override;

    int id = 0;
    Handle<UINavigation> parentNavigation;
    Handle<SpriteWidget> background;
    /// Without one, the background takes the selected colour.
    Handle<SpriteWidget> selectedSprite;
    Color selectedColor{0, 1, 0, 1};
};

class UINavigation : public Component
{
public:
    static void Describe(Type<UINavigation>& type);

    void SetPages(int count);
    void AddDot();
    void SelectPage(int page);
    void HighlightDot(int index);

    Handle<SceneObject> dotPrefab;
    Handle<UIGrid> gridParent;
    /// The page, and whether to go there at once.
    Event<int, bool> OnDotClicked;

private:
    Handle<UINavigationDot> selectedDot;
    std::vector<Handle<UINavigationDot>> dots;
};

} // namespace glimmets
