/*
 * Carries messages from animator states to triggers on other animators. A messenger sits on a
 * state and sends one text on entry and one on exit; the controller compares the text with its
 * list and fires the entries that match.
 */
#include "game/fx/animation/KinExternalController.h"

namespace glimmets
{

REGISTER_TYPE(KinExternalController, Component);

void KinExternalController::KinTriggers::Describe(Type<KinTriggers>& type)
{
    type.Field("stringMessageIn", &KinTriggers::stringMessageIn);
    type.Field("kinAnimator", &KinTriggers::kinAnimator);
    type.Field("triggerOut", &KinTriggers::triggerOut);
}

void KinExternalController::Describe(Type<KinExternalController>& type)
{
    type.Field("triggers", &KinExternalController::triggers);
    type.Method("OnTrigger", &KinExternalController::OnTrigger);
}

void KinExternalController::OnTrigger(const std::string& stringMessage)
{
    // The loop does not stop at the first match: entries that share a message all fire, in list
    // order.
    for (const KinTriggers& trigger : triggers)
        if (trigger.stringMessageIn == stringMessage)
            trigger.Fire();
}

REGISTER_TYPE(KinExternalControllerMessenger);

void KinExternalControllerMessenger::Describe(Type<KinExternalControllerMessenger>& type)
{
    type.Field("KinControllerOnEnterMessageString", &KinExternalControllerMessenger::onEnterMessage);
    type.Field("KinControllerOnExitMessageString", &KinExternalControllerMessenger::onExitMessage);
}

void KinExternalControllerMessenger::Send(Animator& animator, const std::string& message)
{
    // Looked up on the first send and kept for later ones.
    if (!kinController)
        kinController = animator.GetComponent<KinExternalController>();
    // An empty message sends nothing, which silences one side. A field left unset still sends
    // "Default".
    if (!message.empty())
        kinController->OnTrigger(message);
}

} // namespace glimmets
