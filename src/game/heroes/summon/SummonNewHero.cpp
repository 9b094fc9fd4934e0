/*
 * Offers a hero for summoning: it shows the hero and the price, asks the server for the unlock,
 * then hands over to the stage's summon sequence. Show works out the costs once, and drawing,
 * rewarding and the tap handler share them. The path runs from OnSummonClicked through
 * RequestUnlock and OnSummonNewHeroComplete to PlaySummonSequence; a visit from the advert menu
 * enters at RequestUnlock by itself. goingToSummonSequence blocks repeated taps and tells Hide
 * whether the stage is still needed. After the sequence, GoToNextScreenAfterSummon chooses the
 * next menu.
 */
#include "game/heroes/summon/SummonNewHero.h"

#include "engine/animation/Animated.h"
#include "engine/core/Format.h"
#include "engine/io/Preferences.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/actors/ActorData.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/HeroPayment.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/summon/SummonSequence.h"
#include "game/heroes/tables/StarRatingDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/HeroStarShard.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ActorPortrait.h"
#include "game/ui/help/HowToManual.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(SummonNewHero, MenuBase, "UI/Summon/SummonNewHero");
CHEAT_VALUE("Test Modes/Summon New Hero", SummonNewHero::CheatSimulateMode);

void SummonNewHero::Describe(Type<SummonNewHero>& type)
{
    type.Field("displayName", &SummonNewHero::displayName);
    type.Field("elementName", &SummonNewHero::elementName);
    type.Field("roleName", &SummonNewHero::roleName);
    type.Field("typeName", &SummonNewHero::typeName);
    type.Field("actorPortrait", &SummonNewHero::actorPortrait);
    type.Field("colorizer", &SummonNewHero::colorizer);
    type.Field("elementIcon", &SummonNewHero::elementIcon);
    type.Field("roleIcon", &SummonNewHero::roleIcon);
    type.Field("typeIcon", &SummonNewHero::typeIcon);
    type.Field("shardIconLocator", &SummonNewHero::shardIconLocator);
    type.Field("shardAmount", &SummonNewHero::shardAmount);
    type.Field("shardTotal", &SummonNewHero::shardTotal);
    type.Field("currencyAmount", &SummonNewHero::currencyAmount);
    type.Field("shardAmountColor", &SummonNewHero::shardAmountColor);
    type.Field("currencyAmountColor", &SummonNewHero::currencyAmountColor);
    type.Field("currencyParent", &SummonNewHero::currencyParent);
    type.Method("OnSummonClicked", &SummonNewHero::OnSummonClicked);
    type.Method("OnHelpClicked", &SummonNewHero::OnHelpClicked);
}

Routine SummonNewHero::OnPrepare(MenuContext, Callback)
{
    const std::vector<std::string> shard{HeroLookup::Definition(ContextAs<Context>()->HeroTag).GetShardPrefabPath()};
    // Loaded with this screen as the key, which is the one OnDestroy unloads.
    co_await AssetsRegistrar::LoadAssetsRoutine(this, shard);
}

void SummonNewHero::Show(const MenuContext&)
{
    // The screen is reused, and a value left true from an earlier summons would block the button
    // and keep Hide from clearing the stage.
    goingToSummonSequence = false;
    context = ContextAs<Context>();
    const std::string& tag = context->HeroTag;
    // The record is read without a check, so one must exist even though the hero is yet to be
    // summoned. Its star rating sets both prices.
    const int starRatingAimingTo = GlimmetManager::Instance().GetGlimmetLevelData(tag)->StarRating();
    costGummies = HeroLookup::ShardsNeeded(tag, starRatingAimingTo);
    costCurrencies = HeroLookup::CoinsNeeded(tag, starRatingAimingTo);
    DrawHero();
    DrawCosts();
    // Waits a little before loading the summon assets, and Hide cancels the wait, so a screen
    // closed quickly loads nothing. The tag is read when the timer fires, not now.
    Invoke("Preload", timeBeforePrepare,
           {this, [this] { PortalStage::Instance().PreloadSummonAssets(context->HeroTag); }});

    ShowEvent shown;
    shown.id = tag;
    EventManager::NotifyEvent("Show Summon New Hero", shown);
    // The exchange marks the advert as used in the context itself, which Hide hands back. On the
    // first Show it returns false and the reward is given; on a later Show with the same context
    // it returns true and the block is skipped. Without FromAdvertMenu the mark is not touched.
    if (context->FromAdvertMenu && !std::exchange(context->wasAdvertRedeemed, true))
    {
        RewardPlayer();
        // Drawn a second time because the reward has changed what the player owns.
        DrawCosts();
        RequestUnlock();
    }
}

