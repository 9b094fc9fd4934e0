// A unit's class, which decides how it attacks, and its role.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class GlimmetDataComponent;

class GlimmetAttributeSet : public AttributeSet<GlimmetDataComponent>
{
public:
    // Filled from the XML field "class", since that word is reserved in C++. It stays free text
    // and is not checked here against Types.
    std::string type;
    std::string role;

private:
    void Map(const XmlFields& xml) override;
};

// Adds no state of its own: the class and role stay in the attribute set, and this type holds the
// names to compare them with.
class GlimmetDataComponent : public XmlDataComponent<GlimmetAttributeSet>
{
public:
    // Comparison is by exact text, so these must keep the spelling and lower case that the XML
    // data uses.
    struct Types
    {
        static constexpr std::string_view Smacker = "smacker";
        static constexpr std::string_view Blaster = "blaster";
        static constexpr std::string_view Jumper = "jumper";
        static constexpr std::string_view Strafer = "strafer";
    };

    struct Roles
    {
        static constexpr std::string_view Booster = "booster";
        static constexpr std::string_view Support = "support";
        static constexpr std::string_view Attacker = "attacker";
        static constexpr std::string_view Disruptor = "disruptor";
        static constexpr std::string_view Defender = "defender";
        static constexpr std::string_view Bruiser = "bruiser";
    };

    // Unlike class and role, a model has no field in GlimmetAttributeSet.
    struct Models
    {
        static constexpr std::string_view Normal = "normal";
        static constexpr std::string_view Huge = "huge";
        static constexpr std::string_view Genie = "genie";
    };
};

} // namespace glimmets
