/*
 * Turns a menu's three settings into show requests with the brokers that GlobalUI holds. OnEnable
 * files them under the component's own address, and OnDisable works out the list again to withdraw
 * them, so the fields must not change in between. A background that is carried over is requested
 * under GlobalUI's address instead, with its kind in the static carryOverType, so that whichever
 * component is enabled next can withdraw it.
 */
#include "game/ui/global/ShowGlobalUI.h"

#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

using BackgroundType = ShowGlobalUI::BackgroundType;

// Null for None, and possibly for Portal, so callers test the result.
VisibilityBroker* BrokerOf(BackgroundType background)
{
    if (background == BackgroundType::None)
        return nullptr;
    GlobalUI& global = GlobalUI::Instance();
    return background == BackgroundType::Portal ? global.Portal() : &global.StaticBackground();
}

bool IsVisible(BackgroundType background)
{
    const VisibilityBroker* broker = BrokerOf(background);
    return broker && broker->IsVisible();
}

} // namespace

REGISTER_TYPE(ShowGlobalUI, Component);

void ShowGlobalUI::Describe(Type<ShowGlobalUI>& type)
{
    type.Field("background", &ShowGlobalUI::background);
    type.Field("topNAV", &ShowGlobalUI::topNAV);
    type.Field("bottomNAV", &ShowGlobalUI::bottomNAV);
}

void ShowGlobalUI::OnEnable()
{
    if (VisibilityBroker* carried = BrokerOf(std::exchange(*carryOverType, BackgroundType::None)))
        carried->UnrequestShow(&GlobalUI::Instance());
    for (VisibilityBroker* broker : WantedBrokers())
        broker->RequestShow(this);
}

void ShowGlobalUI::OnDisable()
{
    // WantedBrokers goes through the GlobalUI instance, which may already be gone when this is
    // disabled.
    if (!GlobalUI::Exists() || !GlobalUI::Instance().IsInitialized())
        return;
    for (VisibilityBroker* broker : WantedBrokers())
        broker->UnrequestShow(this);
    // Comes after the withdrawals: were this menu's own background still requested, it would count
    // as visible and nothing would be carried.
    CarryBackgroundOver();
}

std::vector<VisibilityBroker*> ShowGlobalUI::WantedBrokers() const
{
    GlobalUI& global = GlobalUI::Instance();
    std::vector<VisibilityBroker*> brokers;
    if (VisibilityBroker* broker = BrokerOf(background))
        brokers.push_back(broker);
    if (topNAV != TopNAVType::None)
        brokers.push_back(topNAV == TopNAVType::Bank ? &global.Bank() : &global.LandingHeader());
    if (bottomNAV != BottomNAVType::None)
        brokers.push_back(bottomNAV == BottomNAVType::Back ? &global.Back() : &global.Chat());
    return brokers;
}

void ShowGlobalUI::CarryBackgroundOver() const
{
    if (*carryOverType != BackgroundType::None || IsVisible(BackgroundType::Static) ||
        IsVisible(BackgroundType::Portal))
        return;
    if (MenuManager::Exists() && MenuManager::Instance().IsMenuTypeInStack<ArenaHUDMenu>())
        return;
    *carryOverType = background == BackgroundType::None ? BackgroundType::Static : background;
    if (VisibilityBroker* broker = BrokerOf(*carryOverType))
        broker->RequestShow(&GlobalUI::Instance());
}

} // namespace glimmets
