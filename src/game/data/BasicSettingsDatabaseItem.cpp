/*
 * Sorts the settings of an XML file into one table per value type, then lets the derived class
 * copy out what it needs. The type attribute of each element picks both the conversion and the
 * table.
 */
#include "game/data/BasicSettingsDatabaseItem.h"

namespace glimmets
{
namespace
{
template <class T>
T ValueOf(const XmlNode& setting)
{
    return XMLUtils::Convert<T>(setting.RequireAttribute("value"));
}

// Only the value of a nested entry is read: entries with the values 1 and 2 give {1, 2}, and no
// entries give an empty list.
template <class T>
std::vector<T> ListOf(const XmlNode& listNode)
{
    std::vector<T> values;
    for (const XmlNode& entry : listNode.Elements("Setting"))
        values.push_back(ValueOf<T>(entry));
    return values;
}
} // namespace

Routine BasicSettingsDatabaseItem::InitializeDerived()
{
    co_await FixedXmlDatabaseItem::InitializeDerived();
    // Must follow the awaited load, since the lookups made here read the tables that it fills.
    ReadSettings();
}

void BasicSettingsDatabaseItem::LoadFromXML(const XmlNode& node)
{
    // Emptied first, so a load that is started over does not meet entries of the earlier one.
    tables = {};
    for (const XmlNode& setting : node.Elements("Setting"))
        ReadSetting(setting);
}

template <class T>
void BasicSettingsDatabaseItem::Add(const XmlNode& setting, T value)
{
    std::get<Table<T>>(tables).Add(setting.RequireAttribute("name"), std::move(value));
}

// A type that matches no branch is skipped without an error.
void BasicSettingsDatabaseItem::ReadSetting(const XmlNode& setting)
{
    const std::string type = setting.RequireAttribute("type");
    if (type == "bool")
        Add(setting, ValueOf<bool>(setting));
    else if (type == "string")
        Add(setting, ValueOf<std::string>(setting));
    else if (type == "float")
        Add(setting, ValueOf<float>(setting));
    else if (type == "int")
        Add(setting, ValueOf<int>(setting));
    else if (type == "PolynomialValue")
        Add(setting, PolynomialValue(setting));
    else if (type == "Vector3")
        Add(setting, XMLUtils::ParseRequiredVector3(setting, "value"));
    else if (type == "List-int")
        Add(setting, ListOf<int>(setting));
    else if (type == "List-string")
        Add(setting, ListOf<std::string>(setting));
}
} // namespace glimmets
