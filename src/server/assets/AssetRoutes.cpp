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

/// Answers /assets/<platform>/<file>.
HttpResponse ServeFile(Context& context, const HttpRequest& request)
{
    const std::string path = request.path.substr(std::string_view(assetRoot).size());
    const size_t slash = path.find('/');
    const auto release = AssetRelease::Find(context.content, path.substr(0, slash));
    std::optional<std::string> bytes = release ? release->Read(path.substr(slash + 1)) : std::nullopt;
    if (!bytes)
        throw Refusal("NotFound", "The current release has no such file", Refusal::NotFound);
    return {.contentType = "application/octet-stream", .body = std::move(*bytes)};
}

const Route validate{"/java06/vam/validate", Validate};
const Route files{assetRoot, ServeFile};

} // namespace
} // namespace server
