// The pieces that tile models are put together from: decorations, stars, and lines between tiles.
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "game/battle/rules/StarStatus.h"

namespace glimmets
{

// What stands on a tile, in a look for each state of its mission.
class HexMapTileDecorator : public Component
{
public:
    enum class State
    {
        Locked,
        Unlocked,
        Vanquished
    };

    static void Describe(Type<HexMapTileDecorator>& type);

    // Without a vanquished look, it keeps the unlocked one.
    void SetState(State state);

private:
    static void SetGroupActive(const Handle<SceneObject>& group, bool active);

    Handle<SceneObject> lockedGroup;
    Handle<SceneObject> unlockedGroup;
    Handle<SceneObject> vanquishedGroup;
};

class DecoratorSetter : public Component
{
public:
    // An empty id shows none.
    void ShowDecoration(const std::string& decorationID, HexMapTileDecorator::State decorationState,
                        const Handle<Transform>& locator);
    void SetState(HexMapTileDecorator::State state);
    const Handle<HexMapTileDecorator>& GetCurrentDecorator() const { return currentDecoration; }

private:
    Handle<HexMapTileDecorator> currentDecoration;
    std::string currentDecorationID;
};

class TileStarsSetter : public Component
{
public:
    struct StarRefs
    {
        static void Describe(Type<StarRefs>& type);

        Handle<SceneObject> On;
        Handle<SceneObject> Off;
    };

    static void Describe(Type<TileStarsSetter>& type);

    void SetStars(const StarStatus& starStatus);
    void HideAllStars();

private:
    std::vector<StarRefs> starRefs;
};

// Stretches its sprite from one point to another.
class UIMapLine : public Component
{
public:
    void SetEndpoints(Vector3 start, Vector3 end);

private:
    void Awake() override { sprite = GetComponentInChildren<SpriteWidget>(); }

    Handle<SpriteWidget> sprite;
};

} // namespace glimmets
