/*
 * Turns a content folder into release files in one pass: sources become jobs, the jobs' steps run
 * on several threads, and their assets enter a catalogue that is mounted for the late steps and
 * checks on the calling thread. References are checked last, and the release is laid out from the
 * catalogue. Faults gather in one Problems object along the way, so a bad source does not stop the
 * others. Output is written only when that object is still empty at the end.
 */
#include "packer/Packer.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Resources.h"
#include "engine/core/TypeInfo.h"
#include "engine/io/Files.h"
#include "packer/PackStep.h"
#include "packer/Problems.h"
#include "packer/Release.h"
#include "packer/StepCache.h"
#include "packer/TextTable.h"
#include "packer/source/SourceTree.h"
#include "packer/source/Yaml.h"

#include <thread>

namespace packer
{
namespace
{

using namespace engine;

// The threads draw indices from one counter, so each index is worked on once: with a count of 3, a
// thread that draws 3 or more stops. An exception that leaves `work` would end the process, so
// callers guard what may throw.
void InParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    // Declared after `next`, so the threads are joined before the counter they use goes away, and
    // all work is done on return. The count of hardware threads may be reported as 0, hence the
    // minimum of one.
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads)
    {
        thread = std::jthread([&] {
            for (size_t index; (index = next++) < count;)
                work(index);
        });
    }
}

/// Text tables and the server's files need not say their kind.
void ImplyKind(Node& document, const std::string& file)
{
    if (!document.IsMap() || document.Has("kind"))
        return;
    // The name is tested before the folder, so "server/texts.yaml" becomes a text table and
    // "server/shop.yaml" becomes JSON.
    const std::string name = std::filesystem::path(file).filename();
    if (name == "texts.yaml" || name.ends_with(".texts.yaml"))
        document.Set("kind", Node::Text("texts"));
    else if (IsServerPath(file))
        document.Set("kind", Node::Text("json"));
}

std::vector<Node> ReadDocuments(const SourceTree& sources, Problems& problems)
{
    const std::vector<std::string> files = sources.Files({}, ".yaml");
    // Each file has its own slot, so the threads need no lock and the documents keep the order of
    // the files whichever thread ends first. A file that fails to parse leaves its slot empty.
    std::vector<std::vector<Node>> parsed(files.size());
    InParallel(files.size(), [&](size_t i) {
        problems.Guard({files[i], 1}, [&] { parsed[i] = ParseYaml(sources.Read(files[i]), files[i]); });
    });
    std::vector<Node> documents;
    for (size_t i = 0; i < files.size(); ++i)
    {
        for (Node& document : parsed[i])
            ImplyKind(documents.emplace_back(std::move(document)), files[i]);
    }
    return documents;
}

bool HasBytes(const std::filesystem::path& file, const std::string& bytes)
{
    // The cheap tests come first, so the file is read only when the lengths agree.
    return Files::Exists(file) && std::cmp_equal(Files::Size(file), bytes.size()) && Files::ReadText(file) == bytes;
}

/// Only the packer's own two folders are cleared of what no source makes any more.
void WriteOutput(const std::filesystem::path& folder, const OutputFiles& files)
{
    for (const auto& [name, bytes] : files)
    {
        if (!HasBytes(folder / name, bytes))
            Files::WriteText(folder / name, bytes);
    }
    // Collected first and deleted afterwards, because whether a running directory iteration
    // notices a deletion is unspecified.
    std::vector<std::filesystem::path> stale;
    for (const char* own : {"release", "server"})
    {
        // Iterating over a folder that does not exist would throw.
        Files::CreateFolder(folder / own);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / own))
        {
            // The keys of `files` are relative and use forward slashes, so the path found is
            // brought into that form before the lookup.
            if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(folder).generic_string()))
                stale.push_back(entry.path());
        }
    }
    std::ranges::for_each(stale, Files::Delete);
}

/// One run of the packer.
class Run
{
public:
    explicit Run(const PackOptions& options)
        : sources(options.content), library(ReadDocuments(sources, problems), problems), cache(options.caches)
    {
    }

    ~Run() { Resources::UnmountAll(); }

    OutputFiles Pack()
    {
        Plan();
        RunSteps();
        MountCatalogue();
        RunLateSteps();
        // Checks can add dependencies to their jobs, so all of them run before the references are
        // verified and before BuildRelease derives the bundles' dependencies from them.
        for (Work& each : work)
            RunChecks(each.job);
        for (const Work& each : work)
            CheckReferences(each.job);
        return BuildRelease(catalogue, rules, problems);
    }

    std::vector<std::string> Faults() const { return problems.All(); }

private:
    struct Work
    {
        PackJob job;
        std::string kind;
        // Set when the kind's first step throws. The late step is then skipped, as it would build
        // on half a result.
        bool hasFailed = false;
    };

    void Plan()
    {
        for (const Description& description : library.Descriptions())
        {
            // A piece gets no job of its own. The guard around each document lets planning go on
            // after a faulty one.
            if (!description.isPiece)
                problems.Guard(description.source->Where(), [&] { Plan(description); });
        }
        for (const std::string& file : sources.Files())
        {
            if (!file.ends_with(".yaml"))
                work.push_back({PackJob(workshop, file), std::filesystem::path(file).extension()});
        }
    }

