// The one door to the player's texts. Keys may be in any letter case; an unknown key answers itself in upper case.
#pragma once

#include "engine/core/Format.h"
#include "engine/io/Xml.h"

namespace glimmets::LocalizeUtils
{
/// The culture in which numbers are shown; the invariant one until InitLocale has run.
const engine::Culture& Locale();
/// Takes the culture from the text "LOCALE_ID"; throws when that names none.
void InitLocale();

std::string GetUpperString(std::string_view key);
std::string GetString(std::string_view key);

/// The text with its {0}-style placeholders filled in the locale's culture.
template <class First, class... Rest>
std::string GetString(std::string_view key, const First& first, const Rest&... rest)
{
    return engine::Format(Locale(), GetUpperString(key), first, rest...);
}

/// Tests the key exactly as given.
bool HasString(std::string_view key);
/// A random text of the group, named with or without its "%".
std::string GetStringFromGroup(std::string_view groupName);
/// Adds the text blocks in the node's CDATA sections.
void AddFromXMLCData(const engine::XmlNode& locStringsXML, std::string_view prefix);
} // namespace glimmets::LocalizeUtils
