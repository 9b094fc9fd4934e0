// The hero that the portal stage shows in detail. It has no actor until one is loaded or asked for.
#pragma once

#include "game/Prelude.h"
#include "game/assets/AssetsRegistrar.h"

namespace glimmets
{

class Actor;

class PortalHeroVisualization
{
public:
    explicit PortalHeroVisualization(std::string heroTag) : actorTag(std::move(heroTag)) {}

    const std::string& ActorTag() const { return actorTag; }

    /// This object must outlive the routine.
    Routine LoadActorVisualization(AssetsRegistrar::Requester assetsBucket);
    bool IsActorVisualizationLoaded() const { return isLoaded; }
    /// Before the look has loaded, an actor that has only its data.
    Handle<Actor> GetActor();
    void Clean();

private:
    void DiscardActor();

    std::string actorTag;
    Handle<Actor> actor;
    bool isLoaded = false;
};

} // namespace glimmets
