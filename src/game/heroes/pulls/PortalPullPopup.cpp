/*
 * Draws the card of one pull set and carries a pull from its price to its rewards. The free and
 * the paid button each take their item first and then meet in OnPull, which hides the menu's parts
 * and the global bars and starts the stage's sequence. When that calls back, ShowResult rolls the
 * drops, grants and saves them and pushes the reward list. The card then redraws itself, since the
 * pull may have changed which price applies.
 */
#include "game/heroes/pulls/PortalPullPopup.h"

#include "engine/core/Format.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/results/PostBattleController.h"
#include "game/data/Database.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/pulls/ActionableModulePortalPull.h"
#include "game/heroes/pulls/PortalPullDatabaseItem.h"
#include "game/heroes/pulls/PortalPullMenu.h"
#include "game/net/NetworkConfig.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/VirtualItemManager.h"
#include "game/profile/rewards/RewardBase.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/WeightedReward.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/profile/tables/VirtualItemDatabaseItem.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ShowAsset.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/global/VisibilityBroker.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/UIVideoLoader.h"

namespace glimmets
{

REGISTER_TYPE(PortalPullPopup, Component);

namespace
{
/// They do not stay pending, or the next pull would grant them again.
void GrantOnce(const std::vector<RewardPtr>& rewards)
{
    User& user = *Game::user();
    for (const RewardPtr& reward : rewards)
        user.AddPendingReward(reward);
    user.GrantPendingRewards(ERewardSource::PortalPullMenu);
    // Matches on the source that RollRewards gives its rewards, so pending rewards from other
    // sources stay in the list.
    std::erase_if(user.GetAllPendingRewards(),
                  [](const RewardPtr& reward) { return reward->Source() == ERewardSource::PortalPullMenu; });
}

} // namespace

const PortalPullSet& PullAndDelegate::Pull() const
{
    // The index counts enabled sets only: if the first of three sets is disabled, index 0 is the
    // second. An index out of range throws.
    return Database::Instance().GetItem<PortalPullDatabaseItem>().Pulls().at(size_t(pullIndex));
}

void PortalPullPopup::Describe(Type<PortalPullPopup>& type)
{
    type.Field("currencyPosition", &PortalPullPopup::currencyPosition);
    type.Field("currencyCost", &PortalPullPopup::currencyCost);
    type.Field("title", &PortalPullPopup::title);
    type.Field("body", &PortalPullPopup::body);
    type.Field("summonButton", &PortalPullPopup::summonButton);
    type.Field("freeSummonButton", &PortalPullPopup::freeSummonButton);
    type.Field("colorizer", &PortalPullPopup::colorizer);
    // The one optional field, which is why PlayNextVideo tests it while the other handles are used
    // unchecked.
    type.OptionalField("videoLoader", &PortalPullPopup::videoLoader);
    type.Field("debugButton", &PortalPullPopup::debugButton);
    type.Method("OnFreePull", &PortalPullPopup::OnFreePull);
    type.Method("OnPaidPull", &PortalPullPopup::OnPaidPull);
    type.Method("OnDebugFreeCurrency", &PortalPullPopup::OnDebugFreeCurrency);
}

void PortalPullPopup::Show(const PullAndDelegate& data)
{
    const PortalPullSet& set = data.Pull();
    SetName(set.name);
    // PlayNextVideo steps forward before it plays, so -1 makes it begin with the first video. It
    // reads the cell's item and not the argument, so the item must already be set.
    videoIndex = -1;
    PlayNextVideo();
    title->SetText(LocalizeUtils::GetString("PORTALPULL_TITLE_" + set.name));
    body->SetText(LocalizeUtils::GetString("PORTALPULL_BODY_" + set.name));
    colorizer->ShowColorType(set.name);

    const int freePulls = Game::user()->GetInventoryAmount(set.recharging.virtualItem);
    const bool isFree = freePulls >= 1;
    // The same label shows two things: with 2 free pulls it reads 2 beside the free item's icon,
    // and with none it reads the paid cost beside the paid item's icon.
    currencyCost->SetText(ToText(isFree ? freePulls : set.paid.cost, "N0", LocalizeUtils::Locale()));
    DrawPriceIcon((isFree ? set.recharging : set.paid).virtualItem);
    freeSummonButton->SetActive(isFree);
    summonButton->SetActive(!isFree);
    debugButton->SetActive(GLIMMETS_DEVELOPER);
}

void PortalPullPopup::DrawPriceIcon(const std::string& itemId)
{
    UIUtils::ClearChildren(*currencyPosition);
    // An item without a database entry leaves the price without an icon.
    if (const VirtualItemData* look = Database::Instance().GetItem<VirtualItemDatabaseItem>().TryGet(itemId))
        LoadShared(*this, look->GetAssetPath(), [this, look] {
            // Cleared again because the card may be redrawn before a load is done. Two loads that
            // finish one after the other would otherwise leave two icons.
            UIUtils::ClearChildren(*currencyPosition);
            look->AttachIconToParent(currencyPosition);
        });
}

void PortalPullPopup::PlayNextVideo()
{
    const std::vector<std::string>& paths = item.Pull().streamingVideoPaths;
    if (paths.empty() || !videoLoader)
        return;
    // Wraps around: with two videos the index runs 0, 1, 0, and a single video repeats. Each
    // completion calls this method again, so the loop has no end of its own.
    videoIndex = (videoIndex + 1) % int(paths.size());
    videoLoader->SetOnComplete({this, &PortalPullPopup::PlayNextVideo});
    videoLoader->Play(NetworkConfig::AssetServerUrl() + urlBase + paths[size_t(videoIndex)]);
}

void PortalPullPopup::OnFreePull()
{
    // Removing the item is also the check that there is one. On failure nothing else happens.
    if (Game::user()->RemoveInventory(item.Pull().recharging.virtualItem, 1, "Free pull"))
        OnPull();
}

void PortalPullPopup::OnPaidPull()
{
    const PortalPull& price = item.Pull().paid;
    // The report and the pull come after the price is gone, so a player who cannot pay leaves no
    // trace of a sale.
    if (!Game::user()->RemoveInventory(price.virtualItem, price.cost, "Paid pull"))
        return;
    using namespace Reporting;
    Report("item_remove", {PlayerStatsZRVObject(), EconZRVObject(),
                           MaterialZRVObject({price.virtualItem}, {"portal pull"}, {price.cost}), MenuZRVObject()});
    OnPull();
}

void PortalPullPopup::OnPull()
{
    item.onPull();
    PortalStage::Instance().PlayPortalPullSequence({this, &PortalPullPopup::ShowResult});
    // Both requests are made under this card's address, and ShowResult must release them under the
    // same one.
    GlobalUI::Instance().Back().RequestHide(this);
    GlobalUI::Instance().Bank().RequestHide(this);
}

// Draws without granting, so the caller decides what becomes of the result. Drops of 3 and 1 pulls
// give at most 4 rewards, as a roll may come up empty.
std::vector<RewardPtr> PortalPullPopup::RollRewards(const PortalPullSet& set)
{
    std::vector<RewardedItem> rolled;
    for (const PortalPullSet::Drop& drop : set.drops)
    {
        const auto pool = WeightedReward::Create(drop.weightedRewardDefinition);
        // A definition that yields no pool ends the loop before its first roll, and the other
        // drops are still rolled.
        for (int roll = 0; pool && roll < drop.pulls; ++roll)
            if (const auto drawn = pool->RollReward())
                rolled.push_back(*drawn);
    }
    return RewardFactory::CreateAll(rolled, ERewardSource::PortalPullMenu);
}

void PortalPullPopup::ShowResult()
{
    EventManager::NotifyEvent("DailyMissions.UsePortal");
    const auto context = std::make_shared<PostBattleController::ContextData>();
    context->RewardsHeaderTag = "PORTAL_PULL_REWARD";
    context->RewardsToShow = RollRewards(item.Pull());
    // The list that is shown is the list that is granted, so it is rolled once and shared.
    // Granting comes before the save so that the save holds the rewards.
    GrantOnce(context->RewardsToShow);
    NetworkManager::SavePlayer();
    // The bars stay hidden until the reward list is up: let go sooner and they would rise for the portal screen, still
    // asking for them as it fades, and sink again over the list's Continue. The global UI holds the callback because
    // the card may be gone by then; the card's address only names its requests.
    const void* requester = this;
    MenuManager::Instance().Push<RewardListPopup>(context, MenuManager::defaultPushOptions,
                                                  {&GlobalUI::Instance(), [requester](Handle<RewardListPopup>) {
                                                       GlobalUI::Instance().Back().UnrequestHide(requester);
                                                       GlobalUI::Instance().Bank().UnrequestHide(requester);
                                                   }});
    ActionablesManager::Instance().Refresh(ActionableModulePortalPull::allPortals);
    // Gummies tell the hero hints themselves; evolution materials do not.
    ActionablesManager::Instance().RefreshAfterUpdates(ActionableModuleHeroes::GetAllHeroesPath());

    PortalStage::Instance().CloseHangarDoors({});
    // Redraws the price and the buttons: after the last free pull the card turns to its paid
    // price. The videos start over too.
    Show(item);
}

void PortalPullPopup::OnDebugFreeCurrency()
{
    // The method is registered by name, so hiding the button is not enough to keep it out of other
    // builds.
    if (!GLIMMETS_DEVELOPER)
        return;
    const PortalPull& price = item.Pull().paid;
    // Adds the cost of exactly one paid pull. The card is redrawn when the save calls back.
    Game::user()->AddInventory(price.virtualItem, price.cost, "Cheat Free Currency");
    NetworkManager::SavePlayer({this, [this] { Show(item); }}, true);
}

} // namespace glimmets
