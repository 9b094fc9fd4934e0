/*
 * Runs the page on which gummies are picked and fed to a hero. The picks in selectedXPPods are the
 * shared state: presses in the grid change them, and the counter, the feed button and the XP
 * preview are derived from them. Feeding first applies the XP and takes the gummies away, then
 * saves, waits for the effects and fills the grid anew. Picks refer to units by number, so they
 * last no longer than one filling of the grid.
 */
#include "game/heroes/detail/feeding/HeroFeedPanel.h"

#include "engine/core/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tween/Tweens.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorData.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/feeding/FeedWidgets.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/ui/UIGummySelectButton.h"
#include "game/net/SaveAndWait.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/displays/UIEffectSpawner.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{

REGISTER_TYPE(HeroFeedPanel, HeroDetailTabPanelBase);

void HeroFeedPanel::Describe(Type<HeroFeedPanel>& type)
{
    type.Field("uiFeedGummySelect", &HeroFeedPanel::uiFeedGummySelect);
    type.Field("xpMeter", &HeroFeedPanel::xpMeter);
    type.Field("feedButton", &HeroFeedPanel::feedButton);
    // The one field that may be missing, so UpdateFeedButton tests it before use.
    type.OptionalField("feedCounterLabel", &HeroFeedPanel::feedCounterLabel);
    type.Field("eatFXPrefab", &HeroFeedPanel::eatFXPrefab);
    type.Field("eatSpot", &HeroFeedPanel::eatSpot);
    type.Field("eatFXParent", &HeroFeedPanel::eatFXParent);
    type.Field("eatFXDelayTime", &HeroFeedPanel::eatFXDelayTime);
    type.Field("fxLevelUp", &HeroFeedPanel::fxLevelUp);
    type.Method("OnFeedPressed", &HeroFeedPanel::OnFeedPressed);
}

std::string HeroFeedPanel::TabName() const
{
    return LocalizeUtils::GetString("DETAILSTAB_NAME_FEED");
}

void HeroFeedPanel::Load(const ActorData& hero)
{
    HeroDetailTabPanelBase::Load(hero);
    RegisterToActionable(ActionableModuleHeroes::GetFeedPath(HeroTag()));
}

void HeroFeedPanel::Show()
{
    GetObject().SetActive(true);
    ColorByElement(*xpMeter);
    // Comes before the two updates because both read the picks that it empties.
    Reset();
    UpdateFeedButton();
    UpdateXpMeter();
}

void HeroFeedPanel::Reset()
{
    // InitGrid numbers the units afresh, so an old pick would point at some other gummy.
    selectedXPPods.clear();
    uiFeedGummySelect->InitGrid({this, &HeroFeedPanel::OnGummyPressed});
    uiFeedGummySelect->SortForHero(HeroTag());
    // Destroys eating effects that are still playing, which is why DoFeeding waits before it calls
    // Reset.
    UIUtils::ClearChildren(*eatFXParent);
}

int HeroFeedPanel::XpToGain() const
{
    int xp = 0;
    // Summed per pick, for this hero: the table is asked with the hero's tag as well as the gummy.
    for (const PickedGummy& picked : selectedXPPods)
        xp += Database::Instance().GetItem<GummiesDatabaseItem>().GetXpForGummy(picked.gummyId, HeroTag());
    return xp;
}

int HeroFeedPanel::MaxXpToGain() const
{
    const auto& table = Database::Instance().GetItem<XPLevelTableDatabaseItem>();
    // The XP still missing up to the top level. OnGummyPressed uses it to stop further picks.
    return table.GetXpUntilLevel(Record()->Level(), Record()->Xp(), table.MaxLevel());
}

void HeroFeedPanel::UpdateFeedButton() const
{
    if (!feedCounterLabel)
        return;
    feedCounterLabel->GetObject().SetActive(!selectedXPPods.empty());
    feedCounterLabel->SetText(std::to_string(selectedXPPods.size()));
    feedButton->SetIsEnabled(!selectedXPPods.empty());
}

void HeroFeedPanel::UpdateXpMeter() const
{
    const auto& table = Database::Instance().GetItem<XPLevelTableDatabaseItem>();
    const int level = Record()->Level();
    const int xp = Record()->Xp();
    const auto result = GlimmetLevelProfileData::PredictLevelupResults(level, xp, XpToGain());
    // The meter is given one more than the stored level, so a predicted level of 4 is passed as 5.
    xpMeter->SetLevel(result.newLevel + 1);
    xpMeter->UpdateMeter(result.newLevel - level, table.GetLevelProgress(level, xp),
                         table.GetLevelProgress(result.newLevel, result.newXp));
}

void HeroFeedPanel::OnGummyPressed(const std::string& gummyId, Handle<UIGummySelectButton> button)
{
    const int unit = UIFeedGummySelect::UnitOf(*button);
    // Erasing doubles as the test: a count above 0 means that the unit was picked and this press
    // has just taken it back.
    const bool wasPicked =
        std::erase_if(selectedXPPods, [&](const PickedGummy& each) { return each.unit == unit; }) > 0;
    // Taking a pick back is always allowed; only a new one can be refused. The test looks at the
    // XP before the new pick, so the last one may overshoot: with 100 XP to go and 40 per gummy, a
    // third is accepted at 80 and a fourth refused at 120. Picks made during feeding would be lost
    // in the Reset that ends it.
    if (!wasPicked && (feeding || XpToGain() >= MaxXpToGain()))
        return SoundManager::Instance().PlayClickReject();
    SoundManager::Instance().PlayClick();
    if (!wasPicked)
        selectedXPPods.push_back({unit, gummyId});
    uiFeedGummySelect->ShowPicked(unit, !wasPicked);
    UpdateXpMeter();
    UpdateFeedButton();
}

