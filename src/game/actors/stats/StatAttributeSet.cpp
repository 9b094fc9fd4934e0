/*
 * Turns Stat elements into tables of growth curves, five per stat, and back again. An actor's
 * table takes its own stats first and then those of the default set it names, which comes from a
 * database item read with the same parser.
 */
#include "game/actors/stats/StatAttributeSet.h"

#include "game/actors/stats/StatDataComponent.h"
#include "game/data/Database.h"

namespace glimmets
{

namespace
{

StatCurves ReadCurves(const XmlNode& stat)
{
    // The first slot is filled from the stat element itself, so the copying loop below never
    // reaches back before the start.
    std::array<std::optional<PolynomialValue>, 5> given{PolynomialValue(stat)};
    if (const XmlNode overrides = stat.Child("StarOverrideSet"))
        for (const XmlNode& entry : overrides.Elements())
        {
            const int star = XMLUtils::ParseRequired<int>(entry, "star");
            if (star < 1 || star > std::ssize(given))
                throw FormatError(entry.Location() + " needs a star from 1 to 5");
            given[star - 1] = PolynomialValue(entry);
        }

    StatCurves curves;
    // With just an override for star 3, stars 1 and 2 get the stat's own curve, and 3, 4 and 5 the
    // override.
    for (size_t i = 0; i < curves.size(); ++i)
        curves[i] = given[i] ? *given[i] : curves[i - 1];
    return curves;
}

void WriteCurves(const XmlNode& stat, const StatCurves& curves)
{
    curves.front().ToXML(stat);
    for (size_t i = 1; i < curves.size(); ++i)
    {
        // A curve that reads the same as the one below it is left out, as ReadCurves fills such a
        // gap with that very curve.
        if (curves[i].ToString() == curves[i - 1].ToString())
            continue;
        const XmlNode entry =
            XmlFields(stat, XmlFields::Direction::Write).Element("StarOverrideSet").Node().AppendElement("Override");
        XMLUtils::Write(entry, "star", static_cast<int>(i + 1));
        curves[i].ToXML(entry);
    }
}

} // namespace

REGISTER_TYPE(StatAttributeSet);
REGISTER_DATABASE_ITEM(StatDefaultSetDatabaseItem, "Data/Database/XML/StatDefaultSetData.xml");

// Spelled out here because this set derives straight from IAttributeSet and not from the
// AttributeSet template.
const TypeInfo& StatAttributeSet::AssociatedDataComponentType() const
{
    return TypeOf<StatDataComponent>();
}

StatTable StatAttributeSet::ReadStatListFromXml(const XmlNode& parent)
{
    StatTable table;
    for (const XmlNode& stat : parent.Elements("Stat"))
        table.Add(StatUtils::ParseStatType(stat.RequireAttribute("type")), ReadCurves(stat));
    return table;
}

void StatAttributeSet::Map(const XmlFields& xml)
{
    if (!xml.IsReading())
    {
        for (const auto& [type, curves] : statGrowthData)
        {
            const XmlNode stat = xml.Node().AppendElement("Stat");
            stat.SetAttribute("type", EnumName(type));
            WriteCurves(stat, curves);
        }
        return;
    }
    statGrowthData = ReadStatListFromXml(xml.Node());
    if (const auto id = xml.Node().Attribute("defaultSet"))
        for (const auto& [type, curves] :
             Database::Instance().GetItem<StatDefaultSetDatabaseItem>().GetStatDefaultSet(*id))
            statGrowthData.Add(type, curves);
}

void StatDefaultSetDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& set : node.Elements("StatDefaultSet"))
        sets.Add(set.RequireAttribute("id"), StatAttributeSet::ReadStatListFromXml(set));
}

} // namespace glimmets
