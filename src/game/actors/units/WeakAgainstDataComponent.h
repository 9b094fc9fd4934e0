// The hero classes and roles that do well against a villain. It only informs the player.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class ActorData;
class WeakAgainstDataComponent;

class WeakAgainstAttributeSet : public AttributeSet<WeakAgainstDataComponent>
{
public:
    // Both the class and the role must match.
    bool IsWeakAgainst(const ActorData& hero) const;

    std::vector<std::string> classes;
    std::vector<std::string> roles;

private:
    void Map(const XmlFields& xml) override;
};

class WeakAgainstDataComponent : public XmlDataComponent<WeakAgainstAttributeSet>
{
};

} // namespace glimmets
