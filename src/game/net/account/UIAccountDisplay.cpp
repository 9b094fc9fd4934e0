/*
 * Writes an account's level and two currency amounts into three labels as plain decimal digits.
 * The labels are registered by field name in Describe and must be set before DisplayAccountData is
 * called.
 */
#include "game/net/account/UIAccountDisplay.h"

#include "engine/widgets/text/Label.h"

namespace glimmets
{

REGISTER_TYPE(UIAccountDisplay, Component);

void UIAccountDisplay::Describe(Type<UIAccountDisplay>& type)
{
    type.Field("playerLevelLabel", &UIAccountDisplay::playerLevelLabel);
    type.Field("hardCurrencyLabel", &UIAccountDisplay::hardCurrencyLabel);
    type.Field("softCurrencyLabel", &UIAccountDisplay::softCurrencyLabel);
}

void UIAccountDisplay::DisplayAccountData(const AccountDisplayData& data)
{
    playerLevelLabel->SetText(std::to_string(data.PlayerLevel));
    hardCurrencyLabel->SetText(std::to_string(data.HardCurrency));
    softCurrencyLabel->SetText(std::to_string(data.SoftCurrency));
}

} // namespace glimmets
