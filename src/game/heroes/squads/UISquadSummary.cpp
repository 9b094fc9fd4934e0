/*
 * Draws a squad as a row of slot buttons, with SquadManager as the source of who stands where.
 * Show discards the old buttons and refreshes, and UpdateSlot creates missing buttons before it
 * reads a slot. The editor's area, UIHeroSquadSelect, creates one summary on first use and then
 * prepares its slots for editing. Its inline Refresh and UpdateSlot use that summary directly, so
 * SetTeam must come before them.
 */
#include "game/heroes/squads/UISquadSummary.h"

#include "engine/widgets/scroll/ScrollView.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/squads/UIHeroSelectButton.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

REGISTER_TYPE(UISquadSummary, Component);
REGISTER_TYPE(UIHeroSquadSelect, Component);

void UISquadSummary::Describe(Type<UISquadSummary>& type)
{
    type.Field("slotPrefab", &UISquadSummary::slotPrefab);
    type.Field("slotTransforms", &UISquadSummary::slotTransforms);
}

void UISquadSummary::Show(ESquadIndex index, int size)
{
    squadIndex = index;
    squadSize = size;
    // The exchange leaves slotList empty while the old buttons are destroyed, so TryBuildSlots
    // starts again from slot 0.
    for (const auto& button : std::exchange(slotList, {}))
        DestroyImmediate(button->GetObject());
    for (int slot = 0; slot < std::ssize(slotTransforms); ++slot)
        slotTransforms[size_t(slot)]->GetObject().SetActive(slot < size);
    // Must precede Refresh, which would otherwise draw the squad as it was before filling.
    SquadManager::Instance().TryAutoFillRecommendedSquad(index);
    Refresh();
}

// Continues from the buttons that exist, so repeated calls cost nothing. With none built and a
// size of 5 it makes Slot1 to Slot5; the next call starts at 5 and ends at once. A size above the
// number of transforms makes at() throw.
void UISquadSummary::TryBuildSlots()
{
    for (size_t slot = slotList.size(); std::cmp_less(slot, squadSize); ++slot)
    {
        const auto button = UIUtils::AddChild(*slotTransforms.at(slot), slotPrefab);
        button->SetName(fmt::format("Slot{}", slot + 1));
        slotList.push_back(button->GetComponent<UISquadHeroButton>());
    }
}

void UISquadSummary::UpdateSlot(int slot)
{
    TryBuildSlots();
    const auto& button = slotList.at(size_t(slot));
    if (const std::string tag = SquadManager::Instance().GetSquad(squadIndex)->GetHeroInSlot(slot);
        HeroLookup::Exists(tag))
        button->AssignHero(HeroLookup::Definition(tag));
    else
        button->ClearHero();
}

void UISquadSummary::Refresh()
{
    for (int slot = 0; slot < squadSize; ++slot)
        UpdateSlot(slot);
}

// Call it after Show, which creates the buttons; on an empty list it does nothing. It gives each
// button its team and index, without which the editor's taps are ignored.
void UISquadSummary::SetupHeroes()
{
    for (int slot = 0; const auto& button : slotList)
    {
        if (button->ActorTag().empty())
            button->ShowAddHeroButton();
        button->SetSlot(squadIndex, slot++);
    }
}

void UISquadSummary::SetViewMode(const Handle<ScrollView>& scrollView)
{
    // Reuses a drag component that is already there, so the view can be changed by calling again.
    // Show makes new buttons, which need this call anew.
    for (const auto& button : slotList)
        button->GetObject().GetOrAddComponent<ScrollDrag>()->scrollView = scrollView;
}

void UISquadSummary::DeselectAll()
{
    for (const auto& button : slotList)
        button->SetSelected(false);
}

void UIHeroSquadSelect::Describe(Type<UIHeroSquadSelect>& type)
{
    type.Field("squadInfoPrefab", &UIHeroSquadSelect::squadInfoPrefab);
    type.Field("chooseHeroLabel", &UIHeroSquadSelect::chooseHeroLabel);
    type.Field("SquadTransform", &UIHeroSquadSelect::SquadTransform);
}

void UIHeroSquadSelect::SetTeam(ESquadIndex teamID, int teamSize)
{
    if (!squadInfo)
        squadInfo = UIUtils::AddChild(*SquadTransform, squadInfoPrefab)->GetComponent<UISquadSummary>();
    squadInfo->Show(teamID, teamSize);
    squadInfo->SetupHeroes();
}

} // namespace glimmets
