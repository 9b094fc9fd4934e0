// Release validation and the asset files. The game asks for both before it has a session.
#include "server/assets/AssetRelease.h"
#include "server/core/Routes.h"

namespace server
{
namespace
{

constexpr const char* assetRoot = "/assets/";

HttpResponse Validate(Context& context, const HttpRequest& request)
{
    const Json body = Json::Parse(request.body);
    const auto release = AssetRelease::Find(context.content, body.ValueOr("targetPlatform", "").AsString());
    const Json reply = Json::Object{
        {"requestSucceeded", release.has_value()},
        {"errorMsg", release ? Json() : Json("There is no asset release for this platform")},
        {"versionIsValid", release && release->IsDescribedBy(body)},
        {"useAssetsVerion", release ? Json(release->Version()) : Json()},
        {"useRootUrl", request.origin + assetRoot},
    };
    return {.body = reply.Dump()};
}

/// The files that replies are sending, one copy of each, however many download it at once: a crowd that asks for a
/// large bundle and never reads it would otherwise hold a copy each. A copy goes with the last reply that sends it.
class FilesBeingSent
{
public:
    std::shared_ptr<const std::string> Share(std::string bytes)
    {
        std::erase_if(sending, [](const auto& copy) { return copy.expired(); });
        for (const std::weak_ptr<const std::string>& copy : sending)
        {
            if (auto shared = copy.lock(); shared && *shared == bytes)
                return shared;
        }
        auto shared = std::make_shared<const std::string>(std::move(bytes));
        sending.push_back(shared);
        return shared;
    }

private:
    std::vector<std::weak_ptr<const std::string>> sending;
};

/// Answers /assets/<platform>/<file>. The file is read each time, so a new release is served at once.
HttpResponse ServeFile(Context& context, const HttpRequest& request)
{
    const std::string path = request.path.substr(std::string_view(assetRoot).size());
    const size_t slash = path.find('/');
    const auto release = AssetRelease::Find(context.content, path.substr(0, slash));
    std::optional<std::string> bytes = release ? release->Read(path.substr(slash + 1)) : std::nullopt;
    if (!bytes)
        throw Refusal("NotFound", "The current release has no such file", Refusal::NotFound);
    return {.contentType = "application/octet-stream",
            .sharedBody = context.State<FilesBeingSent>().Share(std::move(*bytes))};
}

const Route validate{"/java06/vam/validate", Validate};
const Route files{assetRoot, ServeFile};

} // namespace
} // namespace server
