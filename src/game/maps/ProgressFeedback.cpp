/*
 * Keeps a list of entries in memory, in the order they were added, and rewrites all of it to the
 * preferences as JSON on each change. Peek hands out a filtered copy, and Dequeue is a Peek
 * followed by a Clear.
 */
#include "game/maps/ProgressFeedback.h"

#include "engine/io/Preferences.h"

namespace glimmets::ProgressFeedback
{

void Entry::Describe(Type<Entry>& type)
{
    type.Field("Group", &Entry::group);
    type.Field("Event", &Entry::event);
    type.Field("ID", &Entry::id);
    type.Field("ExtraInfo", &Entry::extraInfo);
}

void Queue::Enqueue(Group group, Event event, std::string id, OptionalText extraInfo)
{
    entries.push_back({group, event, std::move(id), std::move(extraInfo)});
    Save();
}

std::optional<Queue::Entries> Queue::Peek(Group group) const
{
    Entries found = entries;
    std::erase_if(found, [group](const Entry& entry) { return entry.group != group; });
    return found.empty() ? std::nullopt : std::optional(found);
}

std::optional<Queue::Entries> Queue::Dequeue(Group group)
{
    // The copy has to come first, since Clear erases these entries.
    std::optional<Entries> found = Peek(group);
    Clear(group);
    return found;
}

void Queue::Clear(Group group)
{
    std::erase_if(entries, [group](const Entry& entry) { return entry.group == group; });
    Save();
}

void Queue::Load()
{
    // Without a stored key the queue stays empty. The assignment follows the parsing, so text that
    // throws leaves entries untouched.
    if (Preferences::HasKey(saveKey))
        Guarded([this] { entries = FromJson<Entries>(Json::Parse(Preferences::GetString(saveKey), saveKey)); });
}

void Queue::Save() const
{
    Preferences::SetString(saveKey, ToJson(entries).Dump());
    Guarded(Preferences::Save);
}

} // namespace glimmets::ProgressFeedback
