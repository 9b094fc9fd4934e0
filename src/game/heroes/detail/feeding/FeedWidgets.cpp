#include "game/heroes/detail/feeding/FeedWidgets.h"

#include "engine/animation/Animation.h"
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
#include "game/ui/grids/UIGrid.h"

namespace glimmets
{

REGISTER_TYPE(UIFeedGummySelect, Component);
REGISTER_TYPE(UIHeroFeedPanelXPMeter, UIElementMeter);
REGISTER_TYPE(UIGlimmetDetailGummySlot, Component);

void UIFeedGummySelect::Describe(Type<UIFeedGummySelect>& type)
{
    type.Field("selectButtonPrefab", &UIFeedGummySelect::selectButtonPrefab);
    type.Field("gummyGrid", &UIFeedGummySelect::gummyGrid);
    type.Field("gummyScroller", &UIFeedGummySelect::gummyScroller);
    type.Field("noGummiesObj", &UIFeedGummySelect::noGummiesObj);
}

void UIFeedGummySelect::InitGrid(const UIGummySelectButton::OnSelect& onSelect)
{
    gummySelectButtons.clear();
    UIUtils::ClearChildren(*gummyGrid);
    noGummiesObj->SetActive(GummyManager::Instance().GetNumGummies() == 0);
    const auto& definitions = Database::Instance().GetItem<GummiesDatabaseItem>();
    for (const std::string& id : GummyManager::Instance().gummies())
        if (const auto* gummy = definitions.GetGummy(id); gummy && gummy->IsElement())
            AddGummyButton(id, onSelect);
}

void UIFeedGummySelect::AddGummyButton(const std::string& gummyId, const UIGummySelectButton::OnSelect& onSelect)
{
    const auto button = Instantiate(selectButtonPrefab, gummyGrid->GetTransform());
    button->SetName("Btn_" + gummyId);
    button->Init(gummyId, false);
    button->onSelect += onSelect;
    gummySelectButtons.push_back(button);
}

void UIFeedGummySelect::SortForHero(const std::string& heroTag)
{
    for (const auto& button : gummySelectButtons)
        button->SetSortParameterForHero(heroTag);
    gummyGrid->Reposition();
    Layout::Update(GetObject());
    gummyScroller->ResetPosition();
}

void UIFeedGummySelect::RemoveGummy(const std::string& gummyID)
{
    const auto found =
        std::ranges::find_if(gummySelectButtons, [&](const auto& each) { return each->GummyID() == gummyID; });
    if (found != gummySelectButtons.end())
        gummySelectButtons.erase(found);
    gummyGrid->Reposition();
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
    UIElementMeter::UpdateMeter(currentLevelProgress);
    previewMeter->SetFillAmount(nbLevelsToIncrease < 1 ? predictedLevelProgress : 1);
    const float gain = float(nbLevelsToIncrease) + predictedLevelProgress - currentLevelProgress;
    currentLevelProgressLabel->SetText(Format(LocalizeUtils::Locale(), "{0:P1}", currentLevelProgress));
    xpGainLabel->SetText(Format(LocalizeUtils::Locale(), "(+{0:P1})", gain));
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
        for (const auto& animation : effect->GetComponentsInChildren<Animation>(Inactive::Include))
            animation->Stop();
        for (const auto& particles : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        {
            particles->Stop();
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