// On the way to the summons the preloaded assets and the stage are left as they are, since the
// sequence is about to use them. In other cases both are cleared. The context goes back to the
// caller with its advert mark.
MenuContext SummonNewHero::Hide()
{
    CancelInvoke();
    if (!goingToSummonSequence)
    {
        PortalStage::Instance().FlushPreloadedSummonAssets();
        PortalStage::Instance().ClearDetailHeroAndBase();
    }
    return context;
}

void SummonNewHero::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

void SummonNewHero::DrawHero()
{
    const ActorData& hero = HeroLookup::Definition(context->HeroTag);
    const std::string& element = HeroLookup::BaseElement(hero);
    const auto& glimmet = hero.Get<GlimmetAttributeSet>();
    displayName->SetText(ActorUtils::GetLocalizedName(hero.Tag()));
    actorPortrait->ShowHero(hero, 1);
    elementIcon->SetSpriteName(UIUtils::GetElementIconSpriteName(element));
    elementName->SetText(UIUtils::GetElementLocalizedText(element));
    roleIcon->SetSpriteName(UIUtils::GetRoleIconSpriteName(glimmet.role, true));
    roleName->SetText(UIUtils::GetRoleLocalizedText(glimmet.role));
    typeIcon->SetSpriteName(UIUtils::GetTypeIconSpriteName(glimmet.type, true));
    typeName->SetText(UIUtils::GetTypeLocalizedText(glimmet.type));
    colorizer->ShowColorType(element);

    // The screen is reused, perhaps for a hero whose rarity has another shard.
    UIUtils::ClearChildren(*shardIconLocator);
    // Keep::Local keeps the shard's own offset and scale relative to the locator. The layer is
    // then set to this screen's, so that it is drawn with the rest.
    const auto shard = hero.InstantiateHeroStarShard(false);
    shard->GetTransform().SetParent(shardIconLocator, Keep::Local);
    shard->GetObject().SetLayerRecursively(GetObject().Layer());
}

// Having exactly the price is enough. With 12 shards of 50 the labels read "12" and "/50" and the
// colour is the one for too few; at 50 it changes. A hero that costs no coins hides the whole
// currency row.
void SummonNewHero::DrawCosts() const
{
    const int shards = HeroLookup::ShardsOwned(context->HeroTag);
    shardAmount->SetText(ToText(shards, "N0", LocalizeUtils::Locale()));
    shardTotal->SetText(Format(LocalizeUtils::Locale(), "/{0:N0}", costGummies));
    UIUtils::ColorizeAmount(shardAmountColor, shards >= costGummies);
    currencyParent->SetActive(costCurrencies != 0);
    currencyAmount->SetText(ToText(costCurrencies, "N0", LocalizeUtils::Locale()));
    UIUtils::ColorizeAmount(currencyAmountColor, Game::user()->SoftCurrencyBalance() >= costCurrencies);
}

// Grants the full price, whatever the player already holds, so the unlock that follows can be paid
// for. Shards are added one at a time: a price of 50 means 50 calls, and a price of 0 adds none.
void SummonNewHero::RewardPlayer() const
{
    Game::user()->AddInventory(ItemIds::SoftCurrency, costCurrencies, "Allow player to summon hero for playtest");
    for (int added = 0; added < costGummies; ++added)
        GummyManager::Instance().AddGummy(HeroLookup::ShardId(context->HeroTag), "Ad server playtest award shards");
    NetworkManager::BackgroundSavePlayer();
}

