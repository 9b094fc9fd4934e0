// Lays out children of any sizes in rows and columns, right and down from its origin, when asked to.
// Unlike a stack it measures whatever is below each child, so the children need be no widgets themselves.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class Table : public Component
{
public:
    static void Describe(Type<Table>& type);

    void Reposition();

    /// 0 puts everything in one row.
    int columns = 1;
    Vector2 spacing;
    /// Centres the table on its origin instead of starting there.
    bool centered = false;

protected:
    void LateUpdate() override;

private:
    bool pending = true;
};

} // namespace engine
