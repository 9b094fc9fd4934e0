// The pedestal that a hero stands on. It opens to show the anchors of the hero's gear.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class HeroBaseController : public Component
{
public:
    static void Describe(Type<HeroBaseController>& type);

    void OpenBase(bool open);
    /// Slots count from 1.
    Handle<SceneObject> GetSlotLocator(int slotNumber) const { return slotLocators.at(size_t(slotNumber - 1)); }

private:
    static constexpr const char* openBaseParamName = "open";

    Handle<Animator> baseAnimator;
    std::vector<Handle<SceneObject>> slotLocators;
};

} // namespace glimmets
