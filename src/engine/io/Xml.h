// XML documents in memory. A node is a cheap reference that keeps its document alive. It may be absent (false), and
// using an absent one throws NullReferenceError. Comments and white space between elements are not kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi
{
struct xml_node_struct;
}

namespace engine
{
class XmlDocument;
struct XmlStorage;

class XmlNode
{
public:
    XmlNode() = default;

    explicit operator bool() const { return node != nullptr; }
    bool operator==(const XmlNode&) const = default;

    std::string Name() const;
    /// The name without its namespace prefix.
    std::string LocalName() const;
    bool IsElement() const;
    bool IsCData() const;
    XmlDocument OwnerDocument() const;
    /// Absent for a root and for an element that is not attached.
    XmlNode Parent() const;
    /// The file and the path of the element in it, for error messages: "Rarity.xml: Rarity/common".
    std::string Location() const;

    std::optional<std::string> Attribute(std::string_view name) const;
    /// Throws FormatError, naming the place, when the attribute is missing.
    std::string RequireAttribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const { return Attribute(name).has_value(); }
    std::vector<std::pair<std::string, std::string>> Attributes() const;
    void SetAttribute(std::string_view name, std::string_view value) const;

    /// Elements, texts and CDATA sections, in document order.
    std::vector<XmlNode> ChildNodes() const;
    std::vector<XmlNode> Elements() const;
    std::vector<XmlNode> Elements(std::string_view name) const;
    /// The first child element of that name, or an absent node.
    XmlNode Child(std::string_view name) const;
    /// The nodes that an XPath expression, relative to this one, selects.
    std::vector<XmlNode> SelectNodes(std::string_view path) const;
    XmlNode SelectSingleNode(std::string_view path) const;

    /// All text in and below this node.
    std::string InnerText() const;
    void SetInnerText(std::string_view text) const;

    XmlNode AppendElement(std::string_view name) const;
    /// Moves `child` to the end of this element; one from another document is copied. Answers the attached node.
    XmlNode AppendChild(const XmlNode& child) const;
    /// The child stays usable, unattached.
    void RemoveChild(const XmlNode& child) const;

    /// This node as XML on one line, without a declaration.
    std::string OuterXml() const;
    std::string IndentedXml(const char* indent = "  ") const;

private:
    friend class XmlDocument;

    XmlNode(std::shared_ptr<XmlStorage> storage, pugi::xml_node_struct* node);

    std::shared_ptr<XmlStorage> storage;
    pugi::xml_node_struct* node = nullptr;
};

/// Copies of a document refer to the same nodes.
class XmlDocument
{
public:
    XmlDocument();

    /// Throws FormatError with the source's name, the line and the cause when the text is not well-formed.
    static XmlDocument Parse(std::string_view text, std::string_view sourceName = "XML text");

    /// Absent in an empty document.
    XmlNode Root() const;
    /// A new element that is not attached anywhere yet.
    XmlNode CreateElement(std::string_view name) const;
    /// Makes `root` the root of an empty document.
    XmlNode AppendChild(const XmlNode& root) const;

private:
    friend class XmlNode;

    explicit XmlDocument(std::shared_ptr<XmlStorage> storage);

    std::shared_ptr<XmlStorage> storage;
};
} // namespace engine
