/*
 * Shows a card and an experience meter for each hero of the current squad and animates the gain.
 * Show() resets the slots and gives each hero below the maximum level a starting fill, a target
 * and a speed through StartMeter(). After a short delay Update() moves the meters on with
 * AdvanceMeter(). The fill of meterProgressSprite is more than decoration: it holds the goal that
 * AdvanceMeter() reads back.
 */
#include "game/battle/results/PostBattleXPSquad.h"

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/hud/cards/Card.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/hints/ActionablesManager.h"

namespace glimmets
{

REGISTER_TYPE(PostBattleXPSquad, Component);

void PostBattleXPSquad::Slot::Describe(Type<Slot>& type)
{
    type.Field("card", &Slot::card);
    type.Field("widgets", &Slot::widgets);
    type.Field("cardLocation", &Slot::cardLocation);
    type.Field("meterSprite", &Slot::meterSprite);
    type.Field("meterProgressSprite", &Slot::meterProgressSprite);
    type.Field("meterLabel", &Slot::meterLabel);
    type.Field("levelUp", &Slot::levelUp);
}

void PostBattleXPSquad::Describe(Type<PostBattleXPSquad>& type)
{
    type.Field("slots", &PostBattleXPSquad::slots);
    type.Field("CardPrefab", &PostBattleXPSquad::CardPrefab);
}

void PostBattleXPSquad::Show(const std::map<std::string, int>& heroXpBeforeRewards)
{
    delayTimer = 0;
    const auto squad = SquadManager::Instance().currentSquad();
    // The index advances as the tag is read, so slots without a hero still count and later heroes
    // keep their places.
    for (int index = 0; Slot & slot : slots)
    {
        const std::string heroTag = squad->GetHeroInSlot(index++);
        // Zeroed before the check for a hero, because Update() also visits hidden slots and slots
        // at the maximum level. With no speed and no levels to go, their meters stand still.
        slot.fillSpeed = 0;
        slot.shownLevel = slot.targetLevel = 0;
        slot.card->SetActive(HeroLookup::Exists(heroTag));
        if (!slot.card->ActiveSelf())
            continue;
        ActionablesManager::Instance().Refresh(ActionableModuleHeroes::GetHeroPath(heroTag));
        // The map must hold an entry for every hero shown; at() throws on a missing one.
        ShowHero(slot, heroTag, heroXpBeforeRewards.at(heroTag));
    }
}

void PostBattleXPSquad::ShowHero(Slot& slot, const std::string& heroTag, int previousXp) const
{
    const auto record = GlimmetManager::Instance().GetGlimmetLevelData(heroTag);
    slot.levelUp->SetActive(false);
    // The menu may be shown again, and without this the new card would be added beside the old
    // one.
    UIUtils::ClearChildren(*slot.cardLocation);
    const CardData card(heroTag, record->Level(), record->StarRating(), false, CardData::EWidth::Single);
    UIUtils::AddChild(*slot.cardLocation, CardPrefab)->GetComponent<Card>()->Show(card, false);
    slot.widgets->ShowColorType(HeroLookup::BaseElement(HeroLookup::Definition(heroTag)));
    if (!record->IsAtMaxLevel())
        return StartMeter(slot, *record, previousXp);
    slot.meterSprite->SetFillAmount(1);
    slot.meterLabel->SetText("");
}

void PostBattleXPSquad::StartMeter(Slot& slot, const GlimmetLevelProfileData& record, int previousXp)
{
    const auto& table = Database::Instance().GetItem<XPLevelTableDatabaseItem>();
    slot.shownLevel = table.GetLevelAtXp(previousXp);
    slot.targetLevel = record.Level();
    slot.targetFill = table.GetLevelProgress(record.Level(), record.Xp());
    const float startFill = table.GetLevelProgress(slot.shownLevel, previousXp);
    // Distance in whole meters. From level 4 at 0.75 to level 6 at 0.25 it is 2 + 0.25 - 0.75 =
    // 1.5. A third of that, 0.5 a second, is below the default of about 0.67, so the default
    // applies and the fill takes 2.25 seconds. Beyond 2 meters the speed rises to keep the whole
    // within 3 seconds.
    const float totalFill = float(slot.targetLevel - slot.shownLevel) + slot.targetFill - startFill;
    slot.fillSpeed = std::max(defaultMeterFillSpeed, totalFill / maxMeterFillDuration);
    slot.meterSprite->SetFillAmount(startFill);
    slot.meterLabel->SetText(LocalizeUtils::GetString("POST_BATTLE_XP_GAIN", record.Xp() - previousXp));
    AimMeter(slot);
}

void PostBattleXPSquad::AimMeter(const Slot& slot)
{
    slot.meterProgressSprite->SetFillAmount(slot.shownLevel < slot.targetLevel ? 1 : slot.targetFill);
}

void PostBattleXPSquad::Update()
{
    if (delayTimer < animationDelay)
        delayTimer += Time::DeltaTime();
    else
        std::ranges::for_each(slots, AdvanceMeter);
}

// Going from level 4 to 6, the meter fills to 1, drops to 0 at level 5, fills to 1 again, drops to
// 0 at level 6 and stops at targetFill. A slot gains at most one level a frame.
void PostBattleXPSquad::AdvanceMeter(Slot& slot)
{
    const float goal = slot.meterProgressSprite->FillAmount();
    slot.meterSprite->SetFillAmount(
        Math::MoveTowards(slot.meterSprite->FillAmount(), goal, slot.fillSpeed * Time::DeltaTime()));
    // The exact comparison relies on MoveTowards() ending on the goal itself and not just near it.
    if (slot.meterSprite->FillAmount() != goal || slot.shownLevel >= slot.targetLevel)
        return;
    slot.levelUp->SetActive(true);
    slot.meterSprite->SetFillAmount(0);
    ++slot.shownLevel;
    AimMeter(slot);
}

} // namespace glimmets
