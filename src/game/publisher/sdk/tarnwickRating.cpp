#include "game/publisher/sdk/tarnwickRating.h"

#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

const engine::NativeClass rating("Rating");

} // namespace

bool tarnwickRating::canShowMainMenuRateButton()
{
    return rating.Call<bool>("canShowMainMenuRateButton");
}

void tarnwickRating::mainMenuGiveFeedback()
{
    rating.Call("mainMenuGiveFeedback");
}

void tarnwickRating::mainMenuRateApp()
{
    rating.Call("mainMenuRateApp");
}

void tarnwickRating::userDidSignificantEvent()
{
    rating.Call("userDidSignificantEvent");
}

void tarnwickRating::enableRatingsPrompt()
{
    rating.Call("enableRatingsPrompt");
}

void tarnwickRating::disableRatingsPrompt()
{
    rating.Call("disableRatingsPrompt");
}

} // namespace glimmets
