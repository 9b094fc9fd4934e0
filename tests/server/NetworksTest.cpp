// How an address is keyed for its bounds, and how the wider networks of IPv6 addresses are bounded together.
#include "server/chat/ChatRooms.h"
#include "server/core/Throttle.h"
#include "server/http/AddressKey.h"
#include "server/http/ConnectionShares.h"
#include "support/ServerTest.h"

namespace engine
{
namespace
{

using server::AddressKey;

TEST(NetworksTest, AnAddressCountsAsWhatItsOwnerHolds)
{
    using Networks = std::vector<std::pair<std::string, size_t>>;
    const struct
    {
        const char* peer;
        Networks networks;
    } cases[] = {
        {"127.0.0.5", {{"127.0.0.5", 1}}},
        {"::ffff:127.0.0.5", {{"127.0.0.5", 1}}},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd",
         {{"2001:db8:1:2::/64", 1}, {"2001:db8:1::/56", 4}, {"2001:db8:1::/48", 8}}},
        {"2001:DB8:1:2::1", {{"2001:db8:1:2::/64", 1}, {"2001:db8:1::/56", 4}, {"2001:db8:1::/48", 8}}},
        {"2001:db8:1:2ff::1", {{"2001:db8:1:2ff::/64", 1}, {"2001:db8:1:200::/56", 4}, {"2001:db8:1::/48", 8}}},
        {"::1", {{"::/64", 1}, {"::/56", 4}, {"::/48", 8}}},
        {"not an address", {{"not an address", 1}}},
        {"", {}},
    };
    for (const auto& [peer, expected] : cases)
    {
        Networks networks;
        for (const server::Network& network : AddressKey(peer).Networks({}))
            networks.emplace_back(network.key, network.addresses);
        EXPECT_EQ(networks, expected) << peer;
    }
}

TEST(NetworksTest, TheManyAddressesOfOneNetworkActNoMoreThanAFewAddressesWould)
{
    const server::Rate rate{.burst = 20, .every = 3 * server::Minute};
    server::Throttle newAccounts(rate, server::NetworkLimits{.addressesPer56 = 4, .addressesPer48 = 8});
    server::Timestamp now = 0;
    // The accounts made by twenty tries from each of so many addresses, each the format filled with its index.
    const auto made = [&](const char* format, int addresses) {
        int taken = 0;
        for (int address = 0; address < addresses; ++address)
            for (int attempt = 0; attempt < 20; ++attempt)
                taken += newAccounts.Take(AddressKey(fmt::format(fmt::runtime(format), address)), now);
        return taken;
    };

    EXPECT_EQ(made("2001:db8:1::{:x}", 60), 20);
    EXPECT_EQ(made("2001:db8:2:{:x}::1", 60), 80);
    EXPECT_EQ(made("2001:db8:2:1{:02x}::1", 60), 80);
    // The /48 has had what eight addresses may make, however many /56s it has.
    EXPECT_EQ(made("2001:db8:2:2{:02x}::1", 60), 0);
    EXPECT_EQ(made("2001:db8:3:{:x}::1", 1), 20);
    EXPECT_EQ(made("127.0.0.{}", 2), 40);

    // The /48 makes up for an account eight times as fast as an address.
    now += rate.every / 8;
    EXPECT_EQ(made("2001:db8:2:2{:02x}::1", 60), 1);
}

TEST(NetworksTest, StrangersAndPlayersOfOneNetworkHoldNoMoreThanAFewAddressesMay)
{
    server::ConnectionShares shares({.connections = 64,
                                     .bytes = 1 << 20,
                                     .bytesPerAddress = 1000,
                                     .connectionsPerAddress = 64,
                                     .playerConnectionsPerAccount = 16,
                                     .playerBytesPerAccount = 1000,
                                     .playerBytesPerAddress = 1000,
                                     .allConnections = 256,
                                     .networks = {.addressesPer56 = 2, .addressesPer48 = 3}});
    std::vector<server::ConnectionShares::Visitor> visitors;
    int64_t accounts = 0;
    // Whether a connection from that address may hold a share's worth, as a stranger's or as a new account's.
    const auto holds = [&](const char* peer, bool asPlayer) {
        visitors.push_back(*shares.Arrive(AddressKey(peer)));
        return (!asPlayer || visitors.back().LogIn(++accounts)) && visitors.back().Hold(1000);
    };

    for (const bool asPlayer : {false, true})
    {
        SCOPED_TRACE(asPlayer ? "players" : "strangers");
        const std::string site = asPlayer ? "2001:db8:2" : "2001:db8:1";
        EXPECT_TRUE(holds((site + ":1::1").c_str(), asPlayer));
        EXPECT_FALSE(holds((site + ":1::2").c_str(), asPlayer));
        EXPECT_TRUE(holds((site + ":2::1").c_str(), asPlayer));
        EXPECT_FALSE(holds((site + ":3::1").c_str(), asPlayer));
        EXPECT_TRUE(holds((site + ":100::1").c_str(), asPlayer));
        EXPECT_FALSE(holds((site + ":200::1").c_str(), asPlayer));
        EXPECT_TRUE(holds(asPlayer ? "127.0.0.3" : "127.0.0.2", asPlayer));
    }
}

// Once strangers fill their total, a network past its share makes room from its own, as an address does.
TEST(NetworksTest, ANetworkPastItsShareOfStrangersMakesRoomFromItsOwn)
{
    server::ConnectionShares shares({.connections = 4,
                                     .bytes = 1 << 20,
                                     .bytesPerAddress = 1 << 20,
                                     .connectionsPerAddress = 1,
                                     .playerConnectionsPerAccount = 16,
                                     .playerBytesPerAccount = 1 << 20,
                                     .playerBytesPerAddress = 1 << 20,
                                     .allConnections = 256,
                                     .networks = {.addressesPer56 = 2, .addressesPer48 = 4}});
    std::vector<server::ConnectionShares::Visitor> visitors;
    std::map<std::string, bool> closed;
    for (const char* peer : {"127.0.0.2", "127.0.0.3", "2001:db8:1:1::1", "2001:db8:1:2::1", "2001:db8:1:3::1"})
    {
        visitors.push_back(*shares.Arrive(AddressKey(peer)));
        visitors.back().SetActivity(server::ConnectionShares::Activity::Idle);
        visitors.back().SetClose([&closed, peer] { closed[peer] = true; });
    }
    EXPECT_EQ(closed, (std::map<std::string, bool>{{"2001:db8:1:1::1", true}}));
}

// While a chat room is busy, the /64s of one /56 say what a few addresses would, and count as no more than a few among
// those who share it, so that an address elsewhere still has its turn.
TEST_F(ServerTest, ABusyChatRoomHearsTheManyAddressesOfOneNetworkAsAFew)
{
    options.chatRoom = {.lines = {.burst = 20, .every = server::Second}, .burstPerAddress = 1};
    int heard = 0;
    server::ChatRooms::Turn honest{};
    Server().Transact([&](server::Context& context) {
        server::ChatRooms& rooms = context.State<server::ChatRooms>();
        for (int subnet = 0; subnet < 60; ++subnet)
            heard += rooms.MaySpeak(subnet + 1, AddressKey(fmt::format("2001:db8:1:{:x}::1", subnet)),
                                    server::ChatRooms::GlobalRoom) == server::ChatRooms::Turn::Granted;
        honest = rooms.MaySpeak(100, AddressKey("127.0.0.2"), server::ChatRooms::GlobalRoom);
    });
    // Half the room while it is quiet, then the /56's share as four addresses.
    EXPECT_LE(heard, 14);
    EXPECT_EQ(honest, server::ChatRooms::Turn::Granted);
}

} // namespace
} // namespace engine
