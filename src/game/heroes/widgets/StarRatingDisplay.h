// A row of five stars, each full, empty or a preview of the next upgrade, in a colour theme.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class UIColorWidgetCollection;

class StarRatingDisplay : public Component
{
public:
    enum class StarState
    {
        Full,
        Empty,
        Preview
    };

    static void Describe(Type<StarRatingDisplay>& type);
    static std::string GetColorFromState(StarState state);

    /// With `asPreview`, the last of the filled stars is the one yet to be earned.
    void SetRating(int rating, bool asPreview, const std::string& colorTheme);

private:
    static constexpr int starCount = 5;

    void Init();
    void SetStarState(int index, StarState state, const std::string& colorTheme);

    Handle<Transform> grid;
    Handle<SceneObject> starPrefab;
    bool initialized = false;
    std::array<Handle<Animator>, starCount> starsWithAnimator;
    std::array<Handle<UIColorWidgetCollection>, starCount> starsWithColorizer;
};

ENUM_NAMES(StarRatingDisplay::StarState, Full, Empty, Preview)

} // namespace glimmets
