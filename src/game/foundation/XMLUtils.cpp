#include "game/foundation/XMLUtils.h"

#include "engine/core/Strings.h"
#include "game/foundation/TextSource.h"

namespace glimmets::XMLUtils
{
namespace
{
std::vector<std::string> SplitComponents(std::string_view text)
{
    if (text.starts_with('('))
        text = text.substr(1, text.size() - 2);
    return Strings::Split(text, ',');
}

template <size_t Count>
std::array<float, Count> ReadComponents(std::string_view text, float (*parse)(std::string_view) = ParseFloat)
{
    const std::vector<std::string> parts = SplitComponents(text);
    if (parts.size() < Count)
        throw OutOfRangeError(fmt::format("'{}' has fewer than {} components", text, Count));
    std::array<float, Count> components{};
    std::transform(parts.begin(), parts.begin() + Count, components.begin(), parse);
    return components;
}

template <class T, size_t Count>
T Assemble(const std::array<float, Count>& components)
{
    return std::apply([](auto... each) { return T{each...}; }, components);
}

float ParseChannel255(std::string_view text)
{
    return Math::Clamp01(static_cast<float>(ParseInt(text)) / 255);
}

std::string WriteComponents(std::initializer_list<float> components, std::string_view format = "F4")
{
    std::vector<std::string> parts;
    for (const float component : components)
        parts.push_back(ToText(component, format));
    return "(" + Strings::Join(", ", parts) + ")";
}
} // namespace

Vector2 StringToVector2(std::string_view text)
{
    return Assemble<Vector2>(ReadComponents<2>(text));
}

Vector3 StringToVector3(std::string_view text)
{
    return Assemble<Vector3>(ReadComponents<3>(text));
}

Vector4 StringToVector4(std::string_view text)
{
    return Assemble<Vector4>(ReadComponents<4>(text));
}

Color StringToColor(std::string_view text)
{
    return Assemble<Color>(ReadComponents<4>(text));
}

Color StringToColor255(std::string_view text)
{
    return Assemble<Color>(ReadComponents<4>(text, ParseChannel255));
}

std::optional<LevelBasedValue> StringToLevelBasedValue(std::string_view levelVal)
{
    const std::vector<std::string> parts = SplitComponents(levelVal);
    if (parts.size() == 1)
        return LevelBasedValue(ParseFloat(parts[0]), 0, ParseFloat(parts[0]));
    if (parts.size() == 3)
        return Assemble<LevelBasedValue>(ReadComponents<3>(levelVal));
    return std::nullopt;
}

std::string FormatFloatForXML(float f)
{
    return ToText(f, "F4");
}

std::string FormatVector2ForXML(const Vector2& v)
{
    return WriteComponents({v.x, v.y});
}

std::string FormatVector3ForXML(const Vector3& v, std::string_view format)
{
    return WriteComponents({v.x, v.y, v.z}, format);
}

std::string FormatVector4ForXML(const Vector4& v)
{
    return WriteComponents({v.x, v.y, v.z, v.w});
}

std::string FormatColorForXML(const Color& c)
{
    return WriteComponents({c.r, c.g, c.b, c.a});
}

std::string FormatColor255ForXML(const Color& c)
{
    return WriteComponents({c.r * 255, c.g * 255, c.b * 255, c.a * 255}, "F0");
}

bool TryGetAttributeColor255(const XmlNode& node, std::string_view attributeName, Color& value)
{
    const auto text = node.Attribute(attributeName);
    if (text)
        value = StringToColor255(*text);
    return text.has_value();
}

bool TryGetAttributeLevelBasedValue(const XmlNode& node, std::string_view attributeName,
                                    std::optional<LevelBasedValue>& value)
{
    const auto text = node.Attribute(attributeName);
    if (text)
        value = StringToLevelBasedValue(*text);
    return text.has_value();
}

Color ParseColorAttributeOrFail(const XmlNode& node, std::string_view attributeName)
{
    Color color{0, 0, 0, 0};
    TryGetAttributeColor255(node, attributeName, color);
    return color;
}

void WriteChildNode(const IChildNode& child, const XmlNode& parentNode, std::string_view childNodeName)
{
    const XmlNode element = parentNode.OwnerDocument().CreateElement(childNodeName);
    child.ToXml(element);
    parentNode.AppendChild(element);
}

XmlNode FindChildByName(const XmlNode& parent, std::string_view name, bool recursive)
{
    for (const XmlNode& child : parent.Elements())
    {
        if (Strings::EqualsIgnoreCase(child.LocalName(), name))
            return child;
        if (XmlNode descendant = recursive ? FindChildByName(child, name, true) : XmlNode())
            return descendant;
    }
    return {};
}

XmlNode CreateNode(std::string_view name, const XmlDocument& document)
{
    return document.CreateElement(name);
}

XmlNode CreateNodeWithAttributes(std::string_view name, const XmlDocument& document,
                                 const std::vector<std::string>& keyvaluepairs)
{
    if (keyvaluepairs.size() % 2 != 0)
        throw OutOfRangeError(fmt::format("The attribute '{}' has no value", keyvaluepairs.back()));
    XmlNode element = document.CreateElement(name);
    for (size_t index = 0; index < keyvaluepairs.size(); index += 2)
        element.SetAttribute(keyvaluepairs[index], keyvaluepairs[index + 1]);
    return element;
}

XmlNode GetXMLNode(const std::string& path)
{
    return GetXmlNode(TextSource::Assets().Find(path), path);
}

XmlNode GetXMLNode(std::string_view location, std::string_view root)
{
    return GetXMLNode(Format("{0}/{1}", root, location));
}

XmlNode GetXmlNode(const std::optional<std::string>& text, std::string_view path)
{
    try
    {
        return text ? XmlDocument::Parse(*text, path).Root() : XmlNode();
    }
    catch (const FormatError&)
    {
        return {};
    }
}
} // namespace glimmets::XMLUtils
