/*
 * Turns one XML source into finished documents with loops, conditions, pieces and expressions
 * worked out. ExpandXml parses the file and lets an XmlBuilder copy it node by node into a new
 * document, substituting text and attributes in the scope at hand. A `family` root gives one
 * document per combination of its variables, and a `piece` root gives none. Along the way the
 * builder notes attribute values that look like asset paths, and each Build returns those of its
 * own document.
 */
#include "packer/source/XmlExpander.h"

#include "engine/assets/AssetPath.h"
#include "packer/source/Library.h"
#include "packer/source/SourceTree.h"

#include <pugixml.hpp>
#include <sstream>

namespace packer
{
namespace
{

// Stops a piece that uses itself, directly or through others, from recursing without end.
constexpr int deepestUse = 32;
constexpr std::array assetExtensions = {".prefab", ".scene", ".asset", ".anim", ".mat", ".png", ".psd", ".xml"};

// A parsed file that can tell the source line of its nodes, for use in error messages.
class XmlSource
{
public:
    XmlSource(const std::string& name, const SourceTree& sources) : file(name, 1)
    {
        const std::string& text = sources.Read(name);
        for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
            lineEnds.push_back(static_cast<ptrdiff_t>(end));
        if (const auto result = document.load_buffer(text.data(), text.size()); !result)
            throw PackError(At(result.offset), result.description());
        // The parser accepts several top-level elements, but only the first would be expanded.
        if (const pugi::xml_node second = Root().next_sibling())
            throw PackError(At(second), "a second root element");
    }

    pugi::xml_node Root() const { return document.document_element(); }
    Place At(pugi::xml_node node) const { return At(node.offset_debug()); }

private:
    Place At(ptrdiff_t offset) const
    {
        return file.AtLine(1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()));
    }

    Place file;
    std::vector<ptrdiff_t> lineEnds;
    pugi::xml_document document;
};

/// An element's attributes as the variables of a loop.
Node Variables(pugi::xml_node element, const Place& place)
{
    Node variables = Node::Map(place);
    for (const pugi::xml_attribute attribute : element.attributes())
        variables.Set(attribute.name(), Node::Text(attribute.value(), place));
    return variables;
}

Node ValueOf(const std::string& text, const Scope& scope, const Place& place)
{
    // Attributes are plain text in XML, so "3" has to be turned into a number and "true" into a
    // truth value before expressions can use them as such.
    return text.find("$(") == text.npos ? Node::Scalar(text, place) : Substitute(text, scope, place);
}

/// A list is written with commas, as vectors are.
std::string Spelled(const Node& value)
{
    // A list of 1, 2 and 3 becomes "1,2,3". A null or a map has no spelling and makes AsText
    // throw.
    if (!value.IsList())
        return value.AsText();
    std::string text;
    for (const Node& item : value.Items())
        text += (text.empty() ? "" : ",") + item.AsText();
    return text;
}

// Serves every member of a family in turn, so that pieces parsed for one are reused for the next.
class XmlBuilder
{
public:
    XmlBuilder(const SourceTree& sources, const Scope& constants) : sources(sources), constants(constants) {}

    ExpandedXml Build(std::string path, const XmlSource& source, pugi::xml_node root, const Scope& scope)
    {
        pugi::xml_document document;
        Add(document, source, root, scope);
        std::ostringstream text;
        document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
        // Hands over the collected ids and leaves an empty list for the next document.
        return {std::move(path), text.str(), std::exchange(assetIds, {})};
    }

private:
    void Add(pugi::xml_node target, const XmlSource& source, pugi::xml_node node, const Scope& scope)
    {
        const Place place = source.At(node);
        const std::string_view name = node.name();
        // Adds to the target itself, so `for` and `if` leave no element of their own in the
        // result.
        const auto addChildren = [&](const Scope& inner) { AddChildren(target, source, node, inner); };
        if (node.type() != pugi::node_element)
            target.append_child(node.type()).set_value(Spelled(Substitute(node.value(), scope, place)).c_str());
        else if (name == "for")
            ForEachCombination(Variables(node, place), scope, addChildren);
        else if (name == "use")
            AddPiece(target, Variables(node, place), scope);
        else if (name != "if")
            AddChildren(AddElement(target, node, scope, place), source, node, scope);
        else if (Evaluate(node.attribute("test").value(), scope, place).IsTruthy())
            addChildren(scope);
    }

    void AddChildren(pugi::xml_node target, const XmlSource& source, pugi::xml_node parent, const Scope& scope)
    {
        for (const pugi::xml_node child : parent.children())
            Add(target, source, child, scope);
    }

