/*
 * Asks ICU how a language writes numbers and percentages, and how texts are ordered. FromName
 * turns a language tag into plain UTF-8 strings, so a finished Culture holds no ICU object.
 * Collate is independent of any Culture: its calls share one collator for the root locale.
 */
#include "engine/core/Culture.h"

#include "engine/core/Errors.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

namespace engine
{
namespace
{
std::string Utf8(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

// ICU falls back to default data for a locale it does not know instead of failing, so FromName
// needs this check as well. Just the language is compared: a known language with an unlisted
// region passes.
bool IsKnownLanguage(const icu::Locale& locale)
{
    int32_t count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    const std::string_view language = locale.getLanguage();
    return std::any_of(known, known + count, [&](const icu::Locale& other) { return language == other.getLanguage(); });
}

std::unique_ptr<icu::Collator> MakeCollator(icu::Collator::ECollationStrength strength)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        throw NotSupportedError(fmt::format("Cannot order texts: {}", u_errorName(status)));
    collator->setStrength(strength);
    return collator;
}

int Compare(const icu::Collator& collator, std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    return collator.compareUTF8(a, b, status);
}
} // namespace

const Culture& Culture::Invariant()
{
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromName(std::string_view name)
{
    if (name.empty())
        return Invariant();

    // ICU calls do nothing once status holds a failure, so one check after both calls also covers
    // a malformed tag.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
    const auto* percent = dynamic_cast<const icu::DecimalFormat*>(format.get());
    if (U_FAILURE(status) || !percent || !IsKnownLanguage(locale))
        throw ArgumentError(fmt::format("Culture name '{}' is not supported", name));

    const icu::DecimalFormatSymbols& symbols = *percent->getDecimalFormatSymbols();
    icu::UnicodeString prefix;
    icu::UnicodeString suffix;
    return {.name = std::string(name),
            .decimalSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
            .groupSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
            .percentPrefix = Utf8(percent->getPositivePrefix(prefix)),
            .percentSuffix = Utf8(percent->getPositiveSuffix(suffix))};
}

int Collate(std::string_view a, std::string_view b)
{
    // Built on first use, then shared. Zero does not promise equal bytes: a precomposed accented
    // letter equals the plain letter followed by its combining accent.
    static const auto collator = MakeCollator(icu::Collator::TERTIARY);
    return Compare(*collator, a, b);
}

} // namespace engine
