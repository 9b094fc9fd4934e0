/*
 * Shows a connection failure as a system alert and passes the player's choice to one of two
 * callbacks. Open packs everything into a context and pushes it; Show fills the labels and picks
 * the buttons from that context. The clicks then go through CloseWith, except for the cancel
 * button during start-up, which quits the game.
 */
#include "game/ui/popups/ConnectionErrorPopup.h"

#include "engine/scene/FrameLoop.h"
#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

REGISTER_MENU(ConnectionErrorPopup, AlertBase, "UI/Popups/ConnectionErrorPopup");

void ConnectionErrorPopup::Describe(Type<ConnectionErrorPopup>& type)
{
    type.Field("headerLabel", &ConnectionErrorPopup::headerLabel);
    type.Field("exclaimLabel", &ConnectionErrorPopup::exclaimLabel);
    type.Field("infoLabel", &ConnectionErrorPopup::infoLabel);
    type.Field("retyButtonLabel", &ConnectionErrorPopup::retyButtonLabel);
    type.Field("centeredRetryButtonLabel", &ConnectionErrorPopup::centeredRetryButtonLabel);
    type.Field("cancelButtonLabel", &ConnectionErrorPopup::cancelButtonLabel);
    type.Field("retryButton", &ConnectionErrorPopup::retryButton);
    type.Field("cancelButton", &ConnectionErrorPopup::cancelButton);
    type.Field("centeredRetryButton", &ConnectionErrorPopup::centeredRetryButton);
    type.Method("OnRetryClicked", &ConnectionErrorPopup::OnRetryClicked);
    type.Method("OnCancelClicked", &ConnectionErrorPopup::OnCancelClicked);
}

void ConnectionErrorPopup::Open(OnRetryDelegate onRetry, OnCancelDelegate onCancel, bool isDuringInitialization,
                                Wording wording)
{
    // Without SystemAlerts there is only the log line, and neither callback is called from here.
    if (!SystemAlerts::Exists())
        return Log::Info("A connection failed, and there is no interface to say so");
    const auto context = std::make_shared<ConnectionErrorPopupContext>();
    context->isDuringInitialization = isDuringInitialization;
    context->onCancel = std::move(onCancel);
    context->onRetry = std::move(onRetry);
    context->wording = std::move(wording);
    SystemAlerts::Instance().Push<ConnectionErrorPopup>(context);
}

void ConnectionErrorPopup::Show(const MenuContext&)
{
    using LocalizeUtils::GetString;
    // Kept in the member because the button and back key handlers read it later.
    context = ContextAs<ConnectionErrorPopupContext>();
    headerLabel->SetText(GetString(context->wording.headerKey));
    exclaimLabel->SetText(GetString(context->wording.exclaimKey));
    infoLabel->SetText(GetString(context->wording.infoKey));
    retyButtonLabel->SetText(GetString("MENU_RETRY"));
    centeredRetryButtonLabel->SetText(GetString("MENU_RETRY"));
    cancelButtonLabel->SetText(GetString(context->isDuringInitialization ? "CONNECTION_EXIT_GAME" : "MENU_CANCEL"));

    // Two buttons during start-up or when there is an onCancel; otherwise retry stands alone in
    // the centre.
    const bool hasChoice = context->isDuringInitialization || context->onCancel;
    retryButton->SetActive(hasChoice);
    cancelButton->SetActive(hasChoice);
    centeredRetryButton->SetActive(!hasChoice);
}

// Where cancelling isn't offered, and during start-up, the key does nothing, so it can't quit the
// game by accident.
void ConnectionErrorPopup::OnNavigationBack()
{
    if (context->onCancel && !context->isDuringInitialization)
        OnCancelClicked();
}

void ConnectionErrorPopup::OnRetryClicked()
{
    CloseWith(context->onRetry);
}

void ConnectionErrorPopup::OnCancelClicked()
{
    if (context->isDuringInitialization)
        FrameLoop::RequestQuit();
    else
        CloseWith(context->onCancel);
}

// Takes the callback by value, because the pop destroys this alert and may release the context
// that held the original.
void ConnectionErrorPopup::CloseWith(Callback answer)
{
    // Named with its class on purpose: this class's own override would lead back to CloseWith.
    // Popping first also lets the answer push a new alert without this one underneath.
    AlertBase::OnNavigationBack();
    answer();
}

} // namespace glimmets
