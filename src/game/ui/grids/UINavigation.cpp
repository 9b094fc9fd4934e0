/*
 * Builds a centred row of dots and moves the highlight between them. A tap goes from the dot's
 * OnClick through its parentNavigation to SelectPage, which raises OnDotClicked and then lights
 * the dot. SetPages rebuilds the row and ends by selecting page 0, so listeners hear of that too.
 * HighlightDot alone moves the light without raising the event.
 */
#include "game/ui/grids/UINavigation.h"

#include "game/fx/audio/SoundManager.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

REGISTER_TYPE(UINavigationDot, Component);
REGISTER_TYPE(UINavigation, Component);

void UINavigationDot::Describe(Type<UINavigationDot>& type)
{
    type.Field("background", &UINavigationDot::background);
    type.OptionalField("selectedSprite", &UINavigationDot::selectedSprite);
    type.Field("selectedColor", &UINavigationDot::selectedColor);
}

void UINavigationDot::Select(bool selected)
{
    if (!selectedSprite)
        return background->SetColor(selected ? selectedColor : Color::white);
    selectedSprite->GetObject().SetActive(selected);
    background->GetObject().SetActive(!selected);
}

void UINavigationDot::OnClick()
{
    SoundManager::Instance().PlayClick();
    if (parentNavigation)
        parentNavigation->SelectPage(id);
}

void UINavigation::Describe(Type<UINavigation>& type)
{
    type.Field("dotPrefab", &UINavigation::dotPrefab);
    type.Field("gridParent", &UINavigation::gridParent);
}

void UINavigation::SetPages(int count)
{
    dots.clear();
    UIUtils::ClearChildren(*gridParent);
    for (int i = 0; i < count; ++i)
        AddDot();
    gridParent->RepositionNow();
    // Shifts the row left by half the distance between its first and last dot: 5 dots with a
    // cellWidth of 20 give -(4 * 20) / 2 = -40.
    gridParent->GetTransform().SetLocalPosition({-float(count - 1) * gridParent->cellWidth / 2, 0, 0});
    SelectPage(0);
}

void UINavigation::AddDot()
{
    const auto dot = UIUtils::AddChild(*gridParent, dotPrefab)->GetComponent<UINavigationDot>();
    // Taken before the push_back, so ids start at 0 and match the index in dots.
    dot->id = int(dots.size());
    dot->SetName(fmt::format("dot{}", dot->id));
    dot->parentNavigation = this;
    dots.push_back(dot);
}

void UINavigation::SelectPage(int page)
{
    OnDotClicked(page, false);
    HighlightDot(page);
}

void UINavigation::HighlightDot(int index)
{
    if (selectedDot)
        selectedDot->Select(false);
    // An index outside the row still unlights the previous dot, and lights no other.
    if (index < 0 || index >= std::ssize(dots))
        return;
    selectedDot = dots[size_t(index)];
    selectedDot->Select(true);
}

} // namespace glimmets
