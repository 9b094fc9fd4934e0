/*
 * Keeps instantiated cells in one list per template name and hands out those not in use before
 * making more. StopUsing only marks a cell; Use clears the mark, and CommitChanges switches off
 * what is still marked.
 */
#include "game/ui/grids/RecyclableCellPool.h"

namespace glimmets
{

RecyclableCell::RecyclableCell(SceneObject& object)
    : cellObject(object), handler(object.GetComponent<DynamicContent::ICellHandler>())
{
    // An inactive cell is not in use, so one made only to measure sizes can later be handed out by
    // GetAvailable.
    object.SetActive(false);
}

void RecyclableCell::Use(const std::any& context)
{
    pendingDisable = false;
    handler->SetContext(context);
    cellObject->SetActive(true);
}

bool RecyclableCell::CommitPendingState()
{
    if (!std::exchange(pendingDisable, false))
        return false;
    cellObject->SetActive(false);
    return true;
}

void RecyclableCell::Destroy()
{
    // Switched off and detached first, so the grid has lost the cell whenever the destruction
    // takes effect.
    cellObject->SetActive(false);
    cellObject->GetTransform().SetParent(nullptr);
    engine::Destroy(std::exchange(cellObject, nullptr));
    handler = nullptr;
}

RecyclableCell& RecyclableCellPool::NewCell(const Handle<SceneObject>& prefab)
{
    return cells[prefab->Name()].emplace_back(*Instantiate(prefab, parent));
}

RecyclableCell& RecyclableCellPool::GetAvailable(const Handle<SceneObject>& prefab)
{
    for (RecyclableCell& cell : cells[prefab->Name()])
        if (!cell.InUse())
            return cell;
    return NewCell(prefab);
}

// May return a cell that is in use, so it suits questions about size but not showing data.
RecyclableCell& RecyclableCellPool::GetAny(const Handle<SceneObject>& prefab)
{
    auto& list = cells[prefab->Name()];
    return list.empty() ? NewCell(prefab) : list.front();
}

Vector2 RecyclableCellPool::GetCellSize(const Handle<SceneObject>& prefab, const std::any& data)
{
    return GetAny(prefab).handler->GetSizeForContext(data);
}

void RecyclableCellPool::DeactivateAll()
{
    for (auto& [name, list] : cells)
        for (RecyclableCell& cell : list)
            cell.StopUsing();
}

bool RecyclableCellPool::CommitChanges()
{
    bool changed = false;
    // The |= still calls each cell after one has changed, where || would stop.
    for (auto& [name, list] : cells)
        for (RecyclableCell& cell : list)
            changed |= cell.CommitPendingState();
    return changed;
}

void RecyclableCellPool::Clear()
{
    for (auto& [name, list] : cells)
        for (RecyclableCell& cell : list)
            cell.Destroy();
    cells.clear();
}

} // namespace glimmets
