// `kind: model`: its meshes and its template, the parts that the game assembles a character from, and the `model` key
// that puts a model on any object of a template.
#include "packer/PackStep.h"
#include "packer/art/ModelBuilder.h"
#include "packer/source/Merge.h"
#include "packer/steps/TemplateStep.h"

namespace packer
{
namespace
{

using Bone = Skeleton::Bone;
using BoneList = std::vector<const Bone*>;

/// Raise it when a change to the shapes, the builder or the packed form makes other meshes of the same model.
constexpr int geometryVersion = 1;

/// How finely the coarse copy of a mesh is divided, against the fine one.
constexpr float coarseDetail = 0.44f;

/// A model that chooses its own detail is meant for one distance.
bool HasCoarseCopy(const Node& model)
{
    return !model.Has("detail");
}

/// The fields of a renderer that draws one of a model's meshes.
Json RendererOf(const std::string& path, const Node& model, std::string_view mesh)
{
    Json fields = Json::Object{{"mesh", fmt::format("{}#{}", path, mesh)}, {"material", model.At("material").AsText()}};
    if (HasCoarseCopy(model))
        fields["coarseMesh"] = fmt::format("{}#{}Coarse", path, mesh);
    return fields;
}

/// The components and the children that make an object show the whole model.
Json WholeModel(const std::string& path, const Node& model)
{
    return Json::Object{{"MeshRenderer", RendererOf(path, model, "mesh")},
                        {"children", Skeleton(model).ChildrenOf(nullptr)}};
}

class ModelPacker
{
public:
    explicit ModelPacker(PackJob& job) : job(job), model(job.Document()), skeleton(model) {}

    void Pack()
    {
        EmitMeshes("mesh", BonesWhere([](const Bone&) { return true; }));
        EmitTemplate(job.Path(), WholeModel(job.Path(), model));
        if (model.Has("assembly"))
            PackAssembly(model["assembly"]);
    }

private:
    /// Root holds the skeleton down to the head's bone, Head that bone's shapes and bones, and Body the other shapes.
    void PackAssembly(const Node& assembly)
    {
        assembly.AllowOnly({"head", "root"});
        const Bone& head = skeleton.Named(assembly.At("head"));
        Json root = assembly["root"].ToJson();
        root["children"] = skeleton.ChildrenOf(nullptr, &head);
        EmitTemplate(job.Path() + "/Root", root);

        EmitMeshes("head", BonesWhere([&](const Bone& bone) { return skeleton.IsAtOrBelow(bone, head); }));
        EmitTemplate(job.Path() + "/Head", Json::Object{{"MeshRenderer", RendererOf(job.Path(), model, "head")},
                                                        {"children", skeleton.ChildrenOf(&head)}});

        const BoneList body = BonesWhere([&](const Bone& bone) { return !skeleton.IsAtOrBelow(bone, head); });
        Json mapper = Json::Object{{"RootBoneName", skeleton.Bones().front().name}};
        for (const Bone* bone : body)
            mapper["BoneNames"].Append(bone->name);
        EmitMeshes("body", body);
        EmitTemplate(job.Path() + "/Body", Json::Object{{"SkinnedMeshRenderer", RendererOf(job.Path(), model, "body")},
                                                        {"SkeletonMapper", mapper}});
    }

    BoneList BonesWhere(const std::function<bool(const Bone&)>& wanted) const
    {
        BoneList bones;
        for (const Bone& bone : skeleton.Bones())
            if (wanted(bone))
                bones.push_back(&bone);
        return bones;
    }

    void EmitMeshes(const std::string& name, const BoneList& bones)
    {
        if (bones.size() > engine::Mesh::maxBones)
            model["bones"].Fail(fmt::format("a model has at most {} bones", engine::Mesh::maxBones));
        EmitMesh(name, bones, 1);
        if (HasCoarseCopy(model))
            EmitMesh(name + "Coarse", bones, coarseDetail);
    }

    void EmitMesh(const std::string& name, const BoneList& bones, float detail)
    {
        const std::string inputs = fmt::format("{} {} {}", geometryVersion, name, model.ToJson().Dump());
        job.EmitPart(name, "mesh", job.Cached(inputs, [&] {
            const ModelBuilder& builder = builders.try_emplace(detail, model, skeleton, detail).first->second;
            return std::string(engine::AsText(builder.Merge(bones).Pack()));
        }));
    }

    void EmitTemplate(const std::string& path, const Json& object)
    {
        packer::EmitTemplate(job, Node::FromJson(object, job.Where()), path);
    }

    PackJob& job;
    const Node& model;
    Skeleton skeleton;
    /// By detail; made only when a mesh is not in the cache.
    std::map<float, ModelBuilder> builders;
};

void PackModel(PackJob& job)
{
    job.Document().AllowOnly({"material", "origin", "colors", "bones", "shapes", "assembly", "portraits",
                              "portraitView", "bone", "color", "shade", "gloss", "glow", "outline", "flat", "detail"});
    ModelPacker(job).Pack();
}

void ExpandModelKey(Node& object, PackJob& job)
{
    const std::optional<Node> name = object.Take("model");
    if (!name)
        return;
    const Description& description = job.Documents().Find(name->AsText(), name->Where(), "model");
    Node whole = Node::FromJson(WholeModel(description.path, job.Documents().Expand(description)), name->Where());
    Merge(whole, object);
    object.Assign(std::move(whole));
}

const PackStep step{"model", PackModel};
const NodeShorthand shorthand{ExpandModelKey};

} // namespace
} // namespace packer
