/*
 * Builds one text out of an error code, a message and optional details, and shows it in a system
 * alert. `Open` packs its arguments into a shared context and pushes the alert with it; `Show`
 * reads that context back and fills the label.
 */
#include "game/social/guilds/TempGuildErrorPopup.h"

namespace glimmets
{

REGISTER_MENU(TempGuildErrorPopup, AlertBase, TempGuildErrorPopup::TemplatePath);

void TempGuildErrorPopup::Describe(Type<TempGuildErrorPopup>& type)
{
    type.Field("message", &TempGuildErrorPopup::message);
    type.Method("OnOkClicked", &TempGuildErrorPopup::OnOkClicked);
}

void TempGuildErrorPopup::Open(std::string errorCode, std::string message, std::optional<TextMap> details)
{
    const auto data = std::make_shared<ContextData>();
    data->ErrorCode = std::move(errorCode);
    data->Message = std::move(message);
    data->Details = std::move(details);
    SystemAlerts::Instance().Push<TempGuildErrorPopup>(data);
}

void TempGuildErrorPopup::Show(const MenuContext&)
{
    const auto data = ContextAs<ContextData>();
    std::string text = "Error Code: " + data->ErrorCode + " \n" + data->Message + " \n";
    // An absent map drops the whole section, while a map that is present but empty still writes
    // the heading.
    if (data->Details)
    {
        text += "Details: \n";
        for (const auto& [key, value] : *data->Details)
            text += "  " + key + " = " + value;
    }
    message->SetText(text);
}

} // namespace glimmets
