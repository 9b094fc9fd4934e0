/*
 * Serves the menu stack with what surrounds a change of menu: the shared load screen, the input
 * blocker and the instant activator. Tokens register with the load screen while they prepare. The
 * blocker is counted, so overlapping requests share one instance, and each push needs its matching
 * pop.
 */
#include "game/ui/menus/MenuTransition.h"

#include "game/ui/menus/LoadScreenBase.h"
#include "game/ui/menus/MenuManager.h"

#include "engine/widgets/touch/TouchRouter.h"

namespace glimmets
{

MenuTransition::MenuTransition(Handle<SceneObject> uiRoot, const Handle<LoadScreenBase>& loadScreenTemplate,
                               Handle<SceneObject> inputBlockerTemplate)
    : uiRoot(uiRoot), inputBlockerTemplate(inputBlockerTemplate)
{
    // Without a template there is no instance, and the calls that drive the load screen skip it.
    if (loadScreenTemplate)
        loadScreenInstance = Instantiate(loadScreenTemplate, uiRoot->GetTransform());
}

void MenuTransition::DefaultTransitionActivator(const Handle<SceneObject>& object, bool active, Callback onDone)
{
    object->SetActive(active);
    onDone();
}

void MenuTransition::UpdateProgress(float progressStatus)
{
    if (loadScreenInstance)
        loadScreenInstance->UpdateProgress(progressStatus);
}

void MenuTransition::BeginMenuPreparation(MenuToken& token)
{
    preparingToken = token;
    if (loadScreenInstance)
        loadScreenInstance->RegisterAsClient(&token);
}

void MenuTransition::EndMenuPreparation(MenuToken& token)
{
    preparingToken = nullptr;
    if (loadScreenInstance)
        loadScreenInstance->UnregisterAsClient(&token);
}

std::string MenuTransition::PreparingMenuName() const
{
    return preparingToken ? preparingToken->MenuType().Name() : "";
}

void MenuTransition::PushInputBlocker()
{
    // Counted even when there is no template, so that pushes and pops stay in balance.
    ++inputBlockerRequestCounter;
    if (!inputBlockerTemplate)
        return;
    // Made at the first request and kept for later ones.
    if (!inputBlockerInstance)
        inputBlockerInstance = Instantiate(inputBlockerTemplate, uiRoot->GetTransform());
    if (inputBlockerRequestCounter != 1)
        return;
    inputBlockerInstance->SetActive(true);
    // A finger that was down before the blocker came must not click through it when lifted.
    TouchRouter::CancelAll();
}

void MenuTransition::PopInputBlocker()
{
    --inputBlockerRequestCounter;
    if (inputBlockerInstance && inputBlockerRequestCounter == 0)
        MenuManager::Instance().StartRoutine(HideInputBlockerSoon());
}

// The delay bridges the gap between one request and the next that follows from it.
Routine MenuTransition::HideInputBlockerSoon()
{
    co_await NextFrame();
    co_await NextFrame();
    // The count is read again after the wait. If a pop brings it to 0 and a push raises it to 1 a
    // frame later, the blocker stays up.
    if (inputBlockerRequestCounter == 0)
        inputBlockerInstance->SetActive(false);
}

} // namespace glimmets
