// Connects static data to the systems that hold its texts.
#include "game/foundation/TextSource.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{
namespace
{
std::optional<std::string> ReadConfiguration(const std::string& configName)
{
    const Handle<AmbServer> backend = NetworkManager::DataServer();
    return backend ? backend->Configs().GetConfigValueString(configName) : std::nullopt;
}

[[maybe_unused]] const bool connected = [] {
    TextSource::Configurations().SetReader(ReadConfiguration);
    return true;
}();
} // namespace
} // namespace glimmets
