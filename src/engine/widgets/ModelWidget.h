// Lets the models and particles below it take part in the interface: they are put on its root's layer, drawn at this
// widget's place in the order, and clipped by the panels above it. Their unit is the interface's, so scale them up.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/Widget.h"

namespace engine
{

class ModelWidget : public Widget, public DrawGroup
{
public:
    std::optional<DrawPlace> PlaceOfGroup(const Camera&) override { return Enabled() ? place : std::nullopt; }
    /// Set by the root each time it draws.
    void SetPlace(std::optional<DrawPlace> value) { place = value; }

    void LateUpdate() override;

private:
    std::optional<DrawPlace> place;
};

} // namespace engine
