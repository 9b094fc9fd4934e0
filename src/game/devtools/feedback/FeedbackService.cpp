/*
 * Uploads a player's message to the game server and reports the outcome in a popup. SubmitFeedback
 * queues a transaction, AdaptResponse joins the server's answer to the text that was sent, and the
 * callback passes both to Confirm. A cancelled upload ends without a popup.
 */
#include "game/devtools/feedback/FeedbackService.h"

#include "game/devtools/feedback/FeedbackPopups.h"
#include "game/net/NetworkManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
constexpr int secondsOfConfirmation = 5;

/// Cancelled in the connection-error dialog, it finishes with no payload.
class SubmitFeedbackTransaction
    : public GameServerPostTransactionBase<BasicRequest, BasicResponse, std::optional<SubmitFeedbackResponsePayload>>
{
    using GameServerPostTransactionBase::GameServerPostTransactionBase;
    std::string RequestEndpoint() const override { return "playerfeedback/upload"; }

    std::optional<SubmitFeedbackResponsePayload> AdaptResponse(const BasicResponse& response) override
    {
        // The text comes from the request, so the confirmation can quote it whatever the reply
        // contains.
        return SubmitFeedbackResponsePayload{response.success, response.message, RequestData().message};
    }
};

void Confirm(const std::string& feedback, bool wasSent)
{
    const auto details = std::make_shared<FeedbackConfirmationPopup::Details>();
    details->Title = wasSent ? "Success!" : "Sorry!";
    // For the text Hi this gives "Message 'Hi' was sent." or "Message 'Hi' was not sent."
    details->Message = "Message '" + feedback + (wasSent ? "' was sent." : "' was not sent.");
    details->SecondsUntilAutoClose = secondsOfConfirmation;
    MenuManager::Instance().Push<FeedbackConfirmationPopup>(details);
}
} // namespace

REGISTER_TYPE(FeedbackProfileData, ProfileData);

void FeedbackData::Describe(Type<FeedbackData>& type)
{
    type.Field("Timestamp", &FeedbackData::Timestamp);
    type.Field("Feedback", &FeedbackData::Feedback);
}

void PlayerFeedbackConfigData::Describe(Type<PlayerFeedbackConfigData>& type)
{
    type.Field("feedbackData", &PlayerFeedbackConfigData::feedbackData);
}

void FeedbackService::SubmitFeedback(const std::string& feedback)
{
    // The reply's own flag says whether the server kept it.
    const auto onReply = [](const std::optional<SubmitFeedbackResponsePayload>& reply) {
        // An empty reply means the player cancelled, which is not reported as a failure.
        if (reply)
            Confirm(reply->Feedback, reply->success);
    };
    // The callback captures nothing, so it does not depend on this service still existing when the
    // reply comes.
    NetworkManager::AddTransaction(
        std::make_shared<SubmitFeedbackTransaction>(server, BasicRequest{{}, feedback}, onReply),
        {.triggersUI = true, .showConnectionWait = true, .canCancelOnFail = true});
}

} // namespace glimmets
