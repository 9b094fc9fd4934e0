// The squad editor: a tap in the list puts a hero into the first free slot, and a tap on a slot takes it out. Edits
// reach the squad's record at once, and are saved together when the editor goes.
#pragma once

#include "game/heroes/SquadProfileData.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class UIHeroSelect;
class UIHeroSquadSelect;

struct HeroSquadPanelContextData : MenuContextData
{
    HeroSquadPanelContextData(ESquadIndex squadToEdit, int heroSlotCount)
        : heroSlotCount(heroSlotCount), squadToEdit(squadToEdit)
    {
    }

    int heroSlotCount;
    ESquadIndex squadToEdit;
};

class HeroSquadPanel : public MenuBase
{
public:
    static void Describe(Type<HeroSquadPanel>& type);
    /// What the squad's leader does for it, or why there is nothing.
    static std::string LeaderAbilityText(ESquadIndex squadIndex);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnSortButtonClick();
    void SquadHeroSelected(ESquadIndex teamID, int slot);
    void OnListHeroSelected(const std::string& heroTag);

private:
    void OnDestroy() override;
    /// The window closing with the editor open: the edit is saved now, while the queue still gets a moment to send it.
    void OnApplicationQuit() override;
    void ShowLeaderAbility();
    /// The list marks the heroes that the squad holds, so that a tap on one is not taken for a mistake.
    void MarkSquadInList();

    Handle<UIHeroSelect> heroSelect;
    Handle<UIHeroSquadSelect> squadSelect;
    Handle<Label> leaderAbilityDescription;
    bool squadsEdited = false;
};

} // namespace glimmets
