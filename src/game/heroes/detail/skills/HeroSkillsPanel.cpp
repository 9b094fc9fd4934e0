/*
 * Fills the skills tab from a hero's upgradeable abilities and opens the detail menu for the one
 * that is pressed. Load takes the hero and ends in Redraw, which pairs the sorted abilities with
 * the list items by place. Each item works out its state from the hero's record and shows its
 * locked or unlocked parts to match. A press goes through the item's callback to ShowDetail, and
 * the detail menu calls Redraw after a successful upgrade.
 */
#include "game/heroes/detail/skills/HeroSkillsPanel.h"

#include "engine/core/Format.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/actors/ActorData.h"
#include "game/data/actors/AttributeSet.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/GlimmetSkillsProfileData.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/skills/HeroSkillDetailPanel.h"
#include "game/heroes/skills/HeroSkillData.h"
#include "game/heroes/skills/HeroSkillsPanelUtil.h"
#include "game/ui/displays/ShowAsset.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(HeroSkillUpgradeMeter, Component);
REGISTER_TYPE(HeroSkillListItem, Component);
REGISTER_TYPE(HeroSkillsPanel, HeroDetailTabPanelBase);

void HeroSkillUpgradeMeter::Describe(Type<HeroSkillUpgradeMeter>& type)
{
    type.Field("slider", &HeroSkillUpgradeMeter::slider);
    type.Field("quantity", &HeroSkillUpgradeMeter::quantity);
}

void HeroSkillUpgradeMeter::Load(const GlimmetLevelProfileData& hero, const HeroSkillData& skill) const
{
    // Both levels count from 1 here: a skill at level 3 under a hero at display level 10 fills 0.4
    // of the bar. Without the casts the division would drop the fraction.
    slider->SetValue(float(skill.Level + 1) / float(hero.DisplayLevel()));
    quantity->SetText(Format("{0}/{1}", skill.Level + 1, hero.DisplayLevel()));
}

void HeroSkillListItem::Describe(Type<HeroSkillListItem>& type)
{
    type.Field("lockObjects", &HeroSkillListItem::lockObjects);
    type.Field("unlockObjects", &HeroSkillListItem::unlockObjects);
    type.Field("notificationObjects", &HeroSkillListItem::notificationObjects);
    type.Field("meter", &HeroSkillListItem::meter);
    type.Field("lockEvoCount", &HeroSkillListItem::lockEvoCount);
    type.Field("skillDescription", &HeroSkillListItem::skillDescription);
    type.Field("skillIcon", &HeroSkillListItem::skillIcon);
    type.Method("OnPressed", &HeroSkillListItem::OnPressed);
}

void HeroSkillListItem::Load(OnShowDetail callback, const GlimmetLevelProfileData& hero,
                             std::optional<HeroSkillData> skill)
{
    using enum HeroSkillsPanelUtil::EState;
    onShowDetail = std::move(callback);
    skillData = std::move(skill);
    // Null stands for a place without an ability. The lines after the LockedByError return read
    // skillData unchecked, so null has to yield that state.
    state = HeroSkillsPanelUtil::DetermineState(hero, skillData ? &*skillData : nullptr);
    GetObject().SetActive(state != LockedByError);
    SetLocked(state == LockedByError || state == LockedByEvoLevel);
    if (state == LockedByError)
        return;
    // A skill that waits for an evolution gets only its requirement text; its name, icon and meter
    // are not filled.
    if (state == LockedByEvoLevel)
        return lockEvoCount->SetText(
            LocalizeUtils::GetString("MENU_HERO_SKILL_EVO", skillData->AttributeSet->evoRequirement));
    skillDescription->SetText(HeroSkillsPanelUtil::GetLocalizedName(*skillData));
    ShowTexture(*this, skillIcon, skillData->AttributeSet->iconPath);
    meter->Load(hero, *skillData);
    notificationObjects->SetActive(HasAvailableAction());
}

void HeroSkillListItem::SetLocked(bool locked) const
{
    lockObjects->SetActive(locked);
    unlockObjects->SetActive(!locked);
}

void HeroSkillListItem::OnDestroy()
{
    // Releases the icon that Load requested under this item.
    AssetsRegistrar::UnloadBucket(this);
}

void HeroSkillsPanel::Describe(Type<HeroSkillsPanel>& type)
{
    type.Field("skills", &HeroSkillsPanel::skills);
}

std::string HeroSkillsPanel::TabName() const
{
    return LocalizeUtils::GetString("DETAILSTAB_NAME_SKILLS");
}

void HeroSkillsPanel::Load(const ActorData& hero)
{
    // The base class takes the hero first, since HeroTag and Redraw depend on it.
    HeroDetailTabPanelBase::Load(hero);
    RegisterToActionable(ActionableModuleHeroes::GetUpgradeSkillPath(HeroTag()));
    Redraw();
}

void HeroSkillsPanel::Redraw()
{
    // Fetched at each redraw, so levels bought in the detail menu show up here.
    const auto levels = GlimmetManager::Instance().GetGlimmetSkills(HeroTag());
    const auto abilities = actorData->Get<AbilityInventoryAttributeSet>().GetSortedUpgradeableAbilities(*actorData);
    // Runs over the items, not the abilities. With 5 items and 3 abilities, the last two are
    // loaded without a skill; abilities beyond the number of items are not shown.
    for (size_t place = 0; place < skills.size(); ++place)
    {
        std::optional<HeroSkillData> skill;
        if (place < abilities.size())
            skill.emplace(*abilities[place], *levels);
        skills[place]->Load({this, &HeroSkillsPanel::ShowDetail}, *Record(), skill);
    }
}

void HeroSkillsPanel::ShowDetail(const HeroSkillData& skill)
{
    // The context gets its own copy of the skill, so an upgrade there reaches the list item only
    // through Redraw.
    const auto context = std::make_shared<HeroSkillDetailPanel::Context>(skill);
    context->DataOnlyActor = detailMenu->DataOnlyActor();
    // Required: the detail menu aborts its opening without this callback.
    context->OnUpgrade = {this, &HeroSkillsPanel::Redraw};
    context->LevelProfileData = Record();
    MenuManager::Instance().Push<HeroSkillDetailPanel>(context, false);
}

} // namespace glimmets