void HeroFeedPanel::OnFeedPressed()
{
    // Tested here too, since without a counter label the button's enabled state is not updated.
    if (selectedXPPods.empty())
        return SoundManager::Instance().PlayClickReject();
    SoundManager::Instance().PlayClick();
    // One callback serves both ways in, directly or from the dialog. The meal is worked out when
    // it runs, not here.
    const Callback feed{this, [this] { feeding = StartRoutine(DoFeeding()); }};
    const int wasted =
        GlimmetLevelProfileData::PredictLevelupResults(Record()->Level(), Record()->Xp(), XpToGain()).wastedXP;
    if (wasted < 1)
        return feed();
    // The dialog asks whether to keep the gummies, so "NO" feeds.
    GenericDialog::Show(LocalizeUtils::GetString("FEED_WASTE_TITLE"),
                        LocalizeUtils::GetString("FEED_WASTE_MESSAGE", wasted), {}, {}, {}, feed);
}

Routine HeroFeedPanel::DoFeeding()
{
    // Must be read before the update, as the comparison below needs the level from before the
    // meal.
    const int oldLevel = Record()->Level();
    // XpToGain adds up the picks, so this has to come before ConsumeSelection empties them.
    GlimmetManager::Instance().UpdateGlimmetXpAndLevel(HeroTag(), *Record(), XpToGain());
    ConsumeSelection();
    // Before any wait, so that closing the panel early loses none of it.
    const bool hasLeveledUp = Record()->Level() != oldLevel;
    if (hasLeveledUp)
        ReportLevelUp();
    RefreshHints();
    // Runs after every meal, with or without a new level. The picks are gone by now, so the
    // counter and the preview drop back to an empty meal.
    RefreshMenusForLevelUp();

    co_await SaveAndWait(true);
    // Gives the eating effects time to play before Reset clears them away.
    co_await Seconds(eatFXDelayTime);
    Reset();
    if (!hasLeveledUp)
        co_return NotifyFeedComplete();
    // Subscribed before the spawn, so that the completion cannot be missed. Without a new level
    // there is no such effect to wait for, and the completion is announced at once.
    fxLevelUp->OnEffectsComplete += {this, &HeroFeedPanel::NotifyFeedComplete};
    fxLevelUp->Spawn();
}

void HeroFeedPanel::ConsumeSelection()
{
    // Moves the picks into a local list, so selectedXPPods is already empty while the gummies are
    // being removed.
    const auto eaten = std::exchange(selectedXPPods, {});
    for (size_t index = 0; index < eaten.size(); ++index)
    {
        const PickedGummy& gummy = eaten[index];
        // Works for picks that have scrolled out of view too, because the position does not depend
        // on a visible cell.
        LaunchEatEffect(uiFeedGummySelect->UnitPosition(gummy.unit), gummy.gummyId);
        uiFeedGummySelect->HideUnit(gummy.unit);
        // Removal goes by gummy id, not unit, as units of one gummy are interchangeable. The index
        // counts from 1 in the message: the first of three reads "Fed 1/3".
        GummyManager::Instance().RemoveGummy(gummy.gummyId,
                                             Format("Fed {0}/{1} gummies to {2}", index + 1, eaten.size(), HeroTag()));
    }
}

void HeroFeedPanel::LaunchEatEffect(Vector3 position, const std::string& gummyId)
{
    const auto effect = UIUtils::AddChild(*eatFXParent, eatFXPrefab);
    effect->GetTransform().SetPosition(position);
    // The result is used without a null test because InitGrid lists only gummies that have a
    // definition.
    const Color color = Database::Instance().GetItem<GummiesDatabaseItem>().GetGummy(gummyId)->Color;
    for (const auto& particles : effect->GetComponentsInChildren<ParticleSystem>())
        particles->startColor = color;
    // Only the tints that the effect's own materials use, since the shader multiplies them together.
    for (const auto& renderer : effect->GetComponentsInChildren<Renderer>())
    {
        for (const char* tint : {"_Tint", "_TintColor"})
            if (renderer->SharedMaterial() && renderer->SharedMaterial()->HasProperty(tint))
                renderer->GetMaterial().SetColor(tint, color);
    }
    const auto trail = effect->FindDescendant("FXParent_trail");
    if (!trail)
        return;
    // The target is converted into the effect's own space, so the effect must already stand at the
    // gummy's position.
    PositionTween::Begin(*trail, 1, effect->GetTransform().InverseTransformPoint(eatSpot->Position()));
    // It starts afresh from the gummy, not from where the effect was made.
    if (const auto particles = trail->GetComponentInChildren<ParticleSystem>())
    {
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
}

void HeroFeedPanel::ReportLevelUp() const
{
    EventManager::NotifyEvent("DailyMissions.LevelUp");
    using namespace Reporting;
    Report("hero_level", {MenuZRVObject(), HeroStatsZRVObject(HeroTag()), PlayerStatsZRVObject()});
}

void HeroFeedPanel::RefreshMenusForLevelUp()
{
    // The page's own counter and meter are redrawn after the menu has reloaded the hero.
    detailMenu->ReloadActorData();
    UpdateFeedButton();
    UpdateXpMeter();
}

void HeroFeedPanel::NotifyFeedComplete()
{
    // Each level-up subscribes again, so the handler has to go here, or a later effect would
    // announce its completion more than once.
    fxLevelUp->OnEffectsComplete -= {this, &HeroFeedPanel::NotifyFeedComplete};
    EventManager::NotifyEvent("Tutorial.FeedComplete");
}

} // namespace glimmets
