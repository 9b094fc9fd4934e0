/*
 * Turns a rating into the states of five star objects, either in one pass or spread over time. The
 * timed way first switches all stars off, picks an effect for the rating and sets a countdown.
 * Update then starts one star at a time, and that star goes on when its clip calls LightUp.
 */
#include "game/heroes/widgets/UIStarRating.h"

#include "engine/animation/Animation.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

using enum UIStar::eStarState;

namespace
{
constexpr int starCount = 5;
} // namespace

REGISTER_TYPE(UIStar, Component);
REGISTER_TYPE(UIStarRating, Component);

void UIStar::Describe(Type<UIStar>& type)
{
    type.Field("onState", &UIStar::onState);
    type.Field("offState", &UIStar::offState);
    type.OptionalField("aspirationalState", &UIStar::aspirationalState);
    type.OptionalField("fxSpawnerL0", &UIStar::fxSpawnerL0);
    type.OptionalField("fxSpawnerL1", &UIStar::fxSpawnerL1);
    type.OptionalField("fxSpawnerL2", &UIStar::fxSpawnerL2);
    // A star's clip reaches the private LightUp by this registered name. Without it, a star
    // started by PlayAnimationOn would stay off.
    type.Method("LightUp", &UIStar::LightUp);
}

void UIStar::SetState(eStarState state)
{
    // The new state is stored before the comparison. UNINITIALIZED differs from the other states,
    // so the first real state gets through and sets up the objects.
    if (std::exchange(currentState, state) == state)
        return;
    onState->SetActive(state == ON);
    offState->SetActive(state == OFF);
    if (aspirationalState)
        aspirationalState->SetActive(state == ASPIRATIONAL);
}

void UIStar::SelectFXLevel(int starRating)
{
    // Ratings 1 and 2 take L0, 3 and 4 take L1, 5 takes L2. The spawners are optional, so the
    // choice can be null, and PlayAnimationOn then plays the clip without an effect.
    fxSpawnerCurrent = starRating < 3 ? fxSpawnerL0 : starRating < starCount ? fxSpawnerL1 : fxSpawnerL2;
}

void UIStar::PlayAnimationOn()
{
    if (const auto animation = GetComponent<Animation>())
        animation->Play();
    if (!fxSpawnerCurrent)
        return;
    // An effect that has played before starts again only on activation.
    fxSpawnerCurrent->SetActive(false);
    fxSpawnerCurrent->SetActive(true);
}

void UIStarRating::Describe(Type<UIStarRating>& type)
{
    type.Field("starPrefab", &UIStarRating::starPrefab);
    type.Field("starContainer", &UIStarRating::starContainer);
    type.Field("starRatingAnimDelay", &UIStarRating::starRatingAnimDelay);
}

void UIStarRating::BuildStarList()
{
    // Tops the list up to five, so repeated calls add nothing.
    while (std::ssize(starList) < starCount)
        starList.push_back(UIUtils::AddChild(*starContainer, starPrefab->GetObject())->GetComponent<UIStar>());
}

void UIStarRating::SetStarRating(int starRating)
{
    BuildStarList();
    for (int i = 0; i < starCount; ++i)
        starList[size_t(i)]->SetState(i < starRating ? ON : OFF);
}

void UIStarRating::SetStarRatingAnimated(int starRating)
{
    // A rating of 0 gives -1 here, which makes Update start no star.
    maxStarIndex = starRating - 1;
    nextStarToAnimIndex = 0;
    timeUntilNextAnimationStart = starRatingAnimDelay.at(0);
    countedUntil = Time::PreciseNow();
    SetStarRating(0);
    for (const auto& star : starList)
        star->SelectFXLevel(starRating);
}

void UIStarRating::SetStarRatingAspirational(int starRating)
{
    SetStarRating(starRating);
    // A rating of 3 lights indexes 0 to 2 and hints at index 3. A rating of 4 would hint at the
    // last star, so that one stays off.
    if (starRating < starCount - 1)
        starList.at(size_t(starRating))->SetState(ASPIRATIONAL);
}

void UIStarRating::Update()
{
    // Counts the time since the last update, so that the wait also runs while the stars are hidden.
    timeUntilNextAnimationStart -= float(Time::PreciseNow() - std::exchange(countedUntil, Time::PreciseNow()));
    // The last check covers ratings above five, where maxStarIndex lies past the end of the list.
    if (nextStarToAnimIndex > maxStarIndex || timeUntilNextAnimationStart > 0 ||
        nextStarToAnimIndex >= std::ssize(starList))
        return;
    starList[size_t(nextStarToAnimIndex++)]->PlayAnimationOn();
    // The next wait replaces the old one rather than adding to it, so after a long pause the stars
    // still come one by one instead of all together.
    if (nextStarToAnimIndex < std::ssize(starRatingAnimDelay))
        timeUntilNextAnimationStart = starRatingAnimDelay[size_t(nextStarToAnimIndex)];
}

} // namespace glimmets
