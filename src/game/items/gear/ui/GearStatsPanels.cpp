/*
 * Writes the figures of gear into labels, arrows, stars and a level bar. The two panels with rows
 * pair row i with modifier i and get their text from Quantity, which first sets the gear's level
 * on the modifier. Modifiers are shared by all tokens of a gear id, so the level is set anew each
 * time instead of being relied on. The comparison of a single stat takes finished values from its
 * caller and rounds them itself.
 */
#include "game/items/gear/ui/GearStatsPanels.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"

#include <cmath>

namespace glimmets
{

namespace
{
std::string StatName(const StatModifier& modifier)
{
    return LocalizeUtils::GetString(EnumName(modifier.applicableStat));
}

/// What the modifier gives at the gear's level, and `extra` more.
std::string Quantity(const StatModInfo& info, int level, float extra = 0)
{
    // Must come before the getters, whose results depend on the level.
    info.mod->SetGearInfo(level, info.increment);
    const float additive = info.mod->GetAdditive();
    if (additive > 0 && !StatUtils::IsStatPercentage(info.mod->applicableStat))
        return StatUtils::FigureText(additive + extra);
    // An additive bonus to a percentage stat is a fraction, just as a multiplier is, so both are
    // shown times 100. A multiplier of 0.1 with an increment of 0.02 is 0.16 at level 3, shown as
    // 16%; with `extra` at 0.02 it is 18%.
    const float share = additive > 0 ? additive : info.mod->GetMultiplier();
    return StatUtils::FigureText(extra * 100 + share * 100) + "%";
}

// Percentages come in as fractions, so 0.25 gives 25. In the default rounding mode halves go to
// the even number: 2.5 gives 2 and 3.5 gives 4.
int Rounded(float value, bool asPercentage)
{
    return int(std::nearbyint(asPercentage ? value * 100 : value));
}
} // namespace

REGISTER_TYPE(HeroGearStatsPanel, Component);
REGISTER_TYPE(HeroGearUpgradeStatsPanel, Component);
REGISTER_TYPE(HeroGearCompareStatPrimary, Component);
REGISTER_TYPE(HeroGearUpgradeStarContainer, Component);
REGISTER_TYPE(HeroGearPanelLevelMeter, Component);

void HeroGearStatsPanel::Row::Describe(Type<Row>& type)
{
    type.Field("root", &Row::root);
    type.Field("stat", &Row::stat);
    type.Field("quantity", &Row::quantity);
    type.Field("arrow", &Row::arrow);
}

void HeroGearStatsPanel::Describe(Type<HeroGearStatsPanel>& type)
{
    type.Field("rows", &HeroGearStatsPanel::rows);
}

const char* HeroGearStatsPanel::GetArrowState(float changeValue)
{
    return changeValue > 0 ? "ArrowUp" : changeValue < 0 ? "ArrowDown" : "Upgrade";
}

void HeroGearStatsPanel::Show(const GearToken& token, const std::vector<float>& changes)
{
    const auto& modifiers = token.MetaData.ModifierInfo;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Row& row = rows[i];
        // Rows beyond the gear's modifiers are hidden, and modifiers beyond the last row are not
        // shown.
        row.root->SetActive(i < modifiers.size());
        if (i >= modifiers.size())
            continue;
        row.stat->SetText(StatName(*modifiers[i].mod));
        row.quantity->SetText(" + " + Quantity(modifiers[i], token.Level));
        // The worn card passes no changes at all, so a missing entry counts as 0.
        const float change = i < changes.size() ? changes[i] : 0;
        row.arrow->SetBool(GetArrowState(change), true);
        if (change != 0)
            UIUtils::ColorizeAmount(row.quantity->GetComponent<UIColorWidget>(), change > 0);
    }
}

void HeroGearUpgradeStatsPanel::Row::Describe(Type<Row>& type)
{
    type.Field("root", &Row::root);
    type.Field("stat", &Row::stat);
    type.Field("currentQuantity", &Row::currentQuantity);
    type.Field("upgradeQuantity", &Row::upgradeQuantity);
}

void HeroGearUpgradeStatsPanel::Describe(Type<HeroGearUpgradeStatsPanel>& type)
{
    type.Field("rows", &HeroGearUpgradeStatsPanel::rows);
    type.Field("gearCurrentLevel", &HeroGearUpgradeStatsPanel::gearCurrentLevel);
    type.Field("gearUpgradedLevel", &HeroGearUpgradeStatsPanel::gearUpgradedLevel);
    type.Field("nextLevelParts", &HeroGearUpgradeStatsPanel::nextLevelParts);
}

