// The sources that reach the game as text: XML, JSON, plain text, and YAML that is packed as JSON.
#include "packer/PackStep.h"
#include "packer/source/XmlExpander.h"

namespace packer
{
namespace
{

void PackXml(PackJob& job)
{
    for (ExpandedXml& xml : ExpandXml(std::string(job.Where().file), job.Sources(), job.Documents().Constants()))
    {
        job.EmitAt(std::move(xml.path), "text", std::move(xml.text)).extension = ".xml";
        for (const Node& id : xml.assetIds)
            job.Mention(id.AsText(), id.Where());
    }
}

void PackJsonFile(PackJob& job)
{
    Json::Parse(job.Bytes(), job.Where().file);
    job.Emit("text", job.Bytes()).extension = ".json";
}

/// A document is a map, so any other JSON value is given as its only member, `value`.
void PackAsJson(PackJob& job)
{
    const Node& document = job.Document();
    const Node& value = document.Size() == 1 && document.Has("value") ? document["value"] : document;
    job.Emit("text", value.ToJson().Dump()).extension = ".json";
}

const PackStep xml{".xml", PackXml};
const PackStep jsonFile{".json", PackJsonFile};
const PackStep json{"json", PackAsJson};
const PackStep plainText{".txt", [](PackJob& job) { job.Emit("text", job.Bytes()).extension = ".txt"; }};
const PackStep notes{".md", nullptr};

} // namespace
} // namespace packer
