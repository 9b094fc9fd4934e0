#pragma once

#include "server/Server.h"
#include "server/accounts/Identities.h"

namespace server
{

/// The server that the game runs inside its own process, on loopback and a free port.
class LocalServer : public Server
{
public:
    /// `content` is the packer's output folder; `profile` names the prepared account that a new player starts as;
    /// `developer` opens the endpoints of the developers' tools; `seed` starts the server's draws;
    /// `expectedAccount` is the device's account, unless it is new to the store; `port` is 0 for a free one.
    LocalServer(std::filesystem::path dataFolder, std::filesystem::path content, std::string profile = {},
                bool developer = false, std::optional<std::uint64_t> seed = {}, std::string expectedAccount = {},
                uint16_t port = 0)
        : Server({.dataFolder = std::move(dataFolder),
                  .content = std::move(content),
                  .listen = {.port = port},
                  .profile = profile.empty() ? ServerOptions::DefaultProfile : std::move(profile),
                  .developer = developer,
                  .seed = seed,
                  .expectedAccount = std::move(expectedAccount),
                  .knownItemsOnly = true})
    {
    }

    /// Whether the store holds an account of that social id, bound to the token's secret.
    bool HoldsAccount(const std::string& socialId, const std::string& token)
    {
        bool holds = false;
        Transact([&](Context& context) { holds = Identities::IsBoundTo(context, socialId, token); });
        return holds;
    }
};

} // namespace server
