/*
 * Builds nodes from YAML text while yaml-cpp parses it, one for each document that is not null.
 * Lists and maps that are still open wait on a stack; a finished value goes to the innermost of
 * them, or becomes a document when the stack is empty. Anchored values are kept aside so that an
 * alias can add them again. Errors of the parser leave as a `PackError` that carries the line.
 */
#include "packer/source/Yaml.h"

#include <sstream>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace packer
{
namespace
{

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class NodeBuilder : public YAML::EventHandler
{
public:
    explicit NodeBuilder(Place file) : file(file) {}

    std::vector<Node> documents;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node(At(mark)), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // An anchor is recorded once its value is complete, so in `&a [*a]` the alias comes while
        // the list is still open and finds nothing.
        if (!anchors.contains(anchor))
            throw PackError(At(mark), "a value cannot contain itself");
        Add(anchors.at(anchor), YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        // yaml-cpp tags an untagged plain scalar `?` and a quoted one `!`, so `5` goes to
        // `Node::Scalar` but `"5"` stays text.
        const bool isPlain = tag == "?";
        Add(isPlain ? Node::Scalar(value, At(mark)) : Node::Text(value, At(mark)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        open.push_back({Node::List(At(mark)), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        open.push_back({Node::Map(At(mark)), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Container
    {
        Node node;
        YAML::anchor_t anchor;
        // Set between a map's key and its value; a list leaves it empty.
        std::optional<Node> pendingKey;
    };

    // yaml-cpp counts lines from 0, places count from 1.
    Place At(const YAML::Mark& mark) const { return file.AtLine(mark.line + 1); }

    void Close()
    {
        // Taken off the stack first, so that `Add` sees the enclosing container at the back, or an
        // empty stack for a document's root.
        Container closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            anchors[anchor] = node;
        if (open.empty())
        {
            if (!node.IsNull())
                documents.push_back(std::move(node));
            return;
        }
        Container& parent = open.back();
        // A map's nodes arrive in turn as key and value. For `a: 1`, `a` becomes the pending key;
        // `1` then finds it, and the exchange clears it for the next pair.
        if (parent.node.IsList())
            parent.node.Append(std::move(node));
        else if (!parent.pendingKey)
            parent.pendingKey = std::move(node);
        else
            AddMember(parent.node, *std::exchange(parent.pendingKey, std::nullopt), std::move(node));
    }

    static void AddMember(Node& map, const Node& key, Node value)
    {
        if (map.Has(key.AsText()))
            key.Fail(fmt::format("'{}' is given twice", key.AsText()));
        value.SetWhere(key.Where());
        map.Set(key.AsText(), std::move(value));
    }

    Place file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Node> anchors;
};

} // namespace

std::vector<Node> ParseYaml(const std::string& text, std::string_view fileName)
{
    const Place file(fileName, 1);
    std::istringstream stream(text);
    NodeBuilder builder(file);
    try
    {
        YAML::Parser parser(stream);
        // A stray comma makes the parser report empty documents for ever, so their number is bounded.
        for (size_t count = 0; parser.HandleNextDocument(builder); ++count)
        {
            // Empty documents count here although they leave nothing in `documents`.
            if (count > text.size())
                throw PackError(file, "stray text after the end of a document");
        }
    }
    catch (const YAML::Exception& error)
    {
        throw PackError(file.AtLine(error.mark.line + 1), error.msg);
    }
    // A member is not moved implicitly on return, hence the explicit move.
    return std::move(builder.documents);
}

} // namespace packer
