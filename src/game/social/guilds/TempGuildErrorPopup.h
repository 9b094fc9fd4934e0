/*
 * Declares a system alert whose text comes from the context that `Open` fills, and whose OK
 * handler takes the same way out as back navigation.
 */
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Texts.h"
#include "game/ui/menus/SystemAlerts.h"

namespace glimmets
{

/// The alert that tells why the server refused a guild request.
class TempGuildErrorPopup : public AlertBase
{
public:
    static constexpr const char* TemplatePath = "UI/Menus/Guilds/p_TEMP_Guild_Error_Popup.prefab";

    // Carries the arguments of `Open` to `Show`; `Details` has no value when the caller gave none.
    struct ContextData : MenuContextData
    {
        std::string ErrorCode;
        std::string Message;
        std::optional<TextMap> Details;
    };

    static void Describe(Type<TempGuildErrorPopup>& type);
    static void Open(std::string errorCode, std::string message, std::optional<TextMap> details);

    void Show(const MenuContext& context) override;
    void OnOkClicked() { OnNavigationBack(); }

private:
    Handle<Label> message;
};

} // namespace glimmets
