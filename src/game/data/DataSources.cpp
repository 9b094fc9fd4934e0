// Connects static data to the systems that hold its texts.
#include "engine/assets/TextAsset.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/TextSource.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{
namespace
{
std::optional<std::string> ReadTextAsset(const std::string& assetId)
{
    // An asset that cannot be had becomes nullopt, which keeps it apart from one whose text is
    // empty.
    const Handle<TextAsset> asset = VAMAPI::GetAsset<TextAsset>(assetId);
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

std::optional<std::string> ReadConfiguration(const std::string& configName)
{
    // Without a data server there is no value to read, so the answer is nullopt.
    const Handle<AmbServer> backend = NetworkManager::DataServer();
    return backend ? backend->Configs().GetConfigValueString(configName) : std::nullopt;
}

// Initialising this constant runs the lambda, which installs both readers; nothing needs its
// value.
[[maybe_unused]] const bool connected = [] {
    TextSource::Assets().SetReader(ReadTextAsset);
    TextSource::Configurations().SetReader(ReadConfiguration);
    return true;
}();
} // namespace
} // namespace glimmets
