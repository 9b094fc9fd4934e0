/*
 * Fills one box of widgets for the ability being aimed. ShowAbility has to come first, because it
 * hides the instructions and the Go button; SetInstructionsText and SetGoButton then each bring
 * one of them back. In the other order, what they had shown would vanish again.
 */
#include "game/aiming/panel/UIAbilityInstructions.h"

#include "engine/render/Texture.h"
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/assets/VAMAPI.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(UIAbilityInstructions, Component);

void UIAbilityInstructions::Describe(Type<UIAbilityInstructions>& type)
{
    type.Field("icon", &UIAbilityInstructions::icon);
    type.Field("header", &UIAbilityInstructions::header);
    type.Field("instructions", &UIAbilityInstructions::instructions);
    type.Field("goButton", &UIAbilityInstructions::goButton);
    type.Field("closeButton", &UIAbilityInstructions::closeButton);
    // The one optional field, which is why ShowAbility tests it for null and uses the other
    // widgets untested.
    type.OptionalField("colorizers", &UIAbilityInstructions::colorizers);
}

void UIAbilityInstructions::ShowAbility(const ITriggeredAbilityDataComponent& abilityData,
                                        const std::string& elementTag, Callback onClose)
{
    goButton->GetObject().SetActive(false);
    instructions->GetObject().SetActive(false);
    closeButton->onClick.Set(std::move(onClose));
    const std::string& iconPath = abilityData.AbilityXml().iconPath;
    // Without a path the texture becomes null, so that the icon of an ability shown earlier does
    // not stay.
    icon->SetMainTexture(iconPath.empty() ? nullptr : VAMAPI::GetAsset<Texture>(iconPath));
    header->SetText(abilityData.AbilityDisplayName());
    if (colorizers && !elementTag.empty())
        colorizers->ShowColorType(elementTag);
}

void UIAbilityInstructions::SetGoButton(Callback onClicked)
{
    goButton->GetObject().SetActive(true);
    goButton->onClick.Set(std::move(onClicked));
}

void UIAbilityInstructions::SetInstructionsText(std::string text)
{
    instructions->GetObject().SetActive(true);
    instructions->SetText(std::move(text));
}

} // namespace glimmets
