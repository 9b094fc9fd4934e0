#include "engine/widgets/TextureWidget.h"

#include "engine/render/Material.h"

namespace engine
{
REGISTER_TYPE(TextureWidget, Widget);

void TextureWidget::Describe(Type<TextureWidget>& type)
{
    type.OptionalField("texture", &TextureWidget::texture);
    type.OptionalField("material", &TextureWidget::material);
    type.Field("uvRect", &TextureWidget::uvRect);
    type.Field("keepAspect", &TextureWidget::keepAspect);
}

Vector2 TextureWidget::ContentSize(float) const
{
    if (!texture)
        return {};
    const Vector2 natural{float(texture->Width()) * uvRect.width, float(texture->Height()) * uvRect.height};
    if (size == Vector2::zero)
        return natural;
    return natural * (size.x > 0 ? size.x / natural.x : size.y / natural.y);
}

void TextureWidget::Fill(WidgetGeometry& geometry)
{
    if (!texture && !material)
        return;
    Rect area = LocalRect();
    if (keepAspect && texture)
    {
        const Vector2 shape = ContentSize(0);
        area = RectAround(area.Center(), shape * std::min(area.width / shape.x, area.height / shape.y));
    }
    geometry.AddQuad(area, uvRect, color);
}

} // namespace engine
