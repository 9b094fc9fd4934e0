/*
 * Shows two localized texts named by its context and waits for an answer. Accepting closes the
 * popup and then runs the context's callback; declining just closes it.
 */
#include "game/ui/hub/PushNotificationRequestPopup.h"

#include "engine/core/Localization.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(PushNotificationRequestPopup, MenuBase, "UI/Hub/PushNotificationRequestPopup");

void PushNotificationRequestPopup::Describe(Type<PushNotificationRequestPopup>& type)
{
    type.Field("BodyLabel", &PushNotificationRequestPopup::bodyLabel);
    type.Field("QuestionLabel", &PushNotificationRequestPopup::questionLabel);
    type.Method("OnAccept", &PushNotificationRequestPopup::OnAccept);
    type.Method("OnDecline", &PushNotificationRequestPopup::OnDecline);
}

void PushNotificationRequestPopup::Show(const MenuContext&)
{
    // The context is used without a null test, so this popup has to be opened with one of this
    // type.
    const auto context = ContextAs<PushNotificationRequestContext>();
    bodyLabel->SetText(Localization::Get(context->BodyTag));
    questionLabel->SetText(Localization::Get(context->QuestionTag));
}

void PushNotificationRequestPopup::OnAccept()
{
    Log::Info("Accept");
    // Copied before the close, so that the call below does not depend on the context outliving the
    // popup.
    const Callback onAccept = ContextAs<PushNotificationRequestContext>()->onAccept;
    // When Close reports failure the callback is not run.
    if (MenuManager::Instance().Close(*this))
        onAccept();
}

void PushNotificationRequestPopup::OnDecline()
{
    Log::Info("Decline");
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