void HeroGearUpgradeStatsPanel::Show(const GearToken& token)
{
    gearCurrentLevel->SetText(std::to_string(token.Level));
    gearUpgradedLevel->SetText(std::to_string(token.Level + 1));
    // At the top level the text above names a level that does not exist; hiding these parts keeps
    // it from the player.
    for (const auto& part : nextLevelParts)
        part->SetActive(token.Level < GearData::MaxGearLevel);
    const auto& modifiers = token.MetaData.ModifierInfo;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Row& row = rows[i];
        row.root->SetActive(i < modifiers.size());
        if (i >= modifiers.size())
            continue;
        row.stat->SetText(StatName(*modifiers[i].mod));
        row.currentQuantity->SetText(Quantity(modifiers[i], token.Level));
        // The next level's value is this level's plus one increment: a base of 10 with an
        // increment of 2 is 16 at level 3 and 18 after the upgrade. Passing the increment as
        // `extra` leaves the shared modifier at the gear's real level.
        row.upgradeQuantity->SetText(Quantity(modifiers[i], token.Level, modifiers[i].increment));
    }
}

void HeroGearCompareStatPrimary::Describe(Type<HeroGearCompareStatPrimary>& type)
{
    type.Field("statName", &HeroGearCompareStatPrimary::statName);
    type.Field("currentStats", &HeroGearCompareStatPrimary::currentStats);
    type.Field("statChanges", &HeroGearCompareStatPrimary::statChanges);
}

// For a percentage stat both values are fractions: from 0.2 to 0.25 shows "25%" and a change of
// "(+5%)".
void HeroGearCompareStatPrimary::Show(float oldValue, float predictedValue, const GearStatModifier& modifier)
{
    const bool isPercentage = StatUtils::IsStatPercentage(modifier.applicableStat);
    statName->SetText(StatName(modifier));
    DisplayStatChanges(predictedValue - oldValue, isPercentage);
    currentStats->SetText(Format(isPercentage ? "{0}%" : "{0}", Rounded(predictedValue, isPercentage)));
}

void HeroGearCompareStatPrimary::DisplayStatChanges(float difference, bool isPercentage)
{
    // Clears what an earlier comparison may have left in the label.
    if (difference == 0)
        return statChanges->SetText("");
    // Only a rise needs a written sign, since a negative number brings its own minus: -0.05 of a
    // percentage stat gives "(-5%)".
    const char* rise = isPercentage ? "(+{0}%)" : "(+{0})";
    const char* fall = isPercentage ? "({0}%)" : "{0}";
    statChanges->SetText(Format(difference > 0 ? rise : fall, Rounded(difference, isPercentage)));
    statChanges->SetColor(difference > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

void HeroGearUpgradeStarContainer::Describe(Type<HeroGearUpgradeStarContainer>& type)
{
    type.Field("gearLevelColorWidgets", &HeroGearUpgradeStarContainer::gearLevelColorWidgets);
}

void HeroGearUpgradeStarContainer::UpdateStars(const GearToken& token)
{
    // Star i is lit when i is below the level, so level 3 lights stars 0, 1 and 2. The index is
    // cast because a comparison of unsigned with signed would turn a negative level into a huge
    // one.
    for (size_t i = 0; i < gearLevelColorWidgets.size(); ++i)
        UIUtils::ColorizeAmount(gearLevelColorWidgets[i], int(i) < token.Level);
}

void HeroGearPanelLevelMeter::Describe(Type<HeroGearPanelLevelMeter>& type)
{
    type.Field("LevelSlider", &HeroGearPanelLevelMeter::LevelSlider);
    type.Field("LevelLabel", &HeroGearPanelLevelMeter::LevelLabel);
}

void HeroGearPanelLevelMeter::Load(const GearToken& token)
{
    // The cast keeps the fraction: level 2 with a top level of 5 would give 0.4, where
    // whole-number division gives 0.
    LevelSlider->SetValue(float(token.Level) / GearData::MaxGearLevel);
    LevelLabel->SetText(LocalizeUtils::GetString("GEAR_LEVEL_SLIDER", token.Level, GearData::MaxGearLevel));
}

} // namespace glimmets
