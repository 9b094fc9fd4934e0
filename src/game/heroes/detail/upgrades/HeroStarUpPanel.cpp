/*
 * Shows the shards and coins that a hero's next star takes, requests the star from the server and
 * starts the presentation when it succeeds. Redraw reads the star rating and passes the star to be
 * priced to DrawCosts, which stores both costs in members; the click, the refusal message and the
 * analytics use these stored values. OnUpgradeClicked checks the coins, works out the stat gains
 * and sends the request, and OnHeroStarUpComplete takes the answer. In simulate mode the server is
 * skipped and the completion is called directly.
 */
#include "game/heroes/detail/upgrades/HeroStarUpPanel.h"

#include "engine/core/Format.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/battle/BattleManager.h"
#include "game/data/actors/ActorData.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatItem.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/HeroPayment.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/heroes/detail/stats/StatIncrease.h"
#include "game/heroes/detail/upgrades/HeroUpgradePanelBase.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"
#include "game/heroes/find/HeroFindMissions.h"
#include "game/heroes/tables/StarRatingDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/HeroStarShard.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/Meters.h"
#include "game/ui/displays/ShowAsset.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(HeroStarUpPanel, HeroUpgradePanelBase);
// Given true, CheatSimulateMode flips the flag; given false, it just returns the present state.
CHEAT_VALUE("Test Modes/Star Up", HeroStarUpPanel::CheatSimulateMode);
CHEAT_FOLDER("Shortcuts/Star Up", HeroStarUpPanel::CheatGoToEvoSequence);

void HeroStarUpPanel::Describe(Type<HeroStarUpPanel>& type)
{
    type.Field("starUpgradableGroup", &HeroStarUpPanel::starUpgradableGroup);
    type.Field("upgradeButton", &HeroStarUpPanel::upgradeButton);
    type.Field("starTitleText", &HeroStarUpPanel::starTitleText);
    type.Field("starProgressText", &HeroStarUpPanel::starProgressText);
    type.Field("currencyCost", &HeroStarUpPanel::currencyCost);
    type.Field("starShardLocator", &HeroStarUpPanel::starShardLocator);
    type.Field("starProgressMeter", &HeroStarUpPanel::starProgressMeter);
    type.Field("currencyCostColor", &HeroStarUpPanel::currencyCostColor);
    type.Field("starUpSequencePrefab", &HeroStarUpPanel::starUpSequencePrefab);
    type.Method("OnFindShardClicked", &HeroStarUpPanel::OnFindShardClicked);
    type.Method("OnUpgradeClicked", &HeroStarUpPanel::OnUpgradeClicked);
    type.Method("OnUpgradeRefused", &HeroStarUpPanel::OnUpgradeRefused);
    type.Method("OnCheatAddRequirementsPressed", &HeroStarUpPanel::OnCheatAddRequirementsPressed);
}

std::string HeroStarUpPanel::TabName() const
{
    return LocalizeUtils::GetString("DETAILSTAB_NAME_STARS");
}

void HeroStarUpPanel::Load(const ActorData& hero)
{
    // Has to come first, since the hint path and the redraw below work from the hero that the base
    // class takes in.
    HeroDetailTabPanelBase::Load(hero);
    RegisterToActionable(ActionableModuleHeroes::GetStarUpPath(HeroTag()));
    Redraw();
}

void HeroStarUpPanel::Redraw()
{
    if (statsPanel)
        statsPanel->Redraw();
    ColorByElement(*starProgressMeter);
    // The rating is stored only here, so the refusal message and the star-up sequence work with
    // its value as of the last redraw.
    currentStarRating = Record()->StarRating();
    DrawShard();
    const bool canRise = currentStarRating < GlimmetLevelProfileData::MaxStarRating;
    starUpgradableGroup->SetActive(canRise);
    // With every star earned no shards are wanted any more, and the count would be that of the star before.
    starProgressMeter->GetObject().SetActive(canRise);
    if (!canRise)
        return starTitleText->SetText(LocalizeUtils::GetString("PROFILE_PANEL_STARS_MAXED_OUT"));
    // A hero who is not owned yet is collecting shards for the summons.
    const int nextStar = IsOwned() ? currentStarRating + 1 : currentStarRating;
    // Owned with 3 stars, the hero is priced for star 4; not owned with a rating of 3, for star 3
    // itself. The title and the costs must use the same number.
    starTitleText->SetText(
        LocalizeUtils::GetString(IsOwned() ? "PROFILE_PANEL_STARS_TITLE" : "PROFILE_PANEL_STARS_LOCKED", nextStar));
    DrawCosts(nextStar);
}

