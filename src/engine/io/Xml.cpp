/*
 * Builds an XML tree over pugixml whose handles share ownership of one storage object. An XmlNode
 * pairs that storage with a raw pugixml pointer, which Use checks for absence before it is
 * followed. Parse loads the text, walks it for further faults and only then lets the XmlDocument
 * constructor add the hidden holder for unattached nodes, which the walk would take for a second
 * root. CreateElement and RemoveChild put nodes under that holder and AppendChild moves them out,
 * so pointers stay valid until the last handle goes.
 */
#include "engine/io/Xml.h"

#include "engine/core/Errors.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine
{
// pugixml frees all nodes together with their document, so whoever keeps a raw node pointer must
// also hold this.
struct XmlStorage
{
    pugi::xml_document document;
    /// pugixml has no free-standing nodes, so unattached ones wait under this hidden sibling of the root.
    pugi::xml_node unattached;
    std::string sourceName;
};

namespace
{
// The root has depth 0, so a node at depth 256 still passes and one at 257 is refused.
constexpr int MaxDepth = 256;

pugi::xml_node Use(pugi::xml_node_struct* node)
{
    if (!node)
        throw NullReferenceError("An absent XML element was used");
    return pugi::xml_node(node);
}

std::string Print(pugi::xml_node node, unsigned flags, const char* indent = "  ")
{
    std::ostringstream text;
    node.print(text, indent, flags, pugi::encoding_utf8);
    return text.str();
}

/// Looks for what pugixml lets through: repeated attributes, and nesting that would exhaust a reader's stack.
struct FaultFinder : pugi::xml_tree_walker
{
    std::string cause;
    std::ptrdiff_t offset = 0;

    bool for_each(pugi::xml_node& node) override
    {
        offset = node.offset_debug();
        // With parse_fragment, pugixml keeps top-level text and further top-level elements as
        // nodes, so they can be refused here. Of two elements side by side, the second has a
        // previous sibling and fails.
        if (depth() == 0 && (node.type() != pugi::node_element || node.previous_sibling()))
            cause = "Content outside the root element";
        if (depth() > MaxDepth)
            cause = "Elements are nested too deeply";
        for (const pugi::xml_attribute& attribute : node.attributes())
        {
            // Lookup by name finds the first match, so in a="1" a="2" the second attribute differs
            // from the one found.
            if (node.attribute(attribute.name()) != attribute)
                cause = fmt::format("Attribute '{}' is given twice", attribute.name());
        }
        return cause.empty();
    }
};
} // namespace

// An absent node drops the storage too, so that absent nodes compare equal and do not keep a
// document alive.
XmlNode::XmlNode(std::shared_ptr<XmlStorage> storage, pugi::xml_node_struct* node)
    : storage(node ? std::move(storage) : nullptr), node(node)
{
}

std::string XmlNode::Name() const
{
    return Use(node).name();
}

std::string XmlNode::LocalName() const
{
    const std::string name = Name();
    // Without a colon, find gives npos, and npos + 1 wraps to 0, which keeps the whole name; 'a:b'
    // is cut at 2.
    return name.substr(name.find(':') + 1);
}

bool XmlNode::IsElement() const
{
    return Use(node).type() == pugi::node_element;
}

bool XmlNode::IsCData() const
{
    return Use(node).type() == pugi::node_cdata;
}

XmlDocument XmlNode::OwnerDocument() const
{
    Use(node);
    return XmlDocument(storage);
}

XmlNode XmlNode::Parent() const
{
    const pugi::xml_node parent = Use(node).parent();
    // The document node and the hidden holder are not elements of the caller's, so a node directly
    // below either has no parent.
    if (parent == storage->unattached || parent == storage->document)
        return {};
    return {storage, parent.internal_object()};
}

std::string XmlNode::Location() const
{
    if (const XmlNode parent = Parent())
        return parent.Location() + "/" + Name();
    return storage->sourceName.empty() ? Name() : storage->sourceName + ": " + Name();
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const
{
    for (const pugi::xml_attribute& attribute : Use(node).attributes())
    {
        if (attribute.name() == name)
            return attribute.value();
    }
    return std::nullopt;
}

std::string XmlNode::RequireAttribute(std::string_view name) const
{
    if (auto value = Attribute(name))
        return *value;
    throw FormatError(fmt::format("{} lacks the attribute '{}'", Location(), name));
}

std::vector<std::pair<std::string, std::string>> XmlNode::Attributes() const
{
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const pugi::xml_attribute& attribute : Use(node).attributes())
        attributes.emplace_back(attribute.name(), attribute.value());
    return attributes;
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value) const
{
    const std::string key(name);
    pugi::xml_attribute attribute = Use(node).attribute(key.c_str());
    if (!attribute)
        attribute = Use(node).append_attribute(key.c_str());
    attribute.set_value(std::string(value).c_str());
}

std::vector<XmlNode> XmlNode::ChildNodes() const
{
    std::vector<XmlNode> children;
    for (const pugi::xml_node& child : Use(node).children())
        children.push_back({storage, child.internal_object()});
    return children;
}

std::vector<XmlNode> XmlNode::Elements() const
{
    std::vector<XmlNode> children = ChildNodes();
    std::erase_if(children, [](const XmlNode& child) { return !child.IsElement(); });
    return children;
}

std::vector<XmlNode> XmlNode::Elements(std::string_view name) const
{
    std::vector<XmlNode> children = Elements();
    std::erase_if(children, [&](const XmlNode& child) { return child.Name() != name; });
    return children;
}

XmlNode XmlNode::Child(std::string_view name) const
{
    return {storage, Use(node).child(std::string(name).c_str()).internal_object()};
}

std::vector<XmlNode> XmlNode::SelectNodes(std::string_view path) const
{
    try
    {
        pugi::xpath_node_set found = Use(node).select_nodes(std::string(path).c_str());
        // XPath results come in no fixed order; SelectSingleNode relies on this sort to get the
        // first match in the document.
        found.sort();
        std::vector<XmlNode> nodes;
        // A match on an attribute has no node and comes back absent.
        for (const pugi::xpath_node& match : found)
            nodes.push_back({storage, match.node().internal_object()});
        return nodes;
    }
    catch (const pugi::xpath_exception& error)
    {
        throw ArgumentError(fmt::format("Bad XML path '{}': {}", path, error.what()));
    }
}

XmlNode XmlNode::SelectSingleNode(std::string_view path) const
{
    const std::vector<XmlNode> nodes = SelectNodes(path);
    return nodes.empty() ? XmlNode() : nodes.front();
}

std::string XmlNode::InnerText() const
{
    // Texts and CDATA sections have a value, elements an empty one. Text x, an element holding y,
    // then text z give 'xyz'.
    std::string text = Use(node).value();
    for (const XmlNode& child : ChildNodes())
        text += child.InnerText();
    return text;
}

void XmlNode::SetInnerText(std::string_view text) const
{
    // ChildNodes returns a separate list, so detaching children does not disturb the loop. Without
    // the loop, set would leave child elements beside the new text.
    for (const XmlNode& child : ChildNodes())
        RemoveChild(child);
    Use(node).text().set(std::string(text).c_str());
}

XmlNode XmlNode::AppendElement(std::string_view name) const
{
    return AppendChild(OwnerDocument().CreateElement(name));
}

XmlNode XmlNode::AppendChild(const XmlNode& child) const
{
    pugi::xml_node parent = Use(node);
    // A move keeps the node's address, so existing handles follow it; a copy leaves the other
    // document as it was. pugixml answers null for an impossible place, such as a node inside its
    // own descendant.
    const pugi::xml_node attached =
        child.storage == storage ? parent.append_move(Use(child.node)) : parent.append_copy(Use(child.node));
    if (!attached)
        throw InvalidOperationError(fmt::format("Cannot put '{}' into '{}'", child.Name(), Name()));
    return {storage, attached.internal_object()};
}

void XmlNode::RemoveChild(const XmlNode& child) const
{
    if (Use(child.node).parent() != Use(node))
        throw ArgumentError(fmt::format("'{}' is no child of '{}'", child.Name(), Name()));
    // Removing the child through pugixml would free memory that other handles point to; moved, it
    // lives as long as the storage.
    storage->unattached.append_move(Use(child.node));
}

std::string XmlNode::OuterXml() const
{
    return Print(Use(node), pugi::format_raw);
}

std::string XmlNode::IndentedXml(const char* indent) const
{
    return Print(Use(node), pugi::format_indent, indent);
}

XmlDocument::XmlDocument() : XmlDocument(std::make_shared<XmlStorage>()) {}

XmlDocument::XmlDocument(std::shared_ptr<XmlStorage> shared) : storage(std::move(shared))
{
    // OwnerDocument wraps the same storage anew on each call, so the holder is added the first
    // time only.
    if (!storage->unattached)
        storage->unattached = storage->document.append_child("unattached");
}

XmlDocument XmlDocument::Parse(std::string_view text, std::string_view sourceName)
{
    const auto failure = [&](std::ptrdiff_t offset, std::string_view cause) {
        const auto line = std::ranges::count(text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n') + 1;
        return FormatError(fmt::format("{}:{}: {}", sourceName, line, cause));
    };

    auto storage = std::make_shared<XmlStorage>();
    storage->sourceName = sourceName;
    const pugi::xml_parse_result result = storage->document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result)
        throw failure(result.offset, result.description());
    if (FaultFinder finder; !storage->document.traverse(finder))
        throw failure(finder.offset, finder.cause);
    if (!storage->document.first_child())
        throw failure(0, "No root element");
    return XmlDocument(std::move(storage));
}

XmlNode XmlDocument::Root() const
{
    // The holder comes after a parsed root but before one appended later, so first_child would not
    // do.
    const pugi::xml_node root =
        storage->document.find_child([&](pugi::xml_node child) { return child != storage->unattached; });
    return {storage, root.internal_object()};
}

XmlNode XmlDocument::CreateElement(std::string_view name) const
{
    // pugixml writes names out unchecked, so one such as 'a b' would print as different markup.
    if (name.empty() || name.find_first_of(" \t\r\n<>&\"'/=") != std::string_view::npos)
        throw ArgumentError(fmt::format("'{}' is no name for an XML element", name));
    return {storage, storage->unattached.append_child(std::string(name).c_str()).internal_object()};
}

XmlNode XmlDocument::AppendChild(const XmlNode& root) const
{
    if (Root())
        throw InvalidOperationError("The XML document already has a root element");
    return XmlNode(storage, storage->document.internal_object()).AppendChild(root);
}
} // namespace engine
