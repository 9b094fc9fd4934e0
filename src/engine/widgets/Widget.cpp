#include "engine/widgets/Widget.h"

#include "engine/widgets/layout/Layout.h"

namespace engine
{
REGISTER_TYPE(Widget, Component);

namespace
{
// A size that code sets is meant, so 0 must not read as "no size of its own".
float Explicit(float length)
{
    return std::max(length, 0.001f);
}
} // namespace

void WidgetGeometry::AddQuad(const Rect& area, const Rect& uv, const Color& bottom, const Color& top)
{
    if (area.width == 0 || area.height == 0)
        return;
    vertices.push_back({area.Min(), uv.Min(), bottom});
    vertices.push_back({{area.x, area.YMax()}, {uv.x, uv.YMax()}, top});
    vertices.push_back({area.Max(), uv.Max(), top});
    vertices.push_back({{area.XMax(), area.y}, {uv.XMax(), uv.y}, bottom});
}

void Widget::Describe(Type<Widget>& type)
{
    type.Field("size", &Widget::size);
    type.Field("pivot", &Widget::pivot);
    type.Field("depth", &Widget::depth);
    type.Field("anchor", &Widget::anchor);
    type.Field("margin", &Widget::margin);
    type.Field("offset", &Widget::offset);
    type.Field("grow", &Widget::grow);
    type.Field("color", &Widget::color);
    type.Property("alpha", &Widget::Alpha, &Widget::SetAlpha);
}

Vector2 Widget::Size() const
{
    return laidOutSize ? *laidOutSize : Layout::Measure(*this, Layout::Unbounded);
}

void Widget::SetWidth(int width)
{
    size.x = Explicit(float(width));
    if (laidOutSize)
        laidOutSize->x = size.x;
}

void Widget::SetHeight(int height)
{
    size.y = Explicit(float(height));
    if (laidOutSize)
        laidOutSize->y = size.y;
}

void Widget::SetSize(Vector2 value)
{
    laidOutSize = size = {Explicit(value.x), Explicit(value.y)};
}

Rect Widget::LocalRect() const
{
    const Vector2 extent = Size();
    const Vector2 corner = -Vector2::Scale(extent, PivotFraction(pivot));
    return {corner.x, corner.y, extent.x, extent.y};
}

Vector2 Widget::ContentSize(float) const
{
    return {};
}

} // namespace engine
