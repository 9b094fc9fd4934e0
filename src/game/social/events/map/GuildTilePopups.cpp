/*
 * Shows a popup for a guild event's boss or social node tile, and hides it again when it is shown
 * a tile that does not suit it. Init stores the close callback, Show decides for the given tile,
 * and OnClose drops the map's selection, stops repeating calls and then runs the callback. The
 * boss popup keeps its countdown fresh with a repeating call. The social popup instead holds on to
 * the tile's controller and key price from Show, because its buttons need them later.
 */
#include "game/social/events/map/GuildTilePopups.h"

#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/TimeUtils.h"
#include "game/foundation/TimerUpdater.h"
#include "game/maps/menus/GuildsHexMapMenu.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/map/GuildsHexMapTileController.h"
#include "game/ui/buttons/ButtonLock.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{
namespace
{

using LocalizeUtils::GetString;

// The short-lived TimerUpdater only supplies the remaining span, and TimeUtils makes the text. The
// result does not count down by itself, so a label needs a new call for each tick.
std::string TimeUntil(DateTime moment)
{
    const TimerUpdater countdown(moment, TimerUpdater::Direction::Countdown, TimerUpdater::Format::Compact2);
    return TimeUtils::FormatTimerAsCompact(countdown.Span(), 2, false);
}

} // namespace

REGISTER_TYPE(GuildTilePopup, HexMap::TileActionsPopup);
REGISTER_TYPE(BossMobPopup, GuildTilePopup);
REGISTER_TYPE(SocialNodePopup, GuildTilePopup);

void GuildTilePopup::Describe(Type<GuildTilePopup>& type)
{
    type.Method("OnClose", &GuildTilePopup::OnClose);
}

// Has to run before OnClose, which calls the stored callback without testing it.
void GuildTilePopup::Init(Callback close)
{
    onClose = std::move(close);
    GetObject().SetActive(false);
}

void GuildTilePopup::OnClose()
{
    if (const auto map = MenuManager::Instance().GetFirst<GuildsHexMapMenu>())
        map->CancelTileSelection();
    // The boss's countdown would otherwise go on ticking behind the closed popup.
    CancelInvoke();
    onClose();
}

void BossMobPopup::Describe(Type<BossMobPopup>& type)
{
    type.Field("colorizer", &BossMobPopup::colorizer);
    type.Field("eventHeader", &BossMobPopup::eventHeader);
    type.Field("eventTitle", &BossMobPopup::eventTitle);
    type.Field("eventTimer", &BossMobPopup::eventTimer);
    type.Field("informativeText", &BossMobPopup::informativeText);
    type.Field("rewardText", &BossMobPopup::rewardText);
}

void BossMobPopup::Show(const Handle<HexMap::TileController>& tile)
{
    const auto own = tile.As<GuildsHexMapTileController>();
    // The running event is part of the condition because Redraw dereferences it without a check of
    // its own.
    const bool applies = own && own->IsBossMob() && GuildEventManager::RunningEvent();
    // Stands before the early return so that an unsuitable tile also stops the old countdown, and
    // before InvokeRepeating so that showing the boss twice does not leave two countdowns running.
    CancelInvoke();
    SetActiveAnimated(GetObject(), applies);
    if (!applies)
        return;
    InvokeRepeating("UpdateEncounterTimerText", 1, 1, {this, &BossMobPopup::UpdateEncounterTimerText});
    Redraw();
    // Fills the label at once, since the repeating call only begins after its delay.
    UpdateEncounterTimerText();
}

void BossMobPopup::Redraw() const
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    const bool isLive = event->GetCurrentEncounter() != nullptr;
    colorizer->ShowColorType(event->Element());
    eventHeader->SetText(GetString("GUILD_BOSS_EVENT_HEADER", event->BossMobName()));
    eventTitle->SetText(isLive ? event->EventName() : GetString("GUILD_BOSS_EVENT_TITLE_PREVIEW"));
    informativeText->SetText(GetString(isLive ? "GUILD_BOSS_EVENT_INFO_LIVE" : "GUILD_BOSS_EVENT_INFO_COOLDOWN"));
    rewardText->SetText(GetString("GUILD_BOSS_EVENT_REWARD"));
}

// Fetches the event on each tick because it can end while the popup is open; the text is then
// emptied. A current encounter counts down to its end, otherwise the next one counts down to its
// start.
void BossMobPopup::UpdateEncounterTimerText()
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    if (const auto current = event ? event->GetCurrentEncounter() : nullptr)
        eventTimer->SetText(GetString("GUILD_BOSS_EVENT_TIMER_LIVE", TimeUntil(current->EndTime())));
    else if (const auto next = event ? event->GetNextEncounter() : nullptr)
        eventTimer->SetText(GetString("GUILD_BOSS_EVENT_TIMER_COOLDOWN", TimeUntil(next->StartTime())));
    else
        eventTimer->SetText("");
}

void SocialNodePopup::Describe(Type<SocialNodePopup>& type)
{
    type.Field("collectionInfo", &SocialNodePopup::collectionInfo);
    type.Field("launchButtonObject", &SocialNodePopup::launchButtonObject);
    type.Field("currencyCost", &SocialNodePopup::currencyCost);
    type.Method("OnLaunchSocialNode", &SocialNodePopup::OnLaunchSocialNode);
    type.Method("OnLaunchStore", &SocialNodePopup::OnLaunchSocialNode);
    type.Method("DebugAddKeys", &SocialNodePopup::DebugAddKeys);
}

void SocialNodePopup::Show(const Handle<HexMap::TileController>& tile)
{
    const auto own = tile.As<GuildsHexMapTileController>();
    // A node that is already active has nothing to sell, so it is treated like an unsuitable tile:
    // the controller becomes null, which hides the popup and disarms OnLaunchSocialNode.
    controller = own && own->IsSocialNode() && !own->IsSocialNodeActive() ? own : nullptr;
    SetActiveAnimated(GetObject(), static_cast<bool>(controller));
    if (!controller)
        return;
    requiredEventKeys = controller->GuildTileData().SocialKeysRequired();
    FillTexts();
}

// Without a running event the player counts as owning 0 keys. With a price of 5, owning 4 locks
// the button and owning 5 unlocks it. The lock component is optional.
void SocialNodePopup::FillTexts() const
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    const int owned = event ? event->GetNumberOfOwnedEventKeys() : 0;
    collectionInfo->SetText(GetString("GUILD_SOCIAL_COLLECTION_DESCRIPTION", owned));
    currencyCost->SetText(std::to_string(requiredEventKeys));
    if (const auto lock = launchButtonObject->GetComponent<ButtonLock>())
        owned < requiredEventKeys ? lock->OnLock() : lock->OnUnlock();
}

void SocialNodePopup::OnLaunchSocialNode()
{
    // The button can still be hit while the popup slides away.
    if (!controller)
        return;
    // The reply goes to the controller and not to this popup, so the popup can close without
    // waiting for it.
    controller->LaunchSocialNode();
    OnClose();
}

void SocialNodePopup::DebugAddKeys()
{
    // Other builds keep the button, hidden, so that they share the layout.
#if GLIMMETS_DEVELOPER
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    if (!event)
        return;
    NetworkManager::DataServer()->Inventory().IncrementAmount(event->EventKeyInventoryId(), requiredEventKeys,
                                                              "Debug add Event Keys");
    NetworkManager::BackgroundSavePlayer();
    FillTexts();
#endif
}

} // namespace glimmets
