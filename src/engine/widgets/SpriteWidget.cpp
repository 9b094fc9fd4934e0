#include "engine/widgets/SpriteWidget.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"

namespace engine
{
REGISTER_TYPE(SpriteWidget, Widget);

namespace
{
Vector2 PointIn(const Rect& area, Vector2 fraction)
{
    return area.Min() + Vector2::Scale(area.Size(), fraction);
}

// Where a ray from the middle of the unit square leaves it; `turn` runs clockwise from the top, 1 being all round.
Vector2 EdgeOfSquare(float turn)
{
    const Vector2 direction{std::sin(turn * 2 * Math::pi), std::cos(turn * 2 * Math::pi)};
    return Vector2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

// The four lines that cut one axis into three slices.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder)
{
    return {start, start + firstBorder, start + length - lastBorder, start + length};
}
} // namespace

void SpriteWidget::Describe(Type<SpriteWidget>& type)
{
    type.Field("sprite", &SpriteWidget::spriteName);
    type.Property("fillAmount", &SpriteWidget::FillAmount, &SpriteWidget::SetFillAmount);
    type.Field("fillDirection", &SpriteWidget::fillDirection);
    type.Field("invertFill", &SpriteWidget::invertFill);
    type.Field("tiled", &SpriteWidget::tiled);
    type.Field("flipX", &SpriteWidget::flipX);
    type.Field("flipY", &SpriteWidget::flipY);
    type.Field("bottomColor", &SpriteWidget::bottomColor);
}

bool SpriteWidget::IsMissing() const
{
    return !spriteName.empty() && !Atlas::Shared().Find(spriteName);
}

void SpriteWidget::SetFillAmount(float amount)
{
    fillAmount = std::isnan(amount) ? 0 : Math::Clamp01(amount);
}

Vector2 SpriteWidget::ContentSize(float) const
{
    const AtlasSprite* sprite = Atlas::Shared().Find(spriteName);
    if (!sprite)
        return {};
    if (sprite->IsSliced() || size == Vector2::zero)
        return sprite->size;
    return sprite->size * (size.x > 0 ? size.x / sprite->size.x : size.y / sprite->size.y);
}

bool SpriteWidget::Stretches() const
{
    const AtlasSprite* sprite = Atlas::Shared().Find(spriteName);
    return tiled || (sprite && sprite->IsSliced());
}

Handle<Texture> SpriteWidget::MainTexture() const
{
    const AtlasSprite* sprite = Atlas::Shared().Find(spriteName);
    return sprite ? Atlas::Shared().Page(sprite->page) : nullptr;
}

void SpriteWidget::Fill(WidgetGeometry& geometry)
{
    const AtlasSprite* sprite = Atlas::Shared().Find(spriteName);
    if (!sprite || fillAmount <= 0)
        return;
    const size_t first = geometry.vertices.size();
    const Rect area = LocalRect();
    if (fillDirection == FillDirection::Radial && fillAmount < 1)
        FillRadial(geometry, *sprite);
    else if (tiled)
        FillTiled(geometry, *sprite);
    else if (sprite->IsSliced())
        FillSliced(geometry, *sprite);
    else
        geometry.AddQuad(FilledPart(area), FilledPart(sprite->uv), color);

    for (WidgetVertex& vertex : std::span(geometry.vertices).subspan(first))
    {
        if (flipX)
            vertex.position.x = area.x + area.XMax() - vertex.position.x;
        if (flipY)
            vertex.position.y = area.y + area.YMax() - vertex.position.y;
        if (bottomColor)
            vertex.color = Color::Lerp(bottomColor->WithAlpha(bottomColor->a * color.a), color,
                                       Math::InverseLerp(area.y, area.YMax(), vertex.position.y));
    }
}

Rect SpriteWidget::FilledPart(const Rect& area) const
{
    const float skipped = invertFill ? 1 - fillAmount : 0;
    if (fillDirection == FillDirection::Vertical)
        return {area.x, area.y + area.height * skipped, area.width, area.height * fillAmount};
    return {area.x + area.width * skipped, area.y, area.width * fillAmount, area.height};
}

// A partly filled frame is drawn shorter rather than cut off, so that a bar keeps its round end.
void SpriteWidget::FillSliced(WidgetGeometry& geometry, const AtlasSprite& sprite) const
{
    const Rect area = FilledPart(LocalRect());
    const Insets& border = sprite.border;
    float scale = 1;
    if (border.Total().x > area.width)
        scale = area.width / border.Total().x;
    if (border.Total().y * scale > area.height)
        scale = area.height / border.Total().y;

    const Vector2 uvPerUnit{sprite.uv.width / sprite.size.x, sprite.uv.height / sprite.size.y};
    const auto x = Cuts(area.x, area.width, border.left * scale, border.right * scale);
    const auto y = Cuts(area.y, area.height, border.bottom * scale, border.top * scale);
    const auto u = Cuts(sprite.uv.x, sprite.uv.width, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
    const auto v = Cuts(sprite.uv.y, sprite.uv.height, border.bottom * uvPerUnit.y, border.top * uvPerUnit.y);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const Rect slice = Rect::FromMinMax({x[column], y[row]}, {x[column + 1], y[row + 1]});
            Rect uv = Rect::FromMinMax({u[column], v[row]}, {u[column + 1], v[row + 1]});
            // A squeezed middle is cut short instead, or it would be drawn from a blurred mipmap and show as a seam.
            if (column == 1)
                uv.width = std::min(uv.width, slice.width * uvPerUnit.x / scale);
            if (row == 1)
                uv.height = std::min(uv.height, slice.height * uvPerUnit.y / scale);
            geometry.AddQuad(slice, uv, color);
        }
}

void SpriteWidget::FillTiled(WidgetGeometry& geometry, const AtlasSprite& sprite) const
{
    const Rect area = FilledPart(LocalRect());
    for (float y = area.y; y < area.YMax(); y += sprite.size.y)
        for (float x = area.x; x < area.XMax(); x += sprite.size.x)
        {
            const Rect tile = Rect{x, y, sprite.size.x, sprite.size.y}.Intersection(area);
            const Rect uv{sprite.uv.x, sprite.uv.y, sprite.uv.width * tile.width / sprite.size.x,
                          sprite.uv.height * tile.height / sprite.size.y};
            geometry.AddQuad(tile, uv, color);
        }
}

// One triangle for each eighth of the circle, so that none has to bend round a corner of the square.
void SpriteWidget::FillRadial(WidgetGeometry& geometry, const AtlasSprite& sprite) const
{
    constexpr float Eighth = 0.125f;
    const Rect area = LocalRect();
    const Vector2 middle{0.5f, 0.5f};
    const float way = invertFill ? -1 : 1;
    for (float turn = 0; turn < fillAmount; turn += Eighth)
    {
        const Vector2 end = EdgeOfSquare(way * std::min(turn + Eighth, fillAmount));
        for (Vector2 corner : {middle, EdgeOfSquare(way * turn), end, middle})
            geometry.vertices.push_back({PointIn(area, corner), PointIn(sprite.uv, corner), color});
    }
}

} // namespace engine
