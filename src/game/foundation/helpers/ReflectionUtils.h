// Enumerations, classes and members by the names that data gives them. Classes must be registered, and members
// described (see engine/core/Type.h); fields and properties are alike here.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
namespace EnumUtils
{
/// Letter case counts. Throws ArgumentError.
template <NamedEnum T>
T StringToEnumValue(std::string_view enumString)
{
    return ParseEnum<T>(enumString);
}

/// An unknown name leaves the member with value 0.
template <NamedEnum T>
bool TryStringToEnum(std::string_view stringValue, T& enumValue)
{
    const std::optional<T> parsed = TryParseEnum<T>(stringValue);
    enumValue = parsed.value_or(T{});
    return parsed.has_value();
}
} // namespace EnumUtils

namespace ReflectionUtils
{
/// A full name, "Namespace.Class" or ".Class", ignoring letter case. Classes are registered without their namespace,
/// so any namespace is taken; a bare class name names nothing. Throws TypeLoadError.
inline const TypeInfo& GetAssignableTypeFromString(std::string_view typeName)
{
    const size_t point = typeName.rfind('.');
    if (point == std::string_view::npos)
        throw TypeLoadError(fmt::format("'{}' is no full class name", typeName));
    return TypeRegistry::Get(typeName.substr(point + 1), LetterCase::Ignore);
}

/// The classes that can be made and used as a T.
template <class T>
std::vector<const TypeInfo*> GetDerivedTypes()
{
    return TypeRegistry::DerivedFrom<T>();
}

template <class FieldType>
FieldType GetPrivateField(Tracked& instance, const std::string& fieldName)
{
    const Bound<FieldInfo> field = FindField(instance, fieldName);
    return Require(field.info, fieldName.c_str()).Get<FieldType>(field.object);
}

template <class FieldType>
void SetPrivateField(Tracked& instance, const std::string& fieldName, const FieldType& newValue)
{
    const Bound<FieldInfo> field = FindField(instance, fieldName);
    Require(field.info, fieldName.c_str()).Set(field.object, newValue);
}

inline void CallPrivateInstanceMethod(Tracked& instanceObject, const std::string& methodName,
                                      const std::any& parameter = {})
{
    if (!CallMethod(instanceObject, methodName, parameter))
        throw NullReferenceError("Missing " + methodName);
}
} // namespace ReflectionUtils
} // namespace glimmets
