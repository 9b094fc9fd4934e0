// The small components with which a scene sets things going.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class LoadingScreen;

/// Boots the game in its scene's first frame.
class SceneGameStart : public Component
{
public:
    static void Describe(Type<SceneGameStart>& type);

private:
    void Start() override;

    Handle<LoadingScreen> loadingRoot;
};

/// Lets its object, a root, outlast the scene.
class KeepForRun : public Component
{
private:
    void Awake() override { KeepAcrossScenes(GetObject()); }
};

/// Replaces its scene with another at once.
class OpenScene : public Component
{
public:
    static void Describe(Type<OpenScene>& type);

private:
    void Start() override;

    std::string scene;
};

} // namespace glimmets
