/*
 * Shows one skill at its current and its next level, and buys that next level. OnPrepare checks
 * the context and waits for the icon, Show fills the parts that stay the same, and Load redraws
 * what depends on the level. A purchase goes from OnUpgrade to the ability service and comes back
 * in OnAbilityUpgradeComplete. On success the panel brings its actor and its own copy of the skill
 * up to date, redraws itself, tells the opener and then sends the reports. Skill levels count from
 * 0 in the data and from 1 on the screen.
 */
#include "game/heroes/detail/skills/HeroSkillDetailPanel.h"

#include "engine/core/Format.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/slots/AbilityLevelDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Actor.h"
#include "game/actors/creation/ActorManager.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/Database.h"
#include "game/data/actors/AttributeSet.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/GlimmetSkillsProfileData.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/HeroPayment.h"
#include "game/heroes/skills/AbilityService.h"
#include "game/heroes/skills/HeroSkillData.h"
#include "game/heroes/skills/HeroSkillsPanelUtil.h"
#include "game/heroes/tables/AbilityUpgradeCostDatabaseItem.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/BasicRecords.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ShowAsset.h"
#include "game/ui/displays/UIEffectSpawner.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

REGISTER_TYPE(HeroSkillLevelDetail, Component);
REGISTER_TYPE(HeroSkillLockedDetail, Component);
REGISTER_MENU(HeroSkillDetailPanel, MenuBase, "UI/HeroDetail/HeroSkillDetailPanel");

namespace
{
// Besides the prices, this table sets the highest level that CanUpgrade lets a skill reach.
const AbilityUpgradeCostDatabaseItem& Prices()
{
    return Database::Instance().GetItem<AbilityUpgradeCostDatabaseItem>();
}

} // namespace

void HeroSkillLevelDetail::Describe(Type<HeroSkillLevelDetail>& type)
{
    type.Field("levelLabel", &HeroSkillLevelDetail::levelLabel);
    type.Field("description", &HeroSkillLevelDetail::description);
}

void HeroSkillLevelDetail::Show(const Actor& actor, const HeroSkillData& skill, int level) const
{
    // A level without a description leaves the label blank. Load asks for the level above the
    // current one even when the skill is fully upgraded.
    description->SetText(HeroSkillsPanelUtil::GetLocalizedDescriptionAtLevel(actor, skill, level).value_or(""));
    // Any level other than the skill's own is titled as the next one. For a skill at level 3 the
    // second view gets level 4, and its title says 5.
    levelLabel->SetText(level == skill.Level ? LocalizeUtils::GetString("MENU_HERO_SKILL_CURRENTLEVEL")
                                             : LocalizeUtils::GetString("MENU_HERO_SKILL_NEXTLEVEL", level + 1));
}

void HeroSkillLockedDetail::Describe(Type<HeroSkillLockedDetail>& type)
{
    type.Field("requirement", &HeroSkillLockedDetail::requirement);
}

void HeroSkillLockedDetail::Show(int evoRequirement) const
{
    requirement->SetText(LocalizeUtils::GetString("MENU_HERO_SKILL_LOCKED", evoRequirement));
}

void HeroSkillDetailPanel::Describe(Type<HeroSkillDetailPanel>& type)
{
    type.Field("nameLabel", &HeroSkillDetailPanel::nameLabel);
    type.Field("levelDisplay", &HeroSkillDetailPanel::levelDisplay);
    type.Field("cost", &HeroSkillDetailPanel::cost);
    type.Field("icon", &HeroSkillDetailPanel::icon);
    type.Field("costGroup", &HeroSkillDetailPanel::costGroup);
    type.Field("maxedOutLevel", &HeroSkillDetailPanel::maxedOutLevel);
    type.Field("upgradeButton", &HeroSkillDetailPanel::upgradeButton);
    type.Field("colorizer", &HeroSkillDetailPanel::colorizer);
    type.OptionalField("levelUpEffectSpawner", &HeroSkillDetailPanel::levelUpEffectSpawner);
    type.Field("locked", &HeroSkillDetailPanel::locked);
    type.Field("currentLevel", &HeroSkillDetailPanel::currentLevel);
    type.Field("nextLevel", &HeroSkillDetailPanel::nextLevel);
    type.Method("OnUpgrade", &HeroSkillDetailPanel::OnUpgrade);
    type.Method("OnUpgradeRefused", &HeroSkillDetailPanel::OnUpgradeRefused);
}

