// What a dynamic grid asks of the screen that feeds it and of its cells.
#pragma once

#include "engine/widgets/Widget.h"
#include "game/Prelude.h"

#include <any>

namespace glimmets
{

namespace DynamicContent
{
class IDataSource
{
public:
    virtual ~IDataSource() = default;

    virtual int DataCount() const = 0;
    virtual std::any GetDataForIndex(int index) const = 0;
    /// Templates of the same name share their cells.
    virtual Handle<SceneObject> GetPrefabForDataIndex(int index) const = 0;
};

/// On the root of every cell template.
class ICellHandler
{
public:
    virtual ~ICellHandler() = default;

    virtual std::any Context() const = 0;
    virtual void SetContext(const std::any& data) = 0;
    /// One cell answers for all of its template, so this may depend on `data` alone.
    virtual Vector2 GetSizeForContext(const std::any& data) const = 0;
};

/// The usual cell: it shows an item of one type, and is as large as its widget was authored.
template <class Item>
class Cell : public Component, public ICellHandler
{
public:
    std::any Context() const override { return item; }
    void SetContext(const std::any& data) override { Show(item = std::any_cast<Item>(data)); }
    Vector2 GetSizeForContext(const std::any&) const override { return GetComponent<Widget>()->size + spacing; }

protected:
    /// Runs before the cell's object is activated, so perhaps before Awake.
    virtual void Show(const Item& item) = 0;

    Item item{};
    /// Room kept between neighbouring cells.
    Vector2 spacing{12, 12};
};
} // namespace DynamicContent

} // namespace glimmets
