#include "game/adverts/ExecDemoAdvertUI.h"

#include "engine/io/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "game/adverts/AdvertManager.h"
#include "game/adverts/AdvertisementService.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/PlayerDataService.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{

namespace
{

// A copy that is cancelled ends the game as well, but then the account is still the one the unsaved changes were
// made on.
void Quit(const BasicResponsePayload& reply)
{
    if (reply.success)
        NetworkManager::ForgetOwedSave();
    FrameLoop::RequestQuit();
}

} // namespace

REGISTER_TYPE(ExecDemoAdvertUI, AdvertUIBase);

void ExecDemoAdvertUI::Describe(Type<ExecDemoAdvertUI>& type)
{
    type.Field("processing", &ExecDemoAdvertUI::processing);
    type.Field("sourceAccountID", &ExecDemoAdvertUI::sourceAccountID);
    type.Method("OnCopyProfile", &ExecDemoAdvertUI::OnCopyProfile);
    type.Method("OnResetProfile", &ExecDemoAdvertUI::OnResetProfile);
    type.Method("OnContinue", &ExecDemoAdvertUI::OnContinue);
}

std::string ExecDemoAdvertUI::GetTitleString() const
{
    return LocalizeUtils::GetString("EXEC_DEMO_TITLE");
}

std::string ExecDemoAdvertUI::GetBodyString() const
{
    return LocalizeUtils::GetString("EXEC_DEMO_BODY");
}

void ExecDemoAdvertUI::OnCopyProfile()
{
    if (IsProcessing())
        return;
    // A request the hub cannot take now would leave the screen waiting for a reply that never comes.
    if (!NetworkManager::advertisementService()->CopyAccountToPlayer(Quit, "ExecDemo", sourceAccountID))
        return GenericDialog::Show(GetTitleString(), LocalizeUtils::GetString("EXEC_DEMO_BUSY"));
    processing->SetActive(true);
}

void ExecDemoAdvertUI::OnResetProfile()
{
    if (IsProcessing())
        return;
    // Quitting before the reply would take the local server down with the request unserved. A request the hub
    // cannot take now wipes nothing here either, so the player keeps the settings of the account still held.
    if (!NetworkManager::AddTransaction(std::make_shared<ResetPlayerTransaction>(NetworkManager::GameServer(), Quit)))
        return GenericDialog::Show(GetTitleString(), LocalizeUtils::GetString("EXEC_DEMO_RESET_BUSY"));
    Preferences::DeleteAll();
    Preferences::SetInt(AdvertManager::ResetPreference, 1);
    processing->SetActive(true);
}

void ExecDemoAdvertUI::OnContinue()
{
    if (!IsProcessing())
        CloseMenu();
}

} // namespace glimmets
