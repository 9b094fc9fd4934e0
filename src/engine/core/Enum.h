// Name tables for enumerations, and operators for those that are flags.
//     enum class Element { Fire, Water };
//     ENUM_NAMES(Element, Fire, Water)
// For a nested enumeration, write the same after the class, or inside it with `friend` in front.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class LetterCase
{
    Exact,
    Ignore
};

bool NamesMatch(std::string_view a, std::string_view b, LetterCase letterCase);

// The names and values of one enumeration, in the order listed. Values are widened to 64 bits so
// that a single ordinary class serves every enumeration, and the templates below cast them back.
class EnumTable
{
public:
    struct Member
    {
        std::string name;
        std::int64_t value;
    };

    // The names are one text, separated by commas and spaces, in the same order as the values.
    // Each pass consumes one name from the local view, so the two lists must match in length and
    // order. Two names for one value both stay, and both can be found.
    template <class E>
    EnumTable(std::string_view typeName, std::string_view names, std::initializer_list<E> values) : typeName(typeName)
    {
        for (E value : values)
            AddNext(names, static_cast<std::int64_t>(value));
    }

    const std::vector<Member>& Members() const { return members; }
    // The first member with that value, else the number as text.
    std::string NameOf(std::int64_t value) const;
    // Gives nullopt for an unknown name. It compares names alone, so the digits NameOf returns for
    // an unlisted value do not convert back.
    std::optional<std::int64_t> Find(std::string_view name, LetterCase letterCase) const;
    // Throws ArgumentError for an unknown name.
    std::int64_t Parse(std::string_view name, LetterCase letterCase) const;

private:
    void AddNext(std::string_view& names, std::int64_t value);

    // Used for the error message of Parse.
    std::string typeName;
    std::vector<Member> members;
};

// Holds for an enumeration that has an EnumTableOf overload. Argument-dependent lookup finds it in
// the namespace of the enumeration, or as a friend in the class around it, which is why ENUM_NAMES
// must stand in one of those places.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact)
{
    // E{} just selects the overload. Its value is not read, so the enumeration needs no member
    // equal to 0.
    const auto value = EnumTableOf(E{}).Find(name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
E ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact)
{
    return static_cast<E>(EnumTableOf(E{}).Parse(name, letterCase));
}

// Follows the order of ENUM_NAMES, not the numeric order. A value listed under two names appears
// twice.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E{}).Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

// Whether the value has any bit of the flag.
template <class E>
    requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flag)
{
    // With a flag of several bits one shared bit is enough: value 1 and flag 3 give true. A flag
    // of 0 gives false for any value.
    return (static_cast<std::int64_t>(value) & static_cast<std::int64_t>(flag)) != 0;
}

} // namespace engine

// Uses the list twice: as text for the names and as expressions for the values, so the two cannot
// drift apart. The using declaration lets the members be written without their type. The table is
// a local static, built on first use and shared by later calls, so references to it stay valid
// while the program runs.
#define ENUM_NAMES(E, ...)                                                                                             \
    inline const ::engine::EnumTable& __attribute__((unused)) EnumTableOf(E)                                           \
    {                                                                                                                  \
        using enum E;                                                                                                  \
        static const ::engine::EnumTable enumTable(#E, #__VA_ARGS__, {__VA_ARGS__});                                   \
        return enumTable;                                                                                              \
    }

// Defines one operator together with its assigning form, | and |= for example. A scoped
// enumeration has no bitwise operators of its own, so the work is done on 64-bit integers and cast
// back. The assigning form relies on the plain one defined just before it.
#define ENUM_FLAG_OPERATOR(E, op)                                                                                      \
    [[maybe_unused]] constexpr E operator op(E a, E b)                                                                 \
    {                                                                                                                  \
        return static_cast<E>(static_cast<std::int64_t>(a) op static_cast<std::int64_t>(b));                           \
    }                                                                                                                  \
    [[maybe_unused]] constexpr E& operator op##=(E & a, E b)                                                           \
    {                                                                                                                  \
        return a = a op b;                                                                                             \
    }

// At namespace scope: gives the enumeration |, &, ^ and ~.
#define ENUM_FLAGS(E)                                                                                                  \
    ENUM_FLAG_OPERATOR(E, |)                                                                                           \
    ENUM_FLAG_OPERATOR(E, &)                                                                                           \
    ENUM_FLAG_OPERATOR(E, ^)                                                                                           \
    [[maybe_unused]] constexpr E operator~(E a)                                                                        \
    {                                                                                                                  \
        return static_cast<E>(~static_cast<std::int64_t>(a));                                                          \
    }
