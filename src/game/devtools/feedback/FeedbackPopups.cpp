/*
 * Runs the player's feedback popup, with one page to write a message and one to list earlier ones,
 * and the popup that confirms an upload. AddFeedbackPanel passes its text to the feedback service,
 * which later pushes a FeedbackConfirmationPopup with the outcome. That popup may close itself on
 * a timer, and the shared timed pointer ties the timer to the confirmation that started it.
 */
#include "game/devtools/feedback/FeedbackPopups.h"

#include "game/devtools/feedback/FeedbackService.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ProfileDataManager.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/MenuToken.h"

namespace glimmets
{

REGISTER_MENU(FeedbackPopup, MenuBase, "UI/Feedback/FeedbackPopup");
REGISTER_MENU(FeedbackConfirmationPopup, MenuBase, "UI/Feedback/FeedbackConfirmationPopup");
REGISTER_TYPE(AddFeedbackPanel, Component);
REGISTER_TYPE(ViewFeedbackPanel, Component);
REGISTER_TYPE(ExistingFeedbackItem, Component);
REGISTER_TYPE(FeedbackUserOption, Component);

void ExistingFeedbackItem::Describe(Type<ExistingFeedbackItem>& type)
{
    type.Field("label", &ExistingFeedbackItem::label);
}

void ExistingFeedbackItem::Show(const FeedbackData& data)
{
    label->SetText(data.Feedback);
}

void FeedbackUserOption::Describe(Type<FeedbackUserOption>& type)
{
    type.Field("label", &FeedbackUserOption::label);
}

void FeedbackPopup::Describe(Type<FeedbackPopup>& type)
{
    type.Field("viewExisting", &FeedbackPopup::viewExisting);
    type.Field("addFeedback", &FeedbackPopup::addFeedback);
    type.Method("OnViewAddFeedback", &FeedbackPopup::OnViewAddFeedback);
    type.Method("OnViewExisting", &FeedbackPopup::OnViewExisting);
}

void FeedbackPopup::ShowExisting(bool existing)
{
    viewExisting->SetActive(existing);
    addFeedback->SetActive(!existing);
}

void AddFeedbackPanel::Describe(Type<AddFeedbackPanel>& type)
{
    type.Field("input", &AddFeedbackPanel::input);
    type.Method("SendFeedback", &AddFeedbackPanel::SendFeedback);
}

void AddFeedbackPanel::SendFeedback()
{
    if (input->Value().empty())
        return;
    // The field is emptied without waiting for the reply. The confirmation quotes the text kept in
    // the request.
    NetworkManager::feedbackService()->SubmitFeedback(input->Value());
    ClearText();
}

void ViewFeedbackPanel::Describe(Type<ViewFeedbackPanel>& type)
{
    type.Field("grid", &ViewFeedbackPanel::grid);
    type.Field("itemPrefab", &ViewFeedbackPanel::itemPrefab);
}

void ViewFeedbackPanel::Start()
{
    const auto record = NetworkManager::DataServer()->PlayerData().GetProfileData<FeedbackProfileData>(
        FeedbackProfileData::DefaultName);
    // Without a record the grid simply stays empty.
    if (!record)
        return;
    // Adds one row per entry, in stored order, each filled from its own entry.
    for (const FeedbackData& entry : record->Data().feedbackData)
        UIUtils::AddChild(*grid, Handle<SceneObject>(itemPrefab->GetObject()))
            ->GetComponent<ExistingFeedbackItem>()
            ->Show(entry);
}

void FeedbackConfirmationPopup::Describe(Type<FeedbackConfirmationPopup>& type)
{
    type.Field("title", &FeedbackConfirmationPopup::title);
    type.Field("message", &FeedbackConfirmationPopup::message);
    type.Method("OnClose", &FeedbackConfirmationPopup::OnClose);
}

void FeedbackConfirmationPopup::Show(const MenuContext&)
{
    const auto details = ContextAs<Details>();
    title->SetText(details->Title);
    message->SetText(details->Message);
    // The same details object means this confirmation was covered and is shown again, so its
    // running timer must not be restarted.
    if (details == timed)
        return;
    // A popup used before may still hold the close of an earlier confirmation.
    CancelInvoke();
    timed.reset();
    // A value of 5 calls OnClose after 5 seconds. With 0, timed stays null and the popup waits to
    // be closed by hand.
    if (details->SecondsUntilAutoClose > 0)
    {
        timed = details;
        InvokeRealtime("OnClose", float(details->SecondsUntilAutoClose));
    }
}

void FeedbackConfirmationPopup::OnClose()
{
    CancelInvoke();
    // Emptied before Close, so no finished confirmation stays marked as timed, while the local
    // pointer keeps the details to look for on the stack.
    const std::shared_ptr<Details> details = std::exchange(timed, nullptr);
    MenuManager& menus = MenuManager::Instance();
    // An untimed confirmation has no details here, so the stack is not searched for it.
    if (menus.Close(*this) || !details)
        return;
    // Covered for long, it has given up its popup and waits on the stack as a token, out of sight: it goes at once.
    for (const MenuManager::Token& token : menus.EditorStack())
        if (token->ContextData() == details)
            return menus.Remove(*token);
}

} // namespace glimmets
