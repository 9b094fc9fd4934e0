// The buttons of the animation and effect preview: which hero stands in it, and in which of its sets. Developers reach
// it from the cheat menu of a running game, whose heroes it uses; leaving starts the game again.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class Actor;

namespace AnimVfxPreviewTool
{
class AnimPreviewSceneController;

class AnimPreviewControls : public Component
{
public:
    static void Describe(Type<AnimPreviewControls>& type);

    void OnCloseUp();
    void OnArena();
    void OnGlamourShot();
    void OnNextHero();
    void OnLeave();

private:
    void Start() override;
    void OnDestroy() override;
    Routine ShowHero(std::string tag);

    Handle<AnimPreviewSceneController> controller;
    Handle<Label> heroName;
    std::vector<std::string> heroTags;
    size_t heroIndex = 0;
    Handle<Actor> actor;
    bool isLoading = false;
};
} // namespace AnimVfxPreviewTool

} // namespace glimmets
