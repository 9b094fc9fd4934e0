// The list of all actors, by category and tag. Nothing but the list is read until a definition is asked for.
#pragma once

#include "game/data/XmlDatabaseItems.h"
#include "game/data/actors/ActorData.h"

namespace glimmets
{

class ActorsDatabaseItem : public FixedXmlDatabaseItem
{
public:
    // Null when there is none. Without a category, the first that holds the tag.
    const ActorData* FindActor(const std::string& tag) const;
    const ActorData* FindActor(ActorCategory category, const std::string& tag) const;
    // Throws when there is none.
    const ActorData& GetActor(const std::string& tag) const;
    bool DoesHeroExist(const std::string& tag) const
    {
        return setByCategoryByTag.at(ActorCategory::Hero).contains(tag);
    }
    std::vector<std::string> GetAllActorTagsForCategory(ActorCategory category) const
    {
        return setByCategoryByTag.at(category).Keys();
    }

    // Replaces an earlier entry of the same category and tag.
    void AddToken(std::shared_ptr<ActorDataToken> token);
    // Builds the definitions that the next battle is likely to need.
    void BackgroundLoadActorData() const;

private:
    void LoadFromXML(const XmlNode& node) override;
    void AddToBackgroundTaskManager(ActorCategory category, const std::vector<std::string>& tags) const;

    OrderedMap<ActorCategory, OrderedMap<std::string, std::shared_ptr<ActorDataToken>>> setByCategoryByTag;
};

} // namespace glimmets
