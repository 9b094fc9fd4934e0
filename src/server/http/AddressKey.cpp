/*
 * Turns a peer's address text into the keys that its bounds count under: the constructor parses
 * the text once and stores them, and Networks later pairs them with the limits it is given.
 */
#include "server/http/AddressKey.h"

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
    // With an error code to fill, make_address reports bad text here instead of throwing, so the
    // constructor can keep that text as its own key.
    boost::system::error_code error;
    const ip::address address = ip::make_address(text, error);
    if (error)
        return std::nullopt;
    return address;
}

std::string PrefixKey(const ip::address_v6& address, unsigned short length)
{
    // canonical zeroes the bits past the prefix, so that all hosts of one network give the same
    // text.
    return ip::network_v6(address, length).canonical().to_string();
}

} // namespace

AddressKey::AddressKey(std::string_view peer)
{
    const std::optional<ip::address> address = Parse(peer);
    if (!address)
    {
        text = std::string(peer);
        return;
    }
    if (address->is_v4())
    {
        text = address->to_string();
        return;
    }
    const ip::address_v6 v6 = address->to_v6();
    if (v6.is_v4_mapped())
    {
        text = ip::make_address_v4(ip::v4_mapped, v6).to_string();
        return;
    }
    text = PrefixKey(v6, KeyPrefix);
    per56 = PrefixKey(v6, 56);
    per48 = PrefixKey(v6, 48);
}

std::vector<Network> AddressKey::Networks(const NetworkLimits& limits) const
{
    if (text.empty())
        return {};
    std::vector<Network> networks{{.key = text}};
    if (per56.empty())
        return networks;
    networks.push_back({.key = per56, .addresses = limits.addressesPer56});
    networks.push_back({.key = per48, .addresses = limits.addressesPer48});
    return networks;
}

} // namespace server