// Keeps one shard model and rebuilds it only when the rarity changes. For another hero of the same
// rarity the model stays and is just given the new tag.
void HeroStarUpPanel::DrawShard()
{
    const std::string& rarity = HeroLookup::Rarity(HeroTag());
    // exchange stores the new rarity and returns the old one, so the member is already up to date
    // when the load callback compares against it.
    if (std::exchange(currentHeroRarity, rarity) != rarity)
    {
        UIUtils::ClearChildren(*starShardLocator);
        // Cleared along with the children, so that a redraw during the load does not call SetHero
        // on the removed shard.
        currentHeroShard = nullptr;
        LoadShared(*this, actorData->GetShardPrefabPath(), [this, rarity] {
            // The lambda holds its own copy of the rarity it was started for. If the panel has
            // moved on to another rarity by the time the load ends, the result is dropped.
            if (rarity != currentHeroRarity)
                return;
            // actorData is read when the callback runs, so a switch to another hero of the same
            // rarity during the load still gives the shard of the hero now shown.
            currentHeroShard = actorData->InstantiateHeroStarShard(false);
            currentHeroShard->GetTransform().SetParent(starShardLocator, Keep::Local);
            // The new shard takes the panel's layer, children included, instead of keeping the one
            // from its prefab.
            currentHeroShard->GetObject().SetLayerRecursively(GetObject().Layer());
        });
    }
    else if (currentHeroShard && currentHeroTag != HeroTag())
        currentHeroShard->SetHero(HeroTag());
    // Updated in both branches; the next call compares against it to see whether a kept shard
    // needs a new hero.
    currentHeroTag = HeroTag();
}

// Expects a star that can still be reached: Redraw returns before this call when the rating is at
// its maximum.
void HeroStarUpPanel::DrawCosts(int nextStar)
{
    const int owned = HeroLookup::ShardsOwned(HeroTag());
    costGummies = HeroLookup::ShardsNeeded(HeroTag(), nextStar);
    costCurrencies = HeroLookup::CoinsNeeded(HeroTag(), nextStar);
    // With 30 shards of 80 the meter gets 0.375 and the text reads "30/80". A star that needs no
    // shards shows a full meter, which also avoids a division by zero.
    starProgressMeter->UpdateMeter(costGummies > 0 ? float(owned) / float(costGummies) : 1);
    starProgressText->SetText(Format("{0}/{1}", owned, costGummies));
    currencyCost->SetText(ToText(costCurrencies, "N0", LocalizeUtils::Locale()));
    UIUtils::ColorizeAmount(currencyCostColor, Game::user()->SoftCurrencyBalance() >= costCurrencies);
    // Coins are left out on purpose of this condition: a shortage only colours the amount, and
    // OnUpgradeClicked deals with it when the button is pressed.
    upgradeButton->SetIsEnabled(owned >= costGummies && IsOwned());
}

void HeroStarUpPanel::OnFindShardClicked()
{
    const auto context = std::make_shared<HeroFindMissions::Context>();
    context->DataTag = HeroTag();
    context->Title = LocalizeUtils::GetString("FIND_SHARD_TITLE", ActorUtils::GetLocalizedName(HeroTag()));
    context->Element = HeroLookup::BaseElement(*actorData);
    // Shards are looked up by their full item id, so the category prefix goes in front of the bare
    // id that ShardId returns.
    context->Missions =
        BattleManager::Data()->GetAllTilesRewardingEnumerator("GUMMIES." + HeroLookup::ShardId(HeroTag()));
    MenuManager::Instance().Push<HeroFindMissions>(context, false);
}

void HeroStarUpPanel::OnUpgradeClicked()
{
    // Comes before the button is switched off, so a player short of coins can press it again after
    // getting more.
    if (!HasCoinsOrOffersMore(costCurrencies, true))
        return;
    // One star at a time: the button comes back with the next star's costs, or when the request fails.
    upgradeButton->SetIsEnabled(false);
    // Must come before the request. GetForStarUp predicts from the recorded rating plus one, so
    // after a success it would describe the star after the one just earned.
    const StatIncrease::List increases = StatIncrease::GetForStarUp(FreshActor());
    if (cheatSimulateMode)
        return OnHeroStarUpComplete(true, increases);
    const auto onFinished = [this, increases](const VirtualItemAndGameDataChangeResponsePayload& payload) {
        OnHeroStarUpComplete(payload.Success, increases);
    };
    NetworkManager::heroUpgradeService()->DoStarUpgrade({this, onFinished}, requestReason, HeroTag());
}

