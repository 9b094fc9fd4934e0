#include "engine/widgets/WidgetBatcher.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/ModelWidget.h"

namespace engine
{
namespace
{
// Below zero, so that loose effects on the interface's layer are drawn over it.
constexpr int FirstOrder = -1'000'000;
// Leaves room for the sorting orders of the renderers inside a model widget.
constexpr int OrderStep = 100;
// Each step of a root's sorting order makes room for this many orders of its draws, so that a root of a higher
// sorting order is drawn wholly in front of one of a lower order, however many draws the lower one takes.
constexpr std::int64_t RootStep = 1000 * OrderStep;
// Keeps the furthest roots' draws inside the range of an order.
constexpr std::int64_t FurthestShift = 1'000'000'000;
constexpr float FaintestAlpha = 0.004f;

Rect ExtentOf(const std::vector<WidgetVertex>& vertices)
{
    Rect extent = RectAround(vertices.front().position, {});
    for (const WidgetVertex& vertex : vertices)
        extent = Enclose(extent, RectAround(vertex.position, {}));
    return extent;
}

bool IsClippedAway(const ShownItem& item, const Rect& pixels)
{
    return item.clip && !item.clip->Overlaps(pixels);
}

// The pixels that a box of the world covers, as the root's camera sees it: straight on, whatever the depth.
Rect ScreenRectOf(const Bounds& bounds, const InterfaceRoot& root)
{
    const Transform& space = root.GetTransform();
    std::optional<Rect> area;
    for (const float x : {bounds.Min().x, bounds.Max().x})
        for (const float y : {bounds.Min().y, bounds.Max().y})
            for (const float z : {bounds.Min().z, bounds.Max().z})
            {
                const Rect corner = RectAround(space.InverseTransformPoint({x, y, z}).XY(), {});
                area = area ? Enclose(*area, corner) : corner;
            }
    return root.ToScreen(*area, space);
}

int FirstOrderOf(const InterfaceRoot& root)
{
    return FirstOrder + static_cast<int>(std::clamp(root.sortingOrder * RootStep, -FurthestShift, FurthestShift));
}
} // namespace

WidgetBatcher::WidgetBatcher(const InterfaceRoot& root) : firstOrder(FirstOrderOf(root))
{
    geometry.pixelsPerUnit = root.PixelsPerUnit();
    for (const ShownItem& item : ShownItems(root))
    {
        if (auto* model = dynamic_cast<ModelWidget*>(item.widget))
            AddModel(item, *model);
        else if (item.widget && item.alpha > FaintestAlpha)
            Add(item);
    }
}

void WidgetBatcher::Submit(DrawList& list) const
{
    for (const Batch& batch : batches)
    {
        list.place = batch.place;
        if (!batch.corners.empty())
            list.AddQuads(batch.style, batch.corners);
    }
}

void WidgetBatcher::Add(const ShownItem& item)
{
    geometry.vertices.clear();
    item.widget->Fill(geometry);
    if (geometry.vertices.empty() || item.widget->Alpha() < FaintestAlpha)
        return;
    const Transform& transform = item.object->GetTransform();
    const Rect pixels = item.root->ToScreen(ExtentOf(geometry.vertices), transform);
    if (IsClippedAway(item, pixels))
        return;

    const DrawStyle style{.material = item.widget->GetMaterial().Get(), .texture = item.widget->MainTexture().Get()};
    Batch& batch = BatchFor(style, item.clip, item.Clipped(pixels));
    batch.covered.push_back(item.Clipped(pixels));
    for (const WidgetVertex& vertex : geometry.vertices)
        batch.corners.push_back({transform.TransformPoint(Vector3::FromXY(vertex.position)), vertex.uv,
                                 vertex.color.WithAlpha(vertex.color.a * item.alpha)});
}

void WidgetBatcher::AddModel(const ShownItem& item, ModelWidget& model)
{
    const Rect pixels = item.root->ToScreen(model.LocalRect(), model.GetTransform());
    const float alpha = item.alpha * model.Alpha();
    if (IsClippedAway(item, pixels) || alpha < FaintestAlpha)
        return model.SetPlace(std::nullopt);

    // What a model draws often reaches far beyond its widget, so later widgets that overlap it must wait for it.
    Rect drawn = pixels;
    for (const Handle<Renderer>& renderer : model.GetComponentsInChildren<Renderer>())
        if (renderer->Enabled())
            drawn = Enclose(drawn, ScreenRectOf(renderer->GetBounds(), *item.root));
    Batch& batch = NewBatch(item.clip);
    batch.isModel = true;
    batch.covered.push_back(item.Clipped(drawn));
    batch.place.tint = model.GetColor().WithAlpha(alpha);
    model.SetPlace(batch.place);
}

WidgetBatcher::Batch& WidgetBatcher::BatchFor(const DrawStyle& style, const std::optional<Rect>& clip,
                                              const Rect& pixels)
{
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch)
    {
        if (!batch->isModel && batch->style.texture == style.texture && batch->style.material == style.material &&
            batch->place.clip == clip)
            return *batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return other.Overlaps(pixels); }))
            break;
    }
    Batch& batch = NewBatch(clip);
    batch.style = style;
    return batch;
}

WidgetBatcher::Batch& WidgetBatcher::NewBatch(const std::optional<Rect>& clip)
{
    const int order = firstOrder + int(batches.size()) * OrderStep;
    return batches.emplace_back(Batch{.place = {.order = order, .clip = clip}});
}

} // namespace engine
