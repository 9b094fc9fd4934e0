// Builds an island round a map's tiles, whatever their layout, from the hexes of one theme. The same tiles always give
// the same island.
#pragma once

#include "game/Prelude.h"
#include "game/maps/HexPosition.h"

namespace glimmets
{

class IslandScenery : public Component
{
public:
    static void Describe(Type<IslandScenery>& type);

    void Surround(const std::vector<HexPosition>& tiles);

private:
    using Looks = std::vector<Handle<SceneObject>>;

    void Place(const Looks& looks, HexPosition at);

    // Low enough to stand in front of a tile without hiding it.
    Looks lowland;
    Looks highland;
    Looks shore;
    Looks shallows;
};

} // namespace glimmets
