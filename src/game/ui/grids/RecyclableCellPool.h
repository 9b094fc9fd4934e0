// The cells of a dynamic grid, by template. A cell that is let go stays active until the commit, so that one taken
// again in the same update never switches off and on.
#pragma once

#include "game/ui/grids/DynamicContent.h"

#include <deque>
#include <map>

namespace glimmets
{

class RecyclableCell
{
public:
    explicit RecyclableCell(SceneObject& object);

    bool InUse() const { return cellObject->ActiveSelf() && !pendingDisable; }
    void Use(const std::any& context);
    void StopUsing() { pendingDisable = true; }
    /// Answers whether the cell was switched off.
    bool CommitPendingState();
    void Destroy();

    Handle<SceneObject> cellObject;
    Handle<DynamicContent::ICellHandler> handler;

private:
    bool pendingDisable = false;
};

class RecyclableCellPool
{
public:
    explicit RecyclableCellPool(Transform& parent) : parent(parent) {}

    RecyclableCell& GetAvailable(const Handle<SceneObject>& prefab);
    RecyclableCell& GetAny(const Handle<SceneObject>& prefab);
    Vector2 GetCellSize(const Handle<SceneObject>& prefab, const std::any& data);
    void DeactivateAll();
    /// Answers whether any cell was switched off.
    bool CommitChanges();
    void Clear();

private:
    RecyclableCell& NewCell(const Handle<SceneObject>& prefab);

    Handle<Transform> parent;
    std::map<std::string, std::deque<RecyclableCell>> cells;
};

} // namespace glimmets
