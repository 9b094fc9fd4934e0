/*
 * Looks texts up by upper-case key and holds the culture used for formatting. InitLocale finds the
 * culture's name among the texts themselves, so they have to be loaded before it runs.
 */
#include "game/foundation/LocalizeUtils.h"

#include "engine/core/Localization.h"
#include "engine/core/Strings.h"
#include "game/Prelude.h"

namespace glimmets::LocalizeUtils
{
namespace
{
RunState<Culture> locale;
}

const Culture& Locale()
{
    return *locale;
}

void InitLocale()
{
    *locale = Culture::FromName(GetString("LOCALE_ID"));
}

std::string GetUpperString(std::string_view key)
{
    return Localization::Get(Strings::ToUpper(key));
}

std::string GetString(std::string_view key)
{
    return GetUpperString(key);
}

bool HasString(std::string_view key)
{
    return Localization::Exists(key);
}

std::string GetStringFromGroup(std::string_view groupName)
{
    // The "%" is added only when missing: "tips" and "%tips" both look up "%TIPS".
    return GetUpperString((groupName.starts_with('%') ? "" : "%") + std::string(groupName));
}

void AddFromXMLCData(const XmlNode& locStringsXML, std::string_view prefix)
{
    if (!locStringsXML)
        return;
    for (const XmlNode& child : locStringsXML.ChildNodes())
    {
        if (child.IsCData())
            Localization::AddTexts(child.InnerText(), prefix);
    }
}
} // namespace glimmets::LocalizeUtils