void SummonNewHero::OnSummonClicked()
{
    // The flag is tested first, so a tap during a pending request does not reach the coin check,
    // which can make an offer.
    if (goingToSummonSequence || !HasCoinsOrOffersMore(costCurrencies, true))
        return;
    // Raised before the request goes out, so that further taps are ignored until the answer. A
    // failed answer lowers it again.
    goingToSummonSequence = true;
#if GLIMMETS_DEVELOPER
    // Passing false reads the setting without changing it. When it is on, the sequence plays with
    // no request sent, so nothing is unlocked or paid.
    if (CheatSimulateMode(false))
        return PlaySummonSequence();
#endif
    RequestUnlock();
}

void SummonNewHero::RequestUnlock()
{
    NetworkManager::heroUpgradeService()->UnlockNewHero({this, &SummonNewHero::OnSummonNewHeroComplete},
                                                        "SummonNewHero menu", context->HeroTag);
}

// Success also raises the flag for the advert path, which never went through OnSummonClicked;
// without that, Hide would clear the stage just before the sequence. Failure lowers it, so the
// button works again and the screen stays open.
void SummonNewHero::OnSummonNewHeroComplete(const VirtualItemAndGameDataChangeResponsePayload& payload)
{
    goingToSummonSequence = payload.Success;
    if (!payload.Success)
        return;
    ActionablesManager::Instance().Refresh(ActionableModuleHeroes::GetHeroPath(context->HeroTag));
    if (context->FromAdvertMenu)
        Preferences::SetInt("receivedRandomHeroes", 1);
    using namespace Reporting;
    Report("hero_unlock", {MenuZRVObject(), HeroStatsZRVObject(context->HeroTag), PlayerStatsZRVObject()});
    PlaySummonSequence();
}

void SummonNewHero::PlaySummonSequence()
{
    // A copy, because the answer comes after this screen has closed. For the same reason the
    // callback captures the tag and not the screen.
    const std::string tag = context->HeroTag;
    // If the menu manager does not close the screen, the sequence is not played. The menu beneath
    // stays hidden, as the stage takes over.
    if (MenuManager::Instance().Close(*this, MenuManager::Options::DontShowTopMenu))
        PortalStage::Instance().PlaySummonSequence(
            tag, [tag](SummonCompletePopup::Request request) { GoToNextScreenAfterSummon(request, tag); });
}

// Runs when this screen is already off the stack. With the hub alone the count is 1, so there is
// nothing to pop; with the hub and a hero list it is 2, and the list is closed.
void SummonNewHero::GoToNextScreenAfterSummon(SummonCompletePopup::Request request, const std::string& heroTag)
{
    using Options = MenuManager::Options;
    MenuManager& menus = MenuManager::Instance();
    if (request == SummonCompletePopup::Request::None)
        return;
    // The screen that led here closes too, unless it is the hub itself.
    const bool cameFromHub = menus.Count() <= 1;
    if (request == SummonCompletePopup::Request::Exit)
    {
        PortalStage::Instance().CloseHangarDoors({});
        // From the hub, PopUntil goes to the landing page; otherwise the one screen that led here
        // is popped.
        return cameFromHub ? menus.PopUntil<LandingPage>() : menus.Pop(Options::Animated);
    }
    PortalStage::Instance().GoToDetailsFromSummon({});
    const auto details = std::make_shared<HeroDetailMenu::Context>(heroTag);
    details->PlayHeroIntro = false;
    // The menu beneath is not shown, since the details are pushed over it straight away.
    if (!cameFromHub)
        menus.Pop(Options::DontShowTopMenu);
    menus.Push<HeroDetailMenu>(details);
}

void SummonNewHero::OnHelpClicked()
{
    MenuManager::Instance().Push<HowToManual>(std::make_shared<HowToManual::Context>("summonHero"));
}

#if GLIMMETS_DEVELOPER
// With true it flips the stored setting and saves it; with false it just reads. Either way it
// returns the state that now holds: a stored 1 becomes 0 and gives false, and a value other than 1
// becomes 1 and gives true.
bool SummonNewHero::CheatSimulateMode(bool change)
{
    constexpr const char* key = "Cheat.SimulateSummonNewHero";
    if (change)
    {
        Preferences::SetInt(key, Preferences::GetInt(key) == 1 ? 0 : 1);
        Preferences::Save();
    }
    return Preferences::GetInt(key) == 1;
}

#endif

} // namespace glimmets
