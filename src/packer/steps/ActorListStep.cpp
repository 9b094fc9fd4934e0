// `kind: actorList`: the game's list of actors, gathered from the XML files in the document's folder and below it.
// A file belongs to the actor that its root's `tag` names. Exactly one file of an actor also gives its `category`; that
// one is listed first.
#include "packer/PackStep.h"
#include "packer/source/SourceTree.h"
#include "packer/source/XmlExpander.h"

#include <pugixml.hpp>
#include <sstream>

namespace packer
{
namespace
{

// The order here is the order of the groups in the packed list, and a category without actors
// still gets its group.
constexpr std::array categories = {"hero",  "villain", "obstacle",       "projectile", "aura", "trail",
                                   "blast", "powerUp", "animationRelay", "construct",  "zone"};

struct ListedActor
{
    // The first file found with the tag, which is where a missing category is reported.
    Place place;
    std::string category;
    // A deque, because the file with the category goes to the front whenever it turns up.
    std::deque<std::string> files;
};

using ActorsByTag = std::map<std::string, ListedActor>;

// Files may come in any order: `b` without a category, then `a` with one, then `c` without, give
// the list `a`, `b`, `c`.
void AddFile(ActorsByTag& actors, const ExpandedXml& file, const Place& place)
{
    pugi::xml_document document;
    document.load_string(file.text.c_str());
    // pugixml answers a missing root or attribute with an empty string, so an absent `tag` and an
    // empty one fail the same test below.
    const std::string tag = document.document_element().attribute("tag").value();
    const std::string category = document.document_element().attribute("category").value();
    if (tag.empty())
        throw PackError(place, "an actor file's root needs a tag");
    // Leaves an existing entry untouched, so its place stays that of the first file.
    ListedActor& actor = actors.try_emplace(tag, ListedActor{place}).first->second;
    if (category.empty())
        return actor.files.push_back(file.path);
    if (std::ranges::count(categories, category) == 0)
        throw PackError(place, fmt::format("there is no category '{}'", category));
    // The exchange returns the category known so far, which is empty for the first file that gives
    // one. If it is not empty, the front of `files` is the file that gave it, since later files
    // without a category are only appended.
    if (!std::exchange(actor.category, category).empty())
        throw PackError(place, fmt::format("{} defines '{}' already", actor.files.front(), tag));
    actor.files.push_front(file.path);
}

ActorsByTag Gather(PackJob& job)
{
    ActorsByTag actors;
    // The folder of the document being packed, not that of the whole source tree.
    const std::string folder = std::filesystem::path(job.Where().file).parent_path();
    for (const std::string& source : job.Sources().Files(folder, ".xml"))
        job.Guard(Place(source, 1), [&] {
            for (const ExpandedXml& file : ExpandXml(source, job.Sources(), job.Documents().Constants()))
                AddFile(actors, file, Place(source, 1));
        });
    // Only after the last file is it known that a category is missing, as the file that gives it
    // may come late.
    for (const auto& [tag, actor] : actors)
        if (actor.category.empty())
            job.Report(actor.place, fmt::format("no file gives '{}' a category", tag));
    return actors;
}

void PackActorList(PackJob& job)
{
    const ActorsByTag actors = Gather(job);
    pugi::xml_document list;
    pugi::xml_node root = list.append_child("Actors");
    for (const char* category : categories)
    {
        pugi::xml_node group = root.append_child("Category");
        group.append_attribute("category") = category;
        // The map is sorted by tag, so the actors of a group are too, whatever order the files
        // came in. An actor whose category stayed empty matches no group and is left out.
        for (const auto& [tag, actor] : actors)
        {
            if (actor.category != category)
                continue;
            pugi::xml_node entry = group.append_child("Actor");
            entry.append_attribute("tag") = tag.c_str();
            for (const std::string& file : actor.files)
                entry.append_child("File").append_attribute("path") = file.c_str();
        }
    }
    std::ostringstream text;
    list.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    job.Emit("text", text.str()).extension = ".xml";
}

const PackStep step{"actorList", PackActorList};

} // namespace
} // namespace packer
