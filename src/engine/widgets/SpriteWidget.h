// Draws a sprite of the atlas: stretched, with its border kept if it has one, or tiled; whole or partly filled.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{
struct AtlasSprite;

class SpriteWidget : public Widget
{
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillDirection
    {
        Horizontal,
        Vertical,
        Radial
    };

    static void Describe(Type<SpriteWidget>& type);

    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string name) { spriteName = std::move(name); }
    /// It names a sprite that the atlas lacks.
    bool IsMissing() const;
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    Vector2 ContentSize(float width) const override;
    bool Stretches() const override;
    float AlphaOfChildren() const override { return 1; }
    void Fill(WidgetGeometry& geometry) override;
    Handle<Texture> MainTexture() const override;

    FillDirection fillDirection = FillDirection::Horizontal;
    bool invertFill = false;
    bool tiled = false;
    bool flipX = false;
    bool flipY = false;
    /// Shades from the widget's colour at the top to this at the bottom.
    std::optional<Color> bottomColor;

private:
    Rect FilledPart(const Rect& area) const;
    void FillSliced(WidgetGeometry& geometry, const AtlasSprite& sprite) const;
    void FillTiled(WidgetGeometry& geometry, const AtlasSprite& sprite) const;
    void FillRadial(WidgetGeometry& geometry, const AtlasSprite& sprite) const;

    std::string spriteName;
    float fillAmount = 1;
};
ENUM_NAMES(SpriteWidget::FillDirection, Horizontal, Vertical, Radial)

} // namespace engine
