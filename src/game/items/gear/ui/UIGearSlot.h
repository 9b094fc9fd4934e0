// One of a hero's gear slots: a card on the gear tab, and the worn gear's model beside the hero on the stage.
#pragma once

#include "game/Prelude.h"
#include "game/items/gear/GearToken.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class GearIcon;

class HeroGearSlotCard : public Component
{
public:
    static void Describe(Type<HeroGearSlotCard>& type);

    /// Null for an empty slot.
    void Show(const GearTokenPtr& token, int gearSlot);

private:
    Handle<Label> gearName;
    Handle<Label> gearDescription;
    Handle<SceneObject> notifyUpgrade;
    Handle<SceneObject> emptyLabel;
    Handle<SceneObject> notifyAvailable;
};

class UIGearSlot : public Component
{
public:
    static void Describe(Type<UIGearSlot>& type);

    /// Makes the card and the model anew, from what the hero wears now.
    void Show(const std::string& actorName);
    void DestroyGearObjects();
    /// Empty while nothing is worn.
    Handle<GearIcon> GetIcon() const { return icon; }
    void OnGearSlotClick() { onGearSlotClickEvent(slot, equippedGearToken); }

    Event<int, GearTokenPtr> onGearSlotClickEvent;

private:
    void OnDisable() override;
    void SetUpGearIcon(const std::string& heroName);

    int slot = 1;
    std::string gearSlotCardPrefabLocation;
    Handle<Transform> slotLocator;
    GearTokenPtr equippedGearToken;
    Handle<HeroGearSlotCard> card;
    Handle<GearIcon> icon;
};

} // namespace glimmets
