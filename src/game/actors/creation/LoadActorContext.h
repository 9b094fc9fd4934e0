// Says how an actor is about to appear, so that only the matching models and materials are loaded for it.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct LoadActorContextItem
{
    virtual ~LoadActorContextItem() = default;
};

struct ElementContextItem : LoadActorContextItem
{
    explicit ElementContextItem(std::string element) : element(std::move(element)) {}
    std::string element;
};

struct EvoContextItem : LoadActorContextItem
{
    explicit EvoContextItem(int evoLevel) : evoLevel(evoLevel) {}
    int evoLevel;
};

// Holds at most one item of each type.
class LoadActorContext
{
public:
    template <std::derived_from<LoadActorContextItem> T>
    void Add(T item)
    {
        items.Add(typeid(T), std::make_shared<T>(std::move(item)));
    }

    template <class T>
    const T* TryGet() const
    {
        const auto* item = items.Find(typeid(T));
        return item ? static_cast<const T*>(item->get()) : nullptr;
    }

    template <class T>
    const T& Get() const
    {
        return static_cast<const T&>(*items.at(typeid(T)));
    }

private:
    OrderedMap<std::type_index, std::shared_ptr<const LoadActorContextItem>> items;
};

} // namespace glimmets
