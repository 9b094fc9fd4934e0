// The box that names the ability being aimed, says what to do next, and offers to go ahead or to give up.
#pragma once

#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

class ITriggeredAbilityDataComponent;
class UIColorWidgetCollection;

class UIAbilityInstructions : public Component
{
public:
    static void Describe(Type<UIAbilityInstructions>& type);

    // With neither instructions nor the Go button.
    void ShowAbility(const ITriggeredAbilityDataComponent& abilityData, const std::string& elementTag,
                     Callback onClose);
    void SetGoButton(Callback onClicked);
    void SetInstructionsText(std::string text);

private:
    Handle<TextureWidget> icon;
    Handle<Label> header;
    Handle<Label> instructions;
    Handle<Button> goButton;
    Handle<Button> closeButton;
    Handle<UIColorWidgetCollection> colorizers;
};

} // namespace glimmets
