// What a screen and its cell templates implement to fill a dynamic grid.
#pragma once

#include "game/Prelude.h"

namespace glimmets::DynamicContent
{

class IDataSource
{
public:
    virtual ~IDataSource() = default;

    virtual int DataCount() const = 0;
    // The item that the cell gets as its context.
    virtual std::any GetDataForIndex(int index) const = 0;
    // Templates are told apart by name.
    virtual Handle<SceneObject> GetPrefabForDataIndex(int index) const = 0;
};

// A component on the root of every cell template.
class ICellHandler
{
public:
    virtual ~ICellHandler() = default;

    virtual std::any Context() const = 0;
    virtual void SetContext(const std::any& data) = 0;
    // One cell answers for all of its template, so the size must depend on the item alone.
    virtual Vector2 GetSizeForContext(const std::any& data) = 0;
};

} // namespace glimmets::DynamicContent
