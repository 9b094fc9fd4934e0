// The analytics objects about items that were gained or spent.
#pragma once

#include "game/devtools/analytics/ZRVObject.h"

namespace glimmets::Reporting
{

/// Three parallel lists: what moved, why, and how much of it.
struct ItemMovementZRVObject : ZRVObject
{
    using Texts = std::vector<std::string>;
    using Amounts = std::vector<int>;

    // The key names the object within its event, and the derived types differ only in the key they
    // pass. Entry i of each list belongs to the same movement, so callers must pass lists of equal
    // length.
    ItemMovementZRVObject(std::string key, const Texts& types, const Texts& sources, const Amounts& amounts);
};

// Movements under the key "currency".
struct CurrencyZRVObject : ItemMovementZRVObject
{
    CurrencyZRVObject(const Texts& types, const Texts& sources, const Amounts& amounts)
        : ItemMovementZRVObject("currency", types, sources, amounts)
    {
    }
};

// Movements under the key "materials".
struct MaterialZRVObject : ItemMovementZRVObject
{
    MaterialZRVObject(const Texts& types, const Texts& sources, const Amounts& amounts)
        : ItemMovementZRVObject("materials", types, sources, amounts)
    {
    }
};

// Movements under the key "xp_pod".
struct XPPodZRVObject : ItemMovementZRVObject
{
    XPPodZRVObject(const Texts& types, const Texts& sources, const Amounts& amounts)
        : ItemMovementZRVObject("xp_pod", types, sources, amounts)
    {
    }
};

// Carries a transaction time that is marked absent.
struct EconZRVObject : ZRVObject
{
    EconZRVObject() : ZRVObject("econ", Absent({"transaction_ts"})) {}
};

// One piece's stats, all marked absent.
struct GearStatsZRVObject : ZRVObject
{
    GearStatsZRVObject() : ZRVObject("gstats", Absent({"name", "slot", "stars", "level", "stat"})) {}
};

// Unlike GearStatsZRVObject, this has lists, and a source beside the stats.
struct GearZRVObject : ZRVObject
{
    GearZRVObject();
};

} // namespace glimmets::Reporting
