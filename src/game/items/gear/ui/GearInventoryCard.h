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

private:
    void Show(const GearTokenPtr& token) override;

    Handle<Transform> iconLocator;
    Handle<HeroGearUpgradeStarContainer> starContainer;
};

} // namespace glimmets