    void Plan(const Description& description)
    {
        const std::string kind = library.KindOf(description);
        // Neither packing rules nor texts become jobs here: the rules replace the default ones,
        // and the texts of all documents flow into one table, entry by entry, so that each bad
        // entry is reported.
        if (kind == "packing")
            rules = BundleRules(library.Expand(description));
        else if (kind != "texts")
            work.push_back({PackJob(workshop, description), kind});
        else
            for (const Node table = library.Expand(description); const Node& entry : table.Items())
                problems.Guard(entry.Where(), [&] { texts.Add(entry); });
    }

    void RunSteps()
    {
        InParallel(work.size(), [&](size_t i) {
            Work& each = work[i];
            const PackStep::Function* step = PackStep::Find(each.kind);
            // A kind that has only a late step is left for RunLateSteps, and a registered step
            // without a function does nothing.
            if (!step && !LateStep::Find(each.kind))
                problems.Add(each.job.Where(), fmt::format("unknown kind of source '{}'", each.kind));
            else if (step && *step)
                each.hasFailed = !problems.Guard(each.job.Where(), [&] { (*step)(each.job); });
        });
        // Added once the threads are done, since they index `work`. The merged texts thereby
        // become an ordinary asset that the catalogue can find.
        work.push_back({PackJob(workshop, std::string(TextTable::assetPath)), "texts"});
        work.back().job.Emit("text", texts.ToText());
        // Filled on one thread in the order of `work`, so the catalogue's order does not depend on
        // which step finished first.
        for (const Work& each : work)
            catalogue.Add(each.job, 0);
    }

    /// What one late step adds is hidden from the others, so their order cannot matter.
    void RunLateSteps()
    {
        // Each job with the number of assets it had before its late step. A job that had 2 and
        // emits 1 more is noted with 2, so only the asset at index 2 is added below.
        std::vector<std::pair<const PackJob*, size_t>> additions;
        for (Work& each : work)
        {
            const LateStep::Function* step = LateStep::Find(each.kind);
            if (!step || each.hasFailed)
                continue;
            additions.emplace_back(&each.job, each.job.Assets().size());
            problems.Guard(each.job.Where(), [&] { (*step)(each.job, catalogue); });
        }
        std::vector<Catalogue::Entry> added;
        for (const auto& [job, first] : additions)
        {
            catalogue.Add(*job, first);
            for (size_t i = first; i < job->Assets().size(); ++i)
                added.push_back({&job->Assets()[i], job});
        }
        // Mounted beside the first archive, which stays, so the checks can load both.
        Resources::Mount(Archive::FromBytes(BuildArchive(added)));
    }

    void MountCatalogue() const
    {
        Resources::UnmountAll();
        Resources::Mount(Archive::FromBytes(BuildArchive(catalogue.All())));
    }

    /// The references that a check follows itself, not those of the assets it thereby loads, are the job's.
    void RunChecks(PackJob& job)
    {
        int depth = 0;
        // Declared ahead of the lambda that captures it, because the previous resolver is known
        // only once the new one is installed.
        AssetResolver resolve;
        resolve = SetAssetResolver([&](const std::string& path, const std::type_info& type) {
            // The deleter runs even for a null pointer and also when `resolve` throws. Without it
            // a failed load would leave the depth raised, and later loads would pass for nested
            // ones.
            const std::shared_ptr<void> leave(nullptr, [&](void*) { --depth; });
            // If a check loads A and A loads B, then A is resolved at depth 0 and becomes a
            // dependency of the job, while B comes at depth 1 and does not.
            const bool isOwn = depth++ == 0;
            Object* asset = resolve(path, type);
            if (asset && isOwn)
                job.Require(path, job.Where());
            return asset;
        });
        for (const auto& check : job.Checks())
            problems.Guard(job.Where(), check);
        // The installed lambda refers to locals of this method, so it must be gone before they
        // are.
        SetAssetResolver(resolve);
    }

    void CheckReferences(const PackJob& job)
    {
        for (const Reference& reference : job.References())
        {
            const bool isText = reference.kind == Reference::Kind::TextKey;
            // A dependency and a mention are both looked up in the catalogue. A reference without
            // a line of its own is reported at the job's place.
            if (isText ? !texts.Has(reference.name) : catalogue.Find(reference.name).empty())
                problems.Add(reference.place.line > 0 ? reference.place : job.Where(),
                             fmt::format("there is no {} '{}'", isText ? "text" : "asset", reference.name));
        }
    }

    // The order of these members matters: reading the library already reports to `problems`,
    // `workshop` binds the four above it, and the jobs in `work` refer to `workshop`. The deque
    // keeps the jobs in place while the catalogue points to them.
    Problems problems;
    const SourceTree sources;
    const Library library;
    StepCache cache;
    const Workshop workshop{sources, library, cache, problems};
    BundleRules rules{Node()};
    TextTable texts;
    std::deque<Work> work;
    Catalogue catalogue;
};

} // namespace

std::vector<std::string> Pack(const PackOptions& options)
{
    Run run(options);
    const OutputFiles files = run.Pack();
    // Asked only after Pack, since laying out the release can still add faults.
    if (run.Faults().empty())
        WriteOutput(options.output, files);
    return run.Faults();
}

} // namespace packer
