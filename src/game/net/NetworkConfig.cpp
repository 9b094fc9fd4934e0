/*
 * Keeps one base address for the run and derives the game and asset addresses from it.
 */
#include "game/net/NetworkConfig.h"

#include "engine/core/Lifetime.h"

namespace glimmets::NetworkConfig
{
namespace
{

struct Address
{
    std::string url = "http://127.0.0.1:8600";
};

engine::RunState<Address> server;

} // namespace

void SetServer(std::string url)
{
    url.erase(url.find_last_not_of('/') + 1);
    server->url = std::move(url);
}

std::string AmbServerUrl()
{
    return server->url;
}

std::string GameServerUrl()
{
    return server->url + "/java06";
}

std::string AssetServerUrl()
{
    return server->url + "/assets/java06";
}

} // namespace glimmets::NetworkConfig