    pugi::xml_node AddElement(pugi::xml_node target, pugi::xml_node node, const Scope& scope, const Place& place)
    {
        // An `element` tag takes its real name from its `name` attribute, which may hold an
        // expression: "$(kind)Panel" with kind "Info" makes an InfoPanel. Other tags compare
        // against an empty attribute below, which none of theirs equals.
        const auto computedName =
            node.name() == std::string_view("element") ? node.attribute("name") : pugi::xml_attribute();
        const std::string name = Substitute(computedName ? computedName.value() : node.name(), scope, place).AsText();
        pugi::xml_node element = target.append_child(name.c_str());
        for (const pugi::xml_attribute attribute : node.attributes())
        {
            if (attribute == computedName)
                continue;
            // Lookup by name returns the first attribute of that name, so a second one differs
            // from it and is caught here.
            if (node.attribute(attribute.name()) != attribute)
                throw PackError(place, fmt::format("'{}' is given twice", attribute.name()));
            const Node value = Substitute(attribute.value(), scope, place);
            // An expression that gives null leaves the attribute out altogether.
            if (value.IsNull())
                continue;
            const std::string text = Spelled(value);
            element.append_attribute(attribute.name()) = text.c_str();
            const auto isExtension = [&](const char* extension) { return text.ends_with(extension); };
            // Both a slash and a known ending are needed: "ui/icon.png" is noted, "icon.png" is
            // not.
            if (text.find('/') != text.npos && std::ranges::any_of(assetExtensions, isExtension))
                assetIds.push_back(Node::Text(text, place));
        }
        return element;
    }

    /// The attributes of the piece's root are its parameters with their defaults.
    void AddPiece(pugi::xml_node target, Node arguments, const Scope& scope)
    {
        const Place place = arguments.Where();
        const std::string name = Substitute(arguments.At("piece").AsText(), scope, place).AsText() + ".xml";
        // A piece beside the using file wins over one at the same path from the root.
        const std::string file = sources.Has(AssetPathIn(place, name)) ? AssetPathIn(place, name) : name;
        // Depth is raised only once the file is known to exist, and lowered again after the
        // piece's children are added.
        if (!sources.Has(file) || ++depth > deepestUse)
            arguments.Fail(fmt::format("the piece '{}' is missing, or uses itself", name));
        // Removed so that only arguments for the piece's parameters remain.
        arguments.Take("piece");
        // Each piece is parsed at first use. References into a std::map survive later insertions,
        // so this one holds while nested pieces are added.
        const XmlSource& piece = pieces.try_emplace(file, file, sources).first->second;
        // The parent is the constants and not the caller's scope, so a piece sees just its own
        // parameters and the constants.
        Scope inner(&constants);
        for (const pugi::xml_attribute parameter : piece.Root().attributes())
        {
            // Arguments are worked out in the caller's scope, defaults in the piece's own, so a
            // default may use earlier parameters. With `width` defaulting to 10 and `height` to
            // "$(width)", passing a width of 4 makes both 4.
            const std::optional<Node> given = arguments.Take(parameter.name());
            inner.Define(parameter.name(), given ? ValueOf(given->AsText(), scope, place)
                                                 : ValueOf(parameter.value(), inner, piece.At(piece.Root())));
        }
        // Each matched argument has been taken out, so whatever is left matches no parameter.
        if (arguments.Size() > 0)
            arguments.Fail(fmt::format("'{}' has no parameter '{}'", name, arguments.Items()[0].Key()));
        // The piece's root only declares parameters and is not written itself.
        AddChildren(target, piece, piece.Root(), inner);
        --depth;
    }

    const SourceTree& sources;
    const Scope& constants;
    std::map<std::string, XmlSource> pieces;
    std::vector<Node> assetIds;
    int depth = 0;
};

} // namespace

std::vector<ExpandedXml> ExpandXml(const std::string& file, const SourceTree& sources, const Scope& constants)
{
    const XmlSource source(file, sources);
    const pugi::xml_node root = source.Root();
    const std::string_view rootName = root.name();
    XmlBuilder builder(sources, constants);
    if (rootName == "piece")
        return {};
    if (rootName != "family")
        return {builder.Build(engine::AssetPath::WithoutExtension(file), source, root, constants)};

    const Place place = source.At(root);
    Node variables = Variables(root, place);
    // Copied, because Take then removes the member that holds the text. The remaining attributes
    // are the loop's variables.
    const std::string name = variables.At("asset").AsText();
    variables.Take("asset");
    std::vector<ExpandedXml> members;
    ForEachCombination(variables, constants, [&](const Scope& scope) {
        const std::string path = AssetPathIn(place, Substitute(name, scope, place).AsText());
        // The family's first child is the document to build; the `family` element itself is not
        // written.
        members.push_back(builder.Build(path, source, root.first_child(), scope));
    });
    return members;
}

} // namespace packer
