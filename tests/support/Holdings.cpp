/*
 * Takes two snapshots of a player's property, one from the server's account and one from the
 * running game, and reports where they differ. The server's snapshot comes first, because its item
 * ids tell HoldingsInGame which amounts to ask the game for. ExpectSameHoldings then compares the
 * two map by map. Both sides must build their keys in the same form, or equal property would show
 * as different.
 */
#include "support/Holdings.h"

#include "game/heroes/GlimmetManager.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/GearProfileData.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"

#include <gtest/gtest.h>

namespace glimmets
{

Holdings HoldingsOf(const server::Account& account)
{
    Holdings holdings;
    for (const server::Item& item : account.Items())
    {
        holdings.items[item.id] = item.amount;
        // Gear at zero is left out, so that a used-up id matches a game that has no token for it.
        // The items map keeps the zero.
        if (item.id.starts_with("GEAR.") && item.amount > 0)
            holdings.gear[item.id] = item.amount;
    }
    for (const server::Record& record : account.Records())
    {
        if (record.key.starts_with("GlimmetGearProfileData."))
        {
            // The hero's tag follows the first dot: "GlimmetGearProfileData.viking" gives
            // "viking", and its slot at index 0 becomes "viking/1". A slot that holds no string
            // gets no entry.
            const std::string hero = record.key.substr(record.key.find('.') + 1);
            const Json data = Json::Parse(record.data);
            const Json::Array& slots = data.At("equippedGear").AsArray();
            for (size_t slot = 0; slot < slots.size(); ++slot)
                if (slots[slot].IsString())
                    holdings.worn[fmt::format("{}/{}", hero, slot + 1)] = slots[slot].AsString();
        }
        else if (record.key == "UserGearProfileData.Instance")
        {
            const Json data = Json::Parse(record.data);
            for (const auto& [gear, count] : data.At("equippedGearCount").AsObject())
                holdings.worn["worn/" + gear] = std::to_string(count.AsInt());
        }
    }
    return holdings;
}

Holdings HoldingsInGame(const Holdings& onServer)
{
    Holdings holdings;
    // The server's side supplies the ids alone; the amounts are the game's own.
    for (const auto& [item, amount] : onServer.items)
        holdings.items[item] = NetworkManager::DataServer()->Inventory().GetAmount(item);
    for (const GearTokenPtr& token : GearManager::Instance().GetPlayerGearTokens())
        holdings.gear[token->VirtualItemID] = token->Count;
    for (const std::string& hero : GlimmetManager::Instance().GetOwnedHeroTags())
    {
        const EquippedGear& slots =
            GlimmetManager::Instance().GetGlimmetGearProfileData(hero)->EquippedGearVirtualItemIDArray();
        for (size_t slot = 0; slot < slots.size(); ++slot)
            if (slots[slot])
                holdings.worn[fmt::format("{}/{}", hero, slot + 1)] = *slots[slot];
    }
    for (const auto& [gear, count] : UserGearProfileData::Get()->GetEquippedCountDictionaryCopy())
        holdings.worn["worn/" + gear] = std::to_string(count);
    return holdings;
}

namespace
{
/// "key: expected -> actual" for each entry that differs; "-" for one that is missing.
template <class Value>
std::vector<std::string> Differences(const std::map<std::string, Value>& expected,
                                     const std::map<std::string, Value>& actual)
{
    // Values are compared as this text, so a missing entry ("-") differs from a zero ("0"). With
    // a=1, b=2 expected and b=3 found, the result is "a: 1 -> -" and "b: 2 -> 3".
    const auto show = [](const std::map<std::string, Value>& map, const std::string& key) {
        const auto found = map.find(key);
        return found == map.end() ? std::string("-") : fmt::format("{}", found->second);
    };
    std::set<std::string> keys;
    for (const auto* map : {&expected, &actual})
        for (const auto& [key, value] : *map)
            keys.insert(key);
    std::vector<std::string> differences;
    for (const std::string& key : keys)
        if (show(expected, key) != show(actual, key))
            differences.push_back(fmt::format("{}: {} -> {}", key, show(expected, key), show(actual, key)));
    return differences;
}
} // namespace

void ExpectSameHoldings(const Holdings& expected, const Holdings& actual)
{
    // Comparing the list of differences with an empty one makes a failure print just the entries
    // that differ.
    EXPECT_EQ(Differences(expected.items, actual.items), std::vector<std::string>{});
    EXPECT_EQ(Differences(expected.gear, actual.gear), std::vector<std::string>{});
    EXPECT_EQ(Differences(expected.worn, actual.worn), std::vector<std::string>{});
    for (const Holdings* side : {&expected, &actual})
        for (const auto& [item, amount] : side->items)
            EXPECT_GE(amount, 0) << item;
}

} // namespace glimmets
