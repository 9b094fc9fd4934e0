#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
}

namespace glimmets
{

/// Shows the build's version; `RotateText` goes on through the bundles, the engine and the player's account id.
class AppVersionLabel : public Component
{
public:
    static void Describe(Type<AppVersionLabel>& type);

    void Start() override;
    void RotateText();

private:
    Handle<Label> label;
    std::vector<std::string> stringsToDisplay;
    size_t position = 0;
};

} // namespace glimmets
