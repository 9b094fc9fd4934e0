// How the close-up of a triggered ability is staged.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class XmlFields;

struct GlamourShotData
{
    static constexpr std::string_view GradientSpriteSheetPath = "GlamourFX/Gradients512.psd";

    void Map(const XmlFields& xml);

    float zoomedInDistanceFromCamera = 0;
    float backgroundRotation = 0;
    float textRotation = 0;
    std::string gradientSpriteName;
};

} // namespace glimmets
