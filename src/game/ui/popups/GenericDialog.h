// A question or notice with one or two buttons, over the current menu. A button's callback runs once the dialog has
// closed; the back key closes it without one.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class GenericDialog : public MenuBase
{
public:
    using ButtonText = std::optional<std::string>;

    struct Context : MenuContextData
    {
        struct ButtonDef
        {
            std::string Text;
            Callback OnPressed;
        };

        std::string Title;
        std::string Message;
        // One, or the left and then the right.
        std::vector<ButtonDef> Buttons;
    };

    static void Describe(Type<GenericDialog>& type);

    // Texts are shown as given. Without one, the button says "OK".
    static void Show(std::string title, std::string message, ButtonText alternativeButtonText = {},
                     Callback onButtonPressed = {});
    // Without texts, the left says "YES" and the right "NO".
    static void Show(std::string title, std::string message, ButtonText alternativeLeftButtonText,
                     Callback onLeftButtonPressed, ButtonText alternativeRightButtonText,
                     Callback onRightButtonPressed);

    void Show(const MenuContext& context) override;
    void Close(Callback onDone);

    void OnSingleButtonPressed() { Answer(0); }
    void OnLeftButtonPressed() { Answer(0); }
    void OnRightButtonPressed() { Answer(1); }

private:
    void Answer(size_t button);

    Handle<Label> title;
    Handle<Label> message;
    Handle<SceneObject> groupSingleParent;
    Handle<Label> singleButtonLabel;
    Handle<SceneObject> groupDoubleParent;
    Handle<Label> leftButtonLabel;
    Handle<Label> rightButtonLabel;
};

} // namespace glimmets
