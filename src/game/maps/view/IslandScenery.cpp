/*
 * Finds the hexes within three steps of a set of tiles and puts one scenery object on each, chosen
 * by how far the hex lies from its nearest tile. Surround walks the distances that Surroundings
 * works out, and Place picks the look and the turn. Both come from the hex's coordinates and no
 * random source, so nothing has to be stored to build the same island again.
 */
#include "game/maps/view/IslandScenery.h"

#include "game/maps/view/Landmass.h"

namespace glimmets
{
namespace
{

// Surround has a branch for each distance up to this one, so a higher value needs another branch.
constexpr int rings = 3;

// Looks random, but depends on the place alone.
std::uint32_t Scatter(HexPosition at)
{
    // The casts make negative coordinates wrap round, where a signed product could overflow.
    std::uint32_t bits = static_cast<std::uint32_t>(at.X) * 73856093U ^ static_cast<std::uint32_t>(at.Y) * 19349663U;
    bits = (bits ^ bits >> 13) * 0x5BD1E995U;
    return bits ^ bits >> 15;
}

// Each hex near the tiles, with its distance from the nearest.
std::map<HexPosition, int> Surroundings(const std::vector<HexPosition>& tiles)
{
    std::map<HexPosition, int> distances;
    for (const HexPosition tile : tiles)
        for (int y = -rings; y <= rings; ++y)
            for (int x = -rings; x <= rings; ++x)
            {
                const HexPosition at{tile.X + x, tile.Y + y};
                // A new hex starts at 4 and can only come down. Hexes of the square window that
                // are farther than three steps stay at 4, and the tiles themselves end at 0;
                // Surround has no branch for either, so both stay bare.
                int& nearest = distances.try_emplace(at, rings + 1).first->second;
                nearest = std::min(nearest, at.Distance(tile));
            }
    return distances;
}

// In front means touching a tile of lower Y. One such tile is enough, even if the hex lies behind
// others.
bool IsInFrontOfAny(HexPosition at, const std::vector<HexPosition>& tiles)
{
    return std::ranges::any_of(tiles, [at](HexPosition tile) { return at.Y > tile.Y && at.Distance(tile) == 1; });
}

} // namespace

REGISTER_TYPE(IslandScenery, Component);

void IslandScenery::Describe(Type<IslandScenery>& type)
{
    type.Field("lowland", &IslandScenery::lowland);
    type.Field("highland", &IslandScenery::highland);
    type.Field("shore", &IslandScenery::shore);
    type.Field("shallows", &IslandScenery::shallows);
}

void IslandScenery::Surround(const std::vector<HexPosition>& tiles)
{
    for (const auto& [at, distance] : Surroundings(tiles))
    {
        if (distance == 1)
            Place(IsInFrontOfAny(at, tiles) ? lowland : highland, at);
        else if (distance == 2)
            Place(shore, at);
        else if (distance == rings)
            Place(shallows, at);
    }
}

void IslandScenery::Place(const Looks& looks, HexPosition at)
{
    // Neighbours never get the same look while there are seven or more to choose from.
    const auto count = static_cast<int>(looks.size());
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. With seven looks, the hex (-5, 1) gives -2, then 5.
    const int pick = ((at.X + 3 * at.Y) % count + count) % count;
    Transform& hex = Instantiate(looks.at(pick), GetTransform())->GetTransform();
    hex.SetLocalPosition(HexMap::Landmass::CenterOf(at));
    // Remainders 0, 1 and 2 give turns of -60, 0 and 60 degrees. The cast to float comes before
    // the subtraction because the remainder is unsigned.
    hex.SetLocalEulerAngles({0, 60 * static_cast<float>(Scatter(at) % 3) - 60, 0});
}

} // namespace glimmets