void HeroStarUpPanel::OnUpgradeRefused()
{
    // The button is also off for a hero not summoned yet, and while a star is on its way.
    const int missing = costGummies - HeroLookup::ShardsOwned(HeroTag());
    if (!IsOwned() || missing <= 0)
        return;
    UIUtils::ShowMessage(LocalizeUtils::GetString("PROFILE_PANEL_STAR_UP_WAITS_TITLE"),
                         LocalizeUtils::GetString(missing == 1 ? "PROFILE_PANEL_STAR_UP_WAITS_ONE_SHARD"
                                                               : "PROFILE_PANEL_STAR_UP_WAITS_SHARDS",
                                                  currentStarRating + 1, missing,
                                                  ActorUtils::GetLocalizedName(HeroTag())));
}

void HeroStarUpPanel::OnHeroStarUpComplete(bool success, const StatIncrease::List& statIncreases)
{
    using namespace Reporting;
    if (!success)
        return Redraw();
    // Names, sources and amounts are matched by position: coins first, then shards. The amounts
    // are those DrawCosts stored for the star just bought, so no Redraw may come before this line.
    const CurrencyZRVObject spent({"tickets", HeroLookup::ShardId(HeroTag())}, {"star_up", "star_up"},
                                  {costCurrencies, costGummies});
    Report("hero_star", {PlayerStatsZRVObject(), HeroStatsZRVObject(HeroTag()), MenuZRVObject()});
    Report("item_remove", {PlayerStatsZRVObject(), EconZRVObject(), MenuZRVObject(), spent});
    // The reports above go out even when the tab has been closed meanwhile; only the presentation
    // needs an active panel.
    if (!IsActiveAndEnabled())
        return;
    HeroUpgradeSequence::Context context;
    // Passes the rating stored by the last Redraw rather than reading the record again, so a
    // redraw placed before this line could change the number.
    context.NumStars = currentStarRating;
    context.StatIncreases = statIncreases;
    StartRoutine(Present(starUpSequencePrefab, context));
}

void HeroStarUpPanel::OnCheatAddRequirementsPressed()
{
    CheatAddRequirements(HeroTag());
    Redraw();
    RefreshHints();
}

void HeroStarUpPanel::CheatAddRequirements(const std::string& heroTag)
{
    // Capped, so a hero who already has every star gets the needs of the last one.
    const int next = std::min(GlimmetManager::Instance().GetGlimmetLevelData(heroTag)->StarRating() + 1,
                              GlimmetLevelProfileData::MaxStarRating);
    if (const int shards = HeroLookup::ShardsNeeded(heroTag, next); shards > HeroLookup::ShardsOwned(heroTag))
    {
        GummyManager& gummies = GummyManager::Instance();
        for (const std::string& id : gummies.gummies())
            gummies.RemoveGummy(id, "Debug command");
        // Adds the full number needed, not the difference: a star that takes 80 shards means 80
        // calls.
        for (int added = 0; added < shards; ++added)
            gummies.AddGummy(HeroLookup::ShardId(heroTag), "Debug Add Gummy");
    }
    // Coins are only topped up: 5000 needed with 3200 in the balance adds 1800, and a sufficient
    // balance is left alone.
    if (const int missing = HeroLookup::CoinsNeeded(heroTag, next) - Game::user()->SoftCurrencyBalance(); missing > 0)
        Game::user()->AddInventory(ItemIds::SoftCurrency, missing, "Debug Add Currency");
    NetworkManager::BackgroundSavePlayer();
}

#if GLIMMETS_DEVELOPER
// For each hero, meets the costs first so that the upgrade button can be enabled, then turns on
// simulate mode, which stays on for later star-ups, and opens the hero's details with the Core
// stats view.
Cheats::CheatItem::List HeroStarUpPanel::CheatGoToEvoSequence()
{
    return CheatForEachHero([](const std::string& tag) {
        CheatAddRequirements(tag);
        cheatSimulateMode = true;
        CheatUtils::ShortcutToHeroDetailPanel(tag, int(HeroStatsPanel::PanelType::Core));
    });
}

#endif

} // namespace glimmets
