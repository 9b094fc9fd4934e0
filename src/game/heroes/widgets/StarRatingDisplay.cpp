/*
 * Shows a rating as a row of stars that are created on the first SetRating() call and reused
 * afterwards. Each call sets the state of every star, so nothing is left over from the previous
 * rating. A star shows its state through its animator if it has one, and otherwise through its
 * colour.
 */
#include "game/heroes/widgets/StarRatingDisplay.h"

#include "engine/animation/Animator.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(StarRatingDisplay, Component);

void StarRatingDisplay::Describe(Type<StarRatingDisplay>& type)
{
    type.Field("grid", &StarRatingDisplay::grid);
    type.Field("starPrefab", &StarRatingDisplay::starPrefab);
}

std::string StarRatingDisplay::GetColorFromState(StarState state)
{
    // In the order of StarState: Full, Empty, Preview. Reordering the enum would swap the colours.
    static constexpr std::array colorIDs{"neutral", "negative", "positive"};
    return colorIDs.at(size_t(state));
}

void StarRatingDisplay::SetRating(int rating, bool asPreview, const std::string& colorTheme)
{
    Init();
    for (int i = 0; i < starCount; ++i)
    {
        // Rating 3 as a preview gives two full stars, one preview and two empty ones. At rating 0
        // all stay empty.
        const StarState filled = asPreview && i == rating - 1 ? StarState::Preview : StarState::Full;
        SetStarState(i, i < rating ? filled : StarState::Empty, colorTheme);
    }
}

void StarRatingDisplay::Init()
{
    if (std::exchange(initialized, true))
        return;
    for (size_t i = 0; i < starCount; ++i)
    {
        const auto star = Instantiate(starPrefab, grid);
        // The new star takes the layer of this display in place of the prefab's.
        star->SetLayerRecursively(GetObject().Layer());
        starsWithAnimator[i] = star->GetComponent<Animator>();
        starsWithColorizer[i] = star->GetComponent<UIColorWidgetCollection>();
    }
}

void StarRatingDisplay::SetStarState(int index, StarState state, const std::string& colorTheme)
{
    const auto& animator = starsWithAnimator.at(size_t(index));
    // Sets one flag to true and the others to false. The flags bear the enum's names, so the
    // animator's parameters must match them.
    if (animator)
        for (const StarState each : EnumValues<StarState>())
            animator->SetBool(EnumName(each), each == state);
    if (const auto& colorizer = starsWithColorizer.at(size_t(index)))
        colorizer->ShowColorType(animator ? colorTheme : GetColorFromState(state));
}

} // namespace glimmets
