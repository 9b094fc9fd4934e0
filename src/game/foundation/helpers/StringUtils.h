// Tests and conversions of names and version texts.
#pragma once

#include <string>
#include <string_view>

namespace glimmets::StringUtils
{
/// Removes the first occurrence only.
std::string RemoveSubstringFromString(std::string text, std::string_view substring);
void RemoveSubstringFromThisString(std::string& stringToEdit, std::string_view substring);

/// Compares dotted numbers part by part; with equal parts, the longer version is the greater.
bool IsVersionGreaterThanOrEqualTo(std::string_view lhs, std::string_view rhs);

std::string ToCapitalizedWord(std::string_view str);
bool ContainsNonAlphabetCharacter(std::string_view str, bool allowUnderscore);
bool ContainsNonAlphaNumericCharacter(std::string_view str, bool allowUnderscore);
/// "HelloWorld" becomes "Hello World"; "UIButton" becomes "UI Button" when acronyms are preserved.
std::string AddSpacesBeforeCapitals(std::string_view text, bool preserveAcronyms);
} // namespace glimmets::StringUtils
