/*
 * Supplies what menus inherit: a default parent, an empty preparation, the back action, the
 * loading of shared pieces and the panel's depth.
 */
#include "game/ui/menus/MenuBase.h"

#include "engine/widgets/Panel.h"
#include "game/ui/menus/MenuComponentLoader.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

Handle<Transform> MenuContextData::Parent() const
{
    return parent ? parent : MenuManager::Instance().UIRoot()->GetTransform();
}

REGISTER_TYPE(MenuBase, Component);

void MenuBase::Describe(Type<MenuBase>& type)
{
    type.OptionalField("Loader", &MenuBase::loader);
    type.Method("OnNavigationBack", &MenuBase::OnNavigationBack);
}

Routine MenuBase::OnPrepare(MenuContext, Callback)
{
    co_return;
}

void MenuBase::OnNavigationBack()
{
    MenuManager::Instance().Pop();
}

void MenuBase::Awake()
{
    if (!loader)
        loader = GetComponent<MenuComponentLoader>();
    if (loader)
        loader->Load();
}

int MenuBase::RaiseTo(int lowestDepth)
{
    const Handle<Panel> panel = GetComponent<Panel>();
    if (!panel)
        return lowestDepth;
    // Kept from the first call so that raises do not pile up: authored at 10 and raised to 25, a
    // panel next asked for at least 5 goes back to 10.
    if (!authoredDepth)
        authoredDepth = panel->depth;
    return panel->depth = std::max(*authoredDepth, lowestDepth);
}

} // namespace glimmets
