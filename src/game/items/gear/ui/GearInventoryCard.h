// A card of the gear inventory, and the cursor that marks the chosen one.
#pragma once

#include "game/items/gear/GearToken.h"
#include "game/ui/grids/DynamicContent.h"

namespace engine
{
class ScrollView;
} // namespace engine

namespace glimmets
{

class GearIcon;
class GearsInventoryMenu;
class HeroGearDetailMenu;
class HeroGearUpgradeStarContainer;
class UIButton;

class GearInventoryCursor : public Component
{
public:
    static void Describe(Type<GearInventoryCursor>& type);

    void SetActionDelegate(Callback onActionButtonPressed);
    void FollowCard(const Transform& toFollow);
    void CenterInScrollView(ScrollView& scrollView) const;

private:
    Handle<UIButton> actionButton;
};

class GearInventoryCard : public DynamicContent::Cell<GearTokenPtr>
{
public:
    static void Describe(Type<GearInventoryCard>& type);

    /// Takes the cursor, and has the gear compared with what is worn.
    void OnButtonPressed();
    /// Hiding lets go of the cursor only if this card took it last, wherever it sits now.
    void ShowCursor(bool show);
    void OnCursorButtonPressed();

private:
    /// A card drawn for other gear lets go of the cursor.
    void Show(const GearTokenPtr& token) override;
    void ReleaseIcon();

    /// One for each gear slot, so that each kind of piece can sit its own way.
    std::vector<Handle<Transform>> iconLocators;
    Handle<SceneObject> notificationBadge;
    Handle<HeroGearUpgradeStarContainer> starContainer;
    Handle<GearIcon> iconObject;
    Handle<GearsInventoryMenu> cursorProvider;
    Handle<GearInventoryCursor> cursor;
    Handle<HeroGearDetailMenu> detailMenu;
};

} // namespace glimmets
