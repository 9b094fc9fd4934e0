// Gathers a root's widgets into few draws. A widget joins an earlier draw of the same texture and clip whenever
// nothing drawn in between overlaps it, so a screen of alternating frames and texts still takes a handful.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/Showing.h"

namespace engine
{

class WidgetBatcher
{
public:
    explicit WidgetBatcher(const InterfaceRoot& root);
    void Submit(DrawList& list) const;

private:
    struct Batch
    {
        DrawStyle style;
        DrawPlace place;
        std::vector<Vertex> corners;
        /// The pixels that each of its widgets covers.
        std::vector<Rect> covered;
        bool isModel = false;
    };

    void Add(const ShownItem& item);
    void AddModel(const ShownItem& item, class ModelWidget& model);
    Batch& BatchFor(const DrawStyle& style, const std::optional<Rect>& clip, const Rect& pixels);
    Batch& NewBatch(const std::optional<Rect>& clip);

    /// The root's own sorting order comes first, so that one root can stand wholly in front of another.
    int firstOrder;
    std::vector<Batch> batches;
    WidgetGeometry geometry;
};

} // namespace engine
