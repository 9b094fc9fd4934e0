// Packs a document of named SVG drawings into one asset: a list of the names, with their textures as its parts.
#include "engine/render/Texture.h"
#include "packer/PackStep.h"
#include "packer/interface/Svg.h"

namespace packer
{
namespace
{

void PackPictureSheet(PackJob& job)
{
    std::string names;
    for (const Node& picture : job.Document().At("pictures").Items())
    {
        const auto draw = [&] {
            const engine::Bytes bytes = engine::Texture::Pack(DrawSvg(picture.AsText(), 1, job.Where()), {});
            return std::string(bytes.begin(), bytes.end());
        };
        job.EmitPart(picture.Key(), "texture", job.Cached(picture.AsText(), draw));
        names += picture.Key() + "\n";
    }
    job.Emit("text", names);
}

const PackStep step{"pictureSheet", PackPictureSheet};

} // namespace
} // namespace packer