Routine HeroSkillDetailPanel::OnPrepare(MenuContext, Callback doAbort)
{
    // OnUpgradeSuccess calls the context's OnUpgrade without a check, so a context that lacks the
    // callback is turned away here, as is one whose actor is no longer registered.
    context = ContextAs<Context>();
    // The hero's screen gives its actor back when another screen covers it.
    if (!context->OnUpgrade || !ActorManager::Instance().IsRegistered(context->DataOnlyActor))
        co_return doAbort();
    ShowTexture(*this, icon, context->Skill.AttributeSet->iconPath);
    // Holds the opening back while the icon loads. Hide unloads the same bucket, which is keyed by
    // this panel.
    co_await Until([this] { return !AssetsRegistrar::IsBucketLoading(this); });
}

void HeroSkillDetailPanel::Show(const MenuContext&)
{
    context = ContextAs<Context>();
    colorizer->ShowColorType(HeroLookup::BaseElement(HeroLookup::Definition(context->DataOnlyActor->Tag())));
    nameLabel->SetText(HeroSkillsPanelUtil::GetLocalizedName(context->Skill));
    Load();
}

MenuContext HeroSkillDetailPanel::Hide()
{
    AssetsRegistrar::UnloadBucket(this);
    return context;
}

// Runs at Show and again after a successful upgrade. It fills all the views first, and then the
// skill's state decides which of them are visible.
void HeroSkillDetailPanel::Load()
{
    using enum HeroSkillsPanelUtil::EState;
    const HeroSkillData& skill = context->Skill;
    const GlimmetLevelProfileData& hero = *context->LevelProfileData;
    // A skill at level 2 under a hero whose display level is 10 reads "3/10".
    levelDisplay->SetText(Format("{0}/{1}", skill.Level + 1, hero.DisplayLevel()));
    DisplayCost();
    currentLevel->Show(*context->DataOnlyActor, skill, skill.Level);
    nextLevel->Show(*context->DataOnlyActor, skill, skill.Level + 1);
    locked->Show(skill.AttributeSet->evoRequirement);

    const auto state = HeroSkillsPanelUtil::DetermineState(hero, &skill);
    const bool isLocked = state == LockedByError || state == LockedByEvoLevel;
    locked->GetObject().SetActive(isLocked);
    currentLevel->GetObject().SetActive(!isLocked);
    // Only a fully upgraded skill loses this view. A locked one keeps it beside the lock, so the
    // player still sees a level to come.
    nextLevel->GetObject().SetActive(state != IsFullyUpgraded);
    maxedOutLevel->SetActive(state == IsFullyUpgraded);
    // Stricter than CanUpgrade: the state is worked out from the hero's record too, so a skill
    // with prices left can still have its button off.
    upgradeButton->SetIsEnabled(state == HasUpgradeAvailable);
}

// Looks at the price table alone. With a maximum of 9, a skill at level 8 passes and one at 9 does
// not. The hero's level and evolution are left to DetermineState.
bool HeroSkillDetailPanel::CanUpgrade() const
{
    return context->Skill.Level < Prices().MaxLevel();
}

void HeroSkillDetailPanel::DisplayCost() const
{
    costGroup->SetActive(CanUpgrade());
    // The price is looked up by the level the skill has now, not by the one it will reach. At the
    // highest level the lookup is skipped.
    if (CanUpgrade())
        cost->SetText(ToText(Prices().GetSoftCurrencyCost(context->Skill.Level), "N0", LocalizeUtils::Locale()));
}

