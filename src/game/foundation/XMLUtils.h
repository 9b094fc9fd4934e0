// Typed reads and writes for XML records. A missing attribute is never an error: it gives the default, or the type's
// zero value for the "required" reads. A text that does not convert throws.
//
// T is bool, int, int64_t, float, double, std::string, a named enum (any letter case), a vector, a Color, or a
// std::optional of those, which tells a missing attribute from an empty one.
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/io/Xml.h"
#include "game/foundation/LevelBasedValue.h"

namespace glimmets::XMLUtils
{
/// A record that reads itself from an element and writes itself into one.
class IChildNode
{
public:
    virtual ~IChildNode() = default;

    virtual void FromXml(const XmlNode& node) = 0;
    virtual void ToXml(const XmlNode& element) const = 0;
};

/// Components are separated by commas and may stand in brackets.
Vector2 StringToVector2(std::string_view text);
Vector3 StringToVector3(std::string_view text);
Vector4 StringToVector4(std::string_view text);
Color StringToColor(std::string_view text);
Color StringToColor255(std::string_view text);
/// "v" or "min,delta,max"; nothing for any other count.
std::optional<LevelBasedValue> StringToLevelBasedValue(std::string_view levelVal);

std::string FormatFloatForXML(float f);
std::string FormatVector2ForXML(const Vector2& v);
std::string FormatVector3ForXML(const Vector3& v, std::string_view format = "F4");
std::string FormatVector4ForXML(const Vector4& v);
std::string FormatColorForXML(const Color& c);
std::string FormatColor255ForXML(const Color& c);

template <class T>
T Convert(const std::string& text)
{
    if constexpr (std::same_as<T, bool>)
        return ParseBool(text);
    else if constexpr (std::same_as<T, int>)
        return ParseInt(text);
    else if constexpr (std::same_as<T, int64_t>)
        return ParseLong(text);
    else if constexpr (std::same_as<T, float>)
        return ParseFloat(text);
    else if constexpr (std::same_as<T, double>)
        return ParseDouble(text);
    else if constexpr (std::is_enum_v<T>)
        return ParseEnum<T>(text, LetterCase::Ignore);
    else if constexpr (std::same_as<T, Vector2>)
        return StringToVector2(text);
    else if constexpr (std::same_as<T, Vector3>)
        return StringToVector3(text);
    else if constexpr (std::same_as<T, Vector4>)
        return StringToVector4(text);
    else if constexpr (std::same_as<T, Color>)
        return StringToColor(text);
    else if constexpr (std::same_as<T, std::string>)
        return text;
    else
        return Convert<typename T::value_type>(text);
}

/// Leaves `value` untouched when the attribute is missing.
template <class T>
bool TryGetAttribute(const std::optional<std::string>& attribute, T& value)
{
    if (attribute)
        value = Convert<T>(*attribute);
    return attribute.has_value();
}

template <class T>
bool TryGetAttribute(const XmlNode& node, std::string_view attributeName, T& value)
{
    return TryGetAttribute(node.Attribute(attributeName), value);
}

template <class T>
bool TryGetAttribute(const XmlNode& node, std::string_view attributeName, T& value,
                     std::type_identity_t<T> defaultValue)
{
    value = std::move(defaultValue);
    return TryGetAttribute(node, attributeName, value);
}

template <class T>
T ParseOptional(const XmlNode& node, std::string_view attributeName, T defaultValue)
{
    TryGetAttribute(node, attributeName, defaultValue);
    return defaultValue;
}

template <class T>
T ParseRequired(const XmlNode& node, std::string_view attributeName)
{
    return ParseOptional(node, attributeName, T{});
}

// The same reads under the names that records use for each kind of value.
template <class T>
constexpr auto ParseAttributeOrDefault = ParseOptional<T>;
template <class T>
constexpr auto ParseAttributeOrFail = ParseRequired<T>;
template <class T>
constexpr auto ParseRequiredEnum = ParseRequired<T>;
constexpr auto GetAttribute = ParseOptional<std::string>;
constexpr auto ParseOptionalVector3 = ParseOptional<Vector3>;
constexpr auto ParseRequiredVector3 = ParseRequired<Vector3>;

template <class T>
using AttributeRead = bool (*)(const XmlNode& node, std::string_view attributeName, T& value);
constexpr AttributeRead<std::string> TryGetAttributeString = TryGetAttribute;
constexpr AttributeRead<int> TryGetAttributeInt = TryGetAttribute;
constexpr AttributeRead<float> TryGetAttributeFloat = TryGetAttribute;
constexpr AttributeRead<Vector2> TryGetAttributeVector2 = TryGetAttribute;
constexpr AttributeRead<Vector3> TryGetAttributeVector3 = TryGetAttribute;
constexpr AttributeRead<Vector4> TryGetAttributeVector4 = TryGetAttribute;
constexpr AttributeRead<Color> TryGetAttributeColor = TryGetAttribute;

template <class T>
T ParseOptionalEnum(const XmlNode& node, std::string_view attributeName, T defaultValue)
{
    return ParseOptional(node, attributeName, defaultValue);
}

template <class T, std::same_as<T>... Default>
bool TryGetEnumAttribute(const XmlNode& node, std::string_view attributeName, T& value, Default... defaultValue)
{
    return TryGetAttribute(node, attributeName, value, defaultValue...);
}

bool TryGetAttributeColor255(const XmlNode& node, std::string_view attributeName, Color& value);
bool TryGetAttributeLevelBasedValue(const XmlNode& node, std::string_view attributeName,
                                    std::optional<LevelBasedValue>& value);
/// From 0..255 components; clear black when missing.
Color ParseColorAttributeOrFail(const XmlNode& node, std::string_view attributeName);

/// The first child element of that name, read into a new record.
template <class T>
std::optional<T> TryGetChildNode(const XmlNode& parentNode, std::string_view childNodeName)
{
    std::optional<T> record;
    if (const XmlNode child = parentNode.Child(childNodeName))
        record.emplace().FromXml(child);
    return record;
}

template <class T>
constexpr auto GetChildNode = TryGetChildNode<T>;

void WriteChildNode(const IChildNode& child, const XmlNode& parentNode, std::string_view childNodeName);

/// Writes nothing for an absent record.
template <class T>
void WriteChildNode(const std::optional<T>& child, const XmlNode& parentNode, std::string_view childNodeName)
{
    if (child)
        WriteChildNode(*child, parentNode, childNodeName);
}

/// Ignores letter case and namespace prefixes; depth first when recursive.
XmlNode FindChildByName(const XmlNode& parent, std::string_view name, bool recursive);

/// Sets an attribute in the form that reads back as T.
template <class T>
void Write(const XmlNode& node, std::string_view attributeName, const T& value)
{
    if constexpr (std::same_as<T, Vector3>)
        node.SetAttribute(attributeName, FormatVector3ForXML(value));
    else
        node.SetAttribute(attributeName, ToText(value));
}

/// The counterpart of ParseOptional: a value that equals its default is left out.
template <class T>
void WriteOptional(const XmlNode& node, std::string_view attributeName, const T& value,
                   const std::type_identity_t<T>& defaultValue = {})
{
    if (value != defaultValue)
        Write(node, attributeName, value);
}

/// A new element that is not attached anywhere.
XmlNode CreateNode(std::string_view name, const XmlDocument& document = {});
/// `keyvaluepairs` alternates attribute names and values.
XmlNode CreateNodeWithAttributes(std::string_view name, const XmlDocument& document,
                                 const std::vector<std::string>& keyvaluepairs);

/// The root element of a text asset; absent when the asset is missing, empty or not well-formed.
XmlNode GetXMLNode(const std::string& path);
XmlNode GetXMLNode(std::string_view location, std::string_view root);
XmlNode GetXmlNode(const std::optional<std::string>& text, std::string_view path);
} // namespace glimmets::XMLUtils
