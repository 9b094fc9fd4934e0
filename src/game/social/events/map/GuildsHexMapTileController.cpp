/*
 * Ties a map tile to the guild event that was running when the tile was built, and answers from
 * that event whether a social node is open and how many stars a node has. Opening a social node
 * sends a request; its reply updates GuildEventManager first and the tile's look second, or ends
 * in an error popup.
 */
#include "game/social/events/map/GuildsHexMapTileController.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/GuildEventService.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/SimpleMessagePopup.h"

namespace glimmets
{
namespace
{

// Takes a localization key, not finished text; the title is the same for each message.
void ShowErrorPopup(std::string_view messageKey)
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    context->okOnly = true;
    context->title = LocalizeUtils::GetString("SOCIAL_NODE_ACTIVATE_ERROR_TITLE");
    context->message = LocalizeUtils::GetString(messageKey);
    MenuManager::Instance().Push<SimpleMessagePopup>(context, false);
}

} // namespace

GuildsHexMapTileController::GuildsHexMapTileController(const BaseMapData& map, const HexMap::TilePlacement& placement)
    : GlimmetHexMapTileControllerBase(map, placement)
{
    if (const GuildEventPtr event = GuildEventManager::RunningEvent())
        eventID = event->EventID();
}

GuildEventPtr GuildsHexMapTileController::GetGuildEvent() const
{
    // Looks the event up by id each time, so the tile stays with its own event even if another one
    // is running by now.
    return eventID ? GuildEventManager::Instance().GetEventById(*eventID) : nullptr;
}

bool GuildsHexMapTileController::IsSocialNodeActive() const
{
    const GuildEventPtr event = GetGuildEvent();
    return event && event->IsActiveSocialNode(MissionData()->Id());
}

// A social node depends on its activation, a plain mission on its own data, and the boss on
// whether the running event has a current encounter.
bool GuildsHexMapTileController::IsUnlocked() const
{
    if (IsSocialNode())
        return IsSocialNodeActive();
    if (!IsBossMob())
        return MissionData()->IsUnlocked();
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    return event && event->GetCurrentEncounter();
}

StarStatus GuildsHexMapTileController::NumStars() const
{
    const GuildEventPtr event = GetGuildEvent();
    return event ? event->GetStarStatusForNode(MissionData()->Id()) : StarStatus::None;
}

void GuildsHexMapTileController::LaunchSocialNode()
{
    if (eventID)
        NetworkManager::guildEventService()->ActivateSocialNode(
            {this, &GuildsHexMapTileController::ActivateSocialNodeRequestComplete}, *eventID, MissionData()->Id());
}

void GuildsHexMapTileController::ActivateSocialNodeRequestComplete(const ActivateSocialNodeResponsePayload& payload)
{
    // A cancelled request is no error for the player, so it ends without a popup.
    if (payload.WasCancelled())
        return;
    if (!payload.error)
    {
        // Must precede the redraw, since IsSocialNodeActive reads the state from the manager's
        // event.
        GuildEventManager::Instance().OnSocialNodeActivated(MissionData()->Id(), payload.startTime, payload.endTime);
        TryUpdateTileVisuals();
    }
    else if (payload.error->errorCode == GuildEventError::SocialNodeAlreadyActive)
        ShowErrorPopup("SOCIAL_NODE_ACTIVATE_ERROR_ALREADY_ACTIVE");
    else if (payload.error->errorCode == GuildEventError::SocialNodeNotEnoughCurrency)
        ShowErrorPopup("SOCIAL_NODE_ACTIVATE_ERROR_KEYS");
}

} // namespace glimmets