void HeroSkillDetailPanel::OnUpgrade()
{
    if (!CanUpgrade())
        return;
    // Kept in a field for the report. By the time that is sent, the skill's level has risen, and
    // the same lookup would no longer give the price of this purchase.
    upgradeCost = Prices().GetSoftCurrencyCost(context->Skill.Level);
    // Leaves before the button is turned off, so the player can press it again once there are
    // enough coins.
    if (!HasCoinsOrOffersMore(upgradeCost, false))
        return;
    // Off before the request goes out, so a second tap cannot ask for the same level twice.
    upgradeButton->SetIsEnabled(false);
    // The request carries the level the skill has now, not the one being bought.
    NetworkManager::abilityService()->UpgradeAbility({this, &HeroSkillDetailPanel::OnAbilityUpgradeComplete},
                                                     "Player Upgrading From Client", context->Skill.Name,
                                                     context->DataOnlyActor->Tag(), context->Skill.Level);
}

void HeroSkillDetailPanel::OnUpgradeRefused()
{
    using enum HeroSkillsPanelUtil::EState;
    const HeroSkillData& skill = context->Skill;
    const std::string& hero = context->DataOnlyActor->Tag();
    std::string message;
    // For a skill at level 4, shown as 5, that waits for its hero, the message names level 6: the
    // hero needs level 5 counted from 0, which the screen shows as 6.
    switch (HeroSkillsPanelUtil::DetermineState(*context->LevelProfileData, &skill))
    {
    case LockedByError:
    case LockedByEvoLevel:
        message = LocalizeUtils::GetString("MENU_HERO_SKILL_LOCKED", skill.AttributeSet->evoRequirement);
        break;
    case IsAtCurrentMaxLevel:
        // Both count from 0: the hero has to be a level above the skill.
        message = LocalizeUtils::GetString("MENU_HERO_SKILL_WAITS_LEVEL", ActorUtils::GetLocalizedName(hero),
                                           skill.Level + 2);
        break;
    case IsFullyUpgraded:
        message = LocalizeUtils::GetString("MENU_HERO_SKILL_MAXED_OUT");
        break;
    case HasUpgradeAvailable:
        // Off only while an upgrade is under way.
        return;
    }
    UIUtils::ShowMessage(LocalizeUtils::GetString("MENU_HERO_SKILL_WAITS_TITLE"), message);
}

void HeroSkillDetailPanel::OnAbilityUpgradeComplete(const BasicResponsePayload& payload)
{
    if (!payload.success)
        return;
    OnUpgradeSuccess();
    PrepareAndSendReportingEvents();
}

void HeroSkillDetailPanel::OnUpgradeSuccess()
{
    const std::string& tag = context->DataOnlyActor->Tag();
    ActionablesManager::Instance().Refresh(ActionableModuleHeroes::GetHeroPath(tag));
    // The effect is optional in the prefab, and its object is switched on before anything is
    // spawned from it.
    if (levelUpEffectSpawner)
    {
        levelUpEffectSpawner->GetObject().SetActive(true);
        levelUpEffectSpawner->Spawn();
    }
    // The new levels come from GlimmetManager and not from the reply, so the manager must already
    // hold them when this callback runs.
    const auto levels = GlimmetManager::Instance().GetGlimmetSkills(tag);
    // Has to come before Load, which builds the skill's descriptions from this actor.
    context->DataOnlyActor->Data().Get<AbilityLevelDataComponent>().AssignAbilityLevels(levels);
    // The context holds its own copy of the skill. Without this step Load would show the old level
    // and the old price again.
    context->Skill.OnUpgraded(*levels);
    Load();
    // Lets the opener redraw what it shows of the skill, after this panel and the actor are up to
    // date.
    context->OnUpgrade();
}

// Sends two events for one purchase: one for the skill and one for the currency spent on it.
void HeroSkillDetailPanel::PrepareAndSendReportingEvents() const
{
    using namespace Reporting;
    Report("hero_skill", {PlayerStatsZRVObject(), HeroStatsZRVObject(context->DataOnlyActor->Tag()), EconZRVObject(),
                          MenuZRVObject()});
    Report("item_remove", {PlayerStatsZRVObject(), EconZRVObject(),
                           CurrencyZRVObject({"tickets"}, {"skill_up"}, {upgradeCost}), MenuZRVObject()});
}

} // namespace glimmets
