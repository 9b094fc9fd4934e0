// Switches off the buttons of its object while a purchase is under way.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class ButtonLock : public Component
{
public:
    static constexpr std::string_view lockEvent = "Menu.LockButtons";
    static constexpr std::string_view unlockEvent = "Menu.UnlockButtons";

    static void Describe(Type<ButtonLock>& type);

    void OnLock() { SetUnlocked(false); }
    void OnUnlock() { SetUnlocked(true); }

private:
    void Awake() override;
    void OnDestroy() override;
    void SetUnlocked(bool unlocked);
};

} // namespace glimmets
