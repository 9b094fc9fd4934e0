/*
 * Implements three small battle components: a play button with its cost, a tip label and a mission
 * picture. Their handles are registered by name in Describe, and the methods pass values straight
 * on to those widgets.
 */
#include "game/battle/start/BattleWidgets.h"

#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/helpers/SystemUtils.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

REGISTER_TYPE(UIBattlePlayButton, Component);

void UIBattlePlayButton::Describe(Type<UIBattlePlayButton>& type)
{
    type.Field("staminaLabel", &UIBattlePlayButton::staminaLabel);
}

void UIBattlePlayButton::SetStamina(int cost)
{
    staminaLabel->SetText(LocalizeUtils::GetString("MISSIONS_STAMINA", cost));
}

void UIBattlePlayButton::SetIsEnabled(bool value)
{
    // Looks the button up at each call, so a UIButton has to sit on the same object.
    GetComponent<UIButton>()->SetIsEnabled(value);
}

REGISTER_TYPE(UIBattleTip, Component);

void UIBattleTip::Describe(Type<UIBattleTip>& type)
{
    type.Field("tipLabel", &UIBattleTip::tipLabel);
}

void UIBattleTip::OnEnable()
{
    // The library is fetched the first time and kept; later activations only pick a tip from it.
    if (!tipLibrary)
        tipLibrary = Database::Instance().GetItem<TipsDatabaseItem>().GetTipLibrary("GenericTips");
    // The library itself is required, while a library that yields no tip is tolerated.
    tipLabel->SetText(Require(tipLibrary, "generic tips").GetTip("Generic").value_or(""));
}

REGISTER_TYPE(UIBattleTransition, Component);

void UIBattleTransition::Describe(Type<UIBattleTransition>& type)
{
    type.Field("screenshot", &UIBattleTransition::screenshot);
    type.Field("backButton", &UIBattleTransition::backButton);
}

void UIBattleTransition::SetData(const std::string& textureName, bool showBackButton)
{
    // The texture name is only the last part of the path, below the Textures folder of Missions.
    screenshot->SetMainTexture(
        VAMAPI::GetAsset<Texture>(SystemUtils::GetEnginePath("Missions", {"Textures", textureName})));
    backButton->SetActive(showBackButton);
}

} // namespace glimmets
