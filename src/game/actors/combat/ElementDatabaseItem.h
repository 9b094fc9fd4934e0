// The elements, and how each fares against the others.
#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

enum class ElementConstraints
{
    Fire = 1,
    Water = 2,
    Earth = 4,
    Tech = 8,
    Magic = 16,
    All = 31
};
ENUM_NAMES(ElementConstraints, Fire, Water, Earth, Tech, Magic, All)
ENUM_FLAGS(ElementConstraints)

// A multiplier that is not listed is 1.
class Element
{
public:
    Element(std::string name, std::string description) : name(std::move(name)), description(std::move(description)) {}

    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }

    void AddOffensiveMultiplier(const std::string& targetElement, float multiplierBonus);
    void AddDefensiveMultiplier(const std::string& targetElement, float multiplierBonus);
    bool HasOffensiveMultiplierOnElement(const std::string& target) const
    {
        return offensiveMultipliers.contains(target);
    }
    bool HasDefensiveMultiplierOnElement(const std::string& target) const
    {
        return defensiveMultipliers.contains(target);
    }
    float GetOffensiveMultiplierOnElement(const std::string& target) const;
    float GetDefensiveMultiplierOnElement(const std::string& target) const;
    bool HasOffensiveElementBonusMultiplier(const std::string& target) const
    {
        return GetOffensiveMultiplierOnElement(target) > 1;
    }
    // Above 1 when this element has the better of the other.
    float GetRatingVersusElement(const Element& otherElement) const;

private:
    std::string name;
    std::string description;
    OrderedMap<std::string, float> offensiveMultipliers;
    OrderedMap<std::string, float> defensiveMultipliers;
};

class ElementDatabaseItem : public FixedXmlDatabaseItem
{
public:
    struct ElementNames
    {
        static constexpr const char* Earth = "earth";
        static constexpr const char* Water = "water";
        static constexpr const char* Tech = "tech";
        static constexpr const char* Fire = "fire";
        static constexpr const char* Magic = "magic";
    };
    static constexpr std::array ElementStrings = {ElementNames::Earth, ElementNames::Water, ElementNames::Tech,
                                                  ElementNames::Fire, ElementNames::Magic};

    // Null for an unknown tag.
    const Element* GetElement(const std::string& elementTag) const { return entries.Find(elementTag); }
    // The element that has the advantage over this one.
    const std::string& GetBonusElement(const std::string& elementTag) const { return bonusElement.at(elementTag); }
    std::vector<std::string> GetAllElements() const { return entries.Keys(); }
    // Despite the name, the one against which it rates lowest: screens show it as the weakness.
    const Element& GetElementThisIsStrongestAgainst(const Element& element) const;

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, Element> entries;
    OrderedMap<std::string, std::string> bonusElement;
};

} // namespace glimmets
