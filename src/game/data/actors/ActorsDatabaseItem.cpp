/*
 * Turns the XML list of categories, actors and files into a two-level map of tokens and answers
 * lookups from it. FindActor reaches a token and calls its Data(), which builds the definition on
 * first use. BackgroundLoadActorData queues the same build ahead of time, so that a later lookup
 * finds it done. The map and the queued tasks share ownership of a token, so a task can still run
 * after AddToken has replaced its entry.
 */
#include "game/data/actors/ActorsDatabaseItem.h"

#include "game/actors/ActorUtils.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/foundation/BackgroundTaskManager.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/SquadManager.h"

namespace glimmets
{

namespace
{

class ActorBackgroundTask : public BackgroundTaskManager::Task
{
public:
    explicit ActorBackgroundTask(std::shared_ptr<ActorDataToken> token)
        : Task(EPriority::Normal), token(std::move(token))
    {
    }

    // Does the whole build in one step. After a failure the token stays unbuilt, so a later lookup
    // tries again and throws to its own caller.
    bool Update() override
    {
        // A task that threw would be stepped again for ever, and start-up waits for the queue to empty.
        Guarded([this] { token->TryBuildData(); });
        return true;
    }

private:
    std::shared_ptr<ActorDataToken> token;
};

#if GLIMMETS_DEVELOPER
void CheatUnlockAllHeroes()
{
    for (const std::string& tag : ActorUtils::GetAllHeroTagsWithActiveDevStatus())
        GlimmetManager::Instance().AddGlimmet(tag, false, "Debug unlocking all glimmets.");
}
#endif

} // namespace

REGISTER_DATABASE_ITEM(ActorsDatabaseItem, "Data/Database/XML/Actors.xml");

CHEAT("Inventory/Heroes/Unlock All", CheatUnlockAllHeroes);

void ActorsDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& group : node.Elements("Category"))
    {
        const ActorCategory category = ActorCategories::GetCategoryFromString(group.Attribute("category").value_or(""));
        // Creates the entry even for a group without actors, because DoesHeroExist and
        // GetAllActorTagsForCategory use at(), which throws for a category that is not there.
        setByCategoryByTag[category];
        for (const XmlNode& actor : group.Elements("Actor"))
        {
            std::vector<std::string> files;
            for (const XmlNode& file : actor.Elements("File"))
                files.push_back(file.RequireAttribute("path"));
            AddToken(std::make_shared<ActorDataToken>(category, actor.RequireAttribute("tag"), std::move(files)));
        }
    }
}

void ActorsDatabaseItem::AddToken(std::shared_ptr<ActorDataToken> token)
{
    auto& slot = setByCategoryByTag[token->Category()][token->Tag()];
    slot = std::move(token);
}

const ActorData* ActorsDatabaseItem::FindActor(const std::string& tag) const
{
    for (const auto& [category, tokens] : setByCategoryByTag)
        if (const ActorData* data = FindActor(category, tag))
            return data;
    return nullptr;
}

const ActorData* ActorsDatabaseItem::FindActor(ActorCategory category, const std::string& tag) const
{
    const auto* tokens = setByCategoryByTag.Find(category);
    const auto* token = tokens ? tokens->Find(tag) : nullptr;
    // Null means that the tag is not listed. A listed actor whose files cannot be read throws from
    // Data() instead. The pointer leads into the token, so it lasts only as long as the token
    // does.
    return token ? &(*token)->Data() : nullptr;
}

const ActorData& ActorsDatabaseItem::GetActor(const std::string& tag) const
{
    if (const ActorData* data = FindActor(tag))
        return *data;
    throw KeyNotFoundError(fmt::format("There is no actor '{}'", tag));
}

void ActorsDatabaseItem::BackgroundLoadActorData() const
{
    // The squad is queued before the other owned heroes. A hero in both lists gets two tasks, and
    // the second does nothing once the first has built the definition.
    AddToBackgroundTaskManager(ActorCategory::Hero, SquadManager::Instance().currentSquad()->GetHeroes());
    AddToBackgroundTaskManager(ActorCategory::Hero, GlimmetManager::Instance().GetOwnedHeroTags());
    AddToBackgroundTaskManager(ActorCategory::Villain, GetAllActorTagsForCategory(ActorCategory::Villain));
}

void ActorsDatabaseItem::AddToBackgroundTaskManager(ActorCategory category, const std::vector<std::string>& tags) const
{
    // Tags that are not listed are skipped, but a category that is not listed throws.
    for (const std::string& tag : tags)
        if (const auto* token = setByCategoryByTag.at(category).Find(tag))
            BackgroundTaskManager::Instance().EnqueueTask(std::make_shared<ActorBackgroundTask>(*token));
}

} // namespace glimmets
