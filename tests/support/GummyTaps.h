// Taps shared by the tests that sell a gummy.
#pragma once

#include "driver/Driver.h"

namespace glimmets
{

// From the gummy list as it opens: sorts it, opens the first Earth Jumbo Gummy and asks to sell it.
inline void AskToSellAnEarthJumboGummy(driver::Driver& game)
{
    game.Wait("UIGummySelect");
    game.Run(0.5f);
    game.Tap("Sort");
    game.Tap("Sort");
    game.Tap("a.earth.097500.earth.Earth Jumbo Gummy");
    game.Tap("UIGummyInfoPopup/Sell");
}

} // namespace glimmets
