/*
 * Keeps a stack of alerts in which only the top entry has a live object. Push and Pop first take
 * that object down, then change the stack, then build the object for whatever is now on top. The
 * order matters, because DeactivateTop writes into the last entry of the stack.
 */
#include "game/ui/menus/SystemAlerts.h"

#include "game/ui/menus/MenuFactory.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
// In front of the load screen and the input blocker.
constexpr int alertDepth = 5000;
} // namespace

REGISTER_TYPE(AlertBase, MenuBase);
REGISTER_TYPE(SystemAlerts, Component);

void AlertBase::OnNavigationBack()
{
    SystemAlerts::Instance().Pop();
}

void SystemAlerts::Push(AlertToken token)
{
    DeactivateTop();
    stack.push_back(std::move(token));
    ActivateTop();
}

void SystemAlerts::Pop()
{
    if (stack.empty())
        return;
    DeactivateTop();
    stack.pop_back();
    if (!stack.empty())
        ActivateTop();
}

bool SystemAlerts::OnSystemBackPressed()
{
    if (!activeMenu)
        return false;
    activeMenu->OnNavigationBack();
    return true;
}

void SystemAlerts::ActivateTop()
{
    const AlertToken top = stack.back();
    const Handle<Transform> root = MenuManager::Instance().UIRoot()->GetTransform();
    activeMenu = MenuFactory::Instance().BuildMenu(*top.MenuType, root).As<AlertBase>();
    activeMenu->RaiseTo(alertDepth);
    activeMenu->currentContext = top.Context;
    activeMenu->Show(top.Context);
}

void SystemAlerts::DeactivateTop()
{
    // Cleared before Hide runs, so Peek answers null from then on.
    const Handle<AlertBase> alert = std::exchange(activeMenu, nullptr);
    if (!alert)
        return;
    // Hide's result replaces the old context, so the alert is rebuilt from it once uncovered.
    stack.back().Context = alert->Hide();
    alert->GetObject().SetActive(false);
    Destroy(alert->GetObject());
}

} // namespace glimmets
