/*
 * Turns authored templates, scenes and data assets into the engine's JSON, checks their classes
 * and fields against the type registry, and leaves a second check with the job that lets the
 * engine build or read the result. For templates, a reader keeps each authored object under its
 * path in the hierarchy. The later check looks up the path and field that an engine message names,
 * so that a fault is reported at the line that caused it. An asset in which the first pass found
 * faults gets no second check.
 */
#include "packer/steps/TemplateStep.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetPath.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/CallbackList.h"
#include "packer/PackStep.h"

namespace packer
{
namespace
{

using namespace engine;

// Keys that belong to the object itself; any other key is taken as the class of a component.
constexpr std::array objectProperties = {"active", "layer", "tag", "position", "rotation", "scale"};

/// Reports an unknown class, and each field that the class lacks.
bool CheckClass(const Node& fields, std::string_view what, PackJob& job)
{
    // A suffix after `#` only tells keys apart: `A#2` is looked up as class `A`.
    const std::string name = fields.Key().substr(0, fields.Key().find('#'));
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type || !type->CanCreate())
    {
        job.Report(fields.Where(), fmt::format("unknown {} '{}'", what, name));
        return false;
    }
    // Null passes, as a class may be named without any fields.
    if (!fields.IsMap() && !fields.IsNull())
        fields.Fail(fmt::format("the fields of {} must be a map", name));
    bool isSound = true;
    for (const Node& field : fields.Items())
    {
        if (type->FindField(field.Key()))
            continue;
        job.Report(field.Where(), fmt::format("{} has no field '{}'", name, field.Key()));
        isSound = false;
    }
    return isSound;
}

/// Where the field that an engine message ("Class.field: ...") speaks of was written.
Place Blame(const Node& object, std::string_view message)
{
    // With the message `A.speed: too low`, the prefix `A.` picks the entry for `A`, and the rest
    // is cut at the first colon or space to give `speed`. If no entry fits, the object's own place
    // is used.
    for (const Node& fields : object.Items())
    {
        const std::string prefix = fields.Key().substr(0, fields.Key().find('#')) + ".";
        if (!message.starts_with(prefix))
            continue;
        const std::string_view rest = message.substr(prefix.size());
        const Node* field = fields.Find(rest.substr(0, rest.find_first_of(": ")));
        // A field that is missing or has no line falls back to the place of its class.
        return (field && field->Where().line > 0 ? *field : fields).Where();
    }
    return object.Where();
}

/// Turns authored objects into the engine's form, and remembers them to say where a later fault was written.
class TemplateReader
{
public:
    explicit TemplateReader(PackJob& job) : job(job) {}

    // False once a shorthand has failed, or a member has an unknown class or field.
    bool IsSound() const { return isSound; }

    Json Read(Node object, const std::string& name, const std::string& parentPath)
    {
        // An object may be written as a bare name; it then has no members but is still an object.
        if (object.IsNull())
            object.Assign(Node::Map(object.Where()));
        if (!object.IsMap())
            object.Fail(fmt::format("the object '{}' must be a map", name));
        // Shorthands run before anything is read, because they may add the components and children
        // that are packed below.
        for (const NodeShorthand::Function& rewrite : NodeShorthand::All())
            isSound &= job.Guard(object.Where(), [&] { rewrite(object, job); });

        // `name` and `children` are taken out, so that the loop over the members sees only
        // properties and components. A `name` in the object wins over the one passed in, also in
        // the path.
        const std::optional<Node> ownName = object.Take("name");
        Json packed = Json::Object{{"name", ownName ? ownName->AsText() : name}};
        const std::string path = parentPath + packed["name"].AsString();
        Node children = object.Take("children").value_or(Node());
        for (const Node& member : object.Items())
            ReadMember(packed, member);
        // A child `Gun` of the root `Tank` is kept as `Tank/Gun`, the form in which the engine
        // names objects in its messages. Moved only now, after its last use here.
        objects.emplace(path, std::move(object));
        // A child written as `{}` is dropped. `- Name:` stays, since it is a map with one member.
        std::erase_if(children.Items(), [](const Node& removed) { return removed.IsMap() && removed.Size() == 0; });
        for (Node& child : children.Items())
            packed["children"].Append(ReadChild(std::move(child), path + "/"));
        return packed;
    }

