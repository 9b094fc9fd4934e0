// Holds a live hero for the menus. It discards the hero only if it made it itself.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;
struct ActorEvent;

enum class EGlimmetRevealType
{
    NONE,
    REVEAL
};

class UIGlimmet : public Component
{
public:
    Handle<Actor> GetActor() const { return actor; }
    /// The hero's assets must have been loaded.
    void SetActor(const std::string& actorTag);
    void SetActor(const Handle<Actor>& shown);
    /// The hero makes its own entrance, whatever is asked for here.
    void Show(EGlimmetRevealType type, bool showAnimation);
    void Hide() { Clean(); }
    virtual void Clean();

protected:
    virtual void SetTransform();

private:
    void OnDestroy() override { Clean(); }
    void OnApplicationQuit() override { applicationTerminated = true; }
    void OnActorDiscarded(const ActorEvent&) { Release(); }
    void Release();

    Handle<Actor> actor;
    bool ownsActor = false;
    bool applicationTerminated = false;
};

} // namespace glimmets
