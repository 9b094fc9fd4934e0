/*
 * Supplies the widgets of the feeding panel. The grid keeps an entry for each gummy unit and hands
 * copies to the few cells in view, while a press travels from the button through its cell to the
 * grid and on to the callback given to InitGrid. Units are known by number, and a second table
 * leads from that number to the unit's present place, so it must be rebuilt whenever entries move.
 * The meter shows present and predicted progress, and the slot switches the effects of a gummy
 * being eaten.
 */
#include "game/heroes/detail/feeding/FeedWidgets.h"

#include "engine/animation/Animation.h"
#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/ui/UIGummySelectButton.h"
#include "game/ui/UIUtils.h"
#include "game/ui/displays/Meters.h"
#include "game/ui/grids/DynamicGrid.h"

namespace glimmets
{

REGISTER_TYPE(FeedGummyCell, Component);
REGISTER_TYPE(UIFeedGummySelect, Component);
REGISTER_TYPE(UIHeroFeedPanelXPMeter, UIElementMeter);
REGISTER_TYPE(UIGlimmetDetailGummySlot, Component);

void FeedGummyCell::Describe(Type<FeedGummyCell>& type)
{
    type.Field("button", &FeedGummyCell::button);
}

void FeedGummyCell::Awake()
{
    // Subscribed once per cell, not once per unit: the cell goes on to show other units, and the
    // one pressed is looked up at the time of the press.
    button->onSelect += {this, &FeedGummyCell::OnSelected};
}

// A cell is reused for unit after unit, so every property that can differ must be set here in both
// directions. Without the call for an uneaten unit, a cell that last showed an eaten one would
// keep its button hidden.
void FeedGummyCell::Show(const FeedGummyEntry& entry)
{
    SetName("Btn_" + entry.gummyId);
    button->GetObject().SetActive(!entry.eaten);
    button->Init(entry.gummyId, false);
    button->SetSortParameterForHero(entry.heroTag);
    button->ShowSelectedBG(entry.picked);
}

void FeedGummyCell::OnSelected(const std::string& gummyId, Handle<UIGummySelectButton> pressed)
{
    GetComponentInParent<UIFeedGummySelect>()->OnCellSelected(gummyId, pressed);
}

void UIFeedGummySelect::Describe(Type<UIFeedGummySelect>& type)
{
    type.Field("selectButtonPrefab", &UIFeedGummySelect::selectButtonPrefab);
    type.Field("gummyGrid", &UIFeedGummySelect::gummyGrid);
    type.Field("gummyScroller", &UIFeedGummySelect::gummyScroller);
    type.Field("noGummiesObj", &UIFeedGummySelect::noGummiesObj);
}

void UIFeedGummySelect::InitGrid(const UIGummySelectButton::OnSelect& onSelect)
{
    this->onSelect = onSelect;
    // Entries and places are cleared together because unit numbers start again from 0. Any number
    // kept from the previous filling is then meaningless, so the owner must drop its picks as
    // well.
    entries.clear();
    placeOfUnit.clear();
    noGummiesObj->SetActive(GummyManager::Instance().GetNumGummies() == 0);
    const auto& definitions = Database::Instance().GetItem<GummiesDatabaseItem>();
    // An id without a definition is passed over, as is a gummy that is not an element one.
    for (const std::string& id : GummyManager::Instance().gummies())
        if (const auto* gummy = definitions.GetGummy(id); gummy && gummy->IsElement())
            AddGummyButton(id, onSelect);
    gummyGrid->ReloadData();
}

// Does not reload the grid, so that InitGrid can add many units and reload once. A caller that
// adds one by itself must reload afterwards.
void UIFeedGummySelect::AddGummyButton(const std::string& gummyId, const UIGummySelectButton::OnSelect& onSelect)
{
    this->onSelect = onSelect;
    placeOfUnit.push_back(entries.size());
    // The number comes from the table of places, which does not shrink when a gummy is removed, so
    // no number is given twice in one filling. If one of units 0 to 2 has been removed, the next
    // unit is number 3 at place 2.
    entries.push_back({.unit = int(placeOfUnit.size()) - 1, .gummyId = gummyId});
}

void UIFeedGummySelect::SortForHero(const std::string& heroTag)
{
    this->heroTag = heroTag;
    // The units of one gummy share their name, so each gummy is named once.
    std::map<std::string, std::string> names;
    for (const FeedGummyEntry& entry : entries)
        if (!names.contains(entry.gummyId))
            names.emplace(entry.gummyId, UIGummySelectButton::HeroSortName(entry.gummyId, heroTag));
    // The sort is stable, so units with equal names keep their order. The names are worked out
    // beforehand because the comparison runs many times for a long list.
    std::ranges::stable_sort(entries, CollatedLess{}, [&](const FeedGummyEntry& entry) -> const std::string& {
        return names.at(entry.gummyId);
    });
    // The sort has moved the entries, and until this runs the unit numbers lead to the wrong ones.
    Relist();
    Layout::Update(GetObject());
    gummyGrid->ReloadData();
    gummyScroller->ResetPosition();
}

void UIFeedGummySelect::RemoveGummy(const std::string& gummyID)
{
    const auto found = std::ranges::find(entries, gummyID, &FeedGummyEntry::gummyId);
    if (found == entries.end())
        return;
    // Everything behind the erased entry moves up one place, hence the Relist. An eaten unit, by
    // contrast, keeps its entry and its place.
    entries.erase(found);
    Relist();
    gummyGrid->ReloadData();
}

void UIFeedGummySelect::Relist()
{
    // Clearing first is what marks a removed unit as forgotten. If the entries now hold units 2
    // and 0, the table becomes {1, npos, 0}.
    std::ranges::fill(placeOfUnit, std::string::npos);
    for (size_t place = 0; place < entries.size(); ++place)
        placeOfUnit.at(size_t(entries[place].unit)) = place;
}

std::any UIFeedGummySelect::GetDataForIndex(int index) const
{
    // The cell gets a copy, with the hero filled in only here. Later changes to the entry
    // therefore do not reach a cell already in view, which is why ShowPicked and HideUnit also
    // touch the button.
    FeedGummyEntry entry = entries.at(size_t(index));
    entry.heroTag = heroTag;
    return entry;
}

int UIFeedGummySelect::UnitOf(const UIGummySelectButton& button)
{
    return button.GetComponentInParent<FeedGummyCell>()->Unit();
}

FeedGummyEntry& UIFeedGummySelect::Entry(int unit)
{
    // The cast is sound because this overload runs on a grid that is not const, so its entries are
    // not const either.
    return const_cast<FeedGummyEntry&>(std::as_const(*this).Entry(unit));
}

const FeedGummyEntry& UIFeedGummySelect::Entry(int unit) const
{
    // A unit of -1 becomes a huge index, and at() throws.
    const size_t place = placeOfUnit.at(size_t(unit));
    if (place == std::string::npos)
        throw InvalidOperationError(fmt::format("The feeding grid no longer lists unit {}", unit));
    return entries.at(place);
}

Handle<FeedGummyCell> UIFeedGummySelect::VisibleCell(int unit) const
{
    for (const auto& cell : gummyGrid->GetComponentsInChildren<FeedGummyCell>())
        if (cell->Unit() == unit)
            return cell;
    // Null is an ordinary result: the unit is scrolled out of view.
    return nullptr;
}

void UIFeedGummySelect::ShowPicked(int unit, bool picked)
{
    // The entry is for the next time the unit scrolls into view, the cell for what is on screen
    // now.
    Entry(unit).picked = picked;
    if (const auto cell = VisibleCell(unit))
        cell->Button().ShowSelectedBG(picked);
}

void UIFeedGummySelect::HideUnit(int unit)
{
    Entry(unit).eaten = true;
    if (const auto cell = VisibleCell(unit))
        cell->Button().GetObject().SetActive(false);
}

Vector3 UIFeedGummySelect::UnitPosition(int unit) const
{
    // Entry returns a reference into the vector, so its distance from the start is the place. The
    // position is then computed from the grid, with no need for a visible cell.
    const size_t place = size_t(&Entry(unit) - entries.data());
    const Vector2 centre = gummyGrid->GetCellRect(int(place)).Center();
    return gummyGrid->GetTransform().TransformPoint({centre.x, centre.y, 0});
}

void UIFeedGummySelect::OnCellSelected(const std::string& gummyId, Handle<UIGummySelectButton> button) const
{
    onSelect(gummyId, button);
}

void UIHeroFeedPanelXPMeter::Describe(Type<UIHeroFeedPanelXPMeter>& type)
{
    type.Field("previewMeter", &UIHeroFeedPanelXPMeter::previewMeter);
    type.Field("currentLevelProgressLabel", &UIHeroFeedPanelXPMeter::currentLevelProgressLabel);
    type.Field("xpGainLabel", &UIHeroFeedPanelXPMeter::xpGainLabel);
}

void UIHeroFeedPanelXPMeter::UpdateMeter(int nbLevelsToIncrease, float currentLevelProgress,
                                         float predictedLevelProgress)
{
    // The class's own UpdateMeter hides the inherited one of the same name, so the base has to be
    // named.
    UIElementMeter::UpdateMeter(currentLevelProgress);
    // A meal that reaches another level fills the preview to the end, since the bar covers just
    // the present level.
    previewMeter->SetFillAmount(nbLevelsToIncrease < 1 ? predictedLevelProgress : 1);
    // Measured in levels. Going from 0.75 of one level to 0.25 of the next gives 1 + 0.25 - 0.75 =
    // 0.5, shown as a gain of 50%.
    const float gain = float(nbLevelsToIncrease) + predictedLevelProgress - currentLevelProgress;
    currentLevelProgressLabel->SetText(Format(LocalizeUtils::Locale(), "{0:P1}", currentLevelProgress));
    xpGainLabel->SetText(Format(LocalizeUtils::Locale(), "(+{0:P1})", gain));
    // Progress alone is not enough to compare: half of one level and half of the next are equal,
    // yet a level was gained.
    xpGainLabel->GetObject().SetActive(nbLevelsToIncrease > 0 || currentLevelProgress != predictedLevelProgress);
}

void UIGlimmetDetailGummySlot::Describe(Type<UIGlimmetDetailGummySlot>& type)
{
    type.Field("gummySlotIcon", &UIGlimmetDetailGummySlot::gummySlotIcon);
    type.Field("gummySlotCounter", &UIGlimmetDetailGummySlot::gummySlotCounter);
    type.Field("gummySlotLabel", &UIGlimmetDetailGummySlot::gummySlotLabel);
    type.Method("ResetFX", &UIGlimmetDetailGummySlot::ResetFX);
    type.Method("TriggerEatFX", &UIGlimmetDetailGummySlot::TriggerEatFX);
}

void UIGlimmetDetailGummySlot::Awake()
{
    for (const char* child : {"FXParent_burst", "FXParent_trail"})
        if (const auto effect = GetObject().FindDescendant(child))
            effects.push_back(effect);
}

void UIGlimmetDetailGummySlot::ResetFX()
{
    for (const auto& effect : effects)
    {
        effect->SetActive(false);
        // The effect was switched off just above, so inactive children must be included in the
        // search.
        for (const auto& animation : effect->GetComponentsInChildren<Animation>(Inactive::Include))
            animation->Stop();
        for (const auto& particles : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        {
            particles->Stop();
            // Stop ends the emission, and Clear removes the particles still in flight.
            particles->Clear();
        }
    }
}

void UIGlimmetDetailGummySlot::TriggerEatFX()
{
    for (const auto& effect : effects)
        effect->SetActive(true);
    for (const auto& part : {gummySlotIcon, gummySlotCounter, gummySlotLabel})
        part->SetActive(false);
}

} // namespace glimmets
