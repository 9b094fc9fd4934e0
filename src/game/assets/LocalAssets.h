// Readies the asset library and the static data from the bundles beside the program, with no server. For scenes that do
// not start through the boot screen, such as those of tests and tools. Once it is ready, it activates the object that
// waits for it.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class LocalAssets : public Component
{
public:
    static void Describe(Type<LocalAssets>& type);
    bool IsReady() const { return isReady; }

private:
    void Awake() override;
    Routine Prepare();

    Handle<SceneObject> activateWhenReady;
    bool isReady = false;
};

} // namespace glimmets
