// Names the behaviour that a damage or an action came from. Two are equal when they name the same class.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class BehaviourID
{
public:
    // Names no behaviour.
    BehaviourID() = default;
    explicit BehaviourID(const std::type_info& behaviourType) : behaviourType(&behaviourType) {}
    template <class Behaviour>
    static BehaviourID Of()
    {
        return BehaviourID(typeid(Behaviour));
    }

    const std::type_info& BehaviourType() const { return Require(behaviourType, "behaviour id"); }
    std::string ToString() const { return behaviourType ? TypeRegistry::NameOf(*behaviourType) : ""; }
    explicit operator bool() const { return behaviourType != nullptr; }
    bool operator==(const BehaviourID&) const = default;

private:
    const std::type_info* behaviourType = nullptr;
};

enum class EBehaviourAttributes
{
    none = 0,
    basic = 1,
    defaultAbility = 2,
    passiveAbility = 4,
    triggeredAbility = 8,
    leaderAbility = 16,
};
ENUM_FLAGS(EBehaviourAttributes)

} // namespace glimmets
