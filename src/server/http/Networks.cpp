#include "server/http/Networks.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v6.hpp>
#include <optional>

namespace server
{
namespace
{

namespace ip = boost::asio::ip;

constexpr unsigned short KeyPrefix = 64;

std::optional<ip::address> Parse(std::string_view text)
{
    boost::system::error_code error;
    const ip::address address = ip::make_address(text, error);
    if (error)
        return std::nullopt;
    return address;
}

std::string PrefixKey(const ip::address_v6& address, unsigned short length)
{
    return ip::network_v6(address, length).canonical().to_string();
}

} // namespace

std::string AddressKey(std::string_view peer)
{
    const std::optional<ip::address> address = Parse(peer);
    if (!address)
        return std::string(peer);
    if (address->is_v4())
        return address->to_string();
    const ip::address_v6 v6 = address->to_v6();
    if (v6.is_v4_mapped())
        return ip::make_address_v4(ip::v4_mapped, v6).to_string();
    return PrefixKey(v6, KeyPrefix);
}

std::vector<Network> NetworksOf(std::string_view key, const NetworkLimits& limits)
{
    if (key.empty())
        return {};
    std::vector<Network> networks{{.key = std::string(key)}};
    const std::string_view suffix = "/64";
    if (!key.ends_with(suffix))
        return networks;
    const std::optional<ip::address> address = Parse(key.substr(0, key.size() - suffix.size()));
    if (!address || !address->is_v6())
        return networks;
    networks.push_back({.key = PrefixKey(address->to_v6(), 56), .addresses = limits.addressesPer56});
    networks.push_back({.key = PrefixKey(address->to_v6(), 48), .addresses = limits.addressesPer48});
    return networks;
}

} // namespace server
