/*
 * Loads and saves the classes and roles a villain is weak against, and tests a hero's data for a
 * match in both lists.
 */
#include "game/actors/units/WeakAgainstDataComponent.h"

#include "game/actors/units/GlimmetDataComponent.h"
#include "game/data/actors/ActorData.h"

namespace glimmets
{

namespace
{

// Serves both directions: reading appends one text per child element, and writing adds one element
// per text.
void MapTexts(const XmlFields& xml, std::string_view name, std::vector<std::string>& texts)
{
    if (xml.IsReading())
        for (const XmlNode& child : xml.Node().Elements(name))
            texts.push_back(child.InnerText());
    else
        for (const std::string& text : texts)
            xml.Node().AppendElement(name).SetInnerText(text);
}

} // namespace

REGISTER_TYPE(WeakAgainstAttributeSet);
REGISTER_TYPE(WeakAgainstDataComponent);

void WeakAgainstAttributeSet::Map(const XmlFields& xml)
{
    MapTexts(xml, "class", classes);
    MapTexts(xml, "role", roles);
}

bool WeakAgainstAttributeSet::IsWeakAgainst(const ActorData& hero) const
{
    const auto& unit = hero.Get<GlimmetAttributeSet>();
    // An empty list matches nothing. With classes "jumper" and roles "bruiser", a jumper defender
    // fails on the role.
    return std::ranges::count(classes, unit.type) > 0 && std::ranges::count(roles, unit.role) > 0;
}

} // namespace glimmets
