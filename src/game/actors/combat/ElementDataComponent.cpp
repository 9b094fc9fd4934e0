/*
 * Tracks an actor's current element as a tag, resolves it through the database on request and
 * passes changes on to the appearance if asked.
 */
#include "game/actors/combat/ElementDataComponent.h"

#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/core/Actor.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_TYPE(ElementAttributeSet);
REGISTER_TYPE(ElementDataComponent);

const Element* ElementDataComponent::ElementObject() const
{
    return Database::Instance().GetItem<ElementDatabaseItem>().GetElement(element);
}

void ElementDataComponent::SetElement(const std::string& newElement, bool changeAppearance)
{
    if (newElement == element)
        return;
    element = newElement;
    if (!changeAppearance)
        return;
    // Only this path needs an AppearanceDataComponent.
    MyActor()->Data().Get<AppearanceDataComponent>().TrySetVisualElement(element);
    // Must follow the assignment of element. ResetElement relies on this flag to restore the look
    // only if it was changed; returning to the initial element clears it.
    appearanceHasChanged = ElementHasChanged();
}

void ElementDataComponent::OnInitialize()
{
    // Assigned directly, so the appearance is not touched.
    element = initialElement;
    appearanceHasChanged = false;
}

} // namespace glimmets
