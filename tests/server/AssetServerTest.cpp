/*
 * Packs a small release, serves it and asks the server as a client would: first to validate a
 * version with its hashes, then for the files themselves. Publishing another word repacks the same
 * output folder, which changes the release under the server.
 */
#include "engine/io/Digest.h"
#include "support/ContentFolder.h"
#include "support/ServerTest.h"

namespace engine
{
namespace
{

class AssetServerTest : public ServerTest
{
protected:
    AssetServerTest()
    {
        options.content = content.Output();
        content.Write("packing.yaml", "kind: packing\nbundles: { words: [Words] }");
        // Gives the output a file that lies outside the release, for the path test to reach for.
        content.Write("server/secret.json", "{}");
        Publish("first");
    }

    void Publish(std::string_view word)
    {
        content.Write("Words/Word.txt", word);
        EXPECT_EQ(content.Pack(), "");
    }

    Json Validate(const Json& request) { return Json::Parse(Send("/java06/vam/validate", request.Dump()).body); }

    server::HttpResponse Get(const std::string& target)
    {
        server::HttpRequest request{.method = "GET"};
        request.SetTarget(target);
        return Server().Handle(request);
    }

    /// A file's bytes are shared with every other reply that sends it.
    std::string Download(const std::string& target)
    {
        const server::HttpResponse response = Get(target);
        return response.sharedBody ? *response.sharedBody : response.body;
    }

    ContentFolder content{TempFolder() / "assets"};
};

TEST_F(AssetServerTest, OnlyTheReleaseThatIsServedValidates)
{
    Json request = Json::Object{{"targetPlatform", "android"}, {"assetsVersion", nullptr}};
    // A request without a version isn't valid, but its reply still carries the version and root
    // address to use next.
    const Json first = Validate(request);
    EXPECT_TRUE(first["requestSucceeded"].AsBool());
    EXPECT_FALSE(first["versionIsValid"].AsBool());
    EXPECT_EQ(first["useRootUrl"].AsString(), Url() + "/assets/");

    const std::string version = first["useAssetsVerion"].AsString();
    request["assetsVersion"] = version;
    for (const auto& [key, name] : {std::pair("bundleManifestHash", "BundleManifest.bundle"),
                                    {"assetManifestHash", "AssetManifest.json"},
                                    {"fileManifestHash", "FileManifest.json"}})
    {
        // Each pass shows that the request is still refused while this hash is missing, then adds
        // it, so only all three together validate.
        EXPECT_FALSE(Validate(request)["versionIsValid"].AsBool()) << key;
        request[key] = Digest::Md5(Download(fmt::format("/assets/android/{}.v{}", name, version)));
    }
    EXPECT_TRUE(Validate(request)["versionIsValid"].AsBool());

    Publish("second");
    EXPECT_FALSE(Validate(request)["versionIsValid"].AsBool());
    // The new release replaces the old one, so files asked for under the former version are gone.
    EXPECT_EQ(Get("/assets/android/FileManifest.json.v" + version).status, 404);
}

TEST_F(AssetServerTest, ServesNothingOutsideTheRelease)
{
    // These climb out of the folder, plainly or percent-encoded, leave out the version, name a
    // folder, or ask for a platform that wasn't packed.
    for (const char* name :
         {"android/../../server/secret.json", "android/%2e%2e/%2e%2e/resources.pack", "../resources.pack",
          "android/FileManifest.json", "android/", "android", "ios/AssetManifest.json.v1"})
        EXPECT_EQ(Get(std::string("/assets/") + name).status, 404) << name;
    // The platform in a request must not work as a path either.
    EXPECT_FALSE(Validate(Json::Object{{"targetPlatform", "../release/android"}})["requestSucceeded"].AsBool());
}

} // namespace
} // namespace engine
