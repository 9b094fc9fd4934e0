/*
 * Plays short battle texts as menus that time themselves out. Show checks that the context is of
 * its own type, fills the label and starts a routine, which plays the clip, waits, and then asks
 * the MenuManager to remove the menu. A context of another type removes the menu at once. The
 * victory overlay has no such routine.
 */
#include "game/battle/hud/ArenaMessagePopup.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ArenaMessagePopup, MenuBase, "UI/Arena/ArenaMessagePopup");
REGISTER_MENU(ArenaGreatShotPopup, MenuBase, "UI/Arena/ArenaGreatShotPopup");
REGISTER_MENU(ArenaVictoryOverlay, MenuBase, "UI/Arena/ArenaVictoryOverlay");

void ArenaMessagePopup::Describe(Type<ArenaMessagePopup>& type)
{
    type.Field("banners", &ArenaMessagePopup::banners);
    type.Field("bossBanner", &ArenaMessagePopup::bossBanner);
    type.Field("messageAnim", &ArenaMessagePopup::messageAnim);
    type.Field("messageAnimClip", &ArenaMessagePopup::messageAnimClip);
}

void ArenaMessagePopup::Show(const MenuContext& context)
{
    isMessageAnimating = false;
    const auto message = std::dynamic_pointer_cast<MessageContext>(context);
    if (!message)
        return MenuManager::Instance().Remove(this);

    // The message type is the index: Positive takes banner 0 and Negative banner 1, so the list
    // must hold both in that order.
    const Handle<SceneObject>& shown = banners.at(static_cast<size_t>(message->type));
    for (const Handle<SceneObject>& banner : banners)
        banner->SetActive(banner == shown);
    shown->GetComponentInChildren<Label>(Inactive::Include)
        ->SetText(message->shouldLocalize ? LocalizeUtils::GetString(message->message) : message->message);
    bossBanner->SetActive(message->showBossBanner);
    // A routine still waiting from an earlier Show would otherwise remove the menu in the middle
    // of the new message.
    StopAllRoutines();
    StartRoutine(Animate(message->duration));
}

MenuContext ArenaMessagePopup::Hide()
{
    // The menu can be hidden before Animate has run to its end, and the flag must not stay set
    // then.
    isMessageAnimating = false;
    return MenuBase::Hide();
}

Routine ArenaMessagePopup::Animate(float duration)
{
    isMessageAnimating = true;
    messageAnim->Play();
    // The longer time wins: with the default 1.5 seconds, a clip of 1 second waits 1.5 and a clip
    // of 2 seconds waits 2.
    co_await Seconds(std::max(messageAnimClip->length, duration));
    isMessageAnimating = false;
    MenuManager::Instance().Remove(this);
}

void ArenaGreatShotPopup::Describe(Type<ArenaGreatShotPopup>& type)
{
    type.Field("label", &ArenaGreatShotPopup::label);
    type.Field("greatShotAnim", &ArenaGreatShotPopup::greatShotAnim);
    type.Field("greatShotAnimClip", &ArenaGreatShotPopup::greatShotAnimClip);
}

void ArenaGreatShotPopup::Show(const MenuContext& context)
{
    const auto text = std::dynamic_pointer_cast<ArenaGreatShotText>(context);
    if (!text)
        return MenuManager::Instance().Remove(this);
    label->GetObject().SetActive(true);
    // The message is looked up as a key in every case; there is no switch for plain text here.
    label->SetText(LocalizeUtils::GetString(text->message));
    StopAllRoutines();
    StartRoutine(Animate());
}

Routine ArenaGreatShotPopup::Animate()
{
    greatShotAnim->Play();
    co_await Seconds(greatShotAnimClip->length);
    MenuManager::Instance().Remove(this);
}

} // namespace glimmets
