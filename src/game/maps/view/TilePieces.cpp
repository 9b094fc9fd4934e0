/*
 * Small parts that stand on or between tiles: a decoration with a look per state, a row of stars,
 * and a line between two points. DecoratorSetter creates a decoration and keeps it while the ID
 * stays the same, passing on just the state. The groups and stars are switched on and off rather
 * than created, so each setter has to set every one of them.
 */
#include "game/maps/view/TilePieces.h"

#include "game/assets/VAMAPI.h"
#include "game/maps/view/HexMapAssetsManager.h"

namespace glimmets
{

REGISTER_TYPE(HexMapTileDecorator, Component);

void HexMapTileDecorator::Describe(Type<HexMapTileDecorator>& type)
{
    type.OptionalField("lockedGroup", &HexMapTileDecorator::lockedGroup);
    type.OptionalField("unlockedGroup", &HexMapTileDecorator::unlockedGroup);
    type.OptionalField("vanquishedGroup", &HexMapTileDecorator::vanquishedGroup);
}

void HexMapTileDecorator::SetState(State state)
{
    // A decoration without a look of its own for this state shows the unlocked one, where it would
    // otherwise show nothing.
    if (state == State::Vanquished && !vanquishedGroup)
        state = State::Unlocked;
    SetGroupActive(lockedGroup, state == State::Locked);
    SetGroupActive(unlockedGroup, state == State::Unlocked);
    SetGroupActive(vanquishedGroup, state == State::Vanquished);
}

void HexMapTileDecorator::SetGroupActive(const Handle<SceneObject>& group, bool active)
{
    if (group)
        group->SetActive(active);
}

REGISTER_TYPE(DecoratorSetter, Component);

void DecoratorSetter::ShowDecoration(const std::string& decorationID, HexMapTileDecorator::State decorationState,
                                     const Handle<Transform>& locator)
{
    // An empty ID differs from that of any decoration shown, so it removes the old one, and the
    // next step then creates none.
    if (currentDecoration && currentDecorationID != decorationID)
        DestroyImmediate(std::exchange(currentDecoration, nullptr)->GetObject());
    currentDecorationID = decorationID;
    if (!currentDecoration && !decorationID.empty())
    {
        const std::string path = HexMapAssetsManager::Instance().GetDecorationsPath(decorationID);
        // The locator matters only at creation; a decoration that is kept stays where it was
        // attached.
        currentDecoration =
            Instantiate(VAMAPI::GetAsset<SceneObject>(path), locator)->GetComponent<HexMapTileDecorator>();
    }
    // Runs for a kept decoration as well, since its tile's state may have changed while the ID did
    // not.
    SetState(decorationState);
}

void DecoratorSetter::SetState(HexMapTileDecorator::State state)
{
    if (currentDecoration)
        currentDecoration->SetState(state);
}

REGISTER_TYPE(TileStarsSetter, Component);

void TileStarsSetter::StarRefs::Describe(Type<StarRefs>& type)
{
    type.Field("On", &StarRefs::On);
    type.Field("Off", &StarRefs::Off);
}

void TileStarsSetter::Describe(Type<TileStarsSetter>& type)
{
    type.Field("starRefs", &TileStarsSetter::starRefs);
}

void TileStarsSetter::SetStars(const StarStatus& starStatus)
{
    for (size_t i = 0; i < starRefs.size(); ++i)
    {
        // The status needs an entry for each star of the model. Just one of the pair is on
        // afterwards.
        const bool earned = starStatus.StarsCompleted.at(i);
        starRefs[i].On->SetActive(earned);
        starRefs[i].Off->SetActive(!earned);
    }
}

// Turns off both halves of each star, unlike SetStars, which shows an unearned star by its Off
// half.
void TileStarsSetter::HideAllStars()
{
    for (const StarRefs& star : starRefs)
    {
        star.On->SetActive(false);
        star.Off->SetActive(false);
    }
}

REGISTER_TYPE(UIMapLine, Component);

void UIMapLine::SetEndpoints(Vector3 start, Vector3 end)
{
    Transform& line = GetTransform();
    line.SetLocalPosition(start);
    // The line's own scale stretches the sprite, so the width is divided by it: a distance of 10
    // at scale 0.5 needs a width of 20. Fractions are cut off, and the scale must not be zero.
    sprite->SetWidth(static_cast<int>(std::floor(Vector3::Distance(start, end) / line.LocalScale().x)));
    // The differences run from end to start, and the half turn points the line back towards the
    // end. From (0, 0) to (0, 1), atan2 gives -90 degrees, and 180 more makes 90, straight up.
    line.SetLocalEulerAngles({0, 0, std::atan2(start.y - end.y, start.x - end.x) * Math::radToDeg + 180});
}

} // namespace glimmets
