// `kind: material`: a shader, a texture and property values.
#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "packer/PackStep.h"

namespace packer
{
namespace
{

void PackMaterial(PackJob& job)
{
    const Node& material = job.Document();
    const engine::Shader* shader = engine::Shader::Find(material.At("shader").AsText());
    if (!shader)
        material["shader"].Fail(fmt::format("there is no shader '{}'", material["shader"].AsText()));
    // Keys that start with '_' pass unchecked, so property names are not compared with a list
    // here. Any other unknown key fails at its own node.
    for (const Node& member : material.Items())
    {
        const std::string& key = member.Key();
        if (key != "shader" && key != "texture" && key != "queue" && !key.starts_with('_'))
            member.Fail(fmt::format("a material has no '{}'", key));
    }
    if (material.Has("texture"))
        job.Require(material["texture"]);

    const Json packed = material.ToJson();
    // The material read here is dropped at once. Reading comes before Emit, so an error thrown by
    // Read leaves nothing emitted.
    engine::Material().Read(packed);
    job.Emit("material", packed.Dump());
}

const PackStep step{"material", PackMaterial};

} // namespace
} // namespace packer
