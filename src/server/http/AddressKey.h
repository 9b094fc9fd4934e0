// What every bound of an address takes for one address. An IPv6 address is one of many that its owner holds: a home
// connection is given a whole /64, and often a /56 around it, so an IPv6 address counts as its /64, and the wider
// networks that hold it (its /56 and its /48) have bounds of their own, worth a few addresses each, so that one
// household or site with many /64s gets no more than a few addresses would. An IPv4 address counts as itself, also
// when it comes mapped into IPv6.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace server
{

/// How many addresses' worth of each bound of an address the wider networks of an IPv6 address get.
struct NetworkLimits
{
    size_t addressesPer56 = 4;
    size_t addressesPer48 = 8;
};

/// A key under which a bound of an address counts, and how many addresses' worth of that bound it gets.
struct Network
{
    std::string key;
    size_t addresses = 1;
};

/// The address that a peer connects from, as its bounds count it, read once as its connection is accepted: its own
/// key and those of the wider networks that hold it.
class AddressKey
{
public:
    /// An address that is not known, which counts for no address.
    AddressKey() = default;
    /// An IPv4 address as it is written ("127.0.0.1", also for "::ffff:127.0.0.1"), an IPv6 address as its /64
    /// ("2001:db8:1:2::/64") within its /56 and its /48. Text that is not an address is its own key, with no wider
    /// networks, and empty text is an address that is not known.
    explicit AddressKey(std::string_view peer);

    /// The key as text, under which the address's own bounds count: empty when it is not known.
    const std::string& Text() const { return text; }
    bool IsKnown() const { return !text.empty(); }
    /// The key and the wider networks that hold it, the narrowest first: the key alone, worth one address, for an IPv4
    /// address or text that is not one; for an IPv6 address also its /56 and its /48. None when it is not known.
    std::vector<Network> Networks(const NetworkLimits& limits) const;

    /// The wider networks follow from the key.
    bool operator==(const AddressKey& other) const { return text == other.text; }
    std::strong_ordering operator<=>(const AddressKey& other) const { return text <=> other.text; }

private:
    std::string text;
    /// An IPv6 address's /56 and /48; empty otherwise.
    std::string per56;
    std::string per48;
};

} // namespace server
