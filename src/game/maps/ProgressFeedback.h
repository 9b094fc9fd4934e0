// Notes of the progress that a battle made on its map, kept until that map's menu is next shown.
#pragma once

#include "game/Texts.h"
#include "game/foundation/Singleton.h"

namespace glimmets::ProgressFeedback
{

enum class Group
{
    HexCampaign,
    HexGuilds,
    HexTower
};

enum class Event
{
    Unlocking,
    Completion,
    Improvement,
    UnlockingOfMap
};

struct Entry
{
    static void Describe(Type<Entry>& type);

    Group group = Group::HexCampaign;
    Event event = Event::Unlocking;
    /// Of the tile, or of the map that was unlocked.
    std::string id;
    /// For an improvement, the new stars, as in "False,True,True".
    OptionalText extraInfo;
};

/// Lives in the preferences, and is written after every change.
class Queue : public Singleton<Queue>
{
public:
    using Entries = std::vector<Entry>;

    Queue() { Load(); }

    void Enqueue(Group group, Event event, std::string id, OptionalText extraInfo = {});
    /// Absent when the group has no entries.
    std::optional<Entries> Peek(Group group) const;
    std::optional<Entries> Dequeue(Group group);
    void Clear(Group group);

private:
    static constexpr const char* saveKey = "ProgressFeedbacks.Queue";

    void Load();
    void Save() const;

    Entries entries;
};

} // namespace glimmets::ProgressFeedback
