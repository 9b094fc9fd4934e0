// Asks whether the game may send notifications.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class PushNotificationRequestPopup : public MenuBase
{
public:
    struct PushNotificationRequestContext : MenuContextData
    {
        Callback onAccept;
        // Text keys.
        std::string BodyTag;
        std::string QuestionTag;
    };

    static void Describe(Type<PushNotificationRequestPopup>& type);

    void Show(const MenuContext& context) override;
    void OnAccept();
    void OnDecline();

private:
    Handle<Label> bodyLabel;
    Handle<Label> questionLabel;
};

} // namespace glimmets
