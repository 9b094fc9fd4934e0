/*
 * Holds the state of one guild event: the server's record, the parsed times, the boss, and the
 * node progress and social nodes that are merged in later. A new object starts with no progress,
 * and the update methods fill it by node id. The queries read these maps and compare social node
 * windows with the game clock. The event's own stamina exists only from OnStart, and Shutdown
 * stops it.
 */
#include "game/social/events/GuildEvent.h"

#include "game/net/GlimmetServer.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/VirtualItemManager.h"
#include "game/publisher/AmbServer.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/GuildEventService.h"

namespace glimmets
{

// The record is moved into dto first, and the other members read from there; this depends on dto
// being declared before them. An unreadable start or end time throws, so no event is made.
GuildEvent::GuildEvent(GuildEventDTO record)
    : dto(std::move(record)), startTime(ParseEventTime(dto.startTime)), endTime(ParseEventTime(dto.endTime)),
      offerGroups(dto.offerGroups.begin(), dto.offerGroups.end())
{
    if (dto.bossMob)
        bossMob.emplace(*dto.bossMob);
}

OptionalText GuildEvent::GetBanner(BannerSize size) const
{
    switch (size)
    {
    case BannerSize::Small:
        return dto.bannerS;
    case BannerSize::Large:
        return dto.bannerL;
    case BannerSize::XLarge:
        return dto.bannerXL;
    }
    return std::nullopt;
}

#if GLIMMETS_DEVELOPER
void GuildEvent::DebugUnlockAllTiles() const
{
    // The reply's flag is not looked at, so the events are reloaded either way. The manager may be
    // gone by the time the reply comes.
    NetworkManager::guildEventService()->DebugUnlockAllTiles([](const bool&) {
        if (GuildEventManager::Exists())
            GuildEventManager::Instance().OnNodesUpdated();
    });
}
#endif

int GuildEvent::GetNumberOfOwnedEventKeys() const
{
    return NetworkManager::DataServer()->Inventory().GetAmount(EventKeyInventoryId());
}

StarStatus GuildEvent::GetStarStatusForNode(const std::string& id) const
{
    StarStatus status;
    // Copies as many stars as both sides have. Two stars completed 3 and 0 times give true and
    // false; a node without a record keeps the default status.
    if (const auto* stars = GetStarProgressForNode(id))
        for (size_t i = 0; i < std::min(stars->size(), status.StarsCompleted.size()); ++i)
            status.StarsCompleted[i] = (*stars)[i].timesCompleted > 0;
    return status;
}

// One star completed once is enough; a node without a record is not won.
bool GuildEvent::IsNodeWon(const std::string& id) const
{
    const auto* stars = GetStarProgressForNode(id);
    return stars && std::ranges::any_of(*stars, [](const StarProgress& star) { return star.timesCompleted > 0; });
}

const std::vector<StarProgress>* GuildEvent::GetStarProgressForNode(const std::string& id) const
{
    const NodeProgressDTO* progress = GetNodeProgress(id);
    return progress ? &progress->starProgress : nullptr;
}

void GuildEvent::UpdateNodeData(const std::vector<NodeProgressDTO>& progress)
{
    for (const NodeProgressDTO& node : progress)
        UpdateNodeData(node.nodeID, node);
}

bool GuildEvent::IsActiveSocialNode(const std::string& id) const
{
    const GuildEventSocialNodeDTO* node = getSocialNode(id);
    const DateTime now = Game::GetNow();
    // Both ends count, so a window from 10:00 to 11:00 is still active at exactly 11:00.
    return node && node->getStartTime() <= now && now <= node->getEndTime();
}

void GuildEvent::ActivateSocialNode(const std::string& id, const std::string& start, const std::string& end)
{
    // Only a new node is credited to the player. One already known keeps its activator and just
    // gets the new window.
    if (!socialNodes.contains(id))
    {
        GuildEventSocialNodeDTO& node = socialNodes[id];
        node.nodeID = id;
        node.activatedByID = NetworkManager::DataServer()->UserId();
        node.activatedByDisplayName = NetworkManager::GameServer()->UserDisplayName();
    }
    socialNodes.at(id).SetWindow(start, end);
}

void GuildEvent::UpdateSocialNodes(const std::vector<GuildEventSocialNodeDTO>& nodes)
{
    for (const GuildEventSocialNodeDTO& node : nodes)
        UpdateSocialNodeData(node.nodeID, node);
}

void GuildEvent::DamageBossMob(int damage)
{
    if (const BossMob::Encounter encounter = GetCurrentEncounter())
        encounter->TakeDamage(damage);
}

void GuildEvent::OnStart()
{
    // A restart drops the player some frames before the polling stops.
    if (User* user = Game::user())
        gumptionManager.emplace(*user, EventStaminaInventoryId()).ResumeRecharge();
}

void GuildEvent::Shutdown()
{
    // Stopped but not destroyed, so a meter can still show the stamina of an event that is over.
    if (gumptionManager)
        gumptionManager->Shutdown();
}

} // namespace glimmets
