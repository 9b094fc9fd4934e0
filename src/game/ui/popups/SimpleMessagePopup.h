// A message with OK, or with Yes and No. The answer is given before the popup closes; as a rule the back key gives
// none.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class SimpleMessagePopup : public MenuBase
{
public:
    enum class Response
    {
        Yes,
        No,
        OK
    };
    using OnClosedDelegate = Delegate<void(Response)>;

    struct Context : MenuContextData
    {
        bool okOnly = false;
        std::string title;
        std::string message;
        // Empty for the usual one.
        std::string okText;
        OnClosedDelegate callback;
        // For a message that the game waits on.
        bool backMeansOk = false;
    };

    static void Describe(Type<SimpleMessagePopup>& type);

    void Show(const MenuContext& context) override;
    void OnNavigationBack() override;

    void OnYesClicked() { Answer(Response::Yes); }
    void OnNoClicked() { Answer(Response::No); }
    void OnOkClicked() { Answer(Response::OK); }

private:
    void Answer(Response response);

    Handle<Label> title;
    Handle<Label> message;
    Handle<Label> okButtonLabel;
    Handle<SceneObject> okButton;
    Handle<SceneObject> yesButton;
    Handle<SceneObject> noButton;
    // Remembered, because a cached instance may have been given another.
    std::optional<std::string> usualOkText;
};

} // namespace glimmets