    void Check(const Json& packed) const
    {
        const Handle<SceneObject> root = Build(packed);
        // Inactive objects are included, so that handlers in parts that start switched off are
        // checked too.
        for (const Handle<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include))
            CheckHandlers(*component);
        DestroyImmediate(root);
    }

private:
    void ReadMember(Json& packed, const Node& member)
    {
        // The order of the tests matters: object properties first, then `false` for a known class,
        // which leaves that component out, and only then the check of the class. A capital first
        // letter merely decides whether the report says component or key.
        const std::string& key = member.Key();
        if (std::ranges::find(objectProperties, key) != objectProperties.end())
            packed[key] = member.ToJson();
        else if (member.IsBool() && !member.AsBool() && TypeRegistry::Find(key))
            return;
        else if (CheckClass(member, std::isupper(key[0]) ? "component" : "key", job))
            packed["components"][key] = member.ToJson();
        else
            isSound = false;
    }

    Json ReadChild(Node child, const std::string& parentPath)
    {
        // A child given as text is just a name; `Read` turns the null node into an empty map.
        if (child.IsText())
            return Read(Node(child.Where()), child.AsText(), parentPath);
        if (!child.IsMap() || child.Size() != 1)
            child.Fail("a child is written '- Name: { ... }'");
        // Copied before the node is moved, since the key belongs to that node.
        const std::string name = child.Items()[0].Key();
        return Read(std::move(child.Items()[0]), name, parentPath);
    }

    /// The engine's messages begin with the path of the object at fault.
    Handle<SceneObject> Build(const Json& packed) const
    try
    {
        return Templates::Build(packed);
    }
    catch (const FormatError& error)
    {
        const std::string message = error.what();
        // `Tank/Gun: A.speed: too low` splits at index 8 into the path `Tank/Gun` and, two
        // characters on, the part that `Blame` reads.
        const size_t colon = message.find(": ");
        throw PackError(PlaceOf(message.substr(0, colon), message.substr(colon + 2)), message);
    }

    void CheckHandlers(Component& component) const
    {
        const TypeInfo& type = component.GetType();
        // The cast gives the address of the complete object, whatever its class, rather than that
        // of its `Component` part.
        for (const Bound<FieldInfo>& field : type.Fields(dynamic_cast<void*>(&component)))
        {
            if (!field->Holds<CallbackList>())
                continue;
            for (const std::string& handler : field->Get<CallbackList>(field.object).Handlers())
            {
                // Class and field are joined as in the engine's messages, so `Blame` can find the
                // line of the field.
                if (!CallbackList::Resolve(component, handler).first)
                    job.Report(
                        PlaceOf(component.GetObject().Path(), type.Name() + "." + field->name),
                        fmt::format("{}: no component has the handler '{}'", component.GetObject().Path(), handler));
            }
        }
    }

    Place PlaceOf(const std::string& objectPath, std::string_view message) const
    {
        const auto found = objects.find(objectPath);
        // An unknown path, or a place without a line, falls back to the document.
        const Place place = found == objects.end() ? job.Where() : Blame(found->second, message);
        return place.line > 0 ? place : job.Where();
    }

    PackJob& job;
    std::map<std::string, Node> objects;
    bool isSound = true;
};

void PackData(PackJob& job)
{
    const Node& document = job.Document();
    if (document.Size() != 1)
        document.Fail("a data asset is written as one class with its fields");
    // Emitted before the class is checked; a fault is reported but does not hold back the asset.
    const PackedAsset& asset = job.Emit("data", document.ToJson().Dump());
    if (!CheckClass(document.Items()[0], "class", job))
        return;
    // Both captures are references, so the job has to keep the asset and the document until the
    // check has run.
    job.Check([&asset, &document] {
        try
        {
            ReadDataAsset({asset.path, asset.bytes});
        }
        catch (const Error& error)
        {
            throw PackError(Blame(document, error.what()), error.what());
        }
    });
}

const PackStep templateStep{"template", [](PackJob& job) { EmitTemplate(job, job.Document(), job.Path()); }};
const PackStep sceneStep{"scene", [](PackJob& job) { EmitTemplate(job, job.Document(), job.Path(), "scene"); }};
const PackStep dataStep{"data", PackData};

} // namespace

void EmitTemplate(PackJob& job, Node object, const std::string& path, const std::string& kind)
{
    // Shared, because the check runs after this function has returned and still needs the authored
    // objects.
    const auto reader = std::make_shared<TemplateReader>(job);
    Json packed = reader->Read(std::move(object), std::string(AssetPath::Name(path)), "");
    // Dumped before `packed` is moved into the check.
    job.EmitAt(path, kind, packed.Dump());
    if (reader->IsSound())
        job.Check([reader, packed = std::move(packed)] { reader->Check(packed); });
}

} // namespace packer
