// A clean engine with the asset library ready on the packed content, and no server.
#pragma once

#include "game/assets/LocalAssets.h"
#include "game/assets/VAMAPI.h"
#include "support/EngineTest.h"

namespace glimmets
{

// Adds the library to any fixture, such as one with a server.
template <class Fixture>
class WithAssets : public Fixture
{
protected:
    WithAssets()
    {
        const auto assets = Fixture::template Spawn<LocalAssets>();
        EXPECT_TRUE(Fixture::RunUntil([&] { return assets->IsReady(); }));
    }
};

using GameTest = WithAssets<EngineTest>;

} // namespace glimmets
