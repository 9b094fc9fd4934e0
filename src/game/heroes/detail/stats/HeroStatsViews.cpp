/*
 * Draws the four views that the stats panel switches between: the hero's stats in numbers, what
 * its next evolution brings, what its next star brings, and its role and type. Each Draw reads the
 * present values and writes them over the old ones, so it can be repeated after a change. Stats
 * come from the data-only actor, evolution and star rating from GlimmetManager, and looks, skills,
 * role and type from the hero's definition. The evolution and star views check for the highest
 * step first and stop there, since nothing is left to preview.
 */
#include "game/heroes/detail/stats/HeroStatsViews.h"

#include "engine/core/Format.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/actors/core/Actor.h"
#include "game/actors/model/AppearanceAttributeSet.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/stats/StatType.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/heroes/detail/stats/StatIncrease.h"
#include "game/heroes/tables/StarRatingDatabaseItem.h"
#include "game/heroes/widgets/StarRatingDisplay.h"
#include "game/heroes/widgets/UIStarRating.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ActorPortrait.h"
#include "game/ui/displays/ShowAsset.h"

namespace glimmets
{

REGISTER_TYPE(HeroStatsPanel_Core, HeroStatsPanelBase);
REGISTER_TYPE(HeroStatsPanel_Evo, HeroStatsPanelBase);
REGISTER_TYPE(HeroStatsPanel_StarUp, HeroStatsPanelBase);
REGISTER_TYPE(HeroStatsPanel_Skills, HeroStatsPanelBase);

void HeroStatsPanel_Core::Describe(Type<HeroStatsPanel_Core>& type)
{
    type.Field("hitPointsLabel", &HeroStatsPanel_Core::hitPointsLabel);
    type.Field("attackDamageLabel", &HeroStatsPanel_Core::attackDamageLabel);
    type.Field("defenseLabel", &HeroStatsPanel_Core::defenseLabel);
    type.Field("effectPowerLabel", &HeroStatsPanel_Core::effectPowerLabel);
    type.Field("effectDefenseLabel", &HeroStatsPanel_Core::effectDefenseLabel);
    type.Field("critChanceLabel", &HeroStatsPanel_Core::critChanceLabel);
    type.Field("critDamageLabel", &HeroStatsPanel_Core::critDamageLabel);
    type.Field("accuracyLabel", &HeroStatsPanel_Core::accuracyLabel);
    type.Field("resistanceLabel", &HeroStatsPanel_Core::resistanceLabel);
    type.Field("elementBonusLabel", &HeroStatsPanel_Core::elementBonusLabel);
    type.Field("starRating", &HeroStatsPanel_Core::starRating);
    type.Field("ElementWidgets", &HeroStatsPanel_Core::ElementWidgets);
}

void HeroStatsPanel_Core::Draw(const ActorData& actorData, Actor& dataOnlyActor)
{
    using enum StatType;
    const auto& stats = dataOnlyActor.Data().Get<StatDataComponent>();
    // The cast cuts toward zero, so 149.7 is shown as 149 and not as 150. WithoutRoundOff has to
    // run before it, because afterwards there is no fraction left to work on.
    const auto truncated = [](float value) { return std::to_string(int(StatUtils::WithoutRoundOff(value))); };
    const auto whole = [&](StatType stat) { return truncated(stats.GetStatValue(stat)); };
    // These stats are stored as fractions: 0.25 becomes "25%". The multiplication has to come
    // before the cut, or a value below 1 would read "0%".
    const auto percent = [&](StatType stat) { return truncated(stats.GetStatValue(stat) * 100) + "%"; };

    ElementWidgets->ShowColorType(HeroLookup::BaseElement(actorData));
    hitPointsLabel->SetText(whole(StatHP));
    attackDamageLabel->SetText(whole(StatPhysicalDamage));
    defenseLabel->SetText(whole(StatDefense));
    effectPowerLabel->SetText(whole(StatEffectPower));
    effectDefenseLabel->SetText(whole(StatEffectDefense));
    critChanceLabel->SetText(percent(StatCritChance));
    // A multiplier is shown as a percentage too, so 1.5 reads "150%".
    critDamageLabel->SetText(percent(StatCritMultiplier));
    accuracyLabel->SetText(percent(StatEffectAccuracy));
    resistanceLabel->SetText(percent(StatResistance));
    elementBonusLabel->SetText(percent(StatElementBonusIntensity));
    starRating->BuildStarList();
    // The level data is dereferenced directly, here and in the evolution and star views, so the
    // hero must have a record in GlimmetManager.
    starRating->SetStarRating(GlimmetManager::Instance().GetGlimmetLevelData(actorData.Tag())->StarRating());
}

void HeroStatsPanel_Evo::Describe(Type<HeroStatsPanel_Evo>& type)
{
    type.Field("groupActive", &HeroStatsPanel_Evo::groupActive);
    type.Field("groupInactive", &HeroStatsPanel_Evo::groupInactive);
    type.Field("newLookText", &HeroStatsPanel_Evo::newLookText);
    type.Field("newLookTextBackground", &HeroStatsPanel_Evo::newLookTextBackground);
    type.Field("newLookPortrait", &HeroStatsPanel_Evo::newLookPortrait);
    type.Field("newLookLevelText", &HeroStatsPanel_Evo::newLookLevelText);
    type.Field("newSkillName", &HeroStatsPanel_Evo::newSkillName);
    type.Field("newSkillIcon", &HeroStatsPanel_Evo::newSkillIcon);
    type.Field("statsPreviewer", &HeroStatsPanel_Evo::statsPreviewer);
}

void HeroStatsPanel_Evo::Draw(const ActorData& actorData, Actor& dataOnlyActor)
{
    constexpr int highest = GlimmetLevelProfileData::MaxEvolutionLevel;
    const int evo = GlimmetManager::Instance().GetGlimmetLevelData(actorData.Tag())->EvoLevel();
    // The two conditions are exact opposites, so one group is on at a time.
    groupActive->SetActive(evo < highest);
    groupInactive->SetActive(evo >= highest);
    // Past this point evo + 1 is an evolution that exists, which the lookups below rely on.
    if (evo >= highest)
        return;

    const auto& looks = actorData.Get<AppearanceAttributeSet>();
    // Compares what the definition holds for this evolution and for the next. Two equal results
    // mean no new look, and the text with its background is then hidden.
    const bool changesLook = looks.TryGetAppearanceData(evo) != looks.TryGetAppearanceData(evo + 1);
    newLookText->SetActive(changesLook);
    newLookTextBackground->SetActive(changesLook);
    // Shows the hero at its next evolution even when the look stays the same.
    newLookPortrait->ShowHero(actorData, evo + 1);
    // The number is the evolution to come: a hero at evolution 2 gets a label that starts with 3.
    newLookLevelText->SetText(Format("{0}/{1}", evo + 1, highest));

    // Null when the next evolution unlocks no skill. The icon is then hidden and the name cleared,
    // so nothing stays behind from a hero drawn earlier.
    const auto* skill = HeroLookup::SkillUnlockedAt(actorData, evo + 1);
    newSkillIcon->GetObject().SetActive(skill != nullptr);
    newSkillName->SetText(skill ? LocalizeUtils::GetString(skill->NameKey()) : "");
    if (skill)
        ShowTexture(*this, newSkillIcon, skill->iconPath);
    // The preview is worked out from the actor, so it starts from the stats this hero has now.
    statsPreviewer->Show(StatIncrease::GetForEvo(dataOnlyActor));
}

void HeroStatsPanel_Evo::OnDestroy()
{
    // Releases the skill icon that Draw requested under this view.
    AssetsRegistrar::UnloadBucket(this);
}

void HeroStatsPanel_StarUp::Describe(Type<HeroStatsPanel_StarUp>& type)
{
    // The optional parts may be missing from a prefab, and Draw checks each of them before use.
    // The stats previewer is required.
    type.OptionalField("groupShowNextStar", &HeroStatsPanel_StarUp::groupShowNextStar);
    type.OptionalField("groupMaxedOut", &HeroStatsPanel_StarUp::groupMaxedOut);
    type.Field("statsPreviewer", &HeroStatsPanel_StarUp::statsPreviewer);
    type.OptionalField("starRatingDisplay", &HeroStatsPanel_StarUp::starRatingDisplay);
}

void HeroStatsPanel_StarUp::Draw(const ActorData& actorData, Actor& dataOnlyActor)
{
    // The rating this view advertises, one above the present one. If the maximum were 5, a hero
    // with 4 stars would be shown 5, while one with 5 would get 6 and count as maxed out.
    const int next = GlimmetManager::Instance().GetGlimmetLevelData(actorData.Tag())->StarRating() + 1;
    const bool isMaxedOut = next > GlimmetLevelProfileData::MaxStarRating;
    if (groupShowNextStar)
        groupShowNextStar->SetActive(!isMaxedOut);
    if (groupMaxedOut)
        groupMaxedOut->SetActive(isMaxedOut);
    // Keeps the star display and the stats preview from being asked for a rating above the
    // maximum.
    if (isMaxedOut)
        return;
    if (starRatingDisplay)
        starRatingDisplay->SetRating(next, true, HeroLookup::BaseElement(actorData));
    statsPreviewer->Show(StatIncrease::GetForStarUp(dataOnlyActor));
}

void HeroStatsPanel_Skills::Describe(Type<HeroStatsPanel_Skills>& type)
{
    type.Field("roleIcon", &HeroStatsPanel_Skills::roleIcon);
    type.Field("typeIcon", &HeroStatsPanel_Skills::typeIcon);
    type.Field("roleTitle", &HeroStatsPanel_Skills::roleTitle);
    type.Field("typeTitle", &HeroStatsPanel_Skills::typeTitle);
}

// The actor goes unused because role and type belong to the hero's definition, so levels, stars
// and evolutions do not alter this view.
void HeroStatsPanel_Skills::Draw(const ActorData& actorData, Actor&)
{
    const auto& glimmet = actorData.Get<GlimmetAttributeSet>();
    roleIcon->SetSpriteName(UIUtils::GetRoleIconSpriteName(glimmet.role, true));
    roleTitle->SetText(UIUtils::GetRoleLocalizedText(glimmet.role));
    typeIcon->SetSpriteName(UIUtils::GetTypeIconSpriteName(glimmet.type, true));
    typeTitle->SetText(UIUtils::GetTypeLocalizedText(glimmet.type));
}

} // namespace glimmets
