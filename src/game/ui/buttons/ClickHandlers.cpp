/*
 * Closes, opens and leaves screens on a click. Each UIClosable that is enabled pushes its object
 * onto the stack of the newest UICloseButton, which shows itself while it has targets and hides
 * once a click has used up the last.
 */
#include "game/ui/buttons/ClickHandlers.h"

#include "game/battle/BattleManager.h"
#include "game/fx/audio/SoundManager.h"
#include "game/net/boot/Game.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/motion/UIAnimatedContainer.h"

namespace glimmets
{

namespace
{
RunState<Handle<UICloseButton>> newestCloseButton;
}

REGISTER_TYPE(UICloseButton, Component);
REGISTER_TYPE(UIClosable, Component);
REGISTER_TYPE(UICloseOnClick, Component);
REGISTER_TYPE(UIOpenButton, Component);
REGISTER_TYPE(UIBackButton, Component);
REGISTER_TYPE(UINewsCloseButton, Component);
REGISTER_TYPE(UIPlayClickOnRelease, Component);

Handle<UICloseButton> UICloseButton::Instance()
{
    return *newestCloseButton;
}

void UICloseButton::Awake()
{
    *newestCloseButton = this;
}

void UICloseButton::SetTarget(SceneObject& object)
{
    targets.emplace(object);
    Show(true);
}

void UICloseButton::OnClick()
{
    if (targets.empty())
        return;
    const Handle<SceneObject> top = targets.top();
    // Popped before it is closed, so that a target pushed during the closing stays on the stack.
    // With A below B, this click closes B and the next closes A.
    targets.pop();
    // An animated container closes itself, other objects are just switched off, and an empty
    // handle uses up the click.
    if (const auto container = top ? top->GetComponent<UIAnimatedContainer>() : nullptr)
        container->Close();
    else if (top)
        top->SetActive(false);
    if (targets.empty())
        Show(false);
}

void UIClosable::OnEnable()
{
    if (const auto button = UICloseButton::Instance())
        button->SetTarget(GetObject());
}

void UIBackButton::PopMenu()
{
    MenuManager::Instance().Pop();
}

void UINewsCloseButton::OnClick()
{
    SoundManager::Instance().PlayClick();
    Game::LoadScene("Empty");
    BattleManager::ShowCampaignMenu();
}

void UIPlayClickOnRelease::OnPress(bool isPressed)
{
    // A button that is off answers with its own sound, if with any.
    const auto button = GetComponent<UIButton>();
    // Without a UIButton beside it, each release makes the sound.
    if (!isPressed && SoundManager::Exists() && (!button || button->IsEnabled()))
        SoundManager::Instance().PlayClick();
}

} // namespace glimmets
