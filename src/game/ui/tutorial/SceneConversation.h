// The intro conversation, on the first start: its music, and, when its content announces the end, the player's token
// for having been through it. Then the conversation goes.
#pragma once

#include "game/Prelude.h"
#include "game/foundation/EventManager.h"

namespace glimmets
{

class SceneConversation : public Component
{
public:
    static constexpr std::string_view FinishEvent = "Tutorial.FinishIntroConversation";

    static void Describe(Type<SceneConversation>& type);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnFinishConversation(const std::string& eventName, const EventArgs* payload);
};

} // namespace glimmets
