#pragma once

#include "server/Server.h"

namespace server
{

/// The server that the game runs inside its own process, on loopback and a free port.
class LocalServer : public Server
{
public:
    /// `content` is the packer's output folder; `profile` names the prepared account that a new player starts as;
    /// `developer` opens the endpoints of the developers' tools; `seed` starts the server's draws.
    LocalServer(std::filesystem::path dataFolder, std::filesystem::path content, std::string profile = {},
                bool developer = false, std::optional<std::uint64_t> seed = {})
        : Server({.dataFolder = std::move(dataFolder),
                  .content = std::move(content),
                  .profile = profile.empty() ? ServerOptions::DefaultProfile : std::move(profile),
                  .developer = developer,
                  .seed = seed})
    {
    }
};

} // namespace server
