// A label whose colour goes to its text, its shadow or both.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIColorLabel : public Label
{
public:
    static void Describe(Type<UIColorLabel>& type);

    void SetColor(Color value) override;

    bool modifyTextColor = true;
    bool modifyTextShadowColor = false;
    bool ignoreAlpha = false;
    bool ignoreAlphaForShadow = true;
};

} // namespace glimmets
