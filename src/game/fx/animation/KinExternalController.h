#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace glimmets
{

// Turns named messages into triggers on other animators.
class KinExternalController : public Component
{
public:
    struct KinTriggers
    {
        static void Describe(Type<KinTriggers>& type);

        void Fire() const { kinAnimator->SetTrigger(triggerOut); }

        std::string stringMessageIn;
        Handle<Animator> kinAnimator;
        std::string triggerOut;
    };

    static void Describe(Type<KinExternalController>& type);

    void OnTrigger(const std::string& stringMessage);

    std::vector<KinTriggers> triggers;
};

// Sends a message to the KinExternalController beside the animator when its state is entered and when it is left.
class KinExternalControllerMessenger : public StateBehaviour
{
public:
    static constexpr auto DefaultMessageString = "Default";

    static void Describe(Type<KinExternalControllerMessenger>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { Send(animator, onEnterMessage); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Send(animator, onExitMessage); }

private:
    void Send(Animator& animator, const std::string& message);

    std::string onEnterMessage = DefaultMessageString;
    std::string onExitMessage = DefaultMessageString;
    Handle<KinExternalController> kinController;
};

} // namespace glimmets
