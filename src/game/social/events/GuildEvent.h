#pragma once

#include "game/Texts.h"
#include "game/battle/rules/StarStatus.h"
#include "game/profile/stamina/GumptionManager.h"
#include "game/social/events/BossMob.h"

namespace glimmets
{

/// A stretch of an event during which the store has a group of offers.
struct GuildEventOfferGroup
{
    explicit GuildEventOfferGroup(const GuildEventOfferGroupDTO& dto)
        : OfferName(dto.offerName), StartTime(ParseEventTime(dto.startTime)), EndTime(ParseEventTime(dto.endTime))
    {
    }

    std::string OfferName;
    DateTime StartTime;
    DateTime EndTime;
};

/// One timed event, with the guild's and the player's progress in it. The `GuildEventManager` replaces it whenever the
/// server sends the list again, so ask the manager at each use rather than keeping it.
class GuildEvent
{
public:
    enum class BannerSize
    {
        Small,
        Large,
        XLarge
    };

    explicit GuildEvent(GuildEventDTO dto);

    int EventID() const { return dto.eventId; }
    const std::string& EventName() const { return dto.eventName; }
    const std::string& EventSubtitle() const { return dto.eventSubtitle; }
    const std::string& BossMobName() const { return dto.bossName; }
    const std::string& MapName() const { return dto.mapName; }
    const std::string& Element() const { return dto.element; }
    const std::string& EventKeyInventoryId() const { return dto.eventKeyVirtualItemId; }
    const std::string& EventCurrencyInventoryId() const { return dto.eventCurrencyVirtualItemId; }
    const std::string& EventStaminaInventoryId() const { return dto.eventStaminaVirtualItemId; }
    const std::vector<RewardTierDTO>& PlayerRewards() const { return dto.playerRewardTiers; }
    const std::vector<GuildEventOfferGroup>& OfferGroups() const { return offerGroups; }
    DateTime StartTime() const { return startTime; }
    DateTime EndTime() const { return endTime; }
    /// The path of a texture.
    OptionalText GetBanner(BannerSize size) const;
    int GetNumberOfOwnedEventKeys() const;
#if GLIMMETS_DEVELOPER
    /// Has the server open every tile of the event to the player, then reloads the events.
    void DebugUnlockAllTiles() const;
#endif

    // A node is a tile of the event's map, by its id. The pointers are null for one without a record.
    StarStatus GetStarStatusForNode(const std::string& id) const;
    bool IsNodeWon(const std::string& id) const;
    const std::vector<StarProgress>* GetStarProgressForNode(const std::string& id) const;
    const NodeProgressDTO* GetNodeProgress(const std::string& nodeID) const { return nodeProgress.Find(nodeID); }
    void UpdateNodeData(const std::string& id, const NodeProgressDTO& progress) { nodeProgress[id] = progress; }
    void UpdateNodeData(const std::vector<NodeProgressDTO>& progress);

    const GuildEventSocialNodeDTO* getSocialNode(const std::string& id) const { return socialNodes.Find(id); }
    bool IsActiveSocialNode(const std::string& id) const;
    /// A node that is new is noted as opened by the player.
    void ActivateSocialNode(const std::string& id, const std::string& start, const std::string& end);
    void UpdateSocialNodeData(const std::string& id, const GuildEventSocialNodeDTO& node) { socialNodes[id] = node; }
    void UpdateSocialNodes(const std::vector<GuildEventSocialNodeDTO>& nodes);

    // All null for an event without a boss.
    BossMob* GetBossMob() { return bossMob ? &*bossMob : nullptr; }
    const std::vector<BossMob::Encounter>* GetBossMobSchedule() const
    {
        return bossMob ? &bossMob->Encounters() : nullptr;
    }
    BossMob::Encounter GetCurrentEncounter() const { return bossMob ? bossMob->GetCurrentEncounter() : nullptr; }
    BossMob::Encounter GetNextEncounter() const { return bossMob ? bossMob->GetNextEncounter() : nullptr; }
    void DamageBossMob(int damage);

    /// The event's own stamina; null until `OnStart`.
    GumptionManagerBase* GetGumptionManager() { return gumptionManager ? &*gumptionManager : nullptr; }
    void OnStart();
    void Shutdown();

private:
    GuildEventDTO dto;
    OrderedMap<std::string, NodeProgressDTO> nodeProgress;
    OrderedMap<std::string, GuildEventSocialNodeDTO> socialNodes;
    DateTime startTime;
    DateTime endTime;
    std::optional<BossMob> bossMob;
    std::vector<GuildEventOfferGroup> offerGroups;
    std::optional<GumptionManager<EventStaminaDatabaseItem>> gumptionManager;
};

ENUM_NAMES(GuildEvent::BannerSize, Small, Large, XLarge)

using GuildEventPtr = std::shared_ptr<GuildEvent>;

} // namespace glimmets
