/*
 * Turns the lock and unlock events, or the two methods exposed by name, into one switch over the
 * object's TouchArea and its UIButtons. Locks are not counted: after two locks, a single unlock
 * switches everything on.
 */
#include "game/ui/buttons/ButtonLock.h"

#include "engine/widgets/touch/TouchArea.h"
#include "game/foundation/EventManager.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

REGISTER_TYPE(ButtonLock, Component);

void ButtonLock::Describe(Type<ButtonLock>& type)
{
    type.Method("ManualLock", &ButtonLock::OnLock);
    type.Method("ManualUnlock", &ButtonLock::OnUnlock);
}

void ButtonLock::Awake()
{
    EventManager::RegisterToEvent(lockEvent, {this, &ButtonLock::OnLock});
    EventManager::RegisterToEvent(unlockEvent, {this, &ButtonLock::OnUnlock});
}

void ButtonLock::OnDestroy()
{
    // Must name the same event and method pairs as Awake.
    EventManager::UnregisterFromEvent(lockEvent, {this, &ButtonLock::OnLock});
    EventManager::UnregisterFromEvent(unlockEvent, {this, &ButtonLock::OnUnlock});
}

void ButtonLock::SetUnlocked(bool unlocked)
{
    if (const auto area = GetComponent<TouchArea>())
        area->SetEnabled(unlocked);
    for (const auto& button : GetComponents<UIButton>())
        button->SetIsEnabled(unlocked);
}

} // namespace glimmets
