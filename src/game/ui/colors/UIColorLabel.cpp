/*
 * Sends a colour to the text, the effect colour or both, each with its own choice of keeping its
 * present alpha.
 */
#include "game/ui/colors/UIColorLabel.h"

namespace glimmets
{

REGISTER_TYPE(UIColorLabel, Label);

void UIColorLabel::Describe(Type<UIColorLabel>& type)
{
    type.Field("ModifyTextColor", &UIColorLabel::modifyTextColor);
    type.Field("ModifyTextShadowColor", &UIColorLabel::modifyTextShadowColor);
    type.Field("IgnoreAlpha", &UIColorLabel::ignoreAlpha);
    type.Field("IgnoreAlphaForShadow", &UIColorLabel::ignoreAlphaForShadow);
}

void UIColorLabel::SetColor(Color value)
{
    if (modifyTextColor)
        color = {value.r, value.g, value.b, ignoreAlpha ? color.a : value.a};
    // With both flags on, (1, 0, 0, 0.5) over an effect alpha of 0.8 gives (1, 0, 0, 0.8).
    if (modifyTextShadowColor)
        effectColor = {value.r, value.g, value.b, ignoreAlphaForShadow ? effectColor.a : value.a};
}

} // namespace glimmets
