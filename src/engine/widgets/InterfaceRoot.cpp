#include "engine/widgets/InterfaceRoot.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Screen.h"
#include "engine/widgets/WidgetBatcher.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/GlyphSheet.h"

namespace engine
{
REGISTER_TYPE(InterfaceRoot, Renderer);

namespace
{
RunState<std::vector<Handle<InterfaceRoot>>> roots;
}

void InterfaceRoot::Describe(Type<InterfaceRoot>& type)
{
    type.Field("manualHeight", &InterfaceRoot::manualHeight);
    type.Field("minimumWidth", &InterfaceRoot::minimumWidth);
    type.Field("worldSpace", &InterfaceRoot::worldSpace);
}

std::vector<Handle<InterfaceRoot>> InterfaceRoot::All()
{
    return *roots;
}

Vector2 InterfaceRoot::Size() const
{
    const float ratio = Screen::Size().y / Screen::Size().x;
    const auto height = float(std::max(manualHeight, int(ratio * float(minimumWidth))));
    return {height / ratio, height};
}

Rect InterfaceRoot::Area() const
{
    return RectAround({}, Size());
}

float InterfaceRoot::PixelsPerUnit() const
{
    return Screen::Size().y / Size().y;
}

Vector3 InterfaceRoot::ScreenToWorld(Vector2 pixel) const
{
    return GetTransform().TransformPoint(Vector3::FromXY((pixel - Screen::Size() / 2) / PixelsPerUnit()));
}

Rect InterfaceRoot::ToScreen(const Rect& area, const Transform& space) const
{
    const Rect units = ConvertRect(area, space, GetTransform());
    return RectAround(units.Center() * PixelsPerUnit() + Screen::Size() / 2, units.Size() * PixelsPerUnit());
}

void InterfaceRoot::UpdateScale()
{
    const Vector3 scale = Vector3::one * (2 / Size().y);
    if (!worldSpace && GetTransform().LocalScale().y != scale.y)
        GetTransform().SetLocalScale(scale);
}

void InterfaceRoot::Draw(DrawList& list)
{
    WidgetBatcher batcher(*this);
    if (GlyphSheet::Shared().ClearIfFull())
        batcher = WidgetBatcher(*this);
    batcher.Submit(list);
}

void InterfaceRoot::OnEnable()
{
    Renderer::OnEnable();
    roots->push_back(this);
    UpdateScale();
}

void InterfaceRoot::OnDisable()
{
    std::erase(*roots, Handle<InterfaceRoot>(this));
    Renderer::OnDisable();
}

} // namespace engine
