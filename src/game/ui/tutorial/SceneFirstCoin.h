// The screen of the player's first coin. Its prompt to go on waits a moment, so that a hasty tap does not skip it.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

class SceneFirstCoin : public Component
{
public:
    static constexpr float promptDelay = 2;

    static void Describe(Type<SceneFirstCoin>& type);

private:
    void Awake() override;

    Handle<Label> titleLabel;
    Handle<Label> textLabel;
    Handle<Label> continueLabel;
};

} // namespace glimmets
