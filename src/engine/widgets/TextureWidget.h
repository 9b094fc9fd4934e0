// Draws a whole texture or a part of one: a portrait, a banner, a render texture, a video's frames.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{

class TextureWidget : public Widget
{
public:
    static void Describe(Type<TextureWidget>& type);

    Handle<Texture> MainTexture() const override { return texture; }
    void SetMainTexture(Handle<Texture> value) { texture = value; }
    Handle<Material> GetMaterial() override { return material; }
    void SetMaterial(Handle<Material> value) { material = value; }

    Vector2 ContentSize(float width) const override;
    bool Stretches() const override { return !keepAspect; }
    float AlphaOfChildren() const override { return 1; }
    void Fill(WidgetGeometry& geometry) override;

    Rect uvRect{0, 0, 1, 1};
    /// Draws the largest undistorted picture that fits.
    bool keepAspect = false;

private:
    Handle<Texture> texture;
    Handle<Material> material;
};

} // namespace engine
