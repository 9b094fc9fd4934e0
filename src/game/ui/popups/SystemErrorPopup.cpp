/*
 * Fills an alert's labels with localized text at each Show and, when OnReport is called, asks the
 * platform to open helpUrl. If that fails, the info label's text is replaced by one that is given
 * the address, and the next Show puts the usual text back.
 */
#include "game/ui/popups/SystemErrorPopup.h"

#include "engine/platform/Platform.h"
#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

REGISTER_MENU(SystemErrorPopup, AlertBase, "UI/Popups/SystemErrorPopup");

void SystemErrorPopup::Describe(Type<SystemErrorPopup>& type)
{
    type.Field("headerLabel", &SystemErrorPopup::headerLabel);
    type.Field("exclaimLabel", &SystemErrorPopup::exclaimLabel);
    type.Field("infoLabel", &SystemErrorPopup::infoLabel);
    type.Field("reportButtonLabel", &SystemErrorPopup::reportButtonLabel);
    // Bound like the labels: the address comes from outside this class's code.
    type.Field("helpUrl", &SystemErrorPopup::helpUrl);
    type.Method("OnReport", &SystemErrorPopup::OnReport);
}

void SystemErrorPopup::Show(const MenuContext&)
{
    headerLabel->SetText(LocalizeUtils::GetString("ERROR_SYSTEM_HEADER"));
    infoLabel->SetText(LocalizeUtils::GetString("ERROR_SYSTEM_INFO"));
    reportButtonLabel->SetText(LocalizeUtils::GetString("ERROR_SYSTEM_REPORT"));
}

void SystemErrorPopup::OnReport()
{
    // The alert stands above every menu, so it says itself where the page is when no browser takes it.
    if (!Platform::OpenUrl(helpUrl))
        infoLabel->SetText(LocalizeUtils::GetString("NO_BROWSER_INFO", helpUrl));
}

} // namespace glimmets
