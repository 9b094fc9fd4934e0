// Manages one gear slot of a hero, over the hero screen and under the gear inventory: it shows what is worn there and
// what is being compared with it, and equips. The hero's actor changes only once the server has agreed.
#pragma once

#include "game/items/gear/GearToken.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

struct BasicResponsePayload;
class Actor;
class HeroDetailMenu;
class HeroGearComparePanel;
class HeroGearEquippedPanel;
class HeroGearPanel;

class HeroGearDetailMenu : public MenuBase
{
public:
    struct HeroGearDetailContext : MenuContextData
    {
        int slot = 1;
        GearTokenPtr tokenEquippedGear;
        std::string heroTag;
        /// Use `Hero()`, which finds the hero again once this one has left the stage.
        Handle<Actor> actor;
        Handle<HeroGearPanel> gearPanel;
    };

    static void Describe(Type<HeroGearDetailMenu>& type);
    /// The hero that the portal stage shows, which `held` names until it leaves the stage: another hero screen shown
    /// over these menus puts a new one there when it closes, or none. Keeps `held` up to date; null while the stage
    /// shows some other hero.
    static Handle<Actor> HeroOnStage(Handle<Actor>& held, const std::string& heroTag);

    const std::string& HeroTag() const { return heroName; }
    Handle<Actor> Hero() const { return HeroOnStage(context->actor, heroName); }

    void Show(const MenuContext& menuContext) override;
    MenuContext Hide() override;
    void OnBroughtBack() override { ChangeSlotAndUpdatePanels(context->slot); }

    void DisplayComparePanel(const GearTokenPtr& token);
    void DestroyComparePanel();
    /// Asks first what is to become of the gear that is worn in the token's slot.
    void EquipGearToken(const GearTokenPtr& token);
    void UnequipGearToken(const GearTokenPtr& token);
    /// Shows what the hero now wears in that slot, and ends any comparison.
    void ChangeSlotAndUpdatePanels(int slot);
    /// After any change to the player's gear.
    void RefreshMenusAndSlots(int slot);
    void RefreshGearPanel();

private:
    void DisplayEquippedPanel();
    Routine AnimateComparePanel(GearTokenPtr token);
    void CreateNewPanel(const GearTokenPtr& token);
    int GetIconPositionSelected() const;
    void InspectSlot(int position);
    void SetIconAnimations();
    void OnEquipDestroyConfirmed(const GearTokenPtr& token, const GearTokenPtr& worn);
    void OnEquipUnequipConfirmed(const GearTokenPtr& token, const GearTokenPtr& worn);
    /// The completion of a request to put `token` on in place of `worn`; either may be null.
    Delegate<void(const BasicResponsePayload&)> WearOnSuccess(const GearTokenPtr& token, const GearTokenPtr& worn);
    void OnGearChanged(int slot, bool equipped);
    Routine ShowFX();

    Handle<HeroGearEquippedPanel> heroGearEquipPanelPrefab;
    Handle<HeroGearEquippedPanel> heroGearEquippedPanel;
    Handle<HeroGearComparePanel> heroGearComparePrefab;
    Handle<HeroGearComparePanel> heroGearComparePanel;
    std::string equipFXPrefabLocation;
    Handle<Transform> fxLocator;
    float playFXDelayTime = 0.2f;
    float comparePanelOutDelay = 0.2f;
    std::string heroName;
    RunningRoutine comparing;
    std::shared_ptr<HeroGearDetailContext> context;
};

} // namespace glimmets
